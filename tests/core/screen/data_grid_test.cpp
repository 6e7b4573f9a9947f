// The editable grid over an in-memory table: the model follows the table, the grid's row
// and the table's cursor follow each other, edits reach the table, and the one painter
// paints each colour set.
#include "core/screen/controla_tela.h"
#include "core/screen/data_grid.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

std::unique_ptr<MemTable> funds()
{
    auto t = std::make_unique<MemTable>(QStringLiteral("CdsFundos"));
    t->addField(QStringLiteral("FUNDO"), FieldType::Integer, 0, true);
    t->addField(QStringLiteral("NOME"), FieldType::String, 60);
    t->addField({ QStringLiteral("SALDO"), FieldType::Bcd, 15, 2 });
    t->addField(QStringLiteral("COD_VQT"), FieldType::String, 15);
    t->createDataSet();
    t->appendRecord({ 1, QStringLiteral("FMS"), QStringLiteral("10,5"), QStringLiteral("0101") });
    t->appendRecord({ 2, QStringLiteral("FMAS"), {}, {} });
    t->appendRecord({ 3, QStringLiteral("FUNDEB"), QStringLiteral("7"), QStringLiteral("0303") });
    t->mergeChangeLog();
    t->first();
    return t;
}

const QList<GridColumn> kColumns { { QStringLiteral("FUNDO"), QStringLiteral("Fundo"), true },
    { QStringLiteral("nome"), QStringLiteral("Nome"), true }, { QStringLiteral("SALDO") },
    { QStringLiteral("COD_VQT"), QStringLiteral("Cód. VQT/ZQ") } };

QStringList column(const QAbstractItemModel &m, int c)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, c).data().toString();
    return out;
}

TEST(QueryTableModel, ShowsTheVisibleRowsAndTheRowBeingInserted)
{
    auto t = funds();
    QueryTableModel m(t.get(), kColumns);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("SALDO"));
    EXPECT_EQ(column(m, 2), QStringList({ "10,50", "", "7,00" }));
    EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);

    t->setRecNo(2);
    t->insert();
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.currentRow(), 1);
    t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO"));
    EXPECT_EQ(column(m, 1), QStringList({ "FMS", "NOVO", "FMAS", "FUNDEB" }));
    t->cancel();
    EXPECT_EQ(column(m, 1), QStringList({ "FMS", "FMAS", "FUNDEB" }));

    t->append();
    EXPECT_EQ(m.currentRow(), 3);
    EXPECT_EQ(m.rowCount(), 4);

    t->cancel();
    t->setFilter(QStringLiteral("FUNDO > 1"));
    t->setFiltered(true);
    EXPECT_EQ(column(m, 0), QStringList({ "2", "3" }));
    t->close();
    EXPECT_EQ(m.rowCount(), 0);
    t.reset(); // the table goes first: the model lets go of it
    EXPECT_EQ(m.table(), nullptr);
    EXPECT_EQ(m.rowCount(), 0);
}

TEST(QueryTableModel, AnEditedCellGoesIntoTheTablesRow)
{
    auto t = funds();
    QueryTableModel m(t.get(), kColumns);
    EXPECT_TRUE(m.setData(m.index(2, 3), QStringLiteral("0909")));
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_EQ(t->state(), MemTable::State::Edit);
    EXPECT_EQ(m.index(2, 3).data().toString(), QStringLiteral("0909"));
    // Another row: the edit is posted first.
    EXPECT_TRUE(m.setData(m.index(1, 2), QStringLiteral("1,25")));
    EXPECT_EQ(t->changeCount(), 1);
    EXPECT_EQ(t->recNo(), 2);
    EXPECT_EQ(t->fieldByName(QStringLiteral("SALDO")).asScaled(2), 125);
    // Leaving a cell as it was marks nothing.
    t->post();
    EXPECT_FALSE(m.setData(m.index(0, 3), QStringLiteral("0101")));
    EXPECT_EQ(t->state(), MemTable::State::Browse);
    EXPECT_EQ(t->changeCount(), 2);

    test::ScriptedPrompter prompter;
    EXPECT_FALSE(m.setData(m.index(0, 2), QStringLiteral("dez")));
    EXPECT_EQ(prompter.shown().size(), 1); // the field's refusal, explained
    EXPECT_EQ(t->fieldByName(QStringLiteral("SALDO")).asScaled(2), 1050);
}

TEST(DataGrid, TheGridsRowAndTheTablesCursorFollowEachOther)
{
    auto t = funds();
    DataGrid grid;
    grid.setTable(t.get(), kColumns);
    grid.show();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    t->last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(t->recNo(), 2);

    // Leaving a row being inserted posts it, then goes to the chosen row.
    t->append();
    t->fieldByName(QStringLiteral("FUNDO")).setAsInteger(4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(t->state(), MemTable::State::Browse);
    EXPECT_EQ(t->recordCount(), 4);
    EXPECT_EQ(t->recNo(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // A post the table refuses keeps the grid on the row, explained.
    t->append();
    test::ScriptedPrompter prompter;
    grid.setCurrentIndex(grid.model()->index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.shown().size(), 1); // FUNDO is required
    EXPECT_EQ(t->state(), MemTable::State::Insert);
    EXPECT_EQ(grid.currentIndex().row(), 4);
}

TEST(DataGrid, EditsWhenControlaTelaLetsItAndTypesIntoTheCurrentCell)
{
    auto t = funds();
    DataGrid grid;
    grid.setTable(t.get(), kColumns);
    grid.show();
    const ControlaTela controla { { "GRID", { "OPTIONS" } } };
    QVariant nada;
    controla("GRID", "OPTIONS", nada, 1, &grid);
    grid.setCurrentIndex(grid.model()->index(0, 3));
    grid.edit(grid.currentIndex());
    auto *editor = grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("0777"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits right after the key
    EXPECT_EQ(t->fieldByName(QStringLiteral("COD_VQT")).asString(), QStringLiteral("0777"));
    EXPECT_EQ(t->state(), MemTable::State::Edit);

    controla("GRID", "OPTIONS", nada, 2, &grid);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
}

// What a header tooltip or a cell tooltip says at `at` of a viewport, on hover; empty when
// none shows.
QString hoverText(QWidget *viewport, const QPoint &at)
{
    // A tip hides a moment after it is told to: gone before the next hover.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent hover(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Every caption shows whole as the header paints it (margins, sort arrow), a column's own
// width included; a column narrowed by hand shows its caption on hover.
TEST(DataGrid, EveryCaptionShowsWholeAndACutOneOnHover)
{
    auto t = funds();
    for (const int fit : { -1, 1 }) {
        SCOPED_TRACE(fit);
        DataGrid grid;
        grid.horizontalHeader()->setSortIndicatorShown(true);
        grid.setTable(t.get(),
            { { QStringLiteral("FUNDO"), QStringLiteral("Fundo Municipal"), true, {}, 20 },
                { QStringLiteral("NOME"), QStringLiteral("Contribuições Segurados"), true },
                { QStringLiteral("SALDO"), QStringLiteral("Total Confessado") },
                { QStringLiteral("COD_VQT"), QStringLiteral("Dt. Vencimento") } });
        if (fit > 0)
            grid.setFitColumns(fit);
        grid.resize(900, 200);
        grid.show();
        QHeaderView *header = grid.horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
        }
        const QPoint onFirst(header->sectionViewportPosition(0) + 4, header->height() / 2);
        EXPECT_EQ(hoverText(header->viewport(), onFirst), QString());

        header->resizeSection(0, 24);
        EXPECT_EQ(hoverText(header->viewport(), onFirst), QStringLiteral("Fundo Municipal"));
    }
}

// A cell too narrow for its text shows it whole on hover; one that shows whole has no tip.
TEST(DataGrid, ACutCellShowsItsWholeTextOnHover)
{
    auto t = funds();
    t->first();
    t->edit();
    t->fieldByName(QStringLiteral("NOME"))
        .setAsString(QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SANTA AURORA"));
    t->post();
    DataGrid grid;
    grid.setTable(t.get(), kColumns);
    grid.resize(600, 200);
    grid.show();
    grid.setColumnWidth(1, 150); // its words would each fit
    const auto at
        = [&](int row, int column) { return grid.visualRect(grid.model()->index(row, column)).center(); };
    EXPECT_EQ(
        hoverText(grid.viewport(), at(0, 1)), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SANTA AURORA"));
    EXPECT_EQ(hoverText(grid.viewport(), at(2, 1)), QString()); // "FUNDEB" fits
    EXPECT_EQ(hoverText(grid.viewport(), at(0, 0)), QString());
    // A view that wraps its texts (the painter serves the lookups' grids too).
    grid.setWordWrap(true);
    EXPECT_EQ(
        hoverText(grid.viewport(), at(0, 1)), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SANTA AURORA"));
}

// A court code list: a short code in a wide field, then its description.
std::unique_ptr<MemTable> courtList()
{
    auto t = std::make_unique<MemTable>(QStringLiteral("CdsDespesa"));
    t->addField(QStringLiteral("Codigo"), FieldType::String, 250);
    t->addField(QStringLiteral("Descricao"), FieldType::String, 250);
    t->createDataSet();
    t->appendRecord({ QStringLiteral("3.0.00.00.00"), QStringLiteral("DESPESAS CORRENTES") });
    t->appendRecord(
        { QStringLiteral("3.1.90.11.00"), QStringLiteral("VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL") });
    t->mergeChangeLog();
    t->first();
    return t;
}

// An instalment plan: short texts under captions kept narrow, a long origin, a date last.
std::unique_ptr<MemTable> plans()
{
    auto t = std::make_unique<MemTable>(QStringLiteral("CdsParcelamento"));
    t->addField(QStringLiteral("TERMO"), FieldType::String, 10);
    t->addField(QStringLiteral("DATA_TERMO"), FieldType::Date);
    t->addField({ QStringLiteral("CONTR"), FieldType::Bcd, 15, 2 });
    t->addField(QStringLiteral("ORIGEM"), FieldType::String, 100);
    t->addField(QStringLiteral("DATA_VENC"), FieldType::Date);
    t->createDataSet();
    t->appendRecord({ QStringLiteral("012/2017"), QDate(2017, 6, 14), QStringLiteral("284500"),
        QStringLiteral("CONTRIBUIÇÕES PATRONAIS NÃO REPASSADAS DE 2016"), QDate(2017, 7, 20) });
    t->mergeChangeLog();
    t->first();
    return t;
}

// The width the widest text of a column takes in its cells, with the grid's line.
int textsWidth(const DataGrid &grid, int column)
{
    int width = 0;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        width = std::max(width, grid.sizeHintForIndex(grid.model()->index(r, column)).width());
    return width + (grid.showGrid() ? 1 : 0);
}

// A grid that fits its width gives the room to the texts: a column not typed in is no
// wider than its texts, and room left beside the last column's texts widens the columns
// whose texts are cut; the last column still ends at the grid's edge.
TEST(DataGrid, AFittedGridSharesItsWidthByItsTexts)
{
    const auto endsAtTheEdge = [](const DataGrid &grid) {
        const QHeaderView *header = grid.horizontalHeader();
        const int last = header->count() - 1;
        return header->sectionPosition(last) + header->sectionSize(last) == grid.viewport()->width();
    };
    auto list = courtList();
    DataGrid codes;
    codes.setTable(list.get());
    codes.setFitColumns();
    codes.resize(360, 200);
    codes.show();
    EXPECT_LE(
        codes.columnWidth(0), std::max(textsWidth(codes, 0), codes.horizontalHeader()->sectionSizeHint(0)));
    EXPECT_GE(codes.columnWidth(1), 360 - codes.columnWidth(0) - codes.verticalHeader()->width() - 4);
    EXPECT_TRUE(endsAtTheEdge(codes));

    auto t = plans();
    DataGrid plan;
    plan.setTable(t.get(),
        { { QStringLiteral("TERMO"), QStringLiteral("Termo") },
            { QStringLiteral("DATA_TERMO"), QStringLiteral("Dt. Termo") },
            { QStringLiteral("CONTR"), QStringLiteral("Cont. Ente") },
            { QStringLiteral("ORIGEM"), QStringLiteral("Origem Dívida") },
            { QStringLiteral("DATA_VENC"), QStringLiteral("Dt. Vencimento") } });
    plan.setFitColumns(1);
    plan.resize(1000, 200);
    plan.show();
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(plan.columnWidth(c), textsWidth(plan, c)) << c << " cut";
    EXPECT_GT(plan.columnWidth(3), plan.horizontalHeader()->sectionSizeHint(3));
    EXPECT_TRUE(endsAtTheEdge(plan));

    // Narrower, each still as wide as its caption; the room goes first to the smaller wants.
    plan.resize(560, 200);
    QCoreApplication::processEvents();
    for (int c = 0; c < 5; ++c)
        EXPECT_GE(plan.columnWidth(c), plan.horizontalHeader()->sectionSizeHint(c)) << c;
    EXPECT_TRUE(endsAtTheEdge(plan));
}

struct ColourCase
{
    const char *name;
    GridColours colours;
    QColor odd;
    QColor even; // invalid: the window colour
    QColor selected;
    bool plainCourtColumn; // the last column always in the window colour
    bool wholeCurrentRow;
};

class GridColoursTest : public testing::TestWithParam<ColourCase>
{
};

// The colour the painter gave a cell, from the grid as drawn.
QColor cellColour(DataGrid &grid, const QImage &image, int row, int column)
{
    const QRect r = grid.visualRect(grid.model()->index(row, column));
    return image.pixelColor(grid.viewport()->mapTo(&grid, QPoint(r.right() - 3, r.center().y())));
}

TEST_P(GridColoursTest, PaintsRowsSelectionAndPlainColumns)
{
    const ColourCase &c = GetParam();
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor even = c.even.isValid() ? c.even : window;
    auto t = funds();
    DataGrid grid;
    grid.setTable(t.get(), kColumns);
    grid.setColours(c.colours);
    grid.resize(1000, 200);
    grid.show();
    t->setRecNo(2);
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    grid.selectionModel()->select(grid.model()->index(1, 1), QItemSelectionModel::ClearAndSelect);
    const QImage image = grid.grab().toImage();

    EXPECT_EQ(cellColour(grid, image, 0, 1), c.odd);
    EXPECT_EQ(cellColour(grid, image, 2, 1), c.odd);
    EXPECT_EQ(cellColour(grid, image, 1, 1), c.selected);
    EXPECT_EQ(cellColour(grid, image, 1, 2), c.wholeCurrentRow ? c.selected : even);
    EXPECT_EQ(cellColour(grid, image, 0, 3), c.plainCourtColumn ? window : c.odd);
}

INSTANTIATE_TEST_SUITE_P(Sets, GridColoursTest,
    testing::Values(ColourCase { "Registries", GridColours::registry(), QColor(215, 233, 227), QColor(),
                        QColor(255, 204, 102), false, false },
        ColourCase { "Works", GridColours::works(), QColor(239, 239, 230), QColor(247, 247, 239),
            QColor(247, 222, 156), false, false },
        ColourCase { "Mapping", GridColours::mapping({ QStringLiteral("cod_vqt") }), QColor(234, 244, 234),
            QColor(), QColor(247, 222, 156), true, true }),
    [](const testing::TestParamInfo<ColourCase> &p) { return std::string(p.param.name); });

} // namespace
} // namespace vqt

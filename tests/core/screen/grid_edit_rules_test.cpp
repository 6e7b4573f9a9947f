// The rules every editable grid keeps: a masked cell takes digits where the mask has digits
// and stores null when nothing was typed; Esc cancels the row's edit; a refused row is in
// sight before its message; messages name a column by its title; money and dates show in
// the pt-BR formats.
#include "core/app_error.h"
#include "core/dialogs/edit_mask.h"
#include "core/screen/controla_tela.h"
#include "core/screen/data_grid.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace vqt {
namespace {

// Revenue codes under the court's mask, an amount in each money kind, a date and a
// three-decimal rate that is no money.
std::unique_ptr<MemTable> ruleRows(int rows = 3)
{
    auto t = std::make_unique<MemTable>(QStringLiteral("CdsRegras"));
    t->addField(QStringLiteral("CODRE"), FieldType::String, 20, true);
    t->addField(QStringLiteral("COD_VQT"), FieldType::String, 20);
    t->addField({ QStringLiteral("VALOR"), FieldType::Bcd, 15, 2 });
    t->addField(QStringLiteral("SaldoInicialExercAnt"), FieldType::Currency);
    t->addField(QStringLiteral("DATAEVENTO"), FieldType::Date);
    t->addField({ QStringLiteral("TAXA"), FieldType::Bcd, 9, 3 });
    t->createDataSet();
    for (int i = 0; i < rows; ++i)
        t->appendRecord({ QStringLiteral("R%1").arg(i + 1), {}, QStringLiteral("420500,5"), 15230.4,
            QDate(2024, 1, 31), QStringLiteral("1234,5") });
    t->mergeChangeLog();
    t->first();
    return t;
}

const QString kRevenueMask = QStringLiteral("9.9.9.9.99.9.9.99;1;_");

QList<GridColumn> ruleColumns()
{
    return { { QStringLiteral("CODRE"), QStringLiteral("Receita ZOLT"), true },
        { QStringLiteral("COD_VQT"), QStringLiteral("Receita VQT"), false, kRevenueMask },
        { QStringLiteral("VALOR"), QStringLiteral("Valor Fonte1") },
        { QStringLiteral("SaldoInicialExercAnt"), QStringLiteral(" Saldo Inicial Exercício Anterior") },
        { QStringLiteral("DATAEVENTO"), QStringLiteral("Data") },
        { QStringLiteral("TAXA"), QStringLiteral("Taxa") } };
}

// An editable grid over the rows, in a dialog that tells when Esc reached it.
struct RuleScreen
{
    RuleScreen(int rows = 3)
        : table(ruleRows(rows))
    {
        auto *layout = new QVBoxLayout(&dialog);
        grid = new DataGrid;
        layout->addWidget(grid);
        grid->setTable(table.get(), ruleColumns());
        const ControlaTela controla { { "GRID", { "OPTIONS" } } };
        QVariant nada;
        controla("GRID", "OPTIONS", nada, 1, grid);
        dialog.resize(900, 300);
        dialog.show();
        grid->setFocus();
    }

    // Types the keys into the cell's editor and commits them with Enter.
    void typeKeys(int row, int column, const QString &keys)
    {
        grid->setCurrentIndex(grid->model()->index(row, column));
        QCoreApplication::processEvents();
        grid->edit(grid->currentIndex());
        auto *editor = grid->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setCursorPosition(0);
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<MemTable> table;
    QDialog dialog;
    DataGrid *grid = nullptr;
};

TEST(GridEditRules, MaskTextWithOnlyItsLiteralsIsBlank)
{
    struct Case
    {
        const char *mask;
        const char *text;
        bool blank;
    };
    const Case cases[] = {
        { "9.9.9.9.99.9.9.99;1;_", ".......", true },
        { "9.9.9.9.99.9.9.99;1;_", "", true },
        { "9.9.9.9.99.9.9.99;1;_", " . . . .  . . .  ", true },
        { "9.9.9.9.99.9.9.99;1;_", "1.......", false },
        { "9.9.99.99.99;1;_", "3.3.90.30.00", false },
        { "99/99/9999;1;_", "//", true },
        { "99/99/9999;1;_", "31//", false },
        // an escaped mask character is a literal too
        { "\\A-999;1;_", "A-", true },
        { "\\A-999;1;_", "A-1", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(maskTextIsBlank(QString::fromLatin1(c.mask), QString::fromLatin1(c.text)), c.blank)
            << c.mask << " / " << c.text;
}

TEST(GridEditRules, AMaskedCellTakesDigitsOnlyAndStoresNullWhenNothingWasTyped)
{
    struct Case
    {
        const char *keys;
        QVariant stored; // invalid: null
        MemTable::State state;
    };
    const Case cases[] = {
        { "abc", QVariant(), MemTable::State::Browse },
        { "", QVariant(), MemTable::State::Browse },
        { "1a1b2", QStringLiteral("1.1.2....."), MemTable::State::Edit },
        { "11125001", QStringLiteral("1.1.1.2.50.0.1."), MemTable::State::Edit },
        { "x-y!", QVariant(), MemTable::State::Browse },
    };
    for (const Case &c : cases) {
        RuleScreen screen;
        screen.typeKeys(1, 1, QString::fromLatin1(c.keys));
        const QVariant stored = screen.table->fieldByName(QStringLiteral("COD_VQT")).value();
        EXPECT_EQ(stored.isValid(), c.stored.isValid()) << c.keys << ": " << stored.toString().toStdString();
        if (c.stored.isValid()) {
            EXPECT_EQ(stored.toString(), c.stored.toString()) << c.keys;
        }
        EXPECT_EQ(screen.table->state(), c.state) << c.keys;
    }

    // A code already there, emptied in the editor, becomes null as well.
    RuleScreen screen;
    screen.typeKeys(0, 1, QStringLiteral("12"));
    screen.table->post();
    // The closed editor goes first, so the one found is the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen.grid->edit(screen.grid->model()->index(0, 1));
    auto *editor = screen.grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen.table->fieldByName(QStringLiteral("COD_VQT")).value().isValid());
}

TEST(GridEditRules, EscInTheGridCancelsTheRowsEditAndOtherwiseReachesTheWindow)
{
    RuleScreen screen;
    screen.typeKeys(1, 2, QStringLiteral("99"));
    ASSERT_EQ(screen.table->state(), MemTable::State::Edit);
    QTest::keyClick(screen.grid, Qt::Key_Escape);
    EXPECT_EQ(screen.table->state(), MemTable::State::Browse);
    EXPECT_EQ(screen.table->fieldByName(QStringLiteral("VALOR")).asScaled(2), 42050050);
    EXPECT_EQ(screen.grid->model()->index(1, 2).data().toString(), QStringLiteral("420.500,50"));
    EXPECT_TRUE(screen.dialog.isVisible());

    // A row being inserted goes away.
    screen.table->append();
    EXPECT_EQ(screen.grid->model()->rowCount(), 4);
    QTest::keyClick(screen.grid, Qt::Key_Escape);
    EXPECT_EQ(screen.table->state(), MemTable::State::Browse);
    EXPECT_EQ(screen.grid->model()->rowCount(), 3);
    EXPECT_TRUE(screen.dialog.isVisible());

    // With nothing being edited Esc is the window's: the dialog closes.
    QTest::keyClick(screen.grid, Qt::Key_Escape);
    EXPECT_FALSE(screen.dialog.isVisible());
}

TEST(GridEditRules, ARefusedRowIsCurrentAndInSightWhenItsMessageIsShown)
{
    RuleScreen screen(60);
    MemTable &t = *screen.table;
    int rowAtMessage = -1;
    bool visibleAtMessage = false;
    t.setBeforePostHandler([&](MemTable &table) {
        if (table.fieldByName(QStringLiteral("COD_VQT")).asString() != QStringLiteral("2"))
            return;
        rowAtMessage = screen.grid->currentIndex().row();
        const QRect cell = screen.grid->visualRect(screen.grid->currentIndex());
        visibleAtMessage = screen.grid->viewport()->rect().intersects(cell);
        throw AppError(QStringLiteral("Fonte inválida, consulte a tabela ao lado."));
    });
    test::ScriptedPrompter prompter;

    // Posted from outside the grid (a screen's "Fechar") while the grid shows other rows.
    t.setRecNo(45);
    t.edit();
    t.fieldByName(QStringLiteral("COD_VQT")).setAsString(QStringLiteral("2"));
    screen.grid->scrollToTop();
    EXPECT_ANY_THROW(t.post());
    EXPECT_EQ(rowAtMessage, 44);
    EXPECT_TRUE(visibleAtMessage);

    // Left by a click on another row: the grid is back on the refused row first.
    rowAtMessage = -1;
    screen.grid->setCurrentIndex(screen.grid->model()->index(2, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(rowAtMessage, 44);
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_TRUE(
        prompter.texts().at(0).contains(QStringLiteral("Fonte inválida, consulte a tabela ao lado.")));
    EXPECT_EQ(screen.grid->currentIndex().row(), 44);
    EXPECT_EQ(t.state(), MemTable::State::Edit);
}

TEST(GridEditRules, MessagesNameTheColumnByItsTitle)
{
    RuleScreen screen;
    test::ScriptedPrompter prompter;
    screen.typeKeys(0, 3, QStringLiteral("abc"));
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_TRUE(prompter.texts().at(0).contains(QStringLiteral("'Saldo Inicial Exercício Anterior'")))
        << prompter.texts().at(0).toStdString();
    EXPECT_FALSE(prompter.texts().at(0).contains(QStringLiteral("SaldoInicialExercAnt")));

    // The title holds when the table is made again, and for a required field.
    MemTable &t = *screen.table;
    t.close();
    t.createDataSet();
    t.append();
    try {
        t.post();
        ADD_FAILURE() << "a row without its code was posted";
    } catch (const MemTableError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O campo 'Receita ZOLT' deve ter um valor."));
    }
}

// A text cell takes no more than its field holds, as a form's edit does: "529.982.247-250"
// typed into a 14-character CPF would otherwise be cut to the valid "529.982.247-25" when
// stored. A masked cell keeps its mask's length.
TEST(GridEditRules, ATextCellTakesNoMoreThanItsFieldHolds)
{
    MemTable t(QStringLiteral("CdsEntidade"));
    t.addField(QStringLiteral("CPF_ADMIN1"), FieldType::String, 14);
    t.addField(QStringLiteral("COD_VQT"), FieldType::String, 20);
    t.createDataSet();
    t.appendRecord({ QStringLiteral("52998224725"), {} });
    t.mergeChangeLog();
    t.first();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new DataGrid;
    layout->addWidget(grid);
    grid->setTable(&t,
        { { QStringLiteral("CPF_ADMIN1"), QStringLiteral("CPF Resp.") },
            { QStringLiteral("COD_VQT"), QStringLiteral("Receita VQT"), false, kRevenueMask } });
    dialog.show();
    const auto editorOf = [&](int column) {
        grid->setCurrentIndex(grid->model()->index(0, column));
        grid->edit(grid->currentIndex());
        QCoreApplication::processEvents();
        return grid->viewport()->findChild<QLineEdit *>();
    };
    QLineEdit *cpf = editorOf(0);
    ASSERT_NE(cpf, nullptr);
    EXPECT_EQ(cpf->maxLength(), 14);
    cpf->selectAll();
    QTest::keyClicks(cpf, QStringLiteral("529.982.247-250"));
    EXPECT_EQ(cpf->text(), QStringLiteral("529.982.247-25"));
    QTest::keyClick(cpf, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLineEdit *code = editorOf(1);
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->inputMask().isEmpty());
}

TEST(GridEditRules, MoneyAndDatesShowInThePtBrFormats)
{
    struct Case
    {
        const char *field;
        QVariant stored;
        const char *shown;
        const char *edited;
    };
    const Case cases[] = {
        { "VALOR", QStringLiteral("420500,5"), "420.500,50", "420500,50" },
        { "VALOR", QStringLiteral("-1234"), "-1.234,00", "-1234,00" },
        { "VALOR", QStringLiteral("0,07"), "0,07", "0,07" },
        { "VALOR", QVariant(), "", "" },
        { "SaldoInicialExercAnt", 15230.4, "15.230,40", "15230,4" },
        { "SaldoInicialExercAnt", 1234567890.125, "1.234.567.890,13", "1234567890,125" },
        { "SaldoInicialExercAnt", -0.5, "-0,50", "-0,5" },
        { "DATAEVENTO", QDate(2024, 1, 31), "31/01/2024", "31/01/2024" },
        // fixed point that is no money keeps all its decimals
        { "TAXA", QStringLiteral("1234,5"), "1234,500", "1234,500" },
    };
    for (const Case &c : cases) {
        auto t = ruleRows(1);
        QueryTableModel m(t.get(), ruleColumns());
        const int column = t->fieldIndex(QString::fromLatin1(c.field));
        t->edit();
        t->fieldByName(QString::fromLatin1(c.field)).setValue(c.stored);
        t->post();
        int shownColumn = -1;
        for (int i = 0; i < m.columnCount(); ++i)
            if (m.column(i).field == t->fieldDefs()[size_t(column)].name)
                shownColumn = i;
        ASSERT_GE(shownColumn, 0);
        EXPECT_EQ(m.index(0, shownColumn).data(Qt::DisplayRole).toString(), QString::fromUtf8(c.shown))
            << c.shown;
        EXPECT_EQ(m.index(0, shownColumn).data(Qt::EditRole).toString(), QString::fromUtf8(c.edited))
            << c.edited;
    }
    EXPECT_EQ(moneyText(std::numeric_limits<qlonglong>::min()), QStringLiteral("-92.233.720.368.547.758,08"));
}

// An amount typed as the grids show it reads as the plain amount; a text that is not
// grouped that way is left to the field (a lone "." is still a decimal point).
TEST(GridEditRules, AGroupedAmountReadsAsThePlainAmount)
{
    const struct
    {
        const char *typed;
        const char *read;
    } cases[] = {
        { "420.500,50", "420500,50" },
        { "-1.234,5", "-1234,5" },
        { " 2.000.000,01 ", " 2000000,01 " },
        { "2.000.000", "2000000" },
        { "1.000,", "1000," },
        { "420500,5", "420500,5" },
        { "1.5", "1.5" },
        { "1.500", "1.500" },
        { "12.34,5", "12.34,5" },
        { "1.234.5", "1.234.5" },
        { "1234.567,8", "1234.567,8" },
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ungroupedAmount(QString::fromLatin1(c.typed)), QString::fromLatin1(c.read)) << c.typed;
}

} // namespace
} // namespace vqt

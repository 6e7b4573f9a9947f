// The stored-packet data-entry screens (Quadros 08 and 09, Anexo 19) as real widgets on
// the exercise's packet store.
#include "core/data/tdm.h"
#include "core/screen/data_grid.h"
#include "core/screen/query_table_model.h"
#include "resolution/frm_anexo19_012_2016.h"
#include "resolution/frm_quadro08_012_2016.h"
#include "resolution/frm_quadro09_012_2016.h"
#include "resolution/packet_screen_module.h"
#include "resolution_fixture.h"
#include "support/grid_rules_sweep.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

struct PacketFixture : ResolutionFixture
{
    QStringList storedNames() const
    {
        QStringList out;
        const SqlRows rows = db.query(QStringLiteral("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY 1"));
        for (qsizetype i = 0; i < rows.size(); ++i)
            out << rows.row(i).text(QStringLiteral("NOMEARQUIVO")).trimmed();
        return out;
    }

    // The stored packet's rows, each as "FIELD=value|...", in stored order.
    QStringList stored(const QString &name, const QStringList &fields) const
    {
        MemTable t;
        DM->LOAD_XML_DB(t, PacketScreenModule::caminho(name));
        if (!t.isActive())
            return { QStringLiteral("(none)") };
        QStringList out;
        for (t.first(); !t.eof(); t.next()) {
            QStringList cells;
            for (const QString &f : fields)
                cells << t.fieldByName(f).asString();
            out << cells.join(u'|');
        }
        return out;
    }
};

// What a case does on its screen, by the screen's own buttons.
struct ScreenCase
{
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
    QString incluir, alterar, excluir, confirmar, cancelar;
    MemTable &(*firstTable)(QDialog &);
    QStringList packets; // what the first "Incluir" stores
    QString firstField; // a money field of the first table's first row
};

void PrintTo(const ScreenCase &c, std::ostream *os)
{
    *os << c.name;
}

QPushButton *button(QDialog &screen, const QString &name)
{
    auto *b = screen.findChild<QPushButton *>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

std::vector<ScreenCase> screenCases()
{
    return {
        { "Quadro08", [] { return std::unique_ptr<QDialog>(new TFrmQuadro08_012_2016); }, "BtnIncluir",
            "BtnAlterar", "BtnExcluir", "BtnOk", "BtnCancel",
            [](QDialog &s) -> MemTable & {
                return static_cast<TFrmQuadro08_012_2016 &>(s).module().CdsBlocoA;
            },
            { "QUADRO8_012_2016.XML", "QUADRO8_A_012_2016.XML", "QUADRO8_B_012_2016.XML",
                "QUADRO8_C_012_2016.XML", "QUADRO8_E_012_2016.XML" },
            "VALOR" },
        { "Quadro09", [] { return std::unique_ptr<QDialog>(new TFrmQuadro09_012_2016); }, "BtnIncluir",
            "BtnEditar", "BtnExcluir", "BtnOk", "BtnCancel",
            [](QDialog &s) -> MemTable & {
                return static_cast<TFrmQuadro09_012_2016 &>(s).module().CdsBlocoA;
            },
            { "QUADRO9_A_012_2016.XML", "QUADRO9_B_012_2016.XML" }, "VALOR" },
        { "Anexo19", [] { return std::unique_ptr<QDialog>(new TFrmAnexo19_012_2016); }, "BtnIncluir",
            "btnEditar", "BtnExcluir", "btnok", "BTNCANCEL",
            [](QDialog &s) -> MemTable & {
                return static_cast<TFrmAnexo19_012_2016 &>(s).module().CdsBlocoA;
            },
            { "ANEXO19_012_2016.XML" }, "SaldoInicialExercAnt" },
    };
}

class PacketScreens : public ::testing::TestWithParam<ScreenCase>
{
};

// The first "Incluir" stores exactly the packets with rows; a typed value is stored by
// "Confirmar", undone by the cancel button, shown again on reopening; "Excluir" asks,
// and only Yes deletes.
TEST_P(PacketScreens, IncludeStoreCancelDelete)
{
    const ScreenCase &c = GetParam();
    PacketFixture f;
    {
        std::unique_ptr<QDialog> screen = c.make();
        screen->show();
        EXPECT_TRUE(f.storedNames().isEmpty());
        ASSERT_TRUE(button(*screen, c.incluir)->isEnabled());
        button(*screen, c.incluir)->click();
        QStringList expected = c.packets;
        expected.sort();
        EXPECT_EQ(f.storedNames(), expected);
        EXPECT_FALSE(button(*screen, c.incluir)->isEnabled());
        EXPECT_TRUE(button(*screen, c.confirmar)->isEnabled()) << "edit mode";

        MemTable &t = c.firstTable(*screen);
        ASSERT_FALSE(t.isEmpty());
        t.first();
        t.edit();
        t.fieldByName(c.firstField).setAsString("1234,56");
        button(*screen, c.confirmar)->click();
        EXPECT_EQ(t.state(), MemTable::State::Browse);
        EXPECT_EQ(t.fieldByName(c.firstField).asString(), "1234,56");

        // A typed value the cancel button discards.
        button(*screen, c.alterar)->click();
        t.first();
        t.edit();
        t.fieldByName(c.firstField).setAsString("9,99");
        button(*screen, c.cancelar)->click();
        t.first();
        EXPECT_EQ(t.fieldByName(c.firstField).asString(), "1234,56");
        EXPECT_TRUE(screen->isVisible()) << "the cancel button in edit mode keeps the screen open";
    }
    {
        std::unique_ptr<QDialog> again = c.make();
        again->show();
        EXPECT_FALSE(button(*again, c.incluir)->isEnabled());
        MemTable &t = c.firstTable(*again);
        t.first();
        EXPECT_EQ(t.fieldByName(c.firstField).asString(), "1234,56");

        f.prompter.answer(DialogButton::No);
        button(*again, c.excluir)->click();
        EXPECT_EQ(f.prompter.texts().last(), "Deseja realmente excluir todos os dados?");
        EXPECT_EQ(f.storedNames().size(), c.packets.size());

        f.prompter.answer(DialogButton::Yes);
        button(*again, c.excluir)->click();
        EXPECT_TRUE(f.storedNames().isEmpty());
        EXPECT_TRUE(button(*again, c.incluir)->isEnabled());
        EXPECT_TRUE(t.isEmpty());
    }
    std::unique_ptr<QDialog> empty = c.make();
    empty->show();
    EXPECT_TRUE(button(*empty, c.incluir)->isEnabled());
    EXPECT_TRUE(c.firstTable(*empty).isEmpty());
}

// Every grid of the screen in edit mode keeps the shared rules; an amount shows as
// "#,##0.00" and a refused one is explained under the column's title, not the field's name.
TEST_P(PacketScreens, GridsShowAmountsAndNameColumnsByTitle)
{
    const ScreenCase &c = GetParam();
    PacketFixture f;
    std::unique_ptr<QDialog> screen = c.make();
    screen->resize(1366, 768);
    screen->show();
    button(*screen, c.incluir)->click();
    MemTable &t = c.firstTable(*screen);
    t.first();
    t.edit();
    t.fieldByName(c.firstField).setAsString(QStringLiteral("1234567,8"));
    t.post();
    EXPECT_GT(test::expectGridRules(*screen, QString::fromLatin1(c.name)), 0);

    DataGrid *grid = nullptr;
    int column = -1;
    for (DataGrid *g : screen->findChildren<DataGrid *>()) {
        if (!g->tableModel() || g->tableModel()->table() != &t)
            continue;
        for (int i = 0; i < g->tableModel()->columnCount(); ++i)
            if (g->tableModel()->column(i).field.compare(c.firstField, Qt::CaseInsensitive) == 0) {
                grid = g;
                column = i;
            }
    }
    ASSERT_NE(grid, nullptr) << c.name;
    const QModelIndex cell = grid->model()->index(0, column);
    EXPECT_EQ(cell.data().toString(), QStringLiteral("1.234.567,80")) << c.name;
    f.prompter.clear();
    EXPECT_FALSE(grid->model()->setData(cell, QStringLiteral("1,2,3")));
    ASSERT_EQ(f.prompter.texts().size(), 1) << c.name;
    // The header the user reads (the field's name only where the screen gives no title).
    const QString title = grid->model()->headerData(column, Qt::Horizontal).toString().trimmed();
    EXPECT_TRUE(f.prompter.texts().at(0).contains(u'\'' + title + u'\'')) << f.prompter.texts().at(0).toStdString();
    if (title != c.firstField) {
        EXPECT_FALSE(f.prompter.texts().at(0).contains(u'\'' + c.firstField + u'\''));
    }
}

// A store that fails is explained and the screen stays in edit mode over what was typed;
// once the store takes it, "Confirmar" stores and leaves edit mode.
TEST_P(PacketScreens, AFailedStoreKeepsEditing)
{
    const ScreenCase &c = GetParam();
    PacketFixture f;
    std::unique_ptr<QDialog> screen = c.make();
    screen->show();
    button(*screen, c.incluir)->click();
    MemTable &t = c.firstTable(*screen);
    t.first();
    t.edit();
    t.fieldByName(c.firstField).setAsString(QStringLiteral("77,5"));
    f.db.execScript(
        QStringLiteral("CREATE EXCEPTION E_PACOTE_RECUSADO 'pacote recusado';\n"
                       "SET TERM ^ ;\n"
                       "CREATE TRIGGER PACOTE_RECUSADO FOR XMLFORFILES BEFORE INSERT OR UPDATE AS BEGIN\n"
                       "  EXCEPTION E_PACOTE_RECUSADO;\n"
                       "END^\n"
                       "SET TERM ; ^\n"));
    f.prompter.clear();
    button(*screen, c.confirmar)->click();
    ASSERT_FALSE(f.prompter.texts().isEmpty());
    EXPECT_TRUE(f.prompter.texts().join(u'\n').contains(QStringLiteral("pacote recusado")))
        << f.prompter.texts().join(u'\n').toStdString();
    EXPECT_FALSE(button(*screen, c.alterar)->isEnabled()) << "still in edit mode";
    EXPECT_TRUE(button(*screen, c.confirmar)->isEnabled());
    t.first();
    EXPECT_EQ(t.fieldByName(c.firstField).asString(), "77,5");

    f.db.exec(QStringLiteral("DROP TRIGGER PACOTE_RECUSADO"));
    f.prompter.clear();
    button(*screen, c.confirmar)->click();
    EXPECT_TRUE(f.prompter.texts().isEmpty()) << f.prompter.texts().join(u'\n').toStdString();
    EXPECT_TRUE(button(*screen, c.alterar)->isEnabled()) << "browse mode";
    // Read back from the store by the reload that follows storing.
    t.first();
    EXPECT_EQ(t.fieldByName(c.firstField).asString(), "77,5");
}

INSTANTIATE_TEST_SUITE_P(Screens, PacketScreens, ::testing::ValuesIn(screenCases()),
    [](const ::testing::TestParamInfo<ScreenCase> &c) { return std::string(c.param.name); });

// The default rows as the annual-accounts document reads them.
TEST(PacketScreenDefaults, MonthAndAnexo19Rows)
{
    PacketFixture f;
    TFrmQuadro08_012_2016 q8;
    q8.show();
    q8.BtnIncluir->click();
    const QStringList months = f.stored("QUADRO8_B_012_2016.XML", { "MES", "DEVIDA", "DATAVENC" });
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months.first(), "Janeiro||");
    EXPECT_EQ(months.at(2), "Março||");
    EXPECT_EQ(months.last(), "13º Salário||");
    EXPECT_EQ(f.stored("QUADRO8_012_2016.XML", { "LEI", "AL_Ativos" }), QStringList { "|" });
    EXPECT_EQ(f.stored("QUADRO8_E_012_2016.XML", { "VALOR", "DATAREPASSE" }), QStringList { "|" });

    TFrmAnexo19_012_2016 a19;
    a19.show();
    a19.BtnIncluir->click();
    const QStringList rows
        = f.stored("ANEXO19_012_2016.XML", { "CAMPO", "DESCRICAO", "DividendosDistribuirAtual" });
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.first(), "capitalSocialA19|Capital Social|0");
    EXPECT_EQ(rows.last(), "acoesTesourariaA19|Ações e Cotas em Tesouraria|0");
    // The description cannot be typed in.
    EXPECT_FALSE(a19.Grid1->model()->flags(a19.Grid1->model()->index(0, 0)) & Qt::ItemIsEditable);
}

// Printing on an exercise where nothing was entered stores the default packets first and
// prints empty blocks with zero totals.
TEST(PacketScreenDefaults, PrintingStoresMissingPackets)
{
    PacketFixture f;
    ReportCapture capture;
    TDMQuadro09_012_2016 q9;
    EXPECT_TRUE(q9.Imprimir());
    EXPECT_EQ(f.storedNames(), QStringList({ "QUADRO9_A_012_2016.XML", "QUADRO9_B_012_2016.XML" }));
    EXPECT_TRUE(capture.text().contains("PREVIÊNCIA SOCIAL (RGPS)"));
    EXPECT_TRUE(capture.printed("13º Salário"));
    EXPECT_TRUE(capture.printed("PREFEITURA MUNICIPAL DE TESTE"));

    TDMQuadro08_012_2016 q8;
    EXPECT_TRUE(q8.Imprimir());
    EXPECT_EQ(f.storedNames().size(), 7);
    EXPECT_TRUE(capture.printed("BLOCO - E"));
    EXPECT_TRUE(capture.printed("0,00"));
}

// A packet written by the family's other programs (money subtype, dates, accents, the
// mixed-case field) loads and is stored back with its names and types.
TEST(PacketScreenDefaults, ForeignPacketRoundTrips)
{
    PacketFixture f;
    const QByteArray packet = QByteArrayLiteral(
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"LEI\" fieldtype=\"string\" WIDTH=\"10\"/><FIELD attrname=\"DTLEI\" "
        "fieldtype=\"date\"/>"
        "<FIELD attrname=\"AL_Ativos\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"AL_INATIVOS\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"AL_PENSIONI\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"CONTR_NORMAL\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"CONTR_ADICIONAL\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"DTREPASSE\" fieldtype=\"date\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW LEI=\"1.234\" DTLEI=\"20170315\" AL_Ativos=\"11\" AL_INATIVOS=\"11.5\" CONTR_NORMAL=\"22\" "
        "DTREPASSE=\"20170420\"/></ROWDATA></DATAPACKET>");
    MemTable dropped;
    dropped.loadFromXml(packet);
    DM->SAVE_XML_DB(dropped, PacketScreenModule::caminho("QUADRO8_012_2016.XML"));

    TFrmQuadro08_012_2016 screen;
    screen.show();
    EXPECT_EQ(screen.EdLei->text(), "1.234");
    EXPECT_EQ(screen.EdAlInativos->text(), "11,5");
    screen.BtnAlterar->click();
    screen.EdAlPensioni->setText("3,25");
    Q_EMIT screen.EdAlPensioni->textEdited("3,25");
    screen.BtnOk->click();

    const SqlRows rows = f.db.query(
        QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'QUADRO8_012_2016.XML'"));
    ASSERT_EQ(rows.size(), 1);
    const QString xml = QString::fromUtf8(rows.first().value(0).toByteArray());
    EXPECT_TRUE(xml.contains("attrname=\"AL_Ativos\" fieldtype=\"r8\" SUBTYPE=\"Money\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("attrname=\"DTLEI\" fieldtype=\"date\"")) << xml.toStdString();
    EXPECT_EQ(f.stored("QUADRO8_012_2016.XML", { "LEI", "DTLEI", "AL_Ativos", "AL_PENSIONI", "DTREPASSE" }),
        QStringList { "1.234|15/03/2017|11|3,25|20/04/2017" });
    // The packets missing beside it were created with their rows.
    EXPECT_EQ(f.stored("QUADRO8_C_012_2016.XML", { "MES" }).size(), 13);
}

// Quadro 09's cancel button: "Cancelar" in edit mode keeps the screen, "Fechar" closes it;
// "Alterar" with nothing stored edits empty grids and "Confirmar" stores the defaults.
TEST(Quadro09Screen, CancelButtonAndEmptyAlterar)
{
    PacketFixture f;
    TFrmQuadro09_012_2016 screen;
    screen.show();
    EXPECT_EQ(screen.BtnCancel->text(), "Fechar");
    screen.BtnEditar->click();
    EXPECT_EQ(screen.BtnCancel->text(), "Cancelar");
    EXPECT_TRUE(screen.BtnOk->isEnabled());
    EXPECT_TRUE(f.storedNames().isEmpty());
    screen.BtnOk->click();
    EXPECT_EQ(f.storedNames(), QStringList({ "QUADRO9_A_012_2016.XML", "QUADRO9_B_012_2016.XML" }));
    EXPECT_EQ(screen.BtnCancel->text(), "Fechar");
    EXPECT_TRUE(screen.BtnOk->isEnabled()) << "kept: Confirmar stays enabled in browse mode";

    screen.BtnEditar->click();
    screen.BtnCancel->click();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.BtnCancel->text(), "Fechar");
    screen.BtnCancel->click();
    EXPECT_FALSE(screen.isVisible());
}

// Quadro 08: "Alterar" with nothing entered is refused and the screen stays in browse mode.
TEST(Quadro08Screen, AlterarWithNothingEntered)
{
    PacketFixture f;
    TFrmQuadro08_012_2016 screen;
    screen.show();
    screen.BtnAlterar->click();
    EXPECT_EQ(f.prompter.texts(), QStringList { "Não há Registros para Alterar!" });
    EXPECT_FALSE(screen.BtnOk->isEnabled());
    EXPECT_TRUE(screen.BtnAlterar->isEnabled());
}

// Quadro 08's "Confirmar" with letters in a rate: the message names the box as the user
// reads it, nothing is stored and the screen keeps editing what was typed, the box
// focused; corrected, "Confirmar" stores it and only then leaves edit mode.
TEST(Quadro08Screen, RefusedRateKeepsTheEdits)
{
    PacketFixture f;
    TFrmQuadro08_012_2016 screen;
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::mouseClick(screen.BtnIncluir, Qt::LeftButton);
    ASSERT_TRUE(screen.BtnOk->isEnabled());
    QTest::keyClicks(screen.EdLei, QStringLiteral("1234"));
    QTest::keyClicks(screen.EdAlAtivos, QStringLiteral("onze"));
    QTest::keyClicks(screen.EdAlInativos, QStringLiteral("11,5"));
    screen.EdLei->setFocus();
    f.prompter.clear();
    QTest::mouseClick(screen.BtnOk, Qt::LeftButton);

    ASSERT_EQ(f.prompter.texts().size(), 1) << f.prompter.texts().join(u'\n').toStdString();
    const QString message = f.prompter.texts().first();
    EXPECT_TRUE(message.contains(QStringLiteral("Alíq. Ativos"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("AL_Ativos"))) << message.toStdString();
    EXPECT_TRUE(screen.BtnOk->isEnabled()) << "still in edit mode";
    EXPECT_FALSE(screen.BtnIncluir->isEnabled());
    EXPECT_TRUE(screen.EdAlAtivos->isEnabled());
    EXPECT_EQ(screen.EdLei->text(), QStringLiteral("1234"));
    EXPECT_EQ(screen.EdAlAtivos->text(), QStringLiteral("onze"));
    EXPECT_EQ(screen.EdAlInativos->text(), QStringLiteral("11,5"));
    EXPECT_EQ(QApplication::focusWidget(), screen.EdAlAtivos);
    EXPECT_EQ(f.stored("QUADRO8_012_2016.XML", { "LEI", "AL_Ativos", "AL_INATIVOS" }), QStringList { "||" });

    screen.EdAlAtivos->selectAll();
    QTest::keyClicks(screen.EdAlAtivos, QStringLiteral("14"));
    f.prompter.clear();
    QTest::mouseClick(screen.BtnOk, Qt::LeftButton);
    EXPECT_TRUE(f.prompter.texts().isEmpty()) << f.prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(f.stored("QUADRO8_012_2016.XML", { "LEI", "AL_Ativos", "AL_INATIVOS" }),
        QStringList { "1234|14|11,5" });
    EXPECT_FALSE(screen.BtnOk->isEnabled()) << "browse mode";
    EXPECT_FALSE(screen.BtnIncluir->isEnabled());
    EXPECT_TRUE(screen.BtnAlterar->isEnabled());
    EXPECT_EQ(screen.EdAlAtivos->text(), QStringLiteral("14"));
}

} // namespace
} // namespace vqt

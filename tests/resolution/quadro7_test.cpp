#include "resolution/frm_quadro7.h"
#include "resolution/tdm_quadro7.h"
#include "resolution_fixture.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <map>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

// TABCATEC holds every default category but "3.3.90.37.02" and "3.3.91.39.50".
struct Quadro7Fixture : ResolutionFixture
{
    Quadro7Fixture()
    {
        for (const char *code : { "3.3.90.36.25", "3.3.90.39.78", "3.3.90.36.30", "3.3.90.39.34", "3.3.90.39.50",
                 "3.3.90.39.56", "3.3.90.39.44", "3.3.90.30.01" })
            insert("TABCATEC", { { "CATEC", code }, { "NOME", QString(QStringLiteral("NATUREZA ") + QLatin1String(code)) } });
    }

    // The stored filters as "ORDEM CATEC" lines, in the stored order.
    QStringList stored()
    {
        MemTable t;
        DM->LOAD_XML_DB(t, TdmQuadro7::caminhoFiltros(year()));
        QStringList out;
        if (!t.isActive())
            return { "(none)" };
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("ORDEM").asString() + u' ' + t.fieldByName("CATEC").asString();
        out.sort();
        return out;
    }

    void storeFilters(const QList<std::pair<int, QString>> &rows)
    {
        MemTable t;
        t.addField(FieldDef("ORDEM", FieldType::Integer));
        t.addField(FieldDef("ANO", FieldType::String, 4));
        t.addField(FieldDef("CATEC", FieldType::String, 50));
        t.addField(FieldDef("CATECNOME", FieldType::String, 255));
        t.createDataSet();
        for (const auto &[ordem, catec] : rows)
            t.appendRecord({ ordem, year(), catec, "X" });
        DM->SAVE_XML_DB_VAZIO(t, TdmQuadro7::caminhoFiltros(year()));
    }
};

const QStringList kDefaultsFound = { "5 3.3.90.36.25", "5 3.3.90.39.78", "6 3.3.90.36.30", "6 3.3.90.39.34",
    "6 3.3.90.39.50", "6 3.3.90.39.56", "7 3.3.90.39.44" };

QStringList gridCodes(QTableView *grid)
{
    QStringList out;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        out << grid->model()->index(row, 0).data().toString();
    return out;
}

// The first showing in an exercise stores the defaults found in TABCATEC at once; edits
// reach the store through "Voltar"; restoring resets all three items and stores them.
TEST(Quadro7Screen, FiltersThroughTheStore)
{
    Quadro7Fixture f;
    EXPECT_EQ(f.stored(), QStringList { "(none)" });
    int asked = 0;
    TFrmQuadro7 screen(nullptr, [&asked](QWidget *) {
        ++asked;
        return std::optional<CategoriaEscolhida>(CategoriaEscolhida { "3.3.90.30.01", "MATERIAL DE CONSUMO" });
    });
    screen.show();
    EXPECT_EQ(f.stored(), kDefaultsFound);
    EXPECT_EQ(screen.pg->currentIndex(), TFrmQuadro7::kPaginaImprimir);
    ASSERT_EQ(screen.gridItens->model()->rowCount(), 3);

    // Item 6: add one, remove one (confirmed); nothing is stored until "Voltar".
    ASSERT_TRUE(screen.selecionaItem(6));
    screen.gridItensDblClick();
    EXPECT_EQ(screen.pg->currentIndex(), TFrmQuadro7::kPaginaAlterar);
    EXPECT_EQ(screen.lbItem->text(), "(-) Assistência Médica e Odontológica a Servidores");
    EXPECT_EQ(gridCodes(screen.gridFiltros),
        QStringList({ "3.3.90.36.30", "3.3.90.39.34", "3.3.90.39.50", "3.3.90.39.56" }));
    screen.RzBitBtn2Click();
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(screen.selecionaFiltro("3.3.90.39.34"));
    f.prompter.answer(DialogButton::Yes);
    screen.RzBitBtn3Click();
    EXPECT_EQ(f.prompter.texts().last(), "Tem certeza que deseja remover a categoria '3.3.90.39.34' ?");
    EXPECT_EQ(gridCodes(screen.gridFiltros),
        QStringList({ "3.3.90.36.30", "3.3.90.39.50", "3.3.90.39.56", "3.3.90.30.01" }));
    EXPECT_EQ(f.stored(), kDefaultsFound);
    screen.RzBitBtn1Click();
    EXPECT_EQ(screen.pg->currentIndex(), TFrmQuadro7::kPaginaImprimir);
    EXPECT_EQ(f.stored(),
        QStringList({ "5 3.3.90.36.25", "5 3.3.90.39.78", "6 3.3.90.30.01", "6 3.3.90.36.30", "6 3.3.90.39.50",
            "6 3.3.90.39.56", "7 3.3.90.39.44" }));

    // A second showing loads what was stored.
    TFrmQuadro7 again(nullptr, [](QWidget *) { return std::nullopt; });
    again.show();
    ASSERT_TRUE(again.selecionaItem(6));
    again.gridItensDblClick();
    EXPECT_TRUE(gridCodes(again.gridFiltros).contains("3.3.90.30.01"));

    // Restoring from item 6 also resets items 5 and 7, and stores at once.
    ASSERT_TRUE(again.selecionaItem(5));
    again.gridItensDblClick();
    f.prompter.answer(DialogButton::Yes);
    again.RzBitBtn3Click();
    again.RzBitBtn4Click();
    EXPECT_EQ(f.prompter.texts().last(), "Categorias padrões restauradas com sucesso!");
    EXPECT_EQ(f.stored(), kDefaultsFound);
    EXPECT_EQ(gridCodes(again.gridFiltros), QStringList({ "3.3.90.36.25", "3.3.90.39.78" }));
}

// Removing every category of every item and going back stores the empty list, rather
// than leaving the previous packet in the store.
TEST(Quadro7Screen, EmptiedListIsStored)
{
    Quadro7Fixture f;
    TFrmQuadro7 screen(nullptr, [](QWidget *) { return std::nullopt; });
    screen.show();
    for (const int ordem : { 5, 6, 7 }) {
        ASSERT_TRUE(screen.selecionaItem(ordem));
        screen.gridItensDblClick();
        while (screen.gridFiltros->model()->rowCount() > 0) {
            screen.gridFiltros->selectRow(0);
            f.prompter.answer(DialogButton::Yes);
            screen.RzBitBtn3Click();
        }
        screen.RzBitBtn2Click(); // the lookup cancelled: nothing added
        screen.RzBitBtn1Click();
    }
    EXPECT_EQ(f.stored(), QStringList());
    TdmQuadro7 report;
    EXPECT_EQ(report.FILTRO_CATEGORIAS(5, f.year()), TdmQuadro7::kSemCategorias);
}

// A stored packet that cannot be read is reported and replaced by the defaults.
TEST(Quadro7Screen, UnreadablePacketGivesTheDefaults)
{
    Quadro7Fixture f;
    f.db.exec("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)",
        { TdmQuadro7::nomeFiltros(f.year()), QByteArray("<DATAPACKET Version=\"2.0\"><METADATA>") });
    TFrmQuadro7 screen(nullptr, [](QWidget *) { return std::nullopt; });
    screen.show();
    ASSERT_FALSE(f.prompter.shown().isEmpty());
    EXPECT_TRUE(f.prompter.shown().first().text.startsWith(
        "Não foi possível ler o arquivo que contém os filtros das categorais: \r\r"));
    EXPECT_EQ(f.prompter.shown().first().icon, MessageKind::Error);
    EXPECT_EQ(f.stored(), kDefaultsFound);
}

TEST(Quadro7Filters, CategoryLists)
{
    Quadro7Fixture f;
    TdmQuadro7 q;
    EXPECT_EQ(q.FILTRO_CATEGORIAS(5, f.year()), "'X.X.XX.XX.XX'"); // nothing stored
    f.storeFilters({ { 5, "3.3.90.36.25" }, { 5, "3.3.90.39.78" }, { 6, "3.3.90.39'50" }, { 5, "3.3.90.36.25" } });
    EXPECT_EQ(q.FILTRO_CATEGORIAS(5, f.year()), "'3.3.90.36.25', '3.3.90.39.78', '3.3.90.36.25'");
    EXPECT_EQ(q.FILTRO_CATEGORIAS(6, f.year()), "'3.3.90.39''50'");
    EXPECT_EQ(q.FILTRO_CATEGORIAS(7, f.year()), "'X.X.XX.XX.XX'"); // an item without rows
    EXPECT_EQ(q.FILTRO_CATEGORIAS(5, "2020"), "'X.X.XX.XX.XX'"); // another year's packet
}

// Block A: 1,000.00 of IPTU received in the exercise. Block B: 180.00 of health commitments
// (liquidated), 30.00 of them in a deduction-5 category; with an inactive staff line of
// 25.00, a deficit.
struct Quadro7Report : Quadro7Fixture
{
    Quadro7Report()
    {
        insert("TABCATEC", { { "CATEC", "3.0.00.00.00" }, { "NOME", "DESPESAS CORRENTES" } });
        insert("TABCATEC", { { "CATEC", "3.1.90.01.01" }, { "NOME", "APOSENTADORIAS" } });
        insert("RECTAB", { { "CODRE", "1118.01.1.0.00" }, { "NOMRE", "Imposto Predial e Territorial Urbano" } });
        insert("RECDIS", { { "FICHA", 1 }, { "CODRE", "1118.01.1.1.01" }, { "EXTRA", "N" } });
        insert("RECEIT", { { "NLANC", 1 }, { "FICHA", 1 }, { "DTLAN", QDate(2021, 4, 10) }, { "VAREC", 600 } });
        insert("RECEIT", { { "NLANC", 2 }, { "FICHA", 1 }, { "DTLAN", QDate(2021, 9, 10) }, { "VAREC", 400 } });
        insert("RECEIT", { { "NLANC", 3 }, { "FICHA", 1 }, { "DTLAN", QDate(2020, 9, 10) }, { "VAREC", 999 } });
        insert("TABACAO", { { "PROJATIV", "2001" }, { "ACAO", "0001" }, { "NOME", "ATENÇÃO BÁSICA" } });
        healthLine(50, "3.3.90.30.01", "2001", "0001");
        healthLine(51, "3.3.90.39.78", "2001", "0001");
        commitment(600, 50, 150);
        commitment(601, 51, 30);
        storeFilters({ { 5, "3.3.90.39.78" } });
    }
    void healthLine(int ficha, const char *catec, const char *projativ, const char *acao)
    {
        insert("DESDIS", { { "FICHA", ficha }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "FUNCAO", "10" },
                             { "CFPRO", "10.301.0001.2001" }, { "CATEC", catec }, { "PROJATIV", projativ },
                             { "ACAO", acao }, { "FONCODIGO", "0010" }, { "MODALIDADE", "90" } });
    }
    void commitment(int pkemp, int ficha, double value)
    {
        insert("DESPES", { { "PKEMP", pkemp }, { "FICHA", ficha }, { "DATAE", QDate(2021, 5, 3) }, { "TPEM", "OR" },
                             { "VADEM", value } });
        // Liquidated whole: nothing of it is left not processed at the end of the year.
        insert("DESSUB", { { "PKEMP", pkemp }, { "NUMSUB", 1 }, { "DATAE", QDate(2021, 5, 20) }, { "VADEM", value } });
    }
};

struct Quadro7Case
{
    const char *name;
    bool inactiveStaff;
    const char *item10;
    const char *item11;
    const char *item12;
};

class Quadro7Result : public testing::TestWithParam<Quadro7Case>
{ };

TEST_P(Quadro7Result, PercentageAndText)
{
    const Quadro7Case &c = GetParam();
    Quadro7Report f;
    if (c.inactiveStaff) {
        f.healthLine(52, "3.1.90.01.01", "9999", "0001");
        f.commitment(602, 52, 25);
    }
    ReportCapture capture;
    TdmQuadro7 q;
    ASSERT_TRUE(q.Imprimir());
    EXPECT_EQ(q.ImpostosTotal.toString(), "1000.00");
    EXPECT_EQ(q.Impostos15.toString(), "150.00");
    EXPECT_EQ(q.Item10.toString(), c.item10);
    EXPECT_EQ(q.percentualAplicado(), c.item11);
    EXPECT_EQ(q.Item12, QString::fromUtf8(c.item12));
    EXPECT_TRUE(capture.printed(QString::fromUtf8(c.item12)));
    EXPECT_TRUE(capture.printed(c.item11));
    EXPECT_TRUE(capture.printed("Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU"));
    EXPECT_TRUE(capture.printed("(+) Gastos com Saúde – FUNÇÃO 10"));
    EXPECT_TRUE(capture.printed("(+) Restosa Pagar Inscritos em Exercícios Anteriores e Liquidados no Atual Exercício"));
    EXPECT_EQ(capture.variables().value("Variable1").toDouble(), 150.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Quadro7Result,
    testing::Values(Quadro7Case { "ExactlyFifteen", false, "150.00", "15,00%", "SUPERÁVIT +0,00%" },
        Quadro7Case { "Deficit", true, "125.00", "12,50%", "DÉFICIT -2,50%" }),
    [](const testing::TestParamInfo<Quadro7Case> &c) { return std::string(c.param.name); });

// A stored code with an apostrophe enters the statement quoted and matches nothing.
TEST(Quadro7Report, CodeWithApostrophe)
{
    Quadro7Report f;
    f.storeFilters({ { 5, "3.3.90.39'78" } });
    TdmQuadro7 q;
    q.calcular();
    EXPECT_EQ(q._CatecItem5, "'3.3.90.39''78'");
    EXPECT_EQ(q.Item10.toString(), "180.00");
}

// With block A zero, the percentage is Item10 × 15.
TEST(Quadro7Report, ZeroRevenue)
{
    Quadro7Report f;
    f.db.exec("DELETE FROM RECEIT");
    TdmQuadro7 q;
    q.calcular();
    EXPECT_TRUE(q.ImpostosTotal.isZero());
    EXPECT_EQ(q.Item11, 150.0 * 15);
}

// Block A's base takes every receipt once, split as the education statement splits it:
// items 1 to 4 take their tax with its own fines but without its active debt (detail
// digit 3, item 5) and the fines, interest and correction of that debt (digit 4, item 6);
// of the other revenues of groups 11 and 12, item 5 takes the debt collected and item 6
// the fines, interest and correction, and the principal of a fee or of another tax is no
// base at all. Each receipt is a power of two, so a receipt counted twice, or in the wrong
// item, shows in the sums.
TEST(Quadro7Report, EveryReceiptCountedOnce)
{
    Quadro7Fixture f;
    for (const char *title :
        { "1118.01.1.0.00", "1118.01.4.0.00", "1118.02.3.0.00", "1113.03.0.0.00", "1100.00.0.0.00", "1718.01.2.0.00" })
        f.insert("RECTAB",
            { { "CODRE", title }, { "NOMRE", QString(QStringLiteral("TITULO ") + QLatin1String(title)) } });
    const struct
    {
        const char *code;
        int item; // 0: not in the base
    } receipts[] = {
        { "1118.01.1.1.01", 1 }, // IPTU
        { "1118.01.1.2.01", 1 }, // its fines
        { "1118.01.1.3.01", 5 }, // its active debt
        { "1118.01.1.4.01", 6 }, // the fines, interest and correction of its debt
        { "1118.01.4.1.01", 2 }, // ITBI
        { "1118.01.4.3.01", 5 }, // its debt
        { "1118.02.3.1.01", 3 }, // ISS
        { "1118.02.3.2.01", 3 }, // its fines
        { "1118.02.3.3.01", 5 }, // its debt
        { "1118.02.3.4.01", 6 }, // the fines of its debt
        { "1113.03.1.1.01", 4 }, // IRRF
        { "1113.03.1.3.01", 5 }, // IRRF debt
        { "1113.03.1.4.01", 6 }, // the fines of the IRRF debt
        { "1121.01.0.1.01", 0 }, // a fee
        { "1121.01.0.2.01", 6 }, // its fines
        { "1121.01.0.3.01", 5 }, // its debt
        { "1121.01.0.4.01", 6 }, // the fines of its debt
        { "1112.01.1.3.01", 5 }, // the debt of a tax items 1 to 4 do not list
        { "1112.01.1.5.01", 6 }, // its interest
        { "1240.01.0.2.01", 6 }, // a contribution's fines
        { "1240.01.0.1.01", 0 }, // the contribution
        { "1718.01.2.1.01", 7 }, // FPM
    };
    std::map<int, qlonglong> expected;
    qlonglong amount = 1;
    int ficha = 1;
    for (const auto &r : receipts) {
        f.insert("RECDIS", { { "FICHA", ficha }, { "CODRE", r.code }, { "EXTRA", "N" } });
        f.insert("RECEIT",
            { { "NLANC", ficha }, { "FICHA", ficha }, { "DTLAN", QDate(2021, 6, 1) }, { "VAREC", amount } });
        if (r.item != 0)
            expected[r.item] += amount;
        amount *= 2;
        ++ficha;
    }
    qlonglong total = 0;
    for (const auto &[item, sum] : expected)
        total += sum;

    TdmQuadro7 q;
    q.calcular();
    std::map<int, qlonglong> got;
    for (q.cdsQuadro7A.first(); !q.cdsQuadro7A.eof(); q.cdsQuadro7A.next())
        got[int(q.cdsQuadro7A.fieldByName("ORDEM").asInteger())]
            += q.cdsQuadro7A.fieldByName("VALOR").asScaled(2) / 100;
    for (const int item : { 1, 2, 3, 4, 5, 6, 7 })
        EXPECT_EQ(got[item], expected[item]) << "item " << item;
    EXPECT_EQ(q.ImpostosTotal.toString(), QString::number(total) + ".00");
}

} // namespace
} // namespace vqt

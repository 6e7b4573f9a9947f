#include "resolution/tdm_quadro5.h"
#include "resolution_fixture.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

// Budget lines: 10 supplementary (initial allocation 1,000.00), 11 special ('ES'), 12
// extraordinary ('EX'), 13 supplementary without initial allocation (credit kind 'SU').
// Decree 1 (law 123/2021) opens on line 10 300.00 from excess revenue and 200.00 from
// surplus, and on line 13 150.00 from annulments (line 10 annulled by 150.00); decree 2
// (law 124/2021) opens the special line with 400.00 from annulments (line 10 annulled by
// 400.00); decree 3 (law 125/2021) opens the extraordinary line with 250.00 of credit
// operations. The initial budget (DESORC) is 15,000.00.
struct Quadro5Fixture : ResolutionFixture
{
    Quadro5Fixture()
    {
        insert("DESORC", { { "EMPRESA", 1 }, { "DOTAC", 10000 } });
        insert("DESORC", { { "EMPRESA", 1 }, { "DOTAC", 5000 } });
        line(10, 1000, QVariant());
        line(11, 0, "ES");
        line(12, 0, "EX");
        line(13, 0, "SU");
        decree(1, 123, "2021-03-02", "DIÁRIO OFICIAL DO MUNICÍPIO");
        decree(2, 124, "2021-04-05", "JORNAL DA CIDADE");
        decree(3, 125, "2021-05-06", "DIÁRIO OFICIAL DO MUNICÍPIO");
        change(1, 10, 2, 300);
        change(1, 10, 3, 200);
        change(1, 13, 1, 150);
        change(1, 10, 1, -150);
        change(2, 11, 1, 400);
        change(2, 10, 1, -400);
        change(3, 12, 4, 250);
    }
    void line(int ficha, double dotac, const QVariant &credito)
    {
        insert("DESDIS", { { "FICHA", ficha }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "DOTAC", dotac },
                             { "CREDITO", credito } });
    }
    void decree(int decreto, int lei, const char *published, const char *vehicle)
    {
        const QDate date = QDate::fromString(published, Qt::ISODate);
        insert("CADDECRETO", { { "DECRETO", decreto }, { "DECRETONUM", decreto }, { "DTLAN", date },
                                 { "DATAPUB", date }, { "VEICPUB", vehicle }, { "LEI", lei },
                                 { "DTLEI", QDate(2021, 1, 20) } });
    }
    void change(int decreto, int ficha, int ie, double value)
    {
        insert("DESALD", { { "FICHA", ficha }, { "DECRETO", decreto }, { "DTLAN", QDate(2021, 3, 2) },
                             { "VALOR", value }, { "IE", ie } });
    }
};

QString amounts(QueryTable &t)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(t.fieldByName("ANULACAO").asScaled(2))
        .arg(t.fieldByName("EXCESSO").asScaled(2))
        .arg(t.fieldByName("SUPERAVIT").asScaled(2))
        .arg(t.fieldByName("OPERACAO").asScaled(2));
}

// Other users open the tables without printing.
TEST(Quadro5, BlocksAAndB)
{
    Quadro5Fixture f;
    TdmQuadro5 q;
    q.cdsQuadro5A.open();
    q.cdsQuadro5B.open();

    // One line per decree: decree 1 with excess revenue, surplus and annulment together.
    ASSERT_EQ(q.cdsQuadro5A.recordCount(), 1);
    EXPECT_EQ(q.cdsQuadro5A.fieldByName("DECRETO").asInteger(), 1);
    EXPECT_EQ(q.cdsQuadro5A.fieldByName("DATAPUB").asDate(), QDate(2021, 3, 2));
    EXPECT_EQ(q.cdsQuadro5A.fieldByName("VEICPUB").asString(), "DIÁRIO OFICIAL DO MUNICÍPIO");
    EXPECT_EQ(amounts(q.cdsQuadro5A), "15000/30000/20000/0");

    q.cdsQuadro5B.setIndexFieldNames("DECRETO");
    QStringList b;
    for (q.cdsQuadro5B.first(); !q.cdsQuadro5B.eof(); q.cdsQuadro5B.next())
        b << q.cdsQuadro5B.fieldByName("LEI").asString() + u' ' + q.cdsQuadro5B.fieldByName("TIPOCREDITO").asString()
                + u' ' + amounts(q.cdsQuadro5B);
    EXPECT_EQ(b, QStringList({ "124/2021 ESPECIAL 40000/0/0/0", "125/2021 EXTRAORDINÁRIO 0/0/0/25000" }));
}

// Block C: annulments print negative in (3) and are subtracted in (4); without a PARAMORC
// row block A's title ends with "Nº ".
TEST(Quadro5, BlockCAndTitles)
{
    Quadro5Fixture f;
    ReportCapture capture;
    TdmQuadro5 q;
    ASSERT_TRUE(q.Imprimir());
    QStringList items;
    for (const Money &item : q.varItem)
        items << item.toString();
    EXPECT_EQ(items, QStringList({ "15000.00", "1300.00", "650.00", "400.00", "250.00", "-550.00", "15750.00" }));
    EXPECT_EQ(q.tituloA, TdmQuadro5::kTituloA + " ");
    EXPECT_EQ(q.nomeEnt, "PREFEITURA MUNICIPAL DE TESTE");

    const QStringList &t = capture.texts();
    const qsizetype annulled = t.indexOf("(3) Anulações de Dotações(deduzir)");
    ASSERT_GE(annulled, 0);
    EXPECT_EQ(t.at(annulled + 1), "-550,00");
    const qsizetype final = t.indexOf("(4) ORÇAMENTO FINAL APURADO (1+2-3)");
    ASSERT_GE(final, 0);
    EXPECT_EQ(t.at(final + 1), "15.750,00");
    EXPECT_EQ(t.at(t.indexOf(TdmQuadro5::descItems()[2]) + 1), "650,00"); // 2.1, in the inner column
    for (const char *text : { "QUADRO Nº 5", "CRÉDITOS ADICIONAIS",
             "Total Contabilizado (Anexo 11 Consolidado)", "TOTAL - R$", "EXTRAORDINÁRIO", "124/2021",
             "02/03/2021" })
        EXPECT_TRUE(capture.printed(text)) << text;

    f.insert("PARAMORC", { { "DIA", "01" }, { "LEI", "1234" } });
    ASSERT_TRUE(q.Imprimir());
    EXPECT_TRUE(capture.printed(TdmQuadro5::kTituloA + " 1234"));
}

// Without any allocation movement, item (4) is the initial budget; without rows at all
// every item prints 0.
TEST(Quadro5, ItemsWithoutMovements)
{
    ResolutionFixture f;
    f.insert("DESORC", { { "EMPRESA", 1 }, { "DOTAC", 2500.5 } });
    TdmQuadro5 q;
    q.ppTitleBand3BeforePrint();
    EXPECT_EQ(q.varItem[0].toString(), "2500.50");
    EXPECT_EQ(q.varItem[6].toString(), "2500.50");
    f.db.exec("DELETE FROM DESORC");
    q.cdsQuadro5C.close();
    q.ppTitleBand3BeforePrint();
    for (const Money &item : q.varItem)
        EXPECT_TRUE(item.isZero());
}

} // namespace
} // namespace vqt

#include "anexo8_packet.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "resolution_fixture.h"
#include "support/qt_printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo8Row;
using test::ReportCapture;
using test::ResolutionFixture;

// Teaching staff's unpaid commitments (Q1): 100.00 of basic and 80.00 of child education,
// the latter paid in two parts, 30.00 and 20.00, in the exercise (Q2).
struct Quadro6Fixture : ResolutionFixture
{
    Quadro6Fixture()
    {
        insert("DESDIS", { { "FICHA", 30 }, { "EMPRESA", 1 }, { "EXTRA", "S" }, { "RPROC", "N" }, { "TIPO", "FM" } });
        insert("DESDIS", { { "FICHA", 31 }, { "EMPRESA", 1 }, { "EXTRA", "S" }, { "RPROC", "N" }, { "TIPO", "FM" },
                             { "EDCRECHE", "S" } });
        insert("DESPES", { { "PKEMP", 500 }, { "FICHA", 30 }, { "DATAE", QDate(2020, 5, 1) }, { "TPEM", "OR" },
                             { "VADEM", 100 }, { "CFPRO_ANT", "12.361.0001.2001" } });
        insert("DESPES", { { "PKEMP", 510 }, { "FICHA", 31 }, { "DATAE", QDate(2020, 6, 1) }, { "TPEM", "OR" },
                             { "VADEM", 80 }, { "CFPRO_ANT", "12.365.0001.2002" } });
        for (const auto &[date, value] : { std::pair { QDate(2021, 2, 1), 30.0 }, std::pair { QDate(2021, 3, 1), 20.0 } })
            insert("RATEIO_PAGAMENTO",
                { { "ORDPG", 1 }, { "PKEMP", 510 }, { "NUMSUB", 1 }, { "DTLAN", date }, { "VALOR", value } });
    }

    void packet(const QList<Anexo8Row> &rows) const
    {
        test::writeAnexo8Packet(dataFolder() + TDMQuadro06_012_2016::kPacote, rows);
    }
};

// The rows of the last bimester: every block A row, block B's FUNDEB rows (one row 52 that
// the filter leaves out), blocks C and D, and a row no block reads.
QList<Anexo8Row> annexRows(const QString &row62 = "2600")
{
    QList<Anexo8Row> rows = {
        { 3, 3, "IPTU", "1000" }, { 4, 4, "IPTU - multas", "100" }, { 7, 7, "IPTU - outros", "50" },
        { 9, 9, "ITBI", "200" }, { 15, 15, "ISS", "300" }, { 21, 21, "IRRF", "40" }, { 5, 5, "DA IPTU", "10" },
        { 11, 11, "DA ITBI", "20" }, { 6, 6, "M IPTU", "1" }, { 12, 12, "M ITBI", "2" }, { 33, 33, "FPM", "5000" },
        { 36, 36, "ICMS", "3000" }, { 37, 37, "Desoneração", "0" }, { 38, 38, "IPI", "10" },
        { 39, 39, "ITR", "5" }, { 40, 40, "IPVA", "400" }, { 200, 200, "Fora dos blocos", "999" },
        { 52, 49, "RECEITAS DO FUNDEB", "0" }, { 52, 10, "Outra linha 52", "77" },
        { 54, 54, "Receitas destinadas ao FUNDEB", "2000" }, { 61, 61, "Receitas recebidas do FUNDEB", "2500" },
        { 62, 62, "Transferências recebidas", row62 }, { 63, 63, "Complementação da União", "30" },
        { 64, 64, "Aplicação financeira", "12" }, { 68, 68, "Magistério", "1800" }, { 69, 69, "Infantil", "700" },
        { 70, 70, "Fundamental", "1100" }, { 82, 82, "Educação Infantil", "900" }, { 83, 83, "FUNDEB", "500" },
        { 84, 84, "Impostos", "400" }, { 85, 85, "Ensino Fundamental", "2000" }, { 86, 86, "FUNDEB", "1200" },
        { 87, 87, "Impostos", "800" }, { 91, 91, "Outros", "50" }, { 98, 98, "RP inscritos", "60" },
        { 99, 99, "RP cancelados", "8" }, { 50, 50, "Convênios", "5" },
    };
    return rows;
}

QString item(MemTable &block, int codigo)
{
    return TDMQuadro06_012_2016::valor(block, codigo).toString(4);
}

// A packet dropped by the fiscal-report module into the data folder is taken into the
// store; the blocks follow its rows.
TEST(Quadro6, BlocksFromThePacket)
{
    Quadro6Fixture f;
    f.packet(annexRows());
    ReportCapture capture;
    TDMQuadro06_012_2016 q;
    ASSERT_TRUE(q.Imprimir());
    EXPECT_FALSE(QFileInfo::exists(f.dataFolder() + TDMQuadro06_012_2016::kPacote));

    EXPECT_EQ(item(q.CdsBlocoA, 1), "1150.0000");
    EXPECT_EQ(item(q.CdsBlocoA, 5), "30.0000");
    EXPECT_EQ(item(q.CdsBlocoA, 6), "3.0000");
    EXPECT_EQ(item(q.CdsBlocoA, 13), "10138.0000");
    EXPECT_EQ(item(q.CdsBlocoA, 14), "2534.5000");

    EXPECT_EQ(q.RESULTADO_TRANSFERENCIA_FUNDEB.toString(), "600.00");
    QStringList b;
    for (q.CdsBlocoB.first(); !q.CdsBlocoB.eof(); q.CdsBlocoB.next())
        b << q.CdsBlocoB.fieldByName("SEQ").asString();
    EXPECT_EQ(b, QStringList({ "49", "54", "61", "62", "63", "64" }));

    EXPECT_EQ(item(q.CdsBlocoC, 4), "180.0000");
    EXPECT_EQ(item(q.CdsBlocoC, 5), "180.0000");
    EXPECT_EQ(item(q.CdsBlocoC, 6), "1620.0000");
    EXPECT_EQ(item(q.CdsBlocoC, 7), "2500.0000");
    EXPECT_EQ(item(q.CdsBlocoC, 8), "64.8000");

    EXPECT_EQ(item(q.CdsBlocoD, 1), "2950.0000"); // 1.1 + 1.2 + 1.4, their sub-rows inside them
    EXPECT_EQ(item(q.CdsBlocoD, 5), "50.0000"); // the payment's shares, not the commitment twice
    EXPECT_EQ(item(q.CdsBlocoD, 9), "0.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 10), "0.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 12), "115.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 13), "0.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 14), "600.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 16), "0.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 21), "0.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 22), "2885.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 23), "10138.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 24), "28.4573");

    ASSERT_EQ(capture.count(), 1);
    for (const char *text : { "BLOCO A - RECEITAS DO ENSINO", "BLOCO B - RESULTADO DO FUNDEB",
             "Resultado Líquido da Transferência do FUNDEB", "600,00", "10.138,00", "2.950,00", "28,46", "64,80",
             "Receitas destinadas ao FUNDEB", "Multas, Juros de Mora e AtualizaçãoMonetáriadeImpostoseDívidaAtiva (Proveniente de Impostos)." })
        EXPECT_TRUE(capture.printed(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(capture.printed("Outra linha 52"));
}

// A negative FUNDEB result goes to item 10; a missing row 54 counts as 0; zero divisors
// give 0 percentages.
TEST(Quadro6, NegativeResultAndZeroDivisors)
{
    Quadro6Fixture f;
    f.packet(annexRows("1900"));
    TDMQuadro06_012_2016 q;
    ASSERT_TRUE(q.calcular());
    EXPECT_EQ(q.RESULTADO_TRANSFERENCIA_FUNDEB.toString(), "-100.00");
    EXPECT_EQ(item(q.CdsBlocoD, 10), "-100.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 14), "0.0000");
    EXPECT_EQ(item(q.CdsBlocoD, 12), "115.0000"); // item 14 does not enter the deductions
    EXPECT_EQ(item(q.CdsBlocoD, 1), "2950.0000"); // nor item 10 the spending

    f.packet({ { 62, 62, "Transferências recebidas", "250.75" }, { 68, 68, "Magistério", "1800" } });
    TDMQuadro06_012_2016 other;
    ASSERT_TRUE(other.calcular());
    EXPECT_EQ(other.RESULTADO_TRANSFERENCIA_FUNDEB.toString(), "250.75");
    EXPECT_EQ(item(other.CdsBlocoC, 8), "0.0000");
    EXPECT_EQ(item(other.CdsBlocoD, 24), "0.0000");
    EXPECT_EQ(item(other.CdsBlocoA, 13), "0.0000");
}

// Block D's item 1 counts each amount once, whichever rows of child and basic education
// the packet fills: parents holding the sums of their sub-rows, parents left at zero (or
// missing) beside filled sub-rows, parents alone.
TEST(Quadro6, SpendingItemCountsEachAmountOnce)
{
    struct Case
    {
        const char *name;
        QList<Anexo8Row> rows;
        const char *infantil; // item 2
        const char *fundamental; // item 6
        const char *total; // item 1
        const char *limite; // item 22: item 1 and the 50.00 of unpaid commitments paid (Q2)
    };
    const QList<Case> cases = {
        { "parents are the sums",
            { { 82, 82, "Educação Infantil", "900" }, { 83, 83, "FUNDEB", "500" },
                { 84, 84, "Impostos", "400" }, { 85, 85, "Ensino Fundamental", "2000" },
                { 86, 86, "FUNDEB", "1200" }, { 87, 87, "Impostos", "800" }, { 91, 91, "Outros", "50" } },
            "900.0000", "2000.0000", "2950.0000", "3000.0000" },
        { "parents zero or missing",
            { { 82, 82, "Educação Infantil", "0" }, { 83, 83, "FUNDEB", "500" },
                { 84, 84, "Impostos", "400" }, { 86, 86, "FUNDEB", "1200" }, { 87, 87, "Impostos", "800.25" },
                { 91, 91, "Outros", "50" } },
            "900.0000", "2000.2500", "2950.2500", "3000.2500" },
        { "parents alone",
            { { 82, 82, "Educação Infantil", "900" }, { 85, 85, "Ensino Fundamental", "2000" } }, "900.0000",
            "2000.0000", "2900.0000", "2950.0000" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Quadro6Fixture f;
        f.packet(c.rows);
        TDMQuadro06_012_2016 q;
        ASSERT_TRUE(q.calcular());
        EXPECT_EQ(item(q.CdsBlocoD, 2), c.infantil);
        EXPECT_EQ(item(q.CdsBlocoD, 6), c.fundamental);
        EXPECT_EQ(item(q.CdsBlocoD, 1), c.total);
        EXPECT_EQ(item(q.CdsBlocoD, 22), c.limite);
    }
}

TEST(Quadro6, MissingPacket)
{
    Quadro6Fixture f;
    ReportCapture capture;
    TDMQuadro06_012_2016 q;
    EXPECT_FALSE(q.Imprimir());
    EXPECT_EQ(capture.count(), 0);
    ASSERT_EQ(f.prompter.shown().size(), 1);
    EXPECT_EQ(f.prompter.shown().first().text, TDMQuadro06_012_2016::kPacoteAusente);
    EXPECT_EQ(f.prompter.shown().first().caption, "AVISO");
}

} // namespace
} // namespace vqt

// RREO annex 8 in the national layout from 2021: runs on rows placed on both sides of the
// rows' conditions, checked at the totals, the indicators and the limit.
#include "anexo8_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo8Fixture;

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// A budget line of the education function with its source and complement.
int educationLine(test::AccountingRows &r, const char *cfpro, const char *fonte, const char *catec, double dotac,
    const char *compfr = nullptr, const char *level = nullptr)
{
    QVariantMap columns { { s("CFPRO"), s(cfpro) } };
    if (compfr)
        columns.insert(s("COMPFR_STN"), s(compfr));
    if (level)
        columns.insert(s("TIPO_ZOLT"), s(level));
    return r.budgetLine({ .catec = s(catec),
        .fonteStn = s(fonte),
        .funcao = s("12"),
        .subfuncao = QString::fromLatin1(cfpro).mid(3, 3),
        .dotac = dotac,
        .columns = columns });
}

// The rows of 2022 (bimester 2: up to 30 April). Amounts chosen so each total tells what
// counted.
void rows2022(Anexo8Fixture &f)
{
    test::AccountingRows &r = f.rows;
    // Taxes: IPTU with an ordinary planned deduction (counted) and a FUNDEB one (out; it
    // is the fund's share, row 17); FPM and ICMS (5 % of them stay with the annex).
    r.revenueLine({ .ficha = 1, .codre = s("1112.50.0.1.01"), .totor = 1000 });
    r.receipt(1, r.day(3), 300);
    r.receipt(1, r.day(7), 50); // after the end date
    r.forecastChange(1, r.day(2), 100);
    r.revenueLine({ .ficha = 20, .codre = s("9112.50.0.1.01"), .totor = -100 });
    r.plannedDeduction(1, s("9112.50.0.1.01"), -100);
    r.receipt(20, r.day(4), -30, 1);
    r.revenueLine({ .ficha = 21, .codre = s("9500.00.0.1.01"), .totor = -200 });
    r.plannedDeduction(1, s("9500.00.0.1.01"), -200);
    r.receipt(21, r.day(4), -60, 1);
    r.forecastChange(21, r.day(2), -20);
    r.revenueLine({ .ficha = 3, .codre = s("1711.51.1.0.01"), .totor = 5000 });
    r.receipt(3, r.day(2), 1000);
    r.revenueLine({ .ficha = 4, .codre = s("1721.50.0.1.01") });
    r.receipt(4, r.day(2), 2000);
    r.revenueLine({ .ficha = 6, .codre = s("1112.50.0.1.02"), .extra = s("S") }); // outside the budget
    r.receipt(6, r.day(2), 9999);
    // The fund's receipts (6.1.1).
    r.revenueLine({ .ficha = 5, .codre = s("1751.50.0.1.01"), .fonteStn = s("1.540") });
    r.receipt(5, r.day(3), 800);

    // Pay of the fund (complement 1070) with an "RD" commitment and one pointing to it;
    // other expense of the fund whose commitment is of a consortium (3.3.71: counted in
    // the appropriation only); the municipality's own taxes (1.500 with 1001).
    const int pay = educationLine(r, "12.361.0001.2001", "1.540", "3.1.90.11.00", 1000, "1070");
    const QString payNature = s("3.1.90.11.00");
    const int payment = r.commitment(
        { .ficha = pay, .date = r.day(3), .amount = 600, .catec = payNature, .liquidated = 500, .paid = 400 });
    const int rd = r.commitment(
        { .ficha = pay, .date = r.day(3), .amount = 50, .catec = payNature, .tpem = s("RD"), .liquidated = 50 });
    r.commitment({ .ficha = pay,
        .date = r.day(4),
        .amount = 30,
        .catec = payNature,
        .tpem = s("RF"),
        .columns = { { s("PKEMPA"), rd } } });
    const int other = educationLine(r, "12.361.0001.2002", "1.540", "3.3.90.39.00", 300);
    r.commitment({ .ficha = other, .date = r.day(3), .amount = 100, .catecStn = s("3.3.71.39.00") });
    const int own = educationLine(r, "12.361.0001.2003", "1.500", "3.1.90.11.00", 2000, "1001");
    r.commitment(
        { .ficha = own, .date = r.day(2), .amount = 700, .catec = payNature, .liquidated = 650, .paid = 600 });
    // The previous year's fund surplus spent this year (rows 56, 57).
    const int surplus = educationLine(r, "12.361.0001.2004", "2.540", "3.3.90.30.00", 0);
    const int spent = r.commitment({ .ficha = surplus, .date = r.day(2), .amount = 100, .catec = s("3.3.90.30.00") });
    r.liquidation(spent, r.day(3), 80);
    r.liquidation(spent, r.day(6), 20);

    // An earlier year's commitment of the fund, partly paid and cancelled this year.
    r.carriedLine(90, false);
    const QVariantMap carried { { s("FONTE_STN"), s("2.540") }, { s("CATEC"), s("3.3.90.39.00") } };
    const int restos = r.commitment({ .ficha = 90, .date = QDate(2021, 11, 5), .amount = 300, .columns = carried });
    r.payment(restos, r.liquidation(restos, r.day(3), 150), r.day(4), 100);
    QVariantMap annulment = carried;
    annulment.insert(s("PKEMPA"), restos);
    r.commitment({ .ficha = 90, .date = r.day(3), .amount = -40, .tpem = s("AN"), .columns = annulment });

    // The fund's bank account: its opening balance, a later entry, its payments, a line of
    // the statement not yet in the books.
    r.insert(s("DESCON"), { { s("CONTA"), s("100") }, { s("TIPO"), s("FU") } });
    r.insert(s("DESCON_DETALHE"), { { s("CONTAD"), 1 }, { s("CONTA"), s("100") }, { s("FONTE_STN"), s("1.540") } });
    r.insert(s("ORDCAI"), { { s("CONTA"), s("100") }, { s("CONTAD"), 1 }, { s("DTLAN"), QDate(2022, 1, 1) }, { s("CREDI"), 5000 } });
    r.insert(s("ORDCAI"), { { s("CONTA"), s("100") }, { s("CONTAD"), 1 }, { s("DTLAN"), r.day(2) }, { s("CREDI"), 700 } });
    r.insert(s("ORDCAIBANCO"),
        { { s("CONTA"), s("100") }, { s("CREDI"), 25 }, { s("DTCONCILIA"), r.day(4, 1) } });
    f.db.connection().exec(
        s("UPDATE RATEIO_PAGAMENTO SET CONTA = '100', CONTAD = 1 WHERE PKEMP = ?"), { payment });
}

TEST(Anexo8National2022, ComputesTheTaxesTheFundAndTheLimit)
{
    Anexo8Fixture f(2022);
    rows2022(f);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), 108);

    // Taxes: IPTU with its ordinary deduction only; the fund's share reversed to positive.
    EXPECT_DOUBLE_EQ(f.value(2, s("DOT_ATUAL")), 1000);
    EXPECT_DOUBLE_EQ(f.value(2, s("ACUMULADA")), 270);
    EXPECT_DOUBLE_EQ(f.value(16, s("ACUMULADA")), 3270);
    EXPECT_DOUBLE_EQ(f.value(16, s("DOT_ATUAL")), 6000);
    EXPECT_DOUBLE_EQ(f.value(17, s("ACUMULADA")), 60);
    EXPECT_DOUBLE_EQ(f.value(17, s("DOT_ATUAL")), 220);
    // 25 % of IPTU and 5 % of FPM and ICMS.
    EXPECT_DOUBLE_EQ(f.value(18, s("ACUMULADA")), 217.5);
    EXPECT_DOUBLE_EQ(f.value(18, s("DOT_ATUAL")), 500);
    EXPECT_DOUBLE_EQ(f.value(29, s("ACUMULADA")), 740);

    // The fund's pay: RD and the commitment pointing to it out of the committed amount,
    // their liquidation in.
    EXPECT_DOUBLE_EQ(f.value(38, s("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(38, s("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(38, s("DOT_ATUAL")), 1000);
    EXPECT_DOUBLE_EQ(f.value(45, s("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(45, s("DOT_ATUAL")), 0) << "row 45 stores the paid columns only";
    // The consortium commitment (3.3.71 on a 3.3.90 line): in the appropriation of row 43,
    // not in its commitments nor in row 46's; rows 45 to 50 store no appropriation.
    EXPECT_DOUBLE_EQ(f.value(43, s("DOT_ATUAL")), 300);
    EXPECT_DOUBLE_EQ(f.value(43, s("DEMP_ACUMULADA")), 100) << "the surplus line's commitment (2.540)";
    EXPECT_DOUBLE_EQ(f.value(46, s("DOT_ATUAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(46, s("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(61, s("DLIQ_ACUMULADA")), 650);
    EXPECT_DOUBLE_EQ(f.value(62, s("DLIQ_ACUMULADA")), 650);

    // Indicators (bimester 2: liquidated).
    EXPECT_DOUBLE_EQ(f.value(51, s("VALOR")), 560);
    EXPECT_DOUBLE_EQ(f.value(51, s("ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(51, s("SALDO_BIMESTRE")), 550);
    EXPECT_DOUBLE_EQ(f.value(51, s("PERC1")), 68.75);
    EXPECT_DOUBLE_EQ(f.value(54, s("VALOR")), 80);
    EXPECT_DOUBLE_EQ(f.value(54, s("ACUMULADA")), 250);
    EXPECT_DOUBLE_EQ(f.value(54, s("PERC1")), 31.25);
    // The surplus spent up to April; the generator's zeros for lines 23.1 and 23.2.
    EXPECT_DOUBLE_EQ(f.value(56, s("DPAG_ACUMULADA")), 80);
    EXPECT_DOUBLE_EQ(f.value(56, s("DOT_ATUAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(56, s("DOT_INICIAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(56, s("SALDO_BIMESTRE")), -80);
    EXPECT_DOUBLE_EQ(f.value(56, s("DEMP_ACUMULADA")), 0);
    EXPECT_DOUBLE_EQ(f.value(55, s("DPAG_ACUMULADA")), 80);

    // Earlier years' commitments of the fund.
    EXPECT_DOUBLE_EQ(f.value(72, s("DEMP_ACUMULADA")), 300);
    EXPECT_DOUBLE_EQ(f.value(72, s("DLIQ_ACUMULADA")), 150);
    EXPECT_DOUBLE_EQ(f.value(72, s("DOT_INICIAL")), 100);
    EXPECT_DOUBLE_EQ(f.value(72, s("CANCELADO_EXER")), 40);
    EXPECT_DOUBLE_EQ(f.value(72, s("SALDO_BIMESTRE")), 160);
    EXPECT_DOUBLE_EQ(f.value(70, s("SALDO_BIMESTRE")), 160);

    // The limit: 27 - (28 + 29 + 30 + 31) over 25 % of the taxes.
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), 1200);
    EXPECT_DOUBLE_EQ(f.value(64, s("VALOR")), 740);
    EXPECT_DOUBLE_EQ(f.value(67, s("VALOR")), 40);
    EXPECT_DOUBLE_EQ(f.value(68, s("VALOR")), 420);
    EXPECT_DOUBLE_EQ(f.value(69, s("VALOR")), 817.5);
    EXPECT_DOUBLE_EQ(f.value(69, s("ACUMULADA")), 420);
    EXPECT_DOUBLE_EQ(f.value(69, s("PERC1")), 12.84);

    // Cash of the fund.
    EXPECT_DOUBLE_EQ(f.value(102, s("FUNDEB")), 5000);
    EXPECT_DOUBLE_EQ(f.value(103, s("FUNDEB")), 800);
    EXPECT_DOUBLE_EQ(f.value(104, s("FUNDEB")), 400);
    EXPECT_DOUBLE_EQ(f.value(105, s("FUNDEB")), 5400);
    EXPECT_DOUBLE_EQ(f.value(106, s("FUNDEB")), 25);
    EXPECT_DOUBLE_EQ(f.value(108, s("FUNDEB")), 5425);
}

TEST(Anexo8National2022, SurplusSpentUpToFebruaryInTheFirstBimesterAndApril)
{
    Anexo8Fixture f(2022);
    rows2022(f);
    f.bimester = 1;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(56, s("DPAG_ACUMULADA")), 0) << "the March liquidation is after February";
    f.bimester = 3;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(56, s("DPAG_ACUMULADA")), 80);
    EXPECT_DOUBLE_EQ(f.value(56, s("DOT_ATUAL")), 20) << "May to June";
}

TEST(Anexo8National2022, TheTypedSurplusLinesAreNotDivided)
{
    Anexo8Fixture f(2022);
    rows2022(f);
    f.divisor = 1000;
    f.linha23Superavit = 50;
    f.linha23Aplicado = 70;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(16, s("ACUMULADA")), 3.27);
    EXPECT_DOUBLE_EQ(f.value(56, s("DPAG_ACUMULADA")), 0.08);
    EXPECT_DOUBLE_EQ(f.value(56, s("DOT_INICIAL")), 0.08);
    EXPECT_DOUBLE_EQ(f.value(56, s("DEMP_ACUMULADA")), 50);
    EXPECT_DOUBLE_EQ(f.value(56, s("DLIQ_ACUMULADA")), 70);
    EXPECT_DOUBLE_EQ(f.value(56, s("SALDO_BIMESTRE")), 69.92);
    EXPECT_DOUBLE_EQ(f.value(55, s("DEMP_ACUMULADA")), 50);
}

TEST(Anexo8National2022, RioGrandeDoSulKeepsTheEarlierRevenueCodes)
{
    Anexo8Fixture f(2022, s("RS"));
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01") });
    r.receipt(1, r.day(2), 500);
    r.revenueLine({ .ficha = 2, .codre = s("1112.50.0.1.01") });
    r.receipt(2, r.day(2), 7);
    r.revenueLine({ .ficha = 3, .codre = s("1321.00.1.1.01"), .fonteStn = s("1.540") });
    r.receipt(3, r.day(2), 40);
    r.revenueLine({ .ficha = 4, .codre = s("1321.00.1.1.02"), .fonteStn = s("1.112") });
    r.receipt(4, r.day(2), 3);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(2, s("ACUMULADA")), 500);
    EXPECT_DOUBLE_EQ(f.value(22, s("ACUMULADA")), 40);
}

TEST(Anexo8National2021, YearEndTakesCommittedExpenseAndUnprocessedCommitments)
{
    Anexo8Fixture f(2021);
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01") });
    r.receipt(1, r.day(3), 500);
    r.revenueLine({ .ficha = 2, .codre = s("1758.01.1.1.01") });
    r.receipt(2, r.day(3), 1000);
    r.revenueLine({ .ficha = 3, .codre = s("1719.61.0.1.01"), .fonteStn = s("1.718") });
    r.receipt(3, r.day(3), 77);
    const int line = educationLine(r, "12.361.0001.2001", "1.112", "3.1.90.11.00", 800);
    r.commitment({ .ficha = line, .date = r.day(3), .amount = 700, .liquidated = 600, .paid = 500 });
    f.bimester = 6;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(2, s("ACUMULADA")), 500);
    EXPECT_DOUBLE_EQ(f.value(15, s("ACUMULADA")), 0) << "no compensations in 2021";
    for (const int code : { 38, 45, 46 })
        EXPECT_DOUBLE_EQ(f.value(code, s("RP_NAO_PROCESSADO")), 100) << code;
    EXPECT_DOUBLE_EQ(f.value(51, s("ACUMULADA")), 700);
    EXPECT_DOUBLE_EQ(f.value(51, s("VALOR")), 700);
    EXPECT_DOUBLE_EQ(f.value(51, s("PERC1")), 70);
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), 700);
}

TEST(Anexo8Dispatch, YearsAndLayoutsWithoutAStatementAreRefusedAndKeepTheStoredRows)
{
    struct Case
    {
        int year;
        const char *state;
        const char *layout;
    };
    for (const Case c : { Case { 2023, "MG", "S" }, Case { 2022, "SP", "N" } }) {
        Anexo8Fixture f(c.year, s(c.state));
        f.layout = s(c.layout);
        f.db.connection().exec(s("INSERT INTO ANEXO_RREO_08 (BIMESTRE, CODIGO, LAYOUT_STN) VALUES ('2', 1, ?)"),
            { f.layout });
        EXPECT_FALSE(f.annex()->CALCULA_ANEXO8(false, false)) << c.year;
        EXPECT_EQ(f.storedRows(), 1) << c.year;
        ASSERT_EQ(f.prompter.texts().size(), 1);
        EXPECT_TRUE(f.prompter.texts().first().startsWith(
            QStringLiteral("O ANEXO VIII do RREO não está disponível para o exercício de %1").arg(c.year)));
    }
}

TEST(Anexo8Dispatch, CreationRefusesMalformedArguments)
{
    Anexo8Fixture f(2022);
    EXPECT_ANY_THROW(TDM_RREO_ANEXO8(f.db.connection(), s("S"), s("01.03.2022"), s("31.04.2022"), s("2"), true,
        s("2"), 1, false, false, 0, 0, 0, 0, 0));
    EXPECT_ANY_THROW(TDM_RREO_ANEXO8(f.db.connection(), s("S"), s("01.03.2022"), s("30.04.2022"), s("7"), true,
        s("7"), 1, false, false, 0, 0, 0, 0, 0));
    EXPECT_ANY_THROW(TDM_RREO_ANEXO8(f.db.connection(), s("S"), s("01.03.2022"), s("30.04.2022"), s("2"), true,
        s("2"), 0, false, false, 0, 0, 0, 0, 0));
}

} // namespace
} // namespace vqt

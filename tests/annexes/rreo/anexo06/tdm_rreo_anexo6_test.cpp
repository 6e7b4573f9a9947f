// RREO annex 6 in the national layout: a run per exercise on one set of rows (revenue,
// deductions, expense, earlier years' commitments, ledger), checked at its totals and
// computed rows.
#include "anexo6_fixture.h"
#include "annexes/rreo/anexo06/anexo6_table.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo6Fixture;

// The revenue codes of a code structure (2019; 2020 and 2021; 2022).
struct Codes
{
    const char *iptu;
    const char *iptuDeduction;
    const char *fpm;
    const char *applications;
    const char *financial;
    const char *credit;
    const char *alienation;
};

// A structure of 2022 or later takes the first set of codes; any earlier value takes the second.
Codes codesOf(int structure)
{
    if (structure >= 2022)
        return { "1112.50.0.1.01", "9112.50.0.1.01", "1711.51.0.1.01", "1321.01.0.1.01", "1641.01.0.1.01",
            "2111.01.1.1.01", "2211.02.0.0.01" };
    return { "1118.01.1.1.01", "9118.01.1.1.01", "1718.01.2.1.01", "1321.00.1.1.01", "1640.01.1.1.01",
        "2111.01.1.1.01", "2218.01.2.1.01" };
}

// Rows on both sides of every condition; amounts chosen so each total tells what counted.
void nationalRows(Anexo6Fixture &f, int structure)
{
    test::AccountingRows &r = f.rows;
    const int year = f.db.year();
    const Codes c = codesOf(structure);
    const auto s = [](const char *text) { return QString::fromLatin1(text); };

    // Revenue (bimester 2: up to 30 April). IPTU with its planned deduction, FPM with the
    // FUNDEB one, an item outside the budget, receipts after the end date.
    r.revenueLine({ .ficha = 1, .codre = s(c.iptu), .totor = 1000 });
    // The IPTU code with its last digit replaced by 9, for example "1118.01.1.1.09", marked
    // outside the budget. Its receipt of 999 must not reach row 3.
    r.revenueLine({ .ficha = 2,
        .codre = s(c.iptu).chopped(1) + u'9',
        .totor = 700,
        .columns = { { QStringLiteral("EXTRA"), QStringLiteral("S") } } });
    r.revenueLine({ .ficha = 3, .codre = s(c.fpm), .totor = 5000 });
    r.revenueLine({ .ficha = 4, .codre = s(c.applications), .totor = 200 });
    r.revenueLine({ .ficha = 5, .codre = s(c.financial), .totor = 50 });
    r.revenueLine({ .ficha = 6, .codre = s(c.credit), .totor = 500 });
    r.revenueLine({ .ficha = 7, .codre = s(c.alienation), .totor = 0 });
    // The deduction lines have negative totals and receive negative receipts.
    r.revenueLine({ .ficha = 20, .codre = s(c.iptuDeduction), .totor = -100 });
    r.revenueLine({ .ficha = 21, .codre = QStringLiteral("9500.00.0.1.01"), .totor = -1000 });
    // These links give row 3 DOT_ATUAL 1000 - 100 + 100 (forecast change) = 1000, and row 13 5000
    // - 1000 = 4000.
    r.plannedDeduction(1, s(c.iptuDeduction), -100);
    r.plannedDeduction(3, QStringLiteral("9500.00.0.1.01"), -1000);
    // 300 falls in the period, while the 50 on day(7) is after the end date. Row 3 PERIODO is 300
    // - 30 = 270, and row 13 is 1000 - 200 = 800.
    r.receipt(1, r.day(3), 300);
    r.receipt(1, r.day(7), 50);
    r.receipt(2, r.day(3), 999);
    r.receipt(3, r.day(2), 1000);
    r.receipt(4, r.day(4), 80);
    // Revenue code 1640.01 or 1641.01: the receipt of 20 goes to row 22 only.
    r.receipt(5, r.day(1), 20);
    r.receipt(6, r.day(4), 400);
    r.receipt(7, r.day(4), 60);
    r.receipt(20, r.day(4), -30, 1);
    r.receipt(21, r.day(2), -200, 3);
    r.forecastChange(1, r.day(2), 100);

    // Expense: personnel, interest, services (and an intra-budget line), investments, the
    // contingency reserve; earlier years' processed and unprocessed commitments.
    r.budgetLine({ .ficha = 1, .catec = QStringLiteral("3.1.90.11.00"), .dotac = 2000 });
    r.budgetLine({ .ficha = 2, .catec = QStringLiteral("3.3.90.39.00"), .dotac = 1000 });
    r.budgetLine({ .ficha = 3, .catec = QStringLiteral("4.4.90.52.00"), .dotac = 700 });
    r.budgetLine({ .ficha = 4, .catec = QStringLiteral("3.2.90.21.00"), .dotac = 100 });
    // The intra-budget line, whose commitment of 45 must be left out of row 43.
    r.budgetLine({ .ficha = 5, .catec = QStringLiteral("3.3.91.39.00"), .dotac = 50 });
    // The contingency reserve; its 10 appears in row 54 DOT_ATUAL and in the 4010 of row 55.
    r.budgetLine({ .ficha = 6,
        .catec = QStringLiteral("9.9.99.99.99"),
        .dotac = 10,
        .columns = { { QStringLiteral("FUNCAO"), QStringLiteral("99") },
            { QStringLiteral("SUBFUNCAO"), QStringLiteral("999") } } });
    r.budgetLine({ .ficha = 7,
        .catec = QStringLiteral("9.9.99.99.99"),
        .dotac = 0,
        .columns = { { QStringLiteral("CATEC_STN"), QStringLiteral("9.9.99.99.99") },
            { QStringLiteral("FUNCAO"), QStringLiteral("99") },
            { QStringLiteral("SUBFUNCAO"), QStringLiteral("997") } } });
    // Personnel's allotment becomes 2000 + 300 = 2300.
    r.dotationChange(1, r.day(3), 300);
    // Committed 800, liquidated 600, paid 500 in the period; the 99 on day(5) falls outside it, so
    // DPAG is 500.
    const int personnel = r.commitment(
        { .ficha = 1, .date = r.day(2), .amount = 800, .catecStn = QStringLiteral("3.1.90.11.00") });
    r.liquidation(personnel, r.day(3), 600);
    r.payment(personnel, 1, r.day(4), 500);
    r.payment(personnel, 1, r.day(5), 99);
    // Services: committed 400 and paid 250. Row 55 commitments are 800 + 400 + 300 = 1500 and
    // payments 500 + 250 = 750; interest and the intra-budget line are out.
    const int services = r.commitment(
        { .ficha = 2, .date = r.day(1), .amount = 400, .catecStn = QStringLiteral("3.3.90.39.00") });
    r.liquidation(services, r.day(2), 400);
    r.payment(services, 1, r.day(3), 250);
    r.commitment({ .ficha = 3, .date = r.day(3), .amount = 300, .catecStn = QStringLiteral("4.4.90.52.00") });
    // Interest, fully paid, is kept out of row 55.
    const int interest = r.commitment(
        { .ficha = 4, .date = r.day(3), .amount = 90, .catecStn = QStringLiteral("3.2.90.21.00") });
    r.liquidation(interest, r.day(3), 90);
    r.payment(interest, 1, r.day(3), 90);
    r.commitment({ .ficha = 5, .date = r.day(3), .amount = 45, .catecStn = QStringLiteral("3.3.91.39.00") });
    r.carriedLine(90, true);
    r.carriedLine(91, false);
    // Processed, from November of the previous year; its payment of 120 goes to row 43
    // RP_PROCESSADO_PAGO.
    const int processed = r.commitment({ .ficha = 90,
        .date = QDate(year - 1, 11, 5),
        .amount = 300,
        .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.3.90.39") } } });
    r.payment(processed, 1, r.day(3), 120);
    // Unprocessed personnel: the 150 liquidated goes to row 41, and the 100 paid goes to rows 55
    // and 56.
    const int unprocessed = r.commitment({ .ficha = 91,
        .date = QDate(year - 1, 12, 5),
        .amount = 200,
        .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.1.90.11") } } });
    r.liquidation(unprocessed, r.day(3), 150);
    r.payment(unprocessed, 1, r.day(4), 100);

    // Ledger: the map's items, opening (IE 1) and ordinary entries, a closing one (IE 33,
    // 34), the pension entity's, after the end date.
    for (const auto &[item, account] : { std::pair { 190, "445110100" }, std::pair { 191, "345110100" },
             std::pair { 200, "212110100" }, std::pair { 203, "111110100" }, std::pair { 205, "113510100" } })
        r.mappedAccount(QStringLiteral("RREO05"), item, QString::fromLatin1(account));
    const QDate opening(year, 1, 1);
    const QVariantMap ie1 { { QStringLiteral("IE"), 1 } };
    // An ordinary credit of 40. The 5 with IE 33 is a closing entry and stays out. The 7 of UG 8
    // counts only before 2021, giving 47 in 2019 and 40 afterwards.
    r.ledgerEntry(
        { .balco = QStringLiteral("445110100"), .date = r.day(3), .debit = 0, .credit = 40, .ie = 5 });
    r.ledgerEntry({ .balco = QStringLiteral("445110100"),
        .date = r.day(3),
        .debit = 0,
        .credit = 5,
        .ie = 5,
        .columns = { { QStringLiteral("IE"), 33 } } });
    r.ledgerEntry({ .balco = QStringLiteral("445110100"),
        .date = r.day(3),
        .debit = 0,
        .credit = 7,
        .ie = 5,
        .columns = { { QStringLiteral("UG"), 8 } } });
    r.ledgerEntry(
        { .balco = QStringLiteral("345110100"), .date = r.day(3), .debit = 15, .credit = 0, .ie = 5 });
    // The debt opens at 5000 (row 62 SALDO_ANT) and reaches 6000.
    r.ledgerEntry({ .balco = QStringLiteral("212110100"),
        .date = opening,
        .debit = 0,
        .credit = 5000,
        .ie = 5,
        .columns = ie1 });
    r.ledgerEntry(
        { .balco = QStringLiteral("212110100"), .date = r.day(3), .debit = 0, .credit = 1000, .ie = 5 });
    // Cash opens at 3000 and adds 500. The 200 of UG 8 counts in 2019 only (3700 against 3500);
    // the 777 on day(6) is after the end.
    r.ledgerEntry({ .balco = QStringLiteral("111110100"),
        .date = opening,
        .debit = 3000,
        .credit = 0,
        .ie = 5,
        .columns = ie1 });
    r.ledgerEntry(
        { .balco = QStringLiteral("111110100"), .date = r.day(3), .debit = 500, .credit = 0, .ie = 5 });
    r.ledgerEntry({ .balco = QStringLiteral("111110100"),
        .date = r.day(3),
        .debit = 200,
        .credit = 0,
        .ie = 5,
        .columns = { { QStringLiteral("UG"), 8 } } });
    r.ledgerEntry(
        { .balco = QStringLiteral("111110100"), .date = r.day(6), .debit = 777, .credit = 0, .ie = 5 });
    const QVariantMap restos { { QStringLiteral("CDCATEC"), QStringLiteral("3.3.90.39") } };
    // Opens at 800 (row 66 SALDO_ANT) and falls by 300 to 500. The 100 with IE 34 is also taken in
    // 2019, giving 400.
    r.ledgerEntry({ .balco = QStringLiteral("632110000"),
        .date = opening,
        .debit = 0,
        .credit = 800,
        .ie = 5,
        .columns
        = { { QStringLiteral("IE"), 1 }, { QStringLiteral("CDCATEC"), QStringLiteral("3.3.90.39") } } });
    r.ledgerEntry({ .balco = QStringLiteral("632110000"),
        .date = r.day(3),
        .debit = 300,
        .credit = 0,
        .ie = 5,
        .columns = restos });
    r.ledgerEntry({ .balco = QStringLiteral("632110000"),
        .date = r.day(4),
        .debit = 100,
        .credit = 0,
        .ie = 5,
        .columns
        = { { QStringLiteral("IE"), 34 }, { QStringLiteral("CDCATEC"), QStringLiteral("3.3.90.39") } } });
    // Only the ISF "F" entries count for row 67: 100 + 250 = 350. The 999 without the flag is left
    // out.
    r.ledgerEntry({ .balco = QStringLiteral("113510100"),
        .date = opening,
        .debit = 100,
        .credit = 0,
        .ie = 5,
        .columns = { { QStringLiteral("IE"), 1 }, { QStringLiteral("ISF"), QStringLiteral("F") } } });
    r.ledgerEntry({ .balco = QStringLiteral("113510100"),
        .date = r.day(3),
        .debit = 250,
        .credit = 0,
        .ie = 5,
        .columns = { { QStringLiteral("ISF"), QStringLiteral("F") } } });
    r.ledgerEntry(
        { .balco = QStringLiteral("113510100"), .date = r.day(3), .debit = 999, .credit = 0, .ie = 5 });
    // Deposits of 30 + 60 = 90, which reach row 83 in 2022.
    r.ledgerEntry({ .balco = QStringLiteral("218810100"),
        .date = opening,
        .debit = 0,
        .credit = 30,
        .ie = 5,
        .columns = ie1 });
    r.ledgerEntry(
        { .balco = QStringLiteral("218810100"), .date = r.day(3), .debit = 0, .credit = 60, .ie = 5 });
    // These entries feed the adjustment rows 72 and 73, expected as 20 and 5.
    r.ledgerEntry(
        { .balco = QStringLiteral("893130000"), .date = r.day(3), .debit = 0, .credit = 20, .ie = 5 });
    r.ledgerEntry(
        { .balco = QStringLiteral("863210000"), .date = r.day(3), .debit = 0, .credit = 20, .ie = 5 });
    r.ledgerEntry(
        { .balco = QStringLiteral("343110200"), .date = r.day(3), .debit = 0, .credit = 5, .ie = 5 });
    r.revenueLine({ .ficha = 50, .codre = QStringLiteral("9999.00.0.0.01") });
    r.revenueLine({ .ficha = 51, .codre = QStringLiteral("9990.00.0.0.01") });
    r.ledgerEntry({ .balco = QStringLiteral("521110000"),
        .date = opening,
        .debit = 33,
        .credit = 0,
        .ie = 5,
        .columns
        = { { QStringLiteral("IE"), 1 }, { QStringLiteral("CODRE"), QStringLiteral("9999.00.0.0.01") },
            { QStringLiteral("FICHA_REC"), 50 } } });
    r.ledgerEntry({ .balco = QStringLiteral("521110000"),
        .date = opening,
        .debit = 33,
        .credit = 0,
        .ie = 5,
        .columns
        = { { QStringLiteral("IE"), 1 }, { QStringLiteral("CODRE"), QStringLiteral("9990.00.0.0.01") },
            { QStringLiteral("FICHA_REC"), 51 } } });
    r.ledgerEntry(
        { .balco = QStringLiteral("522130100"), .date = r.day(3), .debit = 44, .credit = 0, .ie = 5 });
    r.ledgerEntry({ .balco = QStringLiteral("522110100"),
        .date = opening,
        .debit = 11,
        .credit = 0,
        .ie = 5,
        .columns = { { QStringLiteral("IE"), 1 }, { QStringLiteral("FICHA_DES"), 7 } } });

    // LDO targets of the exercise, and one of the year before that must not be taken.
    for (const auto &[code, value] : { std::pair { 5, 1111.111 }, std::pair { 6, 2222.0 },
             std::pair { 16, 3333.0 }, std::pair { 19, 4444.0 } })
        r.insert(QStringLiteral("LDO_META"),
            { { QStringLiteral("ANO"), year }, { QStringLiteral("COD"), code },
                { QStringLiteral("VCRRA"), value } });
    r.insert(QStringLiteral("LDO_META"),
        { { QStringLiteral("ANO"), year - 1 }, { QStringLiteral("COD"), 16 },
            { QStringLiteral("VCRRA"), 9999 } });
}

struct NationalCase
{
    const char *name;
    int year;
    const char *state;
    int structure; // the revenue codes the rows are written in
    // 47 in 2019 and 40 afterwards.
    double interestIncome; // row 58: the pension entity's entry counts before 2021
    // 3700 in 2019, with UG 8's 200; 3500 afterwards.
    double cashBimester; // row 65 SALDO_BIM
    // 400 in 2019, with the IE 34 entry; 500 afterwards.
    double restosBimester; // row 66 SALDO_BIM
    double deposits; // row 83 SALDO_BIM (2022)
    double primaryTarget;
    double nominalTarget;
};

class Anexo6National : public ::testing::TestWithParam<NationalCase>
{
};

TEST_P(Anexo6National, ComputesAndStoresTheStatement)
{
    const NationalCase &c = GetParam();
    Anexo6Fixture f(c.year, QString::fromLatin1(c.state));
    nationalRows(f, c.structure);
    // Parameters that reach rows 74 to 76; their order among those rows differs in 2019.
    f.valorPagamento = 10;
    f.valorOutrosAjustes = 3;
    f.ajustesRelativos = 2;
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_TRUE(f.errors.isEmpty());
    const bool y2019 = c.year == 2019;
    // 81 rows in 2019, 83 in 2022 and 82 in 2020 and 2021.
    EXPECT_EQ(f.storedRows(), y2019 ? 81 : (c.year == 2022 ? 83 : 82));

    // Revenue: IPTU 1000 - 100 + 100 changes, 300 - 30 collected; FPM 5000 - 1000, 1000 - 200.
    EXPECT_DOUBLE_EQ(f.value(3, "DOT_ATUAL"), 1000);
    EXPECT_DOUBLE_EQ(f.value(3, "PERIODO"), 270);
    EXPECT_DOUBLE_EQ(f.value(13, "DOT_ATUAL"), 4000);
    EXPECT_DOUBLE_EQ(f.value(13, "PERIODO"), 800);
    // 1640.01 / 1641.01 is "Outras Receitas Financeiras" only.
    EXPECT_DOUBLE_EQ(f.value(22, "PERIODO"), 20);
    EXPECT_DOUBLE_EQ(f.value(23, "PERIODO"), 0);
    // IV = I - II - III; XII = IV + XI (XI is 0: credit and permanent alienations are out).
    EXPECT_DOUBLE_EQ(f.value(24, "DOT_ATUAL"), 5000);
    // IV = 270 + 800 for the taxes and transfers.
    EXPECT_DOUBLE_EQ(f.value(24, "PERIODO"), 1070);
    EXPECT_DOUBLE_EQ(f.value(38, "PERIODO"), 0);
    EXPECT_DOUBLE_EQ(f.value(39, "PERIODO"), 1070);

    // Expense: personnel 2000 + 300; the unprocessed carried one is personnel's.
    EXPECT_DOUBLE_EQ(f.value(41, "DOT_ATUAL"), 2300);
    EXPECT_DOUBLE_EQ(f.value(41, "DPAG_ACUMULADA"), 500);
    EXPECT_DOUBLE_EQ(f.value(41, "RP_NAO_PROCESSADO_LIQUIDADO"), 150);
    EXPECT_DOUBLE_EQ(f.value(43, "DEMP_ACUMULADA"), 400); // the intra-budget commitment is out
    EXPECT_DOUBLE_EQ(f.value(43, "RP_PROCESSADO_PAGO"), 120);
    EXPECT_DOUBLE_EQ(f.value(54, "DOT_ATUAL"), 10);
    EXPECT_DOUBLE_EQ(f.value(55, "DOT_ATUAL"), 4010);
    EXPECT_DOUBLE_EQ(f.value(55, "DEMP_ACUMULADA"), 1500);
    EXPECT_DOUBLE_EQ(f.value(55, "DPAG_ACUMULADA"), 750);
    EXPECT_DOUBLE_EQ(f.value(55, "RP_NAO_PROCESSADO_PAGOS"), 100);
    // Primary result: 1070 - (750 + 120 + 100); the other expense cells are empty.
    EXPECT_DOUBLE_EQ(f.value(56, "RP_NAO_PROCESSADO_PAGOS"), 100);
    // Row 56 fills only RP_NAO_PROCESSADO_PAGOS; these columns must be stored as null, not as 0.
    for (const char *column : { "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA",
             "RP_PROCESSADO_PAGO", "RP_NAO_PROCESSADO_LIQUIDADO" })
        EXPECT_TRUE(f.stored(56, QString::fromLatin1(column)).isNull()) << column;

    EXPECT_DOUBLE_EQ(f.value(57, "VALOR"), c.primaryTarget);
    EXPECT_DOUBLE_EQ(f.value(61, "VALOR"), c.nominalTarget);
    EXPECT_DOUBLE_EQ(f.value(58, "SALDO_BIM"), c.interestIncome);
    EXPECT_DOUBLE_EQ(f.value(60, "SALDO_BIM"), c.interestIncome - 15 + 100);

    // Below the line.
    EXPECT_DOUBLE_EQ(f.value(62, "SALDO_ANT"), 5000);
    EXPECT_DOUBLE_EQ(f.value(62, "SALDO_BIM"), 6000);
    EXPECT_DOUBLE_EQ(f.value(65, "SALDO_BIM"), c.cashBimester);
    EXPECT_DOUBLE_EQ(f.value(66, "SALDO_ANT"), 800);
    EXPECT_DOUBLE_EQ(f.value(66, "SALDO_BIM"), c.restosBimester);
    EXPECT_DOUBLE_EQ(f.value(67, "SALDO_BIM"), 350);
    // For 2021: 3500 - 500 - 0 = 3000. Row 63 is then 3350, row 68 SALDO_BIM 6000 - 3000 - 350 =
    // 2650, and the nominal result 2700 - 2650 = 50.
    const double cash = c.cashBimester - c.restosBimester - c.deposits;
    // 3000 of cash less the 800 of carried commitments at the opening.
    EXPECT_DOUBLE_EQ(f.value(64, "SALDO_ANT"), 2200);
    EXPECT_DOUBLE_EQ(f.value(64, "SALDO_BIM"), cash);
    EXPECT_DOUBLE_EQ(f.value(63, "SALDO_BIM"), cash + 350);
    // 5000 of debt less 2200 of cash and the 100 opening balance of row 67.
    EXPECT_DOUBLE_EQ(f.value(68, "SALDO_ANT"), 2700);
    EXPECT_DOUBLE_EQ(f.value(68, "SALDO_BIM"), 6000 - cash - 350);
    const double nominal = 2700 - (6000 - cash - 350);
    EXPECT_TRUE(f.stored(69, "SALDO_ANT").isNull());
    EXPECT_DOUBLE_EQ(f.value(69, "SALDO_BIM"), nominal);
    if (c.year == 2022) {
        EXPECT_DOUBLE_EQ(f.value(83, "SALDO_ANT"), 0);
        EXPECT_DOUBLE_EQ(f.value(83, "SALDO_BIM"), 90);
    }

    // Adjustments: 70 = 66a - 66b, 71 = row 30's revenue, 72, 73 from the ledger, 74-76
    // the parameters.
    const double variation = 800 - c.restosBimester;
    EXPECT_DOUBLE_EQ(f.value(70, "SALDO_BIM"), variation);
    EXPECT_DOUBLE_EQ(f.value(71, "SALDO_BIM"), 60);
    EXPECT_DOUBLE_EQ(f.value(72, "SALDO_BIM"), 20);
    EXPECT_DOUBLE_EQ(f.value(73, "SALDO_BIM"), 5);
    EXPECT_DOUBLE_EQ(f.value(74, "SALDO_BIM"), 10);
    const double interest = c.interestIncome - 15;
    // In 2019 row 75 holds the parameter of 3, and the adjusted result moves up to row 76.
    if (y2019) {
        EXPECT_DOUBLE_EQ(f.value(75, "SALDO_BIM"), 3);
        const double adjusted = nominal - variation - 60 + 20 + 5 - 10 - 3;
        EXPECT_DOUBLE_EQ(f.value(76, "SALDO_BIM"), adjusted);
        EXPECT_DOUBLE_EQ(f.value(77, "SALDO_BIM"), adjusted - interest);
        EXPECT_DOUBLE_EQ(f.value(78, "SALDO_ANT"), 77);
        EXPECT_DOUBLE_EQ(f.value(80, "SALDO_ANT"), 44); // the surplus row keeps its SALDO_BIM
        EXPECT_DOUBLE_EQ(f.value(81, "SALDO_ANT"), 11);
    } else {
        EXPECT_DOUBLE_EQ(f.value(75, "SALDO_BIM"), 2);
        EXPECT_DOUBLE_EQ(f.value(76, "SALDO_BIM"), 3);
        const double adjusted = nominal - variation - 60 + 20 + 5 - 10 + 2 + 3;
        EXPECT_DOUBLE_EQ(f.value(77, "SALDO_BIM"), adjusted);
        EXPECT_DOUBLE_EQ(f.value(78, "SALDO_BIM"), adjusted - interest);
        EXPECT_DOUBLE_EQ(f.value(79, "SALDO_ANT"), 77);
        EXPECT_DOUBLE_EQ(f.value(80, "SALDO_ANT"), 33);
        EXPECT_DOUBLE_EQ(f.value(81, "SALDO_ANT"), 44);
        EXPECT_DOUBLE_EQ(f.value(82, "SALDO_ANT"), 11);
    }
}

// RS in 2022 is written in the 2021 codes, yet expects the same results as SP in 2022.
INSTANTIATE_TEST_SUITE_P(Years, Anexo6National,
    ::testing::Values(NationalCase { "y2019", 2019, "SP", 2019, 47, 3700, 400, 0, 1111.11, 2222 },
        NationalCase { "y2021", 2021, "SP", 2021, 40, 3500, 500, 0, 1111.11, 2222 },
        NationalCase { "y2022", 2022, "SP", 2022, 40, 3500, 500, 90, 3333, 4444 },
        // RS keeps the 2021 revenue codes in 2022.
        NationalCase { "y2022RS", 2022, "RS", 2021, 40, 3500, 500, 90, 3333, 4444 }),
    [](const auto &c) { return std::string(c.param.name); });

} // namespace
} // namespace vqt

// RREO annex 8 in the national layout from 2021: runs on rows placed on both sides of the
// rows' conditions, checked at the totals, the indicators and the limit.
#include "anexo8_fixture.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"
#include "annexes/rreo/anexo08/tdm_monta_anexo8.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo8Fixture;

QString a8(const char *text)
{
    return QString::fromLatin1(text);
}

// A budget line of the education function with its source and complement.
int educationLine(test::AccountingRows &r, const char *cfpro, const char *fonte, const char *catec, double dotac,
    const char *compfr = nullptr, const char *level = nullptr)
{
    QVariantMap columns { { a8("CFPRO"), a8(cfpro) } };
    if (compfr)
        columns.insert(a8("COMPFR_STN"), a8(compfr));
    if (level)
        columns.insert(a8("TIPO_ZOLT"), a8(level));
    return r.budgetLine({ .catec = a8(catec),
        .fonteStn = a8(fonte),
        .funcao = a8("12"),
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
    r.revenueLine({ .ficha = 1, .codre = a8("1112.50.0.1.01"), .totor = 1000 });
    r.receipt(1, r.day(3), 300);
    r.receipt(1, r.day(7), 50); // after the end date
    r.forecastChange(1, r.day(2), 100);
    r.revenueLine({ .ficha = 20, .codre = a8("9112.50.0.1.01"), .totor = -100 });
    r.plannedDeduction(1, a8("9112.50.0.1.01"), -100);
    r.receipt(20, r.day(4), -30, 1);
    r.revenueLine({ .ficha = 21, .codre = a8("9500.00.0.1.01"), .totor = -200 });
    r.plannedDeduction(1, a8("9500.00.0.1.01"), -200);
    r.receipt(21, r.day(4), -60, 1);
    r.forecastChange(21, r.day(2), -20);
    r.revenueLine({ .ficha = 3, .codre = a8("1711.51.1.0.01"), .totor = 5000 });
    r.receipt(3, r.day(2), 1000);
    r.revenueLine({ .ficha = 4, .codre = a8("1721.50.0.1.01") });
    r.receipt(4, r.day(2), 2000);
    r.revenueLine({ .ficha = 6, .codre = a8("1112.50.0.1.02"), .extra = a8("S") }); // outside the budget
    r.receipt(6, r.day(2), 9999);
    // The fund's receipts (6.1.1).
    r.revenueLine({ .ficha = 5, .codre = a8("1751.50.0.1.01"), .fonteStn = a8("1.540") });
    r.receipt(5, r.day(3), 800);

    // Pay of the fund (complement 1070) with an "RD" commitment and one pointing to it;
    // other expense of the fund whose commitment is of a consortium (3.3.71: counted in
    // the appropriation only); the municipality's own taxes (1.500 with 1001).
    const int pay = educationLine(r, "12.361.0001.2001", "1.540", "3.1.90.11.00", 1000, "1070");
    const QString payNature = a8("3.1.90.11.00");
    const int payment = r.commitment(
        { .ficha = pay, .date = r.day(3), .amount = 600, .catec = payNature, .liquidated = 500, .paid = 400 });
    const int rd = r.commitment(
        { .ficha = pay, .date = r.day(3), .amount = 50, .catec = payNature, .tpem = a8("RD"), .liquidated = 50 });
    r.commitment({ .ficha = pay,
        .date = r.day(4),
        .amount = 30,
        .catec = payNature,
        .tpem = a8("RF"),
        .columns = { { a8("PKEMPA"), rd } } });
    const int other = educationLine(r, "12.361.0001.2002", "1.540", "3.3.90.39.00", 300);
    r.commitment({ .ficha = other, .date = r.day(3), .amount = 100, .catecStn = a8("3.3.71.39.00") });
    const int own = educationLine(r, "12.361.0001.2003", "1.500", "3.1.90.11.00", 2000, "1001");
    r.commitment(
        { .ficha = own, .date = r.day(2), .amount = 700, .catec = payNature, .liquidated = 650, .paid = 600 });
    // The previous year's fund surplus spent this year (rows 56, 57).
    const int surplus = educationLine(r, "12.361.0001.2004", "2.540", "3.3.90.30.00", 0);
    const int spent = r.commitment({ .ficha = surplus, .date = r.day(2), .amount = 100, .catec = a8("3.3.90.30.00") });
    r.liquidation(spent, r.day(3), 80);
    r.liquidation(spent, r.day(6), 20);

    // An earlier year's commitment of the fund, partly paid and cancelled this year.
    r.carriedLine(90, false);
    const QVariantMap carried { { a8("FONTE_STN"), a8("2.540") }, { a8("CATEC"), a8("3.3.90.39.00") } };
    const int restos = r.commitment({ .ficha = 90, .date = QDate(2021, 11, 5), .amount = 300, .columns = carried });
    r.payment(restos, r.liquidation(restos, r.day(3), 150), r.day(4), 100);
    QVariantMap annulment = carried;
    annulment.insert(a8("PKEMPA"), restos);
    r.commitment({ .ficha = 90, .date = r.day(3), .amount = -40, .tpem = a8("AN"), .columns = annulment });

    // The fund's bank account: its opening balance, a later entry, its payments, a line of
    // the statement not yet in the books.
    r.insert(a8("DESCON"), { { a8("CONTA"), a8("100") }, { a8("TIPO"), a8("FU") } });
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 1 }, { a8("CONTA"), a8("100") }, { a8("FONTE_STN"), a8("1.540") } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("100") }, { a8("CONTAD"), 1 }, { a8("DTLAN"), QDate(2022, 1, 1) }, { a8("CREDI"), 5000 } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("100") }, { a8("CONTAD"), 1 }, { a8("DTLAN"), r.day(2) }, { a8("CREDI"), 700 } });
    r.insert(a8("ORDCAIBANCO"),
        { { a8("CONTA"), a8("100") }, { a8("CREDI"), 25 }, { a8("DTCONCILIA"), r.day(4, 1) } });
    f.db.connection().exec(
        a8("UPDATE RATEIO_PAGAMENTO SET CONTA = '100', CONTAD = 1 WHERE PKEMP = ?"), { payment });
}

TEST(Anexo8National2022, ComputesTheTaxesTheFundAndTheLimit)
{
    Anexo8Fixture f(2022);
    rows2022(f);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), 108);

    // Taxes: IPTU with its ordinary deduction only; the fund's share reversed to positive.
    EXPECT_DOUBLE_EQ(f.value(2, a8("DOT_ATUAL")), 1000);
    EXPECT_DOUBLE_EQ(f.value(2, a8("ACUMULADA")), 270);
    EXPECT_DOUBLE_EQ(f.value(16, a8("ACUMULADA")), 3270);
    EXPECT_DOUBLE_EQ(f.value(16, a8("DOT_ATUAL")), 6000);
    EXPECT_DOUBLE_EQ(f.value(17, a8("ACUMULADA")), 60);
    EXPECT_DOUBLE_EQ(f.value(17, a8("DOT_ATUAL")), 220);
    // 25 % of IPTU and 5 % of FPM and ICMS.
    EXPECT_DOUBLE_EQ(f.value(18, a8("ACUMULADA")), 217.5);
    EXPECT_DOUBLE_EQ(f.value(18, a8("DOT_ATUAL")), 500);
    EXPECT_DOUBLE_EQ(f.value(29, a8("ACUMULADA")), 740);

    // The fund's pay: RD and the commitment pointing to it out of the committed amount,
    // their liquidation in.
    EXPECT_DOUBLE_EQ(f.value(38, a8("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(38, a8("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(38, a8("DOT_ATUAL")), 1000);
    EXPECT_DOUBLE_EQ(f.value(45, a8("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(45, a8("DOT_ATUAL")), 0) << "row 45 stores the paid columns only";
    // The consortium commitment (3.3.71 on a 3.3.90 line): in the appropriation of row 43,
    // not in its commitments nor in row 46's; rows 45 to 50 store no appropriation.
    EXPECT_DOUBLE_EQ(f.value(43, a8("DOT_ATUAL")), 300);
    EXPECT_DOUBLE_EQ(f.value(43, a8("DEMP_ACUMULADA")), 100) << "the surplus line's commitment (2.540)";
    EXPECT_DOUBLE_EQ(f.value(46, a8("DOT_ATUAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(46, a8("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(61, a8("DLIQ_ACUMULADA")), 650);
    EXPECT_DOUBLE_EQ(f.value(62, a8("DLIQ_ACUMULADA")), 650);

    // Indicators (bimester 2: liquidated).
    EXPECT_DOUBLE_EQ(f.value(51, a8("VALOR")), 560);
    EXPECT_DOUBLE_EQ(f.value(51, a8("ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(51, a8("SALDO_BIMESTRE")), 550);
    EXPECT_DOUBLE_EQ(f.value(51, a8("PERC1")), 68.75);
    EXPECT_DOUBLE_EQ(f.value(54, a8("VALOR")), 80);
    EXPECT_DOUBLE_EQ(f.value(54, a8("ACUMULADA")), 250);
    EXPECT_DOUBLE_EQ(f.value(54, a8("PERC1")), 31.25);
    // The surplus spent up to April; the generator's zeros for lines 23.1 and 23.2.
    EXPECT_DOUBLE_EQ(f.value(56, a8("DPAG_ACUMULADA")), 80);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DOT_ATUAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DOT_INICIAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(56, a8("SALDO_BIMESTRE")), -80);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DEMP_ACUMULADA")), 0);
    EXPECT_DOUBLE_EQ(f.value(55, a8("DPAG_ACUMULADA")), 80);

    // Earlier years' commitments of the fund.
    EXPECT_DOUBLE_EQ(f.value(72, a8("DEMP_ACUMULADA")), 300);
    EXPECT_DOUBLE_EQ(f.value(72, a8("DLIQ_ACUMULADA")), 150);
    EXPECT_DOUBLE_EQ(f.value(72, a8("DOT_INICIAL")), 100);
    EXPECT_DOUBLE_EQ(f.value(72, a8("CANCELADO_EXER")), 40);
    EXPECT_DOUBLE_EQ(f.value(72, a8("SALDO_BIMESTRE")), 160);
    EXPECT_DOUBLE_EQ(f.value(70, a8("SALDO_BIMESTRE")), 160);

    // The limit: 27 - (28 + 29 + 30 + 31) over 25 % of the taxes.
    EXPECT_DOUBLE_EQ(f.value(63, a8("VALOR")), 1200);
    EXPECT_DOUBLE_EQ(f.value(64, a8("VALOR")), 740);
    EXPECT_DOUBLE_EQ(f.value(67, a8("VALOR")), 40);
    EXPECT_DOUBLE_EQ(f.value(68, a8("VALOR")), 420);
    EXPECT_DOUBLE_EQ(f.value(69, a8("VALOR")), 817.5);
    EXPECT_DOUBLE_EQ(f.value(69, a8("ACUMULADA")), 420);
    EXPECT_DOUBLE_EQ(f.value(69, a8("PERC1")), 12.84);

    // Cash of the fund.
    EXPECT_DOUBLE_EQ(f.value(102, a8("FUNDEB")), 5000);
    EXPECT_DOUBLE_EQ(f.value(103, a8("FUNDEB")), 800);
    EXPECT_DOUBLE_EQ(f.value(104, a8("FUNDEB")), 400);
    EXPECT_DOUBLE_EQ(f.value(105, a8("FUNDEB")), 5400);
    EXPECT_DOUBLE_EQ(f.value(106, a8("FUNDEB")), 25);
    EXPECT_DOUBLE_EQ(f.value(108, a8("FUNDEB")), 5425);
}

TEST(Anexo8National2022, SurplusSpentUpToFebruaryInTheFirstBimesterAndApril)
{
    Anexo8Fixture f(2022);
    rows2022(f);
    f.bimester = 1;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(56, a8("DPAG_ACUMULADA")), 0) << "the March liquidation is after February";
    f.bimester = 3;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(56, a8("DPAG_ACUMULADA")), 80);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DOT_ATUAL")), 20) << "May to June";
}

TEST(Anexo8National2022, SurplusRowsMergedByLineEqualTheirStatements)
{
    // Rows 56 and 57 read each window of the liquidations once per run and sum their lines
    // in memory: the stored values are the rows' own statements', also for a line of two
    // sources' row, a nature the row leaves out and liquidations in both windows.
    Anexo8Fixture f(2022);
    rows2022(f);
    test::AccountingRows &r = f.rows;
    const int second = educationLine(r, "12.361.0001.2005", "2.541", "3.3.90.30.00", 0);
    const int spent = r.commitment({ .ficha = second, .date = r.day(2), .amount = 500, .catec = a8("3.3.90.30.00") });
    r.liquidation(spent, r.day(3), 120);
    r.liquidation(spent, r.day(6), 30);
    const int third = educationLine(r, "12.361.0001.2006", "2.542", "3.3.90.39.00", 0);
    const int other = r.commitment({ .ficha = third, .date = r.day(2), .amount = 90, .catec = a8("3.3.90.39.00") });
    r.liquidation(other, r.day(1), 45);
    const int consortium = educationLine(r, "12.361.0001.2007", "2.542", "3.3.71.39.00", 0);
    const int left = r.commitment({ .ficha = consortium, .date = r.day(2), .amount = 60, .catec = a8("3.3.71.39.00") });
    r.liquidation(left, r.day(2), 60);
    // An annulled liquidation on each side of the windows' border, and one in December.
    r.liquidation(spent, r.day(4), -20);
    r.liquidation(spent, r.day(5), -10);
    r.liquidation(other, r.day(12), 15);

    // Bimester 1 and 2: the second window is empty; 3 and 6: both windows read by one call.
    for (const int bimester : { 1, 2, 3, 6 }) {
        SCOPED_TRACE(bimester);
        f.bimester = bimester;
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
        Anexo8Context ctx;
        ctx.year = 2022;
        ctx.layout = a8("S");
        ctx.state = a8("MG");
        ctx.period = QString::number(bimester);
        ctx.dataFim = QDate(2022, 2 * bimester, 1).addMonths(1).addDays(-1);
        for (const int code : { 56, 57 }) {
            const SqlRows statement = f.db.query(Anexo8Queries2021::surplusApplied(ctx, code));
            ASSERT_EQ(statement.size(), 1);
            EXPECT_DOUBLE_EQ(f.value(code, a8("DPAG_ACUMULADA")), statement.value(0, a8("VLATUALIZADO")).toDouble())
                << code;
            EXPECT_DOUBLE_EQ(f.value(code, a8("DOT_ATUAL")), statement.value(0, a8("VLACUMULADO")).toDouble()) << code;
        }
        if (bimester == 3) {
            EXPECT_DOUBLE_EQ(f.value(57, a8("DPAG_ACUMULADA")), 145)
                << "120 and 45 less April's 20 annulled; the consortium's 60 out";
            EXPECT_DOUBLE_EQ(f.value(57, a8("DOT_ATUAL")), 20) << "June's 30 less May's 10 annulled";
        }
    }
}

// The collections as they were read before the receipts were grouped by item: one row per
// receipt joined to its item and to the item it deducts from.
QString collectionsPerReceipt(
    const QStringList &codes, const QStringList &sources, const QString &end, bool budgetOnly, bool withDeductions)
{
    const auto item = [&](const QString &a) {
        return AnnexSql::conjunction(
            { CodeFilter(codes).on(a + a8(".CODRE")), CodeFilter(sources).on(a + a8(".FONTE_STN")) });
    };
    const QString which = withDeductions
        ? a8("((%1) OR (%2 AND %3))").arg(item(a8("R")), anexo8::ordinaryDeduction("R"), item(a8("X")))
        : a8("(%1)").arg(item(a8("R")));
    return a8("COALESCE((SELECT SUM(A.VAREC) FROM RECEIT A INNER JOIN RECDIS R ON R.FICHA = A.FICHA%1 "
              "WHERE A.DTLAN <= %2 AND %3%4), 0)")
        .arg(withDeductions ? a8(" LEFT JOIN RECDIS X ON X.FICHA = A.FICHADEDUZ") : QString(), end, which,
            budgetOnly ? a8(" AND (R.EXTRA IS NULL OR R.EXTRA = 'N')") : QString());
}

TEST(Anexo8Collections, ReceiptsGroupedByItemEqualTheReceiptByReceiptSum)
{
    Anexo8Fixture f(2022);
    test::AccountingRows &r = f.rows;
    r.entity({ .empresa = 2, .tipo = 2 });
    const int fund = r.revenueLine({ .codre = a8("1751.50.0.1.01"), .fonteStn = a8("1.540") });
    r.receipt(fund, QDate(2022, 1, 10), 100.10);
    r.receipt(fund, QDate(2022, 1, 10), 0.01);
    r.receipt(fund, QDate(2022, 3, 5), 200.25);
    r.receipt(fund, QDate(2022, 4, 2), -30); // annulled
    r.receipt(fund, QDate(2022, 5, 3), 999); // after the end
    const int extra = r.revenueLine({ .codre = a8("1751.50.0.1.02"), .fonteStn = a8("1.540"), .extra = a8("S") });
    r.receipt(extra, QDate(2022, 2, 1), 50);
    const int nullExtra = r.revenueLine({ .codre = a8("1321.00.1.1.01"), .fonteStn = a8("1.541"), .extra = {} });
    r.receipt(nullExtra, QDate(2022, 2, 1), 11);
    const int otherSource = r.revenueLine({ .codre = a8("1751.50.0.1.03"), .fonteStn = a8("1.500") });
    r.receipt(otherSource, QDate(2022, 2, 1), 70);
    const int secondEntity = r.revenueLine({ .codre = a8("1321.00.1.1.02"), .empresa = 2, .fonteStn = a8("1.541") });
    r.receipt(secondEntity, QDate(2022, 4, 30), 40);
    const int ordinary = r.revenueLine({ .codre = a8("9171.50.0.1.01"), .fonteStn = a8("1.500") });
    r.receipt(ordinary, QDate(2022, 2, 8), -20, fund);
    r.receipt(ordinary, QDate(2022, 2, 9), -4, fund);
    r.receipt(ordinary, QDate(2022, 2, 9), -5, otherSource);
    r.receipt(ordinary, QDate(2022, 2, 9), -3); // deducts from no item
    const int fundebShare = r.revenueLine({ .codre = a8("9551.50.0.1.01"), .fonteStn = a8("1.540") });
    r.receipt(fundebShare, QDate(2022, 2, 9), -7, fund);
    const int otherShare = r.revenueLine({ .codre = a8("9751.50.0.1.01"), .fonteStn = a8("1.540") });
    r.receipt(otherShare, QDate(2022, 2, 9), -6, fund);

    const QString end = AnnexSql::date(QDate(2022, 4, 30));
    struct Case
    {
        QStringList codes, sources;
        bool budgetOnly, withDeductions;
    };
    const QList<Case> cases { { { a8("1751.50"), a8("1321") }, { a8("_.540"), a8("_.541") }, true, true },
        { { a8("1751.50"), a8("1321") }, { a8("_.540"), a8("_.541") }, false, true },
        { { a8("1751.50"), a8("1321") }, { a8("_.540"), a8("_.541") }, true, false },
        { { a8("1751.50") }, {}, false, true }, { { a8("9") }, {}, true, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.codes.join(u',') + u'/' + c.sources.join(u',')
            + (c.budgetOnly ? a8(" budget") : QString()) + (c.withDeductions ? a8(" deductions") : QString()))
                .toStdString());
        const auto sum = [&](const QString &amount) {
            return AnnexAmount::exact(f.db.query(a8("SELECT %1 AS V FROM RDB$DATABASE").arg(amount)).value(0, 0));
        };
        const DecimalDigits expected
            = sum(collectionsPerReceipt(c.codes, c.sources, end, c.budgetOnly, c.withDeductions));
        EXPECT_FALSE(expected.isZero());
        EXPECT_EQ(sum(anexo8::collections(c.codes, c.sources, end, c.budgetOnly, c.withDeductions)).toString(),
            expected.toString());
    }
}

// Receipts on both sides of row 103's two sums (the fund's, budget items only; the
// education salary's): both years' codes, an extra-budgetary item and one with no flag,
// another entity, annulled and late receipts, deductions of a counted item, of another, of
// none, and the fund's share (never counted).
void receivedRows(Anexo8Fixture &f)
{
    test::AccountingRows &r = f.rows;
    r.entity({ .empresa = 2, .tipo = 2 });
    const int fund = r.revenueLine({ .codre = a8("1751.50.0.1.01"), .fonteStn = a8("1.540") });
    r.receipt(fund, QDate(2022, 1, 10), 100.10);
    r.receipt(fund, QDate(2022, 4, 2), -30);
    r.receipt(fund, QDate(2022, 5, 3), 999); // after the end
    const int fund2021 = r.revenueLine({ .codre = a8("1718.09.1.1.01"), .fonteStn = a8("1.541") });
    r.receipt(fund2021, QDate(2022, 2, 10), 64.32);
    const int extra = r.revenueLine({ .codre = a8("1321.00.1.1.01"), .fonteStn = a8("1.540"), .extra = a8("S") });
    r.receipt(extra, QDate(2022, 2, 1), 50);
    const int noFlag = r.revenueLine({ .codre = a8("1321.00.1.1.02"), .fonteStn = a8("1.542"), .extra = {} });
    r.receipt(noFlag, QDate(2022, 2, 1), 11);
    const int salary = r.revenueLine({ .codre = a8("1714.50.0.1.01"), .empresa = 2, .fonteStn = a8("1.550") });
    r.receipt(salary, QDate(2022, 3, 1), 300.55);
    const int salary2021 = r.revenueLine({ .codre = a8("1718.05.1.1.01"), .fonteStn = a8("2.550") });
    r.receipt(salary2021, QDate(2022, 3, 1), 40);
    const int salaryExtra
        = r.revenueLine({ .codre = a8("1321.00.1.1.03"), .fonteStn = a8("1.550"), .extra = a8("S") });
    r.receipt(salaryExtra, QDate(2022, 3, 2), 17);
    const int otherSource = r.revenueLine({ .codre = a8("1751.50.0.1.03"), .fonteStn = a8("1.500") });
    r.receipt(otherSource, QDate(2022, 2, 1), 70);
    const int ordinary = r.revenueLine({ .codre = a8("9171.50.0.1.01"), .fonteStn = a8("1.500") });
    r.receipt(ordinary, QDate(2022, 2, 8), -20, fund);
    r.receipt(ordinary, QDate(2022, 2, 9), -4, salary);
    r.receipt(ordinary, QDate(2022, 2, 9), -5, otherSource);
    r.receipt(ordinary, QDate(2022, 2, 9), -3); // deducts from no item
    const int fundebShare = r.revenueLine({ .codre = a8("9551.50.0.1.01"), .fonteStn = a8("1.540") });
    r.receipt(fundebShare, QDate(2022, 2, 9), -7, fund);
}

TEST(Anexo8National2022, ReceivedRowFromTheRunsReceiptsEqualsItsStatement)
{
    // Row 103 sums the receipts the revenue rows already read, testing each group's items
    // in memory: the stored values are the row's own statement's, in both code families.
    for (const char *state : { "MG", "RS" }) {
        SCOPED_TRACE(state);
        Anexo8Fixture f(2022, a8(state));
        receivedRows(f);
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
        Anexo8Context ctx;
        ctx.year = 2022;
        ctx.layout = a8("S");
        ctx.state = a8(state);
        ctx.period = a8("2");
        ctx.dataFim = QDate(2022, 4, 30);
        const SqlRows statement = f.db.query(Anexo8Queries2021::cash(ctx, 103));
        ASSERT_EQ(statement.size(), 1);
        for (const char *column : { "FUNDEB", "SALARIO_EDUCACAO" }) {
            const DecimalDigits expected = AnnexAmount::exact(statement.value(0, a8(column)));
            EXPECT_FALSE(expected.isZero()) << column;
            EXPECT_EQ(AnnexAmount::exact(f.stored(103, a8(column))).toString(), expected.toString()) << column;
        }
    }
}

TEST(Anexo8National2022, ASecondRunOfTheSameModuleReadsTheNewEntries)
{
    // The amounts merged in memory belong to one run: entries made between two runs of the
    // same module count in the second.
    Anexo8Fixture f(2022);
    rows2022(f);
    const std::unique_ptr<TDM_RREO_ANEXO8> annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(38, a8("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DPAG_ACUMULADA")), 80);

    test::AccountingRows &r = f.rows;
    const int pay = educationLine(r, "12.361.0001.2008", "1.540", "3.1.90.11.00", 10, "1070");
    r.commitment({ .ficha = pay, .date = r.day(3), .amount = 25, .catec = a8("3.1.90.11.00"), .liquidated = 25 });
    const int surplus = educationLine(r, "12.361.0001.2009", "2.540", "3.3.90.30.00", 0);
    const int spent = r.commitment({ .ficha = surplus, .date = r.day(2), .amount = 5, .catec = a8("3.3.90.30.00") });
    r.liquidation(spent, r.day(3), 5);
    ASSERT_TRUE(annex->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(38, a8("DEMP_ACUMULADA")), 625);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DPAG_ACUMULADA")), 85);
}

TEST(Anexo8National2022, TheTypedSurplusLinesAreNotDivided)
{
    Anexo8Fixture f(2022);
    rows2022(f);
    f.divisor = 1000;
    f.linha23Superavit = 50;
    f.linha23Aplicado = 70;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(16, a8("ACUMULADA")), 3.27);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DPAG_ACUMULADA")), 0.08);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DOT_INICIAL")), 0.08);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DEMP_ACUMULADA")), 50);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DLIQ_ACUMULADA")), 70);
    EXPECT_DOUBLE_EQ(f.value(56, a8("SALDO_BIMESTRE")), 69.92);
    EXPECT_DOUBLE_EQ(f.value(55, a8("DEMP_ACUMULADA")), 50);
}

TEST(Anexo8National2022, RioGrandeDoSulKeepsTheEarlierRevenueCodes)
{
    Anexo8Fixture f(2022, a8("RS"));
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = a8("1118.01.1.1.01") });
    r.receipt(1, r.day(2), 500);
    r.revenueLine({ .ficha = 2, .codre = a8("1112.50.0.1.01") });
    r.receipt(2, r.day(2), 7);
    r.revenueLine({ .ficha = 3, .codre = a8("1321.00.1.1.01"), .fonteStn = a8("1.540") });
    r.receipt(3, r.day(2), 40);
    r.revenueLine({ .ficha = 4, .codre = a8("1321.00.1.1.02"), .fonteStn = a8("1.112") });
    r.receipt(4, r.day(2), 3);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(2, a8("ACUMULADA")), 500);
    EXPECT_DOUBLE_EQ(f.value(22, a8("ACUMULADA")), 40);
}

TEST(Anexo8National2021, YearEndTakesCommittedExpenseAndUnprocessedCommitments)
{
    Anexo8Fixture f(2021);
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = a8("1118.01.1.1.01") });
    r.receipt(1, r.day(3), 500);
    r.revenueLine({ .ficha = 2, .codre = a8("1758.01.1.1.01") });
    r.receipt(2, r.day(3), 1000);
    r.revenueLine({ .ficha = 3, .codre = a8("1719.61.0.1.01"), .fonteStn = a8("1.718") });
    r.receipt(3, r.day(3), 77);
    const int line = educationLine(r, "12.361.0001.2001", "1.112", "3.1.90.11.00", 800);
    r.commitment({ .ficha = line, .date = r.day(3), .amount = 700, .liquidated = 600, .paid = 500 });
    f.bimester = 6;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(2, a8("ACUMULADA")), 500);
    EXPECT_DOUBLE_EQ(f.value(15, a8("ACUMULADA")), 0) << "no compensations in 2021";
    for (const int code : { 38, 45, 46 })
        EXPECT_DOUBLE_EQ(f.value(code, a8("RP_NAO_PROCESSADO")), 100) << code;
    EXPECT_DOUBLE_EQ(f.value(51, a8("ACUMULADA")), 700);
    EXPECT_DOUBLE_EQ(f.value(51, a8("VALOR")), 700);
    EXPECT_DOUBLE_EQ(f.value(51, a8("PERC1")), 70);
    EXPECT_DOUBLE_EQ(f.value(63, a8("VALOR")), 700);
}

// The rows of 2020 (layout up to 2020), on both sides of its filters.
void rows2020(Anexo8Fixture &f)
{
    test::AccountingRows &r = f.rows;
    // IPTU with a usual deduction (counted) and a 999 one (out); IPTU's fines and debts.
    r.revenueLine({ .ficha = 1, .codre = a8("1118.01.1.1.01"), .totor = 1000 });
    r.receipt(1, r.day(3), 300);
    r.receipt(1, r.day(7), 50); // after April
    r.revenueLine({ .ficha = 20, .codre = a8("9118.01.1.1.01") });
    r.plannedDeduction(1, a8("9118.01.1.1.01"), -100);
    r.receipt(20, r.day(4), -30, 1);
    r.revenueLine({ .ficha = 22, .codre = a8("9990.01.1.1.01") });
    r.plannedDeduction(1, a8("9990.01.1.1.01"), -50);
    r.receipt(22, r.day(4), -10, 1);
    r.revenueLine({ .ficha = 2, .codre = a8("1118.01.1.2.01") });
    r.receipt(2, r.day(2), 40);
    // FPM and the share destined to the fund (a 95 deduction: out of row 14, in row 39).
    r.revenueLine({ .ficha = 3, .codre = a8("1718.01.2.1.01"), .totor = 5000 });
    r.receipt(3, r.day(2), 1000);
    r.revenueLine({ .ficha = 21, .codre = a8("9518.01.2.1.01") });
    r.plannedDeduction(3, a8("9518.01.2.1.01"), -1000);
    r.receipt(21, r.day(2), -200, 3);
    // What the fund paid in.
    r.revenueLine({ .ficha = 5, .codre = a8("1758.01.1.1.01"), .fonteStn = a8("1.112") });
    r.receipt(5, r.day(3), 800);

    // The teachers' pay of day care (FUNDEB 60 %) with an "RD" commitment and one pointing
    // to it; primary teachers; the other 40 %; the municipality's own taxes; the fund's
    // complement spent on secondary education.
    const int creche = educationLine(r, "12.365.0001.2001", "1.112", "3.1.90.11.00", 1000, nullptr, "CR");
    const int pay = r.commitment({ .ficha = creche, .date = r.day(3), .amount = 600, .liquidated = 500, .paid = 400 });
    const int rd = r.commitment({ .ficha = creche, .date = r.day(3), .amount = 50, .tpem = a8("RD"), .liquidated = 50 });
    r.commitment(
        { .ficha = creche, .date = r.day(4), .amount = 30, .tpem = a8("RF"), .columns = { { a8("PKEMPA"), rd } } });
    const int fundamental = educationLine(r, "12.361.0001.2002", "1.112", "3.1.90.11.00", 500);
    r.commitment({ .ficha = fundamental, .date = r.day(2), .amount = 200, .liquidated = 200, .paid = 200 });
    const int outras = educationLine(r, "12.361.0001.2003", "1.113", "3.3.90.39.00", 300);
    r.commitment({ .ficha = outras, .date = r.day(2), .amount = 100, .liquidated = 100 });
    const int own = educationLine(r, "12.361.0001.2004", "1.111", "3.1.90.11.00", 2000);
    r.commitment({ .ficha = own, .date = r.day(2), .amount = 700, .liquidated = 650, .paid = 600 });
    const int complement = educationLine(r, "12.362.0001.2005", "1.114", "3.3.90.39.00", 100);
    const int c = r.commitment({ .ficha = complement, .date = r.day(2), .amount = 90 });
    r.liquidation(c, r.day(3), 60);

    // An earlier year's commitment of the fund, partly paid (from the previous year's
    // FUNDEB money) and cancelled this year.
    r.carriedLine(90, false);
    const QVariantMap carried { { a8("FONTE_STN"), a8("2.112") }, { a8("CATEC"), a8("3.3.90.39.00") } };
    const int restos = r.commitment({ .ficha = 90, .date = QDate(2019, 11, 5), .amount = 300, .columns = carried });
    r.payment(restos, r.liquidation(restos, r.day(3), 150), r.day(3), 100);
    QVariantMap annulment = carried;
    annulment.insert(a8("PKEMPA"), restos);
    r.commitment({ .ficha = 90, .date = r.day(3), .amount = -40, .tpem = a8("AN"), .columns = annulment });

    // The fund's account (sub-accounts of this year's and last year's money) and the
    // municipality's education account; a credit of the statement not yet in the books, and
    // a cheque in the books the bank has not paid yet.
    r.insert(a8("DESCON"), { { a8("CONTA"), a8("100") }, { a8("TIPO"), a8("FU") } });
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 1 }, { a8("CONTA"), a8("100") }, { a8("FONTE_STN"), a8("1.112") } });
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 3 }, { a8("CONTA"), a8("100") }, { a8("FONTE_STN"), a8("2.112") } });
    r.insert(a8("DESCON"), { { a8("CONTA"), a8("200") }, { a8("TIPO"), a8("CM") } });
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 2 }, { a8("CONTA"), a8("200") }, { a8("FONTE_STN"), a8("1.111") } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("100") }, { a8("CONTAD"), 1 }, { a8("DTLAN"), QDate(2020, 1, 1) }, { a8("CREDI"), 5000 } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("100") }, { a8("CONTAD"), 1 }, { a8("DTLAN"), r.day(2) }, { a8("CREDI"), 700 } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("200") }, { a8("CONTAD"), 2 }, { a8("DTLAN"), r.day(5) }, { a8("CREDI"), 30 } });
    r.insert(a8("ORDCAIBANCO"), { { a8("CONTA"), a8("100") }, { a8("CREDI"), 25 }, { a8("DTCONCILIA"), r.day(4, 1) } });
    r.insert(a8("ORDCAIBANCO"), { { a8("CONTA"), a8("100") }, { a8("DEBIT"), 10 }, { a8("DTCONTABILIZADO"), r.day(4, 1) } });
    f.db.connection().exec(a8("UPDATE RATEIO_PAGAMENTO SET CONTA = '100', CONTAD = 1 WHERE PKEMP = ?"), { pay });
    f.db.connection().exec(a8("UPDATE RATEIO_PAGAMENTO SET CONTA = '100', CONTAD = 3 WHERE PKEMP = ?"), { restos });
}

TEST(Anexo8National2020, ComputesTheFundTheLimitAndTheCashInBimesterTwoAndAtTheYearEnd)
{
    Anexo8Fixture f(2020);
    rows2020(f);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), 115);
    EXPECT_EQ(f.stored(69, a8("DESCRICAO")).toString(),
        QStringLiteral("21 – DESPESAS CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE 2020"));
    EXPECT_EQ(f.stored(103, a8("DESCRICAO")).toString(), QStringLiteral("45- DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DE 2019 "));

    // Taxes: IPTU with its usual deduction, not the 999 one; the fund's share of FPM stays out.
    EXPECT_DOUBLE_EQ(f.value(3, a8("DOT_INICIAL")), 900);
    EXPECT_DOUBLE_EQ(f.value(3, a8("ACUMULADA")), 270);
    EXPECT_DOUBLE_EQ(f.value(3, a8("PERC1")), 30);
    EXPECT_DOUBLE_EQ(f.value(2, a8("ACUMULADA")), 310);
    EXPECT_DOUBLE_EQ(f.value(14, a8("ACUMULADA")), 1000);
    EXPECT_DOUBLE_EQ(f.value(23, a8("ACUMULADA")), 1310);
    // The share destined to the fund, stored positive; what the fund paid in; row 49 its formula.
    EXPECT_DOUBLE_EQ(f.value(39, a8("ACUMULADA")), 200);
    EXPECT_DOUBLE_EQ(f.value(39, a8("DOT_ATUAL")), 1000);
    EXPECT_DOUBLE_EQ(f.value(39, a8("PERC1")), 20);
    EXPECT_DOUBLE_EQ(f.value(45, a8("ACUMULADA")), 800);
    EXPECT_DOUBLE_EQ(f.value(49, a8("ACUMULADA")), 600);

    // The fund's expense: RD and the commitment pointing to it out of the committed amount.
    EXPECT_DOUBLE_EQ(f.value(51, a8("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(51, a8("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(51, a8("PERC1")), 60);
    EXPECT_DOUBLE_EQ(f.value(56, a8("DLIQ_ACUMULADA")), 850);
    EXPECT_DOUBLE_EQ(f.value(56, a8("RP_NAO_PROCESSADO")), 0);
    // Indicators (bimester 2: liquidated).
    EXPECT_DOUBLE_EQ(f.value(63, a8("VALOR")), 0);
    EXPECT_DOUBLE_EQ(f.value(64, a8("VALOR")), 850);
    EXPECT_DOUBLE_EQ(f.value(65, a8("VALOR")), 93.75);
    EXPECT_DOUBLE_EQ(f.value(66, a8("VALOR")), 12.5);
    EXPECT_DOUBLE_EQ(f.value(67, a8("VALOR")), -6.25);
    // Last year's FUNDEB left, and what it paid up to March.
    EXPECT_DOUBLE_EQ(f.value(68, a8("VALOR")), 4700);
    EXPECT_DOUBLE_EQ(f.value(69, a8("VALOR")), 100);

    // Typical MDE and the limit.
    EXPECT_DOUBLE_EQ(f.value(72, a8("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(77, a8("DLIQ_ACUMULADA")), 950);
    EXPECT_DOUBLE_EQ(f.value(80, a8("DLIQ_ACUMULADA")), 0) << "the complement's source is not the municipality's";
    EXPECT_DOUBLE_EQ(f.value(84, a8("DLIQ_ACUMULADA")), 1500);
    EXPECT_DOUBLE_EQ(f.value(85, a8("VALOR")), 600);
    EXPECT_DOUBLE_EQ(f.value(86, a8("VALOR")), 60);
    EXPECT_DOUBLE_EQ(f.value(89, a8("VALOR")), 0) << "only at the year end";
    EXPECT_DOUBLE_EQ(f.value(90, a8("VALOR")), 40);
    EXPECT_DOUBLE_EQ(f.value(91, a8("VALOR")), 700);
    EXPECT_DOUBLE_EQ(f.value(92, a8("VALOR")), 800);
    EXPECT_DOUBLE_EQ(f.value(93, a8("VALOR")), 61.07);

    // Earlier years' commitments: committed (annulment included) less paid.
    EXPECT_DOUBLE_EQ(f.value(100, a8("SALDO_BIMESTRE")), 160);
    EXPECT_DOUBLE_EQ(f.value(100, a8("CANCELADO_EXER")), 40);

    // Cash of the fund.
    EXPECT_DOUBLE_EQ(f.value(103, a8("FUNDEB")), 5000);
    EXPECT_DOUBLE_EQ(f.value(104, a8("FUNDEB")), 800);
    EXPECT_DOUBLE_EQ(f.value(105, a8("FUNDEB")), 500);
    EXPECT_DOUBLE_EQ(f.value(109, a8("FUNDEB")), 5300);
    // The reconciled balance is the bank's: the books' availability with the statement's
    // credit not yet booked and the cheque not yet paid (as the layout from 2021 adds the
    // statement's lines not in the books).
    EXPECT_DOUBLE_EQ(f.value(114, a8("FUNDEB")), 35);
    EXPECT_DOUBLE_EQ(f.value(115, a8("FUNDEB")), 5335);

    // The year end: committed expense, the unprocessed commitments, and what is left to pay
    // of the municipality's education money beyond its account (100 to pay, 30 in cash).
    f.bimester = 6;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(51, a8("RP_NAO_PROCESSADO")), 50);
    // The fund's 40 % left 100 to pay with no cash of its source; the 60 % account covers its own.
    EXPECT_DOUBLE_EQ(f.value(58, a8("VALOR")), 0);
    EXPECT_DOUBLE_EQ(f.value(59, a8("VALOR")), 100);
    EXPECT_DOUBLE_EQ(f.value(63, a8("VALOR")), 100);
    EXPECT_DOUBLE_EQ(f.value(64, a8("VALOR")), 800);
    EXPECT_DOUBLE_EQ(f.value(86, a8("VALOR")), 90);
    EXPECT_DOUBLE_EQ(f.value(89, a8("VALOR")), 70);
}

// 2019 differs from 2020 in a few rows' codes; without FUNDEB receipts the indicators
// keep 0 and the unspent share is 100 %.
TEST(Anexo8National2020, NineteenReadsItsOwnCodes)
{
    struct Case
    {
        int year;
        double row9;
        double row10;
        double row26;
    };
    for (const Case c : { Case { 2019, 5, 3, 13 }, Case { 2020, 12, 3, 17 } }) {
        Anexo8Fixture f(c.year);
        test::AccountingRows &r = f.rows;
        r.revenueLine({ .ficha = 1, .codre = a8("1118.02.3.1.01") });
        r.receipt(1, r.day(2), 5);
        r.revenueLine({ .ficha = 2, .codre = a8("1118.02.4.1.01") });
        r.receipt(2, r.day(2), 7);
        r.revenueLine({ .ficha = 5, .codre = a8("1118.02.3.2.01") });
        r.receipt(5, r.day(2), 3);
        r.revenueLine({ .ficha = 6, .codre = a8("2418.05.2.1.01"), .fonteStn = a8("1.120") });
        r.receipt(6, r.day(2), 4);
        r.revenueLine({ .ficha = 3, .codre = a8("1718.05.1.1.01"), .fonteStn = a8("1.120") });
        r.receipt(3, r.day(2), 11);
        r.revenueLine({ .ficha = 4, .codre = a8("2418.05.1.1.01"), .fonteStn = a8("1.120") });
        r.receipt(4, r.day(2), 2);
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(f.value(9, a8("ACUMULADA")), c.row9) << c.year;
        EXPECT_DOUBLE_EQ(f.value(10, a8("ACUMULADA")), c.row10) << c.year;
        EXPECT_DOUBLE_EQ(f.value(26, a8("ACUMULADA")), c.row26) << c.year;
        EXPECT_DOUBLE_EQ(f.value(65, a8("VALOR")), 0) << c.year;
        EXPECT_DOUBLE_EQ(f.value(66, a8("VALOR")), 0) << c.year;
        EXPECT_DOUBLE_EQ(f.value(67, a8("VALOR")), 100) << c.year;
    }
}

// PI's court: the layout up to 2020 in 2021 too, with the complement spent (row 86) taken
// from the fund's expense beyond its transfers, at most the complement received.
TEST(Anexo8Piaui, TheComplementSpentIsTheFundsExpenseBeyondItsTransfers)
{
    Anexo8Fixture f(2021, a8("PI"));
    f.layout = a8("N");
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 5, .codre = a8("1758.01.1.1.01") });
    r.receipt(5, r.day(3), 800);
    r.revenueLine({ .ficha = 6, .codre = a8("1718.09.1.1.01") });
    r.receipt(6, r.day(3), 100);
    const int line = educationLine(r, "12.361.0001.2001", "1.112", "3.1.90.11.00", 1000);
    r.commitment({ .ficha = line, .date = r.day(3), .amount = 900, .liquidated = 850 });
    struct Case
    {
        double received; // row 46
        double complementSpent; // row 86
    };
    for (const Case c : { Case { 800, 50 }, Case { 700, 100 }, Case { 900, 100 } }) {
        f.db.connection().exec(a8("UPDATE RECEIT SET VAREC = ? WHERE FICHA = 5"), { c.received });
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_EQ(f.storedRows(), 115);
        EXPECT_DOUBLE_EQ(f.value(64, a8("VALOR")), 850);
        EXPECT_DOUBLE_EQ(f.value(86, a8("VALOR")), c.complementSpent) << c.received;
    }
}

// A budget line of GO's court, told apart by its source group (group, code, link group).
int goLine(test::AccountingRows &r, const char *cfpro, const char *group, double dotac, const char *codlo = "0201001",
    int empresa = 1)
{
    const QString g = QString::fromLatin1(group);
    return r.budgetLine({ .empresa = empresa,
        .catec = a8("3.1.90.11.00"),
        .fonteStn = a8("1.500"),
        .funcao = a8("12"),
        .subfuncao = QString::fromLatin1(cfpro).mid(3, 3),
        .dotac = dotac,
        .columns = { { a8("CFPRO"), a8(cfpro) }, { a8("FONGRUPO"), g.left(1) }, { a8("FONCODIGO"), g.mid(1, 2) },
            { a8("VINGRUPO"), a8("0") }, { a8("CODLO"), a8(codlo) } } });
}

// GO's court layout (119 rows): its FUNDEB deductions in every bimester, day care left to
// zero, item 17 committed, and the unpaid commitments without cash of the fund and of the
// municipality's money, whose education units belong to two entities.
TEST(Anexo8Goias, OwnDeductionsInEveryBimesterAndTheCommittedFormWithLayoutN)
{
    Anexo8Fixture f(2020, a8("GO"));
    test::AccountingRows &r = f.rows;
    r.entity({ .empresa = 2, .nome = a8("FUNDO DE EDUCACAO"), .tipo = 3 });
    r.insert(a8("TABUNIDADE"), { { a8("PODER"), a8("02") }, { a8("ORGAO"), a8("010") }, { a8("UNIDADE"), a8("01") },
                                  { a8("CODLO"), a8("0201001") }, { a8("CODVQT"), 14 } });
    r.insert(a8("TABUNIDADE"), { { a8("PODER"), a8("02") }, { a8("ORGAO"), a8("020") }, { a8("UNIDADE"), a8("01") },
                                  { a8("CODLO"), a8("0202001") }, { a8("CODVQT"), 14 } });
    r.revenueLine({ .ficha = 5, .codre = a8("1758.01.1.1.01") });
    r.receipt(5, r.day(3), 1000);
    const int teachers = goLine(r, "12.365.0001.2001", "118", 1000);
    r.commitment({ .ficha = teachers, .date = r.day(3), .amount = 600, .catec = a8("3.1.90.11.00"), .liquidated = 500, .paid = 400 });
    const int others = goLine(r, "12.361.0001.2002", "119", 500);
    r.commitment({ .ficha = others, .date = r.day(3), .amount = 200, .catec = a8("3.1.90.11.00"), .liquidated = 200 });
    const int surplus60 = goLine(r, "12.361.0001.2003", "218", 100);
    r.commitment({ .ficha = surplus60, .date = r.day(3), .amount = 90, .catec = a8("3.1.90.11.00"), .liquidated = 30 });
    const int surplus40 = goLine(r, "12.361.0001.2004", "219", 100);
    r.commitment({ .ficha = surplus40, .date = r.day(3), .amount = 80, .catec = a8("3.1.90.11.00"), .liquidated = 20 });
    const int own = goLine(r, "12.361.0001.2005", "101", 500, "0202001", 2);
    r.commitment({ .ficha = own, .date = r.day(3), .amount = 300, .catec = a8("3.1.90.11.00"), .liquidated = 300, .paid = 100 });
    // The fund's 40 % account, and the education fund's own-money account (group 100).
    r.insert(a8("DESCON"), { { a8("CONTA"), a8("119") }, { a8("TIPO"), a8("FU") }, { a8("EMPRESA"), 1 } });
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 1 }, { a8("CONTA"), a8("119") }, { a8("FONGRUPO"), a8("1") },
                                      { a8("FONCODIGO"), a8("19") }, { a8("VINGRUPO"), a8("0") } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("119") }, { a8("CONTAD"), 1 }, { a8("DTLAN"), r.day(2) }, { a8("CREDI"), 50 } });
    r.insert(a8("DESCON"), { { a8("CONTA"), a8("100") }, { a8("TIPO"), a8("CM") }, { a8("EMPRESA"), 2 } });
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 2 }, { a8("CONTA"), a8("100") }, { a8("FONGRUPO"), a8("1") },
                                      { a8("FONCODIGO"), a8("00") }, { a8("VINGRUPO"), a8("0") } });
    r.insert(a8("ORDCAI"), { { a8("CONTA"), a8("100") }, { a8("CONTAD"), 2 }, { a8("DTLAN"), r.day(2) }, { a8("CREDI"), 70 } });

    f.layout = a8("N");
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), 119);
    EXPECT_EQ(f.stored(66, a8("DESCRICAO")).toString(),
        QStringLiteral("18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17 + SN)"));
    // "N": committed expense and the unprocessed commitments in bimester 2.
    EXPECT_DOUBLE_EQ(f.value(51, a8("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(51, a8("RP_NAO_PROCESSADO")), 100);
    // Processed and unpaid beyond the group's cash: 100 of the 60 %, 200 - 50 of the 40 %.
    EXPECT_DOUBLE_EQ(f.value(58, a8("VALOR")), 100);
    EXPECT_DOUBLE_EQ(f.value(59, a8("VALOR")), 150);
    // Item 17: both parts committed.
    EXPECT_DOUBLE_EQ(f.value(61, a8("VALOR")), 90);
    EXPECT_DOUBLE_EQ(f.value(62, a8("VALOR")), 80);
    EXPECT_DOUBLE_EQ(f.value(66, a8("VALOR")), 420);
    // The 2020 groups' first character is any: last year's money (218, 219) counts in 13 and 14.
    EXPECT_DOUBLE_EQ(f.value(56, a8("DEMP_ACUMULADA")), 970);
    EXPECT_DOUBLE_EQ(f.value(67, a8("VALOR")), 550) << "970 committed less 420";
    EXPECT_DOUBLE_EQ(f.value(68, a8("VALOR")), 50) << "(690 - (100 + 90)) / 1000";
    // Day care stays 0; item 22 is pre-school alone.
    for (const int code : { 74, 75, 76 })
        EXPECT_DOUBLE_EQ(f.value(code, a8("DEMP_ACUMULADA")), 0) << code;
    EXPECT_DOUBLE_EQ(f.value(78, a8("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(73, a8("DEMP_ACUMULADA")), f.value(77, a8("DEMP_ACUMULADA")));
    // Unpaid without cash: the fund's 400 less 50, the own money's 200 less 70.
    EXPECT_DOUBLE_EQ(f.value(92, a8("VALOR")), 480);

    // Another flag: GO's rows, liquidated expense before the year end.
    f.layout = a8("X");
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), 119);
    EXPECT_DOUBLE_EQ(f.value(51, a8("RP_NAO_PROCESSADO")), 0);
    EXPECT_DOUBLE_EQ(f.value(67, a8("VALOR")), 330) << "750 liquidated less 420";
}

// The education-expense listing of line 3: the complement's commitments, the payments
// from last year's education money (one record each), and in December what is left to pay.
TEST(Anexo8Listing, LineThreeAddsPaymentsAndInDecemberTheUnpaid)
{
    Anexo8Fixture f(2021);
    test::AccountingRows &r = f.rows;
    const int complement = educationLine(r, "12.361.0001.2001", "1.114", "3.3.90.39.00", 500);
    r.commitment({ .ficha = complement, .date = r.day(3), .amount = 100 });
    const int own = educationLine(r, "12.361.0001.2002", "1.111", "3.3.90.39.00", 500);
    const int paid = r.commitment({ .ficha = own, .date = r.day(3), .amount = 300, .liquidated = 300 });
    const int numsub = f.db.query(a8("SELECT MIN(NUMSUB) FROM DESSUB WHERE PKEMP = ?"), { paid }).value(0, 0).toInt();
    r.payment(paid, numsub, r.day(4), 100);
    r.payment(paid, numsub, r.day(5), 50);
    r.insert(a8("DESCON_DETALHE"), { { a8("CONTAD"), 7 }, { a8("CONTA"), a8("700") }, { a8("FONTE_STN"), a8("2.111") } });
    f.db.connection().exec(a8("UPDATE RATEIO_PAGAMENTO SET CONTA = '700', CONTAD = 7 WHERE PKEMP = ?"), { paid });

    EXPECT_EQ(TDM_RREO_ANEXO8::RETORNA_ENSINO(3, a8("30.06.2021")), TDmMontaAnexo8::retornaEnsinoFiltro(3, a8("30.06.2021")));
    const struct
    {
        const char *end;
        int parts;
        int rows;
    } cases[] = { { "30.06.2021", 2, 3 }, { "31.12.2021", 3, 4 } };
    for (const auto &c : cases) {
        const QString sql = TDM_RREO_ANEXO8::RETORNA_ENSINO(3, a8(c.end));
        EXPECT_EQ(sql.count(a8(" UNION ALL ")) + 1, c.parts) << c.end;
        const SqlRows listed = f.db.query(sql);
        EXPECT_EQ(listed.size(), c.rows) << c.end;
        EXPECT_GE(listed.columnIndex(a8("FONTE_STN_NOME")), 0);
    }
    // Line 1 opens too (nothing of day care here).
    EXPECT_EQ(f.db.query(TDM_RREO_ANEXO8::RETORNA_ENSINO(1, a8("30.06.2021"))).size(), 0);
    for (const auto &[line, end] : { std::pair { 8, "30.06.2021" }, std::pair { 0, "30.06.2021" },
             std::pair { 3, "30.06.2018" }, std::pair { 3, "31.06.2021" }, std::pair { 3, "2021-06-30" } })
        EXPECT_ANY_THROW(TDM_RREO_ANEXO8::RETORNA_ENSINO(line, a8(end))) << line << " " << end;
}

TEST(Anexo8Dispatch, YearsAndLayoutsWithoutAStatementAreRefusedAndKeepTheStoredRows)
{
    struct Case
    {
        int year;
        const char *state;
        const char *layout;
    };
    for (const Case c : { Case { 2023, "MG", "S" }, Case { 2018, "MG", "S" }, Case { 2022, "SP", "N" },
             Case { 2022, "PI", "N" }, Case { 2022, "GO", "N" } }) {
        Anexo8Fixture f(c.year, a8(c.state));
        f.layout = a8(c.layout);
        f.db.connection().exec(a8("INSERT INTO ANEXO_RREO_08 (BIMESTRE, CODIGO, LAYOUT_STN) VALUES ('2', 1, ?)"),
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
    EXPECT_ANY_THROW(TDM_RREO_ANEXO8(f.db.connection(), a8("S"), a8("01.03.2022"), a8("31.04.2022"), a8("2"), true,
        a8("2"), 1, false, false, 0, 0, 0, 0, 0));
    EXPECT_ANY_THROW(TDM_RREO_ANEXO8(f.db.connection(), a8("S"), a8("01.03.2022"), a8("30.04.2022"), a8("7"), true,
        a8("7"), 1, false, false, 0, 0, 0, 0, 0));
    EXPECT_ANY_THROW(TDM_RREO_ANEXO8(f.db.connection(), a8("S"), a8("01.03.2022"), a8("30.04.2022"), a8("2"), true,
        a8("2"), 0, false, false, 0, 0, 0, 0, 0));
}

} // namespace
} // namespace vqt

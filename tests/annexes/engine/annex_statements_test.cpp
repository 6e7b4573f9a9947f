// The revenue, expense and ledger statements the annexes' row queries are built from, run
// on one Firebird fixture with rows on both sides of every condition; and the expense rows
// read set-based (grouped passes merged by line and nature, their keys tested in memory)
// against their own statements.
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/engine/ledger_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/engine/sql_condition.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

class AnnexStatements : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<FixtureDb>(FixtureDb::Options { 2022, false, false });
        s_db->insertClient();
        test::AccountingRows r(s_db->connection(), 2022);
        r.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        r.entity({ .empresa = 8, .nome = QStringLiteral("INSTITUTO DE PREVIDENCIA"), .tipo = 8 });

        // Revenue: IPTU item 10 with receipts and changes on both sides of 30 April, a
        // second IPTU item outside the budget (EXTRA 'S'), another tax, and two deductions of
        // item 10: an ordinary one (91...) and the FUNDEB formation (95...).
        r.revenueLine({ .ficha = 10, .codre = QStringLiteral("1112.50.0.1.01"), .totor = 1000 });
        r.revenueLine({ .ficha = 11,
            .codre = QStringLiteral("1112.50.0.1.02"),
            .totor = 500,
            .columns = { { QStringLiteral("EXTRA"), QStringLiteral("S") } } });
        r.revenueLine({ .ficha = 12, .codre = QStringLiteral("1113.03.1.1.01"), .totor = 300 });
        r.revenueLine({ .ficha = 20, .codre = QStringLiteral("9112.50.0.1.01"), .totor = -100 });
        r.revenueLine({ .ficha = 21, .codre = QStringLiteral("9512.50.0.1.01"), .totor = -200 });
        r.plannedDeduction(10, QStringLiteral("9112.50.0.1.01"), -100);
        r.plannedDeduction(10, QStringLiteral("9512.50.0.1.01"), -200);
        r.receipt(10, r.day(1), 20);
        r.receipt(10, r.day(3), 100);
        r.receipt(10, r.day(5), 50); // after the end date
        r.receipt(11, r.day(3), 70);
        r.receipt(12, r.day(3), 30);
        r.receipt(20, r.day(4), -10, 10);
        r.receipt(21, r.day(3), -40, 10);
        r.forecastChange(10, r.day(2), 200);
        r.forecastChange(10, r.day(6), 999);
        r.forecastChange(20, r.day(2), -5, 10);

        // Expense: a personnel line (3.1) and a services line (3.3) whose second commitment
        // carries the personnel nature of its own; an "RD" commitment; earlier years'
        // processed and unprocessed commitments.
        r.budgetLine({ .ficha = 1, .catec = QStringLiteral("3.1.90.11.00"), .dotac = 1000 });
        r.budgetLine({ .ficha = 2, .catec = QStringLiteral("3.3.90.39.00"), .dotac = 500 });
        r.dotationChange(1, r.day(2), 100);
        r.dotationChange(1, r.day(6), 999);
        const int a = r.commitment(
            { .ficha = 1, .date = r.day(1), .amount = 300, .catecStn = QStringLiteral("3.1.90.11.00") });
        const int b = r.commitment({ .ficha = 2,
            .date = r.day(2),
            .amount = 200,
            .columns = { { QStringLiteral("CATEC_STN"), QStringLiteral("3.1.90.04.00") } } });
        r.commitment({ .ficha = 1,
            .date = r.day(3),
            .amount = 50,
            .catecStn = QStringLiteral("3.1.90.11.00"),
            .columns = { { QStringLiteral("TPEM"), QStringLiteral("RD") } } });
        r.commitment({ .ficha = 1,
            .date = r.day(5),
            .amount = 80,
            .catecStn = QStringLiteral("3.1.90.11.00") }); // after the end date
        r.liquidation(a, r.day(3), 250);
        r.liquidation(b, r.day(3), 150);
        r.payment(a, 1, r.day(4), 200);
        r.payment(b, 1, r.day(6), 100);
        r.carriedLine(90, true);
        r.carriedLine(91, false);
        const int p = r.commitment({ .ficha = 90,
            .date = QDate(2021, 12, 1),
            .amount = 500,
            .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.1.90.11") } } });
        const int n = r.commitment({ .ficha = 91,
            .date = QDate(2021, 11, 1),
            .amount = 400,
            .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.1.90.04") } } });
        const int other = r.commitment({ .ficha = 91,
            .date = QDate(2021, 11, 1),
            .amount = 400,
            .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.3.90.39") } } });
        r.payment(p, 1, r.day(3), 70);
        r.liquidation(n, r.day(3), 60);
        r.payment(n, 1, r.day(4), 40);
        r.payment(other, 1, r.day(4), 33);

        // Ledger: opening (IE 1), ordinary (IE 5) entries before and after the end date, an
        // entry of kind 14 (not an opening one), an entry of the pension entity, and a
        // second account of the same map item.
        r.ledgerEntry({ .balco = QStringLiteral("621310100"),
            .date = r.day(1, 1),
            .debit = 0,
            .credit = 1000,
            .ie = 5,
            .columns = { { QStringLiteral("IE"), 1 } } });
        r.ledgerEntry(
            { .balco = QStringLiteral("621310100"), .date = r.day(3), .debit = 0, .credit = 300, .ie = 5 });
        r.ledgerEntry(
            { .balco = QStringLiteral("621310100"), .date = r.day(6), .debit = 0, .credit = 50, .ie = 5 });
        r.ledgerEntry({ .balco = QStringLiteral("621310100"),
            .date = r.day(2),
            .debit = 0,
            .credit = 7,
            .ie = 5,
            .columns = { { QStringLiteral("IE"), 14 } } });
        r.ledgerEntry({ .balco = QStringLiteral("621310100"),
            .date = r.day(3),
            .debit = 0,
            .credit = 500,
            .ie = 5,
            .columns = { { QStringLiteral("UG"), 8 } } });
        r.ledgerEntry(
            { .balco = QStringLiteral("621320000"), .date = r.day(3), .debit = 10, .credit = 50, .ie = 5 });
        r.ledgerEntry(
            { .balco = QStringLiteral("621390000"), .date = r.day(3), .debit = 0, .credit = 9999, .ie = 5 });
        r.mappedAccount(QStringLiteral("RREO05"), 190, QStringLiteral("621310100"));
        r.mappedAccount(QStringLiteral("RREO05"), 190, QStringLiteral("621320000"), QStringLiteral("S"));
        r.mappedAccount(QStringLiteral("RREO05"), 191, QStringLiteral("621390000"));
        r.mappedAccount(QStringLiteral("RGF02"), 190, QStringLiteral("621390000"));
    }
    static void TearDownTestSuite() { s_db.reset(); }

    static double value(const QString &sql, const QString &column)
    {
        const SqlRows rows = s_db->query(sql);
        EXPECT_EQ(rows.size(), 1) << sql.toStdString();
        return rows.isEmpty() ? -1 : rows.value(0, column).toDouble();
    }

    static std::unique_ptr<FixtureDb> s_db;
};

std::unique_ptr<FixtureDb> AnnexStatements::s_db;

using RC = RevenueStatement::Column;

RevenueStatement iptu(std::optional<RevenueStatement::DeductionCodes> codes)
{
    RevenueStatement s;
    s.lineCondition = QStringLiteral("AND (Y.CODRE LIKE '1112.50%') ");
    if (codes)
        s.deductionCondition = RevenueStatement::deductions(*codes, s.lineCondition);
    s.startDate = QDate(2022, 3, 1);
    s.endDate = QDate(2022, 4, 30);
    s.outputs
        = { { QStringLiteral("VlPrevisto"), RC::Forecast }, { QStringLiteral("VlAtualizado"), RC::Updated },
              { QStringLiteral("VlPeriodo"), RC::CollectedInPeriod },
              { QStringLiteral("VlAcumulado"), RC::Collected } };
    return s;
}

TEST_F(AnnexStatements, RevenueCountsItemsAndTheirDeductionsUpToTheEndDate)
{
    struct Case
    {
        const char *name;
        RevenueStatement statement;
        double forecast, updated, period, collected;
    };
    RevenueStatement reversed = iptu(std::nullopt);
    reversed.grossSign = -1;
    const Case cases[] = {
        // 1000 - 100 - 200; changes +200 - 5; collections 120 - 10 - 40 (50 in March-April).
        { "every deduction of 9", iptu(RevenueStatement::DeductionCodes::AnyNine), 700, 895, 50, 70 },
        // The FUNDEB formation (95) stays out.
        { "ordinary deductions", iptu(RevenueStatement::DeductionCodes::Ordinary), 900, 1095, 90, 110 },
        { "no deduction part", iptu(std::nullopt), 1000, 1200, 100, 120 },
        // Forecast, changes and collections reversed.
        { "reversed", reversed, -1000, -1200, -100, -120 },
    };
    // The statement, and the same rows read set-based (grouped movements merged by item).
    ExpenseAmounts merge(s_db->connection());
    for (const Case &c : cases) {
        for (const bool merged : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (merged ? " (merged)" : ""));
            const SqlRows rows = merged ? merge.totals(c.statement) : s_db->query(c.statement.sql());
            ASSERT_EQ(rows.size(), 1);
            EXPECT_DOUBLE_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("VLPREVISTO")), 1), c.forecast);
            EXPECT_DOUBLE_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("VLATUALIZADO")), 1), c.updated);
            EXPECT_DOUBLE_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("VLPERIODO")), 1), c.period);
            EXPECT_DOUBLE_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("VLACUMULADO")), 1), c.collected);
        }
    }
}

TEST_F(AnnexStatements, RevenueWithoutMatchingItemsIsZero)
{
    RevenueStatement s = iptu(RevenueStatement::DeductionCodes::AnyNine);
    s.lineCondition = QStringLiteral("(Y.CODRE LIKE '-1')");
    s.deductionCondition
        = RevenueStatement::deductions(RevenueStatement::DeductionCodes::AnyNine, s.lineCondition);
    EXPECT_DOUBLE_EQ(value(s.sql(), QStringLiteral("VLACUMULADO")), 0);
    EXPECT_DOUBLE_EQ(value(s.sql(), QStringLiteral("VLATUALIZADO")), 0);
}

using EC = ExpenseStatement::Column;

ExpenseStatement personnel(ExpenseStatement::Shape shape)
{
    ExpenseStatement s;
    s.condition = QStringLiteral("(Y.CATEC_STN LIKE '3.1%')");
    s.endDate = QDate(2022, 4, 30);
    s.shape = shape;
    s.outputs = { { QStringLiteral("DOT_INICIAL"), EC::InitialAllocation },
        { QStringLiteral("DOT_ATUAL"), EC::UpdatedAllocation },
        { QStringLiteral("DEMP_ACUMULADA"), EC::Committed },
        { QStringLiteral("DLIQ_ACUMULADA"), EC::Liquidated },
        { QStringLiteral("DPAG_ACUMULADA"), EC::Paid } };
    return s;
}

TEST_F(AnnexStatements, ExpensePerBudgetLineCountsCommitmentsOfMatchingLinesOnly)
{
    ExpenseStatement s = personnel(ExpenseStatement::Shape::PerBudgetLine);
    s.commitmentExclusion = ExpenseStatement::kWithoutRd;
    s.extraColumns = ExpenseStatement::kUnprocessed;
    const SqlRows rows = s_db->query(s.sql());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DOT_INICIAL")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DOT_ATUAL")).toDouble(), 1100);
    // Line 2's commitment has a personnel nature but its line has not; the RD one is out.
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DEMP_ACUMULADA")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DLIQ_ACUMULADA")).toDouble(), 250);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DPAG_ACUMULADA")).toDouble(), 200);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("NPROCESSADA")).toDouble(), 50);

    s.commitmentExclusion.clear();
    EXPECT_DOUBLE_EQ(value(s.sql(), QStringLiteral("DEMP_ACUMULADA")), 350);
}

TEST_F(AnnexStatements, ExpenseTotalsCountEveryMatchingCommitmentAndTheCarriedOnes)
{
    ExpenseStatement s = personnel(ExpenseStatement::Shape::Totals);
    s.outputs << ExpenseStatement::Output { QStringLiteral("PAGO_RESTOS_PROC"), EC::CarriedProcessedPaid }
              << ExpenseStatement::Output { QStringLiteral("LIQUIDADO_RESTOS_NPROC"),
                     EC::CarriedUnprocessedLiquidated }
              << ExpenseStatement::Output { QStringLiteral("PAGO_RESTOS_NPROC"), EC::CarriedUnprocessedPaid };
    const SqlRows rows = s_db->query(s.sql());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DOT_ATUAL")).toDouble(), 1100);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DEMP_ACUMULADA")).toDouble(), 550); // 300 + 200 + RD 50
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DLIQ_ACUMULADA")).toDouble(), 400);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("DPAG_ACUMULADA")).toDouble(), 200);
    // The carried commitments by the nature they were carried with (3.3 stays out).
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("PAGO_RESTOS_PROC")).toDouble(), 70);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("LIQUIDADO_RESTOS_NPROC")).toDouble(), 60);
    EXPECT_DOUBLE_EQ(rows.value(0, QStringLiteral("PAGO_RESTOS_NPROC")).toDouble(), 40);
}

using Balance = LedgerStatement::Balance;

TEST_F(AnnexStatements, LedgerBalancesDirectAndMapped)
{
    const QDate end(2022, 4, 30);
    LedgerStatement direct;
    direct.rowCondition = QStringLiteral("P.BALCO LIKE '6213101%'");
    direct.columns = { { QStringLiteral("SALDO_ANT"), LedgerStatement::openingBalance(), {}, {} },
        { QStringLiteral("SALDO_BIM"), LedgerStatement::upTo(end), {}, {} } };
    // Kind 14 is not an opening entry; the entries after the end date stay out.
    EXPECT_DOUBLE_EQ(value(direct.sql(), QStringLiteral("SALDO_ANT")), 1000);
    EXPECT_DOUBLE_EQ(value(direct.sql(), QStringLiteral("SALDO_BIM")), 1807);

    direct.rowCondition = AnnexSql::conjunction({ direct.rowCondition, LedgerStatement::notPensionEntity() });
    direct.sign = -1;
    direct.columns << LedgerStatement::Column { QStringLiteral("DEBITO"), LedgerStatement::upTo(end),
        Balance::DebitMinusCredit, {} }
                   << LedgerStatement::Column { QStringLiteral("FIXO"), {}, {}, QStringLiteral("0") };
    EXPECT_DOUBLE_EQ(value(direct.sql(), QStringLiteral("SALDO_BIM")), -1307);
    EXPECT_DOUBLE_EQ(value(direct.sql(), QStringLiteral("DEBITO")), 1307);
    EXPECT_DOUBLE_EQ(value(direct.sql(), QStringLiteral("FIXO")), 0);

    // The map's accounts of the item, annex and year, kinds 'U' and 'S'.
    LedgerStatement mapped;
    mapped.mapping = LedgerStatement::Mapping { QStringLiteral("RREO05"), 190, {} };
    mapped.columns = { { QStringLiteral("SALDO_BIM"), LedgerStatement::upTo(end), {}, {} } };
    EXPECT_DOUBLE_EQ(value(mapped.sql(), QStringLiteral("SALDO_BIM")), 1847);
    mapped.mapping->condition = QStringLiteral("STN_SQL.BALCO NOT LIKE '62132%'");
    EXPECT_DOUBLE_EQ(value(mapped.sql(), QStringLiteral("SALDO_BIM")), 1807);
    mapped.mapping = LedgerStatement::Mapping { QStringLiteral("RREO05"), 999, {} };
    EXPECT_DOUBLE_EQ(value(mapped.sql(), QStringLiteral("SALDO_BIM")), 0);
}

// Each statement's own result as text: its columns and their amounts in cents.
QString ledgerResultText(const SqlRows &rows)
{
    QStringList cells;
    for (const QString &column : rows.columns())
        cells << column + u'=' + QString::number(rows.isEmpty() ? -1 : rows.cents(0, column));
    return QString::number(rows.size()) + u' ' + cells.join(u' ');
}

// Read together, the statements give the rows each gives alone: direct and mapped ones (a
// map's condition, an account mapped twice, a map without accounts), either balance, a
// sign, a constant, the entity and chart joins or neither, a further join, an empty row
// condition, and enough long statements to need several passes.
TEST_F(AnnexStatements, LedgerStatementsReadTogetherGiveTheirOwnRows)
{
    const QDate end(2022, 4, 30);
    const auto column = [](const char *name, const QString &condition) {
        return LedgerStatement::Column { QString::fromLatin1(name), condition, {}, {} };
    };
    QList<LedgerStatement> statements;
    LedgerStatement s;
    s.rowCondition = QStringLiteral("P.BALCO LIKE '6213%'");
    s.columns = { column("SALDO_ANT", LedgerStatement::openingBalance()), column("SALDO_BIM", LedgerStatement::upTo(end)) };
    statements << s;
    s.rowCondition = AnnexSql::conjunction({ s.rowCondition, LedgerStatement::notPensionEntity() });
    s.sign = -1;
    s.columns << LedgerStatement::Column { QStringLiteral("DEBITO"), LedgerStatement::upTo(end), Balance::DebitMinusCredit, {} }
              << LedgerStatement::Column { QStringLiteral("FIXO"), {}, {}, QStringLiteral("0") };
    statements << s;
    LedgerStatement plain; // no joins, RGF 4's shape
    plain.chartJoin = false;
    plain.entityJoin = false;
    plain.rowCondition = QStringLiteral("P.BALCO LIKE '62131%'");
    plain.columns = { column("NO_PERIODO", QStringLiteral("P.IE NOT IN (0,1,2,34) AND ") + LedgerStatement::monthsBetween(3, 4)),
        column("ATE", QStringLiteral("P.IE <> 34 AND ") + LedgerStatement::monthsBetween(1, 4)) };
    statements << plain;
    plain.rowCondition = QStringLiteral("P.BALCO LIKE '9%'"); // no entry
    statements << plain;
    plain.rowCondition.clear(); // every entry
    plain.balance = Balance::DebitMinusCredit;
    statements << plain;
    LedgerStatement joined;
    joined.extraJoins = QStringLiteral("LEFT JOIN RECDIS R ON R.FICHA = P.FICHA_REC");
    joined.rowCondition = QStringLiteral("R.FICHA IS NULL AND P.BALCO LIKE '6213%'");
    joined.columns = { column("SALDO_BIM", LedgerStatement::upTo(end)) };
    statements << joined;
    LedgerStatement mapped;
    mapped.mapping = LedgerStatement::Mapping { QStringLiteral("RREO05"), 190, {} };
    mapped.rowCondition = LedgerStatement::ieNotClosing();
    mapped.columns = { column("SALDO_ANT", LedgerStatement::openingBalance()), column("SALDO_BIM", LedgerStatement::upTo(end)) };
    statements << mapped;
    mapped.mapping->condition = QStringLiteral("STN_SQL.BALCO NOT LIKE '62132%'");
    mapped.rowCondition = AnnexSql::conjunction({ mapped.rowCondition, LedgerStatement::notPensionEntity() });
    statements << mapped;
    // A map that names an account twice (two CONTAS records) and one without entries.
    test::AccountingRows map(s_db->connection(), 2022);
    map.mappedAccount(QStringLiteral("RREO05"), 192, QStringLiteral("621310100"));
    map.mappedAccount(QStringLiteral("RREO05"), 192, QStringLiteral("621310100"), QStringLiteral("S"));
    map.mappedAccount(QStringLiteral("RREO05"), 192, QStringLiteral("621399999"));
    map.mappedAccount(QStringLiteral("RREO05"), 192, QStringLiteral("621390000"), QStringLiteral("X")); // not a kind read
    LedgerStatement twice;
    twice.mapping = LedgerStatement::Mapping { QStringLiteral("RREO05"), 192, {} };
    twice.chartJoin = false;
    twice.balance = Balance::DebitMinusCredit;
    twice.sign = -1;
    twice.columns = { column("SALDO_BIM", LedgerStatement::upTo(end)),
        LedgerStatement::Column { QStringLiteral("FIXO"), {}, {}, QStringLiteral("1.5") } };
    statements << twice;
    twice.mapping->item = 191;
    statements << twice;
    twice.mapping->item = 999; // no account: every value 0
    statements << twice;
    // Long conditions: more text than one pass takes.
    QStringList patterns;
    for (int n = 0; n < 60; ++n)
        patterns << QStringLiteral("62131%1").arg(n, 4, 10, QLatin1Char('0'));
    patterns << QStringLiteral("621310100");
    for (int k = 0; k < 12; ++k) {
        LedgerStatement longOne;
        longOne.rowCondition = CodeFilter(patterns).on(QStringLiteral("P.BALCO"));
        longOne.columns = { column("SALDO_BIM", LedgerStatement::upTo(end.addDays(-k * 20))) };
        statements << longOne;
    }

    QStringList expected;
    for (const LedgerStatement &one : statements)
        expected << ledgerResultText(s_db->query(one.sql()));
    int executed = 0;
    const QList<SqlRows> together = LedgerStatement::readAll(statements, [&executed](const QString &sql) {
        ++executed;
        return s_db->query(sql);
    });
    QStringList actual;
    for (const SqlRows &rows : together)
        actual << ledgerResultText(rows);
    EXPECT_EQ(actual, expected);
    // One pass per joined tables (the long ones more), after the count of client rows; each
    // mapped one on its own.
    EXPECT_LT(executed, 14) << executed;
    EXPECT_GT(executed, 9) << executed;
    EXPECT_NE(expected.at(1), expected.at(0));
    EXPECT_THROW(LedgerStatement::readAll({ LedgerStatement {} }, [](const QString &) { return SqlRows(); }), AppError);
}

TEST(CodeFilter, WritesAlternativesExclusionsAndExactCodes)
{
    EXPECT_EQ(
        CodeFilter({ QStringLiteral("11") }, { QStringLiteral("1112.50.0") }).on(QStringLiteral("Y.CODRE")),
        QStringLiteral("((Y.CODRE LIKE '11%') AND (Y.CODRE NOT LIKE '1112.50.0%'))"));
    EXPECT_EQ(CodeFilter({ QStringLiteral("4.5.__.66") }, { QStringLiteral("4.5.91.66") })
                  .orAny({ QStringLiteral("=4.5.90.92.66") })
                  .except({ QStringLiteral("=4.5.90.92.66.01") })
                  .on(QStringLiteral("Y.CATEC_STN")),
        QStringLiteral("((((Y.CATEC_STN LIKE '4.5.__.66%') AND (Y.CATEC_STN NOT LIKE '4.5.91.66%')) OR "
                       "(Y.CATEC_STN = '4.5.90.92.66')) AND (Y.CATEC_STN <> '4.5.90.92.66.01'))"));
    EXPECT_EQ(CodeFilter({ QStringLiteral("2218.01.1.1") }).withoutPoints().on(QStringLiteral("R")),
        QStringLiteral("(R LIKE '22180111%')"));
    EXPECT_TRUE(CodeFilter().on(QStringLiteral("X")).isEmpty());
    EXPECT_EQ(CodeFilter::expand(QStringLiteral("21__.__._.{2,4,5}")),
        QStringList(
            { QStringLiteral("21__.__._.2"), QStringLiteral("21__.__._.4"), QStringLiteral("21__.__._.5") }));
}

TEST(AnnexSql, RewritesOnlyTheAliasAndJoinsTerms)
{
    EXPECT_EQ(AnnexSql::onAlias(QStringLiteral("(Y.CODRE LIKE '1%') AND COALESCE(Y.X, TABY.Y)"),
                  QStringLiteral("Y"), QStringLiteral("A")),
        QStringLiteral("(A.CODRE LIKE '1%') AND COALESCE(A.X, TABY.Y)"));
    EXPECT_EQ(AnnexSql::conjunction(
                  { QStringLiteral(" AND (A = 1) "), QString(), QStringLiteral("B = 2 OR C = 3") }),
        QStringLiteral("((A = 1)) AND (B = 2 OR C = 3)"));
}

// ---- The expense rows merged by line and nature.

class ExpenseAmountsMerge : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_expenseDb = std::make_unique<FixtureDb>(FixtureDb::Options { 2022, false, false });
        s_expenseDb->insertClient();
        test::AccountingRows r(s_expenseDb->connection(), 2022);
        r.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        r.entity({ .empresa = 2, .nome = QStringLiteral("CAMARA"), .tipo = 2 });
        const QString personnel = QStringLiteral("3.1.90.11.00");

        // Line 1 (personnel): changes before and after the end date; an ordinary
        // commitment liquidated and paid, an "RD" one, one pointing to it, an annulment, one
        // without a kind (out of the committed amounts when RD ones are), one after the end.
        r.budgetLine({ .ficha = 1, .catec = personnel, .dotac = 1000 });
        r.dotationChange(1, r.day(2), 100);
        r.dotationChange(1, r.day(6), 999);
        const int a = r.commitment({ .ficha = 1, .date = r.day(1), .amount = 300, .catecStn = personnel });
        r.liquidation(a, r.day(1), 100);
        r.liquidation(a, r.day(3), 150);
        r.payment(a, 1, r.day(4), 200);
        const int rd = r.commitment({ .ficha = 1,
            .date = r.day(3),
            .amount = 50,
            .catecStn = personnel,
            .tpem = QStringLiteral("RD"),
            .liquidated = 50 });
        r.commitment({ .ficha = 1,
            .date = r.day(4),
            .amount = 30,
            .catecStn = personnel,
            .tpem = QStringLiteral("RF"),
            .columns = { { QStringLiteral("PKEMPA"), rd } } });
        r.commitment({ .ficha = 1,
            .date = r.day(4),
            .amount = -40,
            .catecStn = personnel,
            .tpem = QStringLiteral("AN"),
            .columns = { { QStringLiteral("PKEMPA"), a } } });
        const int kindless = r.commitment({ .ficha = 1, .date = r.day(2), .amount = 20, .catecStn = personnel });
        s_expenseDb->connection().exec(QStringLiteral("UPDATE DESPES SET TPEM = NULL WHERE PKEMP = ?"), { kindless });
        r.commitment({ .ficha = 1, .date = r.day(6), .amount = 80, .catecStn = personnel });

        // Line 2 (services): a commitment with a personnel nature of its own, one with no
        // nature at all (null), one with an empty one; a payment after the end date.
        r.budgetLine({ .ficha = 2, .catec = QStringLiteral("3.3.90.39.00"), .dotac = 500 });
        const int b = r.commitment({ .ficha = 2,
            .date = r.day(2),
            .amount = 200,
            .catecStn = QStringLiteral("3.1.90.04.00"),
            .liquidated = 150,
            .liquidatedOn = r.day(3) });
        r.payment(b, 1, r.day(6), 100);
        const int none = r.commitment({ .ficha = 2, .date = r.day(2), .amount = 10, .liquidated = 10 });
        r.payment(none, 1, r.day(3), 10);
        s_expenseDb->connection().exec(QStringLiteral("UPDATE DESPES SET CATEC = NULL WHERE PKEMP = ?"), { none });
        const int empty = r.commitment({ .ficha = 2, .date = r.day(2), .amount = 7 });
        s_expenseDb->connection().exec(
            QStringLiteral("UPDATE DESPES SET CATEC = '', CATEC_STN = '' WHERE PKEMP = ?"), { empty });

        // Line 3 outside the budget; line 4 of the second entity with another source; line
        // 5 personnel without movements.
        r.budgetLine({ .ficha = 3, .catec = personnel, .dotac = 700, .extra = QStringLiteral("S") });
        r.commitment({ .ficha = 3, .date = r.day(2), .amount = 60, .catecStn = personnel, .liquidated = 60 });
        r.budgetLine({ .ficha = 4, .empresa = 2, .catec = personnel, .fonteStn = QStringLiteral("1.540"), .dotac = 400 });
        const int c = r.commitment({ .ficha = 4,
            .date = r.day(3),
            .amount = 120,
            .catecStn = personnel,
            .liquidated = 120,
            .liquidatedOn = r.day(4) });
        r.payment(c, 1, r.day(4), 100, 2);
        r.budgetLine({ .ficha = 5, .catec = personnel, .dotac = 90 });

        // Earlier years' commitments. Line 90 (processed): a payment before and one after the
        // end date, a liquidation (no column of processed ones). Line 91 (unprocessed, second
        // entity): a liquidation partly annulled and a payment; another nature and a null
        // one beside. Line 92 with no RPROC (unprocessed); line 93 of another account.
        r.carriedLine(90, true);
        const int p = r.commitment(
            { .ficha = 90, .date = QDate(2021, 12, 1), .amount = 500, .columns = { { QStringLiteral("CATEC_ANT"), personnel } } });
        r.payment(p, 1, r.day(3), 70);
        r.payment(p, 1, r.day(6), 15);
        r.liquidation(p, r.day(3), 25);
        r.carriedLine(91, false, { { QStringLiteral("EMPRESA"), 2 } });
        const int n = r.commitment({ .ficha = 91,
            .date = QDate(2021, 11, 1),
            .amount = 400,
            .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.1.90.04.00") } } });
        const int nl = r.liquidation(n, r.day(3), 60);
        r.liquidation(n, r.day(4), -10);
        r.payment(n, nl, r.day(4), 40, 2);
        const int other = r.commitment({ .ficha = 91,
            .date = QDate(2021, 11, 1),
            .amount = 90,
            .columns = { { QStringLiteral("CATEC_ANT"), QStringLiteral("3.3.90.39.00") } } });
        r.payment(other, 1, r.day(4), 33, 2);
        const int unnamed = r.commitment({ .ficha = 91, .date = QDate(2021, 11, 1), .amount = 11 });
        r.liquidation(unnamed, r.day(3), 11);
        r.payment(unnamed, 1, r.day(4), 11, 2);
        r.carriedLine(92, false, { { QStringLiteral("RPROC"), QVariant() } });
        const int q = r.commitment(
            { .ficha = 92, .date = QDate(2020, 6, 1), .amount = 5, .columns = { { QStringLiteral("CATEC_ANT"), personnel } } });
        r.liquidation(q, r.day(2), 5);
        r.payment(q, 1, r.day(2), 5);
        r.carriedLine(93, true, { { QStringLiteral("BALCO"), QStringLiteral("321200100") } });
        const int elsewhere = r.commitment(
            { .ficha = 93, .date = QDate(2021, 6, 1), .amount = 99, .columns = { { QStringLiteral("CATEC_ANT"), personnel } } });
        r.payment(elsewhere, 1, r.day(2), 99);
        // Line 7: a budget line (services) on a carried account as well; its commitment
        // carried as personnel counts among the earlier years' amounts too.
        r.budgetLine({ .ficha = 7,
            .catec = QStringLiteral("3.3.90.30.00"),
            .dotac = 10,
            .columns = { { QStringLiteral("BALCO"), QStringLiteral("321100300") }, { QStringLiteral("RPROC"), QStringLiteral("N") } } });
        const int both = r.commitment({ .ficha = 7,
            .date = r.day(2),
            .amount = 9,
            .catecStn = QStringLiteral("3.3.90.30.00"),
            .columns = { { QStringLiteral("CATEC_ANT"), personnel } } });
        r.payment(both, 1, r.day(3), 9);
    }
    static void TearDownTestSuite() { s_expenseDb.reset(); }

    static std::unique_ptr<FixtureDb> s_expenseDb;
};

std::unique_ptr<FixtureDb> ExpenseAmountsMerge::s_expenseDb;

using EAC = ExpenseStatement::Column;

struct ExpenseMergeCase
{
    const char *name;
    const char *condition;
    const char *commitmentNature; // null: the builder's default
    const char *lineNature; // null: the builder's default
    bool withoutRd;
    bool period; // the period columns and the unprocessed amount of the year end
};

const ExpenseMergeCase kExpenseMergeCases[] = {
    { "personnel by the raw nature", "(Y.CATEC_STN LIKE '3.1%')", nullptr, nullptr, true, false },
    { "every line", "", nullptr, nullptr, false, true },
    { "nature or its code", "(Y.CATEC_STN LIKE '3.1%')", "COALESCE(Y.CATEC_STN, Y.CATEC)", nullptr, true, true },
    { "not services, nulls apart", "(Y.CATEC_STN NOT LIKE '3.3%')", "COALESCE(Y.CATEC_STN, Y.CATEC)", nullptr, false,
        false },
    { "the line's nature everywhere", "(Y.CATEC_STN LIKE '3.1%') AND (D.FONTE_STN LIKE '1.5%')", "D.CATEC",
        "D.CATEC", true, true },
    { "the commitment's nature or its line's", "(Y.CATEC_STN LIKE '3.1%')", "COALESCE(Y.CATEC_STN, D.CATEC)",
        nullptr, true, false },
    { "one source of the second entity", "AND (D.FONTE_STN LIKE '1.540%') AND (D.EMPRESA = 2)", nullptr, nullptr,
        true, false },
    { "nothing matches", "(D.CFPRO LIKE '99.999%')", nullptr, nullptr, true, true },
    { "a commitment's own source (run as it stands)", "(Y.FONTE_STN LIKE '1.5%')", nullptr, nullptr, false, false },
};

ExpenseStatement expenseMergeStatement(const ExpenseMergeCase &c)
{
    ExpenseStatement s;
    s.condition = QString::fromLatin1(c.condition);
    if (c.commitmentNature)
        s.commitmentNature = QString::fromLatin1(c.commitmentNature);
    if (c.lineNature)
        s.lineNature = QString::fromLatin1(c.lineNature);
    if (c.withoutRd)
        s.commitmentExclusion = ExpenseStatement::kWithoutRd;
    s.endDate = QDate(2022, 4, 30);
    s.outputs = { { QStringLiteral("DOT_INICIAL"), EAC::InitialAllocation },
        { QStringLiteral("DOT_ATUAL"), EAC::UpdatedAllocation }, { QStringLiteral("DEMP_ACUMULADA"), EAC::Committed },
        { QStringLiteral("DLIQ_ACUMULADA"), EAC::Liquidated }, { QStringLiteral("DPAG_ACUMULADA"), EAC::Paid } };
    if (c.period) {
        s.startDate = QDate(2022, 3, 1);
        s.outputs << ExpenseStatement::Output { QStringLiteral("DEMP_BIM"), EAC::CommittedInPeriod }
                  << ExpenseStatement::Output { QStringLiteral("DLIQ_BIM"), EAC::LiquidatedInPeriod };
        s.extraColumns = ExpenseStatement::kUnprocessed;
    }
    return s;
}

TEST_F(ExpenseAmountsMerge, MergedRowsEqualTheRowStatements)
{
    // One merge for every case, as a run holds one: the grouped passes are read once per
    // end date, nature and exclusion, then one statement per row.
    int statements = 0;
    ExpenseAmounts amounts(s_expenseDb->connection(), [&](const QString &sql) {
        ++statements;
        return s_expenseDb->query(sql);
    });
    for (const ExpenseMergeCase &c : kExpenseMergeCases) {
        SCOPED_TRACE(c.name);
        const ExpenseStatement s = expenseMergeStatement(c);
        const SqlRows expected = s_expenseDb->query(s.sql());
        const SqlRows merged = amounts.totals(s);
        ASSERT_EQ(expected.size(), 1);
        ASSERT_EQ(merged.size(), 1);
        ASSERT_EQ(merged.columns().size(), expected.columns().size());
        for (const QString &column : expected.columns())
            EXPECT_EQ(AnnexAmount::exact(merged.value(0, column)).toString().toStdString(),
                AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                << column.toStdString();
    }
    // Seven distinct passes (end date and period, nature, exclusion) of four grouped
    // statements each, shared by the cases with the same key; then one statement per row
    // (the last one run as it stands).
    EXPECT_EQ(statements, 4 * 7 + int(std::size(kExpenseMergeCases)));
}

TEST_F(ExpenseAmountsMerge, KnownTotalsOfThePersonnelRow)
{
    // The figures themselves, so a merge and a statement wrong alike do not pass.
    ExpenseAmounts amounts(s_expenseDb->connection());
    const SqlRows rows = amounts.totals(expenseMergeStatement(kExpenseMergeCases[0]));
    const auto cell = [&](const char *column) {
        return AnnexAmount::exact(rows.value(0, QString::fromLatin1(column))).toString().toStdString();
    };
    const auto text = [](int amount) { return DecimalDigits::fromInteger(amount).toString().toStdString(); };
    // Lines 1, 4 (second entity) and 5; line 2 is services, line 3 outside the budget.
    EXPECT_EQ(cell("DOT_INICIAL"), text(1490));
    EXPECT_EQ(cell("DOT_ATUAL"), text(1590));
    // 300 - 40 annulled + 120; RD, the one pointing to it and the kindless one out; line
    // 2's personnel commitment out (its line is not personnel).
    EXPECT_EQ(cell("DEMP_ACUMULADA"), text(380));
    EXPECT_EQ(cell("DLIQ_ACUMULADA"), text(420)); // 100 + 150 + RD's 50 + 120
    EXPECT_EQ(cell("DPAG_ACUMULADA"), text(300));
}

ExpenseStatement expenseMergeTotals(const ExpenseMergeCase &c)
{
    ExpenseStatement s = expenseMergeStatement(c);
    s.shape = ExpenseStatement::Shape::Totals;
    s.outputs << ExpenseStatement::Output { QStringLiteral("PAGO_RESTOS_PROC"), EAC::CarriedProcessedPaid }
              << ExpenseStatement::Output { QStringLiteral("LIQUIDADO_RESTOS_NPROC"), EAC::CarriedUnprocessedLiquidated }
              << ExpenseStatement::Output { QStringLiteral("PAGO_RESTOS_NPROC"), EAC::CarriedUnprocessedPaid };
    return s;
}

TEST_F(ExpenseAmountsMerge, MergedTotalsEqualTheRowStatements)
{
    // The Totals shape with the earlier years' columns, over every case of the table, and
    // a row of annex 6's shape (no allocation columns, earlier years' ones only).
    QList<ExpenseStatement> statements;
    for (const ExpenseMergeCase &c : kExpenseMergeCases)
        statements << expenseMergeTotals(c);
    ExpenseStatement carriedOnly = expenseMergeTotals(kExpenseMergeCases[0]);
    carriedOnly.outputs = carriedOnly.outputs.mid(carriedOnly.outputs.size() - 3);
    statements << carriedOnly;
    ExpenseStatement allocationOnly = expenseMergeTotals(kExpenseMergeCases[0]);
    allocationOnly.outputs = allocationOnly.outputs.mid(0, 2);
    statements << allocationOnly;

    // The per-line rows too, for the keys asked of all rows at once.
    for (const ExpenseMergeCase &c : kExpenseMergeCases)
        statements << expenseMergeStatement(c);

    for (const bool prepared : { false, true }) {
        int keyStatements = 0;
        ExpenseAmounts amounts(s_expenseDb->connection(), [&](const QString &sql) {
            keyStatements += sql.contains(QStringLiteral(" AS KIND")) ? 1 : 0;
            return s_expenseDb->query(sql);
        });
        if (prepared) {
            amounts.prepare(statements);
            // One per shape and natures: Totals and PerBudgetLine of four natures each.
            EXPECT_EQ(keyStatements, 8);
            keyStatements = 0;
        }
        for (const ExpenseStatement &s : statements) {
            SCOPED_TRACE(s.condition.toStdString() + " / " + s.commitmentNature.toStdString() + " / "
                + std::to_string(s.outputs.size()) + (prepared ? " (prepared)" : ""));
            const SqlRows expected = s_expenseDb->query(s.sql());
            const SqlRows merged = amounts.totals(s);
            ASSERT_EQ(expected.size(), 1);
            ASSERT_EQ(merged.size(), 1);
            ASSERT_EQ(merged.columns().size(), expected.columns().size());
            for (const QString &column : expected.columns())
                EXPECT_EQ(AnnexAmount::exact(merged.value(0, column)).toString().toStdString(),
                    AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                    << column.toStdString();
        }
        // Prepared, no row asks for its keys.
        if (prepared) {
            EXPECT_EQ(keyStatements, 0);
        }
    }
}

TEST_F(ExpenseAmountsMerge, KnownTotalsOfThePersonnelRowWithTheCarriedOnes)
{
    ExpenseAmounts amounts(s_expenseDb->connection());
    const SqlRows rows = amounts.totals(expenseMergeTotals(kExpenseMergeCases[0]));
    const auto cell = [&](const char *column) {
        return AnnexAmount::exact(rows.value(0, QString::fromLatin1(column))).toString().toStdString();
    };
    const auto text = [](int amount) { return DecimalDigits::fromInteger(amount).toString().toStdString(); };
    EXPECT_EQ(cell("DOT_INICIAL"), text(1490));
    EXPECT_EQ(cell("DOT_ATUAL"), text(1590));
    // Every personnel commitment, whatever its line: line 2's 200 counts too.
    EXPECT_EQ(cell("DEMP_ACUMULADA"), text(580));
    EXPECT_EQ(cell("DLIQ_ACUMULADA"), text(570));
    EXPECT_EQ(cell("DPAG_ACUMULADA"), text(300));
    // Processed: 70 (15 after the end date); unprocessed: 60 - 10 annulled + 5 of the line
    // without RPROC, paid 40 + 5 + 9 of budget line 7; other natures, a null one and
    // another account out.
    EXPECT_EQ(cell("PAGO_RESTOS_PROC"), text(70));
    EXPECT_EQ(cell("LIQUIDADO_RESTOS_NPROC"), text(55));
    EXPECT_EQ(cell("PAGO_RESTOS_NPROC"), text(54));
}

TEST_F(ExpenseAmountsMerge, OnlyTheMergeableShapesAreMerged)
{
    ExpenseStatement s = expenseMergeStatement(kExpenseMergeCases[0]);
    EXPECT_TRUE(ExpenseAmounts::mergeable(s));
    s.shape = ExpenseStatement::Shape::Totals;
    EXPECT_TRUE(ExpenseAmounts::mergeable(s));
    // The earlier years' columns belong to the Totals shape only.
    s = expenseMergeTotals(kExpenseMergeCases[0]);
    EXPECT_TRUE(ExpenseAmounts::mergeable(s));
    s.shape = ExpenseStatement::Shape::PerBudgetLine;
    EXPECT_FALSE(ExpenseAmounts::mergeable(s));
    s = expenseMergeStatement(kExpenseMergeCases[0]);
    s.extraColumns = QStringLiteral(", SUM(DESPESA_EMP_ACUMULADA) AS OUTRA ");
    EXPECT_FALSE(ExpenseAmounts::mergeable(s));
    s = expenseMergeStatement(kExpenseMergeCases[0]);
    s.condition = QStringLiteral("(Y.FONTE_STN LIKE '1.5%')");
    EXPECT_FALSE(ExpenseAmounts::mergeable(s));
}

TEST_F(ExpenseAmountsMerge, KeysTestedInMemoryEqualTheRowStatements)
{
    // Every case of the table and the conditions where a reader of its own could go wrong
    // (null and empty natures, NOT over a null, IN, IS NULL, "_", a number, the line's
    // columns beside the nature, the natures read on the line), in both shapes, with the
    // keys tested in memory: the rows of each statement as it stands.
    QList<ExpenseMergeCase> cases(std::begin(kExpenseMergeCases), std::end(kExpenseMergeCases));
    cases << ExpenseMergeCase { "NOT over null natures", "NOT (Y.CATEC_STN LIKE '3.1%')", nullptr, nullptr, true, true }
          << ExpenseMergeCase { "a list of natures", "(Y.CATEC_STN IN ('3.1.90.04.00', '3.3.90.39.00'))", nullptr,
                 nullptr, false, false }
          << ExpenseMergeCase { "no nature", "(Y.CATEC_STN IS NULL)", nullptr, nullptr, false, true }
          << ExpenseMergeCase { "the empty nature", "(Y.CATEC_STN = '')", nullptr, nullptr, false, false }
          << ExpenseMergeCase { "one character any", "(Y.CATEC_STN LIKE '3._.90.0_%')", nullptr, nullptr, true, false }
          << ExpenseMergeCase { "whole pattern", "(Y.CATEC_STN LIKE '3.1.90.11.00') OR (D.EMPRESA = 2)", nullptr,
                 nullptr, true, true }
          << ExpenseMergeCase { "nature or line source, nulls apart",
                 "(COALESCE(D.FONTE_STN, '0') NOT IN ('1.540')) AND ((Y.CATEC_STN NOT LIKE '3.3%') OR (D.CATEC "
                 "LIKE '3.3%'))",
                 "COALESCE(Y.CATEC_STN, Y.CATEC)", nullptr, false, true }
          << ExpenseMergeCase { "the line's nature as the key", "(Y.CATEC_STN <> '3.1.90.11.00')",
                 "COALESCE(D.CATEC_STN, D.CATEC)", nullptr, true, false }
          << ExpenseMergeCase { "a function it does not read (asked of the database)",
                 "(SUBSTRING(D.CATEC FROM 1 FOR 3) = '3.1')", nullptr, nullptr, true, false };
    for (const bool totalsShape : { false, true }) {
        int keyStatements = 0;
        ExpenseAmounts amounts(s_expenseDb->connection(), [&](const QString &sql) {
            keyStatements += sql.contains(QStringLiteral(" AS KIND")) ? 1 : 0;
            return s_expenseDb->query(sql);
        });
        amounts.setKeysInMemory(true);
        for (const ExpenseMergeCase &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (totalsShape ? " (totals)" : ""));
            ExpenseStatement s = expenseMergeStatement(c);
            if (totalsShape)
                s.shape = ExpenseStatement::Shape::Totals;
            const SqlRows expected = s_expenseDb->query(s.sql());
            const SqlRows merged = amounts.totals(s);
            ASSERT_EQ(merged.size(), 1);
            ASSERT_EQ(merged.columns().size(), expected.columns().size());
            for (const QString &column : expected.columns())
                EXPECT_EQ(AnnexAmount::exact(merged.value(0, column)).toString().toStdString(),
                    AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                    << column.toStdString();
        }
        // Only the condition with SUBSTRING and the whole pattern on the nature (the passes
        // group "a" and "a " as one nature) ask the database for their keys.
        EXPECT_EQ(keyStatements, 2);
    }
}

// ---- Row conditions tested in memory: the database's three-valued logic, LIKE and "=";
// and the texts the reader leaves to the database.

using SqlTruth = SqlCondition::Truth;

struct SqlConditionCase
{
    const char *condition;
    QVariantList values; // in the order of the columns as first named
    SqlTruth expected;
};

const QVariant kSqlNull;

QVariant sqlText(const char *t)
{
    return QString::fromLatin1(t);
}

const SqlConditionCase kSqlConditionCases[] = {
    { "D.CFPRO LIKE '12.361%'", { sqlText("12.361.0001") }, SqlTruth::True },
    { "D.CFPRO LIKE '12.361%'", { sqlText("12.36") }, SqlTruth::False },
    { "D.CFPRO LIKE '12.361%'", { kSqlNull }, SqlTruth::Unknown },
    // LIKE counts case and trailing blanks; "=" ignores the blanks only.
    { "D.CFPRO LIKE '_.540'", { sqlText("1.540 ") }, SqlTruth::False },
    { "D.CFPRO LIKE '_.540%'", { sqlText("2.540.0001") }, SqlTruth::True },
    { "D.CFPRO LIKE 'a%'", { sqlText("A1") }, SqlTruth::False },
    { "D.CFPRO = '1.540'", { sqlText("1.540  ") }, SqlTruth::True },
    { "D.CFPRO <> '1.540'", { sqlText("1.540") }, SqlTruth::False },
    { "D.CFPRO LIKE '%.5_0'", { sqlText("1.540") }, SqlTruth::True },
    { "D.CFPRO LIKE '1%4%0'", { sqlText("1.5410") }, SqlTruth::True },
    // NOT and OR and AND over nulls.
    { "NOT (D.A LIKE '3%')", { kSqlNull }, SqlTruth::Unknown },
    { "D.A NOT LIKE '3%'", { kSqlNull }, SqlTruth::Unknown },
    { "(D.A LIKE '3%') OR (D.B = 'EF')", { kSqlNull, sqlText("EF") }, SqlTruth::True },
    { "(D.A LIKE '3%') OR (D.B = 'EF')", { kSqlNull, sqlText("EM") }, SqlTruth::Unknown },
    { "(D.A LIKE '3%') AND (D.B = 'EF')", { kSqlNull, sqlText("EM") }, SqlTruth::False },
    { "(D.A LIKE '3%') AND NOT (D.B = 'EF')", { sqlText("3.1"), kSqlNull }, SqlTruth::Unknown },
    // COALESCE, IN, IS NULL, numbers, a leading AND's absence of precedence: AND before OR.
    { "(COALESCE(D.A, '0') = '0')", { kSqlNull }, SqlTruth::True },
    { "COALESCE(D.A, D.B) LIKE '4%'", { kSqlNull, sqlText("4.4.90") }, SqlTruth::True },
    { "D.A IN ('576', '599')", { sqlText("599") }, SqlTruth::True },
    { "D.A IN ('576', NULL)", { sqlText("599") }, SqlTruth::Unknown },
    { "D.A NOT IN ('576', '599')", { sqlText("598") }, SqlTruth::True },
    { "D.A IS NULL", { kSqlNull }, SqlTruth::True },
    { "D.A IS NOT NULL", { kSqlNull }, SqlTruth::False },
    { "D.EMPRESA = 2", { 2 }, SqlTruth::True },
    { "1 = 1", {}, SqlTruth::True },
    { "D.A = 'x' OR D.B = 'y' AND D.C = 'z'", { sqlText("x"), sqlText("n"), sqlText("n") }, SqlTruth::True },
    { "D.A = 'It''s'", { sqlText("It's") }, SqlTruth::True },
    // A kind it does not compare here: left to the database.
    { "D.EMPRESA = '2'", { 2 }, SqlTruth::Error },
    { "D.EMPRESA LIKE '2%'", { 2 }, SqlTruth::Error },
};

TEST(SqlCondition, TestsRowsAsTheDatabaseDoes)
{
    for (const SqlConditionCase &c : kSqlConditionCases) {
        SCOPED_TRACE(c.condition);
        const std::optional<SqlCondition> parsed = SqlCondition::parse(QString::fromLatin1(c.condition));
        ASSERT_TRUE(parsed.has_value());
        ASSERT_EQ(parsed->columns().size(), c.values.size());
        EXPECT_EQ(int(parsed->test(c.values)), int(c.expected));
    }
}

TEST(SqlCondition, NamesItsColumnsOnceInOrderAndReadsValues)
{
    const std::optional<SqlCondition> c
        = SqlCondition::parse(QStringLiteral("(d.cfpro LIKE '12%') AND ((D.TIPO = 'EF') OR (D.CFPRO LIKE '13%'))"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->columns(), (QStringList { QStringLiteral("D.CFPRO"), QStringLiteral("D.TIPO") }));

    const std::optional<SqlCondition> v = SqlCondition::parseValue(QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->value({ kSqlNull, sqlText("3.1") }).value_or(QVariant()), sqlText("3.1"));
    EXPECT_TRUE(v->value({ kSqlNull, kSqlNull }).value_or(QVariant(1)).isNull());
}

TEST(SqlCondition, TellsWhetherTrailingBlanksCount)
{
    const std::optional<SqlCondition> c = SqlCondition::parse(
        QStringLiteral("(COALESCE(Y.N, D.C) LIKE '3.1%') AND (D.F LIKE '_.540') AND (D.T = 'EF') AND (D.A IN ('1'))"));
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(c->blankBlind(QStringLiteral("Y.N")));
    EXPECT_FALSE(c->blankBlind(QStringLiteral("D.F")));
    EXPECT_TRUE(c->blankBlind(QStringLiteral("D.T")));
    EXPECT_TRUE(c->blankBlind(QStringLiteral("D.A")));
    EXPECT_FALSE(SqlCondition::parse(QStringLiteral("D.A LIKE D.B"))->blankBlind(QStringLiteral("D.B")));
}

TEST(SqlCondition, LeavesWhatItDoesNotReadToTheDatabase)
{
    for (const char *text : { "SUBSTRING(D.A FROM 3 FOR 3) IN ('576')", "D.A LIKE 'x%' ESCAPE '\\'",
             "D.DATAE <= '30.04.2022'", "D.A IN (SELECT X.A FROM X)", "D.A BETWEEN 'a' AND 'b'", "(D.A = 'x'",
             "D.A = 'x')", "D.A LIKE 'x", "CFPRO LIKE 'x%'", "D.A || 'x' = 'y'", "D.A = \"x\"", "" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SqlCondition::parse(QString::fromLatin1(text)).has_value());
    }
    EXPECT_FALSE(SqlCondition::parseValue(QStringLiteral("D.A = 'x'")).has_value());
}

// ---- The revenue rows merged by item and deducted item.

class RevenueAmountsMerge : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_revenueDb = std::make_unique<FixtureDb>(FixtureDb::Options { 2022, false, false });
        s_revenueDb->insertClient();
        test::AccountingRows r(s_revenueDb->connection(), 2022);
        r.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        r.entity({ .empresa = 2, .nome = QStringLiteral("AUTARQUIA"), .tipo = 2 });
        const QString iptu = QStringLiteral("1112.50.0.1.01");
        const QString deduction = QStringLiteral("9112.50.0.1.01");

        // Item 10: receipts on both sides of the period and of the end date, one annulled
        // (negative), changes before and after the end date. Item 30: the same code in the
        // second entity. Item 11 outside the budget; item 12 without a forecast (null) but
        // with movements; item 13 without any movement.
        r.revenueLine({ .ficha = 10, .codre = iptu, .totor = 1000 });
        r.receipt(10, r.day(1), 20);
        r.receipt(10, r.day(3), 100);
        r.receipt(10, r.day(3), -30);
        r.receipt(10, r.day(5), 50);
        r.forecastChange(10, r.day(2), 200);
        r.forecastChange(10, r.day(6), 999);
        r.revenueLine({ .ficha = 30, .codre = iptu, .empresa = 2, .totor = 400 });
        r.receipt(30, r.day(3), 40);
        r.revenueLine({ .ficha = 11, .codre = QStringLiteral("1112.50.0.1.02"), .totor = 500, .extra = QStringLiteral("S") });
        r.receipt(11, r.day(3), 70);
        r.revenueLine({ .ficha = 12, .codre = QStringLiteral("1112.50.0.1.03") });
        s_revenueDb->connection().exec(QStringLiteral("UPDATE RECDIS SET TOTOR = NULL WHERE FICHA = 12"));
        r.forecastChange(12, r.day(2), 15);
        r.receipt(12, r.day(3), 25);
        r.revenueLine({ .ficha = 13, .codre = QStringLiteral("1112.50.0.1.04"), .totor = 60 });

        // Deduction items of one code in both entities, and a FUNDEB one; planned deductions
        // of items 10, 30 and 13 (nothing); a deduction receipt deducting nothing.
        r.revenueLine({ .ficha = 20, .codre = deduction, .totor = -100 });
        r.receipt(20, r.day(4), -10, 10);
        r.receipt(20, r.day(4), -3);
        r.forecastChange(20, r.day(2), -5, 10);
        r.revenueLine({ .ficha = 31, .codre = deduction, .empresa = 2, .totor = -40 });
        r.receipt(31, r.day(4), -4, 30);
        r.revenueLine({ .ficha = 21, .codre = QStringLiteral("9512.50.0.1.01"), .totor = -200 });
        r.receipt(21, r.day(3), -40, 10);
        r.plannedDeduction(10, deduction, -100);
        r.plannedDeduction(10, QStringLiteral("9512.50.0.1.01"), -200);
        r.plannedDeduction(30, deduction, -40);
        r.plannedDeduction(13, deduction, 0);
    }
    static void TearDownTestSuite() { s_revenueDb.reset(); }

    static std::unique_ptr<FixtureDb> s_revenueDb;
};

std::unique_ptr<FixtureDb> RevenueAmountsMerge::s_revenueDb;

struct RevenueMergeCase
{
    const char *name;
    const char *lineCondition;
    std::optional<RevenueStatement::DeductionCodes> codes;
    int grossSign;
    const char *lineJoin;
};

const RevenueMergeCase kRevenueMergeCases[] = {
    { "IPTU and every deduction of 9", "(Y.CODRE LIKE '1112.50%')", RevenueStatement::DeductionCodes::AnyNine, 1, "" },
    { "IPTU, ordinary deductions", "AND (Y.CODRE LIKE '1112.50%')", RevenueStatement::DeductionCodes::Ordinary, 1, "" },
    { "no deduction part", "(Y.CODRE LIKE '1112.50%')", std::nullopt, 1, "" },
    { "reversed", "(Y.CODRE LIKE '1112.50%')", std::nullopt, -1, "" },
    { "every item, any deduction", "", RevenueStatement::DeductionCodes::Any, 1, "" },
    { "the second entity", "(Y.CODRE LIKE '1112%') AND (Y.EMPRESA = 2)", RevenueStatement::DeductionCodes::AnyNine,
        1, "" },
    { "nothing matches", "(Y.CODRE LIKE '-1')", RevenueStatement::DeductionCodes::AnyNine, 1, "" },
    { "a joined table (run as it stands)", "(Y.CODRE LIKE '1112.50%') AND (T.EMPRESA = 1)",
        RevenueStatement::DeductionCodes::AnyNine, 1, "INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA" },
};

RevenueStatement revenueMergeStatement(const RevenueMergeCase &c, bool period)
{
    RevenueStatement s;
    s.lineCondition = QString::fromLatin1(c.lineCondition);
    if (c.codes)
        s.deductionCondition = RevenueStatement::deductions(*c.codes, s.lineCondition);
    s.grossSign = c.grossSign;
    s.lineJoin = QString::fromLatin1(c.lineJoin);
    s.endDate = QDate(2022, 4, 30);
    s.outputs = { { QStringLiteral("VlPrevisto"), RC::Forecast }, { QStringLiteral("VlAtualizado"), RC::Updated },
        { QStringLiteral("VlAcumulado"), RC::Collected } };
    if (period) {
        s.startDate = QDate(2022, 3, 1);
        s.outputs << RevenueStatement::Output { QStringLiteral("VlPeriodo"), RC::CollectedInPeriod };
    }
    return s;
}

TEST_F(RevenueAmountsMerge, MergedRowsEqualTheRowStatements)
{
    int statements = 0;
    ExpenseAmounts amounts(s_revenueDb->connection(), [&](const QString &sql) {
        ++statements;
        return s_revenueDb->query(sql);
    });
    for (const bool period : { false, true }) {
        for (const RevenueMergeCase &c : kRevenueMergeCases) {
            SCOPED_TRACE(std::string(c.name) + (period ? " (with the period)" : ""));
            const RevenueStatement s = revenueMergeStatement(c, period);
            const SqlRows expected = s_revenueDb->query(s.sql());
            const SqlRows merged = amounts.totals(s);
            ASSERT_EQ(expected.size(), 1);
            ASSERT_EQ(merged.size(), 1);
            ASSERT_EQ(merged.columns().size(), expected.columns().size());
            for (const QString &column : expected.columns())
                EXPECT_EQ(AnnexAmount::exact(merged.value(0, column)).toString().toStdString(),
                    AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                    << column.toStdString();
        }
    }
    // Two grouped passes per end and start date, then one statement per row.
    EXPECT_EQ(statements, 2 * 2 + 2 * int(std::size(kRevenueMergeCases)));
}

TEST_F(RevenueAmountsMerge, ItemsTestedInMemoryEqualTheRowStatements)
{
    // The items and planned deductions of every case tested in memory, and the null
    // forecast's items: the rows of each statement as it stands, no row asking the
    // database for its items (the joined table's rows run as they stand).
    QList<RevenueMergeCase> cases(std::begin(kRevenueMergeCases), std::end(kRevenueMergeCases));
    cases << RevenueMergeCase { "a null forecast", "(Y.FICHA IN (12, 13))", RevenueStatement::DeductionCodes::Any, 1, "" }
          << RevenueMergeCase { "a null forecast reversed", "(Y.FICHA IN (12, 13))", std::nullopt, -1, "" };
    int itemStatements = 0;
    ExpenseAmounts amounts(s_revenueDb->connection(), [&](const QString &sql) {
        itemStatements += sql.contains(QStringLiteral(" AS KIND")) ? 1 : 0;
        return s_revenueDb->query(sql);
    });
    amounts.setKeysInMemory(true);
    for (const bool period : { false, true }) {
        for (const RevenueMergeCase &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (period ? " (with the period)" : ""));
            const RevenueStatement s = revenueMergeStatement(c, period);
            const SqlRows expected = s_revenueDb->query(s.sql());
            const SqlRows merged = amounts.totals(s);
            ASSERT_EQ(merged.size(), 1);
            ASSERT_EQ(merged.columns().size(), expected.columns().size());
            for (const QString &column : expected.columns()) {
                EXPECT_EQ(merged.value(0, column).isNull(), expected.value(0, column).isNull()) << column.toStdString();
                EXPECT_EQ(AnnexAmount::exact(merged.value(0, column)).toString().toStdString(),
                    AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                    << column.toStdString();
            }
        }
    }
    EXPECT_EQ(itemStatements, 0);
}

TEST_F(RevenueAmountsMerge, KnownFiguresOfTheNullForecastAndTheItemWithoutMovements)
{
    // Item 12's changes leave the updated forecast with its null forecast; its receipts
    // count. Item 13 adds its forecast only.
    ExpenseAmounts amounts(s_revenueDb->connection());
    RevenueStatement s = revenueMergeStatement(kRevenueMergeCases[2], false);
    s.lineCondition = QStringLiteral("(Y.FICHA IN (12, 13))");
    const SqlRows rows = amounts.totals(s);
    const auto cell = [&](const char *column) {
        return AnnexAmount::exact(rows.value(0, QString::fromLatin1(column))).toString().toStdString();
    };
    const auto text = [](int amount) { return DecimalDigits::fromInteger(amount).toString().toStdString(); };
    EXPECT_EQ(cell("VlPrevisto"), text(60));
    EXPECT_EQ(cell("VlAtualizado"), text(60));
    EXPECT_EQ(cell("VlAcumulado"), text(25));
}

// The ledger statements read together sum the entries grouped by what their conditions
// read (the entry kind, the month, the account, the revenue code, the entity...): every
// value read that way equals the one the statement's own text gives, on entries spread
// over months, kinds, entities and codes with and without points.
class LedgerGrouping : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_ledgerDb = std::make_unique<FixtureDb>(FixtureDb::Options { 2022, false, false });
        s_ledgerDb->insertClient();
        test::AccountingRows r(s_ledgerDb->connection(), 2022);
        r.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        r.entity({ .empresa = 8, .nome = QStringLiteral("INSTITUTO DE PREVIDENCIA"), .tipo = 8 });
        // Entries on each side of every condition: months 1 to 6 (two dates in a month),
        // kinds 0, 1, 2, 5, 33 and 34, both entities, revenue codes with points, without
        // them and null, and debits beside credits.
        struct Entry
        {
            const char *balco;
            int month;
            int day;
            int ie;
            int ug;
            const char *codre;
            double debit;
            double credit;
        };
        const Entry entries[] = {
            { "621310100", 1, 2, 0, 1, "1.1.1.2.50.0.1", 0, 1000 },
            { "621310100", 1, 20, 5, 1, "1.1.1.2.50.0.1", 0, 11.11 },
            { "621310100", 2, 3, 1, 1, "11125001", 0, 202 },
            { "621310100", 3, 1, 5, 1, "1.1.1.2.50.0.1", 5, 303 },
            { "621310100", 3, 31, 5, 8, "11125001", 0, 3030 },
            { "621310100", 4, 15, 2, 1, "1.1.1.2.50.0.1", 0, 404 },
            { "621310100", 4, 30, 34, 1, "1.1.1.2.50.0.1", 4000, 0 },
            { "621310100", 4, 30, 33, 8, "11125001", 44, 0 },
            { "621310100", 5, 2, 5, 1, "1.1.1.2.50.0.1", 0, 505 },
            { "621320000", 3, 10, 5, 1, "1.1.1.3.03.1", 0, 77 },
            { "621320000", 4, 10, 5, 8, "", 0, 88 },
            { "621220000", 4, 11, 5, 1, "1.1.1.2.50.0.1", 9, 99 },
            { "212110100", 2, 5, 5, 1, "", 600, 0 },
            { "212110100", 3, 5, 1, 1, "", 0, 60 },
            { "212110100", 4, 5, 5, 8, "", 70, 7 },
            { "212110100", 6, 5, 5, 1, "", 1, 0 },
        };
        for (const Entry &e : entries)
            r.ledgerEntry({ .balco = QString::fromLatin1(e.balco),
                .date = QDate(2022, e.month, e.day),
                .debit = e.debit,
                .credit = e.credit,
                .ug = e.ug,
                .ie = e.ie,
                .codre = QString::fromLatin1(e.codre) });
    }
    static void TearDownTestSuite() { s_ledgerDb.reset(); }

    static std::unique_ptr<FixtureDb> s_ledgerDb;
};

std::unique_ptr<FixtureDb> LedgerGrouping::s_ledgerDb;

QString groupedLedgerText(const SqlRows &rows)
{
    QStringList cells;
    for (const QString &column : rows.columns())
        cells << column + u'=' + QString::number(rows.isEmpty() ? -1 : rows.cents(0, column));
    return cells.join(u' ');
}

TEST_F(LedgerGrouping, GroupedPassesGiveTheValuesOfTheStatementsOwnText)
{
    using Balance = LedgerStatement::Balance;
    const auto column = [](const char *name, const QString &condition) {
        return LedgerStatement::Column { QString::fromLatin1(name), condition, {}, {} };
    };
    const auto periods = [&column](int first, int last) {
        return QList<LedgerStatement::Column> {
            column("NO_PERIODO", QStringLiteral("P.IE NOT IN (0,1,2,34) AND ") + LedgerStatement::monthsBetween(first, last)),
            column("ATE", QStringLiteral("P.IE <> 34 AND ") + LedgerStatement::monthsBetween(1, last))
        };
    };
    QList<LedgerStatement> statements;
    // Without joins: revenue codes read with their points taken out, a null code, a plain
    // account, either balance and a sign.
    LedgerStatement plain;
    plain.chartJoin = false;
    plain.entityJoin = false;
    plain.rowCondition = QStringLiteral("((P.BALCO LIKE '6212%' OR P.BALCO LIKE '6213%') AND REPLACE(P.CODRE, '.', '') LIKE '1112%')");
    plain.columns = periods(3, 4);
    statements << plain;
    plain.columns = periods(1, 2);
    statements << plain;
    plain.rowCondition = QStringLiteral("P.BALCO LIKE '6213%' AND P.CODRE IS NULL");
    plain.columns = periods(3, 4);
    statements << plain;
    plain.rowCondition = QStringLiteral("P.BALCO LIKE '2121%'");
    plain.balance = Balance::DebitMinusCredit;
    plain.sign = -1;
    plain.columns = periods(2, 4);
    plain.columns << LedgerStatement::Column { QStringLiteral("CREDITO"), LedgerStatement::monthsBetween(1, 6),
        Balance::CreditMinusDebit, {} } << LedgerStatement::Column { QStringLiteral("FIXO"), {}, {}, QStringLiteral("2.5") };
    statements << plain;
    plain.rowCondition = QStringLiteral("p.balco like '62%' and p.ie <> 33"); // lower case
    plain.balance = Balance::CreditMinusDebit;
    plain.sign = 1;
    plain.columns = periods(4, 4);
    statements << plain;
    // The entity joined: its kind, the opening kinds, and a sub-select over a table of its
    // own.
    LedgerStatement entity;
    entity.chartJoin = false;
    entity.rowCondition = AnnexSql::conjunction({ QStringLiteral("P.BALCO LIKE '6213%'"), LedgerStatement::notPensionEntity() });
    entity.columns = { column("SALDO_ANT", LedgerStatement::openingBalance()),
        column("SALDO_BIM", LedgerStatement::monthsBetween(1, 3)) };
    statements << entity;
    entity.rowCondition = QStringLiteral(
        "P.BALCO IN (SELECT S.BALCO FROM CONPLA_VQT S WHERE S.BALCO LIKE '62132%') AND T.TIPO = 8");
    entity.columns = { column("SALDO_BIM", LedgerStatement::monthsBetween(1, 4)) };
    statements << entity;
    // The chart and entity joined, dates up to a day: read without the grouping.
    LedgerStatement joined;
    joined.rowCondition = AnnexSql::conjunction({ QStringLiteral("P.BALCO LIKE '6213%'"), LedgerStatement::notPensionEntity() });
    joined.columns = { column("SALDO_ANT", LedgerStatement::openingBalance()),
        column("SALDO_BIM", LedgerStatement::upTo(QDate(2022, 3, 31))) };
    statements << joined;

    QStringList expected;
    for (const LedgerStatement &one : statements)
        expected << groupedLedgerText(s_ledgerDb->query(one.sql()));
    QStringList texts;
    const QList<SqlRows> together = LedgerStatement::readAll(statements, [&texts](const QString &sql) {
        texts << sql;
        return s_ledgerDb->query(sql);
    });
    QStringList actual;
    for (const SqlRows &rows : together)
        actual << groupedLedgerText(rows);
    EXPECT_EQ(actual, expected);
    // Read through the grouping, and the fixture reaches both sides of the conditions.
    EXPECT_EQ(texts.filter(QStringLiteral(" GROUP BY ")).size(), 2) << texts.join(u'\n').toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("P.DATAE <=")).size(), 1) << texts.join(u'\n').toStdString();
    EXPECT_EQ(expected.at(0), QStringLiteral("NO_PERIODO=337400 ATE=499111"));
    EXPECT_NE(expected.at(2), QStringLiteral("NO_PERIODO=0 ATE=0"));
    EXPECT_NE(expected.at(5), QStringLiteral("SALDO_ANT=0 SALDO_BIM=0"));
    EXPECT_EQ(expected.at(6), QStringLiteral("SALDO_BIM=8800"));
    EXPECT_EQ(expected.at(7), expected.at(5));
}

} // namespace
} // namespace vqt

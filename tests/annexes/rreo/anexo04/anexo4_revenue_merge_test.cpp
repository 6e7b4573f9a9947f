// RREO annex 4's revenue rows read through the run's merged movements, and its asset sums
// read in one statement per date, give the records of their own statements, for every
// year's conditions, both plans and the previous exercise.
#include "anexo4_fixture.h"
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/rreo/anexo04/anexo4_context.h"
#include "annexes/rreo/anexo04/anexo4_queries.h"
#include "annexes/rreo/anexo04/tdm_monta_anexo4.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;
using test::Anexo4Fixture;

// Revenue items of every year's codes in the pension entities of both plans, the city hall
// and an entity the database does not know, over the sources each year tells the plans
// and the administration apart by. Each item: receipts before the end date, an annulled
// one, one after it; forecast changes before and after the end date (the statement takes
// changes of every date); a deduction item "9..." with its planned deduction, a receipt and
// a change deducting the item and a receipt deducting nothing. Besides: an item with a
// null forecast and an extra-budgetary item.
void a4rmRevenues(AccountingRows &r, const QStringList &sources)
{
    static const char *const codes[] = { "1215.01.1.1.01", "1215.50.1.1.01", "1218.01.1.1.01", "1218.02.1.1.01",
        "1218.03.1.1.01", "1218.07.1.1.01", "1210.04.2.1.01", "1321.00.1.1.01", "1329.00.1.1.01", "1600.01.1.1.01",
        "1990.01.1.1.01", "7990.01.1.1.01", "1999.01.1.1.01", "1990.03.1.1.01", "1112.50.0.1.01" };
    // Each code in every source, the entity turning with them; one item of an unknown one.
    const int entities[] = { 8, 9, 1 };
    int n = 0;
    for (const char *code : codes) {
        for (int s = 0; s <= sources.size(); ++s) {
            {
                const QString source = sources.value(s, sources.first());
                const int empresa = s == sources.size() ? 77 : entities[(n + s) % 3];
                ++n;
                const int item = r.revenueLine(
                    { .codre = QString::fromLatin1(code), .empresa = empresa, .fonteStn = source, .totor = 1000.0 + n });
                r.receipt(item, r.day(2, 3), 300 + n);
                r.receipt(item, r.day(3, 4), -45.5); // annulled
                r.receipt(item, r.day(6, 1), 50); // after the end date
                r.forecastChange(item, r.day(2, 2), 100);
                r.forecastChange(item, r.day(8, 2), 7); // after the end date
                QString deductionCode = QString::fromLatin1(code);
                deductionCode[0] = u'9';
                const int deduction = r.revenueLine(
                    { .codre = deductionCode, .empresa = empresa, .fonteStn = source, .totor = -10 });
                r.plannedDeduction(item, deductionCode, -20.25);
                r.receipt(deduction, r.day(3, 5), -30, item);
                r.receipt(deduction, r.day(3, 6), -7); // deducts nothing
                r.forecastChange(deduction, r.day(2, 7), -5, item);
                r.forecastChange(deduction, r.day(9, 7), -3, item); // after the end date
            }
        }
    }
    const int nullForecast = r.revenueLine({ .codre = QStringLiteral("1215.01.1.1.02"), .empresa = 8,
        .fonteStn = sources.first() });
    r.connection().exec(QStringLiteral("UPDATE RECDIS SET TOTOR = NULL WHERE FICHA = %1").arg(nullForecast));
    r.receipt(nullForecast, r.day(3, 1), 25);
    r.forecastChange(nullForecast, r.day(2, 1), 15);
    const int extra = r.revenueLine({ .codre = QStringLiteral("1215.01.1.1.03"), .empresa = 8,
        .fonteStn = sources.first(), .totor = 70, .extra = QStringLiteral("S") });
    r.receipt(extra, r.day(3, 1), 70);
}

struct A4rmCase
{
    int year;
    const char *state;
    bool ant;
    const char *plan;
    const char *endDate;
};

const A4rmCase kA4rmCases[] = {
    { 2022, "MG", false, "P", "30.04.2022" },
    { 2022, "MG", false, "F", "30.04.2022" },
    { 2022, "RS", false, "P", "30.04.2022" },
    { 2022, "MG", true, "P", "30.04.2021" },
    { 2022, "MG", true, "F", "30.04.2021" },
    { 2021, "MG", false, "P", "30.04.2021" },
    { 2021, "MG", false, "F", "30.04.2021" },
    { 2021, "MG", true, "P", "30.04.2021" },
    { 2020, "MG", false, "P", "30.04.2021" },
    { 2020, "MG", true, "F", "30.04.2021" },
    { 2019, "MG", false, "P", "30.04.2021" },
    { 2019, "MG", false, "F", "30.04.2021" },
    { 2019, "MG", true, "P", "30.04.2021" },
};

Anexo4Context a4rmContext(const A4rmCase &k)
{
    Anexo4Context c;
    c.year = k.year;
    c.state = QString::fromLatin1(k.state);
    c.layout = QStringLiteral("S");
    c.period = QStringLiteral("2");
    c.plano = QString::fromLatin1(k.plan);
    const bool p = c.planP();
    if (k.year == 2019) // on the pension entity of the plan
        c.filtroPrevidencia = QStringLiteral("AND (TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = '%1') ").arg(c.plano);
    else
        c.filtroPrevidencia = p ? QStringLiteral(" AND (D.FONTE_STN LIKE '_.410%') ") : QStringLiteral(" AND (D.FONTE_STN LIKE '_.420%') ");
    return c;
}

TEST(Anexo4RevenueMerge, MergedRowsEqualTheirOwnStatements)
{
    Anexo4Fixture f(2022);
    const QStringList sources2022 { QStringLiteral("1.800"), QStringLiteral("1.801"), QStringLiteral("1.802"),
        QStringLiteral("1.500") };
    const QStringList sources2021 { QStringLiteral("1.410"), QStringLiteral("1.420"), QStringLiteral("1.430") };
    a4rmRevenues(f.rows, sources2022);
    a4rmRevenues(*f.previous, sources2022 + sources2021);

    int nonZero = 0;
    int nulls = 0;
    // The items asked of the database row by row, and tested in memory (with their entity)
    // on the items read once.
    for (const bool inMemory : { false, true })
    for (const A4rmCase &k : kA4rmCases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 plan %4%5").arg(k.year).arg(QString::fromLatin1(k.state)).arg(k.ant)
                         .arg(QString::fromLatin1(k.plan), inMemory ? QStringLiteral(" in memory") : QString())
                         .toStdString());
        const Anexo4Context c = a4rmContext(k);
        Connection &conn = k.year == 2022 && !k.ant ? f.db.connection() : *f.db.previous();
        int selects = 0;
        ExpenseAmounts amounts(conn, [&](const QString &sql) {
            ++selects;
            return conn.select(sql);
        });
        amounts.setKeysInMemory(inMemory);
        int rows = 0;
        for (const int section : { 1, 6, 9 }) {
            for (int code = 0; code <= 45; ++code) {
                SCOPED_TRACE(QStringLiteral("section %1 row %2").arg(section).arg(code).toStdString());
                const QString text = TDmMontaAnexo4::GetFiltro(c, code, section, k.ant, QString(), QString::fromLatin1(k.endDate));
                const auto statement = TDmMontaAnexo4::revenueStatement(c, code, section, k.ant, QString::fromLatin1(k.endDate));
                ASSERT_EQ(statement.has_value(), !text.isEmpty());
                if (!statement)
                    continue;
                ASSERT_TRUE(ExpenseAmounts::mergeable(*statement));
                ++rows;
                const SqlRows own = conn.select(text);
                const SqlRows merged = amounts.totals(*statement);
                // The engine's text of the same statement gives the same record too.
                const SqlRows engine = conn.select(statement->sql());
                ASSERT_EQ(own.size(), 1);
                ASSERT_EQ(merged.size(), 1);
                ASSERT_EQ(merged.columns(), own.columns());
                for (const QString &column : own.columns()) {
                    for (const SqlRows *result : { &merged, &engine }) {
                        const QVariant want = own.value(0, column);
                        const QVariant got = result->value(0, column);
                        EXPECT_EQ(got.isNull(), want.isNull())
                            << column.toStdString() << (result == &merged ? " merged" : " engine");
                        EXPECT_TRUE((AnnexAmount::exact(got) - AnnexAmount::exact(want)).isZero())
                            << column.toStdString() << (result == &merged ? " merged: " : " engine: ")
                            << got.toString().toStdString() << " against " << want.toString().toStdString();
                    }
                    nulls += own.value(0, column).isNull() ? 1 : 0;
                    nonZero += AnnexAmount::exact(own.value(0, column)).isZero() ? 0 : 1;
                }
            }
        }
        EXPECT_GT(rows, 3);
        // The two grouped passes of the exercise, then one statement per row; in memory the
        // items (again when a row names a column not read yet), their entities and the
        // planned deductions.
        if (inMemory)
            EXPECT_LE(selects, 2 + 5);
        else
            EXPECT_EQ(selects, 2 + rows);
    }
    // The fixture reaches the amounts and the empty selections, not only zeros.
    EXPECT_GT(nonZero, 100);
    EXPECT_GT(nulls, 0);
}

// The administration's revenue from 2022 and the treasury's give zeros where nothing meets
// them, the other rows nulls; the merge keeps the difference.
TEST(Anexo4RevenueMerge, NothingToSumIsNullOrZeroAsTheStatementGivesIt)
{
    Anexo4Fixture f(2022, false);
    struct Empty
    {
        int section;
        int code;
        bool zeros;
    };
    const Anexo4Context c = a4rmContext({ 2022, "MG", false, "P", "30.04.2022" });
    for (const Empty e : { Empty { 1, 3, false }, Empty { 6, 1, true }, Empty { 9, 1, true }, Empty { 9, 2, true } }) {
        SCOPED_TRACE(e.section * 100 + e.code);
        const auto statement = TDmMontaAnexo4::revenueStatement(c, e.code, e.section, false, QStringLiteral("30.04.2022"));
        ASSERT_TRUE(statement);
        const SqlRows own = f.db.connection().select(TDmMontaAnexo4::GetFiltro(c, e.code, e.section, false, {}, QStringLiteral("30.04.2022")));
        const SqlRows merged = ExpenseAmounts(f.db.connection()).totals(*statement);
        ASSERT_EQ(merged.columns(), own.columns());
        for (int col = 0; col < own.columns().size(); ++col) {
            EXPECT_EQ(own.value(0, col).isNull(), !e.zeros);
            EXPECT_EQ(merged.value(0, col).isNull(), !e.zeros);
            EXPECT_TRUE(AnnexAmount::exact(merged.value(0, col)).isZero());
        }
    }
}

// Ledger entries on the accounts every year's asset rows name (exact accounts and longer
// ones under each prefix), in the pension entities of both plans, the city hall and an
// unknown entity, over the plans' and the administration's sources (and none), before and
// after the end date.
void a4rmLedger(AccountingRows &r)
{
    static const char *const accounts[] = { "111110603", "1111153", "1144101", "1223101", "1229103", "112410701",
        "1124207", "1136", "121110303", "111110602", "1111151", "1144111", "1223103", "112410706", "111110604",
        "1111152", "114413000", "114910900", "1211206", "1111106", "1111150", "1111101", "1141109", "1149101",
        "1124107", "1124307", "1141116" };
    const char *const sources[] = { "1.800", "1.801", "1.802", "1.410", "1.420", "1.430", "" };
    const int entities[] = { 8, 9, 1, 77 };
    int n = 0;
    for (const char *account : accounts) {
        for (const QString &balco : QStringList { QString::fromLatin1(account), QString::fromLatin1(account) + QStringLiteral("01") }) {
            for (int s = 0; s < 7; ++s) {
                ++n;
                const AccountingRows::LedgerEntry e { .balco = balco, .date = r.day(1 + n % 4, 5), .debit = 100.0 + n,
                    .credit = 7.5, .ug = entities[(n + s) % 4], .fonteStn = QString::fromLatin1(sources[s]) };
                r.ledgerEntry(e);
                AccountingRows::LedgerEntry later = e;
                later.date = r.day(12, 20); // after every end date but the year's
                later.debit = 1;
                r.ledgerEntry(later);
            }
        }
    }
}

TEST(Anexo4AssetSums, OneStatementGivesEachRowsOwnSum)
{
    Anexo4Fixture f(2022);
    a4rmLedger(f.rows);
    a4rmLedger(*f.previous);
    struct Case
    {
        int year;
        const char *plan;
        bool previous; // read on the previous exercise
        const char *date;
    };
    const Case cases[] = { { 2022, "P", false, "30.04.2022" }, { 2022, "F", false, "30.04.2022" },
        { 2022, "P", true, "31.12.2021" }, { 2021, "P", true, "30.04.2021" }, { 2021, "F", true, "31.12.2021" },
        { 2020, "P", true, "30.04.2021" }, { 2020, "F", true, "30.04.2021" }, { 2019, "P", true, "30.04.2021" } };
    int nonZero = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.year).arg(QString::fromLatin1(k.plan)).arg(k.previous).toStdString());
        const Anexo4Context c = a4rmContext({ k.year, "MG", false, k.plan, k.date });
        Connection &conn = k.previous ? *f.db.previous() : f.db.connection();
        QStringList conditions, texts;
        for (const int section : { 5, 8 })
            for (int code = 0; code <= 10; ++code) {
                const QString text = TDmMontaAnexo4::GetFiltro(c, code, section, false, QString::fromLatin1(k.date), {});
                const QString condition = TDmMontaAnexo4::assetCondition(c, code, section);
                ASSERT_EQ(condition.isEmpty(), text.isEmpty()) << section << '/' << code;
                if (condition.isEmpty())
                    continue;
                conditions << condition;
                texts << text;
            }
        ASSERT_GE(conditions.size(), 2);
        // A condition no entry meets sums to 0, as its own statement gives it.
        conditions << QStringLiteral("(balco LIKE '999999%') ");
        texts << Anexo4Queries::assets({}, conditions.last(), {}, QString::fromLatin1(k.date));
        const SqlRows together = conn.select(Anexo4Queries::assetsTogether(conditions, QString::fromLatin1(k.date)));
        ASSERT_EQ(together.size(), conditions.size());
        for (int i = 0; i < conditions.size(); ++i) {
            const SqlRows own = conn.select(texts.at(i));
            const QVariant want = own.value(0, 0);
            QVariant got;
            for (qsizetype r = 0; r < together.size(); ++r)
                if (together.value(r, QStringLiteral("K")).toInt() == i)
                    got = together.value(r, QStringLiteral("ACUMULADA"));
            EXPECT_FALSE(got.isNull());
            EXPECT_TRUE((AnnexAmount::exact(got) - AnnexAmount::exact(want)).isZero())
                << conditions.at(i).toStdString() << ": " << got.toString().toStdString() << " against "
                << want.toString().toStdString();
            EXPECT_EQ(together.columnScale(1), own.columnScale(0));
            nonZero += AnnexAmount::exact(want).isZero() ? 0 : 1;
        }
    }
    // The fixture reaches the sums, not only zeros.
    EXPECT_GT(nonZero, 25);
}

} // namespace
} // namespace vqt

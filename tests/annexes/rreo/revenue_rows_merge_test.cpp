// The revenue rows of RREO annexes 12 (health) and 8 (education) read through the run's
// merged movements give the rows of their own statements, for every layout and year whose
// revenue rows differ.
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/tdm_monta_anexo8.h"
#include "annexes/rreo/anexo12/anexo12_context.h"
#include "annexes/rreo/anexo12/tdm_monta_anexo12.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

QString a12m(const char *text)
{
    return QString::fromUtf8(text);
}

// Revenue items of the 2019 and the 2020-2022 codes in one exercise: receipts on both
// sides of the end date, an annulled (negative) one, a null forecast, the same codes in a
// second entity, ordinary deductions (counted) and FUNDEB ones (95, left out or read
// reversed), a deduction receipt deducting nothing, and transfers told apart by their
// source.
void a12mRevenueRows(FixtureDb &db)
{
    db.insertClient();
    test::AccountingRows r(db.connection(), 2022);
    r.entity({ .empresa = 1, .nome = a12m("PREFEITURA"), .tipo = 1 });
    r.entity({ .empresa = 2, .nome = a12m("FUNDO"), .tipo = 2 });
    for (const int empresa : { 1, 2 }) {
        for (const char *code : { "1118.01.1.1.01", "1112.50.0.1.01", "1718.01.2.1.01", "1711.51.1.1.01",
                 "1758.01.1.1.01", "1728.01.1.1.01" }) {
            const int item = r.revenueLine({ .codre = a12m(code), .empresa = empresa, .totor = 1000.0 * empresa });
            r.receipt(item, r.day(2), 300);
            r.receipt(item, r.day(3), -45.5); // annulled
            r.receipt(item, r.day(7), 50); // after the end date
            r.forecastChange(item, r.day(2), 100);
            r.forecastChange(item, r.day(8), 999);
            QString deduction = a12m(code);
            deduction[0] = u'9';
            const int ordinary = r.revenueLine({ .codre = deduction, .empresa = empresa, .totor = -100 });
            r.plannedDeduction(item, deduction, -100);
            r.receipt(ordinary, r.day(3), -30, item);
            r.receipt(ordinary, r.day(3), -7); // deducts nothing
            r.forecastChange(ordinary, r.day(2), -5, item);
            QString fundeb = deduction;
            fundeb.replace(1, 1, QStringLiteral("5"));
            const int fund = r.revenueLine({ .codre = fundeb, .empresa = empresa, .totor = -200 });
            r.plannedDeduction(item, fundeb, -200);
            r.receipt(fund, r.day(3), -60, item);
        }
    }
    const int nullForecast = r.revenueLine({ .codre = a12m("1118.01.4.1.01") });
    db.connection().exec(QStringLiteral("UPDATE RECDIS SET TOTOR = NULL WHERE FICHA = %1").arg(nullForecast));
    r.receipt(nullForecast, r.day(3), 25);
    r.forecastChange(nullForecast, r.day(2), 15);
    for (const char *source : { "1.214", "1.500", "1.631", "1.2", "1.112", "1.120" }) {
        const int sus = r.revenueLine({ .codre = a12m("1718.03.1.1.01"), .fonteStn = a12m(source), .totor = 80 });
        r.receipt(sus, r.day(2), 40);
        const int other = r.revenueLine({ .codre = a12m("1321.01.1.1.01"), .fonteStn = a12m(source), .totor = 20 });
        r.receipt(other, r.day(3), 9);
        const int fnde = r.revenueLine({ .codre = a12m("1718.05.1.1.01"), .fonteStn = a12m(source), .totor = 30 });
        r.receipt(fnde, r.day(3), 11);
    }
    r.revenueLine({ .codre = a12m("1718.06.1.1.01"), .totor = 70, .extra = a12m("S") });
}

struct A12mCase
{
    const char *name;
    int annex; // 12 or 8
    int year;
    const char *state;
    const char *layout;
    bool layout1506;
};

const A12mCase kA12mCases[] = {
    { "health, national 2019", 12, 2019, "MG", "S", false },
    { "health, national 2021", 12, 2021, "MG", "S", false },
    { "health, national 2022", 12, 2022, "MG", "S", false },
    { "health, RS 2022", 12, 2022, "RS", "S", false },
    { "health, 2022 with the alternative layout", 12, 2022, "MG", "S", true },
    { "health, RO's court 2021", 12, 2021, "RO", "N", false },
    { "health, GO's court", 12, 2022, "GO", "N", false },
    { "education, national 2019", 8, 2019, "MG", "S", false },
    { "education, national 2020", 8, 2020, "MG", "S", false },
    { "education, national 2021", 8, 2021, "MG", "S", false },
    { "education, national 2022", 8, 2022, "MG", "S", false },
    { "education, RS 2022", 8, 2022, "RS", "S", false },
    { "education, GO's court 2021", 8, 2021, "GO", "N", false },
    { "education, PI's court 2020", 8, 2020, "PI", "N", false },
};

// A case's revenue row statement and GetFiltro's text of it.
std::pair<std::optional<RevenueStatement>, QString> a12mStatement(const A12mCase &c, Connection &connection, int code)
{
    // The fixture's movements lie in 2022: every context reads them up to its April.
    const QDate end(2022, 4, 30);
    if (c.annex == 12) {
        Anexo12Context ctx;
        ctx.year = c.year;
        ctx.state = a12m(c.state);
        ctx.layout = a12m(c.layout);
        ctx.layout1506 = c.layout1506;
        ctx.connection = &connection;
        ctx.dataFim = end;
        return { TDmMontaAnexo12::revenueStatement(ctx, code), TDmMontaAnexo12::GetFiltro(ctx, code, 1) };
    }
    Anexo8Context ctx;
    ctx.year = c.year;
    ctx.state = a12m(c.state);
    ctx.layout = a12m(c.layout);
    ctx.period = a12m("2");
    ctx.connection = &connection;
    ctx.dataIni = QDate(2022, 3, 1);
    ctx.dataFim = end;
    return { TDmMontaAnexo8::revenueStatement(ctx, code), TDmMontaAnexo8::GetFiltro(ctx, code, 1) };
}

TEST(RevenueRowsMerge, MergedRowsEqualTheirOwnStatements)
{
    FixtureDb db(FixtureDb::Options { 2022, false, false });
    a12mRevenueRows(db);
    for (const A12mCase &c : kA12mCases) {
        SCOPED_TRACE(c.name);
        int statements = 0;
        ExpenseAmounts amounts(db.connection(), [&](const QString &sql) {
            ++statements;
            return db.query(sql);
        });
        int rows = 0;
        int withAmounts = 0;
        for (int code = 0; code <= 200; ++code) {
            const auto [s, text] = a12mStatement(c, db.connection(), code);
            EXPECT_EQ(s.has_value(), !text.isEmpty()) << code;
            if (!s)
                continue;
            ASSERT_EQ(s->sql(), text);
            ASSERT_TRUE(ExpenseAmounts::mergeable(*s)) << code;
            ++rows;
            const SqlRows expected = db.query(s->sql());
            const SqlRows merged = amounts.totals(*s);
            ASSERT_EQ(expected.size(), 1);
            ASSERT_EQ(merged.size(), 1);
            ASSERT_EQ(merged.columns(), expected.columns());
            bool nonZero = false;
            for (const QString &column : expected.columns()) {
                // The same value, whatever the text's trailing zeros ("449.0" against 449).
                const DecimalDigits want = AnnexAmount::exact(expected.value(0, column));
                const DecimalDigits got = AnnexAmount::exact(merged.value(0, column));
                EXPECT_TRUE((got - want).isZero()) << "row " << code << ' ' << column.toStdString() << ": "
                                                   << got.toString().toStdString() << " against "
                                                   << want.toString().toStdString();
                nonZero = nonZero || AnnexAmount::positive(expected.value(0, column));
            }
            withAmounts += nonZero ? 1 : 0;
        }
        EXPECT_GT(rows, 5);
        // The fixture reaches the rows: not a comparison of zeros.
        EXPECT_GT(withAmounts, 2);
        // The two grouped passes of the run, then one statement per row.
        EXPECT_EQ(statements, 2 + rows);
    }
}

} // namespace
} // namespace vqt

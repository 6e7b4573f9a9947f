// RREO annex 12's expense rows read through the run's merged amounts: every row of every
// variant equals its own PREVISAO_DESPESA statement, the text the row ran before.
#include "anexo12_fixture.h"
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/rreo/anexo12/anexo12_context.h"
#include "annexes/rreo/anexo12/tdm_monta_anexo12.h"
#include "platform/db/sql_rows.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo12Fixture;

// Converts as Latin-1; every literal passed in this file is ASCII.
QString mergeText(const char *text)
{
    return QString::fromLatin1(text);
}

// Health lines of the sources every variant's rows read, on both sides of their
// conditions: natures of personnel, services and capital, a null one, "RD" commitments and
// one pointing to one, an annulment, a payment after the end, a second entity's line and
// a line of another function.
void healthExpenseOnBothSides(Anexo12Fixture &f)
{
    test::AccountingRows &r = f.rows;
    // Entity 2 is the one the lines with n % 3 == 1 are tied to through EMPRESA, which gives n =
    // 1, 4 and 7.
    r.entity({ .empresa = 2, .nome = mergeText("CAMARA"), .tipo = 2 });
    // A null member leaves that column out of `more`, so the line keeps the fixture's value for
    // it.
    const struct
    {
        const char *subfunction, *source, *compfr, *msc, *modality;
    } lines[] = { { "301", "1.211", nullptr, nullptr, nullptr }, { "302", "1.001", nullptr, "SD", nullptr },
        { "301", "1.001", nullptr, "N", nullptr }, { "301", "1.500", "1002", nullptr, nullptr },
        { "303", "2.500", "1002", nullptr, nullptr }, { "301", "1.600", "0000", nullptr, nullptr },
        { "305", "1.214", nullptr, nullptr, nullptr }, { "122", "1.211", nullptr, nullptr, "46" },
        { "304", "2.211", nullptr, nullptr, nullptr }, { "306", "1.621", nullptr, nullptr, nullptr } };
    // The line's CATEC is natures[(n + 3) % 5], its commitments' STN nature natures[n % 5], and
    // the one without an STN nature natures[(n + 1) % 5]. For every n the three indices differ, so
    // a row that read the line's nature instead of the commitment's would give other totals.
    const char *natures[] = { "3.3.90.39.00", "3.1.90.11.00", "4.4.90.52.00", "3.1.90.01.01", "3.3.71.39.00" };
    int n = 0;
    for (const auto &l : lines) {
        QVariantMap more;
        if (l.compfr)
            more.insert(mergeText("COMPFR_STN"), mergeText(l.compfr));
        if (l.msc)
            more.insert(mergeText("TIPO_MSC"), mergeText(l.msc));
        if (l.modality)
            more.insert(mergeText("MODALIDADE"), mergeText(l.modality));
        if (n % 3 == 1)
            more.insert(mergeText("EMPRESA"), 2);
        more.insert(mergeText("CATEC"), mergeText(natures[(n + 3) % 5]));
        // Dotations of 100, 200, … 1000, with changes of 0, 10, … 90, so no two lines add the same
        // amount.
        const int line = f.healthLine(l.subfunction, l.source, 100 * (n + 1), more);
        f.rows.dotationChange(line, r.day(2), 10 * n);
        const QString nature = mergeText(natures[n % 5]);
        const int a = r.commitment({ .ficha = line, .date = r.day(2), .amount = 300 + n, .catecStn = nature,
            .liquidated = 200, .paid = 150 });
        // The payment dated day 6 is the one the heading above calls a payment after the end.
        r.payment(a, 1, r.day(6), 20);
        // An "RD" commitment, an "RF" one pointing at it through PKEMPA, and an "AN" annulment of
        // -40 pointing at the first commitment.
        const int rd = r.commitment({ .ficha = line, .date = r.day(3), .amount = 50, .catecStn = nature,
            .tpem = mergeText("RD"), .liquidated = 50 });
        r.commitment({ .ficha = line, .date = r.day(4), .amount = 30, .catecStn = nature, .tpem = mergeText("RF"),
            .columns = { { mergeText("PKEMPA"), rd } } });
        r.commitment({ .ficha = line, .date = r.day(4), .amount = -40, .catecStn = nature, .tpem = mergeText("AN"),
            .columns = { { mergeText("PKEMPA"), a } } });
        r.commitment({ .ficha = line, .date = r.day(2), .amount = 7, .catec = mergeText(natures[(n + 1) % 5]),
            .liquidated = 7 }); // no STN nature
        ++n;
    }
    r.budgetLine({ .fonteStn = mergeText("1.211"), .dotac = 999, .columns = { { mergeText("CFPRO"), mergeText("04.122.0001.2001") } } });
}

struct Anexo12MergeCase
{
    int year;
    const char *state;
    const char *layout;
    bool layout1506;
    int bimester;
};

TEST(Anexo12ExpenseMerge, EveryVariantsRowsEqualTheirStatements)
{
    const Anexo12MergeCase cases[] = { { 2021, "MG", "S", false, 2 }, { 2021, "MG", "S", false, 6 },
        { 2022, "MG", "S", false, 2 }, { 2022, "MG", "S", true, 2 }, { 2022, "RO", "N", false, 2 },
        { 2021, "GO", "N", false, 2 }, { 2019, "MG", "S", false, 2 }, { 2019, "RO", "N", false, 6 } };
    for (const Anexo12MergeCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + c.state + c.layout + (c.layout1506 ? " 1506 " : " ")
            + std::to_string(c.bimester));
        Anexo12Fixture f(c.year, mergeText(c.state));
        healthExpenseOnBothSides(f);
        Anexo12Context ctx;
        ctx.year = c.year;
        ctx.state = mergeText(c.state);
        ctx.layout = mergeText(c.layout);
        ctx.layout1506 = c.layout1506;
        ctx.period = QString::number(c.bimester);
        // Last day of the bimester: for bimester 2, QDate(y, 4, 1) plus one month minus one day is
        // April 30; for bimester 6, December 1 gives December 31.
        ctx.dataFim = QDate(c.year, 2 * c.bimester, 1).addMonths(1).addDays(-1);
        ctx.AppliedExpense::prepare(ctx);
        ExpenseAmounts amounts(f.db.connection());
        int compared = 0;
        int merged = 0;
        DecimalDigits committed = DecimalDigits::fromInteger(0);
        // Codes with no statement must either have an empty filter or be rows read from the
        // ledger.
        for (int code = 1; code <= 130; ++code) {
            const std::optional<ExpenseStatement> s = TDmMontaAnexo12::expenseStatement(ctx, code);
            if (!s) {
                EXPECT_TRUE(TDmMontaAnexo12::GetFiltro(ctx, code, 2).trimmed().isEmpty()
                    || TDmMontaAnexo12::ledgerRow(ctx, code))
                    << code;
                continue;
            }
            SCOPED_TRACE(code);
            // The statement's SQL must be the very text GetFiltro gives the row, so both sides
            // below run the same conditions.
            EXPECT_EQ(s->sql(), TDmMontaAnexo12::GetFiltro(ctx, code, 2));
            const SqlRows expected = f.db.query(s->sql());
            const SqlRows rows = amounts.totals(*s);
            ASSERT_EQ(expected.size(), 1);
            ASSERT_EQ(rows.size(), 1);
            ASSERT_EQ(rows.columns().size(), expected.columns().size());
            // Each column is compared as the exact decimal text, so a difference in the last digit
            // fails the test.
            for (const QString &column : expected.columns())
                EXPECT_EQ(AnnexAmount::exact(rows.value(0, column)).toString().toStdString(),
                    AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                    << column.toStdString();
            merged += ExpenseAmounts::mergeable(*s) ? 1 : 0;
            committed = committed + AnnexAmount::exact(expected.value(0, mergeText("DEMP_ACUMULADA")));
            ++compared;
        }
        // These three checks keep the test from passing on empty data, on no merged statement, or
        // on no commitment read.
        EXPECT_GT(compared, 3);
        EXPECT_GT(merged, 0) << "rows read through the merged amounts";
        EXPECT_FALSE(committed.isZero()) << "the rows read some of the commitments";
    }
}

} // namespace
} // namespace vqt

/*
 * Runs TDM_RREO_ANEXO4 end to end through Anexo4Fixture, which supplies the current and previous
 * exercise's databases, a prompter and an error list. Each test seeds accounting rows with
 * AccountingRows, creates the annex for a bimester and an optional divisor with f.annex, and calls
 * CALCULA_ANEXO4. It then reads the stored ANEXO_RREO_04 values with f.stored and f.storedRows.
 * YearCase maps each year's national layout to the rows being checked, and plan seeds the same
 * movements for either plan, so every expected value traces back to those amounts. Other tests
 * cover the fallback to typed rows, bimester 6 with a divisor, the SP court's layout, a store that
 * fails, refused variants and argument checks at construction.
 */
#include "anexo4_fixture.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "platform/db/sql_script_runner.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;
using test::Anexo4Fixture;
using C = Anexo4Catalogue;

// Where one year's national layout puts the servants' active contributions, the civil
// retirements and the totals, and what its plans are told apart by.
struct YearCase
{
    int year;
    // Revenue detail row of the national layout that receives codre.
    int revenueRow;
    QString codre; // a servant's active contribution of the year's codes
    QString previousCodre; // the same in the previous exercise's codes (2019 differs)
    // Revenue total row, whose value also feeds the result row.
    int revenueTotal;
    // Expense detail row that receives element 3.1.90.01.01.
    int expenseRow; // civil retirements
    int expenseTotal;
    // Expense-section row holding the revenue total minus the expense total.
    int resultRow;

    // 2019 tells the plans apart by the pension entity, later years by the line's source.
    int empresa(const QString &plan) const { return year == 2019 && plan == QLatin1String("F") ? 9 : 8; }
    // 2019 gives both plans one source and leaves empresa to tell them apart. 2020 and 2021 use
    // 1.410 and 1.420, and later years use 1.800 and 1.801, matching the _.410 and _.800/_.801
    // filters checked in GetFiltro.
    QString fonte(const QString &plan) const
    {
        const bool p = plan == QLatin1String("P");
        switch (year) {
        case 2019:
            return QStringLiteral("1.500");
        case 2020:
        case 2021:
            return p ? QStringLiteral("1.410") : QStringLiteral("1.420");
        default:
            return p ? QStringLiteral("1.800") : QStringLiteral("1.801");
        }
    }
};

// Static, so the tests can keep references into it, as yearCases().at(1) does.
const QList<YearCase> &yearCases()
{
    static const QList<YearCase> cases {
        { 2019, 4, "1218.01.1.01", "1210.04.2.01", 33, 6, 16, 17 },
        { 2020, 4, "1218.01.1.01", "1218.01.1.01", 33, 2, 12, 13 },
        { 2021, 3, "1218.01.1.01", "1218.01.1.01", 23, 2, 7, 8 },
        { 2022, 3, "1215.01.1.01", "1215.01.1.01", 23, 2, 7, 8 },
    };
    return cases;
}

// The plan's movements of the current exercise (plan "F" twice plan "P"), in bimester 1 and
// after it, and of the previous exercise up to the same day a year earlier and after it.
void plan(Anexo4Fixture &f, const YearCase &k, const QString &planLetter)
{
    // Plan F's amounts are twice plan P's, so a value stored under the wrong plan shows up off by
    // a factor of 2.
    const double m = planLetter == QLatin1String("P") ? 1 : 2;
    AccountingRows &r = f.rows;
    const int rev = r.revenueLine({ .codre = k.codre, .empresa = k.empresa(planLetter), .fonteStn = k.fonte(planLetter), .totor = 1000 * m });
    // Inside bimester 1, so ACUMULADA reads 300*m and the 50 below stays out until a later
    // bimester.
    r.receipt(rev, r.day(2, 10), 300 * m);
    r.receipt(rev, r.day(3, 1), 50); // after the bimester
    // Forecast change, so DOT_ATUAL = 1000*m + 10*m = 1010*m.
    r.forecastChange(rev, r.day(2, 1), 10 * m);
    const int line = r.budgetLine({ .empresa = k.empresa(planLetter), .catec = "3.1.90.01.00", .fonteStn = k.fonte(planLetter), .dotac = 5000 * m });
    // Dotation change, so DOT_ATUAL = 5000*m + 100*m = 5100*m. The 7 below falls outside bimester
    // 1.
    r.dotationChange(line, r.day(2, 1), 100 * m);
    r.dotationChange(line, r.day(3, 1), 7); // after the bimester
    // Gives DEMP 250*m, DLIQ 200*m and DPAG 150*m in bimester 1. The commitment of 999 after it
    // counts only in a later bimester.
    r.commitment({ .ficha = line, .date = r.day(2, 1), .amount = 250 * m, .catec = "3.1.90.01.01", .catecStn = "3.1.90.01.01", .liquidated = 200 * m, .paid = 150 * m });
    r.commitment({ .ficha = line, .date = r.day(3, 2), .amount = 999, .catec = "3.1.90.01.01", .catecStn = "3.1.90.01.01", .liquidated = 999, .paid = 999 });

    // A fixture built without the previous database skips this part, which leaves the _ANT columns
    // to typed rows or zero.
    if (!f.previous)
        return;
    AccountingRows &p = *f.previous;
    // totor and dotac are not scaled by m, because only the accumulated previous values are
    // checked.
    const int prevRev = p.revenueLine({ .codre = k.previousCodre, .empresa = k.empresa(planLetter), .fonteStn = k.fonte(planLetter), .totor = 900 });
    // Falls within the same period a year earlier, so ACUMULADA_ANT reads 70*m. The 11 on 1 March
    // falls after it.
    p.receipt(prevRev, p.day(2, 28), 70 * m);
    p.receipt(prevRev, p.day(3, 1), 11);
    const int prevLine = p.budgetLine({ .empresa = k.empresa(planLetter), .catec = "3.1.90.01.00", .fonteStn = k.fonte(planLetter), .dotac = 4000 });
    // Gives DEMP_ACUMULADA_ANT 80*m and DLIQ_ACUMULADA_ANT 60*m. The 13 on 1 March counts only in
    // a year-end run such as bimester 6.
    p.commitment({ .ficha = prevLine, .date = p.day(2, 28), .amount = 80 * m, .catec = "3.1.90.01.01", .catecStn = "3.1.90.01.01", .liquidated = 60 * m });
    p.commitment({ .ficha = prevLine, .date = p.day(3, 1), .amount = 13, .catec = "3.1.90.01.01", .catecStn = "3.1.90.01.01" });
}

TEST(Anexo4Run, BothPlansOfEveryYearStoredTogether)
{
    for (const YearCase &k : yearCases()) {
        SCOPED_TRACE(k.year);
        Anexo4Fixture f(k.year);
        plan(f, k, QStringLiteral("P"));
        plan(f, k, QStringLiteral("F"));
        // The previous run's rows of the bimester are replaced; typed rows stay.
        f.typedRow(C::kReceita, "P", k.revenueRow, { { QStringLiteral("ACUMULADA_ANT"), 1.0 } }, 1);
        // A leftover row of code 999 for the same bimester and plan, which the run has to delete.
        f.rows.insert(QStringLiteral("ANEXO_RREO_04"),
            { { "BIMESTRE", "1" }, { "CODIGO", 999 }, { "TIPO_RELATORIO", "RECEITA" }, { "TIPO_PLANO", "P" } });

        auto annex = f.annex(1);
        ASSERT_TRUE(annex->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_TRUE(f.errors.isEmpty());
        // The code-999 row is expected to read as -999999.0, which shows that it was removed.
        EXPECT_EQ(f.stored(C::kReceita, "P", 999, "ACUMULADA", 1), -999999.0);
        // Exactly one row carries the previous year in ANO: the typed row, which survives the
        // delete.
        EXPECT_EQ(f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_04 WHERE ANO = ?"),
                          { QString::number(k.year - 1) })
                      .value(0, 0)
                      .toInt(),
            1);
        // Both plans end up stored in the same table for the same bimester.
        EXPECT_GT(f.storedRows(1, "P"), 0);
        EXPECT_GT(f.storedRows(1, "F"), 0);

        for (const QString &planLetter : { QStringLiteral("P"), QStringLiteral("F") }) {
            SCOPED_TRACE(planLetter.toStdString());
            const double m = planLetter == QLatin1String("P") ? 1 : 2;
            const auto revenue = [&](int code, const char *column) {
                return f.stored(C::kReceita, planLetter, code, QLatin1String(column), 1);
            };
            const auto expense = [&](int code, const char *column) {
                return f.stored(C::kDespesa, planLetter, code, QLatin1String(column), 1);
            };
            EXPECT_EQ(revenue(k.revenueRow, "DOT_INICIAL"), 1000 * m);
            // 1000*m plus the 10*m forecast change.
            EXPECT_EQ(revenue(k.revenueRow, "DOT_ATUAL"), 1010 * m);
            EXPECT_EQ(revenue(k.revenueRow, "ACUMULADA"), 300 * m);
            // From the previous exercise's database, up to the same day a year earlier.
            EXPECT_EQ(revenue(k.revenueRow, "ACUMULADA_ANT"), 70 * m);
            // The total equals the single detail row, since no other revenue was seeded.
            EXPECT_EQ(revenue(k.revenueTotal, "ACUMULADA"), 300 * m);
            EXPECT_EQ(revenue(k.revenueTotal, "ACUMULADA_ANT"), 70 * m);

            EXPECT_EQ(expense(k.expenseRow, "DOT_INICIAL"), 5000 * m);
            // 5000*m plus the 100*m change made within bimester 1.
            EXPECT_EQ(expense(k.expenseRow, "DOT_ATUAL"), 5100 * m);
            EXPECT_EQ(expense(k.expenseRow, "DEMP_ACUMULADA"), 250 * m);
            EXPECT_EQ(expense(k.expenseRow, "DLIQ_ACUMULADA"), 200 * m);
            EXPECT_EQ(expense(k.expenseRow, "DEMP_ACUMULADA_ANT"), 80 * m);
            EXPECT_EQ(expense(k.expenseRow, "DLIQ_ACUMULADA_ANT"), 60 * m);
            EXPECT_EQ(expense(k.expenseRow, "RP_NAO_PROCESSADO"), 0); // bimester 1
            // Paid columns are read from 2021; before, a detail row keeps them empty.
            EXPECT_EQ(expense(k.expenseRow, "DPAG_ACUMULADA"), k.year >= 2021 ? 150 * m : 0);
            EXPECT_EQ(expense(k.expenseTotal, "DEMP_ACUMULADA"), 250 * m);
            // The result row: revenue total less each expense stage.
            EXPECT_EQ(expense(k.resultRow, "DEMP_ACUMULADA"), 50 * m);
            // 300*m of revenue minus 200*m liquidated.
            EXPECT_EQ(expense(k.resultRow, "DLIQ_ACUMULADA"), 100 * m);
            // 70*m of previous revenue minus 80*m of previous commitments.
            EXPECT_EQ(expense(k.resultRow, "DEMP_ACUMULADA_ANT"), -10 * m);
            // 1000*m of revenue dotation minus 5000*m of expense dotation.
            EXPECT_EQ(expense(k.resultRow, "DOT_INICIAL"), -4000 * m);
        }
    }
}

TEST(Anexo4Run, PreviousColumnsFromTypedRowsWithoutThePreviousDatabase)
{
    {
        // 2020 without the previous database nor typed rows: refused before anything changes.
        Anexo4Fixture f(2020, false);
        f.rows.insert(QStringLiteral("ANEXO_RREO_04"),
            { { "BIMESTRE", "1" }, { "CODIGO", 4 }, { "TIPO_RELATORIO", "RECEITA" }, { "TIPO_PLANO", "P" } });
        // The run declines, with one prompt and no error.
        EXPECT_FALSE(f.annex(1)->CALCULA_ANEXO4(false, false));
        ASSERT_EQ(f.prompter.texts().size(), 1);
        EXPECT_TRUE(f.prompter.texts().first().startsWith(
            QStringLiteral("A base de 2019, bem como os valores digitados não foram encontrados.\r")));
        // The existing row is still the only one for bimester 1.
        EXPECT_EQ(f.storedRows(1), 1);
    }
    {
        // Typed rows of the bimester stand in for the database.
        const YearCase &k = yearCases().at(1);
        Anexo4Fixture f(2020, false);
        plan(f, k, QStringLiteral("P"));
        f.typedRow(C::kReceita, "P", 4, { { QStringLiteral("ACUMULADA_ANT"), 77.5 } }, 1);
        f.typedRow(C::kDespesa, "P", 2,
            { { QStringLiteral("DEMP_ACUMULADA_ANT"), 33.0 }, { QStringLiteral("DLIQ_ACUMULADA_ANT"), 22.0 },
                { QStringLiteral("RP_NAO_PROCESSADO_ANT"), 5.0 } },
            1);
        f.typedRow(C::kDireitoRpps, "P", 1, { { QStringLiteral("ACUMULADA_ANT"), 12.0 } }, 1);
        // Another layout's typed rows are not this run's.
        f.layout = QStringLiteral("N");
        f.typedRow(C::kReceita, "P", 5, { { QStringLiteral("ACUMULADA_ANT"), 99.0 } }, 1);
        f.layout = QStringLiteral("S");
        ASSERT_TRUE(f.annex(1)->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_EQ(f.stored(C::kReceita, "P", 4, "ACUMULADA_ANT", 1), 77.5);
        EXPECT_EQ(f.stored(C::kReceita, "P", 5, "ACUMULADA_ANT", 1), 0);
        // The revenue total picks up the typed 77.5, so the sums run after the typed values are
        // applied.
        EXPECT_EQ(f.stored(C::kReceita, "P", 33, "ACUMULADA_ANT", 1), 77.5);
        EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DEMP_ACUMULADA_ANT", 1), 33);
        EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DLIQ_ACUMULADA_ANT", 1), 22);
        EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "RP_NAO_PROCESSADO_ANT", 1), 0); // bimester 6 only
        EXPECT_EQ(f.stored(C::kDireitoRpps, "P", 1, "ACUMULADA_ANT", 1), 12);
        // Typed values are kept per plan: plan F has none and gets 0.
        EXPECT_EQ(f.stored(C::kReceita, "F", 4, "ACUMULADA_ANT", 1), 0);
    }
    {
        // From 2021 the run goes ahead with zeros.
        const YearCase &k = yearCases().at(2);
        // 2021 with no previous database and no typed rows.
        Anexo4Fixture f(2021, false);
        plan(f, k, QStringLiteral("P"));
        ASSERT_TRUE(f.annex(1)->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
        // No prompt, because the missing previous data is not asked about from 2021 on.
        EXPECT_TRUE(f.prompter.texts().isEmpty());
        EXPECT_EQ(f.stored(C::kReceita, "P", 3, "ACUMULADA", 1), 300);
        EXPECT_EQ(f.stored(C::kReceita, "P", 3, "ACUMULADA_ANT", 1), 0);
        EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DEMP_ACUMULADA_ANT", 1), 0);
    }
}

TEST(Anexo4Run, SixthBimesterCarriesUnprocessedCommitmentsAndDivisorGivesThousands)
{
    const YearCase &k = yearCases().at(2);
    Anexo4Fixture f(2021);
    plan(f, k, QStringLiteral("P"));
    // The previous exercise's commitments up to 31.12: 80 + 13 committed, 60 liquidated.
    auto annex = f.annex(6, 1000);
    ASSERT_TRUE(annex->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
    // The year's commitments: 250 + 999 committed, 200 + 999 liquidated, in thousands.
    EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DEMP_ACUMULADA", 6), 1.25);
    // Committed minus liquidated: (1249 - 1199) / 1000 = 0.05.
    EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "RP_NAO_PROCESSADO", 6), 0.05);
    // Previous exercise at year end: (93 - 60) / 1000 = 0.033, stored as 0.03.
    EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "RP_NAO_PROCESSADO_ANT", 6), 0.03);
    // Row 7 totals row 2, the only expense detail seeded.
    EXPECT_EQ(f.stored(C::kDespesa, "P", 7, "RP_NAO_PROCESSADO", 6), 0.05);
    // Rounded once per value read, sums formed from the stored values.
    EXPECT_EQ(f.stored(C::kReceita, "P", 3, "ACUMULADA", 6), 0.35);
    EXPECT_EQ(f.stored(C::kReceita, "P", 23, "ACUMULADA", 6), 0.35);
    // 0.35 of revenue total minus 1.20 liquidated (1199 / 1000 = 1.199, rounded) gives -0.85.
    EXPECT_DOUBLE_EQ(f.stored(C::kDespesa, "P", 8, "DLIQ_ACUMULADA", 6), -0.85);
}

// The SP court's layout of 2022: one plan-"P" pass over the pension entity's ledger entries.
TEST(Anexo4Run, SpCourtLayoutOf2022)
{
    // Bimester 2 leaves out the May update and bimester 6 takes it in.
    for (int bimester : { 2, 6 }) {
        SCOPED_TRACE(bimester);
        Anexo4Fixture f(2022);
        f.layout = QStringLiteral("N");
        AccountingRows &r = f.rows;
        // Adds one ledger entry on the 10th of the month. ug defaults to 8, the entity the layout
        // reads.
        const auto entry = [&](const char *balco, int month, double debit, double credit, const char *codre,
                               const char *cdcatec, int ug = 8) {
            r.ledgerEntry({ .balco = QString::fromLatin1(balco), .date = r.day(month, 10), .debit = debit,
                .credit = credit, .ug = ug, .codre = QString::fromLatin1(codre),
                .cdcatec = QString::fromLatin1(cdcatec) });
        };
        // Row 3, servants' active contributions: forecast, its updates, receipts.
        entry("521110000", 1, 1000, 0, "1215.01.1.01", "");
        entry("521210000", 2, 200, 0, "1215.01.1.01", "");
        entry("521210000", 5, 30, 0, "1215.01.1.01", ""); // after bimester 2
        entry("621200000", 4, 0, 500, "1215.01.1.01", "");
        // Rows 26 to 28 take their own accounts whatever the revenue code.
        entry("451320101", 3, 0, 900, "9999.99", "");
        // Its 40 lands in row 26 and is subtracted in total row 29.
        entry("621300000", 3, 0, 40, "", "");
        // Expense: retirements, and an element both row 31 and row 36 would take.
        entry("522110100", 1, 2000, 0, "", "3.1.90.01.01");
        entry("622130100", 2, 0, 300, "", "3.1.90.01.01");
        entry("622130300", 2, 0, 250, "", "3.1.90.01.01");
        entry("622130100", 3, 0, 70, "", "3.1.90.08.01");
        // Other entities' entries never reach the layout.
        entry("621200000", 4, 0, 10000, "1215.01.1.01", "", 9);
        entry("622130100", 2, 0, 10000, "", "3.1.90.01.01", 1);
        // The previous exercise's receipt gives row 3 an ACUMULADA_ANT of 77.
        f.previous->ledgerEntry({ .balco = "621200000", .date = f.previous->day(4, 10), .credit = 77, .ug = 8,
            .codre = "1215.01.1.01" });

        ASSERT_TRUE(f.annex(bimester)->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
        // This layout stores plan P only, in 41 rows.
        EXPECT_EQ(f.storedRows(bimester, "F"), 0);
        EXPECT_EQ(f.storedRows(bimester, "P"), 41);
        const auto revenue = [&](int code, const char *column) {
            return f.stored(C::kReceita, "P", code, QLatin1String(column), bimester);
        };
        const auto expense = [&](int code, const char *column) {
            return f.stored(C::kDespesa, "P", code, QLatin1String(column), bimester);
        };
        // 200 updated in February; bimester 6 also counts the 30 from May.
        const double updates = bimester == 6 ? 230 : 200;
        EXPECT_EQ(revenue(3, "DOT_INICIAL"), 1000);
        EXPECT_EQ(revenue(3, "DOT_ATUAL"), 1000 + updates);
        EXPECT_EQ(revenue(3, "DOT_PREV"), 1000 + updates);
        // The April receipt of 500; entity 9's 10000 is excluded.
        EXPECT_EQ(revenue(3, "ACUMULADA"), 500);
        EXPECT_EQ(revenue(3, "ACUMULADA_ANT"), 77);
        EXPECT_EQ(revenue(27, "ACUMULADA"), 900);
        EXPECT_EQ(revenue(26, "ACUMULADA"), 40);
        // 500 + 900 of revenue, minus the 40 of row 26.
        EXPECT_EQ(revenue(29, "ACUMULADA"), 500 + 900 - 40);
        EXPECT_EQ(revenue(29, "DOT_PREV"), 1000 + updates);

        EXPECT_EQ(expense(34, "DOT_INICIAL"), 2000);
        // 300 + 250 from the two entries on element 3.1.90.01.01.
        EXPECT_EQ(expense(34, "DEMP_ACUMULADA"), 550);
        // Only the 250 entry counts as liquidated.
        EXPECT_EQ(expense(34, "DLIQ_ACUMULADA"), 250);
        EXPECT_EQ(expense(34, "DPAG_ACUMULADA"), 0);
        // At bimester 6, committed minus liquidated: 550 - 250 = 300.
        EXPECT_EQ(expense(34, "RP_NAO_PROCESSADO"), bimester == 6 ? 300 : 0);
        EXPECT_EQ(expense(36, "DEMP_ACUMULADA"), 70);
        EXPECT_EQ(expense(31, "DEMP_ACUMULADA"), 0); // counted once, in row 36
        // 550 from row 34 plus 70 from row 36.
        EXPECT_EQ(expense(40, "DEMP_ACUMULADA"), 620);
        EXPECT_EQ(expense(40, "DPAG_ACUMULADA"), 0);
        // Row 41 pairs the revenue forecast to the bimester with the commitments and the
        // revenue received with the liquidations.
        EXPECT_EQ(expense(41, "DOT_INICIAL"), 1000 - 2000);
        // The forecast up to the bimester minus the 620 committed.
        EXPECT_EQ(expense(41, "DEMP_ACUMULADA"), 1000 + updates - 620);
        // The 1360 of revenue received minus the 250 liquidated.
        EXPECT_EQ(expense(41, "DLIQ_ACUMULADA"), 1360 - 250);
    }
}

// The demo pension regime in the demo's exercises (2021 and 2020, one code structure) gives
// a plausible annex for both plans.
TEST(Anexo4Run, DemoPensionRegime)
{
    Anexo4Fixture f(2021);
    // Gives the previous database a CADCLI row for 2020 and SP before the demo script fills both
    // databases.
    f.db.previous()->exec(QStringLiteral("INSERT INTO CADCLI (EMPRESA, MEXER, EST) VALUES (1, '2020', 'SP')"));
    const QString script = QStringLiteral(VQT_SOURCE_DIR "/db/demo/pension.sql");
    SqlScriptRunner::runFile(f.db.connection(), script);
    SqlScriptRunner::runFile(*f.db.previous(), script);
    // Bimester 6, so unprocessed commitments and year-end values are filled.
    ASSERT_TRUE(f.annex(6)->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
    for (const QString &plan : { QStringLiteral("P"), QStringLiteral("F") }) {
        SCOPED_TRACE(plan.toStdString());
        EXPECT_GT(f.stored(C::kReceita, plan, 23, "ACUMULADA", 6), 0);
        EXPECT_GT(f.stored(C::kReceita, plan, 23, "ACUMULADA_ANT", 6), 0);
        // Committed above liquidated, which is what leaves RP_NAO_PROCESSADO above 0.
        EXPECT_GT(f.stored(C::kDespesa, plan, 7, "DEMP_ACUMULADA", 6), f.stored(C::kDespesa, plan, 7, "DLIQ_ACUMULADA", 6));
        EXPECT_GT(f.stored(C::kDespesa, plan, 7, "RP_NAO_PROCESSADO", 6), 0);
        EXPECT_GT(f.stored(C::kDespesa, plan, 7, "DEMP_ACUMULADA_ANT", 6), 0);
        EXPECT_GT(f.stored(C::kAporte, plan, 1, "ACUMULADA", 6), 0);
    }
    EXPECT_GT(f.stored(C::kDireitoRpps, "P", 1, "ACUMULADA", 6), 0);
    EXPECT_GT(f.stored(C::kRecAdm, "F", 2, "ACUMULADA", 6), 0);
    EXPECT_GT(f.stored(C::kDespAdm, "F", 5, "DEMP_ACUMULADA", 6), 0);
}

TEST(Anexo4Run, AFailingPlanFStoreKeepsTheRowsOfBothPlans)
{
    const YearCase &k = yearCases().at(3);
    Anexo4Fixture f(2022);
    plan(f, k, QStringLiteral("P"));
    plan(f, k, QStringLiteral("F"));
    ASSERT_TRUE(f.annex(1)->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
    const int storedP = f.storedRows(1, "P");
    const int storedF = f.storedRows(1, "F");

    // A plan-P receipt of 1 added after the first run. The later checks for 300 show that it is
    // never stored.
    f.rows.receipt(f.rows.revenueLine({ .codre = k.codre, .empresa = 8, .fonteStn = "1.800" }), f.rows.day(2, 1), 1);
    // A trigger that raises E_PLANO_F on any plan-F insert into ANEXO_RREO_04, so the second run
    // fails while storing.
    f.db.execScript(QStringLiteral("CREATE EXCEPTION E_PLANO_F 'plano F recusado';\n"
                                   "SET TERM ^ ;\n"
                                   "CREATE TRIGGER ANEXO4_RECUSA_F FOR ANEXO_RREO_04 BEFORE INSERT AS BEGIN\n"
                                   "  IF (NEW.TIPO_PLANO = 'F') THEN EXCEPTION E_PLANO_F;\n"
                                   "END^\n"
                                   "SET TERM ; ^\n"));
    // The failure is reported through the return value and exactly one error carrying the
    // exception text.
    EXPECT_FALSE(f.annex(1)->CALCULA_ANEXO4(false, false));
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors.first().contains(QStringLiteral("plano F recusado"))) << f.errors.first().toStdString();
    // Both plans' row counts match the first run, so plan P's delete and insert do not survive the
    // failed plan-F insert.
    EXPECT_EQ(f.storedRows(1, "P"), storedP);
    EXPECT_EQ(f.storedRows(1, "F"), storedF);
    EXPECT_EQ(f.stored(C::kReceita, "P", 3, "ACUMULADA", 1), 300);

    // NAO_SALVA: computed, nothing stored or deleted.
    f.db.exec(QStringLiteral("DROP TRIGGER ANEXO4_RECUSA_F"));
    // The second argument set to true (NAO_SALVA) makes the run succeed without writing, so the
    // added receipt still doesn't show.
    EXPECT_TRUE(f.annex(1)->CALCULA_ANEXO4(false, true));
    EXPECT_EQ(f.stored(C::kReceita, "P", 3, "ACUMULADA", 1), 300);
}

TEST(Anexo4Run, YearsAndLayoutsWithoutAVariantAreRefusedBeforeAnyDelete)
{
    // 2023 has no variant, and layout N is served only for 2022 in SP.
    for (const auto &[year, layout, state] : { std::tuple { 2023, "S", "SP" }, std::tuple { 2021, "N", "SP" },
             std::tuple { 2022, "N", "RO" } }) {
        SCOPED_TRACE(testing::Message() << year << layout << state);
        Anexo4Fixture f(year, true, QString::fromLatin1(state));
        f.layout = QString::fromLatin1(layout);
        f.rows.insert(QStringLiteral("ANEXO_RREO_04"), { { "BIMESTRE", "2" }, { "CODIGO", 1 },
                                                           { "TIPO_RELATORIO", "RECEITA" }, { "TIPO_PLANO", "P" },
                                                           { "LAYOUT_STN", f.layout } });
        EXPECT_FALSE(f.annex(2)->CALCULA_ANEXO4(false, false));
        // The preloaded row survives, so the refusal comes before the delete.
        EXPECT_EQ(f.storedRows(2), 1);
        // Exactly one message, as either an error or a prompt.
        EXPECT_EQ(f.errors.size() + f.prompter.texts().size(), 1);
    }
}

TEST(Anexo4Run, CreationChecksItsArguments)
{
    Anexo4Fixture f(2022);
    Connection &c = f.db.connection();
    const auto make = [&](const QString &ini, const QString &fim, const QString &bim, int divisor, const QString &layout) {
        // Arguments in order: connection, previous database, start date, end date, bimester, then
        // the remaining flags, divisor and layout.
        return TDM_RREO_ANEXO4(c, f.db.previous(), ini, fim, bim, true, "04", divisor, false, false, layout);
    };
    // An empty layout is accepted.
    EXPECT_NO_THROW(make("01.03.2022", "30.04.2022", "2", 1, ""));
    // A start date not in dd.MM.yyyy form throws AppError at construction.
    EXPECT_THROW(make("2022-03-01", "30.04.2022", "2", 1, "S"), AppError);
    // 31.04 is not a real date and is refused, not rolled over.
    EXPECT_THROW(make("01.03.2022", "31.04.2022", "2", 1, "S"), AppError);
    // Extra text appended to a date is refused, so it never reaches a query.
    EXPECT_THROW(make("01.03.2022", "30.04.2022' OR 1=1 --", "2", 1, "S"), AppError);
    // Bimester 7 is refused.
    EXPECT_THROW(make("01.03.2022", "30.04.2022", "7", 1, "S"), AppError);
    // A divisor of 0 is refused.
    EXPECT_THROW(make("01.03.2022", "30.04.2022", "2", 0, "S"), AppError);
    // A layout containing a quote is refused.
    EXPECT_THROW(make("01.03.2022", "30.04.2022", "2", 1, "S'"), AppError);
    // The two-letter layout SP is refused.
    EXPECT_THROW(make("01.03.2022", "30.04.2022", "2", 1, "SP"), AppError);
}

} // namespace
} // namespace vqt

/*
 * Unit-tests the static assembly steps of TDmMontaAnexo4 on an in-memory AnnexWorkTable, with no
 * database involved. Each test builds a context with anexo4Context and lays out the rows for its
 * year, plan, layout and state through catalogue, which calls SetLinhasRelatorio. It then writes
 * detail values with set and calls SetSomaLinhas group by group, or FazResultado pair by pair,
 * before reading the totals back. The catalogue has to exist first, because set and valueOf find
 * rows by code and section. GetFiltro is checked on its own, on the SQL text it returns for a
 * year, section, layout and previous-database flag.
 */
#include "annexes/engine/annex_work_table.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "annexes/rreo/anexo04/anexo4_context.h"
#include "annexes/rreo/anexo04/anexo4_table.h"
#include "annexes/rreo/anexo04/tdm_monta_anexo4.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using C = Anexo4Catalogue;
using M = TDmMontaAnexo4;

// End date passed to GetFiltro by every call that does not test the date itself, in the same
// dd.MM.yyyy form as the other dates here.
const QString kEnd = QStringLiteral("30.04.2021");

// Builds a bimester-2 context that defaults to plan P, layout S and state MG, so a test names only
// what it varies. 2019 gets a pension-entity filter and later years get a source filter.
Anexo4Context anexo4Context(int year, const QString &plan = QStringLiteral("P"), const QString &layout = QStringLiteral("S"),
    const QString &state = QStringLiteral("MG"))
{
    Anexo4Context c;
    c.year = year;
    c.layout = layout;
    c.state = state;
    c.period = QStringLiteral("2");
    c.plano = plan;
    c.filtroPrevidencia = year == 2019 ? QStringLiteral("AND (TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = 'P') ")
                                       : QStringLiteral(" AND (D.FONTE_STN LIKE '_.410%') ");
    c.filtroDotacaoAltAuxiliar = QStringLiteral("+ Y.DOT_ALTER_2");
    return c;
}

// Returns a table that holds only the catalogue rows of the context, with no values yet. The row
// set depends on year, plan, layout, state and anoLinha, as CatalogueByYearPlanAndLayout shows.
AnnexWorkTable catalogue(const Anexo4Context &c)
{
    AnnexWorkTable table(Anexo4Table::definition());
    M::SetLinhasRelatorio(c, table);
    return table;
}

// Writes one cell and stops the test at once when setValueOf finds no row of that code in that
// section. It names both, so a catalogue change shows up here rather than as a wrong total later.
void set(AnnexWorkTable &t, const QString &section, int code, const QString &column, double value)
{
    ASSERT_TRUE(t.setValueOf(code, column, value, section)) << section.toStdString() << " " << code;
}

TEST(TDmMontaAnexo4, RevenueTotalOfPlanPLeavesTheActuarialContributionsOut)
{
    // 2021 plan "P": "23" = "1+19+17-", and row 1 holds row 17 through row 15.
    AnnexWorkTable t = catalogue(anexo4Context(2021));
    set(t, C::kReceita, 3, QStringLiteral("ACUMULADA"), 100.10);
    set(t, C::kReceita, 17, QStringLiteral("ACUMULADA"), 40.05);
    set(t, C::kReceita, 20, QStringLiteral("ACUMULADA"), 7.5);
    set(t, C::kReceita, 3, QStringLiteral("DOT_INICIAL"), 1000);
    // This single group call is enough to fill every revenue total asserted below.
    M::SetSomaLinhas(anexo4Context(2021), t, 1);
    EXPECT_DOUBLE_EQ(t.valueOf(15, QStringLiteral("ACUMULADA"), C::kReceita), 40.05);
    // 140.15 = 100.10 from row 3 plus 40.05 from row 17. Row 20's 7.5 goes to row 19 instead.
    EXPECT_DOUBLE_EQ(t.valueOf(1, QStringLiteral("ACUMULADA"), C::kReceita), 140.15);
    EXPECT_DOUBLE_EQ(t.valueOf(19, QStringLiteral("ACUMULADA"), C::kReceita), 7.5);
    // 140.15 + 7.5 - 40.05 = 107.6, so row 17 is counted inside row 1 and then taken off again.
    EXPECT_DOUBLE_EQ(t.valueOf(23, QStringLiteral("ACUMULADA"), C::kReceita), 107.6);
    // The formula applies column by column, so the 1000 of DOT_INICIAL in row 3 reaches row 23 the
    // same way.
    EXPECT_DOUBLE_EQ(t.valueOf(23, QStringLiteral("DOT_INICIAL"), C::kReceita), 1000);
    // DOT_PREV starts null: a sum row gets 0 from its empty detail rows, a detail row stays null.
    EXPECT_EQ(t.value(t.find(23, C::kReceita), QStringLiteral("DOT_PREV")), QVariant(0.0));
    EXPECT_TRUE(t.value(t.find(3, C::kReceita), QStringLiteral("DOT_PREV")).isNull());
    EXPECT_TRUE(t.value(t.find(3, C::kReceita), QStringLiteral("DPAG_ACUMULADA")).isNull());
    // ACUMULADA_ANT reads 0 rather than null on a detail row, unlike DOT_PREV and DPAG_ACUMULADA.
    EXPECT_EQ(t.value(t.find(3, C::kReceita), QStringLiteral("ACUMULADA_ANT")), QVariant(0.0));
}

TEST(TDmMontaAnexo4, ExpenseSumsStayInTheirSectionAndEndWithTheResult)
{
    // 2019: "16" = "01+04+"; codes written "01" reach row 1; "DESP_ADM"-like rows of another
    // section with the same code do not count.
    Anexo4Context c = anexo4Context(2019, QStringLiteral("F"));
    AnnexWorkTable t = catalogue(c);
    set(t, C::kDespesa, 2, QStringLiteral("DEMP_ACUMULADA"), 10);
    set(t, C::kDespesa, 3, QStringLiteral("DEMP_ACUMULADA"), 5);
    set(t, C::kDespesa, 6, QStringLiteral("DEMP_ACUMULADA"), 20);
    set(t, C::kDespesa, 6, QStringLiteral("DPAG_ACUMULADA"), 3);
    set(t, C::kDespesa, 14, QStringLiteral("DEMP_ACUMULADA"), 1.25);
    set(t, C::kAporte, 2, QStringLiteral("DEMP_ACUMULADA"), 999); // another section's row 2
    set(t, C::kReceita, 4, QStringLiteral("ACUMULADA"), 100);
    M::SetSomaLinhas(c, t, 1);
    M::SetSomaLinhas(c, t, 2);
    // 10 + 5 from rows 2 and 3. The 999 in the kAporte row 2 stays out.
    EXPECT_DOUBLE_EQ(t.valueOf(1, QStringLiteral("DEMP_ACUMULADA"), C::kDespesa), 15);
    // 20 from row 6 plus 1.25 from row 14.
    EXPECT_DOUBLE_EQ(t.valueOf(4, QStringLiteral("DEMP_ACUMULADA"), C::kDespesa), 21.25);
    // 15 + 21.25 from rows 1 and 4.
    EXPECT_DOUBLE_EQ(t.valueOf(16, QStringLiteral("DEMP_ACUMULADA"), C::kDespesa), 36.25);
    EXPECT_DOUBLE_EQ(t.valueOf(16, QStringLiteral("DPAG_ACUMULADA"), C::kDespesa), 3);
    // Plan "F" has no row 27: the revenue total is current plus capital revenue.
    EXPECT_DOUBLE_EQ(t.valueOf(33, QStringLiteral("ACUMULADA"), C::kReceita), 100);
    // Result row 17: revenue 33 minus expense 16, revenue ACUMULADA against each expense stage.
    EXPECT_DOUBLE_EQ(t.valueOf(17, QStringLiteral("DEMP_ACUMULADA"), C::kDespesa), 63.75);
    EXPECT_DOUBLE_EQ(t.valueOf(17, QStringLiteral("DLIQ_ACUMULADA"), C::kDespesa), 100);
    // 100 of revenue minus the 3 paid in row 6.
    EXPECT_DOUBLE_EQ(t.valueOf(17, QStringLiteral("DPAG_ACUMULADA"), C::kDespesa), 97);
    EXPECT_DOUBLE_EQ(t.valueOf(17, QStringLiteral("RP_NAO_PROCESSADO"), C::kDespesa), 0);
    // Sections without formulas are never written.
    EXPECT_FALSE(M::FazSoma(t, 1, QStringLiteral("2+"), C::kAporte));
}

TEST(TDmMontaAnexo4, ResultRowByYearAndPair)
{
    // One year, plan and requested pair, with the revenue and expense sections and total rows the
    // pair combines and the row that FazResultado writes.
    struct Case
    {
        int year;
        QString plan;
        int pair;
        QString revenueSection;
        int revenueTotal;
        QString expenseSection;
        int expenseTotal;
        int result;
    };
    const QList<Case> cases {
        { 2019, "P", 1, C::kReceita, 33, C::kDespesa, 16, 17 },
        { 2019, "P", 2, C::kReceita, 33, C::kDespesa, 16, 17 }, // 2019: one pair whatever is asked
        { 2019, "P", 3, C::kReceita, 33, C::kDespesa, 16, 17 },
        { 2020, "P", 1, C::kReceita, 33, C::kDespesa, 12, 13 },
        { 2020, "F", 2, C::kRecAdm, 2, C::kDespAdm, 3, 4 },
        { 2021, "P", 1, C::kReceita, 23, C::kDespesa, 7, 8 },
        { 2021, "F", 2, C::kRecAdm, 2, C::kDespAdm, 5, 6 },
        { 2022, "P", 3, C::kRecPrevTes, 3, C::kDespPrevTes, 4, 5 }, // the treasury's benefits
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.year << " pair " << k.pair);
        const Anexo4Context c = anexo4Context(k.year, k.plan);
        AnnexWorkTable t = catalogue(c);
        set(t, k.revenueSection, k.revenueTotal, QStringLiteral("ACUMULADA"), 500);
        set(t, k.revenueSection, k.revenueTotal, QStringLiteral("DOT_INICIAL"), 800);
        set(t, k.expenseSection, k.expenseTotal, QStringLiteral("DLIQ_ACUMULADA"), 120.35);
        set(t, k.expenseSection, k.expenseTotal, QStringLiteral("DOT_INICIAL"), 700);
        // ASSERT, since a false return means the year offers no such pair and the reads below
        // would then be meaningless.
        ASSERT_TRUE(M::FazResultado(c, t, k.pair));
        // 500 of revenue minus 120.35 liquidated.
        EXPECT_DOUBLE_EQ(t.valueOf(k.result, QStringLiteral("DLIQ_ACUMULADA"), k.expenseSection), 379.65);
        // The same difference on the dotations: 800 - 700.
        EXPECT_DOUBLE_EQ(t.valueOf(k.result, QStringLiteral("DOT_INICIAL"), k.expenseSection), 100);
        // The result row also records the context's plan letter.
        EXPECT_EQ(t.text(t.find(k.result, k.expenseSection), QStringLiteral("TIPO_PLANO")), k.plan);
    }
    AnnexWorkTable none = catalogue(anexo4Context(2022));
    // 2023 has no result pairs, so FazResultado declines even on a 2022 table.
    EXPECT_FALSE(M::FazResultado(anexo4Context(2023), none, 1));
}

TEST(TDmMontaAnexo4, CatalogueByYearPlanAndLayout)
{
    // Counts the rows whose TIPO_RELATORIO equals section; each bool comparison adds 0 or 1.
    const auto count = [](const Anexo4Context &c, const QString &section) {
        AnnexWorkTable t = catalogue(c);
        int n = 0;
        for (int row = 0; row < t.rowCount(); ++row)
            n += t.text(row, QStringLiteral("TIPO_RELATORIO")) == section;
        return n;
    };
    // 2019: plan "P" has the actuarial row 27, the reserve and the assets; "F" has neither.
    EXPECT_GE(catalogue(anexo4Context(2019)).find(27, C::kReceita), 0);
    EXPECT_LT(catalogue(anexo4Context(2019, "F")).find(27, C::kReceita), 0);
    // Plan P of 2019 holds two rows across kRppsOrc and kRppsAnt together.
    EXPECT_EQ(count(anexo4Context(2019), C::kRppsOrc) + count(anexo4Context(2019), C::kRppsAnt), 2);
    EXPECT_EQ(count(anexo4Context(2019, "F"), C::kDireitoRpps), 0);
    EXPECT_EQ(count(anexo4Context(2020, "F"), C::kDespAdm), 4);
    EXPECT_EQ(count(anexo4Context(2022, "F"), C::kDireitoAdm), 3);
    // The SP court's layout: revenue rows 1-29, expense rows 30-41; another state: nothing.
    AnnexWorkTable sp = catalogue(anexo4Context(2022, "P", "N", "SP"));
    // 41 = 29 revenue rows plus 12 expense rows.
    EXPECT_EQ(sp.rowCount(), 41);
    EXPECT_EQ(sp.text(sp.find(41), QStringLiteral("TIPO_RELATORIO")), C::kDespesa);
    EXPECT_EQ(sp.text(sp.find(29), QStringLiteral("TIPO_RELATORIO")), C::kReceita);
    // For 2022, a state other than SP with layout N gets an empty table rather than an error.
    EXPECT_EQ(catalogue(anexo4Context(2022, "P", "N", "RO")).rowCount(), 0);
    EXPECT_EQ(catalogue(anexo4Context(2023)).rowCount(), 0);
    // 2019 to 2021 take their national list whatever the layout.
    EXPECT_EQ(catalogue(anexo4Context(2020, "P", "N", "RO")).rowCount(), catalogue(anexo4Context(2020)).rowCount());

    // Typing rows (ANO set): 2022 plan "F" keeps the pension result row, not the
    // administration's; 2021 drops both; no sum group writes a result row then.
    Anexo4Context typing = anexo4Context(2022, "F");
    // Setting anoLinha gives the typing rows, and each of them carries that value in ANO.
    typing.anoLinha = QStringLiteral("2021");
    AnnexWorkTable t = catalogue(typing);
    EXPECT_GE(t.find(8, C::kDespesa), 0);
    EXPECT_LT(t.find(6, C::kDespAdm), 0);
    EXPECT_EQ(t.text(t.find(8, C::kDespesa), QStringLiteral("ANO")), QStringLiteral("2021"));
    // The same anoLinha with year 2021 lays out neither result row.
    typing.year = 2021;
    AnnexWorkTable t2021 = catalogue(typing);
    EXPECT_LT(t2021.find(8, C::kDespesa), 0);
    EXPECT_LT(t2021.find(6, C::kDespAdm), 0);
    // Groups the year does not list change nothing.
    AnnexWorkTable t2019 = catalogue(anexo4Context(2019));
    // A snapshot of every cell, so the comparison below catches any write, including a null turned
    // into 0.
    const QList<QVariantList> before = t2019.rows();
    for (int group : { 3, 4, 5, 6 })
        M::SetSomaLinhas(anexo4Context(2019), t2019, group);
    EXPECT_EQ(t2019.rows(), before);
}

TEST(TDmMontaAnexo4, GetFiltroByYearLayoutAndState)
{
    // No text outside the years, sections and layouts served.
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2023), 4, 1, false, {}, kEnd).isEmpty());
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2019), 1, 6, false, {}, kEnd).isEmpty());
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2022, "P", "N", "SP"), 1, 3, false, {}, kEnd).isEmpty());
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2022, "P", "N", "RO"), 3, 1, false, {}, kEnd).isEmpty());
    // For SP's N layout only the pair 3, 1 returns text here; the pair 1, 3 above is empty.
    EXPECT_FALSE(M::GetFiltro(anexo4Context(2022, "P", "N", "SP"), 3, 1, false, {}, kEnd).isEmpty());

    // RS kept the 2021 revenue codes in 2022; the fund stays 2022's.
    const QString rs = M::GetFiltro(anexo4Context(2022, "P", "S", "RS"), 3, 1, false, {}, kEnd);
    EXPECT_TRUE(rs.contains(QStringLiteral("'1218.01.1%'")));
    EXPECT_FALSE(rs.contains(QStringLiteral("'1215.01.1%'")));
    EXPECT_TRUE(rs.contains(QStringLiteral("_.800%")));
    // Without RS, 2022 uses its own revenue codes.
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2022), 3, 1, false, {}, kEnd).contains(QStringLiteral("'1215.01.1%'")));
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2022, "P", "S", "RS"), 2, 2, false, {}, kEnd)
                    .contains(QStringLiteral("'3.1.90.01.01%'")));

    // 2020 and 2021 serve both databases with one text; 2019 asks the previous codes.
    for (int year : { 2020, 2021 })
        for (int section : { 1, 6 })
            EXPECT_EQ(M::GetFiltro(anexo4Context(year), 4, section, true, {}, kEnd),
                M::GetFiltro(anexo4Context(year), 4, section, false, {}, kEnd))
                << year << " section " << section;
    const QString current2019 = M::GetFiltro(anexo4Context(2019), 4, 1, false, {}, kEnd);
    const QString previous2019 = M::GetFiltro(anexo4Context(2019), 4, 1, true, {}, kEnd);
    // For 2019 the flag switches the revenue codes: the current ones without it, the previous
    // exercise's with it.
    EXPECT_TRUE(current2019.contains(QStringLiteral("'1218.01.1%'")));
    EXPECT_FALSE(current2019.contains(QStringLiteral("'1210.04.2%'")));
    EXPECT_TRUE(previous2019.contains(QStringLiteral("'1210.04.2%'")));
    EXPECT_FALSE(previous2019.contains(QStringLiteral("'1218.01.1%'")));

    // 2022's fund follows the plan; the end date is the one passed in.
    const QString f = M::GetFiltro(anexo4Context(2022, "F"), 3, 1, false, {}, QStringLiteral("28.02.2021"));
    // Plan F picks the _.801 fund and not the _.800 one.
    EXPECT_TRUE(f.contains(QStringLiteral("_.801%")));
    EXPECT_FALSE(f.contains(QStringLiteral("_.800%")));
    // The end date is embedded in quotes, exactly as passed in.
    EXPECT_TRUE(f.contains(QStringLiteral("'28.02.2021'")));
    // The auxiliary split is read for the pass's plan; the bimester-6 column when set.
    Anexo4Context sixth = anexo4Context(2021, "F");
    // The text of sqlRpNaoProcessado is copied into the expense query, next to
    // filtroDotacaoAltAuxiliar set by anexo4Context.
    sixth.sqlRpNaoProcessado = QStringLiteral(", SUM(1) AS NPROCESSADA ");
    const QString expense = M::GetFiltro(sixth, 2, 2, false, {}, kEnd);
    EXPECT_TRUE(expense.contains(QStringLiteral("ANEXO_RREO_04_AUXILIAR")));
    EXPECT_TRUE(expense.contains(QStringLiteral("'F'")));
    EXPECT_TRUE(expense.contains(QStringLiteral("NPROCESSADA")));
    EXPECT_TRUE(expense.contains(QStringLiteral("+ Y.DOT_ALTER_2")));
    // The asset sections take the balance up to the date asked.
    EXPECT_TRUE(M::GetFiltro(anexo4Context(2021), 1, 5, false, QStringLiteral("31.12.2020"), kEnd)
                    .contains(QStringLiteral("31.12.2020")));
}

} // namespace
} // namespace vqt

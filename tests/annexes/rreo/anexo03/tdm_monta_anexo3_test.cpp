/*
 * Tests the static builders of TDmMontaAnexo3, using the national layout for SP unless a case says
 * otherwise. GetFiltro returns empty text for codes, years, states or comparisons it has no query
 * for, and specific SQL fragments for known rows. SetLinhasRelatorio fills a work table with the
 * year's catalogue, or leaves it empty when the state has none.
 */
#include "annexes/engine/annex_work_table.h"
#include "annexes/rreo/anexo03/anexo3_context.h"
#include "annexes/rreo/anexo03/anexo3_table.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Leaves the deduction flags and binding filters unset, unlike the state-pieces helper.
Anexo3Context context(
    int year, const QString &layout = QStringLiteral("S"), const QString &state = QStringLiteral("SP"))
{
    Anexo3Context c;
    c.year = year;
    c.layout = layout;
    c.state = state;
    c.period = QStringLiteral("04");
    c.filtroContr = QStringLiteral(" AND (Y.CODRE NOT LIKE '1218.03%') ");
    return c;
}

TEST(TDmMontaAnexo3, CodesWithoutAQueryGetAnEmptyText)
{
    const Anexo3Context c = context(2022);
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(c, 29, true, "<=", "04").isEmpty()); // a sum row
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(c, 99, true, "<=", "04").isEmpty());
    // The 2019 structure has no row 30, though the 2022 one does.
    EXPECT_TRUE(
        TDmMontaAnexo3::GetFiltro(context(2019), 30, true, "<=", "04").isEmpty()); // no row 30 in 2019
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(context(2023), 3, true, "<=", "04").isEmpty());
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(context(2022, "N", "MG"), 3, true, "<=", "04").isEmpty());
    // An operator carrying extra SQL gives empty text rather than a query; ">=" with month "5" is
    // accepted.
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(c, 3, true, "<= '1' OR 1=1 --", "04").isEmpty());
    EXPECT_FALSE(TDmMontaAnexo3::GetFiltro(c, 3, true, ">=", "5").isEmpty());
}

TEST(TDmMontaAnexo3, QueryPieces)
{
    const Anexo3Context c2022 = context(2022);
    // The FUNDEB row has no deduction part; the pension-investment row of the previous
    // structure selects nothing.
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(c2022, 28, true, "<=", "04").contains("AND (Y.CODRE LIKE '-1')"));
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(c2022, 34, false, ">=", "5").contains("AND (Y.CODRE = '-1')"));
    // Entity type 8 only, through the entity join.
    const QString row26 = TDmMontaAnexo3::GetFiltro(c2022, 26, true, "<=", "04");
    // The entity-type restriction needs the join on TABEMPRESA by company.
    EXPECT_TRUE(row26.contains("INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA"));
    EXPECT_TRUE(row26.contains("T.TIPO = 8"));
    // The 2019 structure's contributions row carries the unit filter, on both aliases.
    const QString row8 = TDmMontaAnexo3::GetFiltro(context(2019), 8, true, "<=", "04");
    // The unit filter written for alias Y is applied to alias X as well.
    EXPECT_TRUE(row8.contains("(Y.CODRE NOT LIKE '1218.03%')"));
    EXPECT_TRUE(row8.contains("(X.CODRE NOT LIKE '1218.03%')"));
    // RS in 2022 keeps the 2020 codes.
    EXPECT_TRUE(
        TDmMontaAnexo3::GetFiltro(context(2022, "S", "RS"), 16, true, "<=", "04").contains("'1718.01.2%'"));
    // SP 2022 uses a different revenue code prefix for the same row 16.
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(c2022, 16, true, "<=", "04").contains("'1711.51.0%'"));
}

TEST(TDmMontaAnexo3, CatalogueByYear)
{
    AnnexWorkTable table(Anexo3Table::definition());
    TDmMontaAnexo3::SetLinhasRelatorio(context(2022), table);
    // The 2022 national catalogue lays out 35 rows, ending with header code 0.
    ASSERT_EQ(table.rowCount(), 35);
    EXPECT_EQ(table.code(table.rowCount() - 1), 0);
    // find maps a code to its row index in the table.
    const int row28 = table.find(28);
    EXPECT_EQ(table.value(row28, QStringLiteral("NIVEL_2")).toInt(), 4);
    EXPECT_EQ(table.text(table.find(29), QStringLiteral("TIPO_IMPRESSAO")), QStringLiteral("2"));
    EXPECT_EQ(table.text(table.find(34), QStringLiteral("DESCRICAO")),
        QStringLiteral("  Rendimentos de Aplicações de Recursos Previdenciários "));

    AnnexWorkTable none(Anexo3Table::definition());
    // MG has no catalogue, so nothing is appended.
    TDmMontaAnexo3::SetLinhasRelatorio(context(2022, QStringLiteral("N"), QStringLiteral("MG")), none);
    EXPECT_EQ(none.rowCount(), 0);
}

} // namespace
} // namespace vqt

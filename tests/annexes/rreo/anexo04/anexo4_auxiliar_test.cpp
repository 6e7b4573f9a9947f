/*
 * Tests the annex 4 auxiliary dotation table, which splits an element's dotation across its
 * sub-elements, separately for plans "P" and "F". Each test builds an Anexo4Fixture for a year,
 * seeds accounting rows, takes the annex for bimester 2 and drives its Anexo4Auxiliar.
 * MONTA_TABELA_AUXILIAR_DOTACAO writes the rows, and BUSCA_DADOS_AUXILIAR loads the QueryTables
 * that later edits, saves and zeroing work on. A save is refused while an edited element still has
 * an amount left to split. Results are checked by SQL on ANEXO_RREO_04_AUXILIAR and through the
 * fixture's prompter texts.
 */
#include "anexo4_fixture.h"
#include "annexes/rreo/anexo04/anexo4_auxiliar.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo4Fixture;
using C = Anexo4Catalogue;

// The condition is appended as is after the plan filter, which already ends in a space, so it must
// start with "AND".
int auxiliaryRows(const Anexo4Fixture &f, const QString &plan, const QString &condition = {})
{
    return f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_04_AUXILIAR WHERE TIPO_PLANO = ? ") + condition,
                  { plan })
        .value(0, 0)
        .toInt();
}

// A failed locate only records a non-fatal failure that names the element, and the column is still
// read afterwards.
double remaining(QueryTable &totals, const QString &element, const char *column)
{
    EXPECT_TRUE(totals.locate(QStringLiteral("CATEGORIA"), element)) << element.toStdString();
    return totals.fieldByName(QLatin1String(column)).asFloat();
}

// The bimester picks the change column, so the default of 2 writes DOT_ALTER_2. This ASSERT only
// leaves the helper, so the calling test carries on after a failed locate.
void setSplit(QueryTable &rows, const QString &subElement, double dotation, double alteration, int bimester = 2)
{
    ASSERT_TRUE(rows.locate(QStringLiteral("CATEC_DESDOBRO"), subElement)) << subElement.toStdString();
    rows.edit();
    rows.fieldByName(QStringLiteral("DOT_INICIAL")).setValue(dotation);
    rows.fieldByName(QStringLiteral("DOT_ALTER_") + QString::number(bimester)).setValue(alteration);
    rows.post();
}

TEST(Anexo4Auxiliar, BuildWritesTheFiftyFourSubElementsOncePerPlan)
{
    Anexo4Fixture f(2022);
    // This bimester-2 annex row is checked at the end to show that building the table leaves the
    // annex rows alone.
    f.rows.insert(QStringLiteral("ANEXO_RREO_04"),
        { { "BIMESTRE", "2" }, { "CODIGO", 1 }, { "TIPO_RELATORIO", "RECEITA" }, { "TIPO_PLANO", "P" } });
    auto annex = f.annex(2);
    Anexo4Auxiliar &aux = annex->auxiliar();
    ASSERT_TRUE(aux.MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("P")));
    ASSERT_TRUE(aux.MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("F")));
    EXPECT_FALSE(aux.INSERCAO());
    for (const QString &plan : { QStringLiteral("P"), QStringLiteral("F") }) {
        EXPECT_EQ(auxiliaryRows(f, plan), 54);
        EXPECT_EQ(auxiliaryRows(f, plan,
                      QStringLiteral("AND (DOT_INICIAL <> 0 OR DOT_ALTER_1 <> 0 OR DOT_ALTER_2 <> 0 OR "
                                     "DOT_ALTER_3 <> 0 OR DOT_ALTER_4 <> 0 OR DOT_ALTER_5 <> 0 OR DOT_ALTER_6 <> 0)")),
            0);
    }
    // The three elements hold 28, 16 and 10 sub-elements, which add up to the 54 rows of each
    // plan.
    EXPECT_EQ(auxiliaryRows(f, "P", QStringLiteral("AND CATEC = '3.1.90.91.00'")), 28);
    EXPECT_EQ(auxiliaryRows(f, "P", QStringLiteral("AND CATEC = '3.1.90.92.00'")), 16);
    EXPECT_EQ(auxiliaryRows(f, "P", QStringLiteral("AND CATEC = '3.1.90.94.00'")), 10);
    const SqlRows same = f.db.query(QStringLiteral(
        "SELECT DESCRICAO FROM ANEXO_RREO_04_AUXILIAR WHERE TIPO_PLANO = 'F' AND CATEC_DESDOBRO IN "
        "('3.1.90.92.98', '3.1.90.94.98')"));
    ASSERT_EQ(same.size(), 2);
    EXPECT_EQ(same.value(0, 0), same.value(1, 0));
    EXPECT_TRUE(same.value(0, 0).toString().startsWith(QStringLiteral(" INDENIZAÇÕES POR DEMISSÃO")));

    // A second build stores nothing and says so; the annex rows were never touched.
    f.prompter.clear();
    // A second build of the same plan returns false, shows a single message and adds no rows.
    EXPECT_FALSE(aux.MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("P")));
    EXPECT_EQ(f.prompter.texts().size(), 1);
    EXPECT_EQ(auxiliaryRows(f, "P"), 54);
    EXPECT_FALSE(aux.INSERCAO());
    EXPECT_EQ(f.storedRows(2), 1);
}

TEST(Anexo4Auxiliar, RemainingAmountsFollowTheEditsAndGateTheSave)
{
    Anexo4Fixture f(2022);
    auto &r = f.rows;
    // Element 3.1.90.91 of plan "P": 1000 budgeted, changes of 300 in bimester 1 and 200 in 2.
    const int p = r.budgetLine({ .empresa = 8, .catec = "3.1.90.91.00", .fonteStn = "1.800", .dotac = 1000 });
    r.dotationChange(p, r.day(1, 20), 300);
    r.dotationChange(p, r.day(3, 20), 200);
    r.dotationChange(p, r.day(5, 2), 999); // after the bimester
    // Plan "F" takes its changes in the bimester only.
    const int fl = r.budgetLine({ .empresa = 8, .catec = "3.1.90.92.00", .fonteStn = "1.801", .dotac = 50 });
    r.dotationChange(fl, r.day(1, 20), 11);
    r.dotationChange(fl, r.day(4, 1), 5);
    // A treasury line on source 1.500 belongs to neither plan, so each totals table keeps one
    // record.
    r.budgetLine({ .empresa = 1, .catec = "3.1.90.94.00", .fonteStn = "1.500", .dotac = 70 }); // no plan

    auto annex = f.annex(2);
    Anexo4Auxiliar &aux = annex->auxiliar();
    ASSERT_TRUE(aux.MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("P")));
    ASSERT_TRUE(aux.MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("F")));
    aux.BUSCA_DADOS_AUXILIAR();
    QueryTable &totals = aux.cdsDotCatec();
    ASSERT_EQ(totals.recordCount(), 1);
    EXPECT_EQ(remaining(totals, "3.1.90.91.00", "VALOR_TOTAL_DOT_RESTANTE"), 1000);
    EXPECT_EQ(remaining(totals, "3.1.90.91.00", "VALOR_TOTAL_ALT_RESTANTE"), 500);
    ASSERT_EQ(aux.cdsDotCatec_F().recordCount(), 1);
    EXPECT_EQ(remaining(aux.cdsDotCatec_F(), "3.1.90.92.00", "VALOR_TOTAL_ALT_RESTANTE"), 5);
    // The current element's sub-elements are shown.
    EXPECT_EQ(aux.cdsGeral().recordCount(), 28);

    // Splitting 600.10 and 399.80 out of 1000 leaves 0.10 of dotation, and splitting 500 of the
    // 500 in changes leaves nothing.
    setSplit(aux.cdsGeral(), "3.1.90.91.09", 600.10, 500);
    setSplit(aux.cdsGeral(), "3.1.90.91.15", 399.80, 0);
    EXPECT_DOUBLE_EQ(remaining(totals, "3.1.90.91.00", "VALOR_TOTAL_DOT_RESTANTE"), 0.10);
    EXPECT_DOUBLE_EQ(remaining(totals, "3.1.90.91.00", "VALOR_TOTAL_ALT_RESTANTE"), 0);

    // Refused while the changed element keeps a remaining amount, naming it.
    f.prompter.clear();
    // The save is refused because 0.10 is still unsplit, and no dotation reaches the stored rows.
    EXPECT_FALSE(aux.SALVA_BANCO_AUXILIAR());
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_TRUE(f.prompter.texts().first().startsWith(Anexo4Auxiliar::kRemainingNotZero));
    EXPECT_TRUE(f.prompter.texts().first().contains(QStringLiteral("3.1.90.91.00")));
    EXPECT_EQ(auxiliaryRows(f, "P", QStringLiteral("AND DOT_INICIAL <> 0")), 0);

    // The same row edited twice moves only the difference.
    setSplit(aux.cdsGeral(), "3.1.90.91.15", 399.85, 0);
    setSplit(aux.cdsGeral(), "3.1.90.91.15", 399.90, 0);
    EXPECT_DOUBLE_EQ(remaining(totals, "3.1.90.91.00", "VALOR_TOTAL_DOT_RESTANTE"), 0);
    f.prompter.clear();
    EXPECT_TRUE(aux.SALVA_BANCO_AUXILIAR());
    EXPECT_EQ(f.prompter.texts(), QStringList { Anexo4Auxiliar::kSaved });
    const SqlRows stored = f.db.query(QStringLiteral(
        "SELECT DOT_INICIAL, DOT_ALTER_2 FROM ANEXO_RREO_04_AUXILIAR WHERE TIPO_PLANO = 'P' AND CATEC_DESDOBRO = "
        "'3.1.90.91.09'"));
    EXPECT_DOUBLE_EQ(stored.value(0, 0).toDouble(), 600.10);
    EXPECT_DOUBLE_EQ(stored.value(0, 1).toDouble(), 500);
    EXPECT_EQ(auxiliaryRows(f, "F", QStringLiteral("AND DOT_INICIAL <> 0")), 0);

    // Opened again, the split is whole; zeroing gives the amounts back, stored only by a save.
    aux.BUSCA_DADOS_AUXILIAR();
    EXPECT_DOUBLE_EQ(remaining(aux.cdsDotCatec(), "3.1.90.91.00", "VALOR_TOTAL_DOT_RESTANTE"), 0);
    // Index 2 matches no plan and index 1 is plan "F", whose rows were already zero, so only index
    // 0 changes the totals.
    aux.ZERA_REGISTRO(2); // no such plan: nothing
    aux.ZERA_REGISTRO(1); // plan "F": its rows were zero
    aux.ZERA_REGISTRO(0);
    EXPECT_DOUBLE_EQ(remaining(aux.cdsDotCatec(), "3.1.90.91.00", "VALOR_TOTAL_DOT_RESTANTE"), 1000);
    EXPECT_DOUBLE_EQ(remaining(aux.cdsDotCatec(), "3.1.90.91.00", "VALOR_TOTAL_ALT_RESTANTE"), 500);
    // Zeroing is not saved, so the stored sub-elements .09 and .15 still hold their dotations.
    EXPECT_EQ(auxiliaryRows(f, "P", QStringLiteral("AND DOT_INICIAL <> 0")), 2);
}

TEST(Anexo4Auxiliar, TheSplitReachesThePlansExpenseDotations)
{
    Anexo4Fixture f(2022);
    auto &r = f.rows;
    r.budgetLine({ .empresa = 8, .catec = "3.1.90.01.00", .fonteStn = "1.800", .dotac = 1000 });
    auto annex = f.annex(2);
    ASSERT_TRUE(annex->auxiliar().MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("P")));
    // A judicial sentence of a retired servant counts as a retirement (row 2).
    f.db.exec(QStringLiteral("UPDATE ANEXO_RREO_04_AUXILIAR SET DOT_INICIAL = 400, DOT_ALTER_1 = 7, DOT_ALTER_2 = 50 "
                             "WHERE CATEC_DESDOBRO = '3.1.90.91.09'"));
    ASSERT_TRUE(annex->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DOT_INICIAL"), 1400);
    EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DOT_ATUAL"), 1450); // from 2021 the bimester's own column
    // The split was stored only under plan "P", so plan "F" gets nothing from it.
    EXPECT_EQ(f.stored(C::kDespesa, "F", 2, "DOT_INICIAL"), 0);
}

TEST(Anexo4Auxiliar, ClearingTheTableIsFor2020Only)
{
    // After APAGA_TABELA the year 2020 keeps no plan "F" rows, while 2021 keeps all 54.
    for (int year : { 2020, 2021 }) {
        Anexo4Fixture f(year);
        auto annex = f.annex(2);
        ASSERT_TRUE(annex->auxiliar().MONTA_TABELA_AUXILIAR_DOTACAO(QStringLiteral("F")));
        annex->auxiliar().APAGA_TABELA();
        EXPECT_EQ(auxiliaryRows(f, "F"), year == 2020 ? 0 : 54) << year;
    }
}

} // namespace
} // namespace vqt

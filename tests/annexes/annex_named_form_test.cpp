/*
 * Checks that three annex classes, built from their Opcoes struct, hold the same context as when
 * built from the long positional argument list. Each test builds one annex both ways on the same
 * fixture database. It then runs one set of expectations over the pair, so a value stored in the
 * wrong slot by either form fails there.
 */
#include "annexes/rgf/anexo01/tdm_rgf_anexo1.h"
#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"
#include "annexes/rreo/anexo12/tdm_rreo_anexo12.h"
#include "support/fixture_db.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// The named form hands every argument to the same place as the positional one. The
// arguments checked are the ones a swap would pass unnoticed: runs of same-typed values
// (first and last day, bimester and its printed reference, the five opening balances).
class AnnexNamedForm : public ::testing::Test
{
protected:
    // Each test gets its own fixture database with one client row whose EST is MG.
    AnnexNamedForm()
        : db(FixtureDb::Options { 2022, true, false })
    {
        db.insertClient({ { QStringLiteral("EST"), QStringLiteral("MG") } });
    }

    FixtureDb db;
};

TEST_F(AnnexNamedForm, Rreo12PassesEveryArgumentWhereThePositionalFormDoes)
{
    // The test stops here when there is no previous connection. Without this, both forms would get
    // null and the comparison of connections at the end would prove nothing.
    Connection *previous = db.previous();
    ASSERT_NE(previous, nullptr);
    // The five trailing integers are all different, so if any two were swapped, an expectation
    // below would fail.
    TDM_RREO_ANEXO12 positional(db.connection(), QStringLiteral("S"), QStringLiteral("01.03.2022"),
        QStringLiteral("30.04.2022"), QStringLiteral("2"), false, QStringLiteral("04"), 10, true, true, true,
        previous, 15, 25, 35, 45, 55);

    TDM_RREO_ANEXO12::Opcoes o;
    o.dataIni = QStringLiteral("01.03.2022");
    o.dataFim = QStringLiteral("30.04.2022");
    o.bimestre = QStringLiteral("2");
    o.apaga = false;
    o.bimestreRefer = QStringLiteral("04");
    o.divisor = 10;
    o.notaExp = true;
    o.errata = true;
    o.layout1506 = true;
    o.connAnt = previous;
    o.controlePercAnoAnt = 15;
    o.controlePercAnosAnt = 25;
    o.controleRestosAnoAnt = 35;
    o.controleRestosAnosAnt = 45;
    o.controleTotalRestosAnoAnt = 55;
    TDM_RREO_ANEXO12 named(db.connection(), o);

    // Each control value comes back divided by the divisor: 15 / 10 gives 1.5, and so on up to 55
    // / 10, which gives 5.5.
    for (const TDM_RREO_ANEXO12 *annex : { &positional, &named }) {
        const Anexo12Context &c = annex->context();
        EXPECT_EQ(c.period, QStringLiteral("2"));
        // The day.month.year text "30.04.2022" is read as QDate(2022, 4, 30).
        EXPECT_EQ(c.dataFim, QDate(2022, 4, 30));
        EXPECT_EQ(c.divisor, 10); // the opening balances are divided by it
        EXPECT_FALSE(c.deleteFirst);
        EXPECT_TRUE(c.layout1506);
        EXPECT_DOUBLE_EQ(c.controlePercentualAnoAnterior, 1.5);
        EXPECT_DOUBLE_EQ(c.controlePercentualAnosAnteriores, 2.5);
        EXPECT_DOUBLE_EQ(c.controleRestosAnoAnterior, 3.5);
        EXPECT_DOUBLE_EQ(c.controleRestosAnosAnteriores, 4.5);
        EXPECT_DOUBLE_EQ(c.controleTotalRestosAnoAnterior, 5.5);
    }
    // The pointers themselves are compared, so both forms must store the same previous connection.
    EXPECT_EQ(named.context().previousConnection, positional.context().previousConnection);
}

TEST_F(AnnexNamedForm, Rreo6AndRgf1PassTheirOwnValuesWhereThePositionalFormDoes)
{
    TDM_RREO_ANEXO6 positional6(db.connection(), QStringLiteral("S"), QStringLiteral("01.03.2022"),
        QStringLiteral("30.04.2022"), QStringLiteral("2"), true, QStringLiteral("2"), 1, false, false, 10, 20, 30, 40,
        50);
    TDM_RREO_ANEXO6::Opcoes o6;
    o6.dataIni = QStringLiteral("01.03.2022");
    o6.dataFim = QStringLiteral("30.04.2022");
    o6.bimestre = QStringLiteral("2");
    o6.bimestreRefer = QStringLiteral("2");
    o6.valorPagamento = 10;
    o6.valorMetaNominal = 20;
    o6.valorMetaPrimaria = 30;
    o6.valorOutrosAjustes = 40;
    o6.ajustesRelativos = 50;
    // The fields the named form leaves unset keep the struct's defaults. The checks cover only the
    // dates and the two targets, 20 and 30, which sit between the values 10 and 40 in the
    // positional list.
    TDM_RREO_ANEXO6 named6(db.connection(), o6);
    for (const TDM_RREO_ANEXO6 *annex : { &positional6, &named6 }) {
        EXPECT_EQ(annex->context().dataIni, QDate(2022, 3, 1));
        EXPECT_EQ(annex->context().dataFim, QDate(2022, 4, 30));
        EXPECT_DOUBLE_EQ(annex->VALOR_META_NOMINAL(), 20);
        EXPECT_DOUBLE_EQ(annex->VALOR_META_PRIMARIA(), 30);
    }

    // A state court's layout: there the month filter is the caller's to choose.
    TDM_RGF_ANEXO1 positional1(db.connection(), nullptr, nullptr, QStringLiteral("N"), QStringLiteral("08"), true, 1,
        false, false, false, QStringLiteral("UG"), QStringLiteral("3"), QStringLiteral("0002"), true);
    TDM_RGF_ANEXO1::Opcoes o1;
    o1.layoutStn = QStringLiteral("N");
    o1.mes = QStringLiteral("08");
    o1.filtroMesReferencia = true;
    o1.tipoEntidade = QStringLiteral("UG");
    o1.tipoUG = QStringLiteral("3");
    o1.entidade = QStringLiteral("0002");
    TDM_RGF_ANEXO1 named1(db.connection(), nullptr, nullptr, o1);
    // Mes, tipoEntidade, tipoUG and entidade are all strings. The different values "08", "UG", "3"
    // and "0002" show whether each one ends up in its own field.
    for (const TDM_RGF_ANEXO1 *annex : { &positional1, &named1 }) {
        const Rgf1Context &c = annex->context();
        EXPECT_EQ(c.period, QStringLiteral("08"));
        EXPECT_EQ(c.tipoEntidade, QStringLiteral("UG"));
        EXPECT_EQ(c.tipoUG, QStringLiteral("3"));
        EXPECT_EQ(c.entidade, QStringLiteral("0002"));
        EXPECT_EQ(c.layout, QStringLiteral("N"));
        EXPECT_TRUE(c.filtroMesReferencia);
    }
}

} // namespace
} // namespace vqt

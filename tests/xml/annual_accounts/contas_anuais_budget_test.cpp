/*
 * Checks how the annual-accounts generator places budget rows into its sections. Each test seeds
 * database rows, calls run(), and reads the produced document back as flattened "path=text"
 * leaves. One test compares the whole document with a golden file, and others check chosen leaves.
 * One compares anexo01 with the budget-law document that TdmXML_LOA builds from the same rows, and
 * a parameterized suite checks one anexo01 rounding or deduction rule per case. Seeding always
 * comes before run(), because the generator reads the database during that call.
 */
#include "contas_anuais_budget.h"
#include "contas_anuais_fixture.h"
#include "support/qt_printers.h"
#include "xml/export/tdm_xml_loa.h"

#include <gtest/gtest.h>
#include <map>

namespace vqt::xml::test {
namespace {

class ContasAnuaisBudget : public ::testing::Test, public ContasAnuaisFixture
{
protected:
    // Cuts each leaf of the named section down to its last "element=text" segment. Rows of
    // different units or lines therefore look alike but keep document order, and tests can compare
    // them with bare element names.
    QStringList section(const QString &name) { return sectionLeaves(document(), name); }
};

TEST_F(ContasAnuaisBudget, TheBudgetsEdgeRowsReachTheirSections)
{
    fx.db.execScript(QString::fromUtf8(kContasBudget));
    run();
    // Besides the golden comparison, expectGolden first requires the document to be well-formed.
    expectGolden(QStringLiteral("budget_Contas_Anuais.XML"));
}

// What the golden shows, said case by case.
TEST_F(ContasAnuaisBudget, EachSectionFollowsItsRules)
{
    fx.db.execScript(QString::fromUtf8(kContasBudget));
    run();
    const QStringList all = leaves(document());
    // This checks presence anywhere in the document, so for repeated groups such as unidadeA06 or
    // despesaA11 it does not tell which unit or line carried the leaf.
    auto has = [&all](const char *leaf) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(leaf))) << leaf;
    };
    // anexo01: sums of a place rounded once, halves to even; 95 negated; 71 intra-budget.
    has("anexo01/anexoDados01/receitaTributaria=1500001");
    has("anexo01/anexoDados01/receitasIntraorcamentarias=888");
    // Group 95's -1200.40 is negated and rounded once, giving 1200.
    has("anexo01/anexoDados01/deducaoTransferenciasFundeb=1200");
    has("anexo01/anexoDados01/despesaPessoalEncargosSociais=1384");
    // anexo02: natures folded to their element, short codes padded.
    has("anexo02/anexoDados02/despesasA02/despesaA02/codigoDespesa=31901100");
    has("anexo02/anexoDados02/despesasA02/despesaA02/valorDespesa=1334.50");
    has("anexo02/anexoDados02/despesasA02/despesaA02/codigoDespesa=319000");
    // anexo06: codes joined, function 99 and subfunction 999 out, negative as 0.00.
    has("anexo06/anexoDados06/orgaosA06/orgaoA06/codigoOrgao=102");
    has("anexo06/anexoDados06/orgaosA06/orgaoA06/unidadesA06/unidadeA06/codigoUnidadeGestora=102003");
    has("anexo06/anexoDados06/orgaosA06/orgaoA06/unidadesA06/unidadeA06/codigoUnidadeGestora=2050'1");
    // Chaining two filters keeps only anexo06 leaves that also contain the text. "ENCARGOS GERAIS"
    // marks the function-99 organ, whose absence here and presence in anexo09 below are both
    // checked.
    EXPECT_TRUE(all.filter(QStringLiteral("anexo06/")).filter(QStringLiteral("ENCARGOS GERAIS")).isEmpty());
    EXPECT_TRUE(all.filter(QStringLiteral("anexo06/")).filter(QStringLiteral("codigoSubfuncao=999")).isEmpty());
    // The positive check in anexo07 shows that subfunction 999 does reach the document, so its
    // absence from anexo06 comes from a filter rather than from missing data.
    EXPECT_FALSE(all.filter(QStringLiteral("anexo07/")).filter(QStringLiteral("codigoSubfuncao=999")).isEmpty());
    // anexo09: the 2-06 organ of function 99 is listed, with zeros; unit 205001 has
    // 1500.50 + 50 - 20 under function 12 and 300 under 10.
    EXPECT_FALSE(all.filter(QStringLiteral("anexo09/")).filter(QStringLiteral("ENCARGOS GERAIS")).isEmpty());
    has("anexo09/anexoDados09/orgaosA09/orgaoA09/unidadesA09/unidadeA09/valorFuncaoEducacao=1530.50");
    has("anexo09/anexoDados09/orgaosA09/orgaoA09/unidadesA09/unidadeA09/valorFuncaoSaude=300.00");
    // anexo10: codes cut to ten digits, receipts of the year only.
    has("anexo10/anexoDados10/receitasA10/receitaA10/codigoReceita=1321001101");
    has("anexo10/anexoDados10/receitasA10/receitaA10/valorArrecadado=90000.10");
    // anexo11: "ES" with appropriation is supplementary; kinds 0 and 5, negatives and
    // unregistered decrees out; the extra-budgetary unit is not listed but an extra line's
    // commitment of a listed unit counts.
    const QStringList a11 = section(QStringLiteral("anexo11"));
    // This is an exact list, so order counts and the extra-budgetary unit must be absent. The
    // expected order equals plain character order, since an apostrophe sorts before '0'.
    EXPECT_EQ(a11.filter(QStringLiteral("codigoUnidadeOrcamentaria=")),
        (QStringList { QStringLiteral("codigoUnidadeOrcamentaria=102003"),
            QStringLiteral("codigoUnidadeOrcamentaria=2050'1"), QStringLiteral("codigoUnidadeOrcamentaria=205001") }));
    has("anexo11/anexoDados11/unidadesDespesasA11/unidadeDespesasA11/despesasA11/despesaA11/codigoDespesa=33903000");
    has("anexo11/anexoDados11/unidadesDespesasA11/unidadeDespesasA11/despesasA11/despesaA11/"
        "valorCreditosOrcamentariosSuplementares=300.00");
    // Two values of one element are checked, each by presence only, so they may come from
    // different lines or units.
    has("anexo11/anexoDados11/unidadesDespesasA11/unidadeDespesasA11/despesasA11/despesaA11/"
        "valorCreditosEspeciaisExtraordinarios=60.00");
    has("anexo11/anexoDados11/unidadesDespesasA11/unidadeDespesasA11/despesasA11/despesaA11/"
        "valorCreditosEspeciaisExtraordinarios=200.00");
    has("anexo11/anexoDados11/unidadesDespesasA11/unidadeDespesasA11/despesasA11/despesaA11/valorRealizada=33.00");
}

// A line that carries earlier years' unpaid commitments has the unit they were inscribed
// in, as quadro02 reads it; paying or cancelling them in the year is not expense committed
// in it: anexo11 neither lists such a line (nature or none) nor lowers the unit's
// commitments by its cancellations.
TEST_F(ContasAnuaisBudget, EarlierYearsUnpaidCommitmentsAreNotTheYearsExpense)
{
    // Unit 010201 gets three lines. Ficha 1 is ordinary, with 400.00 committed in 2019. Ficha 2 is
    // extra-budgetary, with a 2018 commitment of 500.00 and its 2019 cancellation of -50.00
    // (PKEMPA 2, ANO_RESTO 2018). Ficha 3 is extra-budgetary with RPROC 'S' and no CATEC, and its
    // 70.00 committed in 2018 is cancelled in full in 2019.
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '02', '01', '010201', 'ADMINISTRAÇÃO');
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CODLO, CATEC, DOTAC, EXTRA)
        VALUES (1, '01', '02', '01', '010201', '3.3.90.39.00', 1000.00, 'N');
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CODLO, CATEC, DOTAC, EXTRA, BALCO, RPROC)
        VALUES (2, '01', '02', '01', '010201', '3.3.90.39.00', 0, 'S', '321100100', 'N');
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CODLO, DOTAC, EXTRA, BALCO, RPROC)
        VALUES (3, '01', '02', '01', '010201', 0, 'S', '321100200', 'S');
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (1, 1, 1, '2019-02-01', 'OR', 400.00);
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODLO_ANT, CATEC_ANT)
        VALUES (2, 2, 2, '2018-11-01', 'OR', 500.00, '010201', '3.3.90.39.00');
        INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT, CATEC_ANT)
        VALUES (3, 2, 2, 2, '2019-04-01', 'AN', -50.00, 2018, '010201', '3.3.90.39.00');
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODLO_ANT, CATEC_ANT)
        VALUES (4, 4, 3, '2018-12-01', 'OR', 70.00, '010201', '4.4.90.52.00');
        INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT, CATEC_ANT)
        VALUES (5, 4, 4, 3, '2019-05-01', 'AN', -70.00, 2018, '010201', '4.4.90.52.00');
    )"));
    run();
    // Keeping only leaves under despesaA11, across all units, lets the exact comparison below
    // prove that a single line is listed.
    const QStringList a11 = leaves(document()).filter(QStringLiteral("/despesaA11/"));
    const QString prefix = QStringLiteral("anexo11/anexoDados11/unidadesDespesasA11/unidadeDespesasA11/despesasA11/despesaA11/");
    // Ficha 2 has ficha 1's nature 3.3.90.39.00. Counting its 500.00 or its -50.00 would therefore
    // change this 400.00 (to 350.00 for the cancellation alone) rather than add a line.
    EXPECT_EQ(a11,
        (QStringList { prefix + QStringLiteral("codigoDespesa=33903900"),
            prefix + QStringLiteral("valorCreditosOrcamentariosSuplementares=0.00"),
            prefix + QStringLiteral("valorCreditosEspeciaisExtraordinarios=0.00"),
            prefix + QStringLiteral("valorRealizada=400.00") }));
}

// A balanced law: 8,420.00 of revenue and 250.00 of intra-budget revenue (the employer's
// pension contribution) less 1,470.00 of deductions (the FUNDEB's share of the FPM under 95
// and of the ICMS under 97, a restitution of police fees, a deduction of the deposits'
// income) are its 7,200.00 of appropriations.
const char *const kBalancedLaw = R"(
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('9100.00.0.0.00', 'DEDUÇÕES DA RECEITA TRIBUTÁRIA', 2, '9100.00.0.0.00');
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('9700.00.0.0.00', 'DEDUÇÕES PARA O FUNDEB', 2, '9700.00.0.0.00');
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1112.50.0.1.01', 1000.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '1121.01.0.1.01', 300.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (3, '1718.01.2.1.01', 5000.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (4, '1728.01.1.1.01', 2000.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (5, '1321.00.1.1.01', 120.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (6, '7218.03.1.1.01', 250.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (7, '9500.00.0.1.01', -1000.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (8, '9700.00.0.1.01', -400.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (9, '9121.01.0.1.01', -50.00);
    INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (10, '9321.00.1.1.01', -20.00);
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('1', 'PESSOAL E ENCARGOS SOCIAIS');
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('3', 'OUTRAS DESPESAS CORRENTES');
    INSERT INTO DESORC (GRUPO, CATEC, DOTAC) VALUES ('1', '3.1.90.11.00', 4750.00);
    INSERT INTO DESORC (GRUPO, CATEC, DOTAC) VALUES ('1', '3.1.91.13.00', 250.00);
    INSERT INTO DESORC (GRUPO, CATEC, DOTAC) VALUES ('3', '3.3.90.39.00', 2200.00);
)";

// Both documents of one law: the budget law's anexo01 balances, revenue with the
// intra-budget revenue less the three deductions being its expense, and the annual
// accounts show the same revenue side.
TEST_F(ContasAnuaisBudget, OneLawShowsOneRevenueSideInBothDocuments)
{
    fx.db.execScript(QString::fromUtf8(kBalancedLaw));
    run();
    // The budget-law generator runs over the same database and writes to the same output
    // directory. Its progress and refresh callbacks get empty handlers, so only the annual run
    // feeds the fixture's counters.
    TdmXML_LOA loa(fx.generatorServices());
    loa._Exercicio = QStringLiteral("2019");
    loa._Local = fx.outDir();
    loa.OnBar1 = [](bool, int) {};
    loa.OnAtualiza = [](bool) {};
    // GERA_LOA_XML returns the written file's name. ASSERT stops the test here because the reads
    // below need LOA.XML.
    ASSERT_EQ(loa.GERA_LOA_XML(), QStringLiteral("LOA.XML"));

    // Maps each element name under prefix to its text as an integer. toLongLong gives 0 for text
    // that is not a whole number, such as "1200.40", and a later leaf of the same name overwrites
    // an earlier one.
    const auto amounts = [](const QStringList &leaves, const QString &prefix) {
        std::map<QString, qint64> out;
        for (const QString &leaf : leaves) {
            if (!leaf.startsWith(prefix))
                continue;
            const QStringList nameValue = leaf.mid(prefix.size()).split(u'=');
            out[nameValue.at(0)] = nameValue.at(1).toLongLong();
        }
        return out;
    };
    // The lookups below use bare names, so this expects LOA's anexo01 elements directly below
    // anexo01. For the annual accounts, section() already drops the anexoDados01 level, hence the
    // empty prefix on the next line.
    const std::map<QString, qint64> law
        = amounts(leaves(fx.read(QStringLiteral("LOA.XML"))), QStringLiteral("anexo01/"));
    const std::map<QString, qint64> annual = amounts(section(QStringLiteral("anexo01")), QString());

    const QStringList revenue { QStringLiteral("receitaTributaria"), QStringLiteral("receitadeContribuicoes"),
        QStringLiteral("receitaPatrimonial"), QStringLiteral("receitaAgropecuaria"),
        QStringLiteral("receitaIndustrial"), QStringLiteral("receitadeServicos"),
        QStringLiteral("transferenciasCorrentes"), QStringLiteral("outrasReceitasCorrentes"),
        QStringLiteral("receitaOperacoesCredito"), QStringLiteral("receitaAlienacaoBens"),
        QStringLiteral("receitaAmortizacaoEmprestimos"), QStringLiteral("transferenciasCapital"),
        QStringLiteral("outrasReceitasCapital"), QStringLiteral("receitasIntraorcamentarias") };
    const QStringList deductions { QStringLiteral("deducaoRestituicoes"),
        QStringLiteral("deducaoTransferenciasFundeb"), QStringLiteral("outrasDeducoes") };
    const QStringList expense { QStringLiteral("despesaPessoalEncargosSociais"),
        QStringLiteral("despesaJurosEncargosDivida"), QStringLiteral("outrasDespesasCorrentes"),
        QStringLiteral("despesaInvestimentos"), QStringLiteral("despesaInversoesFinanceiras"),
        QStringLiteral("despesaAmortizacaoDivida"), QStringLiteral("reservaContingencia") };
    qint64 net = 0;
    // Each revenue and deduction element must exist in both documents with equal values.
    // Deductions are stored as positive numbers (see the 1400, 50 and 20 below), so net subtracts
    // them: 8420 + 250 - 1470 = 7200.
    for (const QString &name : revenue + deductions) {
        ASSERT_TRUE(law.count(name) && annual.count(name)) << name.toStdString();
        EXPECT_EQ(annual.at(name), law.at(name)) << name.toStdString();
        net += deductions.contains(name) ? -law.at(name) : law.at(name);
    }
    qint64 spent = 0;
    // std::map::at throws on a missing expense element, which gtest reports as a failure of the
    // test.
    for (const QString &name : expense)
        spent += law.at(name);
    EXPECT_EQ(net, 7200);
    EXPECT_EQ(spent, 7200);
    EXPECT_EQ(law.at(QStringLiteral("receitasIntraorcamentarias")), 250);
    EXPECT_EQ(law.at(QStringLiteral("receitaPatrimonial")), 120);
    // 1400 is 95's 1000 and 97's 400, each negated and then summed into one element.
    EXPECT_EQ(law.at(QStringLiteral("deducaoTransferenciasFundeb")), 1400);
    EXPECT_EQ(law.at(QStringLiteral("deducaoRestituicoes")), 50);
    EXPECT_EQ(law.at(QStringLiteral("outrasDeducoes")), 20);
}

// One anexo01 case. name gives the test's name and its printed form, rows is the SQL seeded before
// run(), and expected lists element and text pairs that must all be present.
struct Anexo01Case
{
    const char *name;
    const char *rows;
    QList<std::pair<const char *, const char *>> expected; // element, text
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Anexo01Case &c, std::ostream *os)
{
    *os << c.name;
}

// Adds the case parameter to the budget fixture, so each case gets its own fixture object and its
// own seeding.
class ContasAnuaisAnexo01 : public ContasAnuaisBudget, public ::testing::WithParamInterface<Anexo01Case>
{
};

TEST_P(ContasAnuaisAnexo01, RoundsEachCodesSumOnce)
{
    fx.db.execScript(QString::fromUtf8(GetParam().rows));
    run();
    const QStringList got = section(QStringLiteral("anexo01"));
    // Only the listed leaves are checked, so other anexo01 elements may hold any value. A miss
    // prints the whole section for comparison.
    for (const auto &[element, text] : GetParam().expected) {
        const QString leaf = QLatin1String(element) + u'=' + QLatin1String(text);
        EXPECT_TRUE(got.contains(leaf)) << leaf.toStdString() << "\n" << got.join(u'\n').toStdString();
    }
}

// Worked: 10.5 rounds to 10 and 11.5 to 12, halves going to even, and -1200.40 negated gives 1200.
// 700.50 + 0.50 gives 701, where rounding each row first would give 700 + 0. 500.60 + 100 gives
// 601 while receitaTributaria stays 0. The deductions give 1400, with 999's 600 adding nothing.
// Group 9's 300 is left out, and 40.5 rounds to 40. The lambda names each instance after its case,
// so case names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ContasAnuaisAnexo01,
    ::testing::Values(
        Anexo01Case { "HalfDownToEven",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('11', 'IMPOSTOS', 2, '11');
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1112.50.0.1.01', 10.5);)",
            { { "receitaTributaria", "10" } } },
        Anexo01Case { "HalfUpToEven",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1112.50.0.1.01', 11.5);)",
            { { "receitaTributaria", "12" } } },
        Anexo01Case { "FundebDeductionNegated",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '9500.00.0.1.01', -1200.40);)",
            { { "deducaoTransferenciasFundeb", "1200" } } },
        // RECEITA_NIVEL names group 13 after the item's level-2 row, RECTAB after its own:
        // two rows of one code, both counted (0.50 + 0.50 make one whole unit).
        Anexo01Case { "ACodeWithTwoNamesIsSummed",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('13', 'RECEITA PATRIMONIAL', 2, '13');
               INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('13.0', 'Receita Patrimonial', 1);
               INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('1321.00.1.1.01', 'REMUNERAÇÃO', 5, '13.0');
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1321.00.1.1.01', 700.50);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '1325.00.1.1.01', 0.50);)",
            { { "receitaPatrimonial", "701" } } },
        Anexo01Case { "IntraBudgetRevenueIsSeventy",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '7100.01.0.1.01', 500.60);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '8100.01.0.1.01', 100);)",
            { { "receitasIntraorcamentarias", "601" }, { "receitaTributaria", "0" } } },
        // 999 (the pension regime's resources of earlier years) deducts nothing.
        Anexo01Case { "EveryDeductionOnceInItsElement",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '9500.00.0.1.01', -1000);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '9700.00.0.1.01', -400);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (3, '9121.01.0.1.01', -59);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (4, '9321.00.1.1.01', -30);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (5, '9990.00.0.1.01', 600);)",
            { { "deducaoTransferenciasFundeb", "1400" }, { "deducaoRestituicoes", "59" },
                { "outrasDeducoes", "30" } } },
        Anexo01Case { "ReserveGroupOutAndNothingToDeduct",
            R"(INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('9', 'RESERVA');
               INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('6', 'AMORTIZAÇÃO');
               INSERT INTO DESORC (GRUPO, DOTAC) VALUES ('9', 300);
               INSERT INTO DESORC (GRUPO, DOTAC) VALUES ('6', 40.5);)",
            { { "despesaAmortizacaoDivida", "40" }, { "deducaoRestituicoes", "0" }, { "outrasDeducoes", "0" },
                { "despesasIntraorcamentarias", "0" } } }),
    [](const ::testing::TestParamInfo<Anexo01Case> &param) { return std::string(param.param.name); });

} // namespace
} // namespace vqt::xml::test

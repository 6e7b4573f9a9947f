/*
 * Tests the LOA XML export. Each test fills the fixture's database with budget rows, runs
 * TdmXML_LOA for the 2019 exercise into the fixture's output directory, and checks the resulting
 * LOA.XML in one of two ways: against a golden file, or by flattening it with leaves() into
 * path=value lines and looking for specific lines. Parameterized suites check how anexo01 sums its
 * revenue and expense groups, and which items disappear when a registry row is deleted. Other
 * tests check the run itself through the generator's callbacks, the failure path through DbError,
 * and the export dialog's path through TDMGeraXML.
 */
#include "platform/db/db_error.h"
#include "support/qt_printers.h"
#include "xml/annual_accounts/annual_budget_nests.h"
#include "xml/export/loa_annexes.h"
#include "xml/export/tdm_gera_xml.h"
#include "xml/export/tdm_xml_loa.h"
#include "xml_fixture.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vqt::xml {
namespace {

// The budget of 2019 with the edge rows of the document:
// - power 1 organ 02 ("102" in anexo06, "02" in anexo09) with unit 001 ("102001");
// - functions 02 and 21 (in anexo06 to anexo08, not in anexo09), alone in unit 205002;
// - actions of TIPO '1', '2' and NULL; ties of TIPO 'R', 'V', NULL and one not registered;
// - an organ (209), a unit (205003), a program (0099) and an action (9999) without their
//   registry rows, each on a line of its own;
// - appropriations of 1234.50, 1235.50 and 5,000,000,000.00; a line of function 99 and
//   one of an expense group outside anexo01 (7);
// - program names with ",5" and "&";
// - revenue groups 11 (two items), 13 (two names: the registry's and the items'), 17, 18
//   and 71 (intra-budget revenue) and 95 of -1000; RECORC codes of more than ten digits and
//   a code whose rows sum to -250.
const char *const kBudget = R"(
    INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '02', 'CÂMARA MUNICIPAL');
    INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '05', 'SECRETARIA DE EDUCAÇÃO');
    INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('1', '02', '001', '102001', 'SECRETARIA DA CÂMARA');
    INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('2', '05', '001', '205001', 'ENSINO FUNDAMENTAL');
    INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('2', '05', '002', '205002', 'FUNDO AGRÁRIO');
    INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('2', '09', '001', '209001', 'UNIDADE SEM ÓRGÃO');
    INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'AÇÃO LEGISLATIVA');
    INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'META DE 2,5 MIL VAGAS');
    INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'CULTURA & LAZER');
    INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('1001', 'CONSTRUÇÃO DE ESCOLA', '1');
    INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'MANUTENÇÃO DOS SERVIÇOS', '2');
    INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2002', 'MANUTENÇÃO DO ENSINO', NULL);
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('01', '0001', 'ORDINÁRIOS', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('02', '0002', 'FUNDEB', 'V');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, TIPO) VALUES ('03', '0003', 'SEM TIPO', NULL);
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('1', 'PESSOAL E ENCARGOS SOCIAIS');
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('3', 'OUTRAS DESPESAS CORRENTES');
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('4', 'INVESTIMENTOS');
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('7', 'GRUPO FORA DO ANEXO');
    INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('9', 'RESERVA DE CONTINGÊNCIA');

    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '1', '02', '001', '01', '031', '0001', '2001', '3.1.90.11.01', '1', '01', '0001', 1234.50);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '1', '02', '001', '01', '031', '0001', '1001', '4.4.90.51.00', '4', '02', '0002', 1235.50);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', '0002', '1001', '4.4.90.51.00', '4', '02', '0002', 5000000000.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', '0002', '2002', '3.3.90.30.00', '3', '03', '0003', 300.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '365', '0003', '2001', '3.3.90.39.00', '3', '01', '0001', 100.25);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '002', '21', '631', '0002', '2001', '3.3.90.39.00', '3', '01', '0001', 400.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '002', '02', '061', '0002', '2001', '3.3.90.39.00', '3', '01', '0001', 50.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '09', '001', '04', '122', '0001', '2001', '3.1.90.11.01', '1', '01', '0001', 700.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '003', '04', '122', '0001', '2001', '3.1.90.11.01', '1', '01', '0001', 800.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', '0099', '2001', '3.3.90.30.00', '3', '01', '0001', 900.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', '0002', '9999', '3.3.90.30.00', '3', '01', '0001', 60.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', '0002', '2001', '3.3.90.30.00', '3', '04', '0004', 70.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '99', '999', '0001', '2001', '9.9.99.99.00', '9', '01', '0001', 10000.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', '0002', '2001', '3.7.00.00.00', '7', '01', '0001', 5.00);

    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('11', 'IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA', 2);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('13', 'RECEITA PATRIMONIAL', 2);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('13.0', 'Receita Patrimonial', 1);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('1321.00.1.1.01', 'REMUNERAÇÃO DE DEPÓSITOS', 5, '13.0');
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('17', 'TRANSFERÊNCIAS CORRENTES', 2);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('18', 'GRUPO FORA DO ANEXO', 2);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('19', 'OUTRAS RECEITAS CORRENTES', 2);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('95', 'DEDUÇÕES PARA O FUNDEB', 2);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (1, '1112.50.0.1.01', 1, 1000000.40);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (2, '1113.03.1.1.01', 1, 500000.20);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (3, '1321.00.1.1.01', 1, 250000.50);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (4, '1718.01.2.1.01', 1, 3000000.00);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (5, '1800.01.0.1.01', 1, 777.00);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (6, '7100.01.0.1.01', 1, 888.00);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (7, '9500.00.0.1.01', 1, -1000.00);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR) VALUES (8, '1112.50.0.1.01', 1, 'S', 99999.00);
    INSERT INTO RECORC (CODRE, EMPRESA, TOTOR) VALUES ('1112.50.0.1.01', 1, 1000000.40);
    INSERT INTO RECORC (CODRE, EMPRESA, TOTOR) VALUES ('1718.01.2.1.01.99', 1, 3000000.00);
    INSERT INTO RECORC (CODRE, EMPRESA, TOTOR) VALUES ('9500.00.0.1.01', 1, -1000.00);
    INSERT INTO RECORC (CODRE, EMPRESA, TOTOR) VALUES ('9112.50.0.1.01', 1, -100.00);
    INSERT INTO RECORC (CODRE, EMPRESA, TOTOR) VALUES ('9112.50.0.1.01', 1, -150.00);
    UPDATE TABEMPRESA SET CPF_AUTORID = '111.222.333-44';
)";

// The document as leaves: each element holding text, as its path with every item named by
// its code ("anexo06/orgaosA06/orgaoA06[102]/nomeOrgao=CÂMARA MUNICIPAL"), in order.
QStringList leaves(const QByteArray &document)
{
    // One element still open on the reader's stack. Its name may later gain a "[code]" suffix, its
    // text collects every character token seen inside it, and hasChildren marks it as a container
    // that prints no line of its own.
    struct Open
    {
        QString name;
        QString text;
        bool hasChildren = false;
    };
    // The stack at index 0 holds the document's root element, which the path loop below skips, so
    // printed paths begin at the root's children, such as "anexo06/...".
    QStringList out;
    std::vector<Open> path;
    QXmlStreamReader r(document);
    while (!r.atEnd()) {
        r.readNext();
        // Starting a child marks the parent as a container, so the whitespace between the parent's
        // children never becomes a leaf.
        if (r.isStartElement()) {
            if (!path.empty())
                path.back().hasChildren = true;
            path.push_back({ r.name().toString(), {}, false });
        } else if (r.isCharacters() && !path.empty()) {
            // The text is appended rather than assigned because the reader can report one
            // element's text as several character tokens.
            path.back().text += r.text();
        } else if (r.isEndElement()) {
            // The element is copied before pop_back, because pop_back destroys the stack's last
            // entry.
            const Open closed = path.back();
            path.pop_back();
            // Containers are skipped here; their names live on only as path segments of the leaves
            // inside them.
            if (closed.hasChildren)
                continue;
            // An item is named by its first child, the code.
            if (closed.name.startsWith(QLatin1String("codigo")) && !path.empty()
                && !path.back().name.contains(u'['))
                path.back().name += u'[' + closed.text.trimmed() + u']';
            // By this point the parent may already carry its code, so even the code leaf prints
            // under the suffixed name. For example, codigoOrgao 102 gives
            // ".../orgaoA06[102]/codigoOrgao=102". Only the first codigo child names the parent,
            // because of the '[' check.
            QString where;
            for (size_t i = 1; i < path.size(); ++i)
                where += path[i].name + u'/';
            // The text is trimmed, so indentation or line breaks around a value do not change the
            // leaf.
            out << where + closed.name + u'=' + closed.text.trimmed();
        }
    }
    // The leaves come out in document order, which lets LoaMissingRegistry compare whole lists,
    // order included.
    return out;
}

// A fresh XmlFixture for each test, with its database, output directory and prompter, plus
// counters filled by the generator's callbacks during run().
class LoaTest : public ::testing::Test
{
protected:
    // Configures one generator for the 2019 exercise writing into the fixture's directory, routes
    // its three callbacks into the counters, and returns the file name GERA_LOA_XML reports.
    // Exceptions are not caught here, so AFailingStatementEndsTheRunWithNoDocument can expect the
    // DbError.
    QString run()
    {
        TdmXML_LOA loa(fx.generatorServices());
        loa._Exercicio = QStringLiteral("2019");
        loa._Local = fx.outDir();
        // Every progress call is recorded with its arguments, so the exact sequence can be
        // compared later.
        loa.OnBar1 = [this](bool inc, int total) { bars.push_back({ inc, total }); };
        loa.OnAtualiza = [this](bool) { ++refreshes; };
        // The report's arguments are ignored; the tests only count the calls.
        loa.OnErro = [this](const QString &, const QString &, const QString &, const QString &,
                         const QString &, int, int) { ++reports; };
        return loa.GERA_LOA_XML();
    }

    // EXPECT_EQ rather than ASSERT_EQ, so a wrong file name is reported and the leaves are still
    // read from LOA.XML.
    QStringList runLeaves()
    {
        EXPECT_EQ(run(), QStringLiteral("LOA.XML"));
        return leaves(fx.read(QStringLiteral("LOA.XML")));
    }

    test::XmlFixture fx;
    // One entry per OnBar1 call, in call order: the increment flag, then the total.
    std::vector<std::pair<bool, int>> bars;
    int refreshes = 0;
    int reports = 0;
};

// Seeds kBudget and compares the whole file byte for byte with budget_LOA.XML, so every edge row
// listed above kBudget is fixed by the golden file.
TEST_F(LoaTest, TheBudgetsEdgeRowsReachTheirAnnexes)
{
    fx.db.execScript(QString::fromUtf8(kBudget));
    EXPECT_EQ(run(), QStringLiteral("LOA.XML"));
    fx.expectGolden(QStringLiteral("LOA.XML"), QStringLiteral("budget_LOA.XML"));
}

// Nothing is seeded, so the run sees only the rows the fixture's database starts with.
TEST_F(LoaTest, AnEmptyBudgetHoldsTheHeaderAndAnexo01Only)
{
    EXPECT_EQ(run(), QStringLiteral("LOA.XML"));
    fx.expectGolden(QStringLiteral("LOA.XML"), QStringLiteral("empty_LOA.XML"));
}

// The single RECORC row has no EMPRESA value, yet it reaches anexo02. Its code is printed without
// dots, 1112.50.0.1.01 becoming 1112500101, and the value 10 is printed as "10".
TEST_F(LoaTest, RevenueWithoutExpenseGivesAnexo02WithItsRevenueOnly)
{
    fx.db.exec(QStringLiteral("INSERT INTO RECORC (CODRE, TOTOR) VALUES ('1112.50.0.1.01', 10)"));
    const QStringList got = runLeaves();
    EXPECT_TRUE(got.contains(QStringLiteral("anexo02/receitasA02/receitaA02[1112500101]/valorReceita=10")))
        << got.join(u'\n').toStdString();
    // filter matches substrings, so each absent element name must occur nowhere in any leaf path,
    // not only as a top-level annex.
    for (const char *absent : { "despesasA02", "anexo06", "anexo07", "anexo08", "anexo09" })
        EXPECT_TRUE(got.filter(QLatin1String(absent)).isEmpty()) << absent;
}

// ---- anexo01

struct Anexo01Case
{
    const char *name;
    const char *rows;
    // Each pair names an element directly under anexo01 and the whole number expected for it;
    // elements not listed are not checked.
    QList<std::pair<const char *, qint64>> expected; // element of anexo01, value
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Anexo01Case &c, std::ostream *os)
{
    *os << c.name;
}

class LoaAnexo01 : public LoaTest, public ::testing::WithParamInterface<Anexo01Case>
{
};

// Builds each expected leaf as "anexo01/<element>=<value>" and looks for an exact match among all
// leaves. On failure, it prints every anexo01 leaf, so a value that went to the wrong element
// shows up.
TEST_P(LoaAnexo01, SumsEachGroupOnce)
{
    fx.db.execScript(QString::fromUtf8(GetParam().rows));
    const QStringList got = runLeaves();
    for (const auto &[element, value] : GetParam().expected) {
        const QString leaf
            = QStringLiteral("anexo01/") + QLatin1String(element) + u'=' + QString::number(value);
        EXPECT_TRUE(got.contains(leaf)) << leaf.toStdString() << "\n"
                                        << got.filter(QStringLiteral("anexo01/")).join(u'\n').toStdString();
    }
}

// The amounts are whole numbers with sign rules visible in the cases. Deductions appear negated:
// -1000 gives 1000, +1000 gives -1000, and -400.40 + -99.80 = -500.20 gives 500. Intra-budget
// items 250.40 + 100.20 = 350.60 give 351. Restitutions -59 + -11 give 70, and other deductions
// -30 + -5 give 35. Each case's name becomes its test name through the final lambda, so the names
// must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, LoaAnexo01,
    ::testing::Values(
        // RECEITA_NIVEL names group 13 after the items' level-2 row, RECTAB after its own:
        // two rows of one code, both counted (0.50 + 0.50 makes one real, not half of one).
        Anexo01Case { "ACodeWithTwoNamesIsSummed",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('13', 'RECEITA PATRIMONIAL', 2);
               INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('13.0', 'Receita Patrimonial', 1);
               INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('1321.00.1.1.01', 'REMUNERAÇÃO', 5, '13.0');
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1321.00.1.1.01', 700.50);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '1325.00.1.1.01', 0.50);)",
            { { "receitaPatrimonial", 701 } } },
        // 999 (the pension regime's resources of earlier years) deducts nothing.
        Anexo01Case { "GroupsOutsideTheTableReachNothing",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('18', 'FORA', 2);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1800.01.0.1.01', 500);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '9990.00.0.1.01', 600);
               INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('7', 'FORA');
               INSERT INTO TABGRUPO (GRUPO, NOME) VALUES ('3', 'OUTRAS DESPESAS CORRENTES');
               INSERT INTO DESORC (GRUPO, DOTAC) VALUES ('7', 300);
               INSERT INTO DESORC (GRUPO, DOTAC) VALUES ('3', 40);)",
            { { "transferenciasCorrentes", 0 }, { "outrasReceitasCorrentes", 0 },
                { "receitasIntraorcamentarias", 0 }, { "deducaoRestituicoes", 0 },
                { "deducaoTransferenciasFundeb", 0 }, { "outrasDeducoes", 0 },
                { "outrasDespesasCorrentes", 40 }, { "reservaContingencia", 0 } } },
        Anexo01Case { "FundebDeductionNegative",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '9500.00.0.1.01', -1000);)",
            { { "deducaoTransferenciasFundeb", 1000 } } },
        Anexo01Case { "FundebDeductionPositive",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '9500.00.0.1.01', 1000);)",
            { { "deducaoTransferenciasFundeb", -1000 } } },
        // The State's transfers deduct the fund's share under 97, in a group of its own.
        Anexo01Case { "FundebDeductionOfTheSecondFormOnly",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('9700.00.0.0.00', 'DEDUÇÕES PARA O FUNDEB', 2);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1728.01.1.1.01', 2000);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '9700.00.0.1.01', -400.40);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (3, '9700.00.0.1.02', -99.80);)",
            { { "transferenciasCorrentes", 2000 }, { "deducaoTransferenciasFundeb", 500 },
                { "deducaoRestituicoes", 0 }, { "outrasDeducoes", 0 } } },
        Anexo01Case { "BothFundebFormsAddUp",
            R"(INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '9500.00.0.1.01', -1000);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '9700.00.0.1.01', -400);)",
            { { "deducaoTransferenciasFundeb", 1400 } } },
        // The employer's contribution to the pension regime (7218, even where the registry
        // files it under the ordinary contributions' group) and an intra-budget capital item
        // without a registry row: intra-budget revenue only, never in groups 12 or 24 too.
        Anexo01Case { "IntraBudgetRevenueOnceAndApart",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('1200.00.0.0.00', 'CONTRIBUIÇÕES', 2);
               INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('7218.03.1.1.01', 'PATRONAL', 5, '1200.00.0.0.00');
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '7218.03.1.1.01', 250.40);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '8240.00.0.1.01', 100.20);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (3, '1218.01.1.1.01', 300);)",
            { { "receitasIntraorcamentarias", 351 }, { "receitadeContribuicoes", 300 },
                { "transferenciasCapital", 0 } } },
        // A restitution of a tax (the police fees, 9121; the IPTU, 9112) and deductions of
        // other revenue (9321 of the bank deposits' income, 9610 of services): each once.
        Anexo01Case { "RestitutionsAndOtherDeductions",
            R"(INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('9100.00.0.0.00', 'DEDUÇÕES DA RECEITA TRIBUTÁRIA', 2);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '9121.01.0.1.01', -59);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (2, '9112.50.0.1.01', -11);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (3, '9321.00.1.1.01', -30);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (4, '9610.00.0.1.01', -5);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (5, '2100.00.0.1.01', 21);
               INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (6, '2500.00.0.1.01', 25);)",
            { { "deducaoRestituicoes", 70 }, { "outrasDeducoes", 35 }, { "deducaoTransferenciasFundeb", 0 },
                { "receitaTributaria", 0 }, { "receitaOperacoesCredito", 21 },
                { "outrasReceitasCapital", 25 } } }),
    [](const ::testing::TestParamInfo<Anexo01Case> &p) { return std::string(p.param.name); });

// The pension regime's resources of earlier years (codes beginning with 999) have no element
// in the court's anexo01: the budget law and the annual accounts both leave them out, so a
// law that budgets them shows that much more expense than revenue in its summary.
TEST(Anexo01Places, EarlierYearsResourcesReachNoElementOfEitherDocument)
{
    // The same 999 item is tried with an N2 link of "99", of "9990" and of null, so the result
    // does not depend on how the registry links it.
    for (const QVariant &group : { QVariant(QStringLiteral("99")), QVariant(QStringLiteral("9990")), QVariant() }) {
        SCOPED_TRACE(group.toString().toStdString());
        const SqlRows items({ QStringLiteral("CODRE"), QStringLiteral("N2"), QStringLiteral("ORCADO") }, { 0, 0, 2 },
            { { QStringLiteral("9990.00.0.1.01"), group, 600 } });
        // One expense row of group 1 for 600, the same amount as the revenue item, so a summary
        // that skipped the item would still show 600 of expense.
        const SqlRows expense({ QStringLiteral("GRUPO"), QStringLiteral("ORCADO") }, { 0, 2 },
            { { QStringLiteral("1"), 600 } });
        // The check runs against both element tables, the budget law's and the annual accounts',
        // with the same rows.
        for (const QList<Anexo01Element> *elements : { &loaAnexo01Elements(), &contasAnexo01Elements() }) {
            const QList<std::pair<QString, qint64>> amounts = anexo01WholeAmounts(*elements, items, expense);
            // anexo01WholeAmounts must return one amount per element in the same order; the
            // indexed reads below rely on this, so the test stops here if it does not.
            ASSERT_EQ(amounts.size(), elements->size());
            qint64 revenue = 0;
            qint64 spent = 0;
            for (qsizetype i = 0; i < amounts.size(); ++i) {
                // Revenue elements are summed as absolute values, so a deduction element that took
                // the item with a negative sign would still make the total non-zero.
                if (elements->at(i).source == Anexo01Element::Source::Revenue)
                    revenue += std::abs(amounts.at(i).second);
                else
                    spent += amounts.at(i).second;
            }
            EXPECT_EQ(revenue, 0);
            // Every non-revenue element adds to spent, so 600 shows the expense row counted
            // exactly once across all expense elements.
            EXPECT_EQ(spent, 600);
        }
    }
}

// ---- Registry rows missing

// Two budget lines, every registry row present; each case deletes one and names the items
// that must leave which annexes: everything else stays as it was.
const char *const kTwoLines = R"(
    INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '02', 'CÂMARA');
    INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '05', 'EDUCAÇÃO');
    INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('1', '02', '001', '102001', 'CÂMARA');
    INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('2', '05', '001', '205001', 'ENSINO');
    INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'LEGISLATIVO');
    INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'EDUCAÇÃO BÁSICA');
    INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'MANUTENÇÃO', '2');
    INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('1001', 'ESCOLA', '1');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('01', '0001', 'R');
    INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, TIPO) VALUES ('02', '0002', 'V');
    INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO, DOTAC)
    VALUES ('1', '02', '001', '01', '031', '0001', '2001', '3.1.90.11.00', '01', '0001', 100);
    INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, VINGRUPO, VINCODIGO, DOTAC)
    VALUES ('2', '05', '001', '12', '361', '0002', '1001', '4.4.90.51.00', '02', '0002', 200);
)";

struct MissingCase
{
    const char *name;
    const char *deletion;
    // Matched as substrings, so a marker such as "programaA07[0002]" removes every leaf nested
    // under that program as well.
    QStringList gone; // leaves containing any of these leave the document
};

void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoaMissingRegistry : public LoaTest, public ::testing::WithParamInterface<MissingCase>
{
};

// Runs twice in one fixture, before and after the deletion; the second run overwrites LOA.XML, and
// each list is read right after its own run.
TEST_P(LoaMissingRegistry, LeavesOutWhatJoinsIt)
{
    fx.db.execScript(QString::fromUtf8(kTwoLines));
    const QStringList before = runLeaves();
    // The baseline must hold the education function's 200 exactly once, which confirms both lines
    // joined every registry before anything is deleted.
    ASSERT_EQ(before.filter(QStringLiteral("valorFuncaoEducacao=200")).size(), 1);
    fx.db.exec(QString::fromUtf8(GetParam().deletion));
    const QStringList after = runLeaves();

    // The expected document is the first run's leaves minus those containing any marker of the
    // case.
    QStringList expected;
    for (const QString &leaf : before) {
        bool gone = false;
        for (const QString &marker : GetParam().gone)
            gone = gone || leaf.contains(marker);
        if (!gone)
            expected << leaf;
    }
    // This guards against markers that match nothing, which would let the test pass with an
    // unchanged document.
    EXPECT_LT(expected.size(), before.size());
    // An exact comparison, order included, so the deletion may drop only the marked items and must
    // leave every other leaf and total unchanged.
    EXPECT_EQ(after, expected);
}

// Organ markers use "205" for anexo06 and "05" for anexo09, matching how each annex codes the
// organ. Deleting action 1001 also drops program 0002 from anexo07, and deleting tie 02 drops that
// program from anexo08 only.
INSTANTIATE_TEST_SUITE_P(Cases, LoaMissingRegistry,
    ::testing::Values(MissingCase { "Organ", "DELETE FROM TABORGAO WHERE PODER = '2'",
                          { QStringLiteral("orgaoA06[205]"), QStringLiteral("orgaoA09[05]") } },
        MissingCase { "Unit", "DELETE FROM TABUNIDADE WHERE PODER = '2'",
            { QStringLiteral("unidadeA06[205001]"), QStringLiteral("unidadeA09[205001]") } },
        MissingCase { "Program", "DELETE FROM TABPROGRAMA WHERE PROGRAMA = '0002'",
            { QStringLiteral("programaA06[0002]"), QStringLiteral("programaA07[0002]"),
                QStringLiteral("programaA08[0002]") } },
        MissingCase { "Action", "DELETE FROM TABPROJATIV WHERE PROJATIV = '1001'",
            { QStringLiteral("acaoA06[1001]"), QStringLiteral("programaA07[0002]") } },
        MissingCase {
            "Tie", "DELETE FROM VINCODIGO WHERE VINGRUPO = '02'", { QStringLiteral("programaA08[0002]") } }),
    [](const ::testing::TestParamInfo<MissingCase> &p) { return std::string(p.param.name); });

// ---- The run

TEST_F(LoaTest, TheRunDeletesTheOldFilesStepsSixTimesAndWritesNoLog)
{
    // Both files are created with stale content first, so the test can show the run replaces one
    // and leaves the other absent.
    for (const char *old : { "LOA.XML", "log_erro_LOA.dat" }) {
        QFile file(fx.outDir() + QLatin1String(old));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("antigo");
    }
    fx.db.execScript(QString::fromUtf8(kTwoLines));
    EXPECT_EQ(run(), QStringLiteral("LOA.XML"));
    // One refresh, then the progress bar is set once to a total of 6, followed by six increments,
    // one per step.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(bars,
        (std::vector<std::pair<bool, int>> {
            { false, 6 }, { true, 0 }, { true, 0 }, { true, 0 }, { true, 0 }, { true, 0 }, { true, 0 } }));
    EXPECT_EQ(reports, 0);
    // The stale log is gone and, with no reports made, is not written again.
    EXPECT_FALSE(fx.exists(QStringLiteral("log_erro_LOA.dat")));
    // The content check shows LOA.XML was rewritten rather than left holding "antigo".
    EXPECT_TRUE(fx.read(QStringLiteral("LOA.XML")).contains("<tipoRemessa>3</tipoRemessa>"));
}

// An empty LOA.XML is placed first. Dropping the RECEITA_NIVEL procedure makes a statement fail,
// and the run must throw DbError with that old file no longer present.
TEST_F(LoaTest, AFailingStatementEndsTheRunWithNoDocument)
{
    QFile old(fx.outDir() + QStringLiteral("LOA.XML"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    fx.db.execScript(QString::fromUtf8(kTwoLines));
    fx.db.exec(QStringLiteral("DROP PROCEDURE RECEITA_NIVEL"));
    EXPECT_THROW(run(), DbError);
    EXPECT_FALSE(fx.exists(QStringLiteral("LOA.XML")));
}

TEST_F(LoaTest, TheExportRunWritesItFromItsBox)
{
    fx.db.execScript(QString::fromUtf8(kTwoLines));
    // The run goes through the export dialog's generator with the factory's catalogue, not through
    // TdmXML_LOA directly.
    TDMGeraXML run(fx.runServices(XmlGeneratorFactory::catalogue()));
    XmlExportChoices c;
    // CkLOA selects the LOA export, and edtLocal sets the directory it writes into.
    c.CkLOA = true;
    c.edtLocal = fx.outDir();
    EXPECT_TRUE(run.Gerar(c));
    // The prompter's first message confirms success. value(0) yields an empty string when nothing
    // was shown, so a silent run fails here instead of crashing.
    EXPECT_EQ(fx.prompter.texts().value(0), QStringLiteral("Arquivo gerado com sucesso"));
    // Organ 02 of power 1 appears as 102, showing the document was written with kTwoLines' data.
    EXPECT_TRUE(fx.read(QStringLiteral("LOA.XML")).contains("<codigoOrgao>102</codigoOrgao>"));
}

} // namespace
} // namespace vqt::xml

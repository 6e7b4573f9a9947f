#include "submission/budget_execution_writer.h"

#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

const std::map<QByteArray, int> kExpenseLayout { { "0", 419 }, { "10", 419 }, { "20", 419 }, { "3", 419 },
    { "4 ", 419 }, { "9", 419 } };
// A revenue line is 318 characters with its code blank-filled to nine, one more with a code
// of ten digits (insertRevenue's eleven-digit code cut to ten, its deduction's own code).
const std::map<QByteArray, int> kRevenueLayout { { "0", 419 }, { "1", 419 }, { "2", 318 },
    { "2 1321001100", 319 }, { "2 1112500100", 319 }, { "9", 419 } };

// Amount `n` (0-based) of an expense line "4 ": the amounts start at position 48 (1-based).
QByteArray expenseAmount(const QByteArray &line, int n)
{
    return line.mid(47 + 14 * n, 14);
}

// The budget structure of entity 1 (line 1), entity 2 (line 2, no binding group, so no
// pair of the binding registry; its own function code 4 mapped to the court's 04), fund 5
// (line 4) and an earlier years' line (3) with two carried commitments, one of which was
// liquidated in its own year.
void insertExpense(SubmissionFixture &f, int year = 2019)
{
    const QString y = QString::number(year);
    const QString p = QString::number(year - 1);
    f.db.execScript(QStringLiteral(
        "INSERT INTO TABFUNCAO (FUNCAO, NOME, FUNCAO_VQT) VALUES ('4', 'ADMINISTRAÇÃO', '04');"
        "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME, SUBFUNCAO_VQT) VALUES ('122', 'ADM GERAL', '122');"
        "INSERT INTO TABCATEC (CATEC, NOME, COD_VQT) VALUES ('3.3.90.30.01', 'MATERIAL', '3.3.90.30.99');"
        "INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'GESTÃO ADMINISTRATIVA');"
        "INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'OBRAS');"
        "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO');"
        "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2002', 'CONSTRUÇÃO');"
        "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '02', '01', '010201', 'SECRETARIA');"
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('01', '110', 'GERAL');"
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('02', '300', 'SAUDE');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
        "  PROJATIV, CATEC, FONINDUSO, VINGRUPO, VINCODIGO, DOTAC) "
        "  VALUES (1, 1, 'N', '01', '02', '01', '010201', '4', '122', '0001', '2001', '3.3.90.30.01', '0', '01', '110', 1000);"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
        "  PROJATIV, CATEC, FONINDUSO, VINGRUPO, VINCODIGO, DOTAC) "
        "  VALUES (2, 2, 'N', '01', '02', '01', '010201', '4', '122', '0002', '2001', '3.3.90.30.01', '0', NULL, '0001', 500);"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO) VALUES (3, 1, 'S', '3211001', '010201');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
        "  PROJATIV, CATEC, FONINDUSO, VINGRUPO, VINCODIGO, DOTAC) "
        "  VALUES (4, 1, 5, 'N', '01', '02', '01', '010201', '4', '122', '0001', '2001', '3.3.90.30.01', '1', '02', '300', 70);"
        "INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR) VALUES (0, 1, '%1-02-10', 200);"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM) VALUES (1, 1, '%1-03-10', 'OR', 300);"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM) VALUES (2, 1, '%1-01-05', 'OR', 100);"
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, DATAE, TPEM, VADEM) VALUES (3, 1, 1, '%1-04-02', 'AN', -50);"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM) VALUES (4, 2, '%1-01-10', 'OR', 80);"
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, DATAE, TPEM, VADEM) VALUES (5, 4, 2, '%1-03-15', 'AN', -30);"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '%1-03-20', 200);"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (1, 1, 1, 'S', '%1-04-01', 150);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (0, 1, 1, 1, '%1-04-01', 150);"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRI, VINGRUPO, VINCODIGO) "
        "  VALUES (10, 3, '%2-05-01', 'OR', 700, '3.3.90.39', '04.122.0003.2002', '010201', '0', '01', '110');"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRI, VINGRUPO, VINCODIGO) "
        "  VALUES (11, 3, '%2-06-01', 'OR', 400, '3.3.90.39', '04.122.0003.2002', '010201', '0', '01', '110');"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (11, 1, '%2-06-10', 400);")
                        .arg(y, p));
}

QByteArrayList linesOfType(const QByteArrayList &lines, const QByteArray &type)
{
    QByteArrayList result;
    for (const QByteArray &line : lines)
        if (line.startsWith(type))
            result << line;
    return result;
}

TEST(BudgetExecutionFiles, ConsolidatedExpenseGolden)
{
    SubmissionFixture f;
    insertExpense(f);
    SubmissionChoices c = f.choices();
    c.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
    c.CkAnexo01Despesa = true;
    f.run(c, 2);

    const QString file = QStringLiteral("A1D_201902.TXT");
    f.expectLayout(file, kExpenseLayout);
    f.expectGolden(file, QStringLiteral("A1D_201902.TXT"));
    f.expectGolden(QStringLiteral("log_erro_A1D_201902.dat"), QStringLiteral("log_erro_A1D_201902.dat"));

    const QByteArrayList lines = f.lines(file);
    EXPECT_TRUE(lines[0].startsWith("0A1D_201902201902O05/03/202014:07:090101"));
    const QByteArrayList keys = linesOfType(lines, "4 ");
    ASSERT_EQ(keys.size(), 4);
    // Entity 2's line (no binding group) first, then entity 1's, the fund's, the carried one.
    const QByteArray &camara = keys[0];
    EXPECT_EQ(camara.mid(2, 8), "33903000");
    EXPECT_EQ(camara.mid(12, 8), "00      "); // its pair is not in the registry: no group, no code
    EXPECT_EQ(camara.mid(21, 11), "010201     ");
    EXPECT_EQ(camara.mid(32, 5), "04122"); // court codes, though its own function is "4"
    EXPECT_EQ(camara.mid(37, 10), "0000202001");
    EXPECT_EQ(expenseAmount(camara, 0), "00000000050000");
    EXPECT_EQ(expenseAmount(camara, 2), "-0000000003000"); // an annulment keeps its sign
    EXPECT_EQ(expenseAmount(camara, 3), "00000000005000");

    const QByteArray &prefeitura = keys[1];
    EXPECT_EQ(prefeitura.mid(12, 8), "0010110 ");
    const char *const expected[] = { "00000000100000", "00000000120000", "00000000025000", "00000000035000",
        "00000000020000", "00000000020000", "00000000015000", "00000000000000" };
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(expenseAmount(prefeitura, n), expected[n]) << n;

    // Only from earlier years' commitments: no execution, the unprocessed unpaid amount of
    // the one not liquidated in its year.
    const QByteArray &restos = keys[3];
    EXPECT_EQ(restos.mid(37, 10), "0000302002");
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(expenseAmount(restos, n), "00000000000000") << n;
    EXPECT_EQ(expenseAmount(restos, 7), "00000000070000");

    // Programmes 0001, 0002 (no name: logged), 0003; both projects; the one unit.
    EXPECT_EQ(linesOfType(lines, "10").size(), 3);
    EXPECT_EQ(linesOfType(lines, "20").size(), 3);
    EXPECT_EQ(linesOfType(lines, "3").size(), 1);
}

// The units' names: a carried commitment's unit is found by its code among the units' three
// parts, all the units of that code are named, a code no unit has is written without a
// name, and a commitment without its own unit takes its line's.
TEST(BudgetExecutionFiles, UnitsOfCarriedCommitmentsAreNamedByTheirCode)
{
    SubmissionFixture f;
    insertExpense(f);
    f.db.execScript(QStringLiteral(
        "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '03', '01', '010301', 'SAUDE');"
        "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('0', '10', '301', '0100301', 'OUTRA');"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT) VALUES (12, 3, '2018-05-01', 'OR', 1, '3.3.90.39', '04.122.0003.2002', '010301');"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT) VALUES (13, 3, '2018-05-01', 'OR', 1, '3.3.90.39', '04.122.0003.2002', '010301');"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT) VALUES (14, 3, '2018-05-01', 'OR', 1, '3.3.90.39', '04.122.0003.2002', '099999');"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT) VALUES (15, 3, '2018-05-01', 'OR', 1, '3.3.90.39', '04.122.0003.2002', NULL);"));
    SubmissionChoices c = f.choices();
    c.CkAnexo01Despesa = true;
    f.run(c, 2);
    QByteArrayList units;
    for (const QByteArray &line : linesOfType(f.lines(QStringLiteral("A1D_201902.TXT")), "3"))
        units << line.left(30).trimmed();
    EXPECT_EQ(units, QByteArrayList({ "3010201     SECRETARIA", "3010301     OUTRA", "3010301     SAUDE", "3099999" }));
}

TEST(BudgetExecutionFiles, EntityAndFundTakeTheirLinesOnly)
{
    SubmissionFixture f;
    insertExpense(f);
    SubmissionChoices c = f.choices();
    c.CkAnexo01Despesa = true;
    f.run(c, 2);
    QByteArrayList keys = linesOfType(f.lines(QStringLiteral("A1D_201902.TXT")), "4 ");
    ASSERT_EQ(keys.size(), 3); // entity 1's line, the fund's (also entity 1's) and the carried one
    EXPECT_EQ(keys[0].mid(12, 8), "0010110 ");

    c.vTipoEntidade = false;
    c.vTipoFundo = true;
    c.vFundo = QStringLiteral("5");
    f.run(c, 2);
    keys = linesOfType(f.lines(QStringLiteral("A1D_201902.TXT")), "4 ");
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0].mid(12, 8), "1020300 ");
    EXPECT_EQ(expenseAmount(keys[0], 0), "00000000007000");
}

TEST(BudgetExecutionFiles, FirstBimesterEndsOnTheMonthsLastDay)
{
    const std::pair<const char *, const char *> cases[] = { { "2020", "29.02.2020" }, { "2021", "28.02.2021" },
        { "2019", "28.02.2019" } };
    for (const auto &[year, last] : cases) {
        const TRetPeriodoBim period = TDmGerarArquivos::PeriodoBimestre(QStringLiteral("01"), QString::fromLatin1(year));
        EXPECT_EQ(period.DtInicial, QStringLiteral("01.01.") + QString::fromLatin1(year));
        EXPECT_EQ(period.DtFinal, QString::fromLatin1(last));
    }

    // A commitment of 29 February 2020 counts in the first bimester.
    SubmissionFixture f(2020);
    insertExpense(f, 2020);
    f.db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, TPEM, VADEM) VALUES (20, 1, '2020-02-29', 'OR', 9)"));
    SubmissionChoices c = f.choices();
    c.CkAnexo01Despesa = true;
    f.run(c, 1);
    const QByteArrayList keys = linesOfType(f.lines(QStringLiteral("A1D_202001.TXT")), "4 ");
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(expenseAmount(keys[0], 2), "00000000010900"); // 100 on 5 January and 9
}

// Revenue: an item of the court's code 1.1.1.2.50.0.1 with a receipt in the bimester, a
// deduction of 95 planned on it, and an item whose court code has eleven digits.
void insertRevenue(SubmissionFixture &f)
{
    f.db.execScript(QStringLiteral(
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1112.50.0.1.00', 'IPTU', '1.1.1.2.50.0.1');"
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1321.00.1.1.00', 'APLICAÇÕES', '1.3.2.1.00.1.1.00.00');"
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('9511.00.0.0.00', 'DEDUÇÃO FUNDEB', '9.5.1.1');"
        "UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('01', '110', 'GERAL');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (1, '1112.50.0.1.00', 1, 'N', 1000, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (2, '1321.00.1.1.00', 1, 'N', 10, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (3, '9511.00.0.0.00', 1, 'N', -200, '0', NULL, '10');"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, '2019-03-05', 123.45);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 1, '2019-01-05', 10);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (3, 3, '2019-03-05', -24.69, 1);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (1, 3, '2019-02-01', -20, 1);"
        "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 1, '9511.00.0.0.00', -200);"));
}

TEST(BudgetExecutionFiles, RevenueGoldenWithDeductionsWithoutSign)
{
    SubmissionFixture f;
    insertRevenue(f);
    SubmissionChoices c = f.choices();
    c.CkAnexo01Receita = true;
    f.run(c, 2);

    const QString file = QStringLiteral("A1R_201902.TXT");
    f.expectLayout(file, kRevenueLayout);
    f.expectGolden(file, QStringLiteral("A1R_201902.TXT"));
    f.expectGolden(QStringLiteral("log_erro_A1R_201902.dat"), QStringLiteral("log_erro_A1R_201902.dat"));

    const QByteArrayList lines = f.lines(file);
    const QByteArrayList sources = linesOfType(lines, "1");
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0].mid(2, 8), "00      "); // no group, so no pair of the registry: logged twice
    EXPECT_EQ(sources[1].mid(2, 8), "0010110 ");

    const QByteArrayList revenue = linesOfType(lines, "2");
    ASSERT_EQ(revenue.size(), 3); // the two gross items (95 is left out) and the deduction
    EXPECT_EQ(revenue[0].mid(2, 9), "11125001 ");
    EXPECT_EQ(revenue[0].mid(11, 56),
        "00000000100000" "00000000100000" "00000000012345" "00000000013345");
    EXPECT_EQ(revenue[0].mid(68, 8), "0010110 ");
    EXPECT_EQ(revenue[0].mid(78, 2), "90");
    EXPECT_EQ(revenue[1].mid(2, 10), "1321001100"); // eleven digits: the first ten, logged
    // The deduction under the code of the line it deducts from (its ten digits whole),
    // amounts without sign.
    EXPECT_EQ(revenue[2].mid(2, 10), "1112500100");
    EXPECT_EQ(revenue[2].mid(12, 56),
        "00000000020000" "00000000022000" "00000000002469" "00000000002469");
    EXPECT_EQ(revenue[2].mid(79, 2), "95");
}

// Two revenues mapped to the court's codes in their 17-character form, ten digits each and
// differing in the last: each is written whole and apart from the other, and nothing is
// logged (cut to nine digits they were written alike, each line logged).
TEST(BudgetExecutionFiles, CourtRevenueCodesOfTenDigitsAreWrittenWhole)
{
    SubmissionFixture f;
    f.db.execScript(QStringLiteral(
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1321.00.1.1.01', 'APLICAÇÕES', "
        "'1.3.2.1.00.1.1.01');"
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1321.00.1.1.02', 'APLICAÇÕES - FUNDEB', "
        "'1.3.2.1.00.1.1.02');"
        "UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('01', '110', 'GERAL');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (1, '1321.00.1.1.01', 1, 'N', 1000, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (2, '1321.00.1.1.02', 1, 'N', 300, '0', '01', '110');"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, '2019-03-05', 12.34);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 2, '2019-04-05', 5);"));
    SubmissionChoices c = f.choices();
    c.CkAnexo01Receita = true;
    f.run(c, 2);

    const QString file = QStringLiteral("A1R_201902.TXT");
    f.expectLayout(file, { { "0", 419 }, { "1", 419 }, { "2", 319 }, { "9", 419 } });
    const QByteArrayList revenue = linesOfType(f.lines(file), "2");
    ASSERT_EQ(revenue.size(), 2);
    EXPECT_EQ(revenue[0].mid(2, 10 + 28), "1321001101" "00000000100000" "00000000100000");
    EXPECT_EQ(revenue[1].mid(2, 10 + 28), "1321001102" "00000000030000" "00000000030000");
    EXPECT_EQ(revenue[1].mid(12 + 42, 14), "00000000000500"); // realised in the exercise
    EXPECT_EQ(revenue[1].mid(69, 8), "0010110 ");
    EXPECT_EQ(revenue[1].mid(79, 2), "90");
    EXPECT_FALSE(f.exists(QStringLiteral("log_erro_A1R_201902.dat")));
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
}

// The log lines of one line of a file, by its sequence number (the line's last ten digits).
QStringList budgetLogLinesOf(const QString &log, const QByteArray &line)
{
    const QString seq = QStringLiteral(" Sequência:") + QString::number(line.right(10).toInt()) + u' ';
    QStringList found;
    for (const QString &l : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (l.contains(seq))
            found << l;
    return found;
}

// The lines holding `text` at `position` (0-based).
QByteArrayList budgetLinesWith(const QByteArrayList &lines, int position, const QByteArray &text)
{
    QByteArrayList found;
    for (const QByteArray &line : lines)
        if (line.mid(position, text.size()) == text)
            found << line;
    return found;
}

// A budget line and a revenue item whose binding pair (group 02, code 999) is not in the
// registry VINCODIGO: written with the use identifier alone as their source, with their
// amounts, and the missing group and code logged on their line.
TEST(BudgetExecutionFiles, SourcePairMissingFromTheRegistryIsWrittenBlankAndLogged)
{
    SubmissionFixture f;
    insertExpense(f);
    insertRevenue(f);
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, "
        "PROGRAMA, "
        "  PROJATIV, CATEC, FONINDUSO, VINGRUPO, VINCODIGO, DOTAC) "
        "  VALUES (6, 1, 'N', '01', '02', '01', '010201', '4', '122', '0001', '2001', '3.3.90.30.01', '1', "
        "'02', '999', 40);"
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1113.05.0.1.00', 'ISS', '1.1.1.3.05.0.1');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (6, '1113.05.0.1.00', 1, 'N', 300, '1', '02', '999');"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (6, 6, '2019-04-05', 55.5);"));
    SubmissionChoices c = f.choices();
    c.CkAnexo01Despesa = true;
    c.CkAnexo01Receita = true;
    f.run(c, 2);
    f.expectLayout(QStringLiteral("A1D_201902.TXT"), kExpenseLayout);
    f.expectLayout(QStringLiteral("A1R_201902.TXT"), kRevenueLayout);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Erro!"));

    const QStringList missing { QStringLiteral(
                                    "Erro:1 Descrição do Erro: Campo Vazio(Campo:FONTE DE RECURSO GRUPO VQT "
                                    "NÃO INFORMADA)"),
        QStringLiteral(
            "Erro:1 Descrição do Erro: Campo Vazio(Campo:FONTE DE RECURSO CODIGO VQT NÃO INFORMADA)"),
        QStringLiteral("Erro:1 Descrição do Erro: Campo Vazio(Campo:FONTE DE RECURSO VQT)"),
        QStringLiteral(
            "Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:FONTE DE RECURSO VQT)") };

    // Expense: the line keeps its own key and amounts; only its source is blank.
    const QByteArrayList expense = linesOfType(f.lines(QStringLiteral("A1D_201902.TXT")), "4 ");
    const QByteArrayList blankSource = budgetLinesWith(expense, 12, "10      ");
    ASSERT_EQ(blankSource.size(), 1);
    EXPECT_EQ(blankSource[0].mid(37, 10), "0000102001");
    EXPECT_EQ(expenseAmount(blankSource[0], 0), "00000000004000");
    EXPECT_EQ(expenseAmount(blankSource[0], 2), "00000000000000");
    // Entity 1's line whose pair is in the registry is as before, with its own amounts.
    const QByteArrayList registered
        = budgetLinesWith(budgetLinesWith(expense, 12, "0010110 "), 37, "0000102001");
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(expenseAmount(registered[0], 0), "00000000100000");
    const QStringList expenseLog = budgetLogLinesOf(
        QString::fromLatin1(f.read(QStringLiteral("log_erro_A1D_201902.dat"))), blankSource[0]);
    for (const QString &text : missing)
        EXPECT_EQ(expenseLog.filter(text).size(), 1) << text.toStdString() << "\n"
                                                     << expenseLog.join(u'\n').toStdString();
    EXPECT_EQ(expenseLog.size(), 4) << expenseLog.join(u'\n').toStdString();

    // Revenue: the source record and the revenue line carry the blank pair; the two source
    // checks are logged on the source record.
    const QByteArrayList revenueFile = f.lines(QStringLiteral("A1R_201902.TXT"));
    const QByteArrayList sources = linesOfType(revenueFile, "1");
    const QByteArrayList blankRevenueSource = budgetLinesWith(sources, 2, "10      ");
    ASSERT_EQ(blankRevenueSource.size(), 1);
    const QByteArrayList iss = budgetLinesWith(linesOfType(revenueFile, "2 111305"), 68, "10      ");
    ASSERT_EQ(iss.size(), 1);
    EXPECT_EQ(iss[0].mid(11 + 28, 14), "00000000005550");
    const QStringList revenueLog = budgetLogLinesOf(
        QString::fromLatin1(f.read(QStringLiteral("log_erro_A1R_201902.dat"))), blankRevenueSource[0]);
    EXPECT_EQ(revenueLog.filter(missing[2]).size(), 1) << revenueLog.join(u'\n').toStdString();
    EXPECT_EQ(revenueLog.filter(missing[3]).size(), 1) << revenueLog.join(u'\n').toStdString();
    EXPECT_EQ(revenueLog.size(), 2) << revenueLog.join(u'\n').toStdString();
}

TEST(BudgetExecutionFiles, DeductionPrefixFollowsThePlannedDeductions)
{
    const std::pair<QStringList, const char *> cases[] = {
        { {}, "97" },
        { { QStringLiteral("9511.00") }, "95" },
        { { QStringLiteral("9711.00") }, "97" },
        { { QStringLiteral("9711.00"), QStringLiteral("9511.00") }, "95" }, // the first prefix in order
        { { QStringLiteral("9991.00") }, "97" },
    };
    SubmissionFixture f;
    for (const auto &[codes, expected] : cases) {
        f.db.exec(QStringLiteral("DELETE FROM RECORC_DEDUCOES"));
        for (const QString &code : codes)
            f.db.exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 1, ?, 1)"),
                { code });
        EXPECT_EQ(Anexo01ReceitaWriter::excludedPrefix(*f.module), QString::fromLatin1(expected))
            << codes.join(u',').toStdString();
    }
}

} // namespace

// The planned deductions' lines over two entities: an item code under two sources (each
// line takes the code's whole changes and receipts), a deduction planned twice on one item
// (counted once), changes and receipts after the bimester, without an item to deduct from
// or on an item no deduction is planned on (left out), and an annulled receipt (positive).
void insertDeductionCases(SubmissionFixture &f)
{
    f.db.execScript(QStringLiteral(
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1112.50.0.1.00', 'IPTU', '1.1.1.2.50.0.1');"
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('1718.01.0.0.00', 'FPM', '1.7.1.8.01.0.0');"
        "INSERT INTO RECTAB (CODRE, NOMRE, COD_VQT) VALUES ('9511.00.0.0.00', 'DEDUÇÃO', '9.5.1.1');"
        "UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('01', '110', 'GERAL');"
        "UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('02', '300', 'SAUDE');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (1, '1112.50.0.1.00', 1, 'N', 1000, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (2, '1112.50.0.1.00', 1, 'N', 500, '1', '02', '300');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (3, '9511.00.0.0.00', 1, 'N', -200, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (4, '1718.01.0.0.00', 1, 'N', 3000, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (5, '1718.01.0.0.00', 2, 'N', 4000, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (6, '9511.00.0.0.00', 2, 'N', -400, '0', '01', '110');"
        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONINDUSO, VINGRUPO, VINCODIGO) "
        "  VALUES (7, '1112.50.0.1.00', 1, 'N', 70, '0', NULL, NULL);"
        "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 1, '9511.00.0.0.00', -100);"
        "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 1, '9511.00.0.0.00', -50);"
        "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 2, '9511.00.0.0.00', -30);"
        "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 4, '9511.00.0.0.00', -300);"
        "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (0, 5, '9511.00.0.0.00', -400);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (1, 3, '2019-02-01', -20, 1);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (2, 3, '2019-06-01', -999, 1);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (3, 3, '2019-01-10', -5, 2);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (4, 3, '2019-01-10', -7, 7);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (5, 3, '2019-03-10', -10, 4);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (6, 6, '2019-03-10', -11, 5);"
        "INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR, FICHA_DEDUZ) VALUES (7, 3, '2019-03-10', -1000, NULL);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (1, 3, '2019-01-05', -10, 1);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (2, 3, '2019-03-05', -24.69, 1);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (3, 3, '2019-04-30', 3, 1);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (4, 3, '2019-07-01', -500, 1);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (5, 3, '2019-04-02', -1, 2);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (6, 3, '2019-03-02', -40, 4);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (7, 6, '2019-03-02', -41, 5);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (8, 3, '2019-03-02', -77, 7);"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (9, 3, '2019-03-02', -88);"));
}

TEST(BudgetExecutionFiles, DeductionLinesSumTheChangesAndReceiptsOfTheirCode)
{
    SubmissionFixture f;
    insertDeductionCases(f);
    struct Case
    {
        bool byEntity;
        QByteArrayList expected; // code, four amounts and source of each deduction line
    };
    const Case cases[] = {
        { true,
            { "1112500100" "00000000015000" "00000000017500" "00000000002269" "00000000003269" " 0010110 ",
                "1112500100" "00000000003000" "00000000005500" "00000000002269" "00000000003269" " 1020300 ",
                "1718010000" "00000000030000" "00000000031000" "00000000004000" "00000000004000" " 0010110 " } },
        { false,
            { "1112500100" "00000000015000" "00000000017500" "00000000002269" "00000000003269" " 0010110 ",
                "1112500100" "00000000003000" "00000000005500" "00000000002269" "00000000003269" " 1020300 ",
                "1718010000" "00000000070000" "00000000072100" "00000000008100" "00000000008100" " 0010110 " } },
    };
    for (const Case &k : cases) {
        SubmissionChoices c = f.choices();
        c.CkAnexo01Receita = true;
        c.vTipoEntidade = k.byEntity;
        f.run(c, 2);
        QByteArrayList found;
        for (const QByteArray &line : linesOfType(f.lines(QStringLiteral("A1R_201902.TXT")), "2 "))
            if (line.mid(79, 2) == "95") // after a code of ten digits
                found << line.mid(2, 75);
        EXPECT_EQ(found, k.expected) << (k.byEntity ? "entity 1" : "every entity");
    }
}

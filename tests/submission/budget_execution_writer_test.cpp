#include "submission/budget_execution_writer.h"

#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

const std::map<QByteArray, int> kExpenseLayout { { "0", 419 }, { "10", 419 }, { "20", 419 }, { "3", 419 },
    { "4 ", 419 }, { "9", 419 } };
const std::map<QByteArray, int> kRevenueLayout { { "0", 419 }, { "1", 419 }, { "2", 318 }, { "9", 419 } };

// Amount `n` (0-based) of an expense line "4 ": the amounts start at position 48 (1-based).
QByteArray expenseAmount(const QByteArray &line, int n)
{
    return line.mid(47 + 14 * n, 14);
}

// The budget structure of entity 1 (line 1), entity 2 (line 2, no binding group, its
// own function code 4 mapped to the court's 04), fund 5 (line 4) and an earlier years'
// line (3) with two carried commitments, one of which was liquidated in its own year.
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
    EXPECT_EQ(camara.mid(12, 8), "000001  ");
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
    EXPECT_EQ(sources[0].mid(2, 8), "0010    "); // no group: logged twice with its short code
    EXPECT_EQ(sources[1].mid(2, 8), "0010110 ");

    const QByteArrayList revenue = linesOfType(lines, "2");
    ASSERT_EQ(revenue.size(), 3); // the two gross items (95 is left out) and the deduction
    EXPECT_EQ(revenue[0].mid(2, 9), "11125001 ");
    EXPECT_EQ(revenue[0].mid(11, 56),
        "00000000100000" "00000000100000" "00000000012345" "00000000013345");
    EXPECT_EQ(revenue[0].mid(68, 8), "0010110 ");
    EXPECT_EQ(revenue[0].mid(78, 2), "90");
    EXPECT_EQ(revenue[1].mid(2, 9), "132100110"); // eleven digits: the first nine, logged
    // The deduction under the code of the line it deducts from (its ten digits cut to
    // nine), amounts without sign.
    EXPECT_EQ(revenue[2].mid(2, 9), "111250010");
    EXPECT_EQ(revenue[2].mid(11, 56),
        "00000000020000" "00000000022000" "00000000002469" "00000000002469");
    EXPECT_EQ(revenue[2].mid(78, 2), "95");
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

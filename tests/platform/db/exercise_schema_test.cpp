// The exercise schema's stand-ins of the family's views and procedures, its triggers and
// generated keys, on one fixture database per suite: a few rows in, the columns out.
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

// A result row as "v1|v2|...": amounts with two decimals from their exact cents, nulls empty.
QString line(const SqlRows &rows, qsizetype row, const QStringList &columns)
{
    // Cells follow the order of `columns`, not the query's column order, so the expected strings
    // do not depend on SELECT *.
    QStringList cells;
    for (const QString &column : columns) {
        const QVariant &value = rows.value(row, column);
        // A null becomes an empty cell; for example, a liquidation without NUMSUBA prints as
        // "...200.00||NOTA FISCAL".
        if (value.isNull())
            cells << QString();
        else if (rows.columnScale(rows.columnIndex(column)) > 0) {
            // Columns with a scale above zero are printed from exact cents, not from the double.
            // qAbs is applied before / and % so the sign appears once, in front. Example: -5 cents
            // gives "-" + 0 + "." + "05" = "-0.05", whereas -5 / 100 alone is 0 and would lose the
            // sign. The remainder is padded to two digits, so 5 cents is "05", not "5".
            const qint64 cents = rows.cents(row, column);
            cells << QStringLiteral("%1%2.%3")
                         .arg(cents < 0 ? QStringLiteral("-") : QString())
                         .arg(qAbs(cents) / 100)
                         .arg(qAbs(cents) % 100, 2, 10, QLatin1Char('0'));
        } else
            cells << value.toString().trimmed();
    }
    // Columns are joined with '|'; an empty cell leaves two bars side by side.
    return cells.join(u'|');
}

// Rows come out in query order, so the expected lists check ORDER BY as well.
QStringList lines(const SqlRows &rows, const QStringList &columns)
{
    QStringList out;
    for (qsizetype i = 0; i < rows.size(); ++i)
        out << line(rows, i, columns);
    return out;
}

// Budget lines 1 (ordinary) and 2 (earlier years' unpaid commitments), commitments with an
// annulment, liquidations with an annulment, payments with an annulment, all around March
// 2021, plus a commitment of 2019 carried over and one fully annulled.
const char *const kExpense = R"(
INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'FORNECEDOR');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, DOTAC) VALUES (1, 1, 'N', '3.3.90.30.01', 1000);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CATEC, RPROC) VALUES (2, 1, 'S', '321110000', '3.3.90.39.99', 'N');
INSERT INTO DESALD (FICHA, DTLAN, VALOR, IE) VALUES (1, '2021-02-10', 200, 3);
INSERT INTO DESALD (FICHA, DTLAN, VALOR, IE) VALUES (1, '2021-05-01', -50, 1);
INSERT INTO DESALD (FICHA, DTLAN, VALOR, IE) VALUES (1, '2020-12-31', 999, 3);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (10, 1, 1, 7, '2021-01-15', 'OR', 300);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (11, 2, 1, 7, '2021-03-05', 'OR', 100);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (12, 10, 1, 1, 7, '2021-03-10', 'AN', -40);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (13, 3, 1, 7, '2021-05-02', 'OR', 70);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (14, 40, 2, 7, '2019-06-01', 'OR', 80);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (15, 4, 1, 7, '2021-02-01', 'OR', 50);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (16, 15, 4, 1, 7, '2021-02-20', 'AN', -50);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (10, 1, 1, '2021-02-01', 200, 'NOTA FISCAL');
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (11, 1, 2, '2021-03-20', 100, 'RECIBO');
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, NUMSUBA) VALUES (10, 2, 3, '2021-03-25', -20, 1);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (14, 1, 4, '2020-11-10', 80);
INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, VALOR) VALUES (1, 1, 'S', '2021-02-15', 330);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 10, 1, '2021-02-15', 150);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 11, 1, '2021-03-25', 100);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 11, 1, '2021-03-28', -100);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 11, 1, '2021-04-10', 100);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 14, 1, '2021-03-01', 80);
)";

// The whole suite shares one FixtureDb, made once before its first test and dropped after its
// last; the tests only run SELECTs against it, so their order does not matter.
class ExpenseStandIns : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The fixture is built with 2021, the year of the March figures below.
        db = std::make_unique<FixtureDb>(FixtureDb::Options { 2021 });
        db->insertClient();
        db->execScript(QString::fromUtf8(kExpense));
    }
    // reset destroys the fixture when the suite ends instead of leaving it to static destruction
    // at exit.
    static void TearDownTestSuite() { db.reset(); }
    static std::unique_ptr<FixtureDb> db;
};
// A static data member that is not inline needs this definition outside the class.
std::unique_ptr<FixtureDb> ExpenseStandIns::db;

TEST_F(ExpenseStandIns, ViewsGiveLiquidationsAndPayments)
{
    // Both liquidations of commitment 10 are listed with VALOR equal to VADEM; the annulment stays
    // negative, and its NUMSUBA names liquidation 1.
    EXPECT_EQ(lines(db->query(QStringLiteral("SELECT * FROM VIEWLIQ WHERE PKEMP = 10 ORDER BY NUMSUB")),
                  { "PKEMP", "NUMSUB", "NUMLIQ", "DATAE", "VADEM", "VALOR", "NUMSUBA", "DOC" }),
        QStringList(
            { "10|1|1|2021-02-01|200.00|200.00||NOTA FISCAL", "10|2|3|2021-03-25|-20.00|-20.00|1|" }));
    // Every payment of commitment 11 appears on its own date with its sign; the query sets no date
    // bound, so the April payment is there too.
    EXPECT_EQ(lines(db->query(QStringLiteral("SELECT * FROM VIEWVAPAG WHERE PKEMP = 11 ORDER BY DTPAG")),
                  { "PKEMP", "DTPAG", "VAPAG" }),
        QStringList({ "11|2021-03-25|100.00", "11|2021-03-28|-100.00", "11|2021-04-10|100.00" }));
}

// The same period written as the callers write it: 'MM/DD/YYYY', and 'dd.mm.yyyy' with a
// trailing blank on the first date.
TEST_F(ExpenseStandIns, DespesaNivelSumsEachBudgetLineForThePeriodAndTheExercise)
{
    const QStringList columns
        = { "FICHA", "CATEC", "DOTAC", "ALTDO", "EMPMES", "EMPATUAL", "LIQMES", "LIQATUAL", "PAGOATUAL" };
    // Line 1: the change of 2020 and the one after March are out; March holds 100 committed
    // less the annulment of 40, 100 liquidated less the annulment of 20; payments net to 150.
    // Line 2 carries only earlier years' unpaid commitments (balance account 3211): paying
    // them in March is no expense of the period, so the line gives no row.
    const QStringList expected = { "1|3.3.90.30.01|1000.00|200.00|60.00|360.00|80.00|280.00|150.00" };
    // Both spellings must yield the same single row, the trailing blank included.
    for (const char *call :
        { "DESPESA_NIVEL('03/01/2021', '03/31/2021')", "DESPESA_NIVEL('01.03.2021 ', '31.03.2021')" }) {
        SCOPED_TRACE(call);
        EXPECT_EQ(
            lines(db->query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(call))), columns), expected);
    }
    // A period starting before the year still reads the exercise from 1 January.
    EXPECT_EQ(line(db->query(QStringLiteral(
                       "SELECT * FROM DESPESA_NIVEL('01.12.2020', '31.01.2021') WHERE FICHA = 1")),
                  0, columns),
        "1|3.3.90.30.01|1000.00|0.00|300.00|300.00|0.00|0.00|0.00");
}

// APAGAR = NPROCESSADO + PROCESSADO. NPROCESSADO is committed minus liquidated, and PROCESSADO is
// liquidated minus paid. For commitment 10 on 31 March: committed 300 − 40 = 260 and liquidated
// 200 − 20 = 180, so NPROCESSADO = 80 and PROCESSADO = 180 − 150 = 30, total 110. Commitment 11's
// April payment brings it to zero paid off by year end, and it drops out there.
TEST_F(ExpenseStandIns, CalculaApagarGivesWhatIsStillToPayPerCommitmentAtTheDate)
{
    struct Case
    {
        const char *date;
        // Each string follows the column order of the `lines` call below.
        QStringList rows; // FICHA|PKEMP|APAGAR|NPROCESSADO|PROCESSADO
    };
    // Dates are written 'dd.mm.yyyy', the form spliced into the procedure call.
    const Case cases[] = {
        // The carried-over commitment, open at the start of the year; nothing of 2021 yet.
        { "01.01.2021", { "2|14|80.00|0.00|80.00" } },
        // 10: 300 - 40 committed, 200 - 20 liquidated, 150 paid; 11: liquidated, its payment
        // annulled; 14 paid; 15 annulled whole; 13 dated later.
        { "31.03.2021", { "1|10|110.00|80.00|30.00", "1|11|100.00|0.00|100.00" } },
        { "31.12.2021", { "1|10|110.00|80.00|30.00", "1|13|70.00|70.00|0.00" } },
    };
    // Each date runs under its own trace, so a failure names the date.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(
            lines(db->query(QStringLiteral("SELECT * FROM CALCULA_APAGAR('%1')").arg(QLatin1String(c.date))),
                { "FICHA", "PKEMP", "APAGAR", "NPROCESSADO", "PROCESSADO" }),
            c.rows);
    }
}

// Annulments go to their own negative columns instead of being netted. For commitment 10: −40
// committed, −20 liquidated. For commitment 11, the −100 payment lands in VAPAGANULA, and the
// April 100 is after the date. Commitment 15 is still listed with 50 and −50, although
// CALCULA_APAGAR leaves it out.
TEST_F(ExpenseStandIns, CalculaSituacaoComAnulacaoKeepsAnnulmentsApartAndNegative)
{
    const QStringList columns
        = { "PKEMP", "NEMPG", "CODIF", "VADEM", "VADEMANULA", "VALIQ", "VALIQANULA", "VAPAG", "VAPAGANULA" };
    EXPECT_EQ(lines(db->query(QStringLiteral("SELECT * FROM CALCULA_SITUACAO_COM_ANULACAO('31.03.2021')")),
                  columns),
        QStringList({ "10|1|7|300.00|-40.00|200.00|-20.00|150.00|0.00",
            "11|2|7|100.00|0.00|100.00|0.00|100.00|-100.00", "14|40|7|80.00|0.00|80.00|0.00|80.00|0.00",
            "15|4|7|50.00|-50.00|0.00|0.00|0.00|0.00" }));
    // On 1 January only commitment 14 exists; it was liquidated in 2020, and its payment of March
    // 2021 is not yet counted, so VAPAG is 0.
    EXPECT_EQ(lines(db->query(QStringLiteral("SELECT * FROM CALCULA_SITUACAO_COM_ANULACAO('01.01.2021')")),
                  columns),
        QStringList({ "14|40|7|80.00|0.00|80.00|0.00|0.00|0.00" }));
}

// The commitments' stand-ins: entries whose commitment is not listed (dated later, or no
// commitment at all) make no row of their own, a reinforcement adds to its commitment, a row pointing at itself is
// neither a commitment nor a movement of one, and a commitment without amount counts 0.
TEST(CommitmentStandIns, EntriesOfCommitmentsOutOfTheListMakeNoRowOfTheirOwn)
{
    // This fixture makes no client row; only commitment tables are filled.
    FixtureDb db({ 2021 });
    db.execScript(QStringLiteral(R"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (20, 1, 1, 7, '2021-01-10', 'OR', 100);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (21, 20, 1, 1, 7, '2021-01-20', 'GL', 30);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (22, 22, 2, 1, 7, '2021-01-05', 'OR', 60);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (23, 3, 1, 8, '2021-01-06', 'OR', NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (24, 4, 1, 8, '2021-06-01', 'OR', 500);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (25, 24, 4, 1, 8, '2021-01-15', 'AN', -5);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (20, 1, 1, '2021-01-25', 90);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (24, 1, 2, '2021-01-25', 10);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (99, 1, 3, '2021-01-25', 10);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (23, 1, 4, '2021-01-25', 15);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 20, 1, '2021-01-26', 40);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 99, 1, '2021-01-26', 10);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 24, 1, '2021-01-26', 10);
)"));
    // 20: 100 + 30 committed, 90 liquidated, 40 paid; 22 points at itself; 23 has no
    // amount but a liquidation; 24 is dated after the day, so its annulment, liquidation and
    // payment are nobody's, nor are commitment 99's.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT * FROM CALCULA_APAGAR('31.01.2021')")),
                  { "FICHA", "PKEMP", "APAGAR", "NPROCESSADO", "PROCESSADO" }),
        QStringList({ "1|20|90.00|40.00|50.00", "1|23|0.00|-15.00|15.00" }));
    // For commitment 20, the GL reinforcement of 30 adds to VADEM (100 + 30 = 130) and not to the
    // annulment column. In CALCULA_APAGAR that gives APAGAR 130 − 40 = 90, NPROCESSADO 130 − 90 =
    // 40 and PROCESSADO 90 − 40 = 50. Commitment 23 counts its null amount as 0, so 0 − 15 = −15
    // not processed and 15 processed; it is still listed with APAGAR 0.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT * FROM CALCULA_SITUACAO_COM_ANULACAO('31.01.2021')")),
                  { "PKEMP", "NEMPG", "CODIF", "VADEM", "VADEMANULA", "VALIQ", "VALIQANULA", "VAPAG", "VAPAGANULA" }),
        QStringList({ "20|1|7|130.00|0.00|90.00|0.00|40.00|0.00", "23|3|8|0.00|0.00|15.00|0.00|0.00|0.00" }));
}

TEST(RevenueStandIn, ReceitaNivelGivesEachBudgetItemWithItsLevelTwoCode)
{
    FixtureDb db({ 2021 });
    // This test adds a client row before its script, as the expense suite does.
    db.insertClient();
    // fromUtf8, because the names carry accented letters.
    db.execScript(QString::fromUtf8(R"(
INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('1100.00.0.0.00', 'RECEITA TRIBUTÁRIA', 2);
INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('1700.00.0.0.00', 'TRANSFERÊNCIAS CORRENTES', 2);
INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('9500.00.0.0.00', 'DEDUÇÕES PARA O FUNDEB', 2);
INSERT INTO RECTAB (CODRE, NOMRE, NIVEL) VALUES ('1112.50.0.1.01', 'IPTU', 6);
INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('9517.11.0.1.01', 'DEDUÇÃO FPM', 6, '9500.00.0.0.00');
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (1, '1112.50.0.1.01', 1, 1000);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (2, '1711.51.0.1.01', 1, 5000);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (3, '9517.11.0.1.01', 1, -1000);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (4, '1999.99.0.1.01', 1, 100);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR) VALUES (5, '2188.01.0.1.01', 1, 'S', 0);
INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (1, 2, '2021-02-10', 500);
INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (2, 2, '2021-05-01', 100);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, '2021-01-10', 100);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 1, '2021-03-10', 200);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (3, 1, '2021-04-01', 999);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (4, 3, '2021-03-15', -50, 2);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (5, 5, '2021-03-15', 70);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (6, 9, '2021-03-15', 11);
INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (3, 9, '2021-03-15', 12);
)"));
    // The extra-budgetary item 5 and the entries of an item not budgeted (9) are left out; item 3 takes its code's N2, item 4 has no
    // level-2 row; the forecast change of May and the receipt of April come after the period.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT * FROM RECEITA_NIVEL('01.03.2021 ', '31.03.2021')")),
                  { "FICHA", "N2", "NOME2", "ORCADA_INICIAL", "ORCADA_ATUAL", "MES", "ATUAL" }),
        QStringList({ QString::fromUtf8("1|1100.00.0.0.00|RECEITA TRIBUTÁRIA|1000.00|1000.00|200.00|300.00"),
            QString::fromUtf8("2|1700.00.0.0.00|TRANSFERÊNCIAS CORRENTES|5000.00|5500.00|0.00|0.00"),
            QString::fromUtf8("3|9500.00.0.0.00|DEDUÇÕES PARA O FUNDEB|-1000.00|-1000.00|-50.00|-50.00"),
            "4|19||100.00|100.00|0.00|0.00" }));
}

// On 31 March, each movement takes a group from its two dates. The 10 is both reconciled and
// booked: 0. The 20 is reconciled but booked in April: 4. The debit 30 is reconciled but never
// booked: 3. The debit 40 is booked but not reconciled: 2. The 50 is booked on 31 March but
// reconciled in April: 1. The 60 falls after the date on both: 5.
TEST(CashStandIn, ConciliaSortsTheReconciliationLinesAtTheDate)
{
    FixtureDb db({ 2021 });
    db.execScript(QStringLiteral(R"(
INSERT INTO DESCON (CONTA, BANCO, AGENCIA, TIPO) VALUES ('12345-6', '001', '1234', 'FU');
INSERT INTO ORDCAIBANCO (CONTA, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO) VALUES ('12345-6', 10, 0, '2021-03-10', '2021-03-11');
INSERT INTO ORDCAIBANCO (CONTA, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO) VALUES ('12345-6', 20, 0, '2021-03-30', '2021-04-02');
INSERT INTO ORDCAIBANCO (CONTA, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO) VALUES ('12345-6', 0, 30, '2021-03-31', NULL);
INSERT INTO ORDCAIBANCO (CONTA, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO) VALUES ('12345-6', 0, 40, NULL, '2021-03-29');
INSERT INTO ORDCAIBANCO (CONTA, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO) VALUES ('12345-6', 50, 0, '2021-04-05', '2021-03-31');
INSERT INTO ORDCAIBANCO (CONTA, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO) VALUES ('12345-6', 60, 0, '2021-04-05', '2021-04-06');
)"));
    // Rows are compared in their listed order along with their groups.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT * FROM CONCILIA('31.03.2021')")),
                  { "CONTA", "GRUPO", "CREDI", "DEBIT" }),
        QStringList({ "12345-6|0|10.00|0.00", "12345-6|4|20.00|0.00", "12345-6|3|0.00|30.00",
            "12345-6|2|0.00|40.00", "12345-6|1|50.00|0.00", "12345-6|5|60.00|0.00" }));
    // The sign rule of its callers: what the books' balance lacks against the statement's
    // (20 credited and 30 debited by the bank only, 50 credited and 40 debited in the
    // books only).
    EXPECT_EQ(db.query(QStringLiteral("SELECT SUM(CASE A.GRUPO WHEN 1 THEN -A.CREDI WHEN 2 THEN A.DEBIT "
                                      "WHEN 3 THEN -A.DEBIT WHEN 4 THEN A.CREDI ELSE 0 END) AS AJUSTE "
                                      "FROM CONCILIA('31.03.2021') A WHERE A.GRUPO NOT IN (0, 5)"))
                  .cents(0, QStringLiteral("AJUSTE")),
        -2000);
}

TEST(PlanStandIn, PpaListaAcoesListsTheActionsOfThePlanInForce)
{
    FixtureDb db({ 2021 });
    // Both actions are inserted with CODACAO 0; the listing shows them numbered 1 and 2.
    db.execScript(QString::fromUtf8(R"(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM) VALUES (1, 'PPA', 'NV', 2018, 2021);
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM) VALUES (2, 'PPA', 'AL', 2022, 2025);
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'EDUCAÇÃO PARA TODOS');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'MANUTENÇÃO DO ENSINO', '2');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (1, '0001', 'S');
INSERT INTO PPA_ACOES (CODACAO, CODLEI, CODPROG, PROJATIV, META1, META2, META3, META4) VALUES (0, 1, 1, '2001', 10, 20, 30, 40);
INSERT INTO PPA_ACOES (CODACAO, CODLEI, CODPROG, PROJATIV, META1) VALUES (0, 2, 1, '2001', 99);
)"));
    const QStringList columns = { "CODACAO", "PROGRAMA", "NOMEPROGRAMA", "PROJATIV", "NOMEPROJATIV",
        "META1_FINAL", "META2_FINAL", "META3_FINAL", "META4_FINAL" };
    // 31 December 2021 falls within 2018–2021, so only the action of law 1 is listed; its goals
    // print as decimals.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT * FROM PPA_LISTA_ACOES('A', '31.12.2021')")), columns),
        QStringList({ QString::fromUtf8(
            "1|0001|EDUCAÇÃO PARA TODOS|2001|MANUTENÇÃO DO ENSINO|10.00|20.00|30.00|40.00") }));
    // By the end of 2022 the plan of 2022–2025 is in force, and its action, numbered 2, is listed.
    EXPECT_EQ(
        db.query(QStringLiteral("SELECT * FROM PPA_LISTA_ACOES('A', '31.12.2022')")).text(0, "CODACAO"), "2");
    // With 'B' as first argument, nothing comes back for the same date that lists an action with
    // 'A'.
    EXPECT_TRUE(db.query(QStringLiteral("SELECT * FROM PPA_LISTA_ACOES('B', '31.12.2021')")).isEmpty());
}

TEST(SchemaTriggers, TheEntityLockRefusesChangesWhileTheDatabaseIsLocked)
{
    FixtureDb db;
    // The client row is written with BLOQBANCO 'S', the flag reset through CADCLI further down.
    db.insertClient({ { QStringLiteral("BLOQBANCO"), QStringLiteral("S") } });
    // This insert goes through while the flag is set; only the update below is refused.
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
    const QString update = QStringLiteral("UPDATE TABEMPRESA SET COD_VQT = '0101' WHERE EMPRESA = 1");
    try {
        // exec throws DbError on a refused statement; reaching ADD_FAILURE means the change went
        // through.
        db.exec(update);
        ADD_FAILURE() << "a locked database took the change";
    } catch (const DbError &error) {
        // databaseText carries the trigger's own message, which is checked for its wording.
        EXPECT_TRUE(error.databaseText().contains(QString::fromUtf8("bloqueada para manutenção")))
            << error.databaseText().toStdString();
    }
    // The entity screen switches the trigger off around its save.
    db.exec(QStringLiteral("ALTER TRIGGER TU_TABEMPRESA_BLOQUEIO_ENTIDADE INACTIVE"));
    // exec returns the count of rows changed: here 1, with the trigger off.
    EXPECT_EQ(db.exec(update), 1);
    // The trigger is switched back on before the flag is cleared, so the final update shows that
    // the cleared flag, not the inactive trigger, lets it through.
    db.exec(QStringLiteral("ALTER TRIGGER TU_TABEMPRESA_BLOQUEIO_ENTIDADE ACTIVE"));
    db.exec(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'N'"));
    EXPECT_EQ(db.exec(QStringLiteral("UPDATE TABEMPRESA SET COD_VQT = '0102' WHERE EMPRESA = 1")), 1);
}

TEST(SchemaTriggers, KeysLeftZeroOrEmptyAreNumberedAndLedgerEntriesTakeTheirMonth)
{
    FixtureDb db;
    db.execScript(QStringLiteral(R"(
INSERT INTO CONDIA_VQT (BALCO, DATAE, IE, CREDI) VALUES ('621310100', '2019-07-15', 10, 5);
INSERT INTO CONDIA_VQT (ID, BALCO, DATAE, MES, IE, DEBIT) VALUES (0, '621310100', '2019-08-01', 12, 10, 1);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, VALOR) VALUES (500, 1, 1, 1);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, VALOR) VALUES (1, 1, 2);
INSERT INTO DESALD (FICHA, VALOR) VALUES (1, 3);
INSERT INTO ORDCAI (CONTA, DTLAN, CREDI) VALUES ('1', '2019-01-01', 4);
)"));
    // The row without ID gets 1, and its MES is taken from July in DATAE. The row with ID 0 is
    // numbered 2, and the MES of 12 it was given stays even though DATAE is in August.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT ID, MES FROM CONDIA_VQT ORDER BY ID")), { "ID", "MES" }),
        QStringList({ "1|7", "2|12" }));
    // The explicit 500 is kept; the row without ID becomes 1, not 501.
    EXPECT_EQ(lines(db.query(QStringLiteral("SELECT ID FROM RATEIO_PAGAMENTO ORDER BY ID")), { "ID" }),
        QStringList({ "1", "500" }));
    // An empty NLANC in DESALD is numbered from 1, as is ORDCAI's ID below.
    EXPECT_EQ(db.query(QStringLiteral("SELECT NLANC FROM DESALD")).text(0, "NLANC"), "1");
    EXPECT_EQ(db.query(QStringLiteral("SELECT ID FROM ORDCAI")).text(0, "ID"), "1");
}

// The court system's database for the court-database export: the script runs on SQLite.
TEST(CourtSchema, TheScriptMakesTheCourtTablesOnSqlite)
{
    QFile file(QStringLiteral(VQT_SOURCE_DIR "/db/court/court.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A named connection, so that the test does not touch Qt's default connection.
    const QString connectionName = QStringLiteral("court-schema-test");
    {
        // The inner block ends the QSqlDatabase and QSqlQuery objects before removeDatabase, which
        // Qt warns about while a connection is still in use.
        QSqlDatabase court = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        // An in-memory SQLite database, gone when the connection closes.
        court.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(court.open()) << court.lastError().text().toStdString();
        // SqlScript::split gives each statement with its starting line, printed on failure, so a
        // bad statement can be found in the script.
        for (const SqlStatement &statement : SqlScript::split(QString::fromUtf8(file.readAll()))) {
            QSqlQuery query(court);
            EXPECT_TRUE(query.exec(statement.text))
                << statement.line << ": " << query.lastError().text().toStdString();
        }
        QSqlQuery query(court);
        // Tables whose names start with "sqlite" belong to SQLite itself and are not counted.
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite%'")));
        int tables = 0;
        while (query.next())
            ++tables;
        // The script must create exactly 34 tables of its own.
        EXPECT_EQ(tables, 34);

        // The funding-source registry numbers its rows; a period links them by that number.
        ASSERT_TRUE(
            query.exec(QStringLiteral("INSERT INTO FontesGovernoMunicipal (NumeroDocumentoIdentificacao, "
                                      "codigo, descricao) VALUES ('1', '1500000100000', 'RECURSOS')")));
        // lastInsertId gives the key SQLite assigned to the registry row; the FONTES row then
        // links to it.
        const qlonglong id = query.lastInsertId().toLongLong();
        EXPECT_GT(id, 0);
        ASSERT_TRUE(
            query.exec(QStringLiteral("INSERT INTO FONTES (FontesGovernoMunicipal_idFontesGovernoMunicipal, "
                                      "bimreferencia) VALUES (%1, 201904)")
                           .arg(id)));
        // The join goes through that key and must return the code of the registry row, written
        // with different letter case in "Fontes" and "bimreferencia".
        ASSERT_TRUE(
            query.exec(QStringLiteral("SELECT A.codigo FROM FontesGovernoMunicipal A INNER JOIN Fontes B ON "
                                      "B.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                                      "A.idFontesGovernoMunicipal WHERE B.BimReferencia = '201904'")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("1500000100000"));
    }
    // Removed after the block, once no object still holds the connection.
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace
} // namespace vqt

// The expense-execution stand-in sums liquidations and payments by commitment before it
// looks their line up: its rows equal the entry-by-entry form over the same movements.
#include "support/fixture_db.h"

#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

// Two entities' lines (one with a zero appropriation) and a carried line; commitments with
// an annulment, several liquidations each (one annulled), payments and an annulled one,
// movements of the previous year and after the periods.
const char *const kExpenseLevelRows = R"(
INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'FORNECEDOR');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, DOTAC) VALUES (1, 1, 'N', '3.3.90.30.01', 1000);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, DOTAC) VALUES (3, 2, 'N', '3.1.90.11.00', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CATEC, RPROC) VALUES (2, 1, 'S', '321110000', '3.3.90.39.99', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, DOTAC) VALUES (4, 1, 'N', '4.4.90.52.00', 10);
INSERT INTO DESALD (FICHA, DTLAN, VALOR, IE) VALUES (1, '2021-02-10', 200, 3);
INSERT INTO DESALD (FICHA, DTLAN, VALOR, IE) VALUES (3, '2021-03-10', 40, 3);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (10, 1, 1, 7, '2021-01-15', 'OR', 300);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (11, 2, 1, 7, '2021-03-05', 'OR', 100);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (12, 10, 1, 1, 7, '2021-03-10', 'AN', -40);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (13, 3, 3, 7, '2021-02-02', 'OR', 500);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (14, 40, 2, 7, '2019-06-01', 'OR', 80);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (15, 5, 3, 7, '2020-12-20', 'OR', 60);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (10, 1, 1, '2021-02-01', 200);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, NUMSUBA) VALUES (10, 2, 2, '2021-03-25', -20, 1);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (10, 3, 3, '2021-03-26', 15.55);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (11, 1, 4, '2021-03-20', 100);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (13, 1, 5, '2021-03-02', 250.10);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (13, 2, 6, '2021-06-02', 100);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (14, 1, 7, '2020-11-10', 80);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) VALUES (15, 1, 8, '2020-12-21', 60);
INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, VALOR) VALUES (1, 1, 'S', '2021-02-15', 330);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 10, 1, '2021-02-15', 150);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 10, 1, '2021-03-15', 30.25);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 11, 1, '2021-03-25', 100);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 11, 1, '2021-03-28', -100);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 13, 1, '2021-04-10', 200);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 14, 1, '2021-03-01', 80);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 15, 1, '2020-12-30', 60);
)";

// The stand-in's earlier form: every liquidation and payment joined to its commitment.
// Lines of earlier years' unpaid commitments are left out as the stand-in leaves them out.
QString entryByEntryLevel(const QString &from, const QString &to)
{
    // The placeholders are replaced as text, so longer names go first: replacing ":F" before ":F2"
    // would leave "<to>2". For the same reason :A2, :A3 and :A4 are first turned into :A. The text
    // substituted for :S and :S2 itself contains :A, so :A is replaced last. It becomes the first
    // of January of the year of `to`. Example: with to = '03/31/2021', :A becomes
    // '01.01.'||EXTRACT(YEAR FROM CAST('03/31/2021' AS DATE)), and :S becomes whichever is earlier
    // of that date and `from`. The dates arrive already quoted.
    return QStringLiteral(
        "SELECT X.FICHA, MAX(X.CATEC) AS CATEC, SUM(X.DOTAC) AS DOTAC, SUM(X.ALTDO) AS ALTDO, SUM(X.EMPMES) AS "
        "EMPMES, SUM(X.EMPATUAL) AS EMPATUAL, SUM(X.LIQMES) AS LIQMES, SUM(X.LIQATUAL) AS LIQATUAL, "
        "SUM(X.PAGOATUAL) AS PAGOATUAL FROM (SELECT D.FICHA, D.CATEC, COALESCE(D.DOTAC, 0) AS DOTAC, 0 AS ALTDO, "
        "0 AS EMPMES, 0 AS EMPATUAL, 0 AS LIQMES, 0 AS LIQATUAL, 0 AS PAGOATUAL, 1 AS ITEM FROM DESDIS D "
        "WHERE NOT (COALESCE(D.EXTRA, '') = 'S' AND COALESCE(D.BALCO, '') LIKE '3211%') "
        "UNION ALL SELECT Z.FICHA, NULL, 0, Z.VALOR, 0, 0, 0, 0, 0, 0 FROM DESALD Z WHERE Z.DTLAN BETWEEN "
        "CAST(:A AS DATE) AND CAST(:F AS DATE) "
        "UNION ALL SELECT Y.FICHA, NULL, 0, 0, IIF(Y.DATAE >= CAST(:I AS DATE), Y.VADEM, 0), IIF(Y.DATAE >= "
        "CAST(:A2 AS DATE), Y.VADEM, 0), 0, 0, 0, 0 FROM DESPES Y WHERE Y.DATAE BETWEEN CAST(:S AS DATE) AND "
        "CAST(:F2 AS DATE) "
        "UNION ALL SELECT Y.FICHA, NULL, 0, 0, 0, 0, IIF(V.DATAE >= CAST(:I2 AS DATE), V.VADEM, 0), IIF(V.DATAE "
        ">= CAST(:A3 AS DATE), V.VADEM, 0), 0, 0 FROM VIEWLIQ V JOIN DESPES Y ON Y.PKEMP = V.PKEMP WHERE V.DATAE "
        "BETWEEN CAST(:S2 AS DATE) AND CAST(:F3 AS DATE) "
        "UNION ALL SELECT Y.FICHA, NULL, 0, 0, 0, 0, 0, 0, R.VALOR, 0 FROM RATEIO_PAGAMENTO R JOIN DESPES Y ON "
        "Y.PKEMP = R.PKEMP WHERE R.DTLAN BETWEEN CAST(:A4 AS DATE) AND CAST(:F4 AS DATE)) X "
        "GROUP BY X.FICHA HAVING SUM(X.ITEM) > 0 ORDER BY X.FICHA")
        .replace(QStringLiteral(":F2"), to).replace(QStringLiteral(":F3"), to).replace(QStringLiteral(":F4"), to)
        .replace(QStringLiteral(":F"), to).replace(QStringLiteral(":I2"), from).replace(QStringLiteral(":I"), from)
        .replace(QStringLiteral(":S2"), QStringLiteral("MINVALUE(CAST(:A AS DATE), CAST(%1 AS DATE))").arg(from))
        .replace(QStringLiteral(":S"), QStringLiteral("MINVALUE(CAST(:A AS DATE), CAST(%1 AS DATE))").arg(from))
        .replace(QStringLiteral(":A2"), QStringLiteral(":A")).replace(QStringLiteral(":A3"), QStringLiteral(":A"))
        .replace(QStringLiteral(":A4"), QStringLiteral(":A"))
        .replace(QStringLiteral(":A"), QStringLiteral("'01.01.'||EXTRACT(YEAR FROM CAST(%1 AS DATE))").arg(to));
}

TEST(DespesaNivelStandIn, ByCommitmentEqualsEntryByEntry)
{
    // Every fixture row below is dated in 2019, 2020 or 2021.
    FixtureDb db(FixtureDb::Options { 2021 });
    db.insertClient();
    db.execScript(QString::fromUtf8(kExpenseLevelRows));
    // FICHA and CATEC are compared as text; the other seven columns are compared as amounts.
    const QStringList columns { QStringLiteral("FICHA"), QStringLiteral("CATEC"), QStringLiteral("DOTAC"),
        QStringLiteral("ALTDO"), QStringLiteral("EMPMES"), QStringLiteral("EMPATUAL"), QStringLiteral("LIQMES"),
        QStringLiteral("LIQATUAL"), QStringLiteral("PAGOATUAL") };
    // The periods come in both spellings. They cover March; December 2020 to January 2021, where
    // commitments and liquidations are read from 1 December while year-to-date columns still start
    // on 1 January; the whole year; and the single day 26 March, which catches only the 15.55
    // liquidation. The quotes are part of each string because it is spliced into SQL.
    const char *periods[][2] = { { "'03/01/2021'", "'03/31/2021'" }, { "'01.12.2020'", "'31.01.2021'" },
        { "'01/01/2021'", "'12/31/2021'" }, { "'03/26/2021'", "'03/26/2021'" } };
    // Counts the non-zero amounts over all periods; the check at the end keeps the comparison from
    // passing on rows that are all zero.
    int nonZero = 0;
    for (const auto &p : periods) {
        const QString from = QString::fromLatin1(p[0]);
        const QString to = QString::fromLatin1(p[1]);
        // Labels every failure inside the loop with its period.
        SCOPED_TRACE(QString(from + u' ' + to).toStdString());
        const SqlRows expected = db.query(entryByEntryLevel(from, to));
        const SqlRows actual = db.query(QStringLiteral("SELECT * FROM DESPESA_NIVEL(%1, %2) ORDER BY FICHA").arg(from, to));
        // ASSERT stops the test before the rows are indexed when the two sizes differ.
        ASSERT_EQ(actual.size(), expected.size());
        // The line of earlier years' unpaid commitments (2) gives no row of its own.
        ASSERT_EQ(actual.size(), 3);
        for (qsizetype r = 0; r < actual.size(); ++r) {
            for (const QString &c : columns) {
                // Both sides are trimmed, so trailing blanks in either column do not count as a
                // difference.
                if (c == QLatin1String("FICHA") || c == QLatin1String("CATEC")) {
                    EXPECT_EQ(actual.value(r, c).toString().trimmed(), expected.value(r, c).toString().trimmed());
                    continue;
                }
                // Amounts are compared in whole cents, so sums such as 250.10 + 15.55 match
                // exactly without a floating tolerance; the row and column are printed on failure.
                EXPECT_EQ(actual.cents(r, c), expected.cents(r, c)) << r << ' ' << c.toStdString();
                nonZero += actual.cents(r, c) != 0 ? 1 : 0;
            }
        }
    }
    // 4 periods × 3 rows × 7 amount columns give 84 cells; more than 20 of them must be non-zero,
    // which shows the movements reach most columns.
    EXPECT_GT(nonZero, 20);
}

} // namespace
} // namespace vqt

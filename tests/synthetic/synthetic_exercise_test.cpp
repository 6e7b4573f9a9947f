// The synthetic exercise is what every benchmark measures: the same scale and seed must
// make the same databases, and a made one is found again in the cache.
#include "platform/db/connection.h"
#include "platform/memtable/mem_table.h"
#include "synthetic_exercise.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vqt::synthetic::SyntheticExercise;

// Counts and sums that change with any row of the ledger tables.
QString fingerprintOf(const SyntheticExercise &ex, int year)
{
    vqt::Connection c(ex.settings(year), QStringLiteral("check"));
    c.open();
    const vqt::SqlRows rows = c.select(QStringLiteral(
        "SELECT (SELECT COUNT(*) || '/' || SUM(VAREC) || '/' || SUM(FICHA * EXTRACT(DAY FROM DTLAN)) FROM RECEIT) AS R, "
        "(SELECT COUNT(*) || '/' || SUM(VADEM) FROM DESPES) AS D, "
        "(SELECT COUNT(*) || '/' || SUM(VALOR) FROM RATEIO_PAGAMENTO) AS P, "
        "(SELECT LIST(CODRE) FROM (SELECT FIRST 5 CODRE FROM RECDIS ORDER BY FICHA)) AS C FROM RDB$DATABASE"));
    return rows.text(0, QStringLiteral("R")) + u' ' + rows.text(0, QStringLiteral("D")) + u' '
        + rows.text(0, QStringLiteral("P")) + u' ' + rows.text(0, QStringLiteral("C"));
}

TEST(SyntheticExercise, SameSeedSameDataFoundAgainInTheCache)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const SyntheticExercise a = SyntheticExercise::make({ 0.005, 7, first.path() });
    const SyntheticExercise b = SyntheticExercise::make({ 0.005, 7, second.path() });
    ASSERT_TRUE(a.created);
    EXPECT_EQ(a.summary, b.summary);
    for (const int year : { SyntheticExercise::kYear, SyntheticExercise::kYear - 1 })
        EXPECT_EQ(fingerprintOf(a, year), fingerprintOf(b, year)) << year;
    EXPECT_NE(fingerprintOf(a, SyntheticExercise::kYear), fingerprintOf(a, SyntheticExercise::kYear - 1));

    const SyntheticExercise again = SyntheticExercise::make({ 0.005, 7, first.path() });
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.root, a.root);
    EXPECT_EQ(again.summary, a.summary);

    // An installation the program can start on: ZOLT.INI and the court revenue table.
    EXPECT_TRUE(QFile::exists(a.programDir + QStringLiteral("ZOLT.INI")));
    vqt::MemTable revenue;
    revenue.loadFromFile(a.tabdefDir + QStringLiteral("VQTZQ_RECEITAS_2019.XML"));
    EXPECT_GE(revenue.recordCount(), 20);
}

// A kept exercise whose stand-ins are older than db/'s gets db/'s on its next use, rows kept.
TEST(SyntheticExercise, StaleStandInsAreBroughtUpToDateInAKeptExercise)
{
    QTemporaryDir cache;
    const SyntheticExercise made = SyntheticExercise::make({ 0.005, 3, cache.path() });
    const auto paid = [&](const QString &from) {
        vqt::Connection c(made.settings(SyntheticExercise::kYear), QStringLiteral("check"));
        c.open();
        return c.select(QStringLiteral("SELECT SUM(VALOR) AS S FROM ") + from).text(0, QStringLiteral("S"));
    };
    {
        vqt::Connection c(made.settings(SyntheticExercise::kYear), QStringLiteral("stale"));
        c.open();
        c.exec(QStringLiteral("CREATE OR ALTER VIEW VIEWVAPAG (PKEMP, NUMSUB, ORDPG, DTPAG, VAPAG) AS "
                              "SELECT R.PKEMP, R.NUMSUB, R.ORDPG, R.DTLAN, 0 FROM RATEIO_PAGAMENTO R"));
    }
    const QString before = paid(QStringLiteral("RATEIO_PAGAMENTO"));
    ASSERT_EQ(paid(QStringLiteral("(SELECT VAPAG AS VALOR FROM VIEWVAPAG)")), QStringLiteral("0"));

    // Noted as made from the current script: kept as it is.
    SyntheticExercise::make({ 0.005, 3, cache.path() });
    EXPECT_EQ(paid(QStringLiteral("(SELECT VAPAG AS VALOR FROM VIEWVAPAG)")), QStringLiteral("0"));

    QFile noted(made.root + QStringLiteral("stand-ins.sha1"));
    ASSERT_TRUE(noted.open(QIODevice::WriteOnly | QIODevice::Truncate));
    noted.write("older");
    noted.close();
    const SyntheticExercise again = SyntheticExercise::make({ 0.005, 3, cache.path() });
    EXPECT_FALSE(again.created);
    EXPECT_EQ(paid(QStringLiteral("(SELECT VAPAG AS VALOR FROM VIEWVAPAG)")), before);
    EXPECT_EQ(paid(QStringLiteral("RATEIO_PAGAMENTO")), before);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    EXPECT_NE(noted.readAll(), QByteArray("older"));
}

// A run works on a copy: what it stores never reaches the kept exercise.
TEST(SyntheticExercise, ACopyIsAnInstallationOfItsOwn)
{
    QTemporaryDir cache;
    QTemporaryDir work;
    const SyntheticExercise kept = SyntheticExercise::make({ 0.005, 5, cache.path() });
    const SyntheticExercise copy = kept.copyTo(work.path() + QStringLiteral("/run"));
    EXPECT_EQ(copy.summary, kept.summary);
    EXPECT_TRUE(copy.dataDir.startsWith(work.path()));
    QFile ini(copy.programDir + QStringLiteral("ZOLT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(ini.readAll()).contains(copy.dataDir)) << "ZOLT.INI names the copy";
    EXPECT_TRUE(QFile::exists(copy.tabdefDir + QStringLiteral("VQTZQ_RECEITAS_2019.XML")));
    {
        vqt::Connection c(copy.settings(SyntheticExercise::kYear), QStringLiteral("copy"));
        c.open();
        c.exec(QStringLiteral("DELETE FROM RECEIT"));
    }
    EXPECT_NE(fingerprintOf(copy, SyntheticExercise::kYear), fingerprintOf(kept, SyntheticExercise::kYear));
    EXPECT_THROW(kept.copyTo(work.path() + QStringLiteral("/run")), std::exception) << "never over a folder";
}

} // namespace

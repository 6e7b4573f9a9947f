/*
 * Checks the fixture database helper the DB tests build on. Each fixture lays out a data root
 * holding the year's database file, a TABDEF directory and an INI whose lines all end in CRLF. INI
 * edits are written back in Windows-1252, and two fixtures share no rows. A fixture can be asked
 * for a previous-year database. The time taken to build fixtures is printed, not asserted.
 */
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Returns an empty array when the file cannot be opened, so a missing INI shows up as failed
// content checks below.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FixtureDb, LaysOutALocalInstallation)
{
    FixtureDb db;
    const QString base = db.dataRoot();
    EXPECT_TRUE(base.endsWith(QStringLiteral("/ZOLT_8/DADOS/")));
    // Path code "B": Caminho_Base_Dados + "ARQ" + Ano + "/"; the program appends ZOLT<Ano>.FDB.
    EXPECT_EQ(db.databasePath(), base + QStringLiteral("ARQ2019/ZOLT2019.FDB"));
    EXPECT_TRUE(QFileInfo::exists(db.databasePath()));
    // Path code "TD": the family root + "TABDEF/".
    EXPECT_EQ(db.tabdefDir(), db.familyRoot() + QStringLiteral("TABDEF/"));
    EXPECT_TRUE(QFileInfo(db.tabdefDir()).isDir());
    // A default fixture makes no previous-year database, so the path it would use has no file
    // behind it.
    EXPECT_FALSE(QFileInfo::exists(db.previousDatabasePath()));

    const QByteArray ini = readAll(db.iniPath());
    // The INI must open with the ZOLT section and carry the year, the data root and the server OS
    // as CRLF-terminated lines.
    EXPECT_TRUE(ini.startsWith("[ZOLT]\r\n"));
    EXPECT_TRUE(ini.contains("\r\nAno=2019\r\n"));
    EXPECT_TRUE(ini.contains(QByteArray("\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n")));
    EXPECT_TRUE(ini.contains("\r\nSO_Servidor=LINUX\r\n"));
    // Equal counts of LF and CRLF mean every newline in the file is preceded by a carriage return.
    EXPECT_EQ(ini.count('\n'), ini.count("\r\n"));
}

TEST(FixtureDb, IniChangesAreWrittenInWindows1252)
{
    FixtureDb db;
    // The section name holds spaces, dots, a slash and a dash, and the value holds an en dash and
    // ã, which are outside ASCII.
    db.setIniValue(QStringLiteral("PRAX2019 12.345.678/0001-95"), QStringLiteral("Caminho"),
        QString::fromUtf8("/dados/Prax – São.mdb"));
    db.removeIniValue(QStringLiteral("ZOLT"), QStringLiteral("DLL"));
    const QByteArray ini = readAll(db.iniPath());
    const QByteArray expected
        = "\r\n[PRAX2019 12.345.678/0001-95]\r\nCaminho=/dados/Prax \x96 S\xE3o.mdb\r\n";
    EXPECT_TRUE(ini.contains(expected)) << ini.toStdString();
    EXPECT_FALSE(ini.contains("DLL="));
}

TEST(FixtureDb, FixturesAreIndependentAndMakeAPreviousExercise)
{
    // Going by the checks below, the braced pair asks for year 2021 with a previous-year database.
    FixtureDb first({ 2021, true });
    FixtureDb second;
    first.insertClient();
    EXPECT_EQ(first.query(QStringLiteral("SELECT MEXER FROM CADCLI")).text(0, QStringLiteral("MEXER")),
        QStringLiteral("2021"));
    // Rows inserted into the first fixture must not be visible in the second.
    EXPECT_TRUE(second.query(QStringLiteral("SELECT * FROM CADCLI")).isEmpty());

    ASSERT_NE(first.previous(), nullptr);
    // The previous exercise sits one year back under the same data root: 2021 gives
    // ARQ2020/ZOLT2020.FDB.
    EXPECT_EQ(first.previousDatabasePath(), first.dataRoot() + QStringLiteral("ARQ2020/ZOLT2020.FDB"));
    EXPECT_TRUE(first.previous()->select(QStringLiteral("SELECT * FROM CADCLI")).isEmpty());
    EXPECT_EQ(second.previous(), nullptr);
}

// How long a fixture takes is printed, not asserted: a loaded machine must not fail the suite.
TEST(FixtureDb, IsQuickToMake)
{
    QElapsedTimer timer;
    timer.start();
    {
        // The first fixture in the process may also build the template, so it is timed apart from
        // the rest.
        FixtureDb warmUp;
    }
    const qint64 first = timer.restart();
    constexpr int kCount = 5;
    for (int i = 0; i < kCount; ++i) {
        FixtureDb db;
        db.exec(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"));
    }
    // Average over the five later fixtures, each including one insert, in whole milliseconds after
    // integer division.
    const qint64 each = timer.elapsed() / kCount;
    std::printf("[ fixture ] template build %lld ms (0: reused), first fixture %lld ms, then %lld ms each\n",
        static_cast<long long>(FixtureDb::templateBuildMilliseconds()), static_cast<long long>(first),
        static_cast<long long>(each));
}

} // namespace
} // namespace vqt

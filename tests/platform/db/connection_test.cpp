/*
 * Tests Connection against real database files: creating one with FirebirdDatabase::create,
 * installing the schema, connecting, and what a DbError carries on failure. Several tests check
 * that the password never appears in any of an error's texts, and that text goes through a UTF8
 * connection into WIN1252 columns unchanged or is refused. Trimming of CHAR columns, settings
 * changes, Qt connection names, DatabaseLocation parsing and redactSecrets are covered too.
 * FixtureDb supplies a ready database, and settingsFor builds settings for any path with a fixed
 * password that can be searched for.
 */
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/firebird_database.h"
#include "platform/db/schema_installer.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A distinctive password whose exact text is searched for in error texts; any match means it
// leaked.
const QString kPassword = QStringLiteral("Pw-7f3kQ");

// trimChar is off unless asked for, so raw CHAR padding is seen by default.
ConnectionSettings settingsFor(const QString &path, bool trimChar = false)
{
    ConnectionSettings settings;
    settings.database = path;
    settings.user = FixtureDb::kUser;
    settings.password = kPassword;
    settings.trimChar = trimChar;
    return settings;
}

// Searches what(), details() and message(); each hit fails and prints the offending text.
void expectNoPassword(const DbError &error)
{
    for (const QString &text : { QString::fromStdString(error.what()), error.details(), error.message() })
        EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
}

TEST(Connection, CreatesADatabaseRunsTheSchemaAndConnectsEmbedded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ZOLT2019.FDB"));
    FirebirdDatabase::CreateOptions options;
    options.user = FixtureDb::kUser;
    options.password = kPassword;
    // Forced writes are off at creation; the monitoring query below reads 0 back through the new
    // connection.
    options.forcedWrites = false;
    FirebirdDatabase::create(path, options);

    Connection connection(settingsFor(path));
    connection.open();
    EXPECT_EQ(connection.select(QStringLiteral("SELECT MON$FORCED_WRITES AS FW FROM MON$DATABASE"))
                  .value(0, QStringLiteral("FW"))
                  .toInt(),
        0);
    // Schema scripts are read from the db folder of the source tree.
    SchemaInstaller::install(connection, QStringLiteral(VQT_SOURCE_DIR "/db"));

    // The default character set after the schema runs is WIN1252; TRIM removes the padding of the
    // name.
    EXPECT_EQ(connection.select(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) AS CS FROM RDB$DATABASE"))
                  .text(0, QStringLiteral("CS")),
        QStringLiteral("WIN1252"));
    const SqlRows tables = connection.select(QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
    QStringList names;
    for (const QVariantList &row : tables.data())
        names << row.at(0).toString();
    // Only a sample of the user tables is checked, so others may exist.
    for (const char *table :
        { "CADCLI", "CADFUNDO", "CONFIG_ZOLT", "NOTA", "TABEMPRESA", "VERSAO", "XMLFORFILES" })
        EXPECT_TRUE(names.contains(QString::fromLatin1(table))) << table;

    // The client record sets the entity context through this procedure.
    connection.exec(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '-1');"));
    // The value set by SET_CONTEXTO is read back from the USER_SESSION namespace as the text -1.
    EXPECT_EQ(
        connection
            .select(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') AS V FROM RDB$DATABASE"))
            .text(0, QStringLiteral("V")),
        QStringLiteral("-1"));
}

TEST(Connection, CreatingOverAnExistingFileReportsTheEngineWithoutThePassword)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("X.FDB"));
    FirebirdDatabase::CreateOptions options;
    options.password = kPassword;
    FirebirdDatabase::create(path, options);
    try {
        // A second create on the same file must throw, with the path in the operation and the
        // engine's File exists text.
        FirebirdDatabase::create(path, options);
        FAIL() << "created twice";
    } catch (const DbError &error) {
        EXPECT_TRUE(error.databaseText().contains(QStringLiteral("File exists"))) << error.what();
        EXPECT_TRUE(error.operation().contains(path));
        expectNoPassword(error);
    }
}

TEST(Connection, OpeningAMissingDatabaseFailsWithoutThePassword)
{
    QTemporaryDir dir;
    Connection connection(settingsFor(dir.filePath(QStringLiteral("NOPE.FDB"))));
    try {
        connection.open();
        FAIL() << "opened a missing database";
    } catch (const DbError &error) {
        // The engine's text names the missing file, and the connection stays closed afterwards.
        EXPECT_TRUE(error.databaseText().contains(QStringLiteral("NOPE.FDB"))) << error.what();
        expectNoPassword(error);
    }
    EXPECT_FALSE(connection.isOpen());
}

TEST(Connection, FailingStatementCarriesSqlAndDriverTextButNeverThePassword)
{
    FixtureDb db;
    Connection connection(settingsFor(db.databasePath()));
    connection.open();
    // The password sits in a literal inside the SQL, so masking of error.sql() is checked too.
    const QString sql = QStringLiteral("SELECT NOPE, '%1' FROM CADCLI").arg(kPassword);
    try {
        connection.select(sql);
        FAIL() << "no error";
    } catch (const DbError &error) {
        EXPECT_TRUE(error.databaseText().contains(QStringLiteral("Column unknown"))) << error.what();
        EXPECT_TRUE(error.databaseText().contains(QStringLiteral("NOPE")));
        EXPECT_FALSE(error.driverText().isEmpty());
        // Only the password is replaced by six asterisks; the rest of the statement is kept.
        EXPECT_EQ(error.sql(), QStringLiteral("SELECT NOPE, '******' FROM CADCLI"));
        // The native code is reported as text.
        EXPECT_EQ(error.nativeCode(), QStringLiteral("-206"));
        expectNoPassword(error);
    }
}

TEST(Connection, TextSurvivesAWin1252ColumnThroughTheUtf8Connection)
{
    FixtureDb db;
    // Includes ç, ã, an en dash, the euro sign and curly quotes, each of which WIN1252 stores in
    // one byte.
    const QString text = QString::fromUtf8("Conceição – € “x”");
    // Inserted once as a bound parameter and once as a literal in the SQL, so both paths are
    // checked.
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, ?)"), { text });
    db.exec(QString::fromUtf8("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'Conceição – € “x”')"));
    const SqlRows rows = db.query(
        QStringLiteral("SELECT NOME, OCTET_LENGTH(NOME) AS BYTES FROM TABEMPRESA ORDER BY EMPRESA"));
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows.text(i, QStringLiteral("NOME")), text);
        // Stored as one Windows-1252 byte per character.
        EXPECT_EQ(rows.value(i, QStringLiteral("BYTES")).toInt(), text.size());
    }
}

TEST(Connection, TextWithoutAWin1252CharacterIsRefusedNotMangled)
{
    FixtureDb db;
    // The arrow has no WIN1252 byte, so the insert throws and nothing is written.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, ?)"),
                     { QString::fromUtf8("seta →") }),
        DbError);
    EXPECT_TRUE(db.query(QStringLiteral("SELECT * FROM TABEMPRESA")).isEmpty());
}

TEST(Connection, TrimCharRightTrimsCharColumnsOnly)
{
    FixtureDb db;
    db.exec(QStringLiteral("CREATE TABLE T_TRIM (C CHAR(10), V VARCHAR(10))"));
    db.exec(QStringLiteral("INSERT INTO T_TRIM VALUES ('ab', 'cd  ')"));
    const QString sql = QStringLiteral("SELECT C, V FROM T_TRIM");

    // Through a UTF8 connection a CHAR(10) arrives padded to 40 characters.
    const SqlRows raw = db.query(sql);
    // Ten characters at up to four bytes each in UTF8 give the 40-character width.
    EXPECT_EQ(raw.text(0, QStringLiteral("C")), QStringLiteral("ab").leftJustified(40));

    Connection trimming(settingsFor(db.databasePath(), true));
    trimming.open();
    const SqlRows trimmed = trimming.select(sql);
    EXPECT_EQ(trimmed.text(0, QStringLiteral("C")), QStringLiteral("ab"));
    // VARCHAR values keep their trailing spaces even with trimChar on.
    EXPECT_EQ(trimmed.text(0, QStringLiteral("V")), QStringLiteral("cd  "));
}

TEST(Connection, SettingsChangeOnlyWhileClosed)
{
    FixtureDb db;
    Connection connection(settingsFor(db.databasePath()));
    connection.open();
    // setSettings throws while the connection is open, before the target file even exists; the
    // file is created only after closing.
    EXPECT_THROW(connection.setSettings(settingsFor(db.previousDatabasePath())), DbError);
    connection.close();
    db.createPreviousExercise();
    connection.setSettings(settingsFor(db.previousDatabasePath()));
    connection.open();
    EXPECT_TRUE(connection.isOpen());
}

TEST(Connection, EachConnectionHasItsOwnQtNameAndRemovesIt)
{
    QString name;
    {
        Connection a;
        Connection b;
        // Each Connection registers a distinct name with QSqlDatabase even when never opened, and
        // its destructor removes it.
        EXPECT_NE(a.name(), b.name());
        EXPECT_TRUE(QSqlDatabase::contains(a.name()));
        name = a.name();
    }
    EXPECT_FALSE(QSqlDatabase::contains(name));
}

struct LocationCase
{
    const char *database;
    const char *host;
    int port;
    const char *path;
};

TEST(DatabaseLocation, SplitsHostFromPath)
{
    // Without a host prefix the whole text is the path, Unix or Windows; C: is a drive, not a
    // host; a name before the colon is split off as the host; host/port gives the port, and -1
    // means none.
    const LocationCase cases[] = {
        { "/tmp/ZOLT_8/DADOS/ARQ2019/ZOLT2019.FDB", "", -1, "/tmp/ZOLT_8/DADOS/ARQ2019/ZOLT2019.FDB" },
        { "C:\\ZOLT_8\\DADOS\\ARQ2019\\ZOLT2019.FDB", "", -1, "C:\\ZOLT_8\\DADOS\\ARQ2019\\ZOLT2019.FDB" },
        { "srv:/dados/ARQ2019/ZOLT2019.FDB", "srv", -1, "/dados/ARQ2019/ZOLT2019.FDB" },
        { "srv:C:\\ZOLT_8\\DADOS\\ARQ2019\\ZOLT2019.FDB", "srv", -1,
            "C:\\ZOLT_8\\DADOS\\ARQ2019\\ZOLT2019.FDB" },
        { "192.168.0.10/3051:/dados/x.fdb", "192.168.0.10", 3051, "/dados/x.fdb" },
    };
    for (const LocationCase &c : cases) {
        const DatabaseLocation location = DatabaseLocation::parse(QString::fromLatin1(c.database));
        EXPECT_EQ(location.host, QString::fromLatin1(c.host)) << c.database;
        EXPECT_EQ(location.port, c.port) << c.database;
        EXPECT_EQ(location.path, QString::fromLatin1(c.path)) << c.database;
    }
}

TEST(DbError, RedactsPasswordsFromTexts)
{
    const struct
    {
        const char *text;
        const char *redacted;
    } cases[] = {
        { "CREATE DATABASE 'x.fdb' USER 'SYSDBA' PASSWORD 'it''s' PAGE_SIZE 8192",
            "CREATE DATABASE 'x.fdb' USER 'SYSDBA' PASSWORD ****** PAGE_SIZE 8192" },
        { "User=SYSDBA;Password=abc;Database=x", "User=SYSDBA;Password=******;Database=x" },
        { "login failed for Pw-7f3kQ", "login failed for ******" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(redactSecrets(QString::fromLatin1(c.text), kPassword), QString::fromLatin1(c.redacted));
}

} // namespace
} // namespace vqt

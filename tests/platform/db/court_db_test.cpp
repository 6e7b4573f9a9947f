/*
 * Exercises CourtDb twice: on a throwaway SQLite file built from the court script, then over ODBC
 * when Qt's ODBC plugin and a SQLite ODBC driver are installed. The first test uses one connection
 * throughout, so each later step depends on the rows written earlier: bound inserts, an insert a
 * trigger rejects, identifier checks, a rolled-back delete and column lookups. The second test
 * checks how paths are classified and which connection string is built. It then repeats inserts, a
 * commit and a select through QODBC, and skips when either driver is missing.
 */
#include "platform/courtdb/court_db.h"
#include "platform/db/db_error.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vqt;

// VQT_SOURCE_DIR must expand to a string literal; adjacent literals join into one absolute path,
// so the script is found whatever the working directory.
const QString kScript = QStringLiteral(VQT_SOURCE_DIR "/db/court/court.sql");

TEST(CourtDb, BoundValuesInsertsTransactionsAndColumns)
{
    // QTemporaryDir deletes the directory and the database inside it when the test ends, so each
    // run starts from an empty file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prax.sqlite"));
    // The schema is made before open, so the inserts below find the court tables.
    CourtDb::createSqlite(path, kScript);
    CourtDb db;
    db.open(path);

    // An insert returns success and the key the database gave the row.
    const CourtDb::InsertResult ok = db.insert(QStringLiteral("FontesGovernoMunicipal"),
        { { QStringLiteral("codigo"), QStringLiteral("1500000100000") },
            { QStringLiteral("descricao"), QStringLiteral("O'Brien; DROP TABLE FONTES") } });
    // ASSERT rather than EXPECT, because the key of this row is reused below and nothing after it
    // makes sense without it.
    ASSERT_TRUE(ok.ok) << ok.error.toStdString();
    // The row is the first one in a fresh table, so its key is 1; the same value becomes the
    // foreign key of the FONTES row the trigger rejects.
    const QVariant id = db.lastInsertId();
    EXPECT_EQ(id.toInt(), 1);
    // The description holds a quote and a semicolon; reading it back unchanged shows it travelled
    // as a bound value, not as statement text.
    EXPECT_EQ(db.select(QStringLiteral("SELECT descricao FROM FontesGovernoMunicipal WHERE codigo = ?"),
                    SqlBinds { QStringLiteral("1500000100000") })
                  .first()
                  .value(QStringLiteral("descricao"))
                  .toString(),
        QStringLiteral("O'Brien; DROP TABLE FONTES"));

    // A rejected row gives the database's text and is not written.
    db.exec(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON FONTES WHEN NEW.BimReferencia = 'X' "
                           "BEGIN SELECT RAISE(ABORT, 'periodo recusado'); END"));
    // The trigger aborts only when BimReferencia is 'X', so this row hits it; the failure comes
    // back as ok false plus the trigger's text, not as an exception.
    const CourtDb::InsertResult rejected = db.insert(QStringLiteral("FONTES"),
        { { QStringLiteral("FontesGovernoMunicipal_idFontesGovernoMunicipal"), id },
            { QStringLiteral("BimReferencia"), QStringLiteral("X") } });
    EXPECT_FALSE(rejected.ok);
    EXPECT_TRUE(rejected.error.contains(QStringLiteral("periodo recusado"))) << rejected.error.toStdString();

    // Names are checked before they reach the statement text.
    EXPECT_THROW(db.insert(QStringLiteral("FONTES; DELETE FROM FONTES"), {}), DbError);
    // Bad names throw DbError, unlike the database rejection above, which returns a failed
    // InsertResult; a blank in a column name is refused just as a semicolon in a table name is.
    EXPECT_THROW(db.insert(QStringLiteral("FONTES"), { { QStringLiteral("a b"), 1 } }), DbError);
    // isIdentifier accepts a long mixed-case name and refuses one that starts with a digit or is
    // empty.
    EXPECT_TRUE(CourtDb::isIdentifier(QStringLiteral("tabAnexo12ControlePercentualMinimo")));
    EXPECT_FALSE(CourtDb::isIdentifier(QStringLiteral("1abc")));
    EXPECT_FALSE(CourtDb::isIdentifier(QString()));

    // A rolled-back transaction leaves nothing.
    db.transaction();
    // The delete runs inside the transaction; after rollback the count is 1 again, the registry
    // row from the first insert.
    db.exec(QStringLiteral("DELETE FROM FontesGovernoMunicipal"));
    db.rollback();
    EXPECT_EQ(db.select(QStringLiteral("SELECT COUNT(*) AS N FROM FontesGovernoMunicipal"))
                  .first()
                  .value(0)
                  .toInt(),
        1);

    // Columns, without regard to case; a missing table or column names itself.
    EXPECT_TRUE(db.columns(QStringLiteral("fontes")).contains(QStringLiteral("BimReferencia")));
    // The table is given in capitals and the column in lower case, and the check still passes.
    EXPECT_NO_THROW(db.requireColumns(QStringLiteral("TABANEXO03MOVIMENTO"), { QStringLiteral("anomes") }));
    // One column exists and one does not; the message must name the missing one, and ADD_FAILURE
    // fails the test if nothing is thrown.
    try {
        db.requireColumns(
            QStringLiteral("tabanexo03Movimento"), { QStringLiteral("Valor"), QStringLiteral("Nada") });
        ADD_FAILURE();
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Coluna Nada"))) << e.details().toStdString();
    }
    // A table that does not exist throws even with an empty column list.
    EXPECT_THROW(db.requireColumns(QStringLiteral("SemTabela"), {}), DbError);
}

TEST(CourtDb, AccessPathGoesThroughOdbc)
{
    // Classification goes by extension whatever its case: .MDB and .accdb count, .sqlite does not.
    EXPECT_TRUE(CourtDb::isAccessPath(QStringLiteral("C:\\PRAX\\Prax.MDB")));
    EXPECT_TRUE(CourtDb::isAccessPath(QStringLiteral("/x/prax.accdb")));
    EXPECT_FALSE(CourtDb::isAccessPath(QStringLiteral("/x/prax.sqlite")));

    CourtDb access;
    // The path goes in unchanged as the DBQ value, backslashes included, after the default driver
    // name.
    EXPECT_EQ(access.odbcConnectionString(QStringLiteral("C:\\PRAX\\Prax.mdb")),
        QStringLiteral("Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=C:\\PRAX\\Prax.mdb;"));
    // A path that would change the connection string is refused.
    for (const char *bad : { "C:\\x;Uid=a\\Prax.mdb", "C:\\{x}\\Prax.mdb" })
        EXPECT_THROW(access.open(QString::fromLatin1(bad)), DbError) << bad;

    // Everything below needs Qt's ODBC plugin; GTEST_SKIP returns from the test body, so a machine
    // without the plugin reports a skip, not a failure.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        GTEST_SKIP() << "Qt's ODBC driver is not installed";
    // The same path through QODBC, with the SQLite ODBC driver standing in for Access's.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prax.mdb"));
    // The schema is built under a .sqlite name and the file renamed to .mdb, so that open
    // classifies it as an Access path and takes the ODBC route.
    CourtDb::createSqlite(dir.filePath(QStringLiteral("made.sqlite")), kScript);
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("made.sqlite")), path));
    // The options replace the default driver name and the key that carries the path, so the SQLite
    // ODBC driver opens the renamed file.
    CourtDb odbc(CourtDb::Options { QStringLiteral("SQLite3"), QStringLiteral("Database") });
    try {
        odbc.open(path);
    } catch (const DbError &e) {
        // A driver that is not installed or refuses the file turns into a skip that carries the
        // driver's details.
        GTEST_SKIP() << "the SQLite ODBC driver does not open: " << e.details().toStdString();
    }
    // All three inserts share one transaction, committed only after lastInsertId has been read.
    odbc.transaction();
    // Valor is given as the text "1234.5600" and read back further down as the double 1234.56.
    const CourtDb::InsertResult r = odbc.insert(QStringLiteral("tabanexo03Movimento"),
        { { QStringLiteral("CAMPO"), 101 }, { QStringLiteral("AnoMes"), QStringLiteral("TOT01") },
            { QStringLiteral("Valor"), QStringLiteral("1234.5600") },
            { QStringLiteral("BimReferencia"), QStringLiteral("201901") } });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The key of a registry row, which the funding sources link their period to.
    ASSERT_TRUE(odbc.insert(QStringLiteral("FontesGovernoMunicipal"),
                        { { QStringLiteral("codigo"), QStringLiteral("A") } })
                    .ok);
    ASSERT_TRUE(odbc.insert(QStringLiteral("FontesGovernoMunicipal"),
                        { { QStringLiteral("codigo"), QStringLiteral("B") } })
                    .ok);
    // Two registry rows were inserted; lastInsertId gives the key of the latest one, 2.
    EXPECT_EQ(odbc.lastInsertId().toInt(), 2);
    odbc.commit();
    EXPECT_DOUBLE_EQ(
        odbc.select(QStringLiteral("SELECT Valor FROM tabanexo03Movimento WHERE BimReferencia = ?"),
                SqlBinds { QStringLiteral("201901") })
            .first()
            .value(0)
            .toDouble(),
        1234.56);
    // Column lookup works over ODBC as well.
    EXPECT_FALSE(odbc.columns(QStringLiteral("tabanexo03Movimento")).isEmpty());
}

} // namespace

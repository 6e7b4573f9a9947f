#pragma once

#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace vqt {

// The court system's collection database. A path ending in ".mdb" or ".accdb" opens
// through Qt's ODBC driver with the Access driver (the court's program keeps an Access
// file at the entity); any other path opens as SQLite, which the tests and the demo use
// with the tables of db/court/. Statements take bound values; the names of tables and
// columns put into statement text are checked as plain identifiers. Failures raise
// DbError, except an insert, which returns the database's text (a record the court's
// database rejects is the caller's to skip and report).
class CourtDb
{
public:
    struct Options
    {
        // The ODBC driver and the connection-string key of the file for ".mdb"/".accdb".
        QString odbcDriver = QStringLiteral("Microsoft Access Driver (*.mdb, *.accdb)");
        QString odbcFileKey = QStringLiteral("DBQ");
    };

    struct InsertResult
    {
        bool ok = false;
        QString error; // the database's text when the row was rejected
    };

    using Values = QList<std::pair<QString, QVariant>>;

    CourtDb();
    explicit CourtDb(Options options);
    ~CourtDb();
    CourtDb(const CourtDb &) = delete;
    CourtDb &operator=(const CourtDb &) = delete;

    // Closes the open database first. Raises DbError when it cannot be opened or, for an
    // ODBC path, when the path holds ";", "{" or "}" (they would change the connection
    // string).
    void open(const QString &path);
    // Rolls back a transaction still open and closes; nothing when closed.
    void close();
    bool isOpen() const;
    const QString &path() const { return m_path; }

    // Makes a SQLite court database at `path` from the script `script` (db/court/court.sql),
    // replacing a file there; for tests and the demo. Raises DbError.
    static void createSqlite(const QString &path, const QString &script);

    static bool isAccessPath(const QString &path);
    QString odbcConnectionString(const QString &path) const;
    // Letters, digits and "_", not starting with a digit.
    static bool isIdentifier(const QString &name);

    SqlRows select(const QString &sql, const SqlBinds &binds = {}) const;
    int exec(const QString &sql, const SqlBinds &binds = {}) const;
    // INSERT INTO table (columns) VALUES (bound values). Raises DbError for a name that
    // is no plain identifier; a rejected row gives ok false and the database's text.
    InsertResult insert(const QString &table, const Values &values);
    // The key the database gave the row just inserted (an auto-number); null when none.
    QVariant lastInsertId() const { return m_lastInsertId; }

    void transaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    // The table's columns as the database names them; empty when there is no such table.
    QStringList columns(const QString &table) const;
    // Raises DbError naming the table, or the first of `columns` it lacks (without regard
    // to case).
    void requireColumns(const QString &table, const QStringList &columns) const;

private:
    void requireIdentifier(const QString &name) const;

    Options m_options;
    QString m_name;
    QString m_path;
    QSqlDatabase m_db;
    QVariant m_lastInsertId;
    bool m_inTransaction = false;
};

} // namespace vqt

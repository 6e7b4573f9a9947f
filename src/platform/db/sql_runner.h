#pragma once

#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

#include <QSqlDatabase>

class QSqlQuery;

namespace vqt {

// What a SELECT's rows look like: column names, decimal places of the numeric ones, and
// which CHAR columns are right-trimmed. Reading it from the driver costs a catalogue query
// per column of a table, so a statement run many times reads it once.
struct SqlRowShape
{
    QStringList columns;
    QList<int> scales;
    QList<bool> trimmed;
};

// Runs statements on a connection and turns failures into DbError (operation, statement,
// engine and driver texts). Without bound values the text goes to the engine unchanged,
// so procedure bodies with ":VAR" references pass; with bound values it is prepared and
// the values bound (positional "?" or named ":NAME").
class SqlRunner
{
public:
    // `trimChar` right-trims CHAR values ("Trim Char"); `secret` is removed from error texts.
    explicit SqlRunner(QSqlDatabase db, bool trimChar = false, QString secret = {});

    SqlRows select(const QString &sql, const SqlBinds &binds = {}) const;
    // Runs a statement that returns no rows; the number of rows it touched (-1: unknown).
    int exec(const QString &sql, const SqlBinds &binds = {}) const;

    // Reads every row of an executed SELECT and closes its cursor (SqlPreparedSelect
    // shares it); `sql` and `secret` only shape the error text.
    static SqlRows readRows(QSqlQuery &query, const QString &sql, bool trimChar, const QString &secret = {});
    // The same with the shape already known (from rowShape after an earlier run).
    static SqlRows readRows(QSqlQuery &query, const QString &sql, const SqlRowShape &shape, const QString &secret = {});
    // The shape of an executed SELECT's rows.
    static SqlRowShape rowShape(const QSqlQuery &query, bool trimChar);

private:
    void run(QSqlQuery &query, const QString &sql, const SqlBinds &binds, const QString &operation) const;

    QSqlDatabase m_db;
    bool m_trimChar;
    QString m_secret;
};

} // namespace vqt

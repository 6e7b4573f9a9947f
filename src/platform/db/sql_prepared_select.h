#pragma once

#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

class QSqlQuery;

namespace vqt {

struct SqlRowShape;

// A SELECT prepared once and then run as often as needed with other bound values: a
// statement that runs once per row of an enclosing query (a nested level of a document)
// is parsed and planned by the engine only once. Each run reads its rows completely, so
// the statement is free again when select() returns.
//
//   SqlPreparedSelect units(db, "SELECT UNIDADE FROM DESORC WHERE ORGAO = :ORGAO");
//   for (organ : organs) { const SqlRows rows = units.select({ { "ORGAO", organ } }); ... }
class SqlPreparedSelect
{
public:
    // Prepares the statement; raises DbError when the engine refuses it (a missing table,
    // column or procedure is found here, before the first run). `trimChar` right-trims
    // CHAR values as SqlRunner does.
    SqlPreparedSelect(QSqlDatabase db, QString sql, bool trimChar = false);
    ~SqlPreparedSelect();
    SqlPreparedSelect(const SqlPreparedSelect &) = delete;
    SqlPreparedSelect &operator=(const SqlPreparedSelect &) = delete;

    // Runs it with these values (every parameter bound anew) and returns its rows; raises
    // DbError when a run fails.
    SqlRows select(const SqlBinds &binds = {});

    const QString &sql() const { return m_sql; }
    // How often it ran.
    qint64 runs() const { return m_runs; }

private:
    QString m_sql;
    bool m_trimChar;
    std::unique_ptr<QSqlQuery> m_query;
    // Read after the first run (the driver asks the catalogue for it).
    std::unique_ptr<SqlRowShape> m_shape;
    qint64 m_runs = 0;
};

} // namespace vqt

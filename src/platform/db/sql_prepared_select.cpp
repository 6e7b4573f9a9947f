/*
 * Keeps one prepared, forward-only QSqlQuery for a SELECT text and reruns it. Each select() binds
 * new values, executes, and reads every row through SqlRunner::readRows. The row shape is built on
 * the first run and reused afterwards.
 */
#include "platform/db/sql_prepared_select.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_runner.h"
#include "platform/db/sql_shape_cache.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vqt {

SqlPreparedSelect::SqlPreparedSelect(QSqlDatabase db, QString sql, bool trimChar)
    : m_sql(std::move(sql))
    , m_trimChar(trimChar)
    , m_query(std::make_unique<QSqlQuery>(db))
{
    m_query->setForwardOnly(true);
    SqlShapeCache::noteStatement(m_sql);
    if (!m_query->prepare(m_sql))
        throw DbError::fromSqlError(QStringLiteral("prepare query"), m_query->lastError(), m_sql);
}

SqlPreparedSelect::~SqlPreparedSelect() = default;

SqlRows SqlPreparedSelect::select(const SqlBinds &binds)
{
    binds.applyTo(*m_query);
    if (!m_query->exec())
        throw DbError::fromSqlError(QStringLiteral("run query"), m_query->lastError(), m_sql);
    ++m_runs;
    // The shape is read only once, so later runs reuse the first run's column names, scales and
    // trim flags for this text.
    if (!m_shape)
        m_shape = std::make_unique<SqlRowShape>(SqlRunner::rowShape(*m_query, m_trimChar));
    return SqlRunner::readRows(*m_query, m_sql, *m_shape);
}

} // namespace vqt

/*
 * Executes statements on a QSqlDatabase and turns their failures into DbError, passing the secret
 * along for the error text. run() either executes the text directly or prepares it and binds
 * values. select() hands the executed query to readRows, which builds a SqlRowShape from the
 * cached record and copies each row, right-trimming fixed CHAR values when asked. exec() reports
 * affected rows only for DML. Both paths call finish() before returning.
 */
#include "platform/db/sql_runner.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_shape_cache.h"
#include "platform/text/engine_text.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vqt {

namespace {

// Firebird's SQL_TEXT: a fixed-length CHAR column (the low bit only flags nullability).
constexpr int kFirebirdChar = 452;

// Only these report how many rows they touched; asking for others makes the driver warn.
bool countsRows(const QString &sql)
{
    static const QRegularExpression dml(
        QStringLiteral(R"(^(\s|--[^\n]*\n|/\*.*?\*/)*(INSERT|UPDATE|DELETE|MERGE)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return dml.match(sql).hasMatch();
}

bool isFixedChar(const QSqlField &field)
{
    // Masking the low bit lets both 452 and 453 match, and only fields Qt types as QString are
    // considered.
    return field.metaType().id() == QMetaType::QString && (field.typeID() & ~1) == kFirebirdChar;
}

} // namespace

SqlRunner::SqlRunner(QSqlDatabase db, bool trimChar, QString secret)
    : m_db(std::move(db))
    , m_trimChar(trimChar)
    , m_secret(std::move(secret))
{ }

void SqlRunner::run(
    QSqlQuery &query, const QString &sql, const SqlBinds &binds, const QString &operation) const
{
    query.setForwardOnly(true);
    SqlShapeCache::noteStatement(sql);
    bool ok = false;
    if (binds.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            binds.applyTo(query);
            ok = query.exec();
        }
    }
    if (!ok)
        throw DbError::fromSqlError(operation, query.lastError(), sql, m_secret);
}

SqlRows SqlRunner::select(const QString &sql, const SqlBinds &binds) const
{
    QSqlQuery query(m_db);
    run(query, sql, binds, QStringLiteral("run query"));
    return readRows(query, sql, m_trimChar, m_secret);
}

SqlRowShape SqlRunner::rowShape(const QSqlQuery &query, bool trimChar)
{
    const QSqlRecord record = SqlShapeCache::recordOf(query);
    SqlRowShape shape;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        shape.columns << field.name();
        const bool numeric = field.metaType().id() == QMetaType::Double;
        // field.precision() is kept as the scale, with negative values clamped to 0; every
        // non-Double column gets 0.
        shape.scales << (numeric ? qMax(0, field.precision()) : 0);
        shape.trimmed << (trimChar && isFixedChar(field));
    }
    return shape;
}

SqlRows SqlRunner::readRows(QSqlQuery &query, const QString &sql, bool trimChar, const QString &secret)
{
    return readRows(query, sql, rowShape(query, trimChar), secret);
}

SqlRows SqlRunner::readRows(QSqlQuery &query, const QString &sql, const SqlRowShape &shape, const QString &secret)
{
    const qsizetype width = shape.columns.size();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(width);
        for (int i = 0; i < width; ++i) {
            QVariant cell = query.value(i);
            // Null cells stay null rather than becoming an empty trimmed string.
            if (shape.trimmed.at(i) && !cell.isNull())
                cell = withoutTrailingBlanks(cell.toString());
            row.append(cell);
        }
        rows.append(std::move(row));
    }
    // next() also returns false on a fetch error, so lastError is what tells a failed fetch from
    // the end of the rows.
    if (query.lastError().isValid())
        throw DbError::fromSqlError(QStringLiteral("fetch rows"), query.lastError(), sql, secret);
    // finish() releases the cursor, which lets SqlPreparedSelect execute the same query again.
    query.finish();
    return SqlRows(shape.columns, shape.scales, std::move(rows));
}

int SqlRunner::exec(const QString &sql, const SqlBinds &binds) const
{
    QSqlQuery query(m_db);
    run(query, sql, binds, QStringLiteral("execute statement"));
    // For example, an UPDATE touching 3 rows returns 3, while a CREATE TABLE returns -1 without
    // asking the driver.
    const int affected = countsRows(sql) ? query.numRowsAffected() : -1;
    query.finish();
    return affected;
}

} // namespace vqt

#include "platform/db/sql_shape_cache.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <ibase.h>

namespace vqt {

namespace {

struct ShapeKey
{
    const QSqlDriver *driver;
    QString sql;
    bool operator==(const ShapeKey &other) const { return driver == other.driver && sql == other.sql; }
};

size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(key.driver), key.sql);
}

// A statement's output as the engine describes it: every item of every column the driver
// builds its record from (type with nullability, subtype, scale, length, field, relation,
// owner, alias), as the engine's describe reply holds them.
struct LayoutKey
{
    const QSqlDriver *driver;
    QByteArray described;
    bool operator==(const LayoutKey &other) const
    {
        return driver == other.driver && described == other.described;
    }
};

size_t qHash(const LayoutKey &key, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(key.driver), key.described);
}

struct ShapeStore
{
    QMutex mutex;
    QHash<ShapeKey, QSqlRecord> records;
    // The same records by described output: statements built per row with their own
    // constants differ in text but mostly not in what they return.
    QHash<LayoutKey, QSqlRecord> layouts;
    // Drivers whose destruction is watched (a new driver may come at a freed address).
    QSet<const QSqlDriver *> watched;
    // A schema statement ran since the last transaction ended.
    bool schemaPending = false;
};

// Statement texts kept at most: texts built per row with their own constants would
// otherwise pile up over a long session; the described layouts stay, so a cleared text
// costs one describe and no catalogue reads.
constexpr qsizetype kMaxKeptTexts = 4096;

void keepText(ShapeStore &s, const ShapeKey &key, const QSqlRecord &record)
{
    if (s.records.size() >= kMaxKeptTexts)
        s.records.clear();
    s.records.insert(key, record);
}

// Never destroyed: a driver still alive at exit is deleted by Qt's own globals, after
// function statics are gone, and its destroyed() handler comes here.
ShapeStore &store()
{
    static ShapeStore *const instance = new ShapeStore;
    return *instance;
}

// Statements that only read or write rows; anything else may alter a table or a view.
bool leavesSchemaAlone(const QString &sql)
{
    static const QRegularExpression rowsOnly(
        QStringLiteral(R"(^(\s|--[^\n]*\n|/\*.*?\*/|\()*(SELECT|WITH|INSERT|UPDATE|DELETE|MERGE)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return rowsOnly.match(sql).hasMatch();
}

void dropDriver(const QSqlDriver *driver)
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    s.records.removeIf([driver](const auto &entry) { return entry.key().driver == driver; });
    s.layouts.removeIf([driver](const auto &entry) { return entry.key().driver == driver; });
}

void clearAll(ShapeStore &s)
{
    s.records.clear();
    s.layouts.clear();
}

// The engine's description of an executed statement's columns, empty when the driver does
// not hand out its statement or the reply does not fit.
QByteArray describedOutput(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    if (!result)
        return {};
    const QVariant handle = result->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return {};
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle *>(handle.constData());
    if (!statement)
        return {};
    static const char items[] = { isc_info_sql_select, isc_info_sql_describe_vars, isc_info_sql_sqlda_seq,
        isc_info_sql_type, isc_info_sql_sub_type, isc_info_sql_scale, isc_info_sql_length,
        isc_info_sql_null_ind, isc_info_sql_field, isc_info_sql_relation, isc_info_sql_owner,
        isc_info_sql_alias, isc_info_sql_describe_end };
    QByteArray reply(32000, '\0');
    ISC_STATUS_ARRAY status;
    if (isc_dsql_sql_info(status, &statement, short(sizeof items), items, short(reply.size()), reply.data()))
        return {};
    // The reply: the select item, then clusters of <item, 2-byte length, value> and bare
    // describe-end marks, closed by isc_info_end (isc_info_truncated when it did not fit).
    const char *data = reply.constData();
    qsizetype at = 0;
    if (data[at] != isc_info_sql_select)
        return {};
    ++at;
    while (at < reply.size()) {
        const char item = data[at];
        if (item == isc_info_end)
            return reply.left(at + 1);
        if (item == isc_info_truncated)
            return {};
        if (item == isc_info_sql_describe_end) {
            ++at;
            continue;
        }
        if (at + 3 > reply.size())
            return {};
        const qsizetype length = isc_vax_integer(data + at + 1, 2);
        at += 3 + length;
    }
    return {};
}

} // namespace

QSqlRecord SqlShapeCache::recordOf(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase || !driver->isOpen())
        return query.record();
    const ShapeKey key { driver, query.lastQuery() };
    ShapeStore &s = store();
    {
        QMutexLocker lock(&s.mutex);
        const auto found = s.records.constFind(key);
        if (found != s.records.constEnd())
            return *found;
    }
    const LayoutKey layout { driver, describedOutput(query) };
    if (!layout.described.isEmpty()) {
        QMutexLocker lock(&s.mutex);
        const auto found = s.layouts.constFind(layout);
        if (found != s.layouts.constEnd()) {
            keepText(s, key, *found);
            return *found;
        }
    }
    const QSqlRecord record = query.record();
    QMutexLocker lock(&s.mutex);
    if (!layout.described.isEmpty())
        s.layouts.insert(layout, record);
    if (!s.watched.contains(driver)) {
        s.watched.insert(driver);
        QObject::connect(driver, &QObject::destroyed, [driver] {
            dropDriver(driver);
            ShapeStore &st = store();
            QMutexLocker l(&st.mutex);
            st.watched.remove(driver);
        });
    }
    keepText(s, key, record);
    return record;
}

void SqlShapeCache::noteStatement(const QString &sql)
{
    if (leavesSchemaAlone(sql))
        return;
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    clearAll(s);
    s.schemaPending = true;
}

void SqlShapeCache::noteTransactionEnd()
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    if (!s.schemaPending)
        return;
    clearAll(s);
    s.schemaPending = false;
}

void SqlShapeCache::forgetConnection(const QSqlDriver *driver)
{
    dropDriver(driver);
}

void SqlShapeCache::forgetAll()
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    clearAll(s);
}

qsizetype SqlShapeCache::size()
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    return s.records.size();
}

} // namespace vqt

namespace vqt {

qsizetype SqlShapeCache::describedOutputs()
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    return s.layouts.size();
}

} // namespace vqt

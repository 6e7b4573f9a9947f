#include "platform/db/sql_shape_cache.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>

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

struct ShapeStore
{
    QMutex mutex;
    QHash<ShapeKey, QSqlRecord> records;
    // Drivers whose destruction is watched (a new driver may come at a freed address).
    QSet<const QSqlDriver *> watched;
    // A schema statement ran since the last transaction ended.
    bool schemaPending = false;
};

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
    const QSqlRecord record = query.record();
    QMutexLocker lock(&s.mutex);
    if (!s.watched.contains(driver)) {
        s.watched.insert(driver);
        QObject::connect(driver, &QObject::destroyed, [driver] {
            dropDriver(driver);
            ShapeStore &st = store();
            QMutexLocker l(&st.mutex);
            st.watched.remove(driver);
        });
    }
    s.records.insert(key, record);
    return record;
}

void SqlShapeCache::noteStatement(const QString &sql)
{
    if (leavesSchemaAlone(sql))
        return;
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    s.records.clear();
    s.schemaPending = true;
}

void SqlShapeCache::noteTransactionEnd()
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    if (!s.schemaPending)
        return;
    s.records.clear();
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
    s.records.clear();
}

qsizetype SqlShapeCache::size()
{
    ShapeStore &s = store();
    QMutexLocker lock(&s.mutex);
    return s.records.size();
}

} // namespace vqt

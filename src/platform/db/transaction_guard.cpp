/*
 * Tracks the transaction open on a connection by storing a serial number as a property of its
 * driver object. A guard made while a serial is recorded joins that transaction instead of
 * beginning another, and the static calls can end whatever transaction is open. Whoever ends the
 * transaction clears the serial, so surviving guards then fail to commit. Actions queued by
 * afterCommit wait in a per-thread map keyed by serial. They run after a successful commit and are
 * dropped on any rollback.
 */
#include "platform/db/transaction_guard.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_shape_cache.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>
#include <map>
#include <vector>

namespace vqt {

namespace {

// Serial of the guard transaction open on a driver; absent or 0 when none.
constexpr const char *kActiveProperty = "vqtActiveTransaction";

quint64 activeSerial(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    // Reads 0 when there is no driver, or when the property was never set or has been cleared,
    // because an invalid QVariant converts to 0.
    return driver ? driver->property(kActiveProperty).toULongLong() : 0;
}

void setActiveSerial(const QSqlDatabase &db, quint64 serial)
{
    if (QSqlDriver *driver = db.driver())
        driver->setProperty(kActiveProperty, serial == 0 ? QVariant() : QVariant::fromValue(serial));
}

quint64 nextSerial()
{
    static QAtomicInteger<quint64> counter;
    // fetchAndAdd returns the old value, so the first serial is 1 and 0 stays free to mean "no
    // transaction".
    return counter.fetchAndAddRelaxed(1) + 1;
}

// Actions waiting for the commit of a guard transaction, by its serial (serials are unique
// across connections). Transactions live on the thread that owns the connection.
std::map<quint64, std::vector<std::function<void()>>> &pendingActions()
{
    static thread_local std::map<quint64, std::vector<std::function<void()>>> actions;
    return actions;
}

void dropActions(quint64 serial)
{
    if (serial != 0)
        pendingActions().erase(serial);
}

void runActions(quint64 serial)
{
    const auto it = pendingActions().find(serial);
    if (it == pendingActions().end())
        return;
    // The vector is moved out and its entry erased before any action runs, so an action that
    // queues more work cannot invalidate the iterator or run twice.
    const std::vector<std::function<void()>> actions = std::move(it->second);
    pendingActions().erase(it);
    for (const auto &action : actions)
        action();
}

} // namespace

TransactionGuard::TransactionGuard(QSqlDatabase db)
    : m_db(std::move(db))
{
    if (!m_db.isOpen())
        throw DbError(QStringLiteral("begin transaction"), QStringLiteral("the connection is not open"));
    // Read before trying to begin: when transaction() fails because the driver already has one
    // open, this value decides between joining a guard's transaction and refusing.
    const quint64 active = activeSerial(m_db);
    if (m_db.transaction()) {
        m_serial = nextSerial();
        m_owner = true;
        setActiveSerial(m_db, m_serial);
        return;
    }
    if (active != 0) {
        m_serial = active;
        return;
    }
    const QSqlError error = m_db.lastError();
    // An empty database text is the case where a transaction is already running but no guard
    // recorded it.
    throw DbError(QStringLiteral("begin transaction"),
        error.databaseText().isEmpty()
            ? QStringLiteral("a transaction is already open on this connection outside a guard")
            : error.databaseText(),
        error.driverText(), {}, error.nativeErrorCode());
}

TransactionGuard::TransactionGuard(const Connection &connection)
    : TransactionGuard(connection.database())
{ }

TransactionGuard::~TransactionGuard()
{
    if (!m_finished)
        rollback();
}

void TransactionGuard::commit()
{
    if (m_committed)
        return;
    // A different serial means another guard rolled back, or abandon() or commitActive() ended the
    // transaction. Marking the guard finished keeps its destructor from rolling back again.
    if (m_finished || activeSerial(m_db) != m_serial) {
        m_finished = true;
        throw DbError(QStringLiteral("commit transaction"),
            QStringLiteral("the transaction was already ended: rolled back after a failure, or ended "
                           "by the shared transaction descriptor"));
    }
    m_finished = true;
    if (m_owner) {
        const bool committed = m_db.commit();
        // Cleared before the result is checked, so a refused commit also leaves no transaction
        // recorded.
        setActiveSerial(m_db, 0);
        SqlShapeCache::noteTransactionEnd();
        if (!committed) {
            dropActions(m_serial);
            // Captured before rollback(), which would replace lastError().
            const QSqlError error = m_db.lastError();
            m_db.rollback();
            throw DbError::fromSqlError(QStringLiteral("commit transaction"), error);
        }
        m_committed = true;
        // By now the serial is cleared, so an action that calls afterCommit runs its new action at
        // once.
        runActions(m_serial);
        return;
    }
    // A joined guard only marks itself done; the owner's commit makes the work permanent.
    m_committed = true;
}

bool TransactionGuard::rollback()
{
    m_finished = true;
    if (activeSerial(m_db) != m_serial)
        return true; // already ended by another guard's failure or by abandon()
    // A joined guard whose serial matches also reaches here, so it rolls back the owner's whole
    // transaction.
    setActiveSerial(m_db, 0);
    dropActions(m_serial);
    const bool rolledBack = m_db.rollback();
    SqlShapeCache::noteTransactionEnd();
    return rolledBack;
}

bool TransactionGuard::isActive(const QSqlDatabase &db)
{
    return activeSerial(db) != 0;
}

void TransactionGuard::abandon(QSqlDatabase db)
{
    // dropActions ignores serial 0, so this is harmless when nothing is open.
    dropActions(activeSerial(db));
    setActiveSerial(db, 0);
    if (db.isOpen())
        db.rollback();
    SqlShapeCache::noteTransactionEnd();
}

void TransactionGuard::commitActive(QSqlDatabase db)
{
    const quint64 serial = activeSerial(db);
    setActiveSerial(db, 0);
    SqlShapeCache::noteTransactionEnd();
    if (!db.isOpen()) {
        dropActions(serial); // closing the connection rolled it back
        return;
    }
    if (db.commit()) {
        runActions(serial);
        return;
    }
    dropActions(serial);
    const QSqlError error = db.lastError();
    db.rollback();
    throw DbError::fromSqlError(QStringLiteral("commit transaction"), error);
}

void TransactionGuard::afterCommit(const QSqlDatabase &db, std::function<void()> action)
{
    const quint64 serial = activeSerial(db);
    // With no guard transaction there is nothing to wait for, so the action runs synchronously.
    if (serial == 0) {
        action();
        return;
    }
    pendingActions()[serial].push_back(std::move(action));
}

} // namespace vqt

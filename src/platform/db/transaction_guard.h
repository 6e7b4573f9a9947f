#pragma once

#include <QSqlDatabase>
#include <functional>

namespace vqt {

class Connection;

// The program's transaction discipline: start a transaction only when none is active
// on the connection; commit on success; roll back on any failure and report it; never
// leave one open.
//
// - The guard that started the transaction owns it: its commit() commits, and its
//   destructor rolls back unless commit() ran.
// - A guard made while another guard's transaction is active joins it. Its commit()
//   leaves the commit to the owner (work done inside must not be made permanent while
//   the outer work may still fail); its destructor without commit() - a failure inside -
//   rolls the whole transaction back, and the owner's commit() then raises DbError, so
//   the failure is never lost.
// - commit()'s own result is checked: a refused commit rolls back and raises DbError.
//
// "Active" here: the QIBASE driver runs every statement inside its one transaction when
// it has one, and QSqlDatabase::transaction() then returns false without an error text;
// Qt offers no way to ask. So a guard asks the driver by trying to begin, and records on
// the driver object which guard transaction is open. A transaction begun outside the
// guards is refused with DbError rather than silently adopted.
//
// Isolation: Qt's QIBASE driver begins transactions with the engine's defaults (SNAPSHOT,
// WAIT) and offers no way to ask for READ COMMITTED.
class TransactionGuard
{
public:
    explicit TransactionGuard(QSqlDatabase db);
    explicit TransactionGuard(const Connection &connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Raises DbError when the commit fails or the transaction was already rolled back.
    void commit();
    // Ends the transaction now (the whole one, also from a joined guard); false when the
    // engine refused the rollback. The transaction is over either way.
    bool rollback();

    bool ownsTransaction() const { return m_owner; }

    // True while a guard's transaction is open on the connection.
    static bool isActive(const QSqlDatabase &db);
    // Rolls back whatever transaction is open on the connection (a discarded edit, a
    // connection being closed) and forgets it; guards still alive then fail to commit.
    static void abandon(QSqlDatabase db);
    // Commits whatever transaction is open on the connection and forgets it: the program's
    // shared transaction descriptor ends transactions it did not begin. Guards still alive
    // then fail to commit. Raises DbError when the engine refuses the commit (the
    // transaction is rolled back then).
    static void commitActive(QSqlDatabase db);
    // Runs `action` once the guard transaction open on the connection has committed (by its
    // owner or by commitActive); a rollback drops it. With no transaction open it runs at
    // once. Work written inside a joined guard becomes final only then: an in-memory table
    // merges its written rows here, so a rolled-back apply leaves them pending.
    static void afterCommit(const QSqlDatabase &db, std::function<void()> action);

private:
    QSqlDatabase m_db;
    quint64 m_serial = 0;
    bool m_owner = false;
    bool m_finished = false;
    bool m_committed = false;
};

} // namespace vqt

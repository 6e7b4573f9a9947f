/*
 * Tests TransactionGuard, a scoped transaction on a FixtureDb connection. Each test writes through
 * db and reads through a second observer connection, which sees only committed rows. The first
 * guard on an idle connection owns the transaction, and a guard opened while one is active joins
 * it. Only the owner's commit ends the transaction, while any guard left without commit rolls the
 * whole transaction back, after which the owner's commit throws DbError. Abandon, rollback and
 * closing the connection end a transaction in the same way. Actions queued with afterCommit run at
 * once when nothing is open, run after the owning commit or commitActive, and are dropped on
 * rollback or abandon.
 */
#include "platform/db/db_error.h"
#include "platform/db/transaction_guard.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Two connections to one database: rows become visible to the observer only once committed.
class TransactionGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with an empty T_TX table, so committedIds begins as an empty list.
        db.exec(QStringLiteral("CREATE TABLE T_TX (ID INTEGER)"));
        observer.open();
    }

    // Runs on db's connection, so inside a guard the new row stays uncommitted and the observer
    // cannot see it.
    void insert(int id) { db.exec(QStringLiteral("INSERT INTO T_TX VALUES (?)"), { id }); }

    // Reads through the observer, so it returns only rows that db has committed, sorted by ID,
    // e.g. {1, 2} after the nested test's outer commit.
    QList<int> committedIds() const
    {
        QList<int> ids;
        for (const QVariantList &row :
            observer.select(QStringLiteral("SELECT ID FROM T_TX ORDER BY ID")).data())
            ids << row.at(0).toInt();
        return ids;
    }

    FixtureDb db;
    // A second, separately named connection built from db's settings; reading through it is what
    // tells committed rows from uncommitted ones.
    Connection observer { db.settings(), QStringLiteral("observer") };
};

TEST_F(TransactionGuardTest, CommitMakesTheWorkPermanent)
{
    {
        TransactionGuard transaction(db.connection());
        // The first guard on an idle connection owns the transaction and starts it, which isActive
        // then reports on the underlying QSqlDatabase.
        EXPECT_TRUE(transaction.ownsTransaction());
        EXPECT_TRUE(TransactionGuard::isActive(db.database()));
        insert(1);
        // Still empty, because the insert of 1 is inside the open transaction.
        EXPECT_EQ(committedIds(), QList<int>());
        transaction.commit();
    }
    // The owner's commit already ended the transaction, so leaving the scope has nothing to roll
    // back.
    EXPECT_FALSE(TransactionGuard::isActive(db.database()));
    EXPECT_EQ(committedIds(), QList<int>({ 1 }));
}

TEST_F(TransactionGuardTest, LeavingWithoutCommitRollsBack)
{
    try {
        TransactionGuard transaction(db.connection());
        insert(1);
        // Throws DbError, which unwinds out of the try and destroys the guard before commit,
        // rolling back the insert of 1.
        db.exec(QStringLiteral("INSERT INTO NO_SUCH_TABLE VALUES (1)"));
        transaction.commit();
    } catch (const DbError &) { }
    EXPECT_FALSE(TransactionGuard::isActive(db.database()));
    EXPECT_EQ(committedIds(), QList<int>());
    // Statements after the guard run on their own again.
    insert(2);
    // With no guard open, the insert of 2 commits by itself and is visible at once.
    EXPECT_EQ(committedIds(), QList<int>({ 2 }));
}

TEST_F(TransactionGuardTest, InnerGuardJoinsAndLeavesTheCommitToTheOuter)
{
    TransactionGuard outer(db.connection());
    insert(1);
    {
        TransactionGuard inner(db.connection());
        // A transaction is already active, so this guard joins it instead of owning it.
        EXPECT_FALSE(inner.ownsTransaction());
        insert(2);
        // A joined commit does not end the transaction; the outer guard still has to commit.
        inner.commit();
    }
    EXPECT_TRUE(TransactionGuard::isActive(db.database()));
    // Nothing is visible yet, because rows 1 and 2 wait for the outer commit.
    EXPECT_EQ(committedIds(), QList<int>());
    outer.commit();
    EXPECT_EQ(committedIds(), QList<int>({ 1, 2 }));
}

TEST_F(TransactionGuardTest, InnerFailureRollsBackEverythingAndTheOuterCommitReportsIt)
{
    TransactionGuard outer(db.connection());
    insert(1);
    {
        TransactionGuard inner(db.connection());
        insert(2);
    } // failed: no commit
    // Leaving a joined guard without commit rolls back the whole shared transaction, including row
    // 1 from the outer scope.
    EXPECT_FALSE(TransactionGuard::isActive(db.database()));
    // The owner's later commit finds its transaction gone and throws instead of reporting success.
    EXPECT_THROW(outer.commit(), DbError);
    EXPECT_EQ(committedIds(), QList<int>());

    TransactionGuard next(db.connection());
    // After the failure the connection is idle again, so a new guard owns a fresh transaction.
    EXPECT_TRUE(next.ownsTransaction());
    insert(3);
    next.commit();
    EXPECT_EQ(committedIds(), QList<int>({ 3 }));
}

TEST_F(TransactionGuardTest, AbandonedTransactionCannotBeCommitted)
{
    TransactionGuard transaction(db.connection());
    insert(1);
    // Ends the active transaction from outside the guard, so the guard's commit throws and row 1
    // is lost.
    TransactionGuard::abandon(db.database());
    EXPECT_THROW(transaction.commit(), DbError);
    EXPECT_EQ(committedIds(), QList<int>());
}

TEST_F(TransactionGuardTest, ExplicitRollbackEndsItAndCommitThenFails)
{
    TransactionGuard transaction(db.connection());
    insert(1);
    // rollback returns true here, and afterwards the guard has nothing left to commit.
    EXPECT_TRUE(transaction.rollback());
    EXPECT_THROW(transaction.commit(), DbError);
    EXPECT_FALSE(TransactionGuard::isActive(db.database()));
    EXPECT_EQ(committedIds(), QList<int>());
}

TEST_F(TransactionGuardTest, TransactionBegunOutsideTheGuardsIsRefused)
{
    QSqlDatabase qt = db.database();
    // Starts a transaction directly through QSqlDatabase, without any guard.
    ASSERT_TRUE(qt.transaction());
    // A guard refuses a transaction that no guard started and throws DbError.
    EXPECT_THROW(TransactionGuard guard(db.connection()), DbError);
    // Once the outside transaction is rolled back, a guard can own one again.
    qt.rollback();
    TransactionGuard guard(db.connection());
    EXPECT_TRUE(guard.ownsTransaction());
    guard.commit();
}

TEST_F(TransactionGuardTest, ClosingTheConnectionRollsBackWhatIsOpen)
{
    TransactionGuard transaction(db.connection());
    insert(1);
    // Closing the connection discards the open transaction, and row 1 with it.
    db.connection().close();
    EXPECT_FALSE(TransactionGuard::isActive(db.database()));
    EXPECT_THROW(transaction.commit(), DbError);
    // Reopens the connection so that db.query can confirm the rollback on db's side too.
    db.connection().open();
    EXPECT_EQ(committedIds(), QList<int>());
    EXPECT_TRUE(db.query(QStringLiteral("SELECT ID FROM T_TX")).isEmpty());
}

TEST_F(TransactionGuardTest, NoTransactionOnAClosedConnection)
{
    db.connection().close();
    // No transaction can begin on a closed connection, so the constructor throws.
    EXPECT_THROW(TransactionGuard guard(db.connection()), DbError);
}

TEST_F(TransactionGuardTest, ActionsAfterCommitWaitForItAndGoWithARollback)
{
    QStringList ran;
    // With no transaction open, the action runs inside the afterCommit call itself.
    TransactionGuard::afterCommit(db.database(), [&] { ran << QStringLiteral("none open: at once"); });
    EXPECT_EQ(ran, QStringList({ QStringLiteral("none open: at once") }));
    ran.clear();
    {
        TransactionGuard outer(db.connection());
        {
            TransactionGuard inner(db.connection());
            TransactionGuard::afterCommit(db.database(), [&] { ran << QStringLiteral("committed"); });
            inner.commit();
        }
        EXPECT_TRUE(ran.isEmpty()); // the inner commit is not the end
        outer.commit();
    }
    // The action queued inside the inner guard ran once, and only after the owner's commit.
    EXPECT_EQ(ran, QStringList({ QStringLiteral("committed") }));
    ran.clear();
    {
        TransactionGuard outer(db.connection());
        // Leaving this scope without commit rolls back, and the queued action is dropped without
        // running.
        TransactionGuard::afterCommit(db.database(), [&] { ran << QStringLiteral("rolled back"); });
    }
    {
        TransactionGuard outer(db.connection());
        TransactionGuard::afterCommit(db.database(), [&] { ran << QStringLiteral("abandoned"); });
        // Abandon drops the queued action too, so ran is still empty below.
        TransactionGuard::abandon(db.database());
    }
    EXPECT_TRUE(ran.isEmpty());
    {
        TransactionGuard outer(db.connection());
        TransactionGuard::afterCommit(db.database(), [&] { ran << QStringLiteral("by the descriptor"); });
        // commitActive commits without calling the guard's commit, and it still runs the queued
        // action.
        TransactionGuard::commitActive(db.database());
    }
    EXPECT_EQ(ran, QStringList({ QStringLiteral("by the descriptor") }));
}

} // namespace
} // namespace vqt

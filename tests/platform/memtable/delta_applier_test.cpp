/*
 * Tests DeltaApplier, which writes a MemTable's change log to a database table, against the
 * in-memory SQLite table CONTAS keyed by (ID, ANO). SetUp creates and fills the table and loads it
 * into t, so each test starts with three rows and no pending changes. The applier helper builds
 * the options: table name, key fields, transaction mode and error limit. In Own mode a failing row
 * rolls back everything and keeps the log. AutoCommit with no error limit writes the good rows and
 * keeps only the bad ones pending. In Caller mode, committing and merging the log are left to the
 * caller.
 */
#include "platform/memtable/delta_applier.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "qt_printers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

using vqt::DeltaApplier;
using vqt::MemTable;
using vqt::MemTableError;
using Mode = DeltaApplier::Options::TransactionMode;

// A real database table (SQLite in memory) loaded into a table, changed, and applied.
class Apply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets its own connection named after it, so connections from different tests
        // never clash.
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(QStringLiteral(":memory:"));
        // The in-memory database lives only as long as this connection stays open.
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        exec("CREATE TABLE CONTAS (ID INTEGER NOT NULL, ANO INTEGER NOT NULL, NOME VARCHAR(40) NOT NULL, "
             "VALOR NUMERIC(15,2), DATA DATE, PRIMARY KEY (ID, ANO))");
        exec("INSERT INTO CONTAS VALUES (1, 2024, 'Receita', 10.5, '2024-01-31')");
        exec("INSERT INTO CONTAS VALUES (2, 2024, 'Despesa', 20, NULL)");
        exec("INSERT INTO CONTAS VALUES (3, 2024, 'Conceição', NULL, NULL)");
        load();
    }

    void TearDown() override
    {
        db.close();
        // The handle is dropped before removeDatabase, because Qt warns when it removes a
        // connection that is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName());
    }

    static QString connectionName()
    {
        return QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void exec(const char *sql)
    {
        QSqlQuery q(db);
        // ASSERT inside a void helper returns only from exec, not from the test that called it.
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
    }

    void load()
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM CONTAS ORDER BY ID")));
        // Rows come ordered by ID, so record positions 1 to 3 match IDs 1 to 3.
        t.loadFromQuery(q);
    }

    QStringList dbRows()
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT ID, ANO, NOME, VALOR FROM CONTAS ORDER BY ID"));
        QStringList out;
        // Each row becomes 'ID/ANO NOME VALOR', with VALOR empty when it is null, e.g. '3/2024
        // Conceição '.
        while (q.next())
            out << QStringLiteral("%1/%2 %3 %4")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString());
        return out;
    }

    // Edits row 1, deletes row 2, inserts row 4.
    void makeChanges(const QString &newName = QStringLiteral("Nova"))
    {
        ASSERT_TRUE(t.locate(QStringLiteral("ID"), 1));
        t.edit();
        t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Receita corrente"));
        // setAsString reads the comma as the decimal separator, so the database ends up holding
        // 11.25.
        t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("11,25"));
        t.post();
        ASSERT_TRUE(t.locate(QStringLiteral("ID"), 2));
        t.remove();
        t.append();
        t.fieldByName(QStringLiteral("ID")).setAsInteger(4);
        t.fieldByName(QStringLiteral("ANO")).setAsInteger(2024);
        // A null newName leaves NOME null, which the NOT NULL column rejects.
        t.fieldByName(QStringLiteral("NOME")).setValue(newName.isNull() ? QVariant() : QVariant(newName));
        t.post();
    }

    DeltaApplier applier(Mode mode = Mode::Own, int maxErrors = 0)
    {
        DeltaApplier::Options options;
        options.tableName = QStringLiteral("CONTAS");
        options.keyFields = QStringList { QStringLiteral("ID"), QStringLiteral("ANO") };
        options.transaction = mode;
        options.maxErrors = maxErrors;
        // maxErrors defaults to 0 here; the unlimited case passes -1.
        return DeltaApplier(db, options);
    }

    QSqlDatabase db;
    MemTable t { QStringLiteral("CdsAux") };
};

TEST_F(Apply, EditInsertDeleteReachTheTableAndMergeTheLog)
{
    makeChanges();
    // Three log entries: the edit, the delete and the insert.
    ASSERT_EQ(t.changeCount(), 3);
    const DeltaApplier::Result result = applier().apply(t);
    EXPECT_EQ(result.applied, 3);
    EXPECT_TRUE(result.errors.isEmpty());
    // A successful apply merges the log, so the table has nothing pending.
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(
        dbRows(), QStringList({ "1/2024 Receita corrente 11.25", "3/2024 Conceição ", "4/2024 Nova " }));
    EXPECT_EQ(applier().apply(t).applied, 0); // nothing left to apply
}

TEST_F(Apply, AFailingRowRollsBackEverythingAndKeepsTheLog)
{
    makeChanges(QString()); // the insert lacks the required NOME: the database refuses it
    try {
        applier().apply(t);
        FAIL() << "applied";
    } catch (const MemTableError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("CONTAS"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("inclusão"))) << e.what();
    }
    EXPECT_EQ(dbRows(), QStringList({ "1/2024 Receita 10.5", "2/2024 Despesa 20", "3/2024 Conceição " }));
    EXPECT_EQ(t.changeCount(), 3); // nothing lost: the user can fix the row and apply again
    // The failed insert is the last row, and once its NOME is set all three changes go through.
    t.last();
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Corrigida"));
    t.post();
    EXPECT_EQ(applier().apply(t).applied, 3);
    // Rows 1, 3 and 4 remain after row 2 is deleted.
    EXPECT_EQ(dbRows().size(), 3);
}

TEST_F(Apply, ARowChangedByAnotherUserFails)
{
    ASSERT_TRUE(t.locate(QStringLiteral("ID"), 3));
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(1);
    t.post();
    // The row is removed behind the table's back, so the edit of ID 3 cannot be applied; apply
    // throws and the change stays pending.
    exec("DELETE FROM CONTAS WHERE ID = 3");
    EXPECT_THROW(applier().apply(t), MemTableError);
    EXPECT_EQ(t.changeCount(), 1);
}

TEST_F(Apply, WithoutAnErrorLimitTheGoodRowsAreWrittenAndTheBadOnesStayPending)
{
    makeChanges(QString());
    const DeltaApplier::Result result = applier(Mode::AutoCommit, -1).apply(t);
    // The edit and the delete succeed, while the insert with a null NOME fails and remains the
    // only pending change.
    EXPECT_EQ(result.applied, 2);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(t.changeCount(), 1);
    EXPECT_EQ(t.delta().front().kind, vqt::DeltaRow::Kind::Insert);
    EXPECT_EQ(dbRows(), QStringList({ "1/2024 Receita corrente 11.25", "3/2024 Conceição " }));
}

TEST_F(Apply, InTheCallersTransactionTheCallerDecides)
{
    makeChanges();
    ASSERT_TRUE(db.transaction());
    EXPECT_EQ(applier(Mode::Caller).apply(t).applied, 3);
    EXPECT_EQ(t.changeCount(), 3); // merged only once the caller has committed
    // Rolling back undoes all three writes, and the log still holds them.
    ASSERT_TRUE(db.rollback());
    EXPECT_EQ(dbRows().size(), 3);
    EXPECT_EQ(dbRows().front(), QStringLiteral("1/2024 Receita 10.5"));
}

TEST_F(Apply, NamesThatAreNoIdentifiersAreRefusedBeforeAnySql)
{
    DeltaApplier::Options options;
    // The name is not an identifier, so it is refused before any statement runs and CONTAS
    // survives.
    options.tableName = QStringLiteral("CONTAS; DROP TABLE CONTAS");
    options.keyFields = QStringList { QStringLiteral("ID") };
    makeChanges();
    EXPECT_THROW(DeltaApplier(db, options).apply(t), MemTableError);
    options.tableName = QStringLiteral("CONTAS");
    // A key field that is not a column of CONTAS is refused as well.
    options.keyFields = QStringList { QStringLiteral("CODIGO") };
    EXPECT_THROW(DeltaApplier(db, options).apply(t), MemTableError);
    EXPECT_EQ(dbRows().size(), 3);
}

TEST_F(Apply, QueryRowsLoadTyped)
{
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.changeCount(), 0);
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("id")).asInteger(), 1);
    // The loaded NUMERIC value is shown with a comma as the decimal separator.
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asString(), QStringLiteral("10,5"));
    t.last();
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Conceição"));
    EXPECT_TRUE(t.fieldByName(QStringLiteral("VALOR")).isNull());
    // A loaded query saves as a packet and loads back the same.
    MemTable copy;
    // A round trip through the XML packet keeps all three rows.
    copy.loadFromXml(t.saveToXml());
    EXPECT_EQ(copy.recordCount(), 3);
    QSqlQuery closed(db);
    // A query that was never executed cannot be loaded, and the table keeps its rows.
    EXPECT_THROW(t.loadFromQuery(closed), MemTableError);
    EXPECT_EQ(t.recordCount(), 3);
}

} // namespace

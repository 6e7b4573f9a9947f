#include "platform/db/connection.h"
#include "platform/db/sql_prepared_select.h"
#include "platform/db/sql_runner.h"
#include "platform/db/sql_shape_cache.h"
#include "platform/db/transaction_guard.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A kept record against the one the driver reads afresh: every field described alike.
void expectSameRecord(const QSqlRecord &kept, const QSqlRecord &fresh)
{
    ASSERT_EQ(kept.count(), fresh.count());
    for (int i = 0; i < fresh.count(); ++i) {
        SCOPED_TRACE(fresh.fieldName(i).toStdString());
        const QSqlField a = kept.field(i);
        const QSqlField b = fresh.field(i);
        EXPECT_EQ(a.name(), b.name());
        EXPECT_EQ(a.metaType(), b.metaType());
        EXPECT_EQ(a.typeID(), b.typeID());
        EXPECT_EQ(a.length(), b.length());
        EXPECT_EQ(a.precision(), b.precision());
        EXPECT_EQ(a.requiredStatus(), b.requiredStatus());
        EXPECT_EQ(a.tableName(), b.tableName());
    }
}

// A table of its own with a scaled amount, a CHAR code and a plain text, one row.
class SqlShapeCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral(
            "CREATE TABLE SHAPE_PROBE (ID INTEGER, VALOR NUMERIC(15,2), CODIGO CHAR(6), NOME VARCHAR(20))"));
        db.exec(QStringLiteral("INSERT INTO SHAPE_PROBE VALUES (1, 1234.56, 'AB', 'Conceição')"));
    }

    // The record as the driver reads it, bypassing the cache.
    QSqlRecord freshRecord(const QString &sql) const
    {
        QSqlQuery query(db.database());
        query.setForwardOnly(true);
        EXPECT_TRUE(query.exec(sql));
        return query.record();
    }

    static const QString &probeSelect()
    {
        static const QString sql = QStringLiteral("SELECT ID, VALOR, CODIGO, NOME, VALOR * 2 AS DOBRO, "
                                                  "SUM(VALOR) OVER () AS TOTAL FROM SHAPE_PROBE");
        return sql;
    }

    FixtureDb db;
};

// A layout served from the cache is the one the driver reads afresh, field by field, and
// the rows read through it are the same.
TEST_F(SqlShapeCacheTest, ACachedLayoutIsTheFreshOne)
{
    const SqlRunner trimming(db.database(), true);
    const SqlRows first = trimming.select(probeSelect());
    const qsizetype kept = SqlShapeCache::size();
    const SqlRows second = trimming.select(probeSelect());
    EXPECT_EQ(SqlShapeCache::size(), kept); // the second run was served, nothing new kept

    QSqlQuery query(db.database());
    query.setForwardOnly(true);
    ASSERT_TRUE(query.exec(probeSelect()));
    const QSqlRecord cached = SqlShapeCache::recordOf(query);
    const QSqlRecord fresh = freshRecord(probeSelect());
    expectSameRecord(cached, fresh);

    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.columns(), first.columns());
    for (int c = 0; c < first.columns().size(); ++c) {
        EXPECT_EQ(second.columnScale(c), first.columnScale(c));
        EXPECT_EQ(second.value(0, c), first.value(0, c));
    }
    EXPECT_EQ(second.columnScale(1), 2);
    EXPECT_EQ(second.cents(0, QStringLiteral("VALOR")), 123456);
    EXPECT_EQ(second.text(0, QStringLiteral("CODIGO")), QStringLiteral("AB")); // trimmed CHAR
}

// Texts that differ only in their constants share one record (the catalogue is not asked
// again), and every record served is the one the driver reads afresh; outputs that differ
// in any described item (scale, nullability, the column behind it, the name) keep their own.
TEST_F(SqlShapeCacheTest, TextsWithOneDescribedOutputShareTheirRecord)
{
    db.exec(QStringLiteral("CREATE TABLE SHAPE_OTHER (ID INTEGER NOT NULL, VALOR NUMERIC(15,4))"));
    db.exec(QStringLiteral("INSERT INTO SHAPE_OTHER VALUES (1, 1.2345)"));
    struct Case
    {
        const char *sql;
        bool sharesWithPrevious;
    };
    const Case cases[] = {
        { "SELECT ID, VALOR FROM SHAPE_PROBE WHERE ID = 1", false },
        { "SELECT ID, VALOR FROM SHAPE_PROBE WHERE ID = 2 OR ID = 1", true },
        { "SELECT ID, VALOR FROM SHAPE_PROBE WHERE NOME = 'x' OR ID > 0", true },
        { "SELECT ID, VALOR FROM SHAPE_OTHER", false }, // another relation, scale, nullability
        { "SELECT ID, VALOR AS OUTRO FROM SHAPE_OTHER", false }, // another name
        { "SELECT ID, CAST(VALOR AS NUMERIC(15,2)) AS OUTRO FROM SHAPE_OTHER", false }, // scale
        { "SELECT ID, CAST(VALOR AS NUMERIC(15,3)) AS OUTRO FROM SHAPE_OTHER", false },
        { "SELECT ID, CAST(VALOR + 1 AS NUMERIC(15,3)) AS OUTRO FROM SHAPE_OTHER", true },
    };
    SqlShapeCache::forgetAll();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromLatin1(c.sql);
        const qsizetype outputs = SqlShapeCache::describedOutputs();
        QSqlQuery query(db.database());
        query.setForwardOnly(true);
        ASSERT_TRUE(query.exec(sql));
        const QSqlRecord kept = SqlShapeCache::recordOf(query);
        EXPECT_EQ(SqlShapeCache::describedOutputs(), c.sharesWithPrevious ? outputs : outputs + 1);
        const QSqlRecord fresh = freshRecord(sql);
        expectSameRecord(kept, fresh);
    }
}

// After a column's scale is altered, every way of reading the statement again sees the new
// scale: the change run on the same connection, inside a transaction, on another connection
// to the same database, or the connection closed and opened again behind the change.
TEST_F(SqlShapeCacheTest, ALayoutIsNotServedAfterTheSchemaChanges)
{
    const QString alter = QStringLiteral("ALTER TABLE SHAPE_PROBE ALTER COLUMN VALOR TYPE NUMERIC(18,4)");
    struct Case
    {
        const char *name;
        std::function<void(FixtureDb &)> change;
    };
    const std::vector<Case> cases {
        { "same connection", [&](FixtureDb &f) { f.exec(alter); } },
        { "inside a committed transaction",
            [&](FixtureDb &f) {
                TransactionGuard guard(f.database());
                f.exec(alter);
                guard.commit();
            } },
        { "another connection",
            [&](FixtureDb &f) {
                Connection other(f.settings(), QStringLiteral("shape-other"));
                other.open();
                other.exec(alter);
                other.close();
            } },
        { "closed and opened again",
            [&](FixtureDb &f) {
                f.connection().close();
                Connection other(f.settings(), QStringLiteral("shape-raw"));
                other.open();
                // Straight through Qt, past the runner: only the reconnection drops the layout.
                QSqlQuery direct(other.database());
                ASSERT_TRUE(direct.exec(alter));
                other.close();
                f.connection().open();
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDb fresh;
        fresh.exec(QStringLiteral("CREATE TABLE SHAPE_PROBE (ID INTEGER, VALOR NUMERIC(15,2))"));
        fresh.exec(QStringLiteral("INSERT INTO SHAPE_PROBE VALUES (1, 1234.56)"));
        const QString sql = QStringLiteral("SELECT ID, VALOR FROM SHAPE_PROBE");
        const SqlRows before = fresh.query(sql);
        ASSERT_EQ(before.columnScale(1), 2);
        EXPECT_EQ(before.cents(0, QStringLiteral("VALOR")), 123456);

        c.change(fresh);
        fresh.exec(QStringLiteral("UPDATE SHAPE_PROBE SET VALOR = 1234.5678"));

        const SqlRows after = fresh.query(sql);
        EXPECT_EQ(after.columnScale(1), 4);
        EXPECT_EQ(after.scaled(0, QStringLiteral("VALOR"), 4), 12345678);
        SqlPreparedSelect prepared(fresh.database(), sql);
        EXPECT_EQ(prepared.select().columnScale(1), 4);
    }
}

// Statements that only read or write rows keep the layouts; anything else drops them.
TEST(SqlShapeCacheStatements, OnlyRowStatementsKeepTheLayouts)
{
    struct Case
    {
        const char *sql;
        bool keeps;
    };
    const Case cases[] = {
        { "SELECT 1 FROM RDB$DATABASE", true },
        { "  with x as (select 1 a from rdb$database) select a from x", true },
        { "-- note\nINSERT INTO T VALUES (1)", true },
        { "/* a\n b */ update T set A = 1", true },
        { "DELETE FROM T", true },
        { "MERGE INTO T USING S ON T.A = S.A WHEN MATCHED THEN DELETE", true },
        { "ALTER TABLE T ADD B INTEGER", false },
        { "CREATE OR ALTER VIEW V AS SELECT 1 A FROM RDB$DATABASE", false },
        { "RECREATE TABLE T (A INTEGER)", false },
        { "DROP TABLE T", false },
        { "EXECUTE PROCEDURE SET_CONTEXTO('_DB', 'X')", false },
        { "EXECUTE BLOCK AS BEGIN END", false },
        { "SELECTED_ROWS", false },
    };
    FixtureDb fixture;
    const QString sql = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        fixture.query(sql);
        ASSERT_GT(SqlShapeCache::size(), 0);
        SqlShapeCache::noteStatement(QString::fromLatin1(c.sql));
        SqlShapeCache::noteTransactionEnd();
        EXPECT_EQ(SqlShapeCache::size() > 0, c.keeps);
    }
}

} // namespace
} // namespace vqt

namespace vqt {
namespace {

// Texts built per row with their own constants do not pile up over a long session: the
// kept texts stay bounded, and a text dropped from them is still read right.
TEST_F(SqlShapeCacheTest, KeptTextsStayBoundedOverALongSession)
{
    const SqlRunner runner(db.database(), true);
    for (int i = 0; i < 4200; ++i) {
        const SqlRows rows = runner.select(
            QStringLiteral("SELECT VALOR + %1 AS V FROM SHAPE_PROBE").arg(i));
        ASSERT_EQ(rows.size(), 1);
    }
    EXPECT_LE(SqlShapeCache::size(), 4096);
    const SqlRows again = runner.select(QStringLiteral("SELECT VALOR + 1 AS V FROM SHAPE_PROBE"));
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.columnScale(0), 2);
    EXPECT_DOUBLE_EQ(again.value(0, 0).toDouble(), 1235.56);
}

} // namespace
} // namespace vqt

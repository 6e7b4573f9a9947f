// The loader and the delta apply against the real driver: the project's fixture exercise
// database (WIN1252, read over a UTF8 connection as the program does).
#include "platform/memtable/delta_applier.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "qt_printers.h"
#include "support/fixture_db.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

using vqt::FieldType;
using vqt::MemTable;

class FirebirdTable : public ::testing::Test
{
protected:
    // Creates CONTAS with one column for each SQL type the loader has to map, then two rows: row 1
    // sets every column, with non-Latin-1 text and exact decimal values, and row 2 sets only ID, V
    // and N, so its other columns load as null.
    void SetUp() override
    {
        db = fixture.database();
        exec("CREATE TABLE CONTAS (ID INTEGER NOT NULL PRIMARY KEY, C CHAR(10), V VARCHAR(40) NOT NULL, "
             "N NUMERIC(15,2), N4 NUMERIC(18,4), S SMALLINT, B BIGINT, D DATE, TM TIME, TS TIMESTAMP, "
             "F DOUBLE PRECISION, M BLOB SUB_TYPE TEXT, BL BLOB SUB_TYPE 0)");
        exec("INSERT INTO CONTAS VALUES (1, 'ab', 'Conceição – € “x”', 1234567.89, 1.2345, 2, 3, "
             "'2024-01-31', '10:20:30.123', '2024-01-31 10:20:30.456', 1.5, 'Observação', 'bin')");
        exec("INSERT INTO CONTAS (ID, V, N) VALUES (2, 'Despesa', 0.29)");
    }

    // A failed ASSERT here returns only from this helper, not from the calling test; the failure
    // message carries the driver's error text.
    void exec(const char *sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
    }

    // Rows come ordered by ID, so first() lands on row 1; trimChar decides whether CHAR values
    // lose their trailing blanks.
    void load(MemTable &t, bool trimChar = true)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM CONTAS ORDER BY ID")));
        vqt::QueryLoadOptions options;
        options.trimChar = trimChar;
        options.bytesPerChar = 4; // UTF8 connection
        t.loadFromQuery(q, options);
    }

    vqt::FixtureDb fixture;
    QSqlDatabase db;
};

TEST_F(FirebirdTable, ColumnsAreTypedAndValuesExact)
{
    MemTable t(QStringLiteral("CdsAux"));
    load(t);
    struct Expected
    {
        const char *name;
        FieldType type;
        int size;
        int decimals;
    };
    // Size and decimals are the declared width and scale for CHAR, VARCHAR and NUMERIC, e.g.
    // NUMERIC(15,2) gives 15 and 2, and zero for every other type.
    const Expected columns[] = {
        { "ID", FieldType::Integer, 0, 0 },
        { "C", FieldType::FixedChar, 10, 0 },
        { "V", FieldType::String, 40, 0 },
        { "N", FieldType::Bcd, 15, 2 },
        { "N4", FieldType::Bcd, 18, 4 },
        { "S", FieldType::SmallInt, 0, 0 },
        { "B", FieldType::LargeInt, 0, 0 },
        { "D", FieldType::Date, 0, 0 },
        { "TM", FieldType::Time, 0, 0 },
        { "TS", FieldType::TimeStamp, 0, 0 },
        { "F", FieldType::Float, 0, 0 },
        { "M", FieldType::Memo, 0, 0 },
        { "BL", FieldType::Blob, 0, 0 },
    };
    for (const Expected &c : columns) {
        SCOPED_TRACE(c.name);
        const vqt::FieldDef &def = t.fieldByName(QString::fromLatin1(c.name)).def();
        EXPECT_EQ(def.type, c.type);
        EXPECT_EQ(def.size, c.size);
        EXPECT_EQ(def.decimals, c.decimals);
    }
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("C")).asString(), QStringLiteral("ab"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("V")).asString(), QStringLiteral("Conceição – € “x”"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("N")).asScaled(2), 123456789); // not 1234567.8900000001
    // asString writes a comma as the decimal separator and no thousands grouping.
    EXPECT_EQ(t.fieldByName(QStringLiteral("N")).asString(), QStringLiteral("1234567,89"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("N4")).asScaled(4), 12345);
    EXPECT_EQ(t.fieldByName(QStringLiteral("TS")).asDateTime(),
        QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30, 456)));
    // The TIME value was stored with milliseconds (.123), but asString shows whole seconds only.
    EXPECT_EQ(t.fieldByName(QStringLiteral("TM")).asString(), QStringLiteral("10:20:30"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("M")).asString(), QStringLiteral("Observação"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("BL")).asBytes(), QByteArray("bin"));
    t.next();
    // Row 2 set only ID, V and N: N holds 0.29, read as 29 hundredths, and C is null.
    EXPECT_EQ(t.fieldByName(QStringLiteral("N")).asScaled(2), 29);
    EXPECT_TRUE(t.fieldByName(QStringLiteral("C")).isNull());

    // With trimChar false, CHAR(10) keeps its padding: 'ab' plus eight blanks.
    MemTable padded;
    load(padded, false);
    padded.first();
    EXPECT_EQ(padded.fieldByName(QStringLiteral("C")).asString(), QStringLiteral("ab        "));
}

TEST_F(FirebirdTable, DeltaAppliesInOneTransactionOrNotAtAll)
{
    MemTable t(QStringLiteral("CdsAux"));
    load(t);
    vqt::DeltaApplier::Options options;
    options.tableName = QStringLiteral("CONTAS");
    options.keyFields = QStringList { QStringLiteral("ID") };

    // Two changes are made: an edit of row 2, and an append whose ID 1 repeats row 1's key, so the
    // first apply must fail and write neither change.
    ASSERT_TRUE(t.locate(QStringLiteral("ID"), 2));
    t.edit();
    t.fieldByName(QStringLiteral("N")).setAsString(QStringLiteral("7,77"));
    t.fieldByName(QStringLiteral("M")).setAsString(QStringLiteral("linha 1\r\nAção"));
    t.post();
    EXPECT_TRUE(t.fieldByName(QStringLiteral("V")).def().required); // NOT NULL comes over as required
    t.append();
    t.fieldByName(QStringLiteral("ID")).setAsInteger(1);
    t.fieldByName(QStringLiteral("V")).setAsString(QStringLiteral("Nova"));
    t.post(); // the key exists already: the database refuses this row
    EXPECT_THROW(vqt::DeltaApplier(db, options).apply(t), vqt::MemTableError);
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*), SUM(N) FROM CONTAS")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
        // Had the edit of row 2 been written, the sum would be 1234567.89 + 7.77 = 1234575.66.
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("1234568.18")); // 1234567.89 + 0.29, unchanged
    }
    // The failed apply leaves both changes pending in the table, so they can be corrected and
    // applied again.
    EXPECT_EQ(t.changeCount(), 2);

    // The appended row is the last one; giving it ID 3 removes the key clash.
    t.last();
    t.edit();
    t.fieldByName(QStringLiteral("ID")).setAsInteger(3);
    t.post();
    // applied counts the two changes written: the modify of row 2 and the insert.
    EXPECT_EQ(vqt::DeltaApplier(db, options).apply(t).applied, 2);
    MemTable check;
    // Reading back from the database checks what was written, including the memo's CR LF and
    // accented text and the new third row.
    load(check);
    ASSERT_TRUE(check.locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(check.fieldByName(QStringLiteral("N")).asScaled(2), 777);
    EXPECT_EQ(check.fieldByName(QStringLiteral("M")).asString(), QStringLiteral("linha 1\r\nAção"));
    EXPECT_EQ(check.recordCount(), 3);
}

} // namespace

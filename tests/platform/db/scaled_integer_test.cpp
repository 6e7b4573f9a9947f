/*
 * Tests the conversion of query cells into integers scaled by a given number of decimals, such as
 * cents. The conversion is tried on free-standing QVariant values and on rows read from a
 * NUMERIC(15,2) column of a fixture database. The standalone cases cover doubles, integers,
 * strings and null, the rounding of extra decimals, and inputs that must throw DbError. The
 * fixture cases show that reading cents stays exact where the driver's doubles drift, for single
 * values, for sums and for bound doubles.
 */
#include "platform/db/db_error.h"
#include "platform/db/scaled_integer.h"
#include "platform/db/transaction_guard.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(ScaledInteger, TurnsCellsIntoExactScaledIntegers)
{
    // Each case gives a cell, the decimals wanted and the expected integer. For example, 12.345 at
    // scale 2 is 1234.5 and rounds away from zero to 1235, and the string -0.005 gives -0.5 and so
    // -1.
    const struct
    {
        QVariant cell;
        int scale;
        qint64 expected;
    } cases[] = {
        { 1234567.8900000001, 2, 123456789 },
        { -1234567.89, 2, -123456789 },
        { -0.050000000000000003, 2, -5 },
        { 0.29, 2, 29 },
        { 9999999999999.99, 2, 999999999999999 },
        { 12.3456, 4, 123456 },
        { 12.345, 2, 1235 }, // more decimals than asked: half away from zero
        { -12.345, 2, -1235 },
        { QVariant(7), 2, 700 },
        { QVariant(qlonglong(-3)), 0, -3 },
        { QStringLiteral("1234567.89"), 2, 123456789 },
        { QStringLiteral("-0.05"), 2, -5 },
        { QStringLiteral(" 12.5 "), 2, 1250 },
        { QStringLiteral("-0.005"), 2, -1 },
        { QStringLiteral(".5"), 2, 50 },
        { QVariant(), 2, 0 },
    };
    // Double cells carry binary noise such as 1234567.8900000001 or -0.050000000000000003, and the
    // expected values show that noise is rounded off. A null cell gives 0.
    for (const auto &c : cases)
        EXPECT_EQ(scaledInteger(c.cell, c.scale), c.expected) << c.cell.toString().toStdString();
}

TEST(ScaledInteger, RefusesWhatCannotBeExact)
{
    // Each cell here must throw DbError: a comma decimal separator, non-numeric text and a lone
    // sign, and a date. 92233720368547758.08 times 100 is one past the largest qint64, and 1e17
    // times 100 is beyond it as well.
    for (const QVariant &cell :
        { QVariant(QStringLiteral("12,50")), QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("-")),
            QVariant(QStringLiteral("92233720368547758.08")), QVariant(1e17), QVariant(QDate(2019, 1, 1)) })
        EXPECT_THROW(scaledInteger(cell, 2), DbError) << cell.toString().toStdString();
}

// Each test gets a fresh T_VALOR table whose VALOR column is NUMERIC(15,2), so every stored amount
// has exactly two decimals.
class Amounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("CREATE TABLE T_VALOR (ID INTEGER, VALOR NUMERIC(15,2))"));
    }

    FixtureDb db;
};

TEST_F(Amounts, Numeric15_2ReadsAsExactCents)
{
    const QStringList literals = { QStringLiteral("1234567.89"), QStringLiteral("-1234567.89"),
        QStringLiteral("0.01"), QStringLiteral("-0.05"), QStringLiteral("0.29"),
        QStringLiteral("9999999999999.99"), QStringLiteral("-9999999999999.99") };
    // Expected cents for each literal, in the same order; the extremes are the largest magnitudes
    // NUMERIC(15,2) can hold.
    const QList<qint64> cents = { 123456789, -123456789, 1, -5, 29, 999999999999999, -999999999999999 };
    for (int i = 0; i < literals.size(); ++i)
        db.exec(QStringLiteral("INSERT INTO T_VALOR VALUES (%1, %2)").arg(i).arg(literals[i]));

    const SqlRows rows = db.query(QStringLiteral("SELECT VALOR FROM T_VALOR ORDER BY ID"));
    // The rows report the column's declared scale, and cents() relies on that scale to turn each
    // value into exact cents.
    EXPECT_EQ(rows.columnScale(0), 2);
    ASSERT_EQ(rows.size(), literals.size());
    for (int i = 0; i < literals.size(); ++i)
        EXPECT_EQ(rows.cents(i, QStringLiteral("VALOR")), cents[i]) << literals[i].toStdString();
    // The driver's double is not the stored decimal; the cents are.
    EXPECT_NE(rows.value(0, 0).toDouble() * 100, 123456789.0);
}

TEST_F(Amounts, SumsOfCentsAreExactWhereDoublesDrift)
{
    // Ten rows of 0.10: the exact cents add up to 100, while the sum of ten doubles of 0.1 is not
    // exactly 1.0.
    for (int i = 0; i < 10; ++i)
        db.exec(QStringLiteral("INSERT INTO T_VALOR VALUES (?, 0.10)"), { i });
    const SqlRows rows = db.query(QStringLiteral("SELECT VALOR FROM T_VALOR"));
    qint64 cents = 0;
    double sum = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        cents += rows.row(i).cents(QStringLiteral("VALOR"));
        sum += rows.value(i, 0).toDouble();
    }
    EXPECT_EQ(cents, 100);
    EXPECT_NE(sum, 1.0);
}

TEST_F(Amounts, BoundDoublesArriveAsExactCents)
{
    // The driver rounds a bound double to the column's scale, so cents / 100.0 is exact.
    QList<qint64> cents;
    // Every seventh cent from -30.00 to 30.00, then the column's extremes and amounts like 0.29,
    // 1.15 and 4.35, which have no exact binary double.
    for (qint64 c = -3000; c <= 3000; c += 7)
        cents << c;
    cents << 123456789 << 999999999999999 << -999999999999999 << 29 << 115 << 435;
    {
        // One transaction covers all 864 inserts, and the guard is committed explicitly before it
        // leaves scope.
        TransactionGuard transaction(db.connection());
        for (int i = 0; i < cents.size(); ++i)
            db.exec(QStringLiteral("INSERT INTO T_VALOR VALUES (?, ?)"), { i, double(cents[i]) / 100.0 });
        transaction.commit();
    }
    const SqlRows rows
        = db.query(QStringLiteral("SELECT ID, CAST(VALOR * 100 AS BIGINT) AS STORED FROM T_VALOR"));
    ASSERT_EQ(rows.size(), cents.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.value(i, 1).toLongLong(), cents[rows.value(i, 0).toInt()]);
}

} // namespace
} // namespace vqt

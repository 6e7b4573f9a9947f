/*
 * Pins the rounding rules of AnnexAmount. divided, percentage, percentOf and sum each read their
 * cells exactly: doubles, integers, text in either number style, null or Firebird NUMERIC. Each
 * does its arithmetic and rounds to cents only once, with halves going away from zero. Text that
 * is not a number, dates, NaN, a zero divisor and results a double cannot hold to the cent throw
 * AppError. Each parameterized case carries a name, which becomes its test name.
 */
#include "annexes/engine/annex_amount.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "support/fixture_db.h"

#include <QDate>
#include <limits>

#include <gtest/gtest.h>

namespace vqt {
namespace {

// The name becomes the test's name through the suite's lambda, and PrintTo shows it on failure.
struct AmountCase
{
    const char *name;
    QVariant cell;
    int divisor;
    double expected;
};

// gtest finds this function through argument-dependent lookup and uses it to print the parameter.
// Without it, gtest would print the struct's raw bytes.
void PrintTo(const AmountCase &c, std::ostream *os)
{
    *os << c.name;
}

class AmountTest : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(AmountTest, DividesAndRoundsOnce)
{
    // The comparison is exact: the result must be the double nearest the cent value, such as the
    // literal 1234.57.
    EXPECT_EQ(AnnexAmount::divided(GetParam().cell, GetParam().divisor), GetParam().expected);
}

// Thousands: 1234567.891 / 1000 = 1234.567891, which gives 1234.57. NoDoubleRounding: rounding
// 1234.995 to 1235.00 first would give 1.235, then 1.24. Divided exactly, it is 1.234995, which
// gives 1.23. IntegerHalf: -15 / 1000 = -0.015, which gives -0.02. TextWithComma: "1.234,565"
// reads as 1234.565, which gives 1234.57.
INSTANTIATE_TEST_SUITE_P(Cases, AmountTest,
    ::testing::Values(AmountCase { "Thousands", 1234567.891, 1000, 1234.57 },
        AmountCase { "Units", 1234567.891, 1, 1234567.89 },
        // As the driver hands a NUMERIC(15,2) sum over.
        AmountCase { "DriverResidue", 1234567.8900000001, 1, 1234567.89 },
        // A half cent of the divided value, exactly: no rounding to cents before dividing.
        AmountCase { "NoDoubleRounding", 1234.995, 1000, 1.23 },
        // More digits than four decimals: the cell is not rounded before it is divided.
        AmountCase { "FiveDecimalsJustBelowHalf", 0.00495, 1, 0 },
        AmountCase { "FiveDecimalsAmount", 1234.56495, 1, 1234.56 },
        AmountCase { "ThousandsJustBelowHalf", 4.99995, 1000, 0 },
        AmountCase { "ThousandsHalfRoundsUp", 5.005, 1000, 0.01 },
        AmountCase { "ThousandsOfANegativeHalf", -1234565.0, 1000, -1234.57 },
        AmountCase { "HalfAwayFromZero", -2.675, 1, -2.68 },
        AmountCase { "NegativeHalfCent", -0.005, 1, -0.01 }, AmountCase { "Integer", 5000, 1000, 5 },
        AmountCase { "IntegerHalf", qlonglong(-15), 1000, -0.02 },
        AmountCase { "Text", QStringLiteral("-10.005"), 1, -10.01 },
        AmountCase { "TextJustBelowHalf", QStringLiteral("0.00495"), 1, 0 },
        AmountCase { "TextManyDigits", QStringLiteral("0.004999999999999999999999"), 1, 0 },
        // Amounts written with the program's number settings.
        AmountCase { "TextWithComma", QStringLiteral("1.234,565"), 1, 1234.57 },
        AmountCase { "TextWithCommaJustBelowHalf", QStringLiteral("-0,00495"), 1, 0 },
        AmountCase { "Null", QVariant(), 1000, 0 }, AmountCase { "EmptyText", QStringLiteral(""), 1, 0 }),
    [](const auto &param) { return std::string(param.param.name); });

// Text with repeated decimal marks, letters, a date and NaN all throw. None of them falls back to
// zero the way null and empty text do.
TEST(Amount, WhatIsNotANumberIsAnError)
{
    for (const QVariant &cell : { QVariant(QStringLiteral("12,5,1")), QVariant(QStringLiteral("1.234.5")),
             QVariant(QStringLiteral("abc")), QVariant(QDate(2022, 1, 1)),
             QVariant(std::numeric_limits<double>::quiet_NaN()) })
        EXPECT_THROW(AnnexAmount::divided(cell, 1), AppError) << cell.toString().toStdString();
}

TEST(Amount, BeyondWhatADoubleHoldsToTheCentIsAnError)
{
    // 2^53 cents is 90071992547409.92. The amount .91 lies below that and is exact, while .93 lies
    // above it and throws.
    EXPECT_THROW(AnnexAmount::divided(QVariant(qlonglong(100000000000000000)), 1), AppError);
    EXPECT_THROW(AnnexAmount::divided(QStringLiteral("90071992547409.93"), 1), AppError);
    EXPECT_EQ(AnnexAmount::divided(QStringLiteral("90071992547409.91"), 1), 90071992547409.91);
    // Divided first: a large cell in thousands fits.
    EXPECT_EQ(AnnexAmount::divided(QVariant(qlonglong(10000000000000000)), 1000), 10000000000000.0);
    // A zero divisor throws instead of giving infinity.
    EXPECT_THROW(AnnexAmount::divided(1.0, 0), AppError);
}

// NUMERIC cells as the Firebird driver hands them over.
TEST(Amount, NumericCellsFromTheDatabase)
{
    FixtureDb db;
    // RDB$DATABASE has one row. The casts repeat values from the parameterized cases, so the
    // NUMERIC path must round the same way. For B, -0.00495 gives -0.00, which equals 0. For E,
    // -1234565 / 1000 = -1234.565, which gives -1234.57.
    const SqlRows rows = db.query(QStringLiteral(
        "SELECT CAST(1234567.89 AS NUMERIC(15,2)) AS A, CAST(-0.00495 AS NUMERIC(18,5)) AS B, "
        "CAST(1234.56495 AS NUMERIC(18,5)) AS C, CAST(4.99995 AS NUMERIC(18,5)) AS D, "
        "CAST(-1234565 AS NUMERIC(15,2)) AS E FROM RDB$DATABASE"));
    EXPECT_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("A")), 1), 1234567.89);
    EXPECT_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("A")), 1000), 1234.57);
    EXPECT_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("B")), 1), 0);
    EXPECT_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("C")), 1), 1234.56);
    EXPECT_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("D")), 1000), 0);
    EXPECT_EQ(AnnexAmount::divided(rows.value(0, QStringLiteral("E")), 1000), -1234.57);
}

// part / base × 100, rounded to cents.
struct PercentageCase
{
    const char *name;
    QVariant part;
    QVariant base;
    double expected;
};

void PrintTo(const PercentageCase &c, std::ostream *os)
{
    *os << c.name;
}

class PercentageTest : public ::testing::TestWithParam<PercentageCase>
{
};

TEST_P(PercentageTest, RoundsOnceFromTheExactRatio)
{
    EXPECT_EQ(AnnexAmount::percentage(GetParam().part, GetParam().base), GetParam().expected);
}

// Repeating: 1750 / 2300 = 0.760869…, which gives 76.09. ExactHalfOfACent: 0.00125 × 100 = 0.125,
// which gives 0.13. NegativeBase: 1 / -3 gives -33.33. A zero or null base gives 0 and does not
// throw. Text: 1234567.89495 / 3000000 × 100 = 41.1522…, which gives 41.15.
INSTANTIATE_TEST_SUITE_P(Cases, PercentageTest,
    ::testing::Values(PercentageCase { "Quarter", 50.0, 200.0, 25 },
        PercentageCase { "Repeating", 1750.0, 2300.0, 76.09 },
        // 0.125 exactly, and just below it.
        PercentageCase { "ExactHalfOfACent", 0.00125, 1.0, 0.13 },
        PercentageCase { "JustBelowHalf", 0.0012499999, 1.0, 0.12 },
        PercentageCase { "Negative", -1.0, 8.0, -12.5 }, PercentageCase { "NegativeBase", 1.0, -3.0, -33.33 },
        PercentageCase { "ZeroBase", 5.0, 0.0, 0 }, PercentageCase { "NullBase", 5.0, QVariant(), 0 },
        PercentageCase { "NullPart", QVariant(), 8.0, 0 },
        PercentageCase { "Text", QStringLiteral("1234567.89495"), QStringLiteral("3000000"), 41.15 }),
    [](const auto &param) { return std::string(param.param.name); });

// value × percent / 100, rounded to cents.
struct PercentOfCase
{
    const char *name;
    QVariant value;
    QVariant percent;
    double expected;
};

void PrintTo(const PercentOfCase &c, std::ostream *os)
{
    *os << c.name;
}

class PercentOfTest : public ::testing::TestWithParam<PercentOfCase>
{
};

// Limit: 1000.01 × 51.3 / 100 = 513.00513, which gives 513.01. HalfCentRoundsAway: 0.01 × 50 / 100
// = 0.005, which gives 0.01. LargestScaled: 922337203685477.5807 × 1 / 100 = 9223372036854.775807,
// which gives 9223372036854.78.
TEST_P(PercentOfTest, RoundsOnceFromTheExactProduct)
{
    EXPECT_EQ(AnnexAmount::percentOf(GetParam().value, GetParam().percent), GetParam().expected);
}

// The product of the two values at 4 decimals runs past 64 bits; the last cases take the
// largest magnitudes 4 decimals hold in 64 bits.
INSTANTIATE_TEST_SUITE_P(Cases, PercentOfTest,
    ::testing::Values(PercentOfCase { "Limit", 1000.01, 51.3, 513.01 },
        PercentOfCase { "HalfCentRoundsAway", 0.01, 50, 0.01 },
        PercentOfCase { "NegativeHalfCentRoundsAway", -0.01, 50, -0.01 },
        PercentOfCase { "NegativePercent", 0.01, -50, -0.01 },
        PercentOfCase { "BothNegative", -0.01, -50, 0.01 }, PercentOfCase { "JustBelowHalf", 0.01, 49.99, 0 },
        PercentOfCase { "Zero", 0.0, 95, 0 }, PercentOfCase { "NullValue", QVariant(), 95, 0 },
        PercentOfCase { "TextAmount", QStringLiteral("1.234,56"), QStringLiteral("12,5"), 154.32 },
        PercentOfCase {
            "LargestCentsAtAHundred", QStringLiteral("90071992547409.91"), 100, 90071992547409.91 },
        PercentOfCase { "LargestCentsPastSixtyFourBits", QStringLiteral("90071992547409.91"), 99.99,
            90062985348155.17 }, // 90062985348155.169009
        PercentOfCase { "LargestScaled", QStringLiteral("922337203685477.5807"), 1, 9223372036854.78 },
        PercentOfCase { "MostNegativeScaled", QStringLiteral("-922337203685477.5807"), 1, -9223372036854.78 },
        PercentOfCase { "LargestTimesSmallest", QStringLiteral("922337203685477.5807"), 0.0001,
            922337203.69 }), // 922337203.685477...
    [](const auto &param) { return std::string(param.param.name); });

// At four decimals, .5808 is 9223372036854775808, one past the largest 64-bit integer. Taking 100%
// of 90071992547409.93 or of 922337203685477.5807 gives back a value beyond 2^53 cents.
// Multiplying the two most negative values gives a product far past any cent-exact double.
TEST(Amount, PercentOfBeyondWhatIsHeldIsAnError)
{
    // The value at 4 decimals past 64 bits; the result past what a double holds to the cent.
    EXPECT_THROW(AnnexAmount::percentOf(QStringLiteral("922337203685477.5808"), 1), AppError);
    EXPECT_THROW(AnnexAmount::percentOf(QStringLiteral("90071992547409.93"), 100), AppError);
    EXPECT_THROW(AnnexAmount::percentOf(QStringLiteral("922337203685477.5807"), 100), AppError);
    EXPECT_THROW(AnnexAmount::percentOf(
                     QStringLiteral("-922337203685477.5807"), QStringLiteral("-922337203685477.5807")),
        AppError);
}

// 0.1 + 0.2 sums to exactly 0.3. 0.0049 + 0.0049 = 0.0098, which gives 0.01, while rounding each
// one first would give 0. Null counts as zero, and an empty list sums to 0.
TEST(Amount, SumsExactlyAndRoundsOnce)
{
    EXPECT_EQ(AnnexAmount::sum({ 0.1, 0.2 }), 0.3);
    EXPECT_EQ(AnnexAmount::sum({ 1234.57, -1750.0, QVariant() }), -515.43);
    // Two halves of a cent make a cent; each rounded first would make two.
    EXPECT_EQ(AnnexAmount::sum({ 0.005, 0.005 }), 0.01);
    EXPECT_EQ(AnnexAmount::sum({ 0.0049, 0.0049 }), 0.01);
    EXPECT_EQ(AnnexAmount::sum({}), 0);
}

TEST(Amount, AnExactDifferenceIsDividedAndRoundedOnce)
{
    // exact keeps every digit: 300000 - 250004.99995 = 49995.00005. Divided by 1000 that is
    // 49.99500005, which rounds once to 50. The negated difference gives -50.
    const DecimalDigits difference
        = AnnexAmount::exact(QStringLiteral("300000")) - AnnexAmount::exact(QStringLiteral("250004.99995"));
    EXPECT_EQ(AnnexAmount::divided(difference, 1000), 50); // 49.99500005
    EXPECT_EQ(AnnexAmount::divided(-difference, 1000), -50);
}

TEST(Amount, PositiveReadsTheCellExactly)
{
    // The base of a percentage of query values: a cell above zero by less than a cent
    // counts; zero written any way, null and negatives do not.
    const QList<std::pair<QVariant, bool>> cases { { QVariant(), false }, { 0.0, false },
        { QStringLiteral("0,00"), false }, { QStringLiteral(""), false }, { -0.001, false },
        { 0.001, true }, { QStringLiteral("1.234,56"), true }, { qlonglong(1), true } };
    // A text cell is read in either number style, so "0,00" counts as zero and "1.234,56" as
    // positive.
    for (const auto &[cell, expected] : cases)
        EXPECT_EQ(AnnexAmount::positive(cell), expected) << cell.toString().toStdString();
}

} // namespace
} // namespace vqt

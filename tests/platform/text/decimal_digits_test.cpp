/*
 * Exercises DecimalDigits, a decimal number of any length, through exact sums and differences,
 * shifts of the point by powers of ten, and a quotient rounded once to a chosen number of
 * decimals.
 */
#include "platform/text/decimal_digits.h"

#include <gtest/gtest.h>
#include <limits>

namespace vqt {
namespace {

// Dereferences fromText's optional without a check, so every literal passed here must parse.
DecimalDigits d(const char *text)
{
    return *DecimalDigits::fromText(QString::fromLatin1(text));
}

std::string str(const DecimalDigits &value)
{
    return value.toString().toStdString();
}

TEST(DecimalDigits, SumsAndDifferencesKeepEveryDigit)
{
    EXPECT_EQ(str(d("0.1") + d("0.2")), "0.3");
    // A result keeps the larger scale of its operands: three decimals here, and "0.0" for -1.5
    // minus -1.5.
    EXPECT_EQ(str(d("999.999") + d("0.001")), "1000.000");
    EXPECT_EQ(str(d("300000") - d("250004.99995")), "49995.00005");
    EXPECT_EQ(str(d("1.5") - d("2.25")), "-0.75");
    EXPECT_EQ(str(d("-1.5") + d("-2.25")), "-3.75");
    EXPECT_EQ(str(d("-1.5") - d("-1.5")), "0.0");
    EXPECT_EQ(str(d("0.000000000000000000001") + d("123456789012345678901234567890")),
        "123456789012345678901234567890.000000000000000000001");
    EXPECT_EQ(str(-d("2")), "-2");
    EXPECT_EQ(str(DecimalDigits::fromInteger(std::numeric_limits<qint64>::min())), "-9223372036854775808");
}

TEST(DecimalDigits, PowersOfTenMoveThePoint)
{
    EXPECT_EQ(str(d("1.2345").timesPowerOfTen(2)), "123.45");
    // Shifting past the last decimal leaves a whole number with no trailing point.
    EXPECT_EQ(str(d("1.2").timesPowerOfTen(3)), "1200");
    EXPECT_EQ(str(d("12.5").timesPowerOfTen(-3)), "0.0125");
    EXPECT_EQ(str(d("-7").timesPowerOfTen(0)), "-7");
}

struct QuotientCase
{
    const char *dividend;
    const char *divisor;
    int decimals;
    const char *expected;
};

class Quotient : public ::testing::TestWithParam<QuotientCase>
{
};

TEST_P(Quotient, RoundsOnceHalvesAwayFromZero)
{
    const QuotientCase &c = GetParam();
    const auto q = DecimalDigits::quotient(d(c.dividend), d(c.divisor), c.decimals);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(str(*q), c.expected);
}

// Each quotient is rounded once, at the requested decimals. 4.99995 / 1000 is 0.00499995 and
// becomes 0.00, whereas rounding first to four decimals and then to two would give 0.01.
INSTANTIATE_TEST_SUITE_P(Cases, Quotient,
    ::testing::Values(QuotientCase { "1234567.891", "1000", 2, "1234.57" },
        QuotientCase { "4.99995", "1000", 2, "0.00" }, QuotientCase { "5", "1000", 2, "0.01" },
        QuotientCase { "-5", "1000", 2, "-0.01" }, QuotientCase { "1", "3", 4, "0.3333" },
        QuotientCase { "2", "3", 2, "0.67" }, QuotientCase { "1", "-8", 2, "-0.13" },
        QuotientCase { "0.5", "0.25", 0, "2" }, QuotientCase { "0", "7", 2, "0.00" },
        QuotientCase { "123456789012345678901234567890", "0.001", 1, "123456789012345678901234567890000.0" }));

TEST(DecimalDigits, QuotientByZeroIsNothing)
{
    // A zero divisor written with decimals still counts as zero and yields no value.
    EXPECT_FALSE(DecimalDigits::quotient(d("1"), d("0.000"), 2).has_value());
}

} // namespace
} // namespace vqt

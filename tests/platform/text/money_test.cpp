/*
 * Tests Money, a fixed-point amount counted in ten-thousandths, so 1234567.89 is 12345678900
 * units. It covers conversion from doubles and from text, exact sums, rounding half away from
 * zero, text output, cents and division. It also checks the exceptions thrown when a value or a
 * result leaves qint64's range.
 */
#include "platform/text/money.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <limits>

namespace {

using vqt::Money;

struct FromDoubleCase
{
    double value;
    qint64 units;
};

// Seventeen significant digits print any double so that it reads back as the same value.
void PrintTo(const FromDoubleCase &c, std::ostream *os)
{
    *os << std::setprecision(17) << c.value;
}

class MoneyFromDouble : public testing::TestWithParam<FromDoubleCase>
{
};

TEST_P(MoneyFromDouble, RoundsToFourDecimalsFromTheDecimalTheDoubleStandsFor)
{
    EXPECT_EQ(Money::fromDouble(GetParam().value).units(), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Values, MoneyFromDouble,
    testing::Values(
        // How Firebird hands a NUMERIC(15,2) of 1234567.89 over.
        FromDoubleCase { 1234567.8900000001, 12345678900 }, FromDoubleCase { 0.0, 0 },
        FromDoubleCase { -0.0, 0 }, FromDoubleCase { 0.1 + 0.2, 3000 },
        FromDoubleCase { -1234567.89, -12345678900 },
        FromDoubleCase { 1.00005, 10001 }, // half away from zero
        FromDoubleCase { -1.00005, -10001 }, FromDoubleCase { 2.67499999, 26750 },
        FromDoubleCase { 0.00004999, 0 }, FromDoubleCase { 999999999999.99, 9999999999999900 },
        FromDoubleCase { 123456789012345.0, 1234567890123450000 }));

TEST(Money, RejectsWhatDoesNotFit)
{
    // 1e16 would be 1e20 units, beyond qint64's largest value of about 9.22e18.
    EXPECT_THROW(Money::fromDouble(1e16), std::out_of_range);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::infinity()), std::out_of_range);
    const Money big = Money::fromUnits(std::numeric_limits<qint64>::max() - 1);
    EXPECT_THROW(big + Money::fromUnits(2), std::overflow_error);
    EXPECT_THROW((-big) - Money::fromUnits(3), std::overflow_error);
    EXPECT_THROW(big.multipliedBy(2), std::overflow_error);
    // Cents are multiplied by 100 to get units, so a tenth of the maximum overflows.
    EXPECT_THROW(Money::fromCents(std::numeric_limits<qint64>::max() / 10), std::overflow_error);
    // The most negative amount prints in full, although its magnitude cannot be held as a positive
    // qint64.
    EXPECT_EQ(Money::fromUnits(std::numeric_limits<qint64>::min()).toString(4),
        QStringLiteral("-922337203685477.5808"));
}

TEST(Money, SumsExactlyWhereDoublesDrift)
{
    Money total;
    double drift = 0;
    for (int i = 0; i < 1000; ++i) {
        total += Money::fromDouble(0.1);
        drift += 0.1;
    }
    // A thousand tenths make 1,000,000 units, exactly 100.00, which is 10000 cents.
    EXPECT_EQ(total, Money::fromCents(10000));
    EXPECT_NE(drift, 100.0);
    // 10.10 times 3 is 30.30; taking away 0.30 leaves 30.00, which is 3000 cents.
    EXPECT_EQ(Money::fromString(u"10.10")->multipliedBy(3) - Money::fromCents(30), Money::fromCents(3000));
}

struct RoundCase
{
    const char *text;
    int decimals;
    const char *expected;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.text << " to " << c.decimals;
}

class MoneyRounding : public testing::TestWithParam<RoundCase>
{
};

TEST_P(MoneyRounding, HalvesGoAwayFromZero)
{
    const auto m = Money::fromString(QString::fromLatin1(GetParam().text));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->rounded(GetParam().decimals).toString(4), QString::fromLatin1(GetParam().expected));
}

// Each text is parsed exactly, so 2.675 and 1.005 round up to 2.68 and 1.01, and 999.9999 carries
// into 1000.00.
INSTANTIATE_TEST_SUITE_P(Values, MoneyRounding,
    testing::Values(RoundCase { "0.125", 2, "0.1300" }, RoundCase { "-0.125", 2, "-0.1300" },
        RoundCase { "0.1249", 2, "0.1200" }, RoundCase { "2.675", 2, "2.6800" },
        RoundCase { "1.005", 2, "1.0100" }, RoundCase { "0.5", 0, "1.0000" },
        RoundCase { "-0.5", 0, "-1.0000" }, RoundCase { "-0.4999", 0, "0.0000" },
        RoundCase { "999.9999", 2, "1000.0000" }, RoundCase { "12.3456", 4, "12.3456" },
        RoundCase { "12.34565", 4, "12.3457" }));

// The text is the exact decimal's, rounded as it rounds, for every amount and number of
// decimals (out of range included).
TEST(Money, TextIsTheRoundedDecimals)
{
    const qint64 units[] = { 0, 1, 4, 5, 49, 50, 51, 4999, 5000, 9999, 10000, 99995, 999950000, 123456789,
        -1, -4, -5, -50, -4999, -5000, -99995, -123456789, std::numeric_limits<qint64>::max(),
        std::numeric_limits<qint64>::min() };
    for (const qint64 u : units) {
        const Money money = Money::fromUnits(u);
        // The loop tries decimals from -1 to one past the maximum. The reference clamps them with
        // qBound, so out-of-range counts must behave like 0 or like the maximum.
        for (int decimals = -1; decimals <= Money::kDecimals + 1; ++decimals)
            EXPECT_EQ(money.toString(decimals),
                money.toDecimal().rounded(qBound(0, decimals, Money::kDecimals)).toString())
                << u << " units, " << decimals << " decimals";
    }
}

TEST(Money, TextCentsAndDivision)
{
    EXPECT_EQ(Money::fromString(u" -1234.5 ")->toString(), QStringLiteral("-1234.50"));
    EXPECT_EQ(Money::fromString(u".5")->units(), 5000);
    EXPECT_FALSE(Money::fromString(u"1.234,56").has_value());
    EXPECT_FALSE(Money::fromString(u"").has_value());
    EXPECT_FALSE(Money::fromString(u"abc").has_value());
    EXPECT_FALSE(Money::fromString(u"99999999999999999").has_value());
    // -19.99 rounded to no decimals goes away from zero, to -20.
    EXPECT_EQ(Money::fromCents(-1999).toString(0), QStringLiteral("-20"));
    EXPECT_EQ(Money::fromString(u"-0.005")->cents(), -1);
    EXPECT_EQ(Money::fromString(u"0.0049")->cents(), 0);
    EXPECT_EQ(Money::fromString(u"1234567.89")->dividedBy(1000).toString(4), QStringLiteral("1234.5679"));
    EXPECT_EQ(Money::fromString(u"-10")->dividedBy(3).toString(4), QStringLiteral("-3.3333"));
    // Division keeps four decimals and rounds half away from zero: -0.00004 becomes 0, -0.00005
    // becomes -0.0001, and -0.00015 becomes -0.0002.
    EXPECT_EQ(Money::fromString(u"-0.0004")->dividedBy(10).units(), 0);
    EXPECT_EQ(Money::fromString(u"-0.0005")->dividedBy(10).units(), -1);
    EXPECT_EQ(Money::fromString(u"-0.0015")->dividedBy(10).units(), -2);
    EXPECT_DOUBLE_EQ(Money::fromCents(123456789).toDouble(), 1234567.89);
    EXPECT_LT(Money::fromCents(-1), Money());
}

} // namespace

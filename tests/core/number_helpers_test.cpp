/*
 * Table tests for StrZero and Arredonda, and plain tests for the calendar helpers and IIfVariant.
 * Each table pairs a case struct and a PrintTo that names the inputs with a fixture whose single
 * test runs once per case.
 */
#include "core/app_error.h"
#include "core/number_helpers.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <iomanip>

namespace {

using namespace vqt;

// The width sets the output length; a number with more digits than fit keeps only the last ones,
// so 12345 at width 3 gives "345".
struct StrZeroCase
{
    qint64 value;
    int width;
    const char *expected;
};

void PrintTo(const StrZeroCase &c, std::ostream *os)
{
    *os << c.value << " width " << c.width;
}

class StrZeroTest : public testing::TestWithParam<StrZeroCase>
{
};

TEST_P(StrZeroTest, PadsAndKeepsTheLastDigits)
{
    EXPECT_EQ(StrZero(GetParam().value, GetParam().width), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Values, StrZeroTest,
    testing::Values(StrZeroCase { 7, 3, "007" }, StrZeroCase { 12345, 3, "345" },
        StrZeroCase { -5, 3, "0-5" }, StrZeroCase { -12345, 3, "345" }, StrZeroCase { 0, 4, "0000" },
        StrZeroCase { 123, 3, "123" }, StrZeroCase { 5, 0, "" }, StrZeroCase { 2019, 6, "002019" }));

struct RoundCase
{
    double value;
    int decimals;
    double expected;
};

// Seventeen significant digits print the double that was actually passed, not a rounded view of
// it.
void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << std::setprecision(17) << c.value << " to " << c.decimals;
}

class ArredondaTest : public testing::TestWithParam<RoundCase>
{
};

// The expected values are doubles compared exactly, so the result must be the double nearest the
// decimal answer; 1.005 and 2.675 are stored slightly below those decimals, yet they still round
// up to 1.01 and 2.68.
TEST_P(ArredondaTest, RoundsTheDecimalTheValueStandsFor)
{
    EXPECT_EQ(Arredonda(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ArredondaTest,
    testing::Values(RoundCase { 0.125, 2, 0.13 }, RoundCase { 1.005, 2, 1.01 }, RoundCase { 2.675, 2, 2.68 },
        RoundCase { 1234567.891, 2, 1234567.89 }, RoundCase { -0.125, 2, -0.13 },
        RoundCase { -2.675, 2, -2.68 }, RoundCase { 1234567.8900000001, 2, 1234567.89 },
        RoundCase { 0.1 + 0.2, 2, 0.3 },
        // 100 / 3 and a percentage as the annexes compute them
        RoundCase { 100.0 / 3.0, 2, 33.33 }, RoundCase { 2.0 / 3.0 * 100, 2, 66.67 },
        RoundCase { -0.004, 2, 0.0 }, RoundCase { 0.5, 0, 1.0 }, RoundCase { -1.5, 0, -2.0 },
        RoundCase { 1.23456, 4, 1.2346 }, RoundCase { 987654321012.345, 2, 987654321012.35 },
        RoundCase { 0.0, 2, 0.0 }));

TEST(Arredonda, NeverGivesNegativeZeroAndRoundsMoney)
{
    // -0.001 rounds to zero, and signbit checks that the zero is positive, which EXPECT_EQ cannot
    // tell apart from -0.
    EXPECT_FALSE(std::signbit(Arredonda(-0.001, 2)));
    // The Money overload rounds the same way, turning -2.675 into -2.68.
    EXPECT_EQ(Arredonda(*Money::fromString(u"-2.675"), 2), *Money::fromString(u"-2.68"));
}

TEST(Calendar, LastDayOfMonthAndLeapYears)
{
    EXPECT_EQ(UltimoDiaMes(2, 2020), 29);
    EXPECT_EQ(UltimoDiaMes(2, 2019), 28);
    // 1900 is divisible by 100 but not by 400, so it is not a leap year, while 2000 is.
    EXPECT_EQ(UltimoDiaMes(2, 1900), 28);
    EXPECT_EQ(UltimoDiaMes(2, 2000), 29);
    EXPECT_EQ(UltimoDiaMes(12, 2019), 31);
    EXPECT_EQ(UltimoDiaMes(4, 2019), 30);
    // A month out of range throws AppError instead of returning a day count.
    EXPECT_THROW(UltimoDiaMes(13, 2019), AppError);
    EXPECT_FALSE(AnoBissexto(1900));
    EXPECT_TRUE(AnoBissexto(2000));
    EXPECT_TRUE(AnoBissexto(2024));
    EXPECT_FALSE(AnoBissexto(2023));
}

TEST(IIfVariant, CopiesTheChosenValue)
{
    EXPECT_EQ(IIfVariant(true, QVariant(1), QVariant("b")), QVariant(1));
    EXPECT_EQ(IIfVariant(false, QVariant(1), QVariant("b")), QVariant("b"));
}

} // namespace

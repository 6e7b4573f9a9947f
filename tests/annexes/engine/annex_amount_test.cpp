#include "annexes/engine/annex_amount.h"
#include "core/app_error.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

struct AmountCase
{
    const char *name;
    QVariant cell;
    int divisor;
    double expected;
};

void PrintTo(const AmountCase &c, std::ostream *os)
{
    *os << c.name;
}

class AmountTest : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(AmountTest, DividesAndRoundsOnce)
{
    EXPECT_EQ(AnnexAmount::divided(GetParam().cell, GetParam().divisor), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountTest,
    ::testing::Values(AmountCase { "Thousands", 1234567.891, 1000, 1234.57 },
        AmountCase { "Units", 1234567.891, 1, 1234567.89 },
        // As the driver hands a NUMERIC(15,2) sum over.
        AmountCase { "DriverResidue", 1234567.8900000001, 1, 1234567.89 },
        // A half cent of the divided value, exactly: no rounding to cents before dividing.
        AmountCase { "NoDoubleRounding", 1234.995, 1000, 1.23 },
        AmountCase { "HalfAwayFromZero", -2.675, 1, -2.68 }, AmountCase { "Integer", 5000, 1000, 5 },
        AmountCase { "Text", QStringLiteral("-10.005"), 1, -10.01 },
        AmountCase { "Null", QVariant(), 1000, 0 }, AmountCase { "EmptyText", QStringLiteral(""), 1, 0 }),
    [](const auto &param) { return std::string(param.param.name); });

TEST(Amount, TextThatIsNotANumberIsAnError)
{
    EXPECT_THROW(AnnexAmount::divided(QStringLiteral("12,5"), 1), AppError);
}

TEST(Amount, AWholeNumberBeyondTheAmountRangeIsAnError)
{
    EXPECT_THROW(AnnexAmount::divided(QVariant(qlonglong(100000000000000000)), 1), AppError);
}

} // namespace
} // namespace vqt

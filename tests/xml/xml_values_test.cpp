/*
 * Tests for the value conversions that XML export reads from query rows: amounts, integers, texts,
 * dates and the grouping of rows by program. Most tests build a small SqlRows table in place and
 * read a named column through the function under test, so each expectation traces one cell through
 * one conversion. The amount cases run as one parameterized suite whose case names become the test
 * names.
 */
#include "core/conversion_error.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"
#include "xml/export/plan_year.h"
#include "xml/export/xml_values.h"

#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

// Builds one row with one column "V" that holds value and is declared with the given scale, which
// defaults to two as for money.
SqlRows oneCell(const QVariant &value, int scale = 2)
{
    return SqlRows({ QStringLiteral("V") }, { scale }, { { value } });
}

// whole is the expected wholeAmount and text is the expected amountText for cell. name labels the
// case.
struct AmountCase
{
    const char *name;
    QVariant cell;
    qint64 whole;
    const char *text;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const AmountCase &c, std::ostream *os)
{
    *os << c.name;
}

class Amounts : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(Amounts, WholeHalfToEvenAndTextHalfAwayFromZero)
{
    const SqlRows rows = oneCell(GetParam().cell);
    EXPECT_EQ(wholeAmount(rows.first(), QStringLiteral("V")), GetParam().whole);
    EXPECT_EQ(amountText(rows.first(), QStringLiteral("V")), QString::fromUtf8(GetParam().text));
}

// The lambda turns each name into the test's suffix, so names must stay unique and be made of
// identifier characters.
INSTANTIATE_TEST_SUITE_P(Cells, Amounts,
    ::testing::Values(AmountCase { "TwoAndAHalf", 2.5, 2, "2.50" },
        AmountCase { "ThreeAndAHalf", 3.5, 4, "3.50" }, AmountCase { "MinusTwoAndAHalf", -2.5, -2, "-2.50" },
        AmountCase { "OddHalf", 1235.50, 1236, "1235.50" },
        AmountCase { "BeyondThirtyTwoBits", 3000000000.0, 3000000000LL, "3000000000.00" },
        AmountCase { "TwelveAndAHalf", 12.5, 12, "12.50" }, AmountCase { "MinusSeven", -7, -7, "-7.00" },
        AmountCase { "HalfCentRounded", 0.125, 0, "0.13" },
        AmountCase { "NegativeHalfCent", -0.125, 0, "-0.13" },
        AmountCase { "DecimalText", QStringLiteral("1234567.89"), 1234568, "1234567.89" },
        AmountCase { "Null", QVariant(), 0, "0.00" }),
    [](const ::testing::TestParamInfo<AmountCase> &p) { return std::string(p.param.name); });

TEST(XmlValues, RoundHalfEvenOnAnyScale)
{
    // The second argument counts decimal digits. 25 at one digit is 2.5, a tie, so it goes to the
    // even 2. 26 is 2.6 and rounds to 3.
    EXPECT_EQ(roundHalfEven(25, 1), 2);
    EXPECT_EQ(roundHalfEven(35, 1), 4);
    EXPECT_EQ(roundHalfEven(-35, 1), -4);
    EXPECT_EQ(roundHalfEven(26, 1), 3);
    EXPECT_EQ(roundHalfEven(-26, 1), -3);
    EXPECT_EQ(roundHalfEven(7, 0), 7);
}

TEST(XmlValues, IntegersFromCellsAndTexts)
{
    // Texts are trimmed, a null reads as 0 and a whole double is accepted. Stray characters, an
    // empty text, a value past 32 bits or a fraction throw ConversionError.
    EXPECT_EQ(integerValue(2019), 2019);
    EXPECT_EQ(integerValue(QStringLiteral(" 2019 ")), 2019);
    EXPECT_EQ(integerValue(QVariant()), 0);
    EXPECT_EQ(integerValue(101.0), 101);
    EXPECT_EQ(unsignedValue(QStringLiteral("7")), 7u);
    EXPECT_THROW(integerValue(QStringLiteral("20x9")), ConversionError);
    EXPECT_THROW(integerValue(QStringLiteral("")), ConversionError);
    EXPECT_THROW(integerValue(QStringLiteral("3000000000")), ConversionError);
    EXPECT_THROW(integerValue(1.5), ConversionError);
    EXPECT_THROW(unsignedValue(-1), ConversionError);
}

TEST(XmlValues, TextsAndDates)
{
    const SqlRows rows({ QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("D") }, { 0, 0, 0 },
        { { QStringLiteral("Ação 1,5"), QVariant(), QDate(2019, 3, 5) } });
    EXPECT_EQ(textValue(rows.first(), QStringLiteral("T")), QStringLiteral("Ação 1,5"));
    // A null cell gives a null QString, and isoDate of a null gives an empty string. A date-time
    // keeps only its date.
    EXPECT_EQ(textValue(rows.first(), QStringLiteral("N")), QString());
    EXPECT_EQ(isoDate(rows.first().value(QStringLiteral("D"))), QStringLiteral("2019-03-05"));
    EXPECT_EQ(isoDate(rows.first().value(QStringLiteral("N"))), QString());
    EXPECT_EQ(isoDate(QDateTime(QDate(2021, 12, 31), QTime(10, 0))), QStringLiteral("2021-12-31"));
    EXPECT_EQ(amountText(Money::fromCents(1250)), QStringLiteral("12.50"));
}

// The plan documents read every program's indicators and actions in one statement and
// take them per program: each program gets its rows in the statement's order, trailing
// blanks do not count (as the database compares codes) and a null code gets none.
TEST(RowsByProgramMerge, TakesEachProgramsRowsAsTheDatabaseComparesCodes)
{
    // The column is named in lower case here while the table spells it in upper case, and its rows
    // are still found. The row holding the empty string is row 5.
    const RowsByProgram rows(SqlRows({ QStringLiteral("PROGRAMA_DO_PLANO"), QStringLiteral("N") }, { 0, 0 },
                                 { { QStringLiteral("0001"), 1 }, { QStringLiteral("0002  "), 2 }, { QVariant(), 3 },
                                     { QStringLiteral("0001"), 4 }, { QStringLiteral(" 0002"), 5 },
                                     { QStringLiteral(""), 6 } }),
        QStringLiteral("programa_do_plano"));
    const struct
    {
        QString code;
        QList<qsizetype> rows;
    } cases[] = { { QStringLiteral("0001"), { 0, 3 } }, { QStringLiteral("0001 "), { 0, 3 } },
        { QStringLiteral("0002"), { 1 } }, { QStringLiteral(" 0002"), { 4 } }, { QStringLiteral("0003"), {} },
        { QString(), {} }, { QStringLiteral(""), { 5 } }, { QStringLiteral("001"), {} } };
    // Trailing blanks are ignored on both sides but a leading blank counts. "001" finds nothing,
    // so there is no prefix or numeric matching.
    for (const auto &c : cases)
        EXPECT_EQ(rows.of(c.code), c.rows) << qPrintable(c.code);
    // rows() keeps every row in its order, so row 3, column N, still holds 4.
    EXPECT_EQ(rows.rows().value(3, 1).toInt(), 4);
}

} // namespace
} // namespace vqt::xml

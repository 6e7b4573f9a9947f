/*
 * Checks vqt::FormataCampo, which turns a value into a fixed-width field chosen by a format code,
 * through a table run once per case and through three plain tests. Each FieldCase holds the code,
 * the width, the input text and the exact output expected, and PrintTo lets gtest name a failing
 * case by its inputs. The plain tests cover input the function rejects with vqt::ConversionError
 * and the message the application handler makes of it. They also cover the Money overload, and
 * show that a Money in whole units is written the same as its decimal text with a comma for the
 * decimal point.
 */
#include "core/conversion_error.h"
#include "core/errors/exception_translation.h"
#include "core/field_format.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// One table row; the strings are UTF-8 literals converted at the call, so accented inputs such as
// "Ação" reach the function as Unicode.
struct FieldCase
{
    const char *code;
    // Passed as is: for V it is the output length (10 gives "0000000.00"), but a value too wide
    // overflows it, as "1234,5" at width 4 gives "1234.50"; the V5 cases pass 0.
    int width;
    const char *value;
    const char *expected;
};

// Prints only the code, width and value, since EXPECT_EQ already shows the expected and actual
// texts.
void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << c.code << " " << c.width << " \"" << c.value << '"';
}

class FormataCampoTest : public testing::TestWithParam<FieldCase>
{
};

TEST_P(FormataCampoTest, FormatsTheField)
{
    const FieldCase &c = GetParam();
    // The code is read as Latin-1 because codes are plain ASCII; value and expected are UTF-8, so
    // "Ação & Cia\\SP" at width 12 becomes "Acao   Cia/S": the accents are folded, '&' is blanked,
    // the backslash becomes '/' and the text is cut to 12.
    EXPECT_EQ(vqt::FormataCampo(QString::fromLatin1(c.code), c.width, QString::fromUtf8(c.value)),
        QString::fromUtf8(c.expected));
}

// Amounts round half up to two places ("0,125" gives "0.13"), read '.' as the thousands and ',' as
// the decimal separator, and pad with zeros; V turns a negative into zero while V_P drops its
// sign; lowercase "v" and the unknown "X" return the value untouched.
INSTANTIATE_TEST_SUITE_P(Codes, FormataCampoTest,
    testing::Values(
        // amounts
        FieldCase { "V", 10, "-5", "0000000.00" }, FieldCase { "V", 10, "", "0000000.00" },
        FieldCase { "V", 10, "1.234,567", "0001234.57" },
        FieldCase { "V", 16, "1234567,891", "0000001234567.89" },
        FieldCase { "V", 10, "0,125", "0000000.13" }, FieldCase { "V", 10, "2,675", "0000002.68" },
        FieldCase { "V", 4, "1234,5", "1234.50" }, FieldCase { "V_P", 10, "-5", "0000005.00" },
        FieldCase { "V_P", 10, "", "0000000.00" }, FieldCase { "V_P", 10, "-1.234,5", "0001234.50" },
        // identifiers and numbers
        FieldCase { "P", 1, "0", "1" }, FieldCase { "P", 2, "0", "00" }, FieldCase { "N", 1, "0", "0" },
        FieldCase { "I", 14, "12.345.678/0001-99", "12345678000199" },
        FieldCase { "N", 6, "1x2 X3", "000123" }, FieldCase { "I", 3, "12345", "123" },
        FieldCase { "N", 4, "", "0000" },
        // dates
        FieldCase { "D", 8, "", "20171231" }, FieldCase { "D", 8, "   ", "20171231" },
        FieldCase { "D-", 10, "", "2017-12-31" }, FieldCase { "D", 8, "05/03/2019", "20190305" },
        FieldCase { "D-", 10, "5/3/2019", "2019-03-05" },
        // characters
        FieldCase { "C", 12, "Ação & Cia\\SP", "Acao   Cia/S" }, FieldCase { "C", 8, "ÀÅåÝýÿ", "AÅåÝýÿ  " },
        FieldCase { "C", 6, "a\r\nb", "a  b  " }, FieldCase { "S", 5, "ab", "ab   " },
        FieldCase { "S", 3, "abcdef", "abc" }, FieldCase { "S", 5, "São", "São  " },
        // NDIR and V5
        FieldCase { "NDIR", 6, "1.2,3", "123000" }, FieldCase { "NDIR", 4, " 12", " 1200" },
        FieldCase { "NDIR", 2, "12345", "12345" }, FieldCase { "V5", 0, "123,456789", "0000000123.45678" },
        FieldCase { "V5", 0, "1.5", "0000000001.5" }, FieldCase { "V5", 0, "42", "0000000042.00000" },
        FieldCase { "V5", 0, "12345678901,5", "12345678901.5" },
        // other codes leave the value alone
        FieldCase { "X", 3, "abcdef", "abcdef" }, FieldCase { "v", 10, "-5", "-5" }));

// Conversion errors, which the application-wide handler explains as invalid data.
TEST(FormataCampo, UnreadableValuesAreConversionErrors)
{
    EXPECT_THROW(vqt::FormataCampo("V", 10, "12abc"), vqt::ConversionError);
    // '.' is read as a thousands separator in "1.234,567", yet "1234.56" is rejected rather than
    // read as an amount.
    EXPECT_THROW(vqt::FormataCampo("V", 10, "1234.56"), vqt::ConversionError);
    // A well-formed but impossible date throws instead of rolling over into March.
    EXPECT_THROW(vqt::FormataCampo("D", 8, "31/02/2019"), vqt::ConversionError);
    // ADD_FAILURE marks the test failed when nothing is thrown; the catch checks that the message
    // quotes the input. D- writes year-month-day, but it does not accept that order as input.
    try {
        vqt::FormataCampo("D-", 10, "2019-03-05");
        ADD_FAILURE();
    } catch (const vqt::ConversionError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("'2019-03-05' não é uma data válida"));
    }
    // describeException and translateException turn the exception into what the application's
    // handler shows: one box whose text starts with "Data ou Número Inválido." and a carriage
    // return.
    const vqt::ErrorReport report = vqt::translateException(vqt::describeException(
        std::make_exception_ptr(vqt::ConversionError(QStringLiteral("'31/02/2019' não é uma data válida")))));
    ASSERT_EQ(report.boxes.size(), 1);
    EXPECT_TRUE(report.boxes[0].text.startsWith(QString::fromUtf8("Data ou Número Inválido.\r")));
}

TEST(FormataCampo, AmountsGoThroughExactly)
{
    // The binary tail of 1234567.8900000001 must not show: the output still ends in .89.
    EXPECT_EQ(vqt::FormataCampo("V", 16, vqt::Money::fromDouble(1234567.8900000001)), "0000001234567.89");
    EXPECT_EQ(vqt::FormataCampo("V", 10, vqt::Money::fromDouble(-5)), "0000000.00");
    // V_P rounds the magnitude of -0.125 half up to 0.13, as the text path does with "0,125".
    EXPECT_EQ(vqt::FormataCampo("V_P", 10, vqt::Money::fromDouble(-0.125)), "0000000.13");
}

// Whole cents skip the trip through text: every amount, at every width, is written as the
// text path writes it (the text a caller passing "1234,5" would get).
TEST(FormataCampo, AmountsInCentsAreWrittenAsTheirText)
{
    // Units are cents, so 12345 is 123.45 and 1 is 0.01; negatives, zero and a 15-digit amount are
    // included.
    const qint64 cases[] = { 0, 100, 500, 9900, 10000, 12345600, 99999999900, 123456789012300, 1, 50, 12345, -100,
        -12345600, -1 };
    for (const qint64 units : cases) {
        const vqt::Money money = vqt::Money::fromUnits(units);
        QString text = money.toDecimal().toString();
        // The decimal text uses '.', which the text path would treat as a thousands separator, so
        // it is turned into ','.
        text.replace(u'.', u',');
        for (const int width : { 0, 4, 10, 20 })
            EXPECT_EQ(vqt::FormataCampo("V", width, money), vqt::FormataCampo("V", width, text))
                << units << " units, width " << width;
    }
}

} // namespace

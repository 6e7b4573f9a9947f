/*
 * Checks formatFloat with Delphi-style patterns. It always writes "." between thousands and ","
 * before decimals, whatever the default QLocale is. The pt-BR parsers read "." as a separator of
 * three-digit groups and "," as the decimal point. Money and DecimalDigits are formatted from
 * their exact value.
 */
#include "platform/text/number_format.h"
#include "support/qt_printers.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char *pattern;
    double value;
    const char *expected;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.pattern << " " << c.value;
}

class FormatFloat : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFloat, WritesBrazilianSeparators)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(vqt::formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected));
}

// Rounding is half away from zero on the decimal the double stands for, so 2.675 gives 2,68. A
// negative that rounds to zero loses its sign. A "#" drops the leading zero (",5"). The ";"
// sections cover positive, negative and zero values, and an empty negative section falls back to
// the first section with a minus. "%" is copied as-is without scaling the value, and an empty
// pattern prints the plain value.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatFloat,
    testing::Values(FormatCase { "#,0.00;-#,0.00", 1234567.891, "1.234.567,89" },
        FormatCase { "#,0.00;-#,0.00", -1234567.891, "-1.234.567,89" },
        FormatCase { "#,0.00;-#,0.00", 0, "0,00" }, FormatCase { "#,0.00;-#,0.00", -0.004, "0,00" },
        FormatCase { "#,0.00;-#,0.00", -0.005, "-0,01" },
        FormatCase { "#,0.00;-#,0.00", 999.995, "1.000,00" },
        FormatCase { "#,0.00;-#,0.00", 1234567.8900000001, "1.234.567,89" },
        FormatCase { "#,0.00;-#,0.00", 123456789012.345, "123.456.789.012,35" },
        FormatCase { "#,###,##0.00", 1234567.891, "1.234.567,89" },
        FormatCase { "#,###,##0.00", 0.5, "0,50" }, FormatCase { "#,###,##0.00", -12.5, "-12,50" },
        FormatCase { "#,###,##0.00", 9876543210.0, "9.876.543.210,00" },
        FormatCase { "######0.00", 1234567.891, "1234567,89" },
        FormatCase { "######0.00", 12345678901.125, "12345678901,13" },
        FormatCase { "######0.00", -2.675, "-2,68" }, FormatCase { "######0.00", 0.125, "0,13" },
        FormatCase { "######0.00", 1.005, "1,01" }, FormatCase { "0", 2.5, "3" },
        FormatCase { "000", 7, "007" }, FormatCase { "#.##", 0.5, ",5" }, FormatCase { "0.##", 1.0, "1" },
        FormatCase { "0.0#", 1.25, "1,25" }, FormatCase { "#,0.00;(#,0.00);zero", -1500, "(1.500,00)" },
        FormatCase { "#,0.00;(#,0.00);'zero'", 0, "zero" }, FormatCase { "#,0.00;;\"nada\"", -3, "-3,00" },
        FormatCase { "\"R$ \"#,0.00", 1234.5, "R$ 1.234,50" }, FormatCase { "0.00%", 12.345, "12,35%" },
        FormatCase { "", 1234.5, "1234,5" }, FormatCase { "", -0.25, "-0,25" }));

TEST(FormatFloat, IgnoresTheHostLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = vqt::formatFloat(QStringLiteral("#,0.00"), 1234.5);
    // The default locale is restored before the check, so a failing expectation cannot leave
    // English in force for later tests.
    QLocale::setDefault(saved);
    EXPECT_EQ(text, QStringLiteral("1.234,50"));
}

TEST(FormatFloat, MoneyAndDecimalsAreFormattedExactly)
{
    EXPECT_EQ(vqt::formatFloat(QStringLiteral("#,0.00"), vqt::Money::fromUnits(-9223372036854775807)),
        QStringLiteral("-922.337.203.685.477,58"));
    const auto d = vqt::DecimalDigits::fromText(u"1.004999999999999999999");
    // As a double this value could not be told apart from 1.005, which prints 1,01; formatted
    // exactly it rounds down to 1,00.
    EXPECT_EQ(vqt::formatFloat(QStringLiteral("0.00"), *d), QStringLiteral("1,00"));
}

struct NumberParseCase
{
    const char *text;
    const char *decimal; // nullptr when the text is not a number
};

void PrintTo(const NumberParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ParsePtBr : public testing::TestWithParam<NumberParseCase>
{
};

TEST_P(ParsePtBr, ReadsBrazilianNumbers)
{
    const auto d = vqt::parseDecimalPtBr(QString::fromUtf8(GetParam().text));
    if (!GetParam().decimal) {
        // The streamed message is evaluated only when the expectation fails, which is exactly when
        // d holds a value to dereference.
        EXPECT_FALSE(d.has_value()) << d->toString().toStdString();
        return;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->toString(), QString::fromLatin1(GetParam().decimal));
}

// Each "." must be followed by exactly three digits, and the first group holds one to three
// digits. So "1.2345", ".123" and "1234.567" are refused. Spaces are trimmed only at the ends.
INSTANTIATE_TEST_SUITE_P(Texts, ParsePtBr,
    testing::Values(NumberParseCase { "1.234,56", "1234.56" }, NumberParseCase { " -1.234.567,8 ", "-1234567.8" },
        NumberParseCase { "1234,5", "1234.5" }, NumberParseCase { "0,05", "0.05" }, NumberParseCase { ",5", "0.5" },
        NumberParseCase { "+12", "12" }, NumberParseCase { "123.456", "123456" }, NumberParseCase { "1.23,4", nullptr },
        NumberParseCase { "1234.567", nullptr }, NumberParseCase { ".123", nullptr }, NumberParseCase { "12,3,4", nullptr },
        NumberParseCase { "1.2345", nullptr }, NumberParseCase { "12a", nullptr }, NumberParseCase { "", nullptr },
        NumberParseCase { "-", nullptr }, NumberParseCase { "1 234", nullptr }));

TEST(ParsePtBr, DoubleAndMoney)
{
    EXPECT_DOUBLE_EQ(*vqt::parseNumberPtBr(u"-1.234,5"), -1234.5);
    EXPECT_EQ(vqt::parseMoneyPtBr(u"1.234.567,89")->units(), 12345678900);
    // 0,00005 is half a unit, rounded away from zero to 1.
    EXPECT_EQ(vqt::parseMoneyPtBr(u"0,00005")->units(), 1);
    EXPECT_FALSE(vqt::parseMoneyPtBr(u"99.999.999.999.999.999,00").has_value());
}

} // namespace

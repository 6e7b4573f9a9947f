/*
 * Checks that formatReportValue gives Brazilian Portuguese output for numbers, texts, nulls, dates
 * and date-times under display formats, whatever the process's default locale is. Also checks how
 * ReportXlsxExporter::sheetNumberFormat rewrites display formats for spreadsheets. The format
 * cases run as one parameterised test, and each case's name field becomes its generated test name.
 */
#include "platform/report/report_value_format.h"
#include "platform/report/report_xlsx_exporter.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace vqt {
namespace {

struct FormatCase
{
    // This becomes the generated test name, so it must be unique and contain only letters, digits
    // and underscores.
    const char *name;
    QVariant value;
    QString format;
    QString expected;
};

class ReportValueFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(ReportValueFormat, FormatsInBrazilianPortuguese)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatReportValue(c.value, c.format), c.expected);
}

const QString kMoneyFormat = QStringLiteral("#,0.00;-#,0.00");

// Some cases test edges. -0.004 rounds to 0,00 and drops its sign. 2.675 is stored in binary just
// below 2.675, yet 2,68 is expected. 999999.995 carries into a new digit and a new thousands
// group. A third section replaces the output for zero.
INSTANTIATE_TEST_SUITE_P(Cases, ReportValueFormat,
    ::testing::Values(FormatCase { "MoneyGrouped", 1234567.89, kMoneyFormat, "1.234.567,89" },
        FormatCase { "DriverDoubleNoise", 1234567.8900000001, kMoneyFormat, "1.234.567,89" },
        FormatCase { "NegativeSection", -1234.5, kMoneyFormat, "-1.234,50" },
        FormatCase { "NegativeRoundsToZeroPrintsPositive", -0.004, kMoneyFormat, "0,00" },
        FormatCase { "Zero", 0.0, kMoneyFormat, "0,00" }, FormatCase { "SmallFraction", 0.01, kMoneyFormat, "0,01" },
        FormatCase { "HalfAwayFromZero", 2.675, kMoneyFormat, "2,68" },
        FormatCase { "NegativeHalfAwayFromZero", -2.675, kMoneyFormat, "-2,68" },
        FormatCase { "CarryThroughNines", 999999.995, kMoneyFormat, "1.000.000,00" },
        FormatCase { "ThousandsUnits", 1234567.5, "#,0;-#,0", "1.234.568" },
        FormatCase { "IntegerWithMoneyFormat", 42, kMoneyFormat, "42,00" },
        FormatCase { "LongLongGrouped", qlonglong(9876543210LL), "#,0", "9.876.543.210" },
        FormatCase { "LeadingZeros", 7, "000", "007" },
        FormatCase { "OneSectionNegativeGetsSign", -5.5, "#,##0.00", "-5,50" },
        FormatCase { "ZeroSection", 0.0, "#,0.00;-#,0.00;\"zero\"", "zero" },
        FormatCase { "QuotedLiterals", 12.5, "\"R$ \"#,0.00", "R$ 12,50" },
        FormatCase { "PercentSuffix", 15.456, "#,0.00%", "15,46%" },
        FormatCase { "OptionalDecimals", 1.5, "0.##", "1,5" },
        FormatCase { "NoFormatDouble", 1234.5, "", "1234,5" },
        FormatCase { "NoFormatInteger", -12, "", "-12" },
        FormatCase { "Text", QStringLiteral("Conceição"), kMoneyFormat, "Conceição" },
        FormatCase { "Null", QVariant(), kMoneyFormat, "" },
        FormatCase { "DateDefault", QDate(2016, 3, 9), "", "09/03/2016" },
        FormatCase { "DateLongMonth", QDate(2016, 3, 9), "d 'de' mmmm 'de' yyyy", "9 de março de 2016" },
        FormatCase { "DateTimeMinutesAfterHour", QDateTime(QDate(2016, 3, 9), QTime(14, 5, 7)),
            "dd/mm/yy hh:mm", "09/03/16 14:05" },
        FormatCase {
            "DateTimeDefault", QDateTime(QDate(2016, 3, 9), QTime(14, 5, 7)), "", "09/03/2016 14:05:07" }),
    [](const ::testing::TestParamInfo<FormatCase> &param) { return std::string(param.param.name); });

TEST(ReportValueFormatLocale, DoesNotDependOnTheDefaultLocale)
{
    // The default locale is process-wide, so it is saved and restored before the checks. Later
    // tests then run under the original default whatever these checks find.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString money = formatReportValue(1234.5, QStringLiteral("#,0.00;-#,0.00"));
    const QString date = formatReportValue(QDate(2020, 12, 31));
    QLocale::setDefault(saved);
    EXPECT_EQ(money, "1.234,50");
    EXPECT_EQ(date, "31/12/2020");
}

TEST(ReportSheetNumberFormat, TurnsDisplayFormatsIntoSheetFormats)
{
    // Each pair maps a display format to the sheet format it should become. A bare "#,0" gains
    // "#,##", a repeated grouping collapses to one, single-quoted literals become double-quoted,
    // and an empty format stays empty.
    const std::pair<QString, QString> cases[] = {
        { "#,0.00;-#,0.00", "#,##0.00;-#,##0.00" },
        { "#,0;-#,0", "#,##0;-#,##0" },
        { "#,###,##0.00", "#,##0.00" },
        { "000", "000" },
        { "'R$ '#,0.00", "\"R$ \"#,##0.00" },
        { "", "" },
    };
    // The display format goes into the failure message, so a failure names its pair.
    for (const auto &[display, sheet] : cases)
        EXPECT_EQ(ReportXlsxExporter::sheetNumberFormat(display), sheet) << display.toStdString();
}

} // namespace
} // namespace vqt

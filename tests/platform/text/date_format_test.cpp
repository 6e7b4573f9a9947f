/*
 * Checks Delphi-style date patterns in both directions. Formatting writes Portuguese day and month
 * names, and "nn" means minutes. Parsing reads numeric text and gives an invalid QDate whenever
 * the text and the pattern disagree.
 */
#include "platform/text/date_format.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(DateFormat, WritesDelphiPatterns)
{
    const QDateTime t(QDate(2019, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(vqt::formatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss"), t),
        QStringLiteral("05/03/2019 - 14:07:09"));
    EXPECT_EQ(vqt::formatDate(QStringLiteral("dd.mm.yyyy"), t.date()), QStringLiteral("05.03.2019"));
    EXPECT_EQ(vqt::formatDate(QStringLiteral("yyyymmdd"), t.date()), QStringLiteral("20190305"));
    EXPECT_EQ(vqt::formatDate(QStringLiteral("d/m/yy"), t.date()), QStringLiteral("5/3/19"));
    // Here "mm" comes right after "hh", so it prints the minutes (07), and "zzz" prints the
    // milliseconds padded to three digits (045).
    EXPECT_EQ(vqt::formatDateTime(QStringLiteral("hh:mm zzz"), t), QStringLiteral("14:07 045"));
    EXPECT_EQ(vqt::formatDate(QStringLiteral("dddd, d 'de' mmmm 'de' yyyy"), t.date()),
        QString::fromUtf8("terça-feira, 5 de março de 2019"));
    EXPECT_EQ(vqt::formatDate(QStringLiteral("ddd mmm"), QDate(2021, 12, 4)), QString::fromUtf8("sáb dez"));
}

struct ParseCase
{
    const char *text;
    const char *pattern;
    QDate expected;
};

// Lets gtest show a failing case by its text and pattern instead of as raw bytes.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" " << c.pattern;
}

class DateParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(DateParse, ReadsNumericPatterns)
{
    EXPECT_EQ(vqt::parseDate(QString::fromLatin1(GetParam().text), QString::fromLatin1(GetParam().pattern)),
        GetParam().expected);
}

// A two-digit year fits a four-digit pattern, with 19 read as 2019 and 87 as 1987. An impossible
// date, a wrong separator, trailing characters, a three-digit year and empty text all expect
// QDate().
INSTANTIATE_TEST_SUITE_P(Texts, DateParse,
    testing::Values(ParseCase { "31/12/2017", "dd/mm/yyyy", QDate(2017, 12, 31) },
        ParseCase { " 1/2/2020 ", "dd/mm/yyyy", QDate(2020, 2, 1) },
        ParseCase { "29.02.2020", "dd.mm.yyyy", QDate(2020, 2, 29) },
        ParseCase { "05/03/19", "dd/mm/yyyy", QDate(2019, 3, 5) },
        ParseCase { "05/03/87", "dd/mm/yyyy", QDate(1987, 3, 5) },
        ParseCase { "29/02/2019", "dd/mm/yyyy", QDate() }, ParseCase { "31.12.2017", "dd/mm/yyyy", QDate() },
        ParseCase { "12/31/2017", "dd/mm/yyyy", QDate() }, ParseCase { "31/12/2017x", "dd/mm/yyyy", QDate() },
        ParseCase { "31/12/201", "dd/mm/yyyy", QDate() }, ParseCase { "", "dd/mm/yyyy", QDate() }));

} // namespace

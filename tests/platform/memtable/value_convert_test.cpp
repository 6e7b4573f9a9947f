/*
 * Checks the value conversions of the memory table: toStorage turns an input into the stored form
 * a field type requires, and toText shows that stored form as pt-BR text. toScaled and parseScaled
 * give whole numbers in units of ten to the minus given decimals. A MemTable string field is also
 * read as a number and as a date. Most tests loop over case tables with SCOPED_TRACE naming the
 * failing case, and every value a type cannot hold must throw MemTableError.
 */
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

using vqt::FieldDef;
using vqt::FieldType;

// Every field is named "F"; size and decimals default to 0, which is enough for the cases that
// only need a type.
FieldDef def(FieldType type, int size = 0, int decimals = 0)
{
    return FieldDef(QStringLiteral("F"), type, size, decimals);
}

struct TextCase
{
    const char *label;
    FieldDef field;
    QVariant input;
    // Written as UTF-8 and compared through QString::fromUtf8, so accented and symbol characters
    // compare exactly.
    const char *asString; // what the field shows afterwards (pt-BR)
};

// Values in, pt-BR text out: what the ported code reads with asString().
TEST(MemValue, StoresAndShowsValuesInPtBrForm)
{
    // Decimal comma and decimal point are both accepted. BCD with 2 decimals rounds half away from
    // zero: "10,505" becomes 10,51 and "-2,345" becomes -2,35. A whole BCD shows no decimals
    // ("7"), and empty text is stored as null, which shows "".
    const TextCase cases[] = {
        { "float from comma text", def(FieldType::Float), QStringLiteral("1234,5"), "1234,5" },
        { "float from point text", def(FieldType::Float), QStringLiteral("1234.5"), "1234,5" },
        { "float noise of the driver", def(FieldType::Float), 1234567.8900000001, "1234567,89" },
        { "float tiny uses exponent", def(FieldType::Float), 0.0000015, "1,5E-6" },
        { "money negative", def(FieldType::Currency), -0.1, "-0,1" },
        { "bcd rounds half up", def(FieldType::Bcd, 15, 2), QStringLiteral("10,505"), "10,51" },
        { "bcd from double", def(FieldType::Bcd, 15, 2), 0.29, "0,29" },
        { "bcd negative rounds away", def(FieldType::Bcd, 15, 2), QStringLiteral("-2,345"), "-2,35" },
        { "bcd integer", def(FieldType::Bcd, 15, 2), 7, "7" },
        { "integer from text", def(FieldType::Integer), QStringLiteral(" 42 "), "42" },
        { "integer from whole float text", def(FieldType::Integer), QStringLiteral("42,0"), "42" },
        { "date pt-BR", def(FieldType::Date), QStringLiteral("31/01/2024"), "31/01/2024" },
        { "date ISO", def(FieldType::Date), QStringLiteral("2024-01-31"), "31/01/2024" },
        { "date with dots", def(FieldType::Date), QStringLiteral("31.01.2024"), "31/01/2024" },
        { "datetime midnight shows date", def(FieldType::DateTime), QStringLiteral("31/01/2024 00:00"),
            "31/01/2024" },
        { "datetime with time", def(FieldType::TimeStamp), QStringLiteral("31/01/2024 10:20:30"),
            "31/01/2024 10:20:30" },
        { "time", def(FieldType::Time), QStringLiteral("10:20:30"), "10:20:30" },
        { "boolean S", def(FieldType::Boolean), QStringLiteral("S"), "True" },
        { "boolean false", def(FieldType::Boolean), false, "False" },
        { "string cut to size", def(FieldType::String, 5), QStringLiteral("abcdefgh"), "abcde" },
        { "string keeps accents", def(FieldType::String, 20), QStringLiteral("Conceição – €"),
            "Conceição – €" },
        { "empty text is null", def(FieldType::Integer), QStringLiteral(""), "" },
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.label);
        // The value is stored first and then shown, so each case checks both conversions together.
        const QVariant stored = vqt::memvalue::toStorage(c.field, c.input);
        EXPECT_EQ(vqt::memvalue::toText(c.field, stored), QString::fromUtf8(c.asString));
    }
}

TEST(MemValue, RejectsValuesTheTypeCannotHold)
{
    // Each input must throw: text that is not a number, a fraction for an integer, 40000 beyond
    // SmallInt, -1 for Byte, a number with a grouping point, 31 February, an unknown boolean word,
    // and "12x".
    const std::pair<FieldDef, QVariant> cases[] = {
        { def(FieldType::Integer), QStringLiteral("abc") },
        { def(FieldType::Integer), QStringLiteral("1,5") },
        { def(FieldType::SmallInt), 40000 },
        { def(FieldType::Byte), -1 },
        { def(FieldType::Float), QStringLiteral("1.234,56") },
        { def(FieldType::Date), QStringLiteral("31/02/2024") },
        { def(FieldType::Boolean), QStringLiteral("talvez") },
        { def(FieldType::Bcd, 15, 2), QStringLiteral("12x") },
    };
    for (const auto &[field, value] : cases) {
        // The pairs carry no label, so the input's own text names the failing case.
        SCOPED_TRACE(value.toString().toStdString());
        EXPECT_THROW(vqt::memvalue::toStorage(field, value), vqt::MemTableError);
    }
}

TEST(MemValue, AmountsReadExactlyInCents)
{
    const FieldDef money = def(FieldType::Float);
    // The third argument is the number of decimals kept: 1234567.89 at 2 decimals is 123456789
    // cents, even though the double carries noise in the last digits.
    EXPECT_EQ(vqt::memvalue::toScaled(money, 1234567.8900000001, 2), 123456789);
    EXPECT_EQ(vqt::memvalue::toScaled(money, 0.285, 2), 29); // the text a user sees, rounded
    // As a double, -1.005 lies just above -1.005, so plain binary rounding would give -100; -101
    // shows that rounding works on the shown decimal text, half away from zero.
    EXPECT_EQ(vqt::memvalue::toScaled(money, -1.005, 2), -101);
    const FieldDef bcd = def(FieldType::Bcd, 18, 4);
    // An 18,4 BCD holds these 16 digits exactly. At 4 decimals every digit is kept, and at 2
    // decimals ,3456 rounds to ,35.
    const QVariant stored = vqt::memvalue::toStorage(bcd, QStringLiteral("123456789012,3456"));
    EXPECT_EQ(vqt::memvalue::toScaled(bcd, stored, 4), 1234567890123456LL);
    EXPECT_EQ(vqt::memvalue::toScaled(bcd, stored, 2), 12345678901235LL);
}

TEST(MemValue, ScaledTextParsingHandlesExponentsAndSigns)
{
    qlonglong units = 0;
    // "1.5E3" is 1500, which is 150000 at 2 decimals. "-2.5e-1" is -0.25, which is -2.5 at 1
    // decimal and rounds away from zero to -3. ",5" with no leading digit reads as 0.5, which is
    // 50.
    ASSERT_TRUE(vqt::memvalue::parseScaled(QStringLiteral("1.5E3"), 2, &units));
    EXPECT_EQ(units, 150000);
    ASSERT_TRUE(vqt::memvalue::parseScaled(QStringLiteral("-2.5e-1"), 1, &units));
    EXPECT_EQ(units, -3);
    ASSERT_TRUE(vqt::memvalue::parseScaled(QStringLiteral(",5"), 2, &units));
    EXPECT_EQ(units, 50);
    // More than one decimal point, or a point with no digits, makes parseScaled return false.
    EXPECT_FALSE(vqt::memvalue::parseScaled(QStringLiteral("1.2.3"), 2, &units));
    EXPECT_FALSE(vqt::memvalue::parseScaled(QStringLiteral("."), 2, &units));
}

TEST(MemValue, TextFieldsReadAsNumbersAndDates)
{
    // Fields are added before createDataSet, and append gives the current record that the setters
    // below write into.
    vqt::MemTable t;
    t.addField(QStringLiteral("T"), FieldType::String, 30);
    t.createDataSet();
    t.append();
    t.fieldByName(QStringLiteral("T")).setAsString(QStringLiteral("12"));
    // The field is looked up as lower-case "t", so field names match without regard to case.
    EXPECT_EQ(t.fieldByName(QStringLiteral("t")).asInteger(), 12);
    t.fieldByName(QStringLiteral("T")).setAsString(QStringLiteral("1234,56"));
    EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("T")).asFloat(), 1234.56);
    EXPECT_EQ(t.fieldByName(QStringLiteral("T")).asScaled(2), 123456);
    t.fieldByName(QStringLiteral("T")).setAsString(QStringLiteral("31/12/2023"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("T")).asDate(), QDate(2023, 12, 31));
    t.fieldByName(QStringLiteral("T")).setAsString(QStringLiteral("abc"));
    // Text that is not a number throws when read as a number; it is not read as zero.
    EXPECT_THROW(t.fieldByName(QStringLiteral("T")).asFloat(), vqt::MemTableError);
}

} // namespace

/*
 * Maps field definitions and values to and from the text a data packet carries. typeFromPacket and
 * typeToPacket translate between the packet's fieldtype/subtype attributes and FieldType.
 * valueToText and valueFromText convert one value according to the field's kind: integer units for
 * fixed-point fields, "yyyyMMdd" dates with an optional "THH:mm:ss" followed by three millisecond
 * digits, "TRUE"/"FALSE" booleans and base64 blobs. The readers first try a quick exact-shape
 * parse (packetDateTime, packetDouble) and fall back to more lenient parsing, so dates in the
 * shape valueToText writes need no regular expression.
 */
#include "platform/memtable/packet_format.h"

#include "platform/memtable/value_convert.h"

#include <QDateTime>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace vqt::packetformat {
namespace {

QTime parseTime(const QString &text, bool *ok)
{
    // Accepts hours and minutes, optionally seconds, then up to three millisecond digits,
    // optionally after "." or ","; the packet's "10:20:30000" gives second 30 and millisecond 000.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,]?(\\d{1,3}))?)?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch()) {
        *ok = false;
        return QTime();
    }
    const QString ms = m.captured(4);
    // Millisecond digits are read as a fraction: "5" becomes "500", so "10:20:30.5" is 500 ms. An
    // out-of-range part such as hour 25 leaves the time invalid and sets *ok to false.
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
        ms.isEmpty() ? 0 : ms.leftJustified(3, QLatin1Char('0')).toInt());
    *ok = t.isValid();
    return t;
}

// Returns -1 on any non-digit, which makes the QDate or QTime built from it invalid. Callers must
// keep at + count within s.
int digitsAt(QStringView s, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (!s[i].isDigit())
            return -1;
        value = value * 10 + s[i].digitValue();
    }
    return value;
}

// The exact shapes the format writes, "20240131" and "20240131T10:20:30000", read without
// regular expressions; anything else goes to the lenient reader.
QDateTime packetDateTime(QStringView s)
{
    // Only the 8-character date, and the 20-character date-time with "T" and both colons in their
    // fixed places, qualify. Positions 9-10, 12-13, 15-16 and 17-19 then hold hour, minute, second
    // and milliseconds.
    if (s.size() != 8
        && !(s.size() == 20 && s[8] == QLatin1Char('T') && s[11] == QLatin1Char(':')
            && s[14] == QLatin1Char(':')))
        return QDateTime();
    const QDate date(digitsAt(s, 0, 4), digitsAt(s, 4, 2), digitsAt(s, 6, 2));
    // A year of -1 from a non-digit still forms a valid QDate, so all eight date characters are
    // checked as digits again.
    if (!date.isValid() || digitsAt(s, 0, 8) < 0)
        return QDateTime();
    if (s.size() == 8)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    const QTime time(digitsAt(s, 9, 2), digitsAt(s, 12, 2), digitsAt(s, 15, 2), digitsAt(s, 17, 3));
    return time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

QString timeText(const QTime &t)
{
    // Milliseconds follow the seconds with no separator, so 10:20:30.005 is written as
    // "10:20:30005".
    return t.toString(QStringLiteral("HH:mm:ss"))
        + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
}

bool isHex(const QString &text)
{
    // An odd length cannot hold whole bytes.
    if (text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    return true;
}

} // namespace

std::optional<FieldType> typeFromPacket(const QString &fieldtype, const QString &subtype)
{
    const QString t = fieldtype.trimmed();
    const QString sub = subtype.trimmed();
    // Type names match case-sensitively after trimming, while subtypes ignore case.
    if (t == u"string")
        return sub.compare(u"FixedChar", Qt::CaseInsensitive) == 0 ? FieldType::FixedChar : FieldType::String;
    if (t == u"string.uni")
        return FieldType::WideString;
    if (t == u"i1")
        return FieldType::ShortInt;
    if (t == u"ui1")
        return FieldType::Byte;
    if (t == u"i2")
        return FieldType::SmallInt;
    if (t == u"ui2")
        return FieldType::Word;
    if (t == u"i4")
        return sub.compare(u"Autoinc", Qt::CaseInsensitive) == 0 ? FieldType::AutoInc : FieldType::Integer;
    if (t == u"ui4")
        return FieldType::LongWord;
    // Unsigned 64-bit and single-precision types have no FieldType of their own, so they read as
    // LargeInt and Float and are written back as i8 and r8.
    if (t == u"i8" || t == u"ui8")
        return FieldType::LargeInt;
    if (t == u"r8" || t == u"r4")
        return sub.compare(u"Money", Qt::CaseInsensitive) == 0 ? FieldType::Currency : FieldType::Float;
    if (t == u"fixed")
        return FieldType::Bcd;
    if (t == u"fixedFMT")
        return FieldType::FmtBcd;
    if (t == u"date")
        return FieldType::Date;
    if (t == u"time")
        return FieldType::Time;
    if (t == u"dateTime")
        return FieldType::DateTime;
    if (t == u"SQLdateTime")
        return FieldType::TimeStamp;
    if (t == u"boolean")
        return FieldType::Boolean;
    // Any bin.hex subtype other than Text or WideText, an empty one included, is a Blob.
    if (t == u"bin.hex") {
        if (sub.compare(u"Text", Qt::CaseInsensitive) == 0)
            return FieldType::Memo;
        if (sub.compare(u"WideText", Qt::CaseInsensitive) == 0)
            return FieldType::WideMemo;
        return FieldType::Blob;
    }
    // An unknown type name yields nullopt for the caller to report.
    return std::nullopt;
}

TypeName typeToPacket(const FieldDef &def)
{
    switch (def.type) {
    case FieldType::String:
        return { QStringLiteral("string"), QString() };
    case FieldType::FixedChar:
        return { QStringLiteral("string"), QStringLiteral("FixedChar") };
    case FieldType::WideString:
        return { QStringLiteral("string.uni"), QString() };
    case FieldType::ShortInt:
        return { QStringLiteral("i1"), QString() };
    case FieldType::Byte:
        return { QStringLiteral("ui1"), QString() };
    case FieldType::SmallInt:
        return { QStringLiteral("i2"), QString() };
    case FieldType::Word:
        return { QStringLiteral("ui2"), QString() };
    case FieldType::Integer:
        return { QStringLiteral("i4"), QString() };
    case FieldType::AutoInc:
        return { QStringLiteral("i4"), QStringLiteral("Autoinc") };
    case FieldType::LongWord:
        return { QStringLiteral("ui4"), QString() };
    case FieldType::LargeInt:
        return { QStringLiteral("i8"), QString() };
    case FieldType::Float:
        return { QStringLiteral("r8"), QString() };
    case FieldType::Currency:
        return { QStringLiteral("r8"), QStringLiteral("Money") };
    case FieldType::Bcd:
        return { QStringLiteral("fixed"), QString() };
    case FieldType::FmtBcd:
        return { QStringLiteral("fixedFMT"), QString() };
    case FieldType::Date:
        return { QStringLiteral("date"), QString() };
    case FieldType::Time:
        return { QStringLiteral("time"), QString() };
    case FieldType::DateTime:
        return { QStringLiteral("dateTime"), QString() };
    case FieldType::TimeStamp:
        return { QStringLiteral("SQLdateTime"), QString() };
    case FieldType::Boolean:
        return { QStringLiteral("boolean"), QString() };
    case FieldType::Memo:
        return { QStringLiteral("bin.hex"), QStringLiteral("Text") };
    case FieldType::WideMemo:
        return { QStringLiteral("bin.hex"), QStringLiteral("WideText") };
    case FieldType::Blob:
        // A blob keeps the subtype it was read with, so a packet round trip preserves it; "Binary"
        // is used when none was given.
        return { QStringLiteral("bin.hex"), def.subtype.isEmpty() ? QStringLiteral("Binary") : def.subtype };
    }
    // Reached only for a value outside the enum; both strings are then empty.
    return {};
}

QString valueToText(const FieldDef &def, const QVariant &v)
{
    if (def.isText())
        return v.toString();
    if (def.isInteger())
        return QString::number(v.toLongLong());
    // Fixed-point values are held as a count of units scaled by def.decimals, and
    // memvalue::formatScaled writes them with "." as the separator.
    if (def.isFixedPoint())
        return memvalue::formatScaled(v.toLongLong(), def.decimals, QLatin1Char('.'), false);
    switch (def.type) {
    case FieldType::Float:
    case FieldType::Currency:
        return memvalue::shortestText(v.toDouble());
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case FieldType::Time:
        return timeText(v.toTime());
    case FieldType::DateTime:
    case FieldType::TimeStamp: {
        const QDateTime dt = v.toDateTime();
        return dt.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') + timeText(dt.time());
    }
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::Blob:
        // Blobs are written as base64; valueFromText also accepts hex.
        return QString::fromLatin1(v.toByteArray().toBase64());
    default:
        return v.toString();
    }
}

namespace {

// The packet's r8 text ("1234.5", "1e-05"); Qt's reading where the quick one declines
// (blanks, a plus sign...). Both round correctly, so they agree wherever both read.
double packetDouble(const QString &text, bool *ok)
{
    char ascii[64];
    const qsizetype n = text.size();
    // The quick path needs 1 to 63 characters so the copy fits the stack buffer.
    if (n > 0 && n < qsizetype(sizeof ascii)) {
        bool plain = true;
        for (qsizetype i = 0; i < n && plain; ++i) {
            const char16_t c = text[i].unicode();
            // Stops at the first character outside 0x21..0x7E; any blank, control or non-ASCII
            // character sends the text to Qt.
            plain = c > 0x20 && c < 0x7F;
            ascii[i] = char(c);
        }
        double value = 0;
        if (plain) {
            const auto [end, error] = std::from_chars(ascii, ascii + n, value);
            if (error == std::errc() && end == ascii + n && std::isfinite(value)) {
                *ok = true;
                return value;
            }
        }
    }
    return text.trimmed().toDouble(ok);
}

} // namespace

QVariant valueFromText(const FieldDef &def, const QString &text, bool *ok)
{
    *ok = true;
    if (def.isText())
        return text;
    if (def.isInteger()) {
        const qlonglong v = text.trimmed().toLongLong(ok);
        // Integers of every width come back as a qlonglong.
        return *ok ? QVariant(v) : QVariant();
    }
    if (def.isFixedPoint()) {
        qlonglong units = 0;
        *ok = memvalue::parseScaled(text, def.decimals, &units);
        return *ok ? QVariant(units) : QVariant();
    }
    switch (def.type) {
    case FieldType::Float:
    case FieldType::Currency: {
        const double d = packetDouble(text, ok);
        return *ok ? QVariant(d) : QVariant();
    }
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::TimeStamp: {
        // The exact packet shapes skip the lenient reader. A Date field keeps only the date part,
        // so "20240131T10:20:30000" gives 2024-01-31.
        if (const QDateTime fast = packetDateTime(text); fast.isValid())
            return def.type == FieldType::Date ? QVariant(fast.date()) : QVariant(fast);
        QDateTime dt;
        *ok = memvalue::parseDateTime(text, &dt);
        if (!*ok)
            return QVariant();
        return def.type == FieldType::Date ? QVariant(dt.date()) : QVariant(dt);
    }
    case FieldType::Time: {
        const QTime t = parseTime(text, ok);
        return *ok ? QVariant(t) : QVariant();
    }
    case FieldType::Boolean: {
        const QString b = text.trimmed();
        // Besides TRUE and FALSE in any case, "1" and "0" are accepted; anything else fails.
        if (b.compare(u"TRUE", Qt::CaseInsensitive) == 0 || b == u"1")
            return true;
        if (b.compare(u"FALSE", Qt::CaseInsensitive) == 0 || b == u"0")
            return false;
        *ok = false;
        return QVariant();
    }
    case FieldType::Blob: {
        // simplified() collapses whitespace, line breaks included, to single spaces, which are
        // then removed, so wrapped base64 or hex still decodes.
        const QString compact = text.simplified().remove(QLatin1Char(' '));
        const auto decoded
            = QByteArray::fromBase64Encoding(compact.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // Base64 is tried first, so text valid as both, such as "abcd", is read as base64; hex is
        // the fallback.
        if (decoded)
            return *decoded;
        // Hex needs an even count of hex digits.
        if (isHex(compact))
            return QByteArray::fromHex(compact.toLatin1());
        *ok = false;
        return QVariant();
    }
    default:
        // Any other type is kept as the text itself.
        return text;
    }
}

} // namespace vqt::packetformat

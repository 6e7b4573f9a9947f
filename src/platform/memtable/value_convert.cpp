/*
 * Converts between the values users give fields and the form rows store, and from stored values
 * back to text, numbers, dates and bytes. toStorage picks a helper by field type that checks and
 * normalises the input. Integers become in-range qlonglong values, and fixed-point values become a
 * qlonglong count of units scaled by 10^decimals. Floats become finite doubles, date-like values
 * become UTC wall-clock QDate, QTime or QDateTime, and booleans are read from fixed word lists.
 * The to* readers turn a stored value into the requested form, and compare() orders two stored
 * values of one field. The parse and format helpers underneath read comma or point decimals and
 * write the platform's comma form.
 */
#include "platform/memtable/value_convert.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace vqt::memvalue {
namespace {

// Powers of ten from 10^0 to 10^18, indexed by a decimal count.
constexpr qlonglong kPow10[] = { 1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL,
    100000000LL, 1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL,
    100000000000000LL, 1000000000000000LL, 10000000000000000LL, 100000000000000000LL, 1000000000000000000LL };
constexpr int kMaxDecimals = 18;

[[noreturn]] void throwInvalid(const FieldDef &def, const QVariant &value)
{
    throw MemTableError(QStringLiteral("'%1' não é um valor válido (%2) para o campo '%3'.")
                            .arg(value.toString(), fieldTypeName(def.type), def.displayName()));
}

// UTC keeps the clock digits free of time-zone or daylight shifts. An invalid time becomes
// midnight.
QDateTime wallClock(const QDate &date, const QTime &time)
{
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

bool isTextVariant(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

// Integer range of each integer type, for the checks on input.
bool fitsInteger(FieldType type, qlonglong v)
{
    // Integer types not listed accept the whole qlonglong range.
    switch (type) {
    case FieldType::ShortInt:
        return v >= -128 && v <= 127;
    case FieldType::Byte:
        return v >= 0 && v <= 255;
    case FieldType::SmallInt:
        return v >= -32768 && v <= 32767;
    case FieldType::Word:
        return v >= 0 && v <= 65535;
    case FieldType::Integer:
    case FieldType::AutoInc:
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    case FieldType::LongWord:
        return v >= 0 && v <= std::numeric_limits<quint32>::max();
    default:
        return true;
    }
}

// Doubles are rounded half away from zero by llround: 2.5 gives 3 and -2.5 gives -3. Text is tried
// as an integer first, then as a number with no fraction, so "12,0" gives 12 and "1,5" throws.
// Out-of-range results throw too.
QVariant integerStorage(const FieldDef &def, const QVariant &value)
{
    qlonglong result = 0;
    bool ok = false;
    const int id = value.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double d = value.toDouble();
        ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
        result = ok ? std::llround(d) : 0;
    } else if (id == QMetaType::Bool) {
        result = value.toBool() ? 1 : 0;
        ok = true;
    } else if (isTextVariant(value)) {
        const QString text = value.toString().trimmed();
        result = text.toLongLong(&ok);
        if (!ok) {
            double d = 0;
            ok = parseNumber(text, &d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
            result = ok ? qlonglong(d) : 0;
        }
    } else {
        result = value.toLongLong(&ok);
    }
    if (!ok || !fitsInteger(def.type, result))
        throwInvalid(def, value);
    return result;
}

// Stores value × 10^decimals. Doubles go through shortestText, so 0.1 with 2 decimals reads as
// "0.1" and gives 10 rather than being skewed by binary noise. The integer 12 with 2 decimals
// gives 1200 after the overflow check.
QVariant fixedPointStorage(const FieldDef &def, const QVariant &value)
{
    qlonglong units = 0;
    const int id = value.metaType().id();
    bool ok = false;
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double d = value.toDouble();
        ok = std::isfinite(d) && parseScaled(shortestText(d), def.decimals, &units);
    } else if (isTextVariant(value)) {
        ok = parseScaled(value.toString(), def.decimals, &units);
    } else {
        const qlonglong whole = value.toLongLong(&ok);
        ok = ok && def.decimals <= kMaxDecimals
            && std::llabs(whole) <= std::numeric_limits<qlonglong>::max() / kPow10[def.decimals];
        units = ok ? whole * kPow10[def.decimals] : 0;
    }
    if (!ok)
        throwInvalid(def, value);
    return units;
}

QVariant floatStorage(const FieldDef &def, const QVariant &value)
{
    double d = 0;
    bool ok = false;
    if (isTextVariant(value))
        ok = parseNumber(value.toString(), &d);
    else
        d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        throwInvalid(def, value);
    return d;
}

// Every input becomes a UTC wall-clock date-time and is then cut down to the field's type. A time
// alone is placed on 30/12/1899. A Time field also takes "H:mm:ss" or "H:mm" text, so "7:05" gives
// 07:05:00.
QVariant dateTimeStorage(const FieldDef &def, const QVariant &value)
{
    QDateTime dt;
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime in = value.toDateTime();
        dt = wallClock(in.date(), in.time());
        break;
    }
    case QMetaType::QDate:
        dt = wallClock(value.toDate(), QTime(0, 0));
        break;
    case QMetaType::QTime:
        dt = wallClock(QDate(1899, 12, 30), value.toTime());
        break;
    default:
        if (!isTextVariant(value) || !parseDateTime(value.toString(), &dt)) {
            if (def.type == FieldType::Time && isTextVariant(value)) {
                const QTime t = QTime::fromString(value.toString().trimmed(), QStringLiteral("H:mm:ss"));
                const QTime t2
                    = t.isValid() ? t : QTime::fromString(value.toString().trimmed(), QStringLiteral("H:mm"));
                if (t2.isValid())
                    return t2;
            }
            throwInvalid(def, value);
        }
    }
    if (!dt.isValid())
        throwInvalid(def, value);
    if (def.type == FieldType::Date)
        return dt.date();
    if (def.type == FieldType::Time)
        return dt.time();
    return dt;
}

// Non-text values are accepted when they are bool or convertible to an integer. Text is trimmed,
// upper-cased and matched against the word lists, so " sim " gives true and any other word throws.
QVariant boolStorage(const FieldDef &def, const QVariant &value)
{
    if (!isTextVariant(value)) {
        if (value.metaType().id() == QMetaType::Bool || value.canConvert<qlonglong>())
            return value.toBool();
        throwInvalid(def, value);
    }
    const QString t = value.toString().trimmed().toUpper();
    if (t == u"TRUE" || t == u"T" || t == u"S" || t == u"SIM" || t == u"Y" || t == u"YES" || t == u"1")
        return true;
    if (t == u"FALSE" || t == u"F" || t == u"N" || t == u"NÃO" || t == u"NAO" || t == u"NO" || t == u"0")
        return false;
    throwInvalid(def, value);
}

} // namespace

// Invalid or null input is stored as null. Text fields convert any value to its shown text and
// truncate String, FixedChar and WideString to `size` when it is positive: size 3 turns "abcdef"
// into "abc".
QVariant toStorage(const FieldDef &def, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (def.isText()) {
        // Other values become the text asString() would show for them.
        QString text;
        switch (value.metaType().id()) {
        case QMetaType::QByteArray:
            text = cp1252::decode(value.toByteArray());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            text = formatFloat(value.toDouble());
            break;
        case QMetaType::QDate:
            text = value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            break;
        case QMetaType::QDateTime: {
            // Passes through dateTimeStorage and toText so the text matches a DateTime field's
            // display, with the date alone at midnight.
            FieldDef asDateTime(def.name, FieldType::DateTime);
            asDateTime.displayLabel = def.displayLabel;
            text = toText(asDateTime, dateTimeStorage(asDateTime, value));
            break;
        }
        case QMetaType::Bool:
            text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        default:
            text = value.toString();
        }
        if (def.size > 0
            && (def.type == FieldType::String || def.type == FieldType::FixedChar
                || def.type == FieldType::WideString))
            text.truncate(def.size);
        return text;
    }
    // Every other type reads an empty text as null, as the platform's fields do.
    if (isTextVariant(value) && value.toString().trimmed().isEmpty())
        return QVariant();
    if (def.isInteger())
        return integerStorage(def, value);
    if (def.isFixedPoint())
        return fixedPointStorage(def, value);
    switch (def.type) {
    case FieldType::Float:
    case FieldType::Currency:
        return floatStorage(def, value);
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        return dateTimeStorage(def, value);
    case FieldType::Boolean:
        return boolStorage(def, value);
    // Strings are encoded as cp1252 bytes. Types without a case are stored as given.
    case FieldType::Blob:
        return value.metaType().id() == QMetaType::QString ? cp1252::encode(value.toString())
                                                           : value.toByteArray();
    default:
        return value;
    }
}

// Fixed-point is shown with a comma and no trailing zeros: 1250 units with 2 decimals gives
// "12,5".
QString toText(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return QString();
    if (def.isText())
        return v.toString();
    if (def.isInteger())
        return QString::number(v.toLongLong());
    if (def.isFixedPoint())
        return formatScaled(v.toLongLong(), def.decimals, QLatin1Char(','), true);
    switch (def.type) {
    case FieldType::Float:
    case FieldType::Currency:
        return formatFloat(v.toDouble());
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::DateTime:
    case FieldType::TimeStamp: {
        // As the platform shows a date-time: the time part only when it is not midnight.
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.date().toString(QStringLiteral("dd/MM/yyyy "))
            + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return cp1252::decode(v.toByteArray());
    default:
        return v.toString();
    }
}

// Fixed-point divides its units by 10^decimals. Date-like values count days from 30/12/1899, so
// 31/12/1899 12:00 gives 1.5 and a Time of 06:00 gives 0.25. Text that does not parse throws.
double toFloat(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return 0.0;
    if (def.isFixedPoint())
        return double(v.toLongLong()) / double(kPow10[qBound(0, def.decimals, kMaxDecimals)]);
    if (def.isText()) {
        double d = 0;
        if (!parseNumber(v.toString(), &d))
            throw MemTableError(
                QStringLiteral("'%1' não é um número válido (campo '%2').").arg(v.toString(), def.displayName()));
        return d;
    }
    if (def.type == FieldType::Date || def.type == FieldType::DateTime || def.type == FieldType::TimeStamp) {
        // Days since 30/12/1899 with the time as the fraction, as the platform counts dates.
        const QDateTime dt
            = def.type == FieldType::Date ? wallClock(v.toDate(), QTime(0, 0)) : v.toDateTime();
        const QDateTime epoch = wallClock(QDate(1899, 12, 30), QTime(0, 0));
        return double(epoch.msecsTo(dt)) / 86400000.0;
    }
    if (def.type == FieldType::Time)
        return double(v.toTime().msecsSinceStartOfDay()) / 86400000.0;
    return v.toDouble();
}

// Fixed-point, float and date values go through toFloat and are rounded half away from zero: 1250
// units with 2 decimals gives 12.5 and then 13.
qlonglong toInteger(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return 0;
    if (def.isInteger() || def.type == FieldType::Boolean)
        return v.toLongLong();
    if (def.isText()) {
        bool ok = false;
        const qlonglong r = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw MemTableError(
                QStringLiteral("'%1' não é um inteiro válido (campo '%2').").arg(v.toString(), def.displayName()));
        return r;
    }
    return std::llround(toFloat(def, v));
}

QDateTime toDateTime(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return QDateTime();
    QDateTime wall;
    switch (def.type) {
    case FieldType::Date:
        wall = wallClock(v.toDate(), QTime(0, 0));
        break;
    case FieldType::Time:
        wall = wallClock(QDate(1899, 12, 30), v.toTime());
        break;
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        wall = v.toDateTime();
        break;
    default:
        if (def.isText()) {
            if (!parseDateTime(v.toString(), &wall))
                throw MemTableError(
                    QStringLiteral("'%1' não é uma data válida (campo '%2').").arg(v.toString(), def.displayName()));
        } else {
            throw MemTableError(QStringLiteral("O campo '%1' não pode ser lido como data.").arg(def.displayName()));
        }
    }
    // Rebuilt with QDateTime's default time spec, keeping the same date and clock digits. Text
    // fields are parsed, and any other type throws.
    return QDateTime(wall.date(), wall.time());
}

// Other fields are read through their text by boolStorage, so an integer 1 gives true, 0 gives
// false and 2 throws.
bool toBool(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return false;
    if (def.type == FieldType::Boolean)
        return v.toBool();
    FieldDef asBool = def;
    asBool.type = FieldType::Boolean;
    return boolStorage(asBool, def.isText() ? v : QVariant(toText(def, v))).toBool();
}

QByteArray toBytes(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return QByteArray();
    if (def.type == FieldType::Blob)
        return v.toByteArray();
    return cp1252::encode(toText(def, v));
}

// Re-scales to `decimals`, clamped to 0–18. Fixed-point goes through point-decimal text to avoid
// float rounding. For example, 1255 units at 2 decimals read at 1 decimal are "12.55", which
// rounds up to 126.
qlonglong toScaled(const FieldDef &def, const QVariant &v, int decimals)
{
    if (!v.isValid())
        return 0;
    decimals = qBound(0, decimals, kMaxDecimals);
    if (def.isInteger())
        return v.toLongLong() * kPow10[decimals];
    qlonglong units = 0;
    QString text;
    if (def.isFixedPoint())
        text = formatScaled(v.toLongLong(), def.decimals, QLatin1Char('.'), false);
    else if (def.isText())
        text = v.toString();
    else
        text = shortestText(toFloat(def, v));
    if (!parseScaled(text, decimals, &units))
        throw MemTableError(QStringLiteral("'%1' não é um valor válido (campo '%2').").arg(text, def.displayName()));
    return units;
}

QVariant toPlain(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid())
        return QVariant();
    if (def.isFixedPoint())
        return toFloat(def, v);
    if (def.isDateTimeLike())
        return toDateTime(def, v);
    return v;
}

// An invalid value sorts before any valid one, and two invalid values are equal. Types without a
// case always compare as equal.
int compare(const FieldDef &def, const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const bool an = !a.isValid(), bn = !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (def.isText())
        return a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (def.isInteger() || def.isFixedPoint()) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    switch (def.type) {
    case FieldType::Float:
    case FieldType::Currency: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Date: {
        const qint64 x = a.toDate().toJulianDay(), y = b.toDate().toJulianDay();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Time: {
        const int x = a.toTime().msecsSinceStartOfDay(), y = b.toTime().msecsSinceStartOfDay();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::DateTime:
    case FieldType::TimeStamp: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Boolean:
        // false sorts before true.
        return int(a.toBool()) - int(b.toBool());
    case FieldType::Blob: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
        return 0;
    }
}

// Uses 15 significant digits and a decimal comma: 1234.5 gives "1234,5". Zero, including -0, gives
// "0", and a non-finite value gives an empty string.
QString formatFloat(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1.5e-06" -> "1,5E-6": the platform's exponent form.
        const QString mantissa = text.left(e);
        const int exponent = text.mid(e + 1).toInt();
        text = mantissa + QLatin1Char('E') + QString::number(exponent);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The magnitude is taken as unsigned, so the lowest qlonglong is negated without overflow. For
// example, -5 units with 2 decimals pads to "005" and gives "-0,05". With trimZeros, 1200 units
// gives "12" with no separator.
QString formatScaled(qlonglong units, int decimals, QChar separator, bool trimZeros)
{
    decimals = qBound(0, decimals, kMaxDecimals);
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits = QString(decimals - digits.size() + 1, QLatin1Char('0')) + digits;
        QString fraction = digits.right(decimals);
        digits.chop(decimals);
        if (trimZeros) {
            while (fraction.endsWith(QLatin1Char('0')))
                fraction.chop(1);
        }
        if (!fraction.isEmpty())
            digits += separator + fraction;
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

bool parseNumber(const QString &text, double *value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Allows at most one separator of either kind, so a grouped number like "1.234,5" is refused.
    // "3,25" reads as 3.25.
    if (t.count(QLatin1Char(',')) + t.count(QLatin1Char('.')) > 1)
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok); // QString::toDouble reads the C locale
    if (ok)
        *value = d;
    return ok;
}

bool parseScaled(const QString &text, int decimals, qlonglong *units)
{
    // Hand-written rather than a regular expression: packets hold many of these.
    if (decimals < 0 || decimals > kMaxDecimals)
        return false;
    const QStringView t = QStringView(text).trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    QString intPart, fraction;
    // ASCII digits only: QString::toLongLong would read other scripts' digits as a failure.
    auto digit = [&](qsizetype at) { return t[at] >= QLatin1Char('0') && t[at] <= QLatin1Char('9'); };
    while (i < t.size() && digit(i))
        intPart += t[i++];
    if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
        ++i;
        while (i < t.size() && digit(i))
            fraction += t[i++];
    }
    // A lone sign or separator is refused, while ".5" and "5." are accepted.
    if (intPart.isEmpty() && fraction.isEmpty())
        return false;
    int exponent = 0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        bool ok = false;
        exponent = t.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > 40)
            return false;
        i = t.size();
    }
    // The whole trimmed text must be read; trailing characters fail.
    if (i != t.size())
        return false;
    // Move the decimal point by the exponent on the digit string itself: no rounding.
    while (exponent > 0) {
        // For example, "1.5E2" at 2 decimals moves "5" and then a padding "0" into the integer
        // part, giving "150". After the fraction is padded to "00" this yields 15000 units.
        intPart += fraction.isEmpty() ? QStringLiteral("0") : fraction.left(1);
        fraction = fraction.mid(1);
        --exponent;
    }
    while (exponent < 0) {
        // For example, "5e-1" moves the "5" into the fraction, giving 0.5.
        fraction = (intPart.isEmpty() ? QStringLiteral("0") : intPart.right(1)) + fraction;
        intPart.chop(1);
        ++exponent;
    }
    // Rounds half up on the magnitude, before the sign is applied, so -0.125 at 2 decimals gives
    // -13 units.
    const bool roundUp = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    QString digits = intPart + fraction;
    // Checked at each step, so every value that fits is read (rounding up included) and
    // none that does not is wrapped.
    qlonglong result = 0;
    for (const QChar c : std::as_const(digits)) {
        if (__builtin_mul_overflow(result, qlonglong(10), &result)
            || __builtin_add_overflow(result, qlonglong(c.unicode() - u'0'), &result))
            return false;
    }
    if (roundUp && __builtin_add_overflow(result, qlonglong(1), &result))
        return false;
    *units = negative ? -result : result;
    return true;
}

// Tries the year-first form first (yyyy-mm-dd or yyyymmdd, with a T or space before the time),
// then day/month/year with / . or -. Milliseconds of 1–3 digits are padded on the right, so ".5"
// gives 500. Impossible dates such as 31/02 fail the QDate check.
bool parseDateTime(const QString &text, QDateTime *value)
{
    static const QRegularExpression br(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/"
                       ".-](\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,3}))?)?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-?(\\d{2})-?(\\d{2})(?:[T\\s](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,]?(\\d{1,3}))?)?)?$"));
    const QString t = text.trimmed();
    int year = 0, month = 0, day = 0;
    QRegularExpressionMatch m = iso.match(t);
    if (m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    } else {
        m = br.match(t);
        if (!m.hasMatch())
            return false;
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
    }
    const QDate date(year, month, day);
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        const QString ms = m.captured(7);
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
            ms.isEmpty() ? 0 : ms.leftJustified(3, QLatin1Char('0')).toInt());
    }
    if (!date.isValid() || !time.isValid())
        return false;
    *value = wallClock(date, time);
    return true;
}

// Gives the fewest digits that read back as the same double, with a point decimal that parseScaled
// accepts. Zero and magnitudes from 1e-6 up to 1e15 use plain notation, for example 0.1 gives
// "0.1". Other magnitudes use the exponent form, upper-cased.
QString shortestText(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e15))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toUpper();
}

} // namespace vqt::memvalue

#include "platform/report/report_value_format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <array>
#include <cmath>

namespace vqt {

namespace {

// A number as exact decimal digits: value = (negative ? -1 : 1) * 0.digits * 10^exponent.
struct Decimal
{
    bool negative = false;
    QString digits; // no leading zeros; empty means zero
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
};

Decimal normalised(Decimal d)
{
    while (!d.digits.isEmpty() && d.digits.front() == u'0') {
        d.digits.remove(0, 1);
        --d.exponent;
    }
    while (!d.digits.isEmpty() && d.digits.back() == u'0')
        d.digits.chop(1);
    if (d.digits.isEmpty()) {
        d.negative = false;
        d.exponent = 0;
    }
    return d;
}

Decimal decimalFromInteger(qlonglong v)
{
    Decimal d;
    d.negative = v < 0;
    // Through unsigned so the most negative value keeps its digits.
    const qulonglong magnitude = d.negative ? 0 - qulonglong(v) : qulonglong(v);
    d.digits = QString::number(magnitude);
    d.exponent = int(d.digits.size());
    return normalised(d);
}

Decimal decimalFromUnsigned(qulonglong v)
{
    Decimal d;
    d.digits = QString::number(v);
    d.exponent = int(d.digits.size());
    return normalised(d);
}

// Floating point keeps 15 significant digits, as the family's programs print it, so a
// value read as 1234567.8900000001 prints as 1234567.89.
Decimal decimalFromDouble(double v)
{
    Decimal d;
    if (!std::isfinite(v))
        return d;
    const QString text = QString::number(v, 'e', 14); // "-d.dddddddddddddde+XX"
    const qsizetype ePos = text.indexOf(u'e');
    QString mantissa = text.left(ePos);
    d.negative = mantissa.startsWith(u'-');
    if (d.negative)
        mantissa.remove(0, 1);
    mantissa.remove(u'.');
    d.digits = mantissa;
    d.exponent = text.mid(ePos + 1).toInt() + 1;
    return normalised(d);
}

// Rounds half away from zero to `decimals` digits after the point.
Decimal rounded(Decimal d, int decimals)
{
    if (d.isZero())
        return d;
    const int keep = d.exponent + decimals; // digits kept
    if (keep >= d.digits.size())
        return d;
    if (keep < 0)
        return {};
    const bool up = d.digits.at(keep) >= u'5';
    QString digits = d.digits.left(keep);
    if (up) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits.at(i) == u'9') {
            digits[i] = u'0';
            --i;
        }
        if (i < 0) {
            digits.prepend(u'1');
            ++d.exponent;
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        }
    }
    d.digits = digits;
    return normalised(d);
}

QString integerDigits(const Decimal &d)
{
    if (d.exponent <= 0)
        return {};
    QString out = d.digits.left(d.exponent);
    while (out.size() < d.exponent)
        out.append(u'0');
    return out;
}

QString fractionDigits(const Decimal &d)
{
    if (d.digits.size() <= d.exponent)
        return {};
    if (d.exponent >= 0)
        return d.digits.mid(d.exponent);
    return QString(-d.exponent, u'0') + d.digits;
}

QString grouped(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u'.');
        out.append(digits.at(i));
    }
    return out;
}

QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

struct NumberPattern
{
    QString prefix;
    QString suffix;
    int integerZeros = 0;
    int decimalZeros = 0;
    int decimalPlaces = 0;
    bool thousands = false;
};

NumberPattern parsePattern(const QString &section)
{
    NumberPattern p;
    bool seenDigit = false;
    bool inFraction = false;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenDigit ? p.suffix : p.prefix).append(c);
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            seenDigit = true;
            if (inFraction) {
                ++p.decimalPlaces;
                if (c == u'0')
                    p.decimalZeros = p.decimalPlaces;
            } else if (c == u'0') {
                ++p.integerZeros;
            }
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            seenDigit = true;
        } else if (c == u',' && !inFraction) {
            p.thousands = true;
        } else {
            (seenDigit ? p.suffix : p.prefix).append(c);
        }
    }
    return p;
}

QString applyPattern(const Decimal &value, const NumberPattern &p, bool withSign)
{
    const Decimal r = rounded(value, p.decimalPlaces);
    QString integer = integerDigits(r);
    while (integer.size() < p.integerZeros)
        integer.prepend(u'0');
    if (p.thousands)
        integer = grouped(integer);
    QString fraction = fractionDigits(r).left(p.decimalPlaces);
    while (fraction.size() < p.decimalZeros)
        fraction.append(u'0');
    QString out = p.prefix + integer;
    if (!fraction.isEmpty())
        out += u',' + fraction;
    out += p.suffix;
    if (withSign && r.negative)
        out.prepend(u'-');
    return out;
}

QString formatNumber(const Decimal &value, const QString &format)
{
    if (format.isEmpty()) {
        // No display format: all significant digits, decimal comma, no grouping.
        QString out = integerDigits(value);
        if (out.isEmpty())
            out = QStringLiteral("0");
        const QString fraction = fractionDigits(value);
        if (!fraction.isEmpty())
            out += u',' + fraction;
        return value.negative ? u'-' + out : out;
    }
    const QStringList sections = splitSections(format);
    const NumberPattern positive = parsePattern(sections.at(0));
    // The section is chosen on the value as it will print: -0.001 under "0.00" is zero.
    const Decimal shown = rounded(value, positive.decimalPlaces);
    if (shown.isZero() && sections.size() >= 3 && !sections.at(2).isEmpty())
        return applyPattern(Decimal {}, parsePattern(sections.at(2)), false);
    if (value.negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        const NumberPattern negative = parsePattern(sections.at(1));
        Decimal magnitude = value;
        magnitude.negative = false;
        if (rounded(value, negative.decimalPlaces).isZero())
            return applyPattern(magnitude, positive, false);
        return applyPattern(magnitude, negative, false);
    }
    return applyPattern(value, positive, true);
}

constexpr std::array<const char16_t *, 12> kMonthNames = { u"janeiro", u"fevereiro", u"março", u"abril",
    u"maio", u"junho", u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro" };
constexpr std::array<const char16_t *, 7> kDayNames = { u"segunda-feira", u"terça-feira", u"quarta-feira",
    u"quinta-feira", u"sexta-feira", u"sábado", u"domingo" };

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

qsizetype runLength(const QString &format, qsizetype i)
{
    const QChar c = format.at(i).toLower();
    qsizetype n = 1;
    while (i + n < format.size() && format.at(i + n).toLower() == c)
        ++n;
    return n;
}

QString formatDateTime(const QDate &date, const QTime &time, const QString &format)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const qsizetype n = runLength(format, i);
        if (lower == u'd') {
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += QString::fromUtf16(kDayNames.at(date.dayOfWeek() - 1)).left(3);
            else
                out += QString::fromUtf16(kDayNames.at(date.dayOfWeek() - 1));
        } else if (lower == u'm' && afterHour && n <= 2) {
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        } else if (lower == u'm') {
            if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += twoDigits(date.month());
            else if (n == 3)
                out += QString::fromUtf16(kMonthNames.at(date.month() - 1)).left(3);
            else
                out += QString::fromUtf16(kMonthNames.at(date.month() - 1));
        } else if (lower == u'y') {
            out += n <= 2 ? twoDigits(date.year() % 100)
                          : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (lower == u'h') {
            out += n == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
        } else if (lower == u'n') {
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        } else if (lower == u's') {
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
        } else if (lower == u'z') {
            out += n == 1 ? QString::number(time.msec())
                          : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
        } else {
            out += format.mid(i, n);
        }
        if (lower == u'h')
            afterHour = true;
        else if (lower != u':' && lower != u' ')
            afterHour = false;
        i += n;
    }
    return out;
}

bool isIntegerType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

bool isUnsignedType(int id)
{
    switch (id) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

QString formatReportValue(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.metaType().id();
    if (type == QMetaType::QDate)
        return formatDateTime(value.toDate(), {}, format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format);
    if (type == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        QString f = format;
        if (f.isEmpty())
            f = dt.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                         : QStringLiteral("dd/mm/yyyy hh:nn:ss");
        return formatDateTime(dt.date(), dt.time(), f);
    }
    if (type == QMetaType::QTime)
        return formatDateTime({}, value.toTime(), format.isEmpty() ? QStringLiteral("hh:nn:ss") : format);
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isIntegerType(type))
        return formatNumber(decimalFromInteger(value.toLongLong()), format);
    if (isUnsignedType(type))
        return formatNumber(decimalFromUnsigned(value.toULongLong()), format);
    if (type == QMetaType::Double || type == QMetaType::Float)
        return formatNumber(decimalFromDouble(value.toDouble()), format);
    return value.toString();
}

} // namespace vqt

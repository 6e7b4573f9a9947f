/*
 * Turns a report value into display text by its type: dates, date-times and times go to formatDate
 * or formatDateTime with a default pattern when none is given, booleans become fixed words,
 * integers and floating point go to formatFloat, and any other type prints its own variant text.
 * Integers reach formatFloat as decimal digits, not as a double, so no digits are lost.
 */
#include "platform/report/report_value_format.h"

#include "platform/text/date_format.h"
#include "platform/text/decimal_digits.h"
#include "platform/text/number_format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace vqt {

namespace {

bool isIntegerType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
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

// Integers go through their decimal text so the widest values keep every digit.
DecimalDigits integerDigits(const QVariant &value)
{
    // Unsigned kinds are read with toULongLong. The largest ULongLong, 18446744073709551615, would
    // turn negative through toLongLong.
    const bool isUnsigned = value.metaType().id() == QMetaType::ULongLong
        || value.metaType().id() == QMetaType::ULong || value.metaType().id() == QMetaType::UInt
        || value.metaType().id() == QMetaType::UShort || value.metaType().id() == QMetaType::UChar;
    const QString text
        = isUnsigned ? QString::number(value.toULongLong()) : QString::number(value.toLongLong());
    return DecimalDigits::fromText(text).value_or(DecimalDigits());
}

} // namespace

QString formatReportValue(const QVariant &value, const QString &format)
{
    // A null variant of any type prints empty here, before any type check, so a null date never
    // reaches formatDate.
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.metaType().id();
    if (type == QMetaType::QDate)
        return formatDate(format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format, value.toDate());
    if (type == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        QString f = format;
        // With no format, the default depends on the time: a date-time at exactly midnight prints
        // only its day, while one at 14:30 also gets "hh:nn:ss".
        if (f.isEmpty())
            f = dt.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                         : QStringLiteral("dd/mm/yyyy hh:nn:ss");
        return formatDateTime(f, dt);
    }
    if (type == QMetaType::QTime) {
        // A time alone sits on the day the family's date-times count from.
        const QDateTime dt(QDate(1899, 12, 30), value.toTime());
        return formatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format, dt);
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isIntegerType(type))
        return formatFloat(format, integerDigits(value));
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double d = value.toDouble();
        // Infinity and NaN print empty instead of going through formatFloat.
        return std::isfinite(d) ? formatFloat(format, d) : QString();
    }
    return value.toString();
}

} // namespace vqt

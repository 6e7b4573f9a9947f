/*
 * Converts database cells into document values. Amounts come as exact scaled integers from
 * SqlRow::scaled at Money's decimals and are rounded to whole units only by roundHalfEven.
 * Integers are checked for wholeness and range before narrowing, and dates become ISO text. A
 * conversion failure raises ConversionError quoting the value.
 */
#include "xml/export/xml_values.h"

#include "core/conversion_error.h"
#include "platform/db/sql_row.h"
#include "platform/db/sql_rows.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace vqt::xml {
namespace {

ConversionError notAnInteger(const QVariant &value)
{
    return ConversionError(u'\'' + value.toString() + QStringLiteral("' não é um valor inteiro válido"));
}

// Multiplies up to 10^18, the largest power of ten a qint64 holds, which is why scale is asserted
// to 0..18.
qint64 powerOfTen(int scale)
{
    Q_ASSERT(scale >= 0 && scale <= 18);
    qint64 p = 1;
    for (int i = 0; i < scale; ++i)
        p *= 10;
    return p;
}

} // namespace

qint64 roundHalfEven(qint64 scaled, int scale)
{
    const qint64 factor = powerOfTen(scale);
    const qint64 whole = scaled / factor; // truncated toward zero
    const qint64 rest = scaled % factor; // same sign as `scaled`
    const qint64 twice = rest < 0 ? -2 * rest : 2 * rest; // no overflow: |rest| < 10^18 / 2 fits
    // Example at scale 4: 12345000 (1234.5) gives whole 1234, rest 5000 and twice 10000, equal to
    // the factor with 1234 even, so 1234. 12355000 gives 1235, which is odd, so it goes up to
    // 1236. -25000 gives whole -2, rest -5000 and twice 10000, with -2 even, so -2.
    if (twice < factor || (twice == factor && whole % 2 == 0))
        return whole;
    // A negative remainder moves the truncated value one further down, away from zero.
    return scaled < 0 ? whole - 1 : whole + 1;
}

qint64 wholeAmount(const SqlRow &row, const QString &column)
{
    return roundHalfEven(row.scaled(column, Money::kDecimals), Money::kDecimals);
}

qint32 integerValue(const QVariant &value)
{
    if (value.isNull())
        return 0;
    qint64 number = 0;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        number = value.toLongLong(&ok);
        break;
    case QMetaType::Double: {
        const double d = value.toDouble();
        // A double passes only if it is finite and whole. The 4e9 bound keeps the cast to qint64
        // defined, and the qint32 check below narrows further, so 3e9 still fails there.
        ok = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 4e9;
        number = ok ? qint64(d) : 0;
        break;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // The text is trimmed first, so " 2019 " reads as 2019, while any other stray character
        // fails.
        number = value.toString().trimmed().toLongLong(&ok);
        break;
    // Other types, such as bool, leave ok false and are rejected.
    default:
        break;
    }
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        throw notAnInteger(value);
    return qint32(number);
}

quint32 unsignedValue(const QVariant &value)
{
    const qint32 number = integerValue(value);
    if (number < 0)
        throw notAnInteger(value);
    return quint32(number);
}

QString amountText(Money value)
{
    return value.toString(2);
}

QString amountText(const SqlRow &row, const QString &column)
{
    return amountText(Money::fromUnits(row.scaled(column, Money::kDecimals)));
}

QString textValue(const SqlRow &row, const QString &column)
{
    const QVariant &v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

std::map<QString, Money> sumsByCode(const SqlRows &rows, const QString &codeColumn, const QString &amountColumn)
{
    std::map<QString, Money> sums;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        // A NULL code reads as an empty string, so all such rows are summed together under that
        // key.
        sums[textValue(row, codeColumn)] += Money::fromUnits(row.scaled(amountColumn, Money::kDecimals));
    }
    return sums;
}

QString isoDate(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return isoDate(value.toDateTime().date());
    if (value.typeId() == QMetaType::QDate)
        return isoDate(value.toDate());
    // Other types, text included, give an empty string rather than being parsed.
    return {};
}

QString isoDate(QDate value)
{
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace vqt::xml

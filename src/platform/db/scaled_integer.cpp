/*
 * Converts a numeric cell into an exact integer count of 10^-scale units, choosing the path by the
 * cell's type: doubles are multiplied and rounded, integers multiplied with an overflow check, and
 * text is parsed by DecimalDigits. Each failure raises DbError under the operation "read amount".
 */
#include "platform/db/scaled_integer.h"

#include "platform/db/db_error.h"
#include "platform/text/decimal_digits.h"

#include <cmath>
#include <limits>

namespace vqt {

namespace {

const QString kOperation = QStringLiteral("read amount");

qint64 powerOfTen(int scale)
{
    // 18 is the upper limit because 10^18 fits a qint64 and 10^19 does not.
    if (scale < 0 || scale > 18)
        throw DbError(kOperation, QStringLiteral("unsupported scale %1").arg(scale));
    qint64 p = 1;
    for (int i = 0; i < scale; ++i)
        p *= 10;
    return p;
}

qint64 fromDouble(double value, int scale)
{
    // Below 2^53 every integer is exact, and the driver's double is the nearest one to
    // the stored decimal, so rounding after the multiplication restores it.
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    // For 1234567.8900000001 at scale 2 this gives about 123456789.00000001, which llround turns
    // into 123456789.
    const double scaled = value * static_cast<double>(powerOfTen(scale));
    // From 2^53 on, neighbouring doubles are more than one apart, so the rounded integer could
    // miss the stored value; infinities and NaN are refused here too.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kExactLimit)
        throw DbError(kOperation,
            QStringLiteral("value %1 cannot be read exactly with %2 decimals")
                .arg(value, 0, 'g', 17)
                .arg(scale));
    // llround rounds halves away from zero.
    return std::llround(scaled);
}

qint64 fromText(const QString &text, int scale)
{
    const std::optional<DecimalDigits> number = DecimalDigits::fromText(text);
    if (!number)
        throw DbError(kOperation, QStringLiteral("\"%1\" is not a number").arg(text));
    const std::optional<qint64> scaled = number->toScaled(scale);
    if (!scaled)
        throw DbError(kOperation, QStringLiteral("\"%1\" is too large").arg(text));
    return *scaled;
}

} // namespace

qint64 scaledInteger(const QVariant &cell, int scale)
{
    // A null cell counts as zero, so a NULL amount adds nothing to a sum.
    if (cell.isNull())
        return 0;
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(cell.toDouble(), scale);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const qint64 factor = powerOfTen(scale);
        const qint64 value = cell.toLongLong();
        // Dividing the limits by the factor checks the product before it is formed; at scale 2,
        // any value above max/100 is refused.
        if (value > std::numeric_limits<qint64>::max() / factor
            || value < std::numeric_limits<qint64>::min() / factor)
            throw DbError(kOperation, QStringLiteral("%1 is too large").arg(value));
        return value * factor;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // A QByteArray cell is read as text through toString.
        return fromText(cell.toString(), scale);
    default:
        throw DbError(kOperation, QStringLiteral("a %1 value is not a number").arg(cell.typeName()));
    }
}

} // namespace vqt

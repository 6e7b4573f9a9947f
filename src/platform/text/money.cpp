/*
 * Runs Money's operations on its count of ten-thousandths. Each arithmetic step uses the
 * compiler's overflow builtins and throws std::overflow_error through overflow() when the result
 * leaves 64 bits. Doubles and text pass through DecimalDigits, whose toScaled rounds to four
 * places. cents and rounded share divideRounded, while toString rounds in unsigned arithmetic so
 * that the most negative amount has a magnitude.
 */
#include "platform/text/money.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vqt {
namespace {

[[noreturn]] void overflow()
{
    throw std::overflow_error("Money: amount out of range");
}

// Integer division rounded halves away from zero.
qint64 divideRounded(qint64 value, qint64 divisor)
{
    if (divisor == 0)
        throw std::domain_error("Money: division by zero");
    // A negative divisor is made positive by negating both operands; the minimum value cannot be
    // negated, so it counts as overflow.
    if (divisor < 0) {
        if (value == std::numeric_limits<qint64>::min() || divisor == std::numeric_limits<qint64>::min())
            overflow();
        value = -value;
        divisor = -divisor;
    }
    // Division truncates toward zero and the remainder takes the value's sign: -7 / 2 gives q = -3
    // and r = -1, and 1 >= 2 - 1, so the result is -4.
    const qint64 q = value / divisor;
    const qint64 r = value % divisor;
    // |r| * 2 >= divisor, written so that it cannot overflow.
    const qint64 absR = r < 0 ? -r : r;
    if (absR >= divisor - absR)
        return value < 0 ? q - 1 : q + 1;
    return q;
}

// Indexed by the number of decimal places dropped, 0 to kDecimals.
constexpr qint64 kPow10[] = { 1, 10, 100, 1000, 10000 };

} // namespace

Money Money::fromCents(qint64 cents)
{
    qint64 units = 0;
    if (__builtin_mul_overflow(cents, qint64(100), &units))
        overflow();
    return Money(units);
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::out_of_range("Money::fromDouble: value is not finite");
    return fromDecimal(DecimalDigits::fromDouble(value));
}

Money Money::fromDecimal(const DecimalDigits &value)
{
    const std::optional<qint64> units = value.toScaled(kDecimals);
    if (!units)
        throw std::out_of_range("Money: amount out of range");
    return Money(*units);
}

std::optional<Money> Money::fromString(QStringView text)
{
    const auto d = DecimalDigits::fromText(text);
    if (!d)
        return std::nullopt;
    // Only the range error becomes nothing; bad text is already refused by fromText.
    try {
        return fromDecimal(*d);
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
}

qint64 Money::cents() const
{
    // 12345 units (1.2345) is 123.45 cents, rounded to 123.
    return divideRounded(m_units, 100);
}

DecimalDigits Money::toDecimal() const
{
    const bool negative = m_units < 0;
    // Through unsigned so that the most negative value has a magnitude too.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(m_units) : static_cast<quint64>(m_units);
    QByteArray digits = QByteArray::number(magnitude);
    // Pads to at least five digits so the integer part has one: 5 units gives "00005", so an empty
    // integer part and fraction "0005", that is 0.0005.
    if (digits.size() <= kDecimals)
        digits.prepend(QByteArray(kDecimals + 1 - digits.size(), '0'));
    return DecimalDigits::fromParts(
        negative, digits.left(digits.size() - kDecimals), digits.right(kDecimals));
}

// As toDecimal().rounded(decimals).toString() (half away from zero, no sign on a zero), in
// integers: documents write an amount per row.
QString Money::toString(int decimals) const
{
    const int kept = qBound(0, decimals, kDecimals);
    const bool negative = m_units < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(m_units) : static_cast<quint64>(m_units);
    // Rounds on the magnitude: 12345 units at 2 places is 123 remainder 45, kept at 123 ("1.23"),
    // while 12350 becomes 124.
    const auto step = static_cast<quint64>(kPow10[kDecimals - kept]);
    quint64 rounded = magnitude / step;
    if (step > 1 && magnitude % step >= step / 2)
        ++rounded;
    const auto scale = static_cast<quint64>(kPow10[kept]);
    QString out;
    // An amount that rounds to zero gets no minus sign: -1 unit at 2 places prints "0.00".
    if (negative && rounded != 0)
        out += u'-';
    out += QString::number(rounded / scale);
    if (kept > 0) {
        const QString fraction = QString::number(rounded % scale);
        // The fraction is left-padded: rounded 105 at 2 places prints "1.05".
        out += u'.' + QString(kept - fraction.size(), u'0') + fraction;
    }
    return out;
}

Money Money::rounded(int decimals) const
{
    const qint64 step = kPow10[kDecimals - qBound(0, decimals, kDecimals)];
    qint64 units = 0;
    // Scaling back can overflow near the range ends, where rounding up passes the maximum.
    if (__builtin_mul_overflow(divideRounded(m_units, step), step, &units))
        overflow();
    return Money(units);
}

Money Money::dividedBy(qint64 divisor) const
{
    return Money(divideRounded(m_units, divisor));
}

Money Money::multipliedBy(qint64 factor) const
{
    qint64 units = 0;
    if (__builtin_mul_overflow(m_units, factor, &units))
        overflow();
    return Money(units);
}

Money Money::operator+(Money other) const
{
    qint64 units = 0;
    if (__builtin_add_overflow(m_units, other.m_units, &units))
        overflow();
    return Money(units);
}

Money Money::operator-(Money other) const
{
    qint64 units = 0;
    if (__builtin_sub_overflow(m_units, other.m_units, &units))
        overflow();
    return Money(units);
}

Money Money::operator-() const
{
    if (m_units == std::numeric_limits<qint64>::min())
        overflow();
    return Money(-m_units);
}

} // namespace vqt

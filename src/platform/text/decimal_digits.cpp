/*
 * Keeps decimal numbers as ASCII digit strings with a separate sign. Sums and quotients scale both
 * operands to one shared count of fraction digits, work on whole-number magnitudes written most
 * significant digit first, and fromScaled splits the result back at that count. Every constructor
 * and most operations build their result through fromParts, which strips integer leading zeros.
 * rounded does half-away-from-zero rounding on the digits, and toScaled and quotient reuse it.
 */
#include "platform/text/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vqt {
namespace {

// All zeros give an empty array, the "zero is empty" form the magnitude helpers expect.
QByteArray stripLeadingZeros(QByteArray digits)
{
    qsizetype i = 0;
    while (i < digits.size() && digits[i] == '0')
        ++i;
    return digits.mid(i);
}

// An empty view passes, so "7." and ".5" are accepted; fromText itself refuses the case where both
// parts are empty.
bool allDigits(QStringView s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Magnitudes as digit strings without leading zeros (zero is empty).
int compareMagnitudes(const QByteArray &a, const QByteArray &b)
{
    // With no leading zeros a longer string is larger; equal lengths compare bytewise, since ASCII
    // digits order like their values.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = std::memcmp(a.constData(), b.constData(), size_t(a.size()));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QByteArray addMagnitudes(const QByteArray &a, const QByteArray &b)
{
    // One extra place holds the final carry: 99 + 1 is built as "100", and an unused leading '0'
    // is stripped.
    QByteArray out(qMax(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int sum = da + db + carry;
        out[out.size() - 1 - i] = char('0' + sum % 10);
        carry = sum / 10;
    }
    return stripLeadingZeros(out);
}

// a - b for a >= b.
QByteArray subtractMagnitudes(const QByteArray &a, const QByteArray &b)
{
    QByteArray out(a.size(), '0');
    int borrow = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Works from the right; a negative difference borrows and gets 10 back. 100 - 1 gives 9
        // and 9 with borrows, then 0, so "099", stripped to "99".
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        out[out.size() - 1 - i] = char('0' + d + 10 * borrow);
    }
    return stripLeadingZeros(out);
}

// The value's digits as a whole number of 10^-fractionDigits (fractionDigits >= the
// value's own fraction digits).
QByteArray scaledMagnitude(const DecimalDigits &d, qsizetype fractionDigits)
{
    // Pads the fraction with zeros up to fractionDigits and joins it to the integer digits: 12.5
    // at 3 fraction digits is "12500".
    return stripLeadingZeros(
        d.integerDigits() + d.fractionDigits() + QByteArray(fractionDigits - d.fractionDigits().size(), '0'));
}

// A whole number of 10^-fractionDigits back into integer and fraction digits.
DecimalDigits fromScaled(bool negative, const QByteArray &magnitude, qsizetype fractionDigits)
{
    // Left-pads so there are at least fractionDigits digits: magnitude "5" with 2 fraction digits
    // becomes "05", an empty integer part and fraction "05", that is 0.05.
    QByteArray digits = magnitude;
    if (digits.size() < fractionDigits)
        digits.prepend(QByteArray(fractionDigits - digits.size(), '0'));
    return DecimalDigits::fromParts(
        negative, digits.left(digits.size() - fractionDigits), digits.right(fractionDigits));
}

} // namespace

DecimalDigits DecimalDigits::fromInteger(qint64 value)
{
    // Through unsigned so that the most negative value has a magnitude too.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    return fromParts(value < 0, QByteArray::number(magnitude), {});
}

DecimalDigits DecimalDigits::fromParts(bool negative, QByteArray integerDigits, QByteArray fractionDigits)
{
    DecimalDigits d;
    d.m_negative = negative;
    // Fraction digits are kept as given, trailing zeros included, and toString shows them.
    d.m_int = stripLeadingZeros(std::move(integerDigits));
    d.m_frac = std::move(fractionDigits);
    return d;
}

DecimalDigits DecimalDigits::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("DecimalDigits::fromDouble: value is not finite");
    // Scientific form with 15 significant digits: "d.ddddddddddddddde+XX".
    char buf[64];
    // Precision 14 after the point gives the 15 significant digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const QByteArray text(buf, res.ptr - buf);
    const bool negative = text.startsWith('-');
    const qsizetype ePos = text.indexOf('e');
    // For 1234.5 the text is "1.23450000000000e+03": mantissa "123450000000000", exponent 3 and
    // pointAt 4, so integer "1234" and fraction "50000000000", trimmed below to "5".
    QByteArray mantissa = text.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    mantissa.remove(1, 1); // the "." after the first digit
    const int exponent = text.mid(ePos + 1).toInt();
    // value = 0.mantissa * 10^(exponent + 1)
    const int pointAt = exponent + 1;
    QByteArray intPart;
    QByteArray fracPart;
    if (pointAt <= 0) {
        // For 0.05 the exponent is -2 and pointAt -1, so one zero goes before the mantissa:
        // fraction "05".
        fracPart = QByteArray(-pointAt, '0') + mantissa;
    } else if (pointAt >= mantissa.size()) {
        // For 1e20, pointAt 21 is past the 15 mantissa digits, so six zeros are appended.
        intPart = mantissa + QByteArray(pointAt - mantissa.size(), '0');
    } else {
        intPart = mantissa.left(pointAt);
        fracPart = mantissa.mid(pointAt);
    }
    while (fracPart.endsWith('0'))
        fracPart.chop(1);
    return fromParts(negative, intPart, fracPart);
}

std::optional<DecimalDigits> DecimalDigits::fromText(QStringView text)
{
    QStringView s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    // Only the first "." splits; a second one stays in the fraction and fails allDigits.
    const qsizetype dot = s.indexOf(u'.');
    const QStringView intPart = dot < 0 ? s : s.left(dot);
    const QStringView fracPart = dot < 0 ? QStringView() : s.mid(dot + 1);
    if (intPart.isEmpty() && fracPart.isEmpty())
        return std::nullopt;
    if (!allDigits(intPart) || !allDigits(fracPart))
        return std::nullopt;
    return fromParts(negative, intPart.toLatin1(), fracPart.toLatin1());
}

bool DecimalDigits::isZero() const
{
    // Integer digits never have leading zeros, so any integer digit means the value is not zero.
    if (!m_int.isEmpty())
        return false;
    for (const char c : m_frac)
        if (c != '0')
            return false;
    return true;
}

DecimalDigits DecimalDigits::abs() const
{
    DecimalDigits d = *this;
    d.m_negative = false;
    return d;
}

DecimalDigits DecimalDigits::rounded(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    QByteArray frac = m_frac;
    bool carry = false;
    if (frac.size() > decimals) {
        // Only the first dropped digit decides, on the magnitude, so halves go away from zero for
        // negatives too: 2.345 at 2 places carries.
        carry = frac[decimals] >= '5';
        frac.truncate(decimals);
    } else {
        frac.append(QByteArray(decimals - frac.size(), '0'));
    }
    QByteArray digits = m_int + frac;
    // The carry ripples through nines: 9.995 at 2 places gives "999" plus a carry, so "000" and a
    // prepended '1', that is 10.00.
    for (qsizetype i = digits.size() - 1; carry && i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            carry = false;
        }
    }
    if (carry)
        digits.prepend('1');
    const qsizetype intLen = digits.size() - decimals;
    return fromParts(m_negative, digits.left(intLen), digits.mid(intLen));
}

std::optional<qint64> DecimalDigits::toScaled(int decimals) const
{
    const DecimalDigits r = rounded(decimals);
    const QByteArray digits = r.m_int + r.m_frac;
    qint64 magnitude = 0;
    for (const char c : digits) {
        // Any overflow while building the magnitude gives nothing instead of a wrapped value.
        if (__builtin_mul_overflow(magnitude, qint64(10), &magnitude)
            || __builtin_add_overflow(magnitude, qint64(c - '0'), &magnitude))
            return std::nullopt;
    }
    return r.isNegative() ? -magnitude : magnitude;
}

QString DecimalDigits::toString() const
{
    QString out;
    if (isNegative())
        out += u'-';
    // An empty integer part is written "0" (0.5 gives "0.5"); a negative zero gets no sign, since
    // isNegative excludes zero.
    out += m_int.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(m_int);
    if (!m_frac.isEmpty())
        out += u'.' + QString::fromLatin1(m_frac);
    return out;
}

DecimalDigits DecimalDigits::operator-() const
{
    DecimalDigits d = *this;
    d.m_negative = !m_negative;
    return d;
}

DecimalDigits DecimalDigits::operator+(const DecimalDigits &other) const
{
    // Both sides are scaled to the longer fraction. Equal signs add; otherwise the smaller
    // magnitude is subtracted from the larger, whose sign wins: 1.5 + -2.25 is 225 - 150 = 75, so
    // -0.75. The result keeps that fraction length, so 1.50 + 1 gives 2.50.
    const qsizetype fraction = qMax(m_frac.size(), other.m_frac.size());
    const QByteArray a = scaledMagnitude(*this, fraction);
    const QByteArray b = scaledMagnitude(other, fraction);
    if (m_negative == other.m_negative)
        return fromScaled(m_negative, addMagnitudes(a, b), fraction);
    if (compareMagnitudes(a, b) >= 0)
        return fromScaled(m_negative, subtractMagnitudes(a, b), fraction);
    return fromScaled(other.m_negative, subtractMagnitudes(b, a), fraction);
}

DecimalDigits DecimalDigits::operator-(const DecimalDigits &other) const
{
    return *this + -other;
}

DecimalDigits DecimalDigits::timesPowerOfTen(int exponent) const
{
    // Moves the point over the joined digits: 12.34 times 10^-3 has its point at -1, so fraction
    // "01234" (0.01234); times 10^3 gives "12340".
    const QByteArray digits = m_int + m_frac;
    const qsizetype point = m_int.size() + exponent;
    if (point <= 0)
        return fromParts(m_negative, {}, QByteArray(-point, '0') + digits);
    if (point >= digits.size())
        return fromParts(m_negative, digits + QByteArray(point - digits.size(), '0'), {});
    return fromParts(m_negative, digits.left(point), digits.mid(point));
}

std::optional<DecimalDigits> DecimalDigits::quotient(
    const DecimalDigits &dividend, const DecimalDigits &divisor, int decimals)
{
    if (divisor.isZero())
        return std::nullopt;
    decimals = qMax(decimals, 0);
    // Both as whole numbers of the same unit; one digit past `decimals` decides the
    // rounding, as the quotient is truncated there.
    const qsizetype fraction = qMax(dividend.m_frac.size(), divisor.m_frac.size());
    // Scaling both to one unit cancels their fractions, and the decimals + 1 extra zeros make the
    // whole-number quotient count 10^-(decimals+1). For 1 / 3 at 2 places the numerator is "1000",
    // giving "0333", so 0.333, rounded to 0.33.
    const QByteArray numerator = scaledMagnitude(dividend, fraction) + QByteArray(decimals + 1, '0');
    const QByteArray denominator = scaledMagnitude(divisor, fraction);
    QByteArray quotientDigits;
    QByteArray remainder;
    for (const char digit : numerator) {
        remainder = stripLeadingZeros(remainder + digit);
        char q = '0';
        while (compareMagnitudes(remainder, denominator) >= 0) {
            remainder = subtractMagnitudes(remainder, denominator);
            ++q;
        }
        quotientDigits.append(q);
    }
    const bool negative = dividend.isNegative() != divisor.isNegative();
    // Any remainder only adds below the extra digit, so rounding the truncated quotient on that
    // digit matches rounding the exact one.
    return fromScaled(negative, stripLeadingZeros(quotientDigits), decimals + 1).rounded(decimals);
}

} // namespace vqt

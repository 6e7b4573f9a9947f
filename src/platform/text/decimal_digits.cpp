#include "platform/text/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vqt {
namespace {

QByteArray stripLeadingZeros(QByteArray digits)
{
    qsizetype i = 0;
    while (i < digits.size() && digits[i] == '0')
        ++i;
    return digits.mid(i);
}

bool allDigits(QStringView s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

DecimalDigits DecimalDigits::fromParts(bool negative, QByteArray integerDigits, QByteArray fractionDigits)
{
    DecimalDigits d;
    d.m_negative = negative;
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
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const QByteArray text(buf, res.ptr - buf);
    const bool negative = text.startsWith('-');
    const qsizetype ePos = text.indexOf('e');
    QByteArray mantissa = text.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    mantissa.remove(1, 1); // the "." after the first digit
    const int exponent = text.mid(ePos + 1).toInt();
    // value = 0.mantissa * 10^(exponent + 1)
    const int pointAt = exponent + 1;
    QByteArray intPart;
    QByteArray fracPart;
    if (pointAt <= 0) {
        fracPart = QByteArray(-pointAt, '0') + mantissa;
    } else if (pointAt >= mantissa.size()) {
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
        carry = frac[decimals] >= '5';
        frac.truncate(decimals);
    } else {
        frac.append(QByteArray(decimals - frac.size(), '0'));
    }
    QByteArray digits = m_int + frac;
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
    out += m_int.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(m_int);
    if (!m_frac.isEmpty())
        out += u'.' + QString::fromLatin1(m_frac);
    return out;
}

} // namespace vqt

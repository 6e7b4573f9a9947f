#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace vqt {

// A decimal number held as its digits, so that rounding and formatting are exact.
// Integer digits carry no leading zeros (zero has none at all); fraction digits are
// kept as given. Used underneath Money, formatFloat and Arredonda.
class DecimalDigits
{
public:
    DecimalDigits() = default;

    // A double holds 15 significant decimal digits faithfully; past them is binary noise
    // (1.005 is stored as 1.00499999999999989..., a NUMERIC(15,2) read from Firebird as
    // 1234567.8900000001). Reading the value at 15 significant digits gives back the
    // decimal that was typed or stored, which is then rounded exactly. `value` must be finite.
    static DecimalDigits fromDouble(double value);

    // Plain C form: optional sign, digits, optional "." and digits ("-1234.5", ".5", "7.").
    // Blanks around are ignored. Nothing else is accepted.
    static std::optional<DecimalDigits> fromText(QStringView text);

    // Built from parts; leading zeros of `integerDigits` are dropped.
    static DecimalDigits fromParts(bool negative, QByteArray integerDigits, QByteArray fractionDigits);
    static DecimalDigits fromInteger(qint64 value);

    // Rounded to `decimals` places (0 or more), halves away from zero; the result has
    // exactly `decimals` fraction digits.
    DecimalDigits rounded(int decimals) const;

    // The value as a whole number of 10^-decimals (cents for 2), rounded as rounded() does;
    // nothing when it does not fit in 64 bits.
    std::optional<qint64> toScaled(int decimals) const;

    bool isNegative() const { return m_negative && !isZero(); }
    bool isZero() const;
    const QByteArray &integerDigits() const { return m_int; }
    const QByteArray &fractionDigits() const { return m_frac; }
    DecimalDigits abs() const;

    // C form: "-1234.50" (fraction digits as held; no "." when there are none).
    QString toString() const;

    // Exact arithmetic: sums and differences keep every digit, so a total is rounded once,
    // from its exact value, wherever a rule rounds it.
    DecimalDigits operator+(const DecimalDigits &other) const;
    DecimalDigits operator-(const DecimalDigits &other) const;
    DecimalDigits operator-() const;
    // The value times 10^exponent (a negative exponent divides), exactly.
    DecimalDigits timesPowerOfTen(int exponent) const;
    // dividend / divisor rounded once to `decimals` places, halves away from zero, from the
    // exact quotient (long division, no digit limit); nothing when the divisor is zero.
    static std::optional<DecimalDigits> quotient(
        const DecimalDigits &dividend, const DecimalDigits &divisor, int decimals);

private:
    bool m_negative = false;
    QByteArray m_int;
    QByteArray m_frac;
};

} // namespace vqt

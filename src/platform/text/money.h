#pragma once

#include "platform/text/decimal_digits.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace vqt {

// An exact amount: a 64-bit integer of ten-thousandths (four decimal places, the range
// of a Currency: about ±922 trillion). Amounts read from the database as doubles enter
// through fromDouble, are summed exactly and are rounded only where a rule rounds them.
// Operations that would leave the range throw std::overflow_error.
class Money
{
public:
    static constexpr int kDecimals = 4;
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;

    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static Money fromCents(qint64 cents);
    // Rounded to four decimals from the value's 15-significant-digit decimal form, halves
    // away from zero (1234567.8900000001 gives 1234567.89). Throws std::out_of_range for a
    // value that is not finite or does not fit.
    static Money fromDouble(double value);
    // Throws std::out_of_range when the number does not fit; extra decimals round.
    static Money fromDecimal(const DecimalDigits &value);
    // C form as written in files and SQL: "-1234.5678", "0.5", "12". Extra decimals round
    // halves away from zero; anything else gives nothing.
    static std::optional<Money> fromString(QStringView text);

    constexpr qint64 units() const { return m_units; }
    // The amount in cents, rounded halves away from zero.
    qint64 cents() const;
    double toDouble() const { return static_cast<double>(m_units) / kScale; }
    DecimalDigits toDecimal() const;
    // C form with exactly `decimals` places (0 to 4), rounded: "-1234.56".
    QString toString(int decimals = 2) const;

    // Rounded to `decimals` places (0 to 4), halves away from zero.
    Money rounded(int decimals) const;
    // Divided by a whole number, rounded to four decimals halves away from zero.
    Money dividedBy(qint64 divisor) const;
    Money multipliedBy(qint64 factor) const;

    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator-() const;
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units)
        : m_units(units)
    { }

    qint64 m_units = 0;
};

} // namespace vqt

/*
 * Reads query cells as exact decimals and rounds each result once to the 2-decimal double the
 * annex tables store. exact() turns every accepted cell type into DecimalDigits. divided,
 * percentage, sum and percentOf then do their arithmetic on those exact values, and each ends in
 * stored(). stored() refuses a cent count that a double cannot hold exactly. percentOf multiplies
 * two 4-decimal integers with the long multiplication of productDigits, so the product never has
 * to fit in 64 bits.
 */
#include "annexes/engine/annex_amount.h"

#include "core/app_error.h"
#include "platform/text/number_format.h"

#include <cmath>
#include <vector>

namespace vqt {

namespace {

// Cents a double holds exactly: below 2^53.
constexpr qint64 kExactCents = qint64(1) << 53;

// Returned rather than thrown, so each caller writes the throw itself and the error carries the
// cell's own text.
AppError notANumber(const QVariant &cell)
{
    return AppError(
        QStringLiteral("Valor não numérico no resultado da consulta: \"%1\".").arg(cell.toString()));
}

// A value already rounded to 2 decimals as the double the annex tables store.
double stored(const DecimalDigits &value, const QString &shown)
{
    const std::optional<qint64> cents = value.toScaled(2);
    // Below 2^53 cents, the conversion to double and the division by 100 give the nearest double
    // to the amount: 123456 cents gives 1234.56. A nullopt cent count is treated as out of range
    // as well.
    if (!cents || *cents >= kExactCents || *cents <= -kExactCents)
        throw AppError(QStringLiteral("Valor fora do limite no cálculo do anexo: \"%1\".").arg(shown));
    return *cents == 0 ? 0.0 : static_cast<double>(*cents) / 100.0;
}

// The digits of |a| × |b|, exactly (up to 38 of them, past 64 bits): long multiplication.
QByteArray productDigits(qint64 a, qint64 b)
{
    // Through unsigned so that the most negative value has a magnitude too.
    const auto magnitude
        = [](qint64 n) { return n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n); };
    const QByteArray x = QByteArray::number(magnitude(a));
    const QByteArray y = QByteArray::number(magnitude(b));
    // sums[i + j + 1] collects every digit product of that place value, and x.size() + y.size()
    // places are enough for any product.
    std::vector<int> sums(x.size() + y.size(), 0);
    for (qsizetype i = x.size() - 1; i >= 0; --i)
        for (qsizetype j = y.size() - 1; j >= 0; --j)
            sums[i + j + 1] += (x[i] - '0') * (y[j] - '0');
    // Carries move from right to left. For 12 × 34 the sums [0,3,10,8] become [0,4,0,8], the
    // digits "0408"; the leading zero is kept.
    for (qsizetype k = qsizetype(sums.size()) - 1; k > 0; --k) {
        sums[k - 1] += sums[k] / 10;
        sums[k] %= 10;
    }
    QByteArray digits;
    for (const int d : sums)
        digits.append(char('0' + d));
    return digits;
}

double dividedAndStored(const DecimalDigits &value, int divisor, const QString &shown)
{
    // A divisor of 0 or below is refused here, before the quotient's optional is dereferenced.
    if (divisor <= 0)
        throw AppError(QStringLiteral("Divisor inválido (%1).").arg(divisor));
    return stored(*DecimalDigits::quotient(value, DecimalDigits::fromInteger(divisor), 2), shown);
}

} // namespace

DecimalDigits AnnexAmount::exact(const QVariant &cell)
{
    if (cell.isNull())
        return DecimalDigits();
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = cell.toDouble();
        // NaN and the infinities have no decimal value, so they are refused like text that is not
        // a number.
        if (!std::isfinite(value))
            throw notANumber(cell);
        return DecimalDigits::fromDouble(value);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
        // Every narrower integer type fits in qint64. ULongLong goes through its digit text,
        // because values above the qint64 maximum would not survive toLongLong.
        return DecimalDigits::fromInteger(cell.toLongLong());
    case QMetaType::ULongLong:
        return DecimalDigits::fromParts(false, QByteArray::number(cell.toULongLong()), {});
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = cell.toString().trimmed();
        if (text.isEmpty())
            return DecimalDigits();
        const std::optional<DecimalDigits> value
            = text.contains(u',') ? parseDecimalPtBr(text) : DecimalDigits::fromText(text);
        if (value)
            return *value;
        break;
    }
    default:
        break;
    }
    // Reached by text that does not parse and by any other type, such as a bool or a date.
    throw notANumber(cell);
}

double AnnexAmount::divided(const QVariant &cell, int divisor)
{
    // A null cell returns 0 before the divisor is checked, so a null cell never throws even with a
    // bad divisor.
    if (cell.isNull())
        return 0.0;
    return dividedAndStored(exact(cell), divisor, cell.toString());
}

bool AnnexAmount::positive(const QVariant &cell)
{
    const DecimalDigits value = exact(cell);
    return !value.isNegative() && !value.isZero();
}

double AnnexAmount::divided(const DecimalDigits &value, int divisor)
{
    return dividedAndStored(value, divisor, value.toString());
}

double AnnexAmount::percentage(const QVariant &part, const QVariant &base)
{
    const DecimalDigits divisor = exact(base);
    // The part is read only when the base is not zero, so a non-numeric part over a zero base
    // gives 0 without an error.
    if (divisor.isZero())
        return 0.0;
    // Shifting the part two places multiplies it by 100: a part of 1 over a base of 3 gives 100 /
    // 3, which rounds to 33.33.
    const DecimalDigits ratio = *DecimalDigits::quotient(exact(part).timesPowerOfTen(2), divisor, 2);
    return stored(ratio, ratio.toString());
}

DecimalDigits AnnexAmount::shareOf(const QVariant &cell, int percent)
{
    const std::optional<qint64> cents = exact(cell).toScaled(2);
    if (!cents || *cents >= kExactCents || *cents <= -kExactCents)
        throw AppError(QStringLiteral("Valor fora do limite no cálculo do anexo: \"%1\".").arg(cell.toString()));
    // Cents × percent carries 2 + 2 implied decimals. For 1234.56 at 25 %, 123456 × 25 = 3086400,
    // which shifted 4 places is 308.6400, still unrounded.
    return DecimalDigits::fromInteger(*cents * percent).timesPowerOfTen(-4);
}

double AnnexAmount::sum(const QList<QVariant> &cells)
{
    DecimalDigits total;
    for (const QVariant &cell : cells)
        total = total + exact(cell);
    // The cells are summed exactly first, and the single division by 1 rounds the total once. An
    // empty list gives 0.
    return divided(total, 1);
}

double AnnexAmount::percentOf(const QVariant &value, const QVariant &percent)
{
    // Both read exactly at 4 decimals (stored amounts have 2, limit percentages 1 or 2), so
    // their product, taken digit by digit, is exact and is rounded once.
    const std::optional<qint64> v = exact(value).toScaled(4);
    const std::optional<qint64> p = exact(percent).toScaled(4);
    if (!v || !p)
        throw AppError(QStringLiteral("Valor fora do limite no cálculo do anexo: \"%1\" x %2%.")
                           .arg(value.toString(), percent.toString()));
    // productDigits works on magnitudes, so the sign is set here, and a zero product stays
    // non-negative.
    const bool negative = *v != 0 && *p != 0 && (*v < 0) != (*p < 0);
    const DecimalDigits exactProduct
        = DecimalDigits::fromParts(negative, productDigits(*v, *p), {}).timesPowerOfTen(-8);
    const DecimalDigits result = *DecimalDigits::quotient(exactProduct, DecimalDigits::fromInteger(100), 2);
    return stored(result, result.toString());
}

} // namespace vqt

/*
 * Numeric helpers: zero padding, month length, the leap-year rule, decimal rounding and a choice
 * between two variants.
 */
#include "core/number_helpers.h"

#include "core/app_error.h"
#include "core/text_helpers.h"
#include "platform/text/decimal_digits.h"

#include <QDate>
#include <cmath>

namespace vqt {

QString StrZero(qint64 value, int width)
{
    const QString s = ZerosEsquerda(QString::number(value), width);
    // Cutting from the right keeps the last `width` characters, which is why a longer number loses
    // its leading digits.
    return s.right(qMax(0, width));
}

int UltimoDiaMes(int month, int year)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        throw AppError(
            QStringLiteral("Mês inválido: ") + QString::number(month) + u'/' + QString::number(year));
    return first.daysInMonth();
}

bool AnoBissexto(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

double Arredonda(double value, int decimals)
{
    // NaN and infinities are returned unchanged, because there is no decimal form to round.
    if (!std::isfinite(value))
        return value;
    // `decimals` is clamped to 0–18 before rounding.
    const DecimalDigits rounded = DecimalDigits::fromDouble(value).rounded(qBound(0, decimals, 18));
    // A result that rounds to zero returns a plain 0.0, so Arredonda(-0.001, 2) gives 0.0.
    if (rounded.isZero())
        return 0.0;
    return rounded.toString().toDouble();
}

Money Arredonda(const Money &value, int decimals)
{
    return value.rounded(decimals);
}

QVariant IIfVariant(bool flag, const QVariant &a, const QVariant &b)
{
    return flag ? a : b;
}

} // namespace vqt

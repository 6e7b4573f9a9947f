#include "annexes/engine/annex_amount.h"

#include "core/app_error.h"
#include "platform/text/money.h"

#include <stdexcept>

namespace vqt {

namespace {

Money readMoney(const QVariant &cell)
{
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Money::fromDouble(cell.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Whole numbers, scaled with overflow checks.
        return Money::fromCents(cell.toLongLong()).multipliedBy(100);
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = cell.toString().trimmed();
        if (text.isEmpty())
            return Money();
        if (const auto money = Money::fromString(text))
            return *money;
        break;
    }
    default:
        break;
    }
    throw AppError(
        QStringLiteral("Valor não numérico no resultado da consulta: \"%1\".").arg(cell.toString()));
}

} // namespace

double AnnexAmount::divided(const QVariant &cell, int divisor)
{
    if (cell.isNull())
        return 0.0;
    if (divisor <= 0)
        throw AppError(QStringLiteral("Divisor inválido (%1).").arg(divisor));
    Money amount;
    try {
        amount = readMoney(cell);
    } catch (const AppError &) {
        throw;
    } catch (const std::exception &) {
        throw AppError(
            QStringLiteral("Valor fora do limite no resultado da consulta: \"%1\".").arg(cell.toString()));
    }
    // Ten-thousandths to cents of the divided value: units / (100 * divisor), halves away from zero.
    const qint64 denominator = qint64(100) * divisor;
    const qint64 units = amount.units();
    qint64 cents = units / denominator;
    const qint64 remainder = units % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator)
        cents += units < 0 ? -1 : 1;
    return cents == 0 ? 0.0 : static_cast<double>(cents) / 100.0;
}

} // namespace vqt

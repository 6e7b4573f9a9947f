/*
 * Validates the period arguments RGF annexes 2 and 4 take at creation, and builds the three-column
 * key that their rows are stored under and replaced by.
 */
#include "annexes/engine/rgf_period_key.h"

#include "annexes/engine/annex_run_context.h"
#include "core/app_error.h"

namespace vqt {

QString RgfPeriodKey::checkedSemestral(const QString &semestral, const QString &annex)
{
    // An exact, case-sensitive match: "s" or " S" is refused.
    if (semestral != QLatin1String("S") && semestral != QLatin1String("N"))
        throw AppError(QStringLiteral("Periodicidade inválida para o %1: \"%2\" (use S ou N).").arg(annex, semestral));
    return semestral;
}

QString RgfPeriodKey::checkedPeriod(const QString &period, int last, const QString &annex)
{
    bool ok = false;
    // Blanks are trimmed, and the number is returned rebuilt. So " 2 " with last 3 gives "2",
    // while "1.5", "A" or "4" throw.
    const int q = period.trimmed().toInt(&ok);
    if (!ok || q < 1 || q > last)
        throw AppError(QStringLiteral("Período inválido para o %1: \"%2\".").arg(annex, period));
    return QString::number(q);
}

AnnexStamps RgfPeriodKey::key(const AnnexRunContext &ctx, const QString &semestral)
{
    return { { QStringLiteral("QUADRIMESTRE"), ctx.period }, { QStringLiteral("LAYOUT_STN"), ctx.layout },
        { QStringLiteral("SEMESTRAL"), semestral } };
}

} // namespace vqt

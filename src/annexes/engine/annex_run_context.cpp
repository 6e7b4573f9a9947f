#include "annexes/engine/annex_run_context.h"

#include "core/app_error.h"

namespace vqt {

void AnnexRunContext::checkDivisor(int divisor)
{
    // Every amount is divided by it: 0 would store infinities, a negative one flip signs.
    if (divisor <= 0)
        throw AppError(QStringLiteral("Divisor inválido (%1): os valores dos anexos são divididos por ele; "
                                      "informe 1 (R$ 1) ou 1000 (R$ Milhares).")
                           .arg(divisor));
}

QDate AnnexRunContext::checkedDate(const QString &text, const QString &what)
{
    const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (text.size() != 10 || !date.isValid())
        throw AppError(QStringLiteral("%1 inválida: \"%2\" (informe dd.mm.aaaa).").arg(what, text));
    return date;
}

void AnnexRunContext::checkBimester(const QString &bimester)
{
    if (bimester.size() != 1 || bimester < QLatin1String("1") || bimester > QLatin1String("6"))
        throw AppError(QStringLiteral("Bimestre inválido: \"%1\" (informe de 1 a 6).").arg(bimester));
}

QString AnnexRunContext::checkedLayout(const QString &layout)
{
    const QString l = layout.trimmed();
    if (l.isEmpty())
        return QStringLiteral("S");
    if (l.size() != 1 || !l.at(0).isLetter())
        throw AppError(QStringLiteral("Layout inválido: \"%1\" (uma letra; \"S\" o da STN).").arg(layout));
    return l;
}

} // namespace vqt

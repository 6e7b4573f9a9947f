/*
 * Builds the period captions of the annex reports from the program's month names. bimonthly and
 * januaryTo give January-to-month texts, and windowCaption turns a month-and-year header value
 * into a short caption.
 */
#include "annexes/engine/annex_period_text.h"

#include "core/app_error.h"
#include "core/month_names.h"
#include "core/number_helpers.h"

namespace vqt {

QString AnnexPeriodText::bimonthly(int bimester, int year, const QString &reference)
{
    if (bimester < 1 || bimester > 6)
        throw AppError(QStringLiteral("Bimestre inválido: %1.").arg(bimester));
    // Bimester b ends in month 2·b, so bimester 3 names month 6.
    return QStringLiteral("PERIODO: Janeiro a ") + MesesExtenso(2 * bimester) + u' ' + QString::number(year)
        + QStringLiteral("/BIMESTRE ") + reference;
}

QString AnnexPeriodText::januaryTo(int month)
{
    return QStringLiteral("Jan a ") + monthAbbreviation(month);
}

QString AnnexPeriodText::monthAbbreviation(int month)
{
    return MesesExtenso(month).left(3);
}

QString AnnexPeriodText::windowCaption(int headerValue)
{
    if (headerValue <= 0)
        return {};
    // Zero-padding to six digits puts the month in the first two: 52021 becomes "052021", giving
    // month 5 and year "2021".
    const QString digits = StrZero(headerValue, 6);
    const QString month = monthAbbreviation(digits.left(2).toInt()).toUpper();
    if (month.isEmpty())
        return {};
    return month + u'/' + digits.mid(2, 4);
}

} // namespace vqt

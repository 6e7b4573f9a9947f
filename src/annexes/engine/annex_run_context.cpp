/*
 * Checks the values a user enters to start an annex run and turns each bad one into an AppError
 * whose text names the annex and the form expected. checkedDay only formats what checkedDate
 * accepted, so the SQL receives a date the module wrote itself.
 */
#include "annexes/engine/annex_run_context.h"

#include "core/app_error.h"

#include <QDate>
#include <QRegularExpression>

namespace vqt {

void AnnexRunContext::checkDivisor(int divisor)
{
    // Every amount is divided by it: 0 would store infinities, a negative one flip signs.
    if (divisor <= 0)
        throw AppError(QStringLiteral("Divisor inválido (%1): os valores dos anexos são divididos por ele; "
                                      "informe 1 (R$ 1) ou 1000 (R$ Milhares).")
                           .arg(divisor));
}

QString AnnexRunContext::checkedDay(const QString &text, const QString &annex, const char *argument)
{
    return checkedDate(text, annex, argument).toString(QStringLiteral("dd.MM.yyyy"));
}

QDate AnnexRunContext::checkedDate(const QString &text, const QString &annex, const char *argument)
{
    // The pattern fixes the shape of two, two and four digits. QDate then refuses days the pattern
    // lets through, such as "31.02.2022".
    static const QRegularExpression form(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!form.match(text.trimmed()).hasMatch() || !date.isValid())
        throw AppError(QStringLiteral("Data inválida para o %1 (%2): \"%3\". Informe dd.mm.aaaa.")
                           .arg(annex, QLatin1String(argument), text));
    return date;
}

QString AnnexRunContext::checkedBimester(const QString &text, const QString &annex)
{
    const QString b = text.trimmed();
    // Exactly one character from '1' to '6' passes: " 3 " gives "3", while "0", "7", "12" and an
    // empty text are refused.
    if (b.size() != 1 || b.at(0) < u'1' || b.at(0) > u'6')
        throw AppError(QStringLiteral("Bimestre inválido para o %1: \"%2\". Informe de 1 a 6.").arg(annex, text));
    return b;
}

QString AnnexRunContext::checkedLayout(const QString &text, const QString &annex)
{
    // A blank entry counts as "S", and "t" becomes "T". The check above 127 refuses accented
    // letters such as "É", which isLetter accepts.
    const QString layout = text.trimmed().isEmpty() ? QStringLiteral("S") : text.trimmed().toUpper();
    if (layout.size() != 1 || !layout.at(0).isLetter() || layout.at(0).unicode() > 127)
        throw AppError(
            QStringLiteral("Layout inválido para o %1: \"%2\". Informe uma letra (S = STN).").arg(annex, text));
    return layout;
}

} // namespace vqt

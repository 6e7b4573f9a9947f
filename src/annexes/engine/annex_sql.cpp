/*
 * Builds pieces of the annexes' SQL texts: quoted date literals, conditions joined by AND after
 * their optional leading AND is cut, alias rewrites and doubled quotes.
 */
#include "annexes/engine/annex_sql.h"

#include "core/app_error.h"

#include <QRegularExpression>

namespace vqt {

QString AnnexSql::date(const QDate &date)
{
    // An invalid QDate would format as an empty text and give the literal '', so it is refused
    // here.
    if (!date.isValid())
        throw AppError(QStringLiteral("Data inválida na consulta do anexo."));
    return u'\'' + date.toString(QStringLiteral("dd.MM.yyyy")) + u'\'';
}

QString AnnexSql::withoutLeadingAnd(const QString &term)
{
    QString t = term.trimmed();
    // Only "AND" as a word is cut: "ANDAR = 1" stays whole, " and X = 1 " gives "X = 1", and a
    // lone "AND" gives an empty term.
    if (t.startsWith(QLatin1String("AND "), Qt::CaseInsensitive) || t.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
        t = t.mid(3).trimmed();
    return t;
}

QString AnnexSql::conjunction(const QStringList &terms)
{
    QStringList parts;
    for (const QString &term : terms) {
        const QString t = withoutLeadingAnd(term);
        // Each term gets its own parentheses, so an OR inside one term cannot escape the AND
        // between the terms.
        if (!t.isEmpty())
            parts << u'(' + t + u')';
    }
    return parts.join(QStringLiteral(" AND "));
}

QString AnnexSql::where(const QStringList &terms)
{
    const QString c = conjunction(terms);
    // When every term is empty, no WHERE is added at all and the statement stays unfiltered.
    return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c;
}

QString AnnexSql::onAlias(QString text, const QString &from, const QString &to)
{
    // Only the alias itself: "Y." in "COALESCE(Y.CATEC" but not in "TABPODERY.NOME".
    const QRegularExpression alias(QStringLiteral("(?<![A-Za-z0-9_$])") + QRegularExpression::escape(from)
        + QStringLiteral("\\."));
    return text.replace(alias, to + u'.');
}

QString AnnexSql::quoted(QString text)
{
    return text.replace(u'\'', QStringLiteral("''"));
}

} // namespace vqt

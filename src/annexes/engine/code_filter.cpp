/*
 * Turns include and exclude code patterns into an SQL condition text. Within each group, the
 * include tests are ORed and the negated exclude tests are ANDed on. on() ORs the groups together
 * and ANDs the global exceptions onto the result, adding parentheses only around several terms or
 * where exclusions follow. expand unfolds brace lists into plain patterns, and withoutPoints
 * copies the filter with every dot removed.
 */
#include "annexes/engine/code_filter.h"

#include "annexes/engine/annex_sql.h"

namespace vqt {

namespace {

QString test(const QString &column, const QString &pattern, bool negated)
{
    // "~" uses the rest as the whole LIKE pattern and "=" compares exactly; any other pattern gets
    // a trailing % and so matches as a prefix.
    if (pattern.startsWith(u'~'))
        return QStringLiteral("(%1 %2 '%3')")
            .arg(column, negated ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE"), AnnexSql::quoted(pattern.mid(1)));
    if (pattern.startsWith(u'='))
        return QStringLiteral("(%1 %2 '%3')")
            .arg(column, negated ? QStringLiteral("<>") : QStringLiteral("="), AnnexSql::quoted(pattern.mid(1)));
    return QStringLiteral("(%1 %2 '%3%')")
        .arg(column, negated ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE"), AnnexSql::quoted(pattern));
}

QString alternatives(const QString &column, const QStringList &patterns)
{
    QStringList tests;
    for (const QString &p : patterns)
        tests << test(column, p, false);
    // A single test is returned bare; several are ORed inside one pair of parentheses.
    return tests.size() == 1 ? tests.first() : u'(' + tests.join(QStringLiteral(" OR ")) + u')';
}

QString exclusions(const QString &column, const QStringList &patterns)
{
    QString text;
    for (const QString &p : patterns)
        text += QStringLiteral(" AND ") + test(column, p, true);
    return text;
}

QStringList pointless(QStringList patterns)
{
    // For example, "4.5.__.66" becomes "45__66".
    for (QString &p : patterns)
        p.remove(u'.');
    return patterns;
}

} // namespace

CodeFilter::CodeFilter(const QStringList &include, const QStringList &exclude)
{
    orAny(include, exclude);
}

CodeFilter &CodeFilter::orAny(const QStringList &include, const QStringList &exclude)
{
    // An empty include list adds no group, so a filter given only exclusions stays empty and on()
    // returns no condition.
    if (!include.isEmpty())
        m_groups << Group { include, exclude };
    return *this;
}

CodeFilter &CodeFilter::except(const QStringList &exclude)
{
    m_except << exclude;
    return *this;
}

QString CodeFilter::on(const QString &column) const
{
    if (m_groups.isEmpty())
        return {};
    QStringList groups;
    for (const Group &g : m_groups) {
        const QString text = alternatives(column, g.include) + exclusions(column, g.exclude);
        groups << (g.exclude.isEmpty() ? text : u'(' + text + u')');
    }
    const QString any = groups.size() == 1 ? groups.first() : u'(' + groups.join(QStringLiteral(" OR ")) + u')';
    // With exceptions the shape is "(" + groups + " AND (col NOT LIKE ...)" + ")", so the
    // exceptions apply to every alternative at once.
    return m_except.isEmpty() ? any : u'(' + any + exclusions(column, m_except) + u')';
}

CodeFilter CodeFilter::withoutPoints() const
{
    CodeFilter f;
    for (const Group &g : m_groups)
        f.m_groups << Group { pointless(g.include), pointless(g.exclude) };
    f.m_except = pointless(m_except);
    return f;
}

QStringList CodeFilter::expand(const QString &pattern)
{
    const qsizetype open = pattern.indexOf(u'{');
    // close is searched from open, so a "}" before the first "{" is ignored; if either brace is
    // absent, the pattern comes back whole.
    const qsizetype close = pattern.indexOf(u'}', open);
    if (open < 0 || close < 0)
        return { pattern };
    QStringList result;
    const QString head = pattern.left(open);
    const QString tail = pattern.mid(close + 1);
    // Only the first brace group is split here, and recursion expands any later ones:
    // "1{2,3}.{4,5}" gives "12.4", "12.5", "13.4", "13.5", with each choice trimmed.
    for (const QString &choice : pattern.mid(open + 1, close - open - 1).split(u','))
        result << expand(head + choice.trimmed() + tail);
    return result;
}

QStringList CodeFilter::expand(const QStringList &patterns)
{
    QStringList result;
    for (const QString &p : patterns)
        result << expand(p);
    return result;
}

} // namespace vqt

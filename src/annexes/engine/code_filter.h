#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vqt {

// A row filter over one code column (a revenue code, an expense nature, a ledger account,
// a funding source), written as the annexes' tables give it:
//
//   "11 except 1112.50.0, 1114.51.1"             CodeFilter({"11"}).except({"1112.50.0", "1114.51.1"})
//   "(4.5.__.66 except 4.5.91.66), 4.5.90.92.66" CodeFilter({"4.5.__.66"}, {"4.5.91.66"}).orAny({"4.5.90.92.66"})
//
// A pattern matches the codes that begin with it (LIKE 'p%'), "_" standing for any one
// character; a pattern written "=p" matches p exactly, one written "~p" matches p as a whole
// LIKE pattern ("~_.116.0060": any first character, nothing after). Patterns are the
// program's own.
class CodeFilter
{
public:
    CodeFilter() = default;
    // Codes beginning with one of `include` and with none of `exclude`.
    explicit CodeFilter(const QStringList &include, const QStringList &exclude = {});

    // Adds an alternative: or codes beginning with one of `include` and none of `exclude`.
    CodeFilter &orAny(const QStringList &include, const QStringList &exclude = {});
    // Codes beginning with one of `exclude` are left out of every alternative.
    CodeFilter &except(const QStringList &exclude);

    bool isEmpty() const { return m_groups.isEmpty(); }

    // The condition over `column` (an alias-qualified column or an expression such as
    // "REPLACE(P.CODRE, '.', '')"), without a leading AND; empty for an empty filter.
    QString on(const QString &column) const;

    // The same filter with the points of every pattern removed (for codes compared without
    // their points).
    CodeFilter withoutPoints() const;

    // "21__.__._.{2,4,5}" → "21__.__._.2", "21__.__._.4", "21__.__._.5": the annexes' lists
    // of intra-budget and other digits. A pattern without braces comes back alone.
    static QStringList expand(const QString &pattern);
    static QStringList expand(const QStringList &patterns);

private:
    struct Group
    {
        QStringList include;
        QStringList exclude;
    };
    QList<Group> m_groups;
    QStringList m_except;
};

} // namespace vqt

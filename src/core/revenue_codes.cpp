/*
 * Classifies revenue codes by their leading digits, both as C++ tests and as an SQL WHERE
 * fragment. isOrdinaryDeduction builds on isFundebDeduction, and isTaxRestitution builds on
 * isOrdinaryDeduction. ordinaryDeductionCondition spells out the same three prefix tests, so
 * queries and code agree.
 */
#include "core/revenue_codes.h"

#include <QStringList>

namespace vqt::RevenueCodes {

namespace {

const QString kDeduction = QStringLiteral("9");
const QString kEarlierYearsResources = QStringLiteral("999");
const QString kTaxDeduction = QStringLiteral("91");

// A function-local static, built on first use, so the list exists whenever another file's
// initialisation calls in.
const QStringList &fundebPrefixes()
{
    static const QStringList prefixes { QStringLiteral("95"), QStringLiteral("97") };
    return prefixes;
}

} // namespace

bool isIntraBudget(const QString &code)
{
    return code.startsWith(u'7') || code.startsWith(u'8');
}

bool isFundebDeduction(const QString &code)
{
    for (const QString &prefix : fundebPrefixes()) {
        if (code.startsWith(prefix))
            return true;
    }
    return false;
}

bool isOrdinaryDeduction(const QString &code)
{
    // "9121.01" passes. "999..." fails, and so does "9511", as FUNDEB. An empty code fails at the
    // first test.
    return code.startsWith(kDeduction) && !code.startsWith(kEarlierYearsResources)
        && !isFundebDeduction(code);
}

bool isTaxRestitution(const QString &code)
{
    return isOrdinaryDeduction(code) && code.startsWith(kTaxDeduction);
}

QString ordinaryDeductionCondition(const QString &column)
{
    const auto like = [&column](const QString &prefix, bool negated) {
        return QStringLiteral("(%1 %2LIKE '%3%')")
            .arg(column, negated ? QStringLiteral("NOT ") : QString(), prefix);
    };
    // The terms follow the C++ test's order: the 9 prefix, then the 999 exclusion, then one NOT
    // LIKE for each FUNDEB prefix.
    QStringList terms { like(kDeduction, false), like(kEarlierYearsResources, true) };
    for (const QString &prefix : fundebPrefixes())
        terms << like(prefix, true);
    return terms.join(QStringLiteral(" AND "));
}

} // namespace vqt::RevenueCodes

// Row conditions of RREO annex 4: revenue codes, expense elements, ledger accounts.
#include "annexes/rreo/anexo04/anexo4_conditions.h"

#include <utility>

namespace vqt {

namespace {

using Codes = Anexo4Conditions::Codes;
using ExpenseRow = Anexo4Conditions::ExpenseRow;

// A revenue row of the annex and the code patterns its query matches, one set per exercise: `row`
// is the catalogue row number, `current` and `previous` the two pattern sets that `revenue` picks
// between by year.
struct RevenueRow
{
    // Looked up by equality in `revenue`, so each number appears at most once per table; the first
    // match wins.
    int row;
    // For the 2019 table, the codes of 2019 and 2020; for the 2021 table, the codes of 2021.
    Codes current;
    // For the 2019 table, the codes used only for the previous exercise of 2019; for the 2021
    // table, the codes used for 2022.
    Codes previous;
};

// 2019 and 2020 (current exercise; the previous exercise's codes of 2019).
const RevenueRow kRevenue2019[] = {
    { 4, { { "1218.01.1%", "7218.01.1%", "1218.01.4%", "7218.01.4%", "1218.02.1%", "7218.02.1%", "1218.02.4%", "7218.02.4%" }, {} }, { { "1210.04.2%", "7210.04.2%", "1210.04.6%", "7210.04.6%" }, {} } },
    { 5, { { "1218.01.2%", "7218.01.2%", "1218.01.5%", "7218.01.5%", "1218.02.2%", "7218.02.2%", "1218.02.5%", "7218.02.5%" }, {} }, { { "1210.04.3%", "7210.04.3%", "1210.04.7%", "7210.04.7%" }, {} } },
    { 6, { { "1218.01.3%", "7218.01.3%", "1218.01.6%", "7218.01.6%", "1218.02.3%", "7218.02.3%", "1218.02.6%", "7218.02.6%" }, {} }, { { "1210.04.4%", "7210.04.4%", "1210.04.8%", "7210.04.8%" }, {} } },
    { 8, { { "1218.05.1%", "7218.05.1%", "1218.06.1%", "7218.06.1%" }, {} }, { { "1218.02.2%", "7218.02.2%" }, {} } },
    { 9, { { "1218.05.2%", "7218.05.2%", "1218.06.2%", "7218.06.2%" }, {} }, { { "1218.02.3%", "7218.02.3%" }, {} } },
    { 10, { { "1218.05.3%", "7218.05.3%", "1218.06.3%", "7218.06.3%" }, {} }, { { "1218.02.4%", "7218.02.4%" }, {} } },
    { 13, { { "1218.03.1%", "7218.03.1%", "1218.03.4%", "7218.03.4%", "1218.04.1%", "7218.04.1%", "1218.04.4%", "7218.04.4%" }, {} }, { { "1210.04.1%", "7210.04.1%", "1210.04.5%", "7210.04.5%", "7218.01.1%" }, {} } },
    { 14, { { "1218.03.2%", "7218.03.2%", "1218.03.5%", "7218.03.5%", "1218.04.2%", "7218.04.2%", "1218.04.5%", "7218.04.5%" }, {} }, { { "1218.01.2%", "7218.01.2%" }, {} } },
    { 15, { { "1218.03.3%", "7218.03.3%", "1218.03.6%", "7218.03.6%", "1218.04.3%", "7218.04.3%", "1218.04.6%", "7218.04.6%" }, {} }, { { "1218.01.3%", "7218.01.3%" }, {} } },
    { 17, { { "1218.07.1%", "7218.07.1%", "1218.08.1%", "7218.08.1%" }, {} }, { { "1218.02.1%", "7218.02.1%" }, {} } },
    { 18, { { "1218.07.2%", "7218.07.2%", "1218.08.2%", "7218.08.2%" }, {} }, { { "1218.02.5%", "7218.02.5%" }, {} } },
    { 19, { { "1218.07.3%", "7218.07.3%", "1218.08.3%", "7218.08.3%" }, {} }, { { "1218.02.6%", "7218.02.6%" }, {} } },
    { 21, { { "131%", "731%" }, {} }, { { "131%", "731%" }, {} } },
    { 22, { { "132%", "732%" }, {} }, { { "132%", "732%" }, {} } },
    { 23, { { "13%", "73%" }, { "131%", "731%", "132%", "732%" } }, { { "13%", "73%" }, { "131%", "731%", "132%", "732%" } } },
    { 24, { { "16%", "76%" }, {} }, { { "16%", "76%" }, {} } },
    { 26, { { "1990.03.1%", "7990.03.1%" }, {} }, { { "1990.03%", "7990.03%" }, {} } },
    { 27, { { "1990.01.1%", "7990.01.1%" }, {} }, { { "1990.01.1%", "7990.01.1%" }, {} } },
    { 28, { { "19%", "79%", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%", "2___.__._.7%", "2___.__._.8%" }, { "1990.03.1%", "1990.01.1%", "7990.01.1%" } }, { { "19%", "79%" }, { "1990.03%", "1990.01.1%", "7990.01.1%" } } },
    { 30, { { "22%", "82%" }, { "22__.__._.2%", "22__.__._.4%", "22__.__._.5%", "22__.__._.6%", "22__.__._.7%", "22__.__._.8%", "82__.__._.2%", "82__.__._.4%", "82__.__._.5%", "82__.__._.6%", "82__.__._.7%", "82__.__._.8%" } }, { { "22%", "82%" }, {} } },
    { 31, { { "23%", "83%" }, { "23__.__._.2%", "23__.__._.4%", "23__.__._.5%", "23__.__._.6%", "23__.__._.7%", "23__.__._.8%", "83__.__._.2%", "83__.__._.4%", "83__.__._.5%", "83__.__._.6%", "83__.__._.7%", "83__.__._.8%" } }, { { "23%", "83%" }, {} } },
    { 32, { { "2%", "8%" }, { "22%", "82%", "23%", "83%", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%", "2___.__._.7%", "2___.__._.8%", "8___.__._.2%", "8___.__._.4%", "8___.__._.5%", "8___.__._.6%", "8___.__._.7%", "8___.__._.8%" } }, { { "2%", "8%" }, { "22%", "82%", "23%", "83%" } } },
};

// 2021 (first) and 2022 (second); in 2022 no intra-budget capital code ("8...").
const RevenueRow kRevenue2021[] = {
    { 3, { { "1218.01.1%", "1218.01.4%", "1218.02.1%", "1218.02.4%" }, {} }, { { "1215.01.1%", "1215.01.4%", "1215.03%", "7215.01.1%", "7215.01.4%", "7215.03%" }, {} } },
    { 4, { { "1218.01.2%", "1218.01.5%", "1218.02.2%", "1218.02.5%" }, {} }, { { "1215.01.2%", "1215.01.5%", "7215.01.2%", "7215.01.5%" }, {} } },
    { 5, { { "1218.01.3%", "1218.01.6%", "1218.02.3%", "1218.02.6%" }, {} }, { { "1215.01.3%", "1215.01.6%", "7215.01.3%", "7215.01.6%" }, {} } },
    { 7, { { "1218.03.1%", "7218.03.1%", "1218.03.4%", "7218.03.4%", "1218.04.1%", "7218.04.1%", "1218.04.4%", "7218.04.4%" }, {} }, { { "1215.02.1%", "1215.02.2%", "1215.51.1%", "7215.02.1%", "7215.02.2%", "7215.51.1%" }, {} } },
    { 8, { { "1218.03.2%", "7218.03.2%", "1218.03.5%", "7218.03.5%", "1218.04.2%", "7218.04.2%", "1218.04.5%", "7218.04.5%" }, {} }, { { "1215.50.1%", "1215.50.3%", "1215.51.2%", "7215.50.1%", "7215.50.3%", "7215.51.2%" }, {} } },
    { 9, { { "1218.03.3%", "7218.03.3%", "1218.03.6%", "7218.03.6%", "1218.04.3%", "7218.04.3%", "1218.04.6%", "7218.04.6%" }, {} }, { { "1215.50.2%", "1215.50.4%", "1215.51.3%", "7215.50.2%", "7215.50.4%", "7215.51.3%" }, {} } },
    { 11, { { "131%", "731%" }, {} }, { { "131%", "731%" }, {} } },
    { 12, { { "132%", "732%" }, {} }, { { "132%", "732%" }, {} } },
    { 13, { { "13%", "73%" }, { "131%", "731%", "132%", "732%" } }, { { "13%", "73%" }, { "131%", "731%", "132%", "732%" } } },
    { 14, { { "16%", "76%" }, {} }, { { "16%", "76%" }, {} } },
    { 16, { { "1990.03.1%" }, {} }, { { "1999.03%", "7999.03%" }, {} } },
    { 17, { { "1990.01.1%", "7990.01.1%" }, {} }, { { "1999.01%", "7999.01%" }, {} } },
    { 18, { { "19%", "79%", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%", "2___.__._.7%", "2___.__._.8%" }, { "1990.03.1%", "1990.01.1%", "7990.01.1%" } }, { { "19%", "79%" }, { "1999.03%", "1999.01%", "7999.01%", "7999.03%" } } },
    { 20, { { "22%", "82%" }, { "22__.__._.2%", "22__.__._.4%", "22__.__._.5%", "22__.__._.6%", "22__.__._.7%", "22__.__._.8%", "82__.__._.2%", "82__.__._.4%", "82__.__._.5%", "82__.__._.6%", "82__.__._.7%", "82__.__._.8%" } }, { { "22%" }, {} } },
    { 21, { { "23%", "83%" }, { "23__.__._.2%", "23__.__._.4%", "23__.__._.5%", "23__.__._.6%", "23__.__._.7%", "23__.__._.8%", "83__.__._.2%", "83__.__._.4%", "83__.__._.5%", "83__.__._.6%", "83__.__._.7%", "83__.__._.8%" } }, { { "23%" }, {} } },
    { 22, { { "2%", "8%" }, { "22%", "82%", "23%", "83%", "2___.__._.2%", "2___.__._.4%", "2___.__._.5%", "2___.__._.6%", "2___.__._.7%", "2___.__._.8%", "8___.__._.2%", "8___.__._.4%", "8___.__._.5%", "8___.__._.6%", "8___.__._.7%", "8___.__._.8%" } }, { { "2%" }, { "22%", "23%" } } },
};

// ---- Expense element lists (LIKE patterns on an element code).
const QStringList kCivilRetirements = { "3.1.90.01.01%", "3.1.90.01.06%", "3.1.90.01.18%", "3.1.90.01.51%",
    "3.1.90.01.99%", "3.1.90.91.09%", "3.1.90.91.15%", "3.1.90.91.23%", "3.1.90.91.28%", "3.1.90.92.01%",
    "3.1.90.94.03%" };
// Each list below holds SQL LIKE patterns on an expense element code; `_` matches one character
// and `%` any tail.
const QStringList kCivilPensions = { "3.1.90.03.01%", "3.1.90.03.03%", "3.1.90.03.05%", "3.1.90.03.51%",
    "3.1.90.03.99%", "3.1.90.91.10%", "3.1.90.91.16%", "3.1.90.91.30%", "3.1.90.91.36%", "3.1.90.92.03%",
    "3.1.90.92.59%", "3.1.90.94.13%" };
// Part of the exclusions of expense row 2 of 2019 and the commitment condition of row 8.
const QStringList kOtherCivilBenefits = { "3.1.90.05.01%", "3.1.90.05.03%", "3.1.90.05.05%", "3.1.90.05.07%",
    "3.1.90.05.09%", "3.1.90.05.10%", "3.1.90.05.98%", "3.1.90.92.05%" };
// Only the commitment side counts these; their dotation condition is always "-1%".
const QStringList kMilitaryReforms = { "3.1.90.01.21%", "3.1.90.01.23%", "3.1.90.01.26%", "3.1.90.01.52%",
    "3.1.90.01.89%", "3.1.90.91.12%", "3.1.90.91.18%", "3.1.90.91.24%", "3.1.90.91.29%", "3.1.90.94.04%" };
// The military lists feed the commitment side of rows 10 to 12 (2019) and 6 to 8 (2020).
const QStringList kMilitaryPensions = { "3.1.90.03.02%", "3.1.90.03.04%", "3.1.90.03.08%", "3.1.90.03.52%",
    "3.1.90.03.89%", "3.1.90.91.13%", "3.1.90.91.19%", "3.1.90.91.31%", "3.1.90.91.37%", "3.1.90.94.06%" };
// The last pattern leaves the modality open; `expense2019` row 2 swaps it for "3.1.90.05.99%" in
// its exclusion list.
const QStringList kOtherMilitaryBenefits = { "3.1.90.05.04%", "3.1.90.05.06%", "3.1.90.05.08%", "3.1.__.05.99%" };
// Compensation elements up to 2021; `expense2021` switches to `kCompensation2022` when the year is
// 2022 or later.
const QStringList kCompensation = { "3.3.90.98.00%", "3.3.91.98.00%" };
// Used in place of `kCompensation` from 2022, on both the commitment and the dotation side.
const QStringList kCompensation2022 = { "3.3.90.86.00%", "3.3.91.86.00%" };
// Other personnel elements of modality 90-adjacent groups, added as extra matches in the
// other-benefits conditions and, in 2020, as the whole row 11.
const QStringList kOtherPersonnelItems = { "3.1.20%", "3.1.22%", "3.1.30%", "3.1.31%", "3.1.32%", "3.1.35%",
    "3.1.36%", "3.1.40%", "3.1.41%", "3.1.42%", "3.1.45%", "3.1.46%", "3.1.50%", "3.1.60%", "3.1.67%", "3.1.70%",
    "3.1.71%", "3.1.72%", "3.1.73%", "3.1.74%", "3.1.75%", "3.1.76%", "3.1.80%", "3.1.91%", "3.1.93%", "3.1.95%",
    "3.1.96%", "3.1.99%" };
// The "other" sub-elements of the generic personnel elements (judicial sentences, earlier
// exercises, labour indemnities).
const QStringList kOtherGenericItems = { "3.1.90.91.99%", "3.1.90.92.99%", "3.1.90.94.99%" };
// The benefit elements that `otherBenefits` keeps out of its "3.1.90%" branch, so a benefit
// element counts in its own row and not again as an other benefit.
const QStringList kBenefitElements = { "3.1.90.01%", "3.1.90.03%", "3.1.90.91%", "3.1.90.92%", "3.1.90.94%" };

// The commitment code column up to 2021; `administration` and `treasury` use it for every year.
const QString kCommitment = QStringLiteral("Y.CATEC_STN");
// From 2022 the commitment falls back to Y.CATEC where Y.CATEC_STN is NULL.
const QString kCommitment2022 = QStringLiteral("COALESCE(Y.CATEC_STN, Y.CATEC)");
// The dotation side always falls back to D.CATEC where D.CATEC_STN is NULL, whatever the year.
const QString kDotation = QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)");

// Builds "((E LIKE 'a') OR (E LIKE 'b'))" for patterns a and b. An empty list gives "()", which is
// why `codesCondition` skips empty lists.
QString likeAny(const QString &expr, const QStringList &patterns)
{
    // The two-argument `arg` fills %1 and %2 in one pass, so the `%` wildcards inside a pattern
    // are not taken as placeholders.
    QStringList parts;
    for (const QString &p : patterns)
        parts << QStringLiteral("(%1 LIKE '%2')").arg(expr, p);
    // The outer parentheses keep the OR chain from binding with the AND that callers put around
    // it.
    return u'(' + parts.join(QStringLiteral(" OR ")) + u')';
}

// The dual of `likeAny`: true only when the expression matches none of the patterns, joined by
// AND.
QString likeNone(const QString &expr, const QStringList &patterns)
{
    QStringList parts;
    for (const QString &p : patterns)
        parts << QStringLiteral("(%1 NOT LIKE '%2')").arg(expr, p);
    return u'(' + parts.join(QStringLiteral(" AND ")) + u')';
}

// A single LIKE test in parentheses, so it can be joined with others without precedence surprises.
QString like(const QString &expr, const QString &pattern)
{
    return QStringLiteral("(%1 LIKE '%2')").arg(expr, pattern);
}

// Personnel outside the pension items: like "3.1%" and not like "3.1.90%".
QString personnelOutside90(const QString &expr)
{
    // `%1` appears twice; `arg` replaces every occurrence, so both tests run on the same
    // expression.
    return QStringLiteral("((%1 LIKE '3.1%') AND (%1 NOT LIKE '3.1.90%'))").arg(expr);
}

// Turns a condition into a fragment appended to an existing WHERE clause: leading " AND " and a
// trailing space, so consecutive fragments concatenate cleanly.
QString cond(const QString &text)
{
    return QStringLiteral(" AND ") + text + u' ';
}

// The other-benefits condition over E and L: the "other" generic sub-elements, or personnel
// of modality 90 outside the benefit elements, or any pattern of L.
QString otherBenefits(const QString &expr, const QStringList &list)
{
    // Shape: "(anyOther OR (E LIKE '3.1.90%' AND noneOfBenefits) OR anyOfList)". The middle branch
    // is parenthesised so its AND binds before the outer ORs.
    return u'(' + likeAny(expr, kOtherGenericItems) + QStringLiteral(" OR (") + like(expr, QStringLiteral("3.1.90%"))
        + QStringLiteral(" AND ") + likeNone(expr, kBenefitElements) + QStringLiteral(") OR ") + likeAny(expr, list)
        + u')';
}

// Both sides go through `cond`, so each field of the result starts with " AND " and can be
// appended directly.
ExpenseRow expenseRow(const QString &commitment, const QString &dotation)
{
    return { cond(commitment), cond(dotation) };
}

// Rows of the 2019 layout; any row not handled below (for example 1, 4, 5, 9, 13) has no condition
// and yields nullopt.
std::optional<ExpenseRow> expense2019(int r)
{
    // References to namespace constants, kept only to shorten the expressions below.
    const QString &c = kCommitment;
    const QString &d = kDotation;
    switch (r) {
    // Row 2 is current expense (element "3%") left after every benefit, compensation and
    // other-generic element is excluded, and without the personnel outside modality 90 that row 15
    // takes.
    case 2: {
        // Concatenation copies the lists, so the replacement below does not alter
        // `kOtherMilitaryBenefits`.
        QStringList benefits = kCivilRetirements + kCivilPensions + kOtherCivilBenefits + kMilitaryReforms
            + kMilitaryPensions + kOtherMilitaryBenefits;
        // `indexOf` finds the open-modality pattern coming from `kOtherMilitaryBenefits`;
        // replacing it narrows this exclusion to modality 90 only.
        benefits.replace(benefits.indexOf(QStringLiteral("3.1.__.05.99%")), QStringLiteral("3.1.90.05.99%"));
        // Added after the replacement so the compensation and generic "other" items are also kept
        // out of row 2.
        benefits += kCompensation + kOtherGenericItems;
        // The dotation side excludes whole groups with open modality ("3.1.__.01%" and so on)
        // instead of the itemised commitment lists.
        const QStringList dotationOut = { "3.3.90.98.00%", "3.3.91.98.00%", "3.1.__.01%", "3.1.__.03%", "3.1.__.05%",
            "3.1.90.91%", "3.1.90.92%", "3.1.90.94%" };
        return expenseRow(like(c, QStringLiteral("3%")) + QStringLiteral(" AND ") + likeNone(c, benefits)
                + QStringLiteral(" AND NOT ") + personnelOutside90(c),
            like(d, QStringLiteral("3%")) + QStringLiteral(" AND ") + likeNone(d, dotationOut)
                + QStringLiteral(" AND NOT ") + personnelOutside90(d));
    }
    // Row 3: capital expense, element "4%" on both sides.
    case 3:
        return expenseRow(like(c, QStringLiteral("4%")), like(d, QStringLiteral("4%")));
    // Civil benefit rows: itemised elements on the commitment side, a whole element group of any
    // modality on the dotation side.
    case 6:
        return expenseRow(likeAny(c, kCivilRetirements), like(d, QStringLiteral("3.1.__.01%")));
    case 7:
        return expenseRow(likeAny(c, kCivilPensions), like(d, QStringLiteral("3.1.__.03%")));
    case 8:
        return expenseRow(likeAny(c, kOtherCivilBenefits), like(d, QStringLiteral("3.1.__.05%")));
    // Military rows match dotation only for codes beginning "-1", which no element pattern in this
    // file shares.
    case 10:
        return expenseRow(likeAny(c, kMilitaryReforms), like(d, QStringLiteral("-1%")));
    case 11:
        return expenseRow(likeAny(c, kMilitaryPensions), like(d, QStringLiteral("-1%")));
    case 12:
        return expenseRow(likeAny(c, kOtherMilitaryBenefits), like(d, QStringLiteral("-1%")));
    // Compensation uses the same list on both sides.
    case 14:
        return expenseRow(likeAny(c, kCompensation), likeAny(d, kCompensation));
    // Row 15 takes the generic "other" sub-elements and the personnel outside modality 90 that row
    // 2 excludes, so the two rows do not overlap.
    case 15:
        return expenseRow(u'(' + likeAny(c, kOtherGenericItems) + QStringLiteral(" OR ") + personnelOutside90(c) + u')',
            personnelOutside90(d));
    // Any other row number yields nullopt.
    default:
        return std::nullopt;
    }
}

// Rows of the 2020 layout, numbered differently from 2019; `previous` selects the previous
// exercise's dotation patterns.
std::optional<ExpenseRow> expense2020(int r, bool previous)
{
    const QString &c = kCommitment;
    const QString &d = kDotation;
    switch (r) {
    // For the previous exercise the dotation group takes any modality ("3.1.__"), otherwise
    // modality 90 only.
    case 2:
        return expenseRow(likeAny(c, kCivilRetirements), like(d, previous ? "3.1.__.01%" : "3.1.90.01%"));
    case 3:
        return expenseRow(likeAny(c, kCivilPensions), like(d, previous ? "3.1.__.03%" : "3.1.90.03%"));
    case 4:
        return expenseRow(likeAny(c, kOtherCivilBenefits), like(d, previous ? "3.1.__.05%" : "3.1.90.05%"));
    // Military rows again match dotation only for codes beginning "-1".
    case 6:
        return expenseRow(likeAny(c, kMilitaryReforms), like(d, QStringLiteral("-1%")));
    case 7:
        return expenseRow(likeAny(c, kMilitaryPensions), like(d, QStringLiteral("-1%")));
    case 8:
        return expenseRow(likeAny(c, kOtherMilitaryBenefits), like(d, QStringLiteral("-1%")));
    case 10:
        return expenseRow(likeAny(c, kCompensation), likeAny(d, kCompensation));
    // Row 11: the previous exercise keeps the 2019 row-15 condition; the current exercise uses the
    // other personnel items on both sides.
    case 11:
        if (previous)
            return expenseRow(u'(' + likeAny(c, kOtherGenericItems) + QStringLiteral(" OR ") + personnelOutside90(c) + u')',
                personnelOutside90(d));
        return expenseRow(likeAny(c, kOtherPersonnelItems), likeAny(d, kOtherPersonnelItems));
    // Rows not handled above yield nullopt.
    default:
        return std::nullopt;
    }
}

// Rows of the 2021 and 2022 layouts; `year` only switches the commitment expression, the
// compensation list and the extra row-6 items for 2022 and later.
std::optional<ExpenseRow> expense2021(int year, int r, bool previous)
{
    // From 2022 the commitment falls back to CATEC through COALESCE; 2021 uses CATEC_STN alone.
    const QString &c = year >= 2022 ? kCommitment2022 : kCommitment;
    const QString &d = kDotation;
    // A reference to one of two namespace lists, chosen once for rows 5 and 6.
    const QStringList &compensation = year >= 2022 ? kCompensation2022 : kCompensation;
    switch (r) {
    // Rows 2 and 3 follow the 2020 pattern: modality 90 dotation for the current exercise, any
    // modality for the previous.
    case 2:
        return expenseRow(likeAny(c, kCivilRetirements), like(d, previous ? "3.1.__.01%" : "3.1.90.01%"));
    case 3:
        return expenseRow(likeAny(c, kCivilPensions), like(d, previous ? "3.1.__.03%" : "3.1.90.03%"));
    // Row 5 takes the year's compensation list on both sides.
    case 5:
        return expenseRow(likeAny(c, compensation), likeAny(d, compensation));
    // Row 6 gathers other benefits; the previous exercise uses the plain personnel list with
    // personnel-outside-90 dotation.
    case 6: {
        if (previous)
            return expenseRow(otherBenefits(c, kOtherPersonnelItems), personnelOutside90(d));
        // A copy, so the additions below leave `kOtherPersonnelItems` unchanged.
        QStringList list = kOtherPersonnelItems;
        list << QStringLiteral("3.3.91.39%");
        if (year >= 2022)
            list << QStringLiteral("3.3.91.92.39%") << QStringLiteral("3.3.90.39%") << QStringLiteral("3.3.90.47%")
                 << QStringLiteral("3.3.90.92.39%") << QStringLiteral("3.3.90.92.47%")
                 << QStringLiteral("3.1.90.92.91%") << QStringLiteral("3.1.90.92.94%");
        // The dotation follows the commitment condition exactly, "3.3" codes included.
        const QString both = otherBenefits(kCommitment2022, list);
        // Unlike rows 2 to 5, both fragments are built on the COALESCE commitment expression
        // whatever the year, and the same text is used for both fields.
        return expenseRow(both, both);
    }
    // Rows not handled above yield nullopt.
    default:
        return std::nullopt;
    }
}

// Builds "((balco LIKE 'a') or (balco LIKE 'b')) " on the ledger account column; a pattern without
// a trailing % matches that account exactly.
QString accountsAny(const QStringList &patterns)
{
    QStringList parts;
    for (const QString &p : patterns)
        parts << QStringLiteral("(balco LIKE '%1')").arg(p);
    // The trailing space lets callers append further SQL directly.
    return u'(' + parts.join(QStringLiteral(" or ")) + QStringLiteral(") ");
}

// Wraps the account alternatives and additionally requires the fund column to match `fund`, e.g.
// "_.800%" for any single leading character followed by ".800".
QString withFund(const QStringList &patterns, const char *fund)
{
    // `fund` is a narrow literal, converted with QLatin1String.
    return u'(' + accountsAny(patterns) + QStringLiteral(") AND (FONTE_STN LIKE '") + QLatin1String(fund)
        + QStringLiteral("') ");
}

// The "other current revenue" codes of the SP layout's row 11, which excludes "199903%" because
// row 6 counts it.
const QStringList kSpRevenueOther = { "1216%", "1219%", "16%", "19%" };

} // namespace

// Looks up the row in the year's table. Example: revenue(2019, 8, true) gives the `previous` set
// {"1218.02.2%", "7218.02.2%"}, while revenue(2020, 8, true) gives the `current` set, since only
// 2019 honours `previous`.
std::optional<Anexo4Conditions::Codes> Anexo4Conditions::revenue(int year, int row, bool previous)
{
    // 2019 and 2020 share one table; 2020 always takes `current`.
    if (year == 2019 || year == 2020) {
        for (const RevenueRow &r : kRevenue2019)
            if (r.row == row)
                return previous && year == 2019 ? r.previous : r.current;
    } else if (year == 2021 || year == 2022) {
        // For 2021 and 2022 the `previous` flag is ignored: the year alone picks the field (2021
        // `current`, 2022 `previous`).
        for (const RevenueRow &r : kRevenue2021)
            if (r.row == row)
                return year == 2021 ? r.current : r.previous;
    }
    // Years outside 2019 to 2022, or a row missing from the table, yield nullopt.
    return std::nullopt;
}

// Each non-empty list adds one fragment: {any: {"131%"}, none: {}} on Y.CODRE gives " AND
// ((Y.CODRE LIKE '131%')) "; with both lists empty the result is a single space, adding no
// condition.
QString Anexo4Conditions::codesCondition(const QString &expr, const Codes &codes)
{
    QString text;
    if (!codes.any.isEmpty())
        text += QStringLiteral(" AND ") + likeAny(expr, codes.any);
    if (!codes.none.isEmpty())
        text += QStringLiteral(" AND ") + likeNone(expr, codes.none);
    return text + u' ';
}

// The revenue row's own condition always tests Y.CODRE.
QString Anexo4Conditions::revenueRow(const Codes &codes)
{
    return codesCondition(QStringLiteral("Y.CODRE"), codes);
}

// A deduction entry: the code under Y must begin with 9, while the given codes are tested on
// X.CODRE.
QString Anexo4Conditions::revenueDeduction(const Codes &deducted)
{
    return QStringLiteral(" AND (Y.CODRE LIKE '9%')") + codesCondition(QStringLiteral("X.CODRE"), deducted);
}

// Dispatches by year; 2021 and 2022 share one function, which branches on the year internally;
// other years yield nullopt.
std::optional<Anexo4Conditions::ExpenseRow> Anexo4Conditions::expense(int year, int row, bool previous)
{
    switch (year) {
    case 2019:
        return expense2019(row);
    case 2020:
        return expense2020(row, previous);
    case 2021:
    case 2022:
        return expense2021(year, row, previous);
    default:
        return std::nullopt;
    }
}

// Conditions on Y.CATEC alone, with no dotation side, and an empty string rather than nullopt for
// rows without one.
QString Anexo4Conditions::expense2019Previous(int row)
{
    // A plain category code column here, unlike the CATEC_STN and COALESCE expressions used
    // elsewhere.
    const QString c = QStringLiteral("Y.CATEC");
    switch (row) {
    // Current expense with the benefit groups, element "3.3.__.08%" and the two "3.3.20" items
    // excluded, since rows 8, 14 and 15 count those.
    case 2:
        return cond(like(c, QStringLiteral("3%")) + QStringLiteral(" AND ")
            + likeNone(c,
                { "3.1.__.01%", "3.1.__.03%", "3.1.__.05%", "3.3.__.08%", "3.3.20.01.01%", "3.3.20.03.01%" }));
    case 3:
        return cond(like(c, QStringLiteral("4%")));
    case 6:
        return cond(like(c, QStringLiteral("3._.90.01%")));
    case 7:
        return cond(like(c, QStringLiteral("3._.90.03%")));
    case 8:
        return cond(likeAny(c, { "3.1.__.05%", "3.3.__.08%" }));
    // The three military rows share one pattern.
    case 10:
    case 11:
    case 12:
        return cond(like(c, QStringLiteral("9._.99.99%")));
    // Row 14 takes "3.3.20.01.01%", which row 2 excludes, plus any "3.3.__.98%" element.
    case 14:
        return cond(likeAny(c, { "3.3.20.01.01%", "3.3.__.98%" }));
    // Row 15 takes "3.3.20.03.01%", the other item row 2 excludes.
    case 15:
        return cond(like(c, QStringLiteral("3.3.20.03.01%")));
    // Any other row gives an empty string, so the caller appends no condition.
    default:
        return {};
    }
}

// Administration expense rows: 2020 has rows 1 and 2, 2021 and 2022 rows 2 to 4; anything else
// yields nullopt.
std::optional<Anexo4Conditions::ExpenseRow> Anexo4Conditions::administration(int year, int row)
{
    // Builds both fields from one pattern: the plain CATEC_STN commitment and the COALESCE
    // dotation, for every year including 2022.
    const auto same = [](const char *pattern) {
        return ExpenseRow { cond(like(kCommitment, QLatin1String(pattern))), cond(like(kDotation, QLatin1String(pattern))) };
    };
    // In 2020 the rows are current (1) and capital (2) expense.
    if (year == 2020) {
        if (row == 1)
            return same("3%");
        if (row == 2)
            return same("4%");
        return std::nullopt;
    }
    // From 2021 current expense is split into personnel (row 2) and the "3.2"/"3.3" groups (row
    // 3), with capital in row 4.
    if (year == 2021 || year == 2022) {
        switch (row) {
        case 2:
            return same("3.1%");
        case 3:
            return ExpenseRow { cond(likeAny(kCommitment, { "3.2%", "3.3%" })), cond(likeAny(kDotation, { "3.2%", "3.3%" })) };
        case 4:
            return same("4%");
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Treasury-covered pension expense rows, the same for every year: rows 1 and 2 use itemised
// commitment elements against a modality-90 dotation group.
std::optional<Anexo4Conditions::ExpenseRow> Anexo4Conditions::treasury(int row)
{
    switch (row) {
    case 1:
        return expenseRow(likeAny(kCommitment, kCivilRetirements), like(kDotation, QStringLiteral("3.1.90.01%")));
    case 2:
        return expenseRow(likeAny(kCommitment, kCivilPensions), like(kDotation, QStringLiteral("3.1.90.03%")));
    case 3:
        // Row 3 reuses `otherBenefits` with the plain personnel list.
        return expenseRow(otherBenefits(kCommitment, kOtherPersonnelItems), personnelOutside90(kDotation));
    // Rows other than 1 to 3 yield nullopt.
    default:
        return std::nullopt;
    }
}

// Returns the revenue fragment and the deduction fragment of a treasury row; both exclude the fund
// sources in `rppsSources`.
std::optional<std::pair<QString, QString>> Anexo4Conditions::treasuryRevenue(int row)
{
    // Function-local statics, built once on first call.
    static const QStringList contributions = { "1215.01%", "1215.02%", "1215.03%", "1215.50%", "1215.51%",
        "7215.01%", "7215.02%", "7215.03%", "7215.50%", "7215.51%" };
    // Fund source patterns: any single leading character followed by ".800" through ".803".
    static const QStringList rppsSources = { "_.800%", "_.801%", "_.802%", "_.803%" };
    const QString entity8 = QStringLiteral(" AND (TABEMPRESA.TIPO = 8)");
    const QString deduction = QStringLiteral(" AND (Y.CODRE LIKE '9%')");
    switch (row) {
    // Row 1: contribution codes outside the listed sources. The second member is the deduction:
    // Y.CODRE beginning with 9 and the same tests applied to the X columns.
    case 1:
        return std::pair { cond(likeAny(QStringLiteral("Y.CODRE"), contributions) + QStringLiteral(" AND ")
                               + likeNone(QStringLiteral("Y.FONTE_STN"), rppsSources)),
            deduction
                + cond(likeAny(QStringLiteral("X.CODRE"), contributions) + QStringLiteral(" AND ")
                    + likeNone(QStringLiteral("X.FONTE_STN"), rppsSources)) };
    // Row 2: entity type 8 and codes outside the contributions; the entity restriction is
    // prepended to both fragments.
    case 2:
        return std::pair { entity8
                + cond(likeNone(QStringLiteral("Y.CODRE"), contributions) + QStringLiteral(" AND ")
                    + likeNone(QStringLiteral("Y.FONTE_STN"), rppsSources)),
            entity8 + deduction
                + cond(likeNone(QStringLiteral("X.CODRE"), contributions) + QStringLiteral(" AND ")
                    + likeNone(QStringLiteral("X.FONTE_STN"), rppsSources)) };
    // Any other row yields nullopt.
    default:
        return std::nullopt;
    }
}

// Returns the account condition of a contribution row, or an empty string when the row has none.
// `receipts` may be null; when given it is cleared first and set only for rows read from receipts
// instead of accounts.
QString Anexo4Conditions::contribution(int year, const QString &plan, int row, bool *receipts)
{
    if (receipts)
        *receipts = false;
    // Plan "F" has only rows 1 and 2; every other plan string takes the second layout.
    const bool planF = plan == QLatin1String("F");
    if (year == 2019) {
        if (planF) {
            if (row == 1)
                return QStringLiteral("balco LIKE '451320101%' ");
            if (row == 2)
                return QStringLiteral("balco LIKE '451320102%' ");
            return {};
        }
        switch (row) {
        case 1: // kept as the family has it: no account begins so
            return QStringLiteral("balco LIKE '312312312%' ");
        // Row 2 of the other plan is taken from receipts: empty condition, flag set.
        case 2:
            if (receipts)
                *receipts = true;
            return {};
        case 3:
            return QStringLiteral("balco LIKE '451320299%' ");
        case 4:
            return QStringLiteral("balco LIKE '451320201%' ");
        default:
            return {};
        }
    }
    // After the 2019 branch, only 2020 to 2022 have conditions; other years give an empty string.
    if (year < 2020 || year > 2022)
        return {};
    // From 2020 every account condition also requires IE <> '34'.
    if (planF) {
        if (row == 1)
            return QStringLiteral("((balco LIKE '451320101%') OR (balco LIKE '451320199%')) AND (IE <> '34') ");
        if (row == 2) // matches no account: the reserve's contributions are no longer reported
            return QStringLiteral("balco like '-1' ");
        return {};
    }
    // Rows 1 to 4 of the plan other than "F".
    switch (row) {
    case 1:
        return QStringLiteral("(balco LIKE '451320205%') AND (IE <> '34') ");
    case 2:
        // Only in 2020 does row 2 come from receipts; 2021 and 2022 read account "451320202%".
        if (year == 2020) {
            if (receipts)
                *receipts = true;
            return {};
        }
        return QStringLiteral("(balco LIKE '451320202%') AND (IE <> '34') ");
    case 3:
        return QStringLiteral("((balco LIKE '451320299%') OR (balco LIKE '451329900%')) AND (IE <> '34') ");
    case 4:
        return QStringLiteral("(balco LIKE '451320201%') AND (IE <> '34') ");
    // Any other row gives an empty string.
    default:
        return {};
    }
}

// Returns the account condition of an asset row, or an empty string when the combination has none.
// With `administration` set, year and plan are ignored.
QString Anexo4Conditions::assets(int year, const QString &plan, int row, bool administration)
{
    // Administration assets always require fund "_.802%" on rows 1 and 3; row 2 has no fund test.
    if (administration) {
        switch (row) {
        case 1:
            return QStringLiteral(
                "((balco LIKE '111110604%') or  (balco LIKE '1111152%')) and (FONTE_STN LIKE '_.802%')");
        case 2:
            return QStringLiteral("((balco LIKE '114413000%') or  (balco LIKE '114910900%')) ");
        case 3:
            return withFund({ "112410701%", "112410702%", "112410703%", "112410704%", "1124207%", "1124307%",
                                "1124407%", "1124507%", "1136%", "121110303%", "1211206%" },
                "_.802%");
        default:
            return {};
        }
    }
    // Row 3 is shared by 2019 to 2021, before the per-year switch, and ignores the plan; its
    // second pattern has no % and matches that account exactly.
    if (row == 3 && year >= 2019 && year <= 2021)
        return QStringLiteral("(balco LIKE '1124_07%' or balco LIKE '121110303') ");
    // From here rows 1 and 2 differ per year; 2019 to 2021 ignore the plan.
    switch (year) {
    case 2019:
        if (row == 1)
            return QStringLiteral("(balco LIKE '111%') ");
        if (row == 2)
            return QStringLiteral("(balco LIKE '114%' or balco LIKE '1223%' or balco LIKE '1229103%') ");
        return {};
    case 2020:
        if (row == 1)
            return QStringLiteral(
                "((balco LIKE '1111101%') or (balco LIKE '1111106%') or (balco LIKE '1111150%')) ");
        if (row == 2)
            return accountsAny({ "1141109%", "1141110%", "1141111%", "1141112%", "1141113%", "1141114%",
                "1149101%", "11419103%", "1223%", "1229103%" });
        return {};
    case 2021:
        if (row == 1)
            return QStringLiteral("((balco LIKE '1111106%') or (balco LIKE '1111150%')) AND (FONTE_STN LIKE '_.410%') ");
        if (row == 2)
            return accountsAny({ "1141109%", "1141110%", "1141111%", "1141112%", "1141113%", "1141114%",
                "1141116%", "1149101%", "1149103%", "1223%", "1229103%" });
        return {};
    // 2022 splits by plan: "F" uses fund "_.801%", any other plan "_.800%".
    case 2022:
        if (plan == QLatin1String("F")) {
            switch (row) {
            case 1:
                return QStringLiteral(
                    "((balco LIKE '111110602%') or (balco LIKE '1111151%')) AND (FONTE_STN LIKE '_.801%') ");
            case 2:
                return withFund({ "1144111%", "1144112%", "1144113%", "1144114%", "1144115%", "1144116%",
                                    "1144117%", "1149106%", "1149108%", "1223103%", "1223104%", "1229105%" },
                    "_.801%");
            case 3:
                // Patterns without a trailing % match those accounts exactly.
                return withFund({ "11241070%", "112410706", "112410707", "112410708" }, "_.801%");
            default:
                return {};
            }
        }
        switch (row) {
        case 1:
            return QStringLiteral(
                "((balco LIKE '111110603%') or (balco LIKE '1111153%')) AND (FONTE_STN LIKE '_.800%') ");
        case 2:
            return withFund({ "1144101%", "1144102%", "1144103%", "1144104%", "1144105%", "1144106%", "1144107%",
                                "1149105%", "1149107%", "1223101%", "1223102%", "1223105%", "1229103%" },
                "_.800%");
        case 3:
            // Several accounts here lack a trailing % and so match exactly.
            return withFund({ "112410701", "112410702", "112410703", "112410704", "1124207%", "1124307%",
                                "1124407%", "1124507%", "1136%", "121110303", "1211206%" },
                "_.800%");
        default:
            return {};
        }
    // Years outside 2019 to 2022 give an empty string.
    default:
        return {};
    }
}

// Revenue rows of the SP layout, with undotted codes; rows 3 to 25 only, others yield nullopt.
std::optional<Anexo4Conditions::Codes> Anexo4Conditions::spRevenue(int row)
{
    switch (row) {
    case 3:
        return Codes { { "1215011%", "1215014%", "121503%" }, {} };
    case 4:
        return Codes { { "1215012%", "1215015%", "7215012%", "7215015%" }, {} };
    case 5:
        return Codes { { "1215013%", "1215016%" }, {} };
    case 6:
        return Codes { { "199903%" }, {} };
    case 8:
        return Codes { { "131%" }, {} };
    case 9:
        return Codes { { "132%" }, {} };
    case 10:
        return Codes { { "133%", "134%", "135%", "136%", "139%" }, {} };
    case 11:
        // Row 11 excludes "199903%", which row 6 counts, so the two rows do not overlap.
        return Codes { kSpRevenueOther, { "199903%" } };
    case 13:
        return Codes { { "22%" }, {} };
    case 14:
        return Codes { { "23%" }, {} };
    case 15:
        return Codes { { "21%", "24%", "29%" }, {} };
    case 18:
        return Codes { { "1215021%", "1215022%", "1215511%", "7215021%", "7215022%", "7215511%" }, {} };
    case 19:
        return Codes { { "1215501%", "1215503%", "1215512%", "7215501%", "7215503%", "7215512%" }, {} };
    case 20:
        // Row 20 mixes contribution codes with intra-budget "72180" codes.
        return Codes { { "1215502%", "1215504%", "1215513%", "7218033%", "7218036%", "7218043%" }, {} };
    case 22:
        return Codes { { "82%" }, {} };
    case 23:
        return Codes { { "83%" }, {} };
    case 24:
        return Codes { { "81%", "84%", "89%" }, {} };
    case 25:
        // Row 25 gathers the intra-budget current revenue codes "7...".
        return Codes { { "7216%", "7219%", "722%", "724%", "73%", "76%", "79%" }, {} };
    default:
        return std::nullopt;
    }
}

// Expense rows of the SP layout, rows 31 to 39 only; others yield nullopt.
std::optional<Anexo4Conditions::Codes> Anexo4Conditions::spExpense(int row)
{
    switch (row) {
    case 31:
        // Current expense outside the benefit rows: "3.1.90.08" and "3.3.90.05" count in
        // row 36 only, so the total (row 40) takes them once.
        return Codes { { "3%" },
            { "3.1.90.01%", "3.1.90.03%", "3.1.90.05%", "3.1.90.08%", "3.3.90.05%", "3.3.90.08%", "3.3.90.93.98%" } };
    case 32:
        return Codes { { "4%" }, {} };
    case 34:
        return Codes { { "3.1.90.01%" }, {} };
    case 35:
        return Codes { { "3.1.90.03%" }, {} };
    // Row 36 is the only row counting these four groups.
    case 36:
        return Codes { { "3.1.90.05%", "3.1.90.08%", "3.3.90.05%", "3.3.90.08%" }, {} };
    case 38:
        // The single item that row 31 excludes and row 38 counts.
        return Codes { { "3.3.90.93.98%" }, {} };
    case 39:
        // Row 39 takes every element code beginning with 9.
        return Codes { { "9%" }, {} };
    default:
        return std::nullopt;
    }
}

} // namespace vqt

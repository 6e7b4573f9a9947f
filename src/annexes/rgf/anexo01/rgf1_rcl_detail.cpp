/*
 * Fills the months of the rows of RGF annex 1's "RCL" section, and the "% of expenditure over the
 * RCL" row, from RREO annex 3's monthly rows and the three limit percentages. build starts from
 * one empty slot per section row, sets the positions that the year and layout define, and leaves
 * every other slot empty. In 2019 everything comes from the first annex-3 row plus the deductions.
 * From 2020 the annex-3 rows are read in order. The helpers work on 12-month lists and read any
 * missing month as 0 through QList::value.
 */
#include "annexes/rgf/anexo01/rgf1_rcl_detail.h"

#include "annexes/engine/annex_amount.h"

namespace vqt {

namespace {

using Months = Rgf1RclDetail::Months;

Months zeros()
{
    return Months(12, 0.0);
}

// Applies AnnexAmount::percentOf to each of the 12 months, so `value` may hold fewer than 12
// entries.
Months times(const Months &value, double percent)
{
    Months out = zeros();
    for (int k = 0; k < 12; ++k)
        out[k] = AnnexAmount::percentOf(value.value(k), percent);
    return out;
}

// Subtracts month by month by adding a and the negated b; a missing month counts as 0.
Months minus(const Months &a, const Months &b)
{
    Months out = zeros();
    for (int k = 0; k < 12; ++k)
        out[k] = AnnexAmount::sum({ a.value(k), -b.value(k) });
    return out;
}

// expenditure / (revenue − deduction) × 100 month by month; 0 without expenditure or base.
Months percent(const Months &expense, const Months &revenue, const Months &deduction)
{
    Months out = zeros();
    for (int k = 0; k < 12; ++k) {
        // A month with no expenditure, or with revenue equal to its deduction, stays 0, so the
        // division never sees a zero base.
        const double base = AnnexAmount::sum({ revenue.value(k), -deduction.value(k) });
        if (expense.value(k) != 0 && base != 0)
            out[k] = AnnexAmount::percentage(expense.value(k), base);
    }
    return out;
}

} // namespace

Rgf1RclDetail::Result Rgf1RclDetail::build(const Input &in)
{
    Result r;
    // One empty optional per section row, so any position not set below keeps its stored months.
    r.rows = QList<std::optional<Months>>(in.rclRows);
    // Positions outside 1..rows.size() are ignored, so a layout with fewer rows than the positions
    // used here drops the extra ones instead of failing.
    const auto set = [&r](int position, const Months &months) {
        if (position >= 1 && position <= r.rows.size())
            r.rows[position - 1] = months;
    };
    // With no annex-3 rows, no position is set and percent stays empty.
    if (in.annex3.isEmpty())
        return r;
    // A deduction list of any length other than 12 is replaced by zeros.
    const Months deduction = in.deduction.size() == 12 ? in.deduction : zeros();
    // The percent row is only produced when the expenditure months are supplied.
    const auto detail = [&](const Months &revenue, const Months &ded) {
        if (in.expense)
            r.percent = percent(*in.expense, revenue, ded);
    };

    if (in.year == 2019) {
        const Months &rcl = in.annex3.first();
        // SP has no deduction row, so position 2 stays untouched and the limits go to positions 3
        // to 5. Elsewhere, position 3 is the RCL minus the deduction, but the limits at 5 to 7 are
        // still taken on the unadjusted RCL.
        if (in.saoPaulo) {
            set(1, rcl);
            detail(rcl, zeros());
            set(3, times(rcl, in.maximum));
            set(4, times(rcl, in.prudential));
            set(5, times(rcl, in.alert));
        } else {
            set(1, rcl);
            set(2, deduction);
            set(3, minus(rcl, deduction));
            detail(rcl, deduction);
            set(5, times(rcl, in.maximum));
            set(6, times(rcl, in.prudential));
            set(7, times(rcl, in.alert));
        }
        return r;
    }

    // From 2020 the annex-3 rows are walked in order; `current` is the row being read.
    int current = 0;
    // An index past the end of annex3 yields 12 zero months, so a short list prints zeros and is
    // never read out of range.
    const auto row = [&](int index) { return in.annex3.value(index, zeros()); };
    if (in.saoPaulo) {
        set(1, row(current));
        detail(row(current), zeros());
        set(3, times(row(current), in.maximum));
        set(4, times(row(current), in.prudential));
        set(6, times(row(current), in.alert));
        return r;
    }
    set(1, row(current++));
    set(2, row(current++));
    ++current; // the RCL adjusted for the debt limits has no row here
    set(3, row(current++));
    set(4, row(current));
    detail(row(current), zeros());
    set(6, times(row(current), in.maximum));
    set(7, times(row(current), in.prudential));
    set(8, times(row(current), in.alert));
    return r;
}

} // namespace vqt

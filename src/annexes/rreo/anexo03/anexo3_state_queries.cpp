// Query sets of the state courts' RREO annex 3 layouts.
#include "annexes/rreo/anexo03/anexo3_state_queries.h"

#include "annexes/rreo/anexo03/anexo3_context.h"

namespace vqt {

namespace {

using Q = Anexo3RowQuery;
using C = Anexo3Conditions;
using Condition = Anexo3Conditions::Condition;
using Form = Anexo3RowQuery::Form;

// Appends the extra SQL fragments to the condition's `also` list. The condition is taken by value
// and returned, so the caller's copy is left as it was.
Condition with(Condition c, QStringList also)
{
    c.also << also;
    return c;
}

// The national row `code`'s condition, deduction and join.
Q national(int code, int year = 0)
{
    // Only the national code and year are set. The defaults give the National form and the
    // Standard deduction with no own condition, and year 0 means the query set's year.
    Q q;
    q.nationalCode = code;
    q.nationalYear = year;
    return q;
}

// The row's own condition, with the standard deduction of it.
Q own(Condition c, Form form = Form::National)
{
    // The deduction stays Standard, so the deductions are those from the condition's own items.
    Q q;
    q.form = form;
    q.condition = std::move(c);
    return q;
}

// The row's own condition; deductions of the items of `deducted`.
Q ownDeducting(Condition c, Condition deducted)
{
    // Example: RO 2019 row 22 takes the items 1758.01 and 1718.09.1, but counts only the
    // deductions from 1758.01.1.1 or 1718.09.1.
    Q q = own(std::move(c));
    q.deduction = Q::Deduction::OnDeducted;
    q.deducted = std::move(deducted);
    return q;
}

// A condition and no deduction part.
Q only(Condition c, Form form)
{
    // Used by every RS row that has a condition.
    Q q = own(std::move(c), form);
    q.deduction = Q::Deduction::Nothing;
    return q;
}

// A row that selects nothing.
Q none(Form form = Form::National)
{
    // With no national code, condition or list the row selects nothing, and the Nothing deduction
    // adds no deduction part.
    Q q;
    q.form = form;
    q.deduction = Q::Deduction::Nothing;
    return q;
}

Q list(Q::List which)
{
    // The row's items come only from a binding list read in preparation; the form stays National
    // and the deduction Standard.
    Q q;
    q.list = which;
    return q;
}

bool on(const QString &flag)
{
    // Only "S" turns a flag on; any other value, the empty string included, is off.
    return flag == QLatin1String("S");
}

// ---- SP: short form, own conditions -----------------------------------------------------

const QStringList kContributionsOut = { "1218.03", "1218.04" };
// The 2018 pension codes, used on the previous exercise's database by SP 2019 row 10 and RO 2019
// row 26, and by GO 2019 row 24.
const QStringList kPensionCodes2018
    = { "1210.04.2", "1210.04.3", "1210.04.4", "1210.04.6", "1210.04.7", "1210.04.8" };

// The FUNDEB deductions, whatever item they deduct from.
Q spFundeb()
{
    // No own condition, national row or list. The literal is written on Y, so it matches entries
    // whose own item begins 95 or 97, whatever item they deduct from.
    Q q;
    q.form = Form::Short;
    q.deduction = Q::Deduction::Literal;
    q.literal = QStringLiteral(" AND ((Y.CODRE LIKE '95%') OR (Y.CODRE LIKE '97%')) ");
    return q;
}

// The current-revenue rows of 2019 (codes 1 to 8), from 2020 codes 2 to 9.
std::optional<Q> spRevenue(int index)
{
    // Index 1 to 8 picks a prefix. Index 2 gives "12" less 1218.03 and 1218.04, and index 8 gives
    // "19", since no prefix "18" is listed. Any other index gives nullopt.
    static const char *const kPrefixes[] = { "11", "12", "13", "14", "15", "16", "17", "19" };
    if (index < 1 || index > 8)
        return std::nullopt;
    Condition c = C::codes({ QString::fromLatin1(kPrefixes[index - 1]) });
    if (index == 2)
        c.exclude = kContributionsOut;
    return own(c, Form::Short);
}

std::optional<Q> sp2019(int code, bool current)
{
    // Codes 10 to 13 are special. The rest pass to spRevenue, so codes 1 to 8 are revenue rows and
    // code 9 or codes above 13 give nullopt.
    switch (code) {
    case 10:
        // The current exercise takes 1218.01 and 1218.02; the previous exercise's database takes
        // the 2018 pension codes.
        return own(
            current ? C::entity8({ "1218.01", "1218.02" }) : C::entity8(kPensionCodes2018), Form::Short);
    case 11:
        return own(C::codes({ "1990.03.1" }), Form::Short);
    case 12:
        return own(C::entity8({ "1321" }), Form::Short);
    case 13:
        return spFundeb();
    default:
        return spRevenue(code);
    }
}

std::optional<Q> sp2020(int code)
{
    // The revenue rows move down one code: code 2 maps to index 1 ("11") and code 9 to index 8
    // ("19"). Codes 1, 10, 15, 17 and 19 on fall outside spRevenue's range and give nullopt.
    switch (code) {
    case 11:
        return own(C::entity8({ "1218.01", "1218.02" }), Form::Short);
    case 12:
        return own(C::codes({ "1990.03.1" }), Form::Short);
    case 13:
        return own(C::entity8({ "1321" }), Form::Short);
    case 14:
        return spFundeb();
    case 16:
        // Rows 16 and 18 take all revenue (prefix 1), narrowed by the VINGRUPO group.
        return own(with(C::codes({ "1" }), { "(Y.VINGRUPO LIKE '800%')" }), Form::Short);
    case 18:
        return own(with(C::codes({ "1" }), { "(Y.VINGRUPO LIKE '900%')" }), Form::Short);
    default:
        return spRevenue(code - 1);
    }
}

std::optional<Q> sp2022(int code, bool current)
{
    // Overrides rows 3, 11, 12 and 20 and passes the rest to sp2020. The current exercise uses the
    // 2022 codes, the previous one the 2020 codes.
    switch (code) {
    case 3:
        return own(current ? C::codes({ "12" }, { "1215.02", "1215.50", "1215.51", "1215.53", "1215.54" })
                           : C::codes({ "12" }, kContributionsOut),
            Form::Short);
    case 11:
        return own(current ? C::entity8({ "1215.01", "1215.03", "1215.04", "1215.52", "1215.55", "1215.56" })
                           : C::entity8({ "1218.01", "1218.02" }),
            Form::Short);
    case 12:
        return own(C::codes({ current ? "1999.03" : "1990.03.1" }), Form::Short);
    case 20:
        // Community health agents' pay (EC 120/2022): only the exercise's own months.
        if (!current)
            return none(Form::Short);
        return own(
            with(C::codes({ "1" }), { "(Y.FONGRUPO = '05')", "(Y.VINGRUPO LIKE '313%')" }), Form::Short);
    default:
        return sp2020(code);
    }
}

// ---- RS: short form, own conditions, no deduction part unless stated ----------------------

std::optional<Q> rs(int set, int code, bool current)
{
    // One code prefix, short form, no deduction part.
    const auto rsOnly
        = [](const char *prefix) { return only(C::codes({ QString::fromLatin1(prefix) }), Form::Short); };
    switch (code) {
    case 1:
        return rsOnly("1");
    case 2: {
        // Every deduction from current revenue.
        Q q = none(Form::Short);
        q.deduction = Q::Deduction::Literal;
        q.literal = QStringLiteral(" AND (X.CODRE LIKE '1%') ");
        return q;
    }
    case 5:
    case 6: {
        const char *prefix = code == 5 ? "1113.03.1._.01" : "1113.03.1._.02";
        // Example: set 2021 on the exercise's own database selects nothing. Set 2020, or set 2021
        // on the previous exercise's database, takes the prefix.
        if (set >= 2021 && current)
            return none(Form::Short);
        return rsOnly(prefix);
    }
    case 10:
        return rsOnly("1218");
    case 15:
        return rsOnly("1990.03.0.0.00");
    case 20:
        return rsOnly("1321.00.4");
    case 21:
        return rsOnly("1990.99.1._.01");
    case 25:
        return rsOnly("1321.00.1._.01.09");
    case 26:
        return rsOnly("1990.99.1._.02");
    case 30:
        return rsOnly("1321.00.1._.01.10");
    case 31:
        return rsOnly("1990.99.1._.03");
    case 35:
        return rsOnly("1219.00.0.0.00");
    case 36:
        return rsOnly("1219.99.1._.01.00.00");
    case 37:
        return rsOnly("1219.99.1._.02.00.00");
    case 51:
        return none(Form::FundebLoss);
    case 52:
    case 54:
        // The net current revenue and its adjusted value are their formulas': whatever a
        // query gave them is replaced, so none is run on the revenue.
        return none(Form::Short);
    case 53:
        // Set 2019, and set 2020 on the previous exercise's database, take 1718.08.1. Every other
        // case takes 171 restricted to four FONRO sources.
        if (set == 2019 || (set == 2020 && !current))
            return rsOnly("1718.08.1");
        return only(with(C::codes({ "171" }), { "(Y.FONRO IN (3110, 3120, 3140, 3150))" }), Form::Short);
    // Codes not listed, such as 3 or 4, give nullopt.
    default:
        return std::nullopt;
    }
}

// ---- RO: national form, national conditions and its own --------------------------------

const QStringList kRoTransfersOut2019 = { "1718.01.2.1", "1718.01.3.1", "1718.01.4.1", "1728.01.1.1",
    "1728.01.2.1", "1718.01.5.1", "1718.06.1.1", "1728.01.3.1", "1758.01.1.1", "1718.09.1" };
const QStringList kTransfersOut2020 = { "1718.01.2", "1718.01.3", "1718.01.4", "1728.01.1", "1728.01.2",
    "1718.01.5", "1718.06.1", "1728.01.3", "1758.01.1", "1718.09.1" };
// The same as the 2019 list except that 1758.01.1 is taken without its last level.
const QStringList kRoTransfersOut2020Previous = { "1718.01.2.1", "1718.01.3.1", "1718.01.4.1", "1728.01.1.1",
    "1728.01.2.1", "1718.01.5.1", "1718.06.1.1", "1728.01.3.1", "1758.01.1", "1718.09.1" };
// Used by RO 2020 row 7 and by GO rows 7 of 2020, and of 2019 and 2022 on the previous exercise's
// database.
const QStringList kOtherTaxesOut = { "1118.01.1", "1118.02.3", "1118.02.4", "1118.01.4", "1113.03" };

Condition pacsSources()
{
    // No code condition: only the sources, by FONCODIGO and FONRO.
    return with(Condition(), { "(Y.FONCODIGO IN ('07', '27', '28'))", "(Y.FONRO IN (9, 10, 11))" });
}

// Row 30: the PACS/PSF revenue, or with PACS_RE_DESP "D" the personnel liquidations on the
// PACS sources; off, it selects nothing.
Q roPacs(const Anexo3Context &ctx, std::optional<Q> revenue)
{
    // Nothing when the PACS flag is off or no revenue query is given; ro2021 passes none for the
    // current exercise. With PACS_RE_DESP "D" the form becomes PacsExpense, while any other value
    // keeps the revenue query's form.
    if (!on(ctx.pacs) || !revenue)
        return none();
    if (ctx.pacsReDesp == QLatin1String("D"))
        revenue->form = Form::PacsExpense;
    return *revenue;
}

Condition roCompensation()
{
    return C::codes({ "1990.03.1.1", "((Y.CODRE LIKE '12%') AND (Y.TIPO = 'CF'))" });
}

std::optional<Q> ro2019(int code, bool current, const Anexo3Context &ctx)
{
    // The listed codes take the national row of the same code. Unlisted codes such as 1, 2, 9, 15
    // and 25 give nullopt.
    switch (code) {
    case 3:
    case 5:
    case 7:
    case 8:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 28:
        return national(code);
    case 4:
        return own(C::codes({ "1118.02.3" }, { "1118.02.4" }));
    case 6:
        return own(C::codes({ "1113.03" }));
    case 10:
        return own(C::codes({ "132" }));
    case 11:
        return own(C::codes({ "13" }, { "132" }));
    case 22:
        return ownDeducting(C::codes({ "1758.01", "1718.09.1" }), C::codes({ "1758.01.1.1", "1718.09.1" }));
    case 23:
        return own(C::codes({ "17" }, kRoTransfersOut2019));
    case 24:
        return own(C::codes({ "19" }));
    case 26:
        return own(current ? C::entity8({ "1218.01", "1218.02" }) : C::entity8(kPensionCodes2018));
    case 27:
        return own(roCompensation());
    case 29:
        // Row 29 selects 1113.03.1 only when the IRRF flag is "S".
        return on(ctx.irrf) ? own(C::codes({ "1113.03.1" })) : none();
    case 30:
        // On the previous exercise's database, row 30 takes its items from the PACS binding list
        // instead of the source conditions.
        return roPacs(ctx, current ? own(pacsSources()) : list(Q::List::Pacs));
    default:
        return std::nullopt;
    }
}

std::optional<Q> ro2020(int code, bool current, const Anexo3Context &ctx)
{
    switch (code) {
    case 3:
    case 4:
    case 5:
    case 8:
    case 12:
    case 13:
    case 14:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 26:
    case 28:
        return national(code);
    // From 2020, rows 32 and 34 take the national rows two codes lower, 30 and 32.
    case 32:
        return national(30);
    case 34:
        return national(32);
    case 6:
        return own(C::codes({ "1113.03" }));
    case 7:
        return own(C::codes({ "11" }, kOtherTaxesOut));
    case 10:
        return own(C::codes({ "132" }));
    case 11:
        return own(C::codes({ "13" }, { "132" }));
    case 16:
        return own(C::codes({ "1718.01.2.1", "1718.01.3.1", "1718.01.4.1" }));
    case 22:
        return own(C::codes({ "1758.01.1", "1718.09.1" }));
    case 23:
        // The transfers taken out of 17 depend on the database: the 2020 codes on the exercise's
        // own database, the list with the 2019-style deeper codes on the previous one.
        return own(C::codes({ "17" }, current ? kTransfersOut2020 : kRoTransfersOut2020Previous));
    case 24:
        return own(C::codes({ "19" }));
    case 27:
        return own(roCompensation());
    case 29:
        // Off, none as in the other years (not the whole of 1990.03 without its deductions).
        return on(ctx.irrf) ? own(C::codes({ "1113.03.1" })) : none();
    case 30:
        return roPacs(ctx, own(pacsSources()));
    default:
        return std::nullopt;
    }
}

std::optional<Q> ro2021(int code, bool current, const Anexo3Context &ctx)
{
    switch (code) {
    case 3:
        // Rows 3 and 32 are pinned to the 2021 national conditions, and rows 29 and 30 differ by
        // exercise. Every other code falls back to ro2020.
        return national(3, 2021);
    case 32:
        return national(30, 2021);
    case 29:
        // Row 29 counts only on the previous exercise's database, and only with IRRF on.
        return on(ctx.irrf) && !current ? own(C::codes({ "1113.03.1" })) : none();
    case 30:
        // The PACS deduction counts only in the previous exercise's months.
        return roPacs(ctx, current ? std::nullopt : std::optional<Q>(own(pacsSources())));
    default:
        return ro2020(code, current, ctx);
    }
}

// RO has no set of 2022: its 2021 set, the nearest, with the national 2022 conditions. The
// previous exercise is then the 2021 database, whose months are read as the 2021 statement
// read its own; on the exercise's database the rows whose own 2021 conditions name codes of
// the 2020 structure (gone in 2022) take the national 2022 condition of the same code.
std::optional<Q> roIn2022(int code, bool current, const Anexo3Context &ctx)
{
    // Rows 3 and 32 leave the year at 0, the query set's year, so their national conditions follow
    // that year. Rows 7, 16, 22, 23 and 27 take the national row of the same code only on the
    // exercise's database.
    switch (code) {
    case 3:
        return national(3);
    case 32:
        return national(30);
    case 7:
    case 16:
    case 22:
    case 23:
    case 27:
        if (current)
            return national(code);
        break;
    default:
        break;
    }
    // Passing true reads the 2021 database as the 2021 statement's own exercise, even when it is
    // the previous exercise here.
    return ro2021(code, true, ctx);
}

// ---- GO: national form, national conditions of shifted codes and its own ----------------

const QStringList kPension2020
    = { "1218.01.1", "1218.01.2", "1218.01.3", "1218.01.4", "1218.01.5", "1218.01.6", "1218.02" };

std::optional<Q> go2019(int code, bool current)
{
    // Rows 3 and 5 take the same national code. The listed codes take the national row two up, for
    // example row 10 takes national 12 and row 26 takes national 28.
    switch (code) {
    case 3:
    case 5:
        return national(code);
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 22:
    case 26:
        return national(code + 2);
    case 4:
        return own(C::codes({ "1118.02.3" }, { "1118.02.4" }));
    case 6:
        return own(C::codes({ "1113.03" }));
    case 7:
        return own(current ? C::codes({ "11" },
                       { "1118.01.1", "1118.02.3", "1118.02.4", "1118.01.4", "1113.03.1", "1113.03.4" })
                           : C::codes({ "11" }, kOtherTaxesOut));
    case 8:
        return own(current
                ? C::codes({ "12" }, kContributionsOut)
                : C::codes({ "12" },
                    { "1218.03.1", "1218.03.2", "1218.03.3", "1218.03.4", "1218.03.5", "1218.03.6" }));
    case 9:
        return own(C::codes({ "13" }));
    case 20:
        return ownDeducting(
            C::codes({ "1758.01.1.1", "1718.09.1.1" }), C::codes({ "1758.01.1.1", "1718.09.1" }));
    case 21: {
        // With currentStructure, the previous exercise's database is also read in the exercise's
        // code structure.
        Q q = national(23);
        q.currentStructure = true;
        return q;
    }
    case 24:
        return own(current ? C::entity8(kPension2020) : C::entity8(kPensionCodes2018));
    case 25:
        return own(C::codes({ "1990.03" }));
    default:
        return std::nullopt;
    }
}

// The codes of GO's sets of 2020 and 2022 that take the national row two codes up.
std::optional<Q> goShifted(int code)
{
    // Codes such as 1, 2, 13 and 23 match no range and give nullopt unless the caller handles them
    // first.
    if ((code >= 10 && code <= 12) || (code >= 14 && code <= 22) || code == 25 || code == 26)
        return national(code + 2);
    if (code >= 3 && code <= 5)
        return national(code);
    return std::nullopt;
}

std::optional<Q> go2020(int code)
{
    switch (code) {
    case 6:
        return own(C::codes({ "1113.03" }));
    case 7:
        return own(C::codes({ "11" }, kOtherTaxesOut));
    case 8:
        return own(C::codes({ "12" }, kContributionsOut));
    case 9:
        return own(C::codes({ "13" }));
    case 24:
        return own(C::entity8(kPension2020));
    default:
        return goShifted(code);
    }
}

std::optional<Q> go2022(int code, bool current)
{
    switch (code) {
    case 32:
        return national(34);
    case 6:
        return own(C::codes({ "1113.03" }));
    case 7:
        // The current exercise excludes 2022-structure codes; the previous exercise's database
        // excludes the older kOtherTaxesOut codes.
        return own(current
                ? C::codes({ "11" }, { "1112.50.0", "1114.51.1", "1114.51.2", "1112.53.0", "1113.03" })
                : C::codes({ "11" }, kOtherTaxesOut));
    case 8:
        return own(current ? C::codes({ "12" },
                       { "1215.02.1", "1215.02.2", "1215.50.1", "1215.50.2", "1215.50.3", "1215.50.4" })
                           : C::codes({ "12" }, kContributionsOut));
    case 9:
        return own(C::codes({ "13" }));
    case 24:
        return own(current ? C::entity8({ "1215.01.1", "1215.01.2", "1215.01.3", "1215.01.4", "1215.01.5",
                       "1215.01.6", "1215.02" })
                           : C::entity8(kPension2020));
    case 28:
        return own(C::goIndividualAmendments2022());
    case 30:
        return own(with(C::codes({ "171" }), { "(Y.FONCODIGO = '82')" }));
    default:
        return goShifted(code);
    }
}

// ---- PI: national form, national conditions and its health-programme deduction -----------

std::optional<Q> pi2019(int code, bool current)
{
    // The default makes codes 3 to 28 take the national row of the same code. Rows 4, 6, 22 and 26
    // are caught by the cases above. Codes 9, 15, 25 and those above 29 give nullopt.
    switch (code) {
    case 4:
        return own(C::codes({ "1118.02.3" }, { "1118.02.4" }));
    case 6:
        return own(C::codes({ "1113.03" }));
    case 22:
        if (current)
            return ownDeducting(
                C::codes({ "1758.01.1.1", "1718.09.1.1" }), C::codes({ "1758.01.1.1", "1718.09.1" }));
        return own(C::codes({ "1758.01.1.1", "1758.01.2" }));
    case 26:
        return own(current ? C::entity8({ "1218.01", "1218.02" })
                           : C::entity8({ "1210.04.2.1", "1210.04.3.1", "1210.04.4.1", "1210.04.6.1",
                               "1210.04.7.1", "1210.04.8.1" }));
    case 29:
        // The current exercise reads the PI list and the previous exercise's database reads
        // PIPrevious.
        return list(current ? Q::List::PI : Q::List::PIPrevious);
    default:
        if ((code >= 3 && code <= 28 && code != 9 && code != 15 && code != 25))
            return national(code);
        return std::nullopt;
    }
}

std::optional<Q> pi2020(int code)
{
    switch (code) {
    // Ignores `current`: row 29 always takes the PI list, and rows 31 and 33 take national rows 30
    // and 32.
    case 29:
        return list(Q::List::PI);
    case 31:
        return national(30);
    case 33:
        return national(32);
    default:
        if (code >= 3 && code <= 28 && code != 9 && code != 15 && code != 25)
            return national(code);
        return std::nullopt;
    }
}

} // namespace

int Anexo3StateQueries::nationalYear(const QString &state, int set, int exerciseYear)
{
    // Example: RO's set 2021 takes the 2020 conditions in exercise 2021 and the 2022 ones from
    // exercise 2022 on. PI's set 2020 moves to 2022 only in exercise 2022. Every other case keeps
    // the set's year.
    if (state == QLatin1String("PI") && set == 2020 && exerciseYear == 2022)
        return 2022;
    if (state == QLatin1String("RO") && set == 2021)
        return exerciseYear >= 2022 ? 2022 : 2020;
    return set;
}

std::optional<Anexo3RowQuery> Anexo3StateQueries::query(
    const QString &state, int set, int code, bool current, const Anexo3Context &context)
{
    // States are compared case-sensitively. A state or set with no branch, such as SP 2021 or RS
    // 2022, gives nullopt.
    if (state == QLatin1String("SP")) {
        if (set == 2019)
            return sp2019(code, current);
        if (set == 2020)
            return sp2020(code);
        if (set == 2022)
            return sp2022(code, current);
    } else if (state == QLatin1String("RS")) {
        if (set >= 2019 && set <= 2021)
            return rs(set, code, current);
    } else if (state == QLatin1String("RO")) {
        if (set == 2019)
            return ro2019(code, current, context);
        if (set == 2020)
            return ro2020(code, current, context);
        if (set == 2021)
            return context.year >= 2022 ? roIn2022(code, current, context) : ro2021(code, current, context);
    } else if (state == QLatin1String("GO")) {
        if (set == 2019)
            return go2019(code, current);
        if (set == 2020)
            return go2020(code);
        if (set == 2022)
            return go2022(code, current);
    } else if (state == QLatin1String("PI")) {
        if (set == 2019)
            return pi2019(code, current);
        if (set == 2020)
            return pi2020(code);
    }
    return std::nullopt;
}

} // namespace vqt

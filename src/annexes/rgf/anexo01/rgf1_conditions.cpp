// Commitment conditions of the RGF annex 1 value rows (national layout), by year.
#include "annexes/rgf/anexo01/rgf1_conditions.h"

#include <QHash>

namespace vqt {

namespace {

// Natures are matched on the national classification where a commitment has one and on its own
// nature otherwise, because COALESCE takes the first non-null of the two; n() and
// likeAny(nature()) test this column, while own() tests B.CATEC alone.
const QString kNature = QStringLiteral("COALESCE(B.CATEC_STN, B.CATEC)");
const QString kOwn = QStringLiteral("B.CATEC");
const QString kSource = QStringLiteral("C.FONTE_STN");
const QString kComplement = QStringLiteral("C.COMPFR_STN");

// Splits on ';', drops empty pieces and trims each one, so "_.410; _.420" gives the two patterns
// "_.410" and "_.420".
QStringList split(const char *list)
{
    QStringList out;
    for (const QString &piece : QString::fromLatin1(list).split(u';', Qt::SkipEmptyParts))
        out << piece.trimmed();
    return out;
}

// The nature patterns of the national rows. Each is a beginning ("_" any one character);
// a commitment matches a list when its nature begins with one of them.
const QHash<QString, QStringList> &lists()
{
    // The table is built once, on the first call, and later calls return the same object. Derived
    // lists such as L3b, L3c, L4b and L9b copy a base list with t.value(). The base list must
    // therefore be inserted first, or the copy starts from an empty list.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        t.insert(QStringLiteral("L3"),
            split("3.1.20; 3.1.22; 3.1.31; 3.1.32; 3.1.35; 3.1.36; 3.1.40; 3.1.41; 3.1.42; 3.1.45; 3.1.46; "
                  "3.1.50; 3.1.60; 3.1.67; 3.1.71; 3.1.72; 3.1.73; 3.1.74; 3.1.75; 3.1.76; 3.1.93; 3.1.94; "
                  "3.1.99; 3.1.__.04; 3.1.__.11; 3.1.90.12; 3.1.__.16; 3.1.90.17; 3.1.__.41; 3.1.__.67; "
                  "3.1.90.91.01; 3.1.90.91.02; 3.1.90.91.08; 3.1.90.91.11; 3.1.90.91.14; 3.1.90.91.17; "
                  "3.1.90.91.20; 3.1.90.91.25; 3.1.90.91.26; 3.1.90.91.27; 3.1.90.91.97; 3.1.90.91.99; "
                  "3.1.90.92.04; 3.1.90.92.11; 3.1.90.92.12; 3.1.90.92.16; 3.1.90.92.17; 3.1.90.92.91; "
                  "3.1.90.92.94; 3.1.90.92.96; 3.1.90.92.98; 3.1.90.92.99; 3.1.90.94.01; 3.1.90.94.02; "
                  "3.1.90.94.14; 3.1.90.94.15; 3.1.90.94.98; 3.1.90.94.99; 3.1.__.96; 3.1.__.99; "
                  "3.1.91.91.99; 3.1.91.92.04; 3.1.91.92.91; 3.1.91.92.96; 3.1.91.92.98; 3.1.91.92.99; "
                  "3.1.91.94.98; 3.1.91.94.99; 3.1.95.91; 3.1.95.92; 3.1.95.94; 3.1.96.91; 3.1.96.92; "
                  "3.1.96.94"));
        t.insert(QStringLiteral("L3b"), t.value(QStringLiteral("L3")) + split("3.3.90.04"));
        // L3c's 3.1.__.04 is a group of its own (less 3.1.90.04.15): see the 2022 condition.
        QStringList l3c = t.value(QStringLiteral("L3"));
        // removeAll compares whole strings, so only the entry spelled exactly "3.1.__.04" is
        // removed; longer entries such as 3.1.90.04.15 in other lists are untouched.
        l3c.removeAll(QStringLiteral("3.1.__.04"));
        l3c << QStringLiteral("3.1.92") << QStringLiteral("3.3.90.04");
        t.insert(QStringLiteral("L3c"), l3c);
        t.insert(QStringLiteral("L4"),
            split("3.1.__.07; 3.1.__.13; 3.1.90.92.07; 3.1.90.92.13; 3.1.91.91.51; 3.1.91.91.52; "
                  "3.1.91.91.53; 3.1.91.91.54; 3.1.91.92.13; 3.1.91.94.51; 3.1.91.92.05; 3.1.91.92.06; "
                  "3.1.91.92.07; 3.1.91.92.08; 3.1.91.92.09; 3.1.91.92.10; 3.1.91.92.11; 3.1.91.92.12; "
                  "3.1.91.92.51"));
        // L4b adds 3.1.90.04.15 to L4; it is the nature that the 2022 row 3 group 04 leaves out,
        // so in that exercise it is counted under row 4.
        t.insert(QStringLiteral("L4b"), t.value(QStringLiteral("L4")) + split("3.1.90.04.15"));
        t.insert(QStringLiteral("L5a"),
            split("3.1.90.05.01; 3.1.90.05.03; 3.1.90.04.04; 3.1.90.05.09; 3.1.90.05.10; 3.1.90.92.05"));
        t.insert(QStringLiteral("L5b"),
            split("3.1.90.05.01; 3.1.90.05.03; 3.1.90.04.04; 3.1.90.05.09; 3.1.90.05.10; 3.1.90.05.98; "
                  "3.1.90.05.99; 3.1.90.92.05"));
        t.insert(QStringLiteral("L7"),
            split("3.1.90.01; 3.1.90.91.09; 3.1.90.91.12; 3.1.90.91.15; 3.1.90.91.18; 3.1.90.91.23; "
                  "3.1.90.91.24; 3.1.90.91.28; 3.1.90.91.29; 3.1.90.92.01; 3.1.90.94.03; 3.1.90.94.04"));
        t.insert(QStringLiteral("L8"),
            split("3.1.90.03; 3.1.90.91.10; 3.1.90.91.13; 3.1.90.91.16; 3.1.90.91.19; 3.1.90.91.30; "
                  "3.1.90.91.31; 3.1.90.91.36; 3.1.90.91.37; 3.1.90.92.59; 3.1.90.94.06; 3.1.90.94.13; "
                  "3.1.90.92.03"));
        t.insert(QStringLiteral("L9a"), split("3.1.90.05.05; 3.1.90.05.06; 3.1.90.05.07; 3.1.90.05.08"));
        t.insert(QStringLiteral("L9b"), t.value(QStringLiteral("L9a")) + split("3.1.90.05.98; 3.1.90.05.99"));
        t.insert(QStringLiteral("L10"), split("3.3.__.34; 3.3.90.92.34"));

        // The previous exercise of 2019 (the older classification): own natures and N lists.
        t.insert(QStringLiteral("P3own"),
            split("3.1.__.04; 3.1.__.07; 3.1.__.08; 3.1.__.11; 3.1.90.12; 3.1.__.16; 3.1.90.17; 3.1.__.67; "
                  "3.1.__.96; 3.1.__.99"));
        t.insert(QStringLiteral("P3"),
            split("3.1.__.91.01; 3.1.__.91.02; 3.1.__.91.08; 3.1.__.91.11; 3.1.__.91.14; 3.1.__.91.17; "
                  "3.1.__.91.20; 3.1.__.91.25; 3.1.__.91.26; 3.1.__.91.27; 3.1.__.91.97; 3.1.__.91.99; "
                  "3.1.__.94.01; 3.1.__.94.02; 3.1.__.94.14; 3.1.__.94.15; 3.1.__.94.99; 3.1.71.70; 3.1.__.92"));
        t.insert(QStringLiteral("P3not"), split("3.1.__.92.01; 3.1.__.92.03; 3.1.__.92.05; 3.1.__.92.13; 3.1.__.92.59"));
        t.insert(QStringLiteral("P4own"), split("3.1.__.13"));
        t.insert(QStringLiteral("P4"), split("3.1.__.91.5; 3.1.__.92.13; 3.1.__.94.51"));
        t.insert(QStringLiteral("P5"),
            split("3.1.__.05.01; 3.1.__.05.03; 3.1.__.05.04; 3.1.__.05.09; 3.1.__.05.99; 3.1.__.92.05"));
        t.insert(QStringLiteral("P5own"), split("3.1.__.09"));
        t.insert(QStringLiteral("P7own"), split("3.1.__.01"));
        t.insert(QStringLiteral("P7"),
            split("3.1.__.91.09; 3.1.__.91.12; 3.1.__.91.15; 3.1.__.91.18; 3.1.__.91.23; 3.1.__.91.24; "
                  "3.1.__.91.28; 3.1.__.91.29; 3.1.__.92.01; 3.1.__.92.03; 3.1.__.94.03; 3.1.__.94.04"));
        t.insert(QStringLiteral("P8own"), split("3.1.__.03"));
        t.insert(QStringLiteral("P8"),
            split("3.1.__.91.10; 3.1.__.91.13; 3.1.__.91.16; 3.1.__.91.19; 3.1.__.91.3; 3.1.__.92.59; "
                  "3.1.__.94.06; 3.1.__.94.13"));
        t.insert(QStringLiteral("P9"), split("3.1.__.05.05; 3.1.__.05.06; 3.1.__.05.07; 3.1.__.05.08"));
        t.insert(QStringLiteral("P15own"), split("3.1.__.01; 3.1.__.03; 3.1.__.09; 3.1.__.05"));

        // Row 15, the retired and pensioners paid from tied resources.
        t.insert(QStringLiteral("C15a"), split("3.1.90.01; 3.1.90.03; 3.1.90.05"));
        t.insert(QStringLiteral("C15b"),
            split("3.1.90.01; 3.1.90.03; 3.1.90.05; 3.1.90.92.01; 3.1.90.92.03; 3.1.90.92.05"));
        t.insert(QStringLiteral("C15c"), split("3.1.90.01; 3.1.90.03; 3.1.90.92.01; 3.1.90.92.03"));
        // These patterns are matched against the source column, where "_" stands for any one
        // character: "_.410" matches any source whose second character onward begins ".410".
        t.insert(QStringLiteral("C15source"), split("_.410; _.420"));
        // Rows 12, 13, 14: indemnities, judicial decisions, earlier exercises.
        t.insert(QStringLiteral("R12"), split("3.1.__.94"));
        t.insert(QStringLiteral("R13"), split("3.1.__.91"));
        t.insert(QStringLiteral("R14"), split("3.1.__.92"));
        t.insert(QStringLiteral("R14b"), split("3.1.__.92; 3.3.90.92.34"));
        t.insert(QStringLiteral("R14not"), split("3.1.90.92.01; 3.1.90.92.03"));
        // 2022: the pension fund's and the chamber's retirement and pension expense.
        t.insert(QStringLiteral("F15"), split("3.1.__.91; 3.1.__.92; 3.1.__.94; 3.1.__.01; 3.1.__.03"));
        t.insert(QStringLiteral("S800"), split("_.800; _.801; _.802; _.803"));
        t.insert(QStringLiteral("S800L"), split("_.800; _.801; _.802"));
        // CPL and CPE are matched against the complement column by byEntity2022: CPL for the
        // legislative branch, CPE for the others.
        t.insert(QStringLiteral("CPL"), split("1121; 2121"));
        t.insert(QStringLiteral("CPE"), split("1111; 2111; 1151; 2151"));
        return t;
    }();
    return table;
}

// n, own, source and complement look up a named list and OR its patterns on one column. The name
// must be a key of lists(), because patterns() gives an empty list for any other name.
QString n(const char *list)
{
    return Rgf1Conditions::likeAny(kNature, Rgf1Conditions::patterns(QLatin1String(list)));
}

QString own(const char *list)
{
    return Rgf1Conditions::likeAny(kOwn, Rgf1Conditions::patterns(QLatin1String(list)));
}

QString source(const char *list)
{
    return Rgf1Conditions::likeAny(kSource, Rgf1Conditions::patterns(QLatin1String(list)));
}

QString complement(const char *list)
{
    return Rgf1Conditions::likeAny(kComplement, Rgf1Conditions::patterns(QLatin1String(list)));
}

// all and any wrap their joined parts in parentheses so that they nest without depending on SQL
// precedence: any({ all({ a, b }), c }) gives "((a AND b) OR c)".
QString all(const QStringList &parts)
{
    return u'(' + parts.join(QStringLiteral(" AND ")) + u')';
}

QString any(const QStringList &parts)
{
    return u'(' + parts.join(QStringLiteral(" OR ")) + u')';
}

using Row = Rgf1Conditions::Row;

// A Row with only a condition: an empty second member (row 14 fills it with accrualCut's date
// clause) and a false flag (byEntity2022 sets it to true for some entities).
Row k(const QString &condition)
{
    return Row { condition, {}, false };
}

// Row 14's cut: commitments accrued before the first day of the window.
QString accrualCut(const Rgf1Context &ctx)
{
    // The month "13" moves the cut to the first day of the report year. Any other month cuts at
    // that month of the year before. For example, month "05" with year 2021 gives " AND
    // B.DT_APURACAO < '01.05.2020' ", and "13" with year 2021 gives '01.01.2021'. The chained
    // arg() calls fill %1 first, then %2.
    if (ctx.mesesAnoAnterior == QLatin1String("13"))
        return QStringLiteral(" AND B.DT_APURACAO < '01.01.%1' ").arg(ctx.year);
    return QStringLiteral(" AND B.DT_APURACAO < '01.%1.%2' ").arg(ctx.mesesAnoAnterior).arg(ctx.year - 1);
}

// R14: earlier exercises' expense less the retirements and pensions, plus 3.3.90.92.34.
QString r14()
{
    // This gives "((R14 natures AND none of R14not) OR nature LIKE '3.3.90.92.34%')". likeNone
    // returns its clauses without parentheses, so all() wraps them before they reach the OR.
    return any({ all({ n("R14"), Rgf1Conditions::likeNone(kNature, Rgf1Conditions::patterns(QStringLiteral("R14not"))) }),
        kNature + QStringLiteral(" LIKE '3.3.90.92.34%'") });
}

QString p15(const Rgf1Context &ctx)
{
    // Row 15 of the 2019 previous exercise counts only for entity types C and E, or for a
    // management unit whose unit type is "8". Everyone else gets none(2019), which matches only a
    // nature equal to '-1'.
    const bool applies = ctx.tipoEntidade == QLatin1String("C") || ctx.tipoEntidade == QLatin1String("E")
        || (ctx.managementUnit() && ctx.tipoUG == QLatin1String("8"));
    if (!applies)
        return Rgf1Conditions::none(2019);
    return all({ own("P15own"), Rgf1Conditions::entityOfType(8) });
}

std::optional<Row> national2019(const Rgf1Context &ctx, int code, bool current)
{
    switch (code) {
    case 3:
        // In the previous exercise, row 3 is an own nature in P3own or a national nature in P3,
        // and none of P3not. P3 takes every 3.1.__.92, and P3not then removes the five 92
        // sub-elements that rows 4, 5, 7 and 8 claim.
        return k(current ? n("L3")
                         : all({ any({ own("P3own"), n("P3") }),
                               Rgf1Conditions::likeNone(kNature, Rgf1Conditions::patterns(QStringLiteral("P3not"))) }));
    case 4:
        return k(current ? n("L4") : any({ own("P4own"), n("P4") }));
    case 5:
        return k(current ? n("L5b") : any({ n("P5"), own("P5own") }));
    case 7:
        return k(current ? n("L7") : any({ own("P7own"), n("P7") }));
    case 8:
        return k(current ? n("L8") : any({ own("P8own"), n("P8") }));
    case 9:
        return k(current ? n("L9a") : n("P9"));
    case 10:
        return k(n("L10"));
    case 12:
        return k(n("R12"));
    case 13:
        return k(n("R13"));
    case 14:
        // Row 14 carries the accrual cut in its second member, so only commitments dated before
        // the window's first day are counted.
        return Row { n("R14"), accrualCut(ctx), false };
    case 15:
        // In the current exercise, row 15 needs both a C15a nature and a C15source source. In the
        // previous exercise it follows p15's entity rule.
        return k(current ? all({ n("C15a"), source("C15source") }) : p15(ctx));
    default:
        return std::nullopt;
    }
}

// 2022's rows 7 and 8 (L the row's list) and 15 in the current exercise, by entity.
Row byEntity2022(const Rgf1Context &ctx, int number)
{
    const QString type2 = Rgf1Conditions::entityOfType(2);
    const QString type8 = Rgf1Conditions::entityOfType(8);
    const QString l = number == 4 ? n("L7") : n("L8");
    // For the legislative branch, rows 7 and 8 take type-2 entities, or type-8 entities with a CPL
    // complement. Row 15 takes F15 natures from S800L sources with a CPL complement in type-8
    // entities.
    if (ctx.legislative()) {
        if (number == 11)
            return Row { all({ n("F15"), source("S800L"), complement("CPL"), type8 }), {}, true };
        return Row { any({ all({ l, type2 }), all({ l, type8, complement("CPL") }) }), {}, true };
    }
    // Outside the legislative branch, row 15 takes F15 natures from the wider S800 source list
    // with a CPE complement, and has no entity clause.
    if (number == 11)
        return k(all({ n("F15"), source("S800"), complement("CPE") }));
    // Entity type "E" keeps the row's natures in entities of neither type 2 nor 8, plus type-8
    // entities whose complement is in CPE.
    if (ctx.tipoEntidade == QLatin1String("E"))
        return Row { any({ all({ l, QStringLiteral("NOT ") + any({ type2, type8 }) }),
                         all({ l, type8, complement("CPE") }) }),
            {}, true };
    // Consolidated (no entity condition anyway) and the other management units.
    return k(l);
}

// The number of a national value row's condition in filtrosComuns (rows 3, 4, 5, 7, 8, 9,
// 10, 12, 13, 14, 15 are 1 to 11).
std::optional<int> commonNumber(int code)
{
    // This maps national row codes to the positions filtrosComuns switches on. For example, code
    // 14 gives 10, and code 6 (or 11) gives no value, so its callers return no row.
    static const QHash<int, int> numbers { { 3, 1 }, { 4, 2 }, { 5, 3 }, { 7, 4 }, { 8, 5 }, { 9, 6 }, { 10, 7 },
        { 12, 8 }, { 13, 9 }, { 14, 10 }, { 15, 11 } };
    const auto number = numbers.constFind(code);
    if (number == numbers.cend())
        return std::nullopt;
    return *number;
}

// The union of national lists, as one disjunction on N.
QString nIn(std::initializer_list<const char *> names)
{
    // The named lists are concatenated without removing duplicates; a pattern found in two lists
    // simply appears twice in the OR. GO uses this to put rows 3, 4 and 5, or rows 7, 8 and 9, on
    // one line.
    QStringList patterns;
    for (const char *name : names)
        patterns += Rgf1Conditions::patterns(QLatin1String(name));
    return Rgf1Conditions::likeAny(kNature, patterns);
}

// GO's outsourcing row: 3.3.__.34 and 3.3.90.92.34 less the own natures 3.1.__.34.03
// (and, in the exercise from 2020, 3.3.__.34.03).
QString goOutsourcing(bool both)
{
    // The local k is a string and hides the Row helper k() within this function. With both set,
    // the result is " ((<L10>) AND (B.CATEC NOT LIKE '3.1.__.34.03%') AND (B.CATEC NOT LIKE
    // '3.3.__.34.03%')) ". GO passes true only for the current exercise of 2020 and 2021.
    QString k = QStringLiteral(" ((") + n("L10") + QStringLiteral(") AND (B.CATEC NOT LIKE '3.1.__.34.03%')");
    if (both)
        k += QStringLiteral(" AND (B.CATEC NOT LIKE '3.3.__.34.03%')");
    return k + QStringLiteral(") ");
}

// GO 2022: the pension fund's (TIPO 8) retirement and pension natures.
QString goFundNatures(bool with3397)
{
    // These patterns are tested on the own nature B.CATEC, not the national one. with3397 puts
    // 3.3.__.97 first; only row 3 of 2022 asks for it. The result is always limited to type-8
    // entities.
    QStringList patterns = split("3.1.__.01; 3.1.__.03; 3.1.__.08; 3.1.__.09; 3.1.__.91; 3.1.__.92; 3.1.__.94");
    if (with3397)
        patterns.prepend(QStringLiteral("3.3.__.97"));
    return all({ Rgf1Conditions::likeAny(kOwn, patterns), Rgf1Conditions::entityOfType(8) });
}

} // namespace

std::optional<Rgf1Conditions::Row> Rgf1Conditions::maPi(const Rgf1Context &ctx, int code, bool current)
{
    // Only report years 2019 to 2022 have conditions; any other year gives no row for every code.
    if (ctx.year < 2019 || ctx.year > 2022)
        return std::nullopt;
    if (code == 16) {
        if (!ctx.stateLayout("PI"))
            return std::nullopt;
        // Row 16 exists only in the PI state layout. The context's filter text comes first,
        // followed directly by " AND (...)", so it has to be a complete condition on its own.
        return k((current ? ctx.filtroPiNovo : ctx.filtroPiAntigo) + QStringLiteral(" AND (") + kNature
            + QStringLiteral(" LIKE '3.1%') "));
    }
    if (ctx.year == 2019) {
        // Outsourcing takes the own personnel nature 3.1.__.34 as well.
        if (code == 10)
            return k(likeAny(kNature, split("3.3.__.34; 3.1.__.34; 3.3.90.92.34")));
        return national2019(ctx, code, current);
    }
    // 2020's conditions in every later year.
    const std::optional<int> number = commonNumber(code);
    if (!number)
        return std::nullopt;
    return filtrosComuns(2020, *number, current, ctx);
}

// GO's codes gather the national rows: code 2 takes rows 3 to 5, code 3 rows 7 to 9, code 4
// outsourcing, codes 6, 7 and 8 rows 12, 13 and 14, and code 9 row 15. Other codes, and years
// outside 2019 to 2022, give no row.
std::optional<Rgf1Conditions::Row> Rgf1Conditions::go(const Rgf1Context &ctx, int code, bool current)
{
    const int year = ctx.year;
    if (year == 2019) {
        switch (code) {
        case 2:
            // The 2019 previous exercise applies P3not to the combined personnel line as well, so
            // the 92 sub-elements that P3not lists stay out of code 2.
            return k(current ? nIn({ "L3", "L4", "L5b" })
                             : all({ any({ own("P3own"), n("P3"), own("P4own"), n("P4"), n("P5"), own("P5own") }),
                                   likeNone(kNature, patterns(QStringLiteral("P3not"))) }));
        case 3:
            return k(current ? nIn({ "L7", "L8", "L9a" })
                             : any({ own("P7own"), n("P7"), own("P8own"), n("P8"), n("P9") }));
        case 4:
            return k(goOutsourcing(false));
        case 6:
            return k(n("R12"));
        case 7:
            return k(n("R13"));
        case 8:
            return Row { n("R14"), accrualCut(ctx), false };
        case 9:
            return k(current ? all({ n("C15a"), source("C15source") }) : p15(ctx));
        default:
            return std::nullopt;
        }
    }
    if (year == 2020 || year == 2021) {
        switch (code) {
        case 2:
            return k(current ? nIn({ "L3", "L4", "L5a" }) : nIn({ "L3", "L4", "L5b" }));
        case 3:
            return k(current ? nIn({ "L7", "L8", "L9b" }) : nIn({ "L7", "L8", "L9a" }));
        case 4:
            return k(goOutsourcing(current));
        case 6:
            return k(n("R12"));
        case 7:
            return k(n("R13"));
        case 8:
            // Code 8 always has the accrual cut. The current exercise adds 3.3.90.92.34 through
            // R14b.
            return Row { current ? n("R14b") : n("R14"), accrualCut(ctx), false };
        case 9:
            return k(all({ current ? n("C15b") : n("C15a"), source("C15source") }));
        default:
            return std::nullopt;
        }
    }
    if (year == 2022) {
        // One classification for both exercises; the pension fund's retirements and pensions
        // go to inactive staff (row 3) and to the tied-resources deduction (row 9).
        switch (code) {
        case 2:
            // Code 2 is all own 3.1 natures except 3.1.__.13.04 and the pension fund's natures of
            // type-8 entities. The NOT applies to the whole parenthesised goFundNatures clause.
            return k(QStringLiteral("B.CATEC LIKE '3.1%' AND B.CATEC NOT LIKE '3.1.__.13.04%' AND NOT ")
                + goFundNatures(false));
        case 3:
            // Code 3 is 3.1.__.13.04 anywhere, or the fund's natures with 3.3.__.97 added.
            return k(QStringLiteral("B.CATEC LIKE '3.1.__.13.04%' OR ") + goFundNatures(true));
        case 4:
            return k(QStringLiteral(" (B.CATEC LIKE '3.3.__.34%') AND (B.CATEC NOT LIKE '3.3.__.34.03%') "));
        case 6:
            return k(QStringLiteral(" B.CATEC LIKE '3.1.__.94%' "));
        case 7:
            // In 2022, both 3.1.__.91 (code 7) and 3.1.__.92 (code 8) carry the accrual cut, while
            // earlier years put it on code 8 only.
            return Row { QStringLiteral(" B.CATEC LIKE '3.1.__.91%' "), accrualCut(ctx), false };
        case 8:
            return Row { QStringLiteral(" B.CATEC LIKE '3.1.__.92%' "), accrualCut(ctx), false };
        case 9:
            return k(goFundNatures(false));
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

// RO's outsourcing (both natures) and its employer's contributions without the
// intra-budget contributions 3.1.91.92.05 to .12 and .51.
QString roOutsourcing()
{
    // Outsourcing for RO is any national nature beginning 3.3.__.34 or 3.1.__.34, in every year,
    // with no exclusions.
    return QStringLiteral(" ((") + kNature + QStringLiteral(" LIKE '3.3.__.34%') OR (") + kNature
        + QStringLiteral(" LIKE '3.1.__.34%')) ");
}

QString roContributions()
{
    QStringList l4 = Rgf1Conditions::patterns(QStringLiteral("L4"));
    l4.removeIf([](const QString &p) { return p.startsWith(QLatin1String("3.1.91.92.")) && p != QLatin1String("3.1.91.92.13"); });
    return Rgf1Conditions::likeAny(kNature, l4);
}

// RO's deduction rows select nothing while their switch is off, and in the exercise from
// 2021 (they are the previous exercise's only).
bool roRowOff(const Rgf1Context &ctx, int code, bool current)
{
    // Evaluated in this order: from 2021, the current exercise is always off. Otherwise code 16
    // reads irrf, 17 reads pacs and any other code reads verbas, and the row is on only when its
    // flag is exactly "S".
    if (ctx.year >= 2021 && current)
        return true;
    const QString &flag = code == 16 ? ctx.irrf : code == 17 ? ctx.pacs : ctx.verbas;
    return flag != QLatin1String("S");
}

// The deduction side keeps revenue codes beginning with 9, except those beginning 999, 95 or 97.
const QString kRoDeductions = QStringLiteral(
    " AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') AND (Y.CODRE NOT LIKE '97%') ");

} // namespace

namespace {

// SP's own-nature patterns: elements ("11", "94.15") on modalities, in 3.1 (and 3.3).
QStringList onModalities(const char *elements, const char *modalities, bool with33 = false)
{
    QStringList out;
    for (const char *group : { "3.1", "3.3" }) {
        if (QLatin1String(group) == QLatin1String("3.3") && !with33)
            break;
        for (const QString &element : split(elements)) {
            for (const QString &modality : split(modalities))
                out << QStringLiteral("%1.%2.%3%").arg(QLatin1String(group), modality, element);
        }
    }
    return out;
}

// kM4 adds modality 91 to kM3, kM7 adds 71 to 74, and kM8 has both additions.
const char *const kM3 = "90; 95; 96";
const char *const kM4 = "90; 91; 95; 96";
const char *const kM7 = "71; 72; 73; 74; 90; 95; 96";
const char *const kM8 = "71; 72; 73; 74; 90; 91; 95; 96";

// Patterns as given: with their own "%" or matching exactly.
QString spAny(const QStringList &patterns)
{
    // Unlike likeAny, no "%" is appended. Patterns from onModalities carry their own, while a bare
    // pattern such as "3.1.90.11.60" matches only that exact nature.
    QStringList parts;
    for (const QString &p : patterns)
        parts << QStringLiteral("B.CATEC LIKE '") + p + u'\'';
    return u'(' + parts.join(QStringLiteral(" OR ")) + u')';
}

QString spNot(const char *digits)
{
    // The pattern covers the first four segments, "3.1.90.11." for example, and then the given
    // digits. So spNot("60") keeps 3.1.90.11.60.xx out of row 1, and row 4 takes it instead; from
    // 2020, "75" does the same for row 4's 11.75 natures.
    return QStringLiteral(" AND B.CATEC NOT LIKE '_._.__.__.%1%' ").arg(QLatin1String(digits));
}

QStringList spRow8(const char *modalities, bool withOld)
{
    // Row 8 is elements 16, 67 and 96 on the given modalities, plus 3.1.20.01.01 and 3.1.20.03.01.
    // withOld adds the 70.0 sub-elements of modalities 71, 73 and 74.
    QStringList p = onModalities("16; 67; 96", modalities) + QStringList { QStringLiteral("3.1.20.01.01%"), QStringLiteral("3.1.20.03.01%") };
    if (withOld)
        p << QStringLiteral("3.1.71.70.0%") << QStringLiteral("3.1.73.70.0%") << QStringLiteral("3.1.74.70.0%");
    return p;
}

const QStringList kSpRow4New { QStringLiteral("3.1.71.11.75"), QStringLiteral("3.1.72.11.75%"),
    QStringLiteral("3.1.73.11.75%"), QStringLiteral("3.1.74.11.75%"), QStringLiteral("3.1.90.11.75%") };

// SP 2019's conditions (also the previous exercise's of 2020 where they say "as 2019").
QString sp2019(int code, bool current)
{
    // Codes without a case, 12 for example, return an empty string, which sp() turns into no row.
    switch (code) {
    case 1:
        return spAny(onModalities("11", kM3)) + spNot("60");
    case 2:
        return spAny(onModalities("04", kM3));
    case 3:
        return spAny(onModalities("34", kM3, true));
    case 4:
        return spAny({ QStringLiteral("3.1.90.11.60"), QStringLiteral("3.1.95.11.60"), QStringLiteral("3.1.96.11.60") });
    case 5:
        return spAny(onModalities("07; 13", kM4));
    case 6:
        return spAny(onModalities("01; 03; 05", kM3));
    case 7:
        return spAny(onModalities("08", kM3));
    case 8:
        return spAny(spRow8(kM3, false));
    case 9:
        return spAny(onModalities("92", kM3));
    case 10:
        return spAny(onModalities("91", kM3));
    case 11:
        return spAny(onModalities("94", kM3));
    case 13:
        return spAny(onModalities("94.15", kM3));
    case 14:
        return spAny(onModalities("94.16; 13.11", kM3));
    case 15:
        return spAny(onModalities("91; 92", kM3));
    case 16:
        if (current)
            return spAny(onModalities("01; 03; 05", kM3));
        // The previous exercise's row 16 tests fixed own-nature prefixes and then limits them to
        // type-8 entities.
        return spAny(split("3.1.90.92.02%; 3.1.90.92.06%; 3.1.90.92.12%; 3.1.90.01%; 3.1.90.03%; 3.1.90.09%; "
                           "3.1.90.05%"))
            + QStringLiteral(" AND ") + Rgf1Conditions::entityOfType(8);
    default:
        return {};
    }
}

// From 2021 the personnel contracts of row 8 read '3.1.71.70%' (2020: '3.1.71.70.0%'); the
// exercise of 2022 leaves out the two '3.1.20' patterns.
QStringList spRow8From2021(const char *modalities, bool with20)
{
    QStringList p = onModalities("16; 67; 96", modalities);
    if (with20)
        p << QStringLiteral("3.1.20.01.01%") << QStringLiteral("3.1.20.03.01%");
    return p << QStringLiteral("3.1.71.70%") << QStringLiteral("3.1.73.70%") << QStringLiteral("3.1.74.70%");
}

// The text is not empty, so sp()'s found() turns it into a row that matches only the own nature
// '-1'. An empty string, by contrast, gives no row at all.
const QString kSpNothing = QStringLiteral(" B.CATEC LIKE '-1' ");

// SP 2021: the previous exercise on 2020's modalities (M3, M4), the exercise on those with 71
// to 74. Rows 6 and 16 of the exercise read the ledger (no condition here).
QString sp2021(const Rgf1Context &ctx, int code, bool current)
{
    // The current exercise uses the modalities with 71 to 74 (kM7). The previous exercise stays on
    // 2020's kM3. Row 5 switches between kM8 and kM4 in the same way.
    const char *m = current ? kM7 : kM3;
    switch (code) {
    case 1:
        return spAny(onModalities("11", m)) + spNot("75");
    case 2:
        return spAny(onModalities("04", m));
    case 3:
        return spAny(onModalities("34", m, true));
    case 4:
        return current ? spAny(kSpRow4New) : spAny({ QStringLiteral("3.1.90.11.75") });
    case 5:
        return spAny(onModalities("07; 13", current ? kM8 : kM4));
    case 6:
        // An empty condition for the current exercise makes sp() return no row.
        return current ? QString() : spAny(onModalities("01; 03; 05", kM3));
    case 7:
        // Listed only without the forced month filter, when only the previous exercise fills it.
        if (!current)
            return spAny(onModalities("08", kM3));
        // In the current exercise, row 7 is filled only when filtroMesReferencia is set. Then it
        // also takes 3.3.__.08 on the kM7 modalities; otherwise it matches only '-1'.
        return ctx.filtroMesReferencia ? spAny(onModalities("08", kM7, true)) : kSpNothing;
    case 8:
        return spAny(spRow8From2021(m, true));
    case 9:
        return spAny(onModalities("92", m));
    case 10:
        return spAny(onModalities("91", m));
    case 11:
        return spAny(onModalities("94", m));
    case 13:
        return kSpNothing;
    case 14:
        return spAny(onModalities("94.98; 13.11", m));
    case 15:
        return spAny(onModalities("91; 92", m));
    case 16:
        // The previous exercise's inactive staff; the chamber has none of its own there.
        if (current)
            return {};
        // For entity type "L" the row matches only '-1'. The other entities take the inactive
        // natures on kM3, limited to type-8 entities.
        if (ctx.tipoEntidade == QLatin1String("L"))
            return kSpNothing;
        return spAny(onModalities("01; 03; 05", kM3)) + QStringLiteral(" AND ") + Rgf1Conditions::entityOfType(8);
    default:
        return {};
    }
}

// SP 2022: one structure for both exercises but rows 8, 9 and 15; rows 6, 16 and 27 read the
// ledger (no condition here).
QString sp2022(const Rgf1Context &ctx, int code, bool current)
{
    // Codes 6, 7, 13, 14 and 16 have no case here and so give no row. Code 28 carries what was row
    // 14's pattern in 2021.
    switch (code) {
    case 1:
        return spAny(onModalities("11", kM7)) + spNot("75");
    case 2:
        return spAny(onModalities("04", kM7));
    case 3:
        return spAny(onModalities("34", kM7, true));
    case 4:
        return spAny(kSpRow4New);
    case 5:
        return spAny(onModalities("07; 13", kM8));
    case 8:
        // The two 3.1.20 patterns are added only for the previous exercise (with20 is !current).
        return spAny(spRow8From2021(kM7, !current));
    case 9:
        return spAny(onModalities("92", current ? kM8 : kM7));
    case 10:
        return spAny(onModalities("91", kM7));
    case 11:
        return spAny(onModalities("94", kM7));
    case 15:
        // The current exercise takes 91 on kM7 and 92 on kM8. The previous exercise takes both on
        // kM7.
        return current ? spAny(onModalities("91", kM7) + onModalities("92", kM8)) : spAny(onModalities("91; 92", kM7));
    case 28:
        return spAny(onModalities("94.98; 13.11", kM7));
    case 29:
        // The community health and endemic-disease agents' pay (funding group 05 of the
        // commitment, else of its allocation; binding 313), of the exercise, outside the chamber.
        if (!current || ctx.tipoEntidade == QLatin1String("L") || ctx.tipoUG == QLatin1String("2"))
            return kSpNothing;
        // SUBSTRING FROM 8 FOR 2 reads characters 8 and 9. In "3.1.90.01.00" those are the element
        // "01", so elements 01 and 03 are kept out of the 3.1 group.
        return QStringLiteral(
            " (COALESCE(B.FRG, C.FONGRUPO) = '05') AND (B.VINGRUPO LIKE '313%')  AND ((((B.CATEC LIKE '3.1.71%')  OR "
            "(B.CATEC LIKE '3.1.72%')  OR (B.CATEC LIKE '3.1.73%')  OR (B.CATEC LIKE '3.1.74%')  OR (B.CATEC LIKE "
            "'3.1.90%')  OR (B.CATEC LIKE '3.1.95%')  OR (B.CATEC LIKE '3.1.96%'))  AND (SUBSTRING(B.CATEC FROM 8 FOR "
            "2) <> '01')  AND (SUBSTRING(B.CATEC FROM 8 FOR 2) <> '03'))  OR (B.CATEC LIKE '3.3.71.34%')  OR (B.CATEC "
            "LIKE '3.3.72.34%')  OR (B.CATEC LIKE '3.3.73.34%')  OR (B.CATEC LIKE '3.3.74.34%')  OR (B.CATEC LIKE "
            "'3.3.90.34%')  OR (B.CATEC LIKE '3.3.95.34%')  OR (B.CATEC LIKE '3.3.96.34%')  OR (B.CATEC LIKE "
            "'3.3.71.13%')  OR (B.CATEC LIKE '3.3.71.04%')  OR (B.CATEC LIKE '3.1.91.07%')  OR (B.CATEC LIKE "
            "'3.1.91.13%')) ");
    default:
        return {};
    }
}

} // namespace

// Each year has its own builder. 2020 mixes the 2019 and new-modality rules by layout, exercise
// and newModalities, which is read only for layout "N" in the current exercise. A found condition
// becomes a Row with an empty second member and a false flag.
std::optional<Rgf1Conditions::Row> Rgf1Conditions::sp(
    const Rgf1Context &ctx, int code, bool current, bool newModalities)
{
    const QString nothing = kSpNothing;
    // An empty condition from the year's builder means the row does not exist, so it becomes
    // std::nullopt; kSpNothing is not empty and still gives a row.
    const auto found = [](const QString &k) { return k.isEmpty() ? std::nullopt : std::optional<Row>(Row { k, {}, false }); };
    if (ctx.year == 2019)
        return found(sp2019(code, current));
    if (ctx.year == 2021)
        return found(sp2021(ctx, code, current));
    if (ctx.year == 2022)
        return found(sp2022(ctx, code, current));
    if (ctx.year != 2020)
        return std::nullopt;
    if (code == 16) {
        // The inactive staff's template; the type-8 clause as in 2019.
        return found(spAny(onModalities("01; 03; 05", ctx.layout == QLatin1String("N") ? kM3 : kM7))
            + QStringLiteral(" AND ") + entityOfType(8));
    }
    if (ctx.layout == QLatin1String("N")) {
        // Layout "N" previous exercise: row 2 is as in 2019 and row 8 adds the old 70.0 contracts;
        // every other code is 2019's previous exercise, so row 16 would take its type-8 form there
        // if it had not been handled above.
        if (!current)
            return found(code == 2 ? spAny(onModalities("04", kM3))
                    : code == 8    ? spAny(spRow8(kM3, true))
                                   : sp2019(code, false));
        // Layout "N" current exercise without the new modalities: rows 1, 4, 8, 13 and 14 take the
        // 2020 subelements on kM3, and the rest are 2019's current exercise.
        if (!newModalities) {
            switch (code) {
            case 1:
                return found(spAny(onModalities("11", kM3)) + spNot("75"));
            case 4:
                return found(spAny({ QStringLiteral("3.1.90.11.75") }));
            case 8:
                return found(spAny(spRow8(kM3, true)));
            case 13:
                return found(nothing);
            case 14:
                return found(spAny(onModalities("94.98; 13.11", kM3)));
            default:
                return found(sp2019(code, true));
            }
        }
    } else if (!current) {
        // Other layouts' previous exercise: rows 1, 4, 13 and 14 are as in 2019. Every other code
        // falls through to the shared switch below.
        switch (code) {
        case 1:
        case 4:
        case 13:
        case 14:
            return found(sp2019(code, false));
        default:
            break; // the same as the exercise's
        }
    }
    // The new modalities (71 to 74): layout "N" from September, any other layout always.
    switch (code) {
    case 1:
        return found(spAny(onModalities("11", kM7)) + spNot("75"));
    case 2:
        return found(spAny(onModalities("04", kM7)));
    case 3:
        return found(spAny(onModalities("34", kM7, true)));
    case 4:
        return found(spAny(kSpRow4New));
    case 5:
        return found(spAny(onModalities("07; 13", kM8)));
    case 6:
        return found(spAny(onModalities("01; 03; 05", kM7)));
    case 7:
        return found(spAny(onModalities("08", kM7)));
    case 8:
        // Layout "N" reaches this switch only with the new modalities, so its row 8 uses kM7.
        // Other layouts use kM3 here, in both exercises.
        return found(spAny(spRow8(ctx.layout == QLatin1String("N") ? kM7 : kM3, true)));
    case 9:
        return found(spAny(onModalities("92", kM7)));
    case 10:
        return found(spAny(onModalities("91", kM7)));
    case 11:
        return found(spAny(onModalities("94", kM7)));
    case 13:
        return found(nothing);
    case 14:
        return found(spAny(onModalities("94.98; 13.11", kM7)));
    case 15:
        return found(spAny(onModalities("91; 92", kM7)));
    default:
        return std::nullopt;
    }
}

std::optional<Rgf1Conditions::Row> Rgf1Conditions::ro(const Rgf1Context &ctx, int code, bool current)
{
    const int year = ctx.year;
    if (year < 2019 || year > 2022)
        return std::nullopt;
    switch (code) {
    case 16:
    case 18:
        if (roRowOff(ctx, code, current))
            return k(QStringLiteral(" (B.CATEC LIKE '-1%') "));
        if (code == 16)
            return std::nullopt; // the withheld income tax is a revenue row
        return k(QStringLiteral(" ((B.CATEC LIKE '3.1.90.11.42%') OR   (B.CATEC LIKE '3.1.90.11.44%') OR   (B.CATEC "
                                "LIKE '3.1.90.11.45%') OR   (B.CATEC LIKE '3.1.90.11.47%')) "));
    case 17:
        if (roRowOff(ctx, code, current))
            return k(QStringLiteral("  (B.CATEC LIKE '-1%') "));
        // Only the 2019 previous exercise reads the context's filtroPacs2018; every other case
        // filters on source codes 07, 27 and 28 with C.FONRO 9 to 11.
        if (year == 2019 && !current)
            return k(ctx.filtroPacs2018 + QStringLiteral(" AND (B.CATEC LIKE '3.1%') "));
        return k(QStringLiteral(" (C.FONCODIGO IN ('07','27','28')) AND (C.FONRO IN (9, 10, 11))  AND (B.CATEC LIKE "
                                "'3.1%') "));
    case 10:
        return k(roOutsourcing());
    case 4:
        // In 2019 the previous exercise uses P4own/P4 through national2019 and the current one
        // roContributions. From 2020, the previous exercise uses roContributions and the current
        // one the full L4.
        if (!current)
            return year == 2019 ? national2019(ctx, code, current) : k(roContributions());
        return k(year == 2019 ? roContributions() : n("L4"));
    case 3:
        // Only the 2019 current exercise narrows row 3: L3 without five exact entries. Every other
        // case of code 3 falls through to the shared path.
        if (year == 2019 && current) {
            QStringList l3 = patterns(QStringLiteral("L3"));
            for (const char *p : { "3.1.90.92.98", "3.1.90.94.98", "3.1.91.92.04", "3.1.91.92.98", "3.1.91.94.98" })
                l3.removeAll(QLatin1String(p));
            return k(likeAny(kNature, l3));
        }
        break;
    default:
        break;
    }
    if (year == 2019)
        return national2019(ctx, code, current);
    // 2020's conditions in every later year, but for row 15 from 2021.
    const std::optional<int> number = commonNumber(code);
    if (!number)
        return std::nullopt;
    // Row 15 alone moves to 2021's rules from 2021 on; every other row keeps 2020's, as in maPi.
    return filtrosComuns(code == 15 && year >= 2021 ? 2021 : 2020, *number, current, ctx);
}

// The first string filters revenue (Y) and the second filters its deductions (X), which also get
// kRoDeductions. Both begin with AND, so they are meant to be appended to a WHERE clause. When the
// row is off, both are the same '-1%' clause.
std::pair<QString, QString> Rgf1Conditions::roRevenue(const Rgf1Context &ctx, int code, bool current)
{
    if (roRowOff(ctx, code, current)) {
        const QString nothing = code == 17 ? QStringLiteral("  AND (Y.CODRE LIKE '-1%') ")
                                           : QStringLiteral(" AND (Y.CODRE LIKE '-1%') ");
        return { nothing, nothing };
    }
    if (code == 16)
        return { QStringLiteral(" AND (Y.CODRE LIKE '1113.03.1%') "),
            kRoDeductions + QStringLiteral(" AND (X.CODRE LIKE '1113.03.1%') ") };
    // ctx is const, so the 2018 filter is copied before replace(), which rewrites every "C." in
    // the copy to "Y." for revenue and to "X." for deductions.
    if (ctx.year == 2019 && !current)
        return { QStringLiteral("AND ") + QString(ctx.filtroPacs2018).replace(QStringLiteral("C."), QStringLiteral("Y.")),
            kRoDeductions + QStringLiteral("AND ")
                + QString(ctx.filtroPacs2018).replace(QStringLiteral("C."), QStringLiteral("X.")) };
    return { QStringLiteral(" AND (Y.FONCODIGO IN ('07','27','28')) AND (Y.FONRO IN (9, 10, 11)) "),
        kRoDeductions
            + QStringLiteral(" AND (X.FONCODIGO IN ('07','27','28')) AND (X.FONRO IN (9, 10, 11)) ") };
}

// Both the table and the empty list are static, so the returned reference stays valid after the
// call. An unknown name gives the empty list.
const QStringList &Rgf1Conditions::patterns(const QString &name)
{
    static const QStringList empty;
    const auto found = lists().constFind(name);
    return found == lists().cend() ? empty : *found;
}

QString Rgf1Conditions::nature()
{
    return kNature;
}

// "%" is appended to every pattern, so each one is a prefix and "_" matches any one character. For
// example, ("C.FONTE_STN", {"_.410"}) gives "(C.FONTE_STN LIKE '_.410%')".
QString Rgf1Conditions::likeAny(const QString &column, const QStringList &patterns)
{
    QStringList parts;
    for (const QString &p : patterns)
        parts << column + QStringLiteral(" LIKE '") + p + QStringLiteral("%'");
    return u'(' + parts.join(QStringLiteral(" OR ")) + u')';
}

// The clauses are ANDed without outer parentheses, and an empty list gives an empty string;
// callers here wrap the result in all() before using it.
QString Rgf1Conditions::likeNone(const QString &column, const QStringList &patterns)
{
    QStringList parts;
    for (const QString &p : patterns)
        parts << column + QStringLiteral(" NOT LIKE '") + p + QStringLiteral("%'");
    return parts.join(QStringLiteral(" AND "));
}

QString Rgf1Conditions::entityOfType(int tipo)
{
    return QStringLiteral("C.EMPRESA IN (SELECT TE.EMPRESA FROM TABEMPRESA TE WHERE TE.TIPO = %1)").arg(tipo);
}

// 2019's form tests the own nature for exactly '-1'. Later years test the national column as a
// prefix, '-1%'.
QString Rgf1Conditions::none(int year)
{
    return year == 2019 ? QStringLiteral("B.CATEC LIKE '-1' ") : kNature + QStringLiteral(" LIKE '-1%'");
}

// number is commonNumber's position, 1 to 11. year chooses the rule set, and a year other than
// 2020, 2021 or 2022, or an unknown number, returns a default-constructed Row rather than no row.
Rgf1Conditions::Row Rgf1Conditions::filtrosComuns(int year, int number, bool current, const Rgf1Context &ctx)
{
    const QString nothing = none(year);
    switch (year) {
    case 2020:
        switch (number) {
        case 1:
            return k(n("L3"));
        case 2:
            return k(n("L4"));
        case 3:
            return k(current ? n("L5a") : n("L5b"));
        case 4:
            return k(n("L7"));
        case 5:
            return k(n("L8"));
        case 6:
            return k(current ? n("L9b") : n("L9a"));
        case 7:
            return k(n("L10"));
        case 8:
            return k(n("R12"));
        case 9:
            return k(n("R13"));
        case 10:
            return Row { current ? n("R14b") : n("R14"), accrualCut(ctx), false };
        case 11:
            return k(all({ current ? n("C15b") : n("C15a"), source("C15source") }));
        default:
            return {};
        }
    case 2021:
        switch (number) {
        case 1:
            return k(current ? n("L3b") : n("L3"));
        case 2:
            return k(n("L4"));
        case 3:
            // In the 2021 current exercise, rows 5 and 9 give nothing; their previous exercise
            // moves to L5a and L9b.
            return k(current ? nothing : n("L5a"));
        case 4:
            return k(n("L7"));
        case 5:
            return k(n("L8"));
        case 6:
            return k(current ? nothing : n("L9b"));
        case 7:
            return k(n("L10"));
        case 8:
            return k(n("R12"));
        case 9:
            return k(n("R13"));
        case 10:
            // 2021's current row 14 subtracts R14not through r14(); its previous exercise is
            // 2020's current R14b.
            return Row { current ? r14() : n("R14b"), accrualCut(ctx), false };
        case 11:
            return k(all({ current ? n("C15c") : n("C15b"), source("C15source") }));
        default:
            return {};
        }
    case 2022:
        switch (number) {
        case 1: {
            if (!current)
                return k(n("L3b"));
            // 2022's group 04 is every 3.1.__.04 except 3.1.90.04.15, which L4b counts in row 4,
            // so that nature is not counted in both rows.
            const QString group04 = all({ kNature + QStringLiteral(" LIKE '3.1.__.04%'"),
                QStringLiteral("NOT ") + kNature + QStringLiteral(" LIKE '3.1.90.04.15%'") });
            return k(any({ n("L3c"), group04 }));
        }
        case 2:
            return k(current ? n("L4b") : n("L4"));
        case 3:
        case 6:
            return k(nothing); // 2022 has no rows 5 and 9
        case 4:
            return current ? byEntity2022(ctx, 4) : k(n("L7"));
        case 5:
            return current ? byEntity2022(ctx, 5) : k(n("L8"));
        case 7:
            return k(n("L10"));
        case 8:
            // The 2022 current row 12 is every 3.1.__.94 whose source is outside the S800 family;
            // the previous exercise keeps R12.
            return k(current ? all({ kNature + QStringLiteral(" LIKE '3.1.__.94%'"),
                                   likeNone(kSource, patterns(QStringLiteral("S800"))) })
                             : n("R12"));
        case 9:
            return k(n("R13"));
        case 10:
            return Row { r14(), accrualCut(ctx), false };
        case 11:
            // Row 15 of the current exercise is split by entity in byEntity2022; the previous
            // exercise keeps C15c with the tied sources.
            return current ? byEntity2022(ctx, 11) : k(all({ n("C15c"), source("C15source") }));
        default:
            return {};
        }
    default:
        return {};
    }
}

std::optional<Rgf1Conditions::Row> Rgf1Conditions::national(const Rgf1Context &ctx, int code, bool current)
{
    // Unlike maPi and ro, national passes the actual report year, so 2021 and 2022 get their own
    // rules in filtrosComuns.
    if (ctx.year == 2019)
        return national2019(ctx, code, current);
    if (ctx.year < 2020 || ctx.year > 2022)
        return std::nullopt;
    const std::optional<int> number = commonNumber(code);
    if (!number)
        return std::nullopt;
    return filtrosComuns(ctx.year, *number, current, ctx);
}

} // namespace vqt

// RREO annex 12's row conditions. Codes are tested with LIKE on the revenue code or the
// funding source; "_" is any one character.
#include "annexes/rreo/anexo12/anexo12_conditions.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"

#include <QStringList>

namespace vqt {

namespace {

using RevenueRow = Anexo12Conditions::RevenueRow;

// Turns C string literals into a QStringList, reading each one as Latin-1. Every code, source and
// category list below goes through here.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList l;
    for (const char *i : items)
        l << QString::fromLatin1(i);
    return l;
}

// Builds the CodeFilter condition on the revenue code column Y.CODRE: entries matching an include
// prefix, minus those matching an exclude prefix. Rows such as 4 use this to take a prefix without
// its sub-code, so rows 3 and 4 split "1118.01.1" with no overlap.
QString codes(std::initializer_list<const char *> include, std::initializer_list<const char *> exclude = {})
{
    return CodeFilter(list(include), list(exclude)).on(QStringLiteral("Y.CODRE"));
}

// The same CodeFilter, applied to the funding source column Y.FONTE_STN with no exclusions.
QString sources(std::initializer_list<const char *> include)
{
    return CodeFilter(list(include)).on(QStringLiteral("Y.FONTE_STN"));
}

// Writes the exclusions by hand rather than through CodeFilter. Each code becomes a prefix NOT
// LIKE test, and the tests are joined with AND inside parentheses, so an entry passes only if it
// starts with none of them. Its only use is row 75 of the plain 2022 revenue.
QString notCodes(std::initializer_list<const char *> exclude)
{
    QStringList terms;
    for (const char *c : exclude)
        terms << QStringLiteral("(Y.CODRE NOT LIKE '%1%')").arg(QString::fromLatin1(c));
    return u'(' + terms.join(QStringLiteral(" AND ")) + u')';
}

// Requires both conditions through AnnexSql::conjunction and wraps the result in parentheses, so
// it can stand as one alternative inside any().
QString both(const QString &a, const QString &b)
{
    return u'(' + AnnexSql::conjunction({ a, b }) + u')';
}

// Joins the alternatives with OR inside one pair of parentheses. The alternatives are not wrapped
// here, so callers pass parts built by both(), codes() or sources().
QString any(const QStringList &alternatives)
{
    return u'(' + alternatives.join(QStringLiteral(" OR ")) + u')';
}

// A row whose deduction part reads the same condition as its line. This holds for every row except
// some row 75 variants.
RevenueRow same(const QString &r)
{
    return { r, r };
}

// Rows 3 to 20 up to 2021 (and in RS's 2022 and RO's court layout).
RevenueRow taxes2020(int code)
{
    // Codes missing from this switch (1, 2, 5, 8, 12, 18 and any other code) return an empty row.
    switch (code) {
    case 3: return same(codes({ "1118.01.1.1" }));
    case 4: return same(codes({ "1118.01.1" }, { "1118.01.1.1" }));
    case 6: return same(codes({ "1118.01.4.1" }));
    case 7: return same(codes({ "1118.01.4" }, { "1118.01.4.1" }));
    case 9: return same(codes({ "1118.02.3.1", "1118.02.4.1" }));
    case 10: return same(codes({ "1118.02.3", "1118.02.4" }, { "1118.02.3.1", "1118.02.4.1" }));
    case 11: return same(codes({ "1113.03" }));
    case 13: return same(codes({ "1718.01.2.1" }));
    case 14: return same(codes({ "1718.01.5.1" }));
    case 15: return same(codes({ "1728.01.2.1" }));
    case 16: return same(codes({ "1728.01.1.1" }));
    case 17: return same(codes({ "1728.01.3.1" }));
    case 19: return same(codes({ "1718.06.1.1" }));
    case 20: return same(codes({ "~-1" })); // no revenue code: always zero
    default: return {};
    }
}

RevenueRow taxes2022(int code)
{
    // Uses the same row numbers and include/exclude pairing as taxes2020, on other code prefixes.
    // Row 11 keeps the same prefix in both.
    switch (code) {
    case 3: return same(codes({ "1112.50.0.1" }));
    case 4: return same(codes({ "1112.50.0" }, { "1112.50.0.1" }));
    case 6: return same(codes({ "1112.53.0.1" }));
    case 7: return same(codes({ "1112.53.0" }, { "1112.53.0.1" }));
    case 9: return same(codes({ "1114.51.1.1", "1114.51.2.1" }));
    case 10: return same(codes({ "1114.51.1", "1114.51.2" }, { "1114.51.1.1", "1114.51.2.1" }));
    case 11: return same(codes({ "1113.03" }));
    case 13: return same(codes({ "1711.51.1.1" }));
    case 14: return same(codes({ "1711.52.0" }));
    case 15: return same(codes({ "1721.51.0" }));
    case 16: return same(codes({ "1721.50.0" }));
    case 17: return same(codes({ "1721.52.0" }));
    case 19: return same(codes({ "1719.51.0" }));
    case 20: return same(codes({ "~-1" }));
    default: return {};
    }
}

RevenueRow additional2020(int code)
{
    // Built before the switch, although only row 75 reads it.
    const QString voluntary = codes({ "1718.10.1", "2418.10.1", "1728.10.1", "2428.10.1", "1738.10.1", "2438.10.1" });
    switch (code) {
    // Rows 71 to 74 need a code prefix and a funding source together.
    case 71: return same(both(codes({ "1718.03", "1718.04", "2418.03", "2418.04" }), sources({ "1.214", "1.215" })));
    case 72: return same(both(codes({ "1728.03", "2428.03" }), sources({ "1.213" })));
    case 73: return same(both(codes({ "1738.01" }), sources({ "1.212" })));
    case 74: return same(both(codes({ "2118.01.2", "2128.01.2" }), sources({ "1.230" })));
    case 75: {
        // Code 1321 counts for row 75 on any source starting with 1.2.
        const QString sus = both(codes({ "1321" }), sources({ "1.2" }));
        // The deduction part leaves out source 1.560.
        return { any({ both(voluntary, sources({ "1.220" })), sus, sources({ "1.240", "1.290", "1.560" }) }),
            any({ both(voluntary, sources({ "1.220" })), sus, sources({ "1.240", "1.290" }) }) };
    }
    default: return {};
    }
}

RevenueRow additional2022RS(int code)
{
    const QString voluntary = codes({ "1718.10.1", "2418.10.1", "1728.10.1", "2428.10.1", "1738.10.1", "2438.10.1" });
    switch (code) {
    case 71:
        return same(both(codes({ "1718.03", "1718.04", "2418.03", "2418.04" }),
            sources({ "1.601", "1.602", "1.600", "1.603" })));
    case 72: return same(both(codes({ "1728.03", "2428.03" }), sources({ "1.621" })));
    case 73: return same(both(codes({ "1738.01" }), sources({ "1.622" })));
    case 74: return same(both(codes({ "2118.01.2", "2128.01.2" }), sources({ "1.634" })));
    case 75: {
        const QString sus = both(codes({ "1321" }), sources({ "1.631", "1.632", "1.633", "1.635" }));
        // Source 1.635 appears in both sus and other. Because the parts are ORed, listing it twice
        // does not change the row.
        const QString other = sources({ "1.635", "1.659", "1.707" });
        // The deduction part's first source group leaves out 1.636.
        return { any({ both(voluntary, sources({ "1.631", "1.632", "1.633", "1.636" })), sus, other }),
            any({ both(voluntary, sources({ "1.631", "1.632", "1.633" })), sus, other }) };
    }
    default: return {};
    }
}

RevenueRow additional2022Layout1506(int code)
{
    // Row 71's first alternative takes its codes on any source. Every other alternative pairs
    // codes with sources. Code 1922.01 counts only with the row's single source: 1.631, 1.632,
    // 1.633 and 1.636 for rows 71, 72, 73 and 75.
    switch (code) {
    case 71:
        return same(any({ codes({ "1713.50", "1713.51", "1717.50", "2411.50", "2411.51", "2414.50" }),
            both(codes({ "1321.01", "1321.02", "1321.03", "1321.05", "1329.99", "1713.99", "1922.50", "2411.99" }),
                sources({ "1.600", "1.601", "1.602", "1.603", "1.604", "1.631" })),
            both(codes({ "1922.01" }), sources({ "1.631" })) }));
    case 72:
        return same(any({ both(codes({ "1321.01", "1321.02", "1321.03", "1321.05", "1329.99", "1723.50", "1724.50",
                                   "2421.50", "2422.50", "1922.50" }),
                              sources({ "1.621", "1.632" })),
            both(codes({ "1922.01" }), sources({ "1.632" })) }));
    case 73:
        return same(any({ both(codes({ "1321.01", "1321.02", "1321.03", "1321.05", "1329.99", "1731.50", "1732.50",
                                   "2431.50", "2432.50", "1922.50" }),
                              sources({ "1.622", "1.633" })),
            both(codes({ "1922.01" }), sources({ "1.633" })) }));
    case 74: return same(both(codes({ "1922.99", "2112.51", "2122.51" }), sources({ "1.634" })));
    case 75:
        return same(any({ both(codes({ "163", "1712.52.1", "1712.52.2", "1712.52.3", "1712.52.4", "1722.52", "1741.50",
                                   "1761.50", "1791.50", "2441.50", "2461.50", "2491.50" }),
                              sources({ "1.635" })),
            both(codes({ "1321", "1719.99", "1729.99", "1739.99", "2419.99", "2429.99", "2439.99", "1922.99" }),
                sources({ "1.636", "1.659" })),
            both(codes({ "1922.01" }), sources({ "1.636" })), both(codes({ "1311" }), sources({ "1.659" })) }));
    default: return {};
    }
}

RevenueRow additional2022(int code)
{
    // Code 1321 appears in rows 71 to 74, each time tied to that row's own sources, so the source
    // decides which row a 1321 entry lands in. Row 75 catches 1321 on sources none of them use.
    switch (code) {
    case 71:
        return same(both(codes({ "1713.50", "1713.51", "2411.50", "2411.51", "1321" }),
            sources({ "1.601", "1.602", "1.600", "1.603" })));
    case 72: return same(both(codes({ "1723.50", "2421.50", "1321" }), sources({ "1.621" })));
    case 73: return same(both(codes({ "1731.50", "1321" }), sources({ "1.622" })));
    case 74: return same(both(codes({ "2115.51", "2122.51", "1321" }), sources({ "1.634" })));
    // The third alternative takes sources 1.635 and 1.659 on any code except the prefixes that
    // rows 71 to 73 claim.
    case 75:
        return same(any({ both(codes({ "1717.50", "1724.50", "1732.50", "2422.50", "2414.50", "2432.50" }),
                              sources({ "1.631", "1.632", "1.633", "1.636" })),
            both(codes({ "1321" }), sources({ "1.631", "1.632", "1.633", "1.635", "1.659", "1.707" })),
            both(notCodes({ "1713.50", "1713.51", "1723.50", "1731.50", "2411.50", "2411.51", "2421.50" }),
                sources({ "1.635", "1.659" })),
            both(codes({ "1922.01", "1922.06", "1922.50" }),
                sources({ "1.600", "1.601", "1.602", "1.603", "1.621", "1.631", "1.632", "1.659", "1.707" })) }));
    default: return {};
    }
}

RevenueRow revenue2019(int code)
{
    // In 2019 the last digit of each code splits rows 2 to 9. For example, 1118.01.1.1 goes to row
    // 2; 1118.01.1.2, .5 and .6 go to row 7; .3 goes to row 8; and .4, .7, .8 and .9 go to row 9.
    // Codes missing from the switch, including 71 to 75, return an empty row.
    switch (code) {
    case 2: return same(codes({ "1118.01.1.1" }));
    case 3: return same(codes({ "1118.01.4.1" }));
    case 4: return same(codes({ "1118.02.3.1" }));
    case 5: return same(codes({ "1113.03._.1" }));
    case 6: return same(codes({ "1112.01.1.1" }));
    case 7:
        return same(codes({ "1112.01.1.2", "1112.01.1.5", "1112.01.1.6", "1118.01.1.2", "1118.01.1.5", "1118.01.1.6",
            "1118.01.4.2", "1118.01.4.5", "1118.01.4.6", "1118.02.3.2", "1118.02.3.5", "1118.02.3.6", "1113.03._.2",
            "1113.03._.5", "1113.03._.6" }));
    case 8: return same(codes({ "1112.01.1.3", "1113.03._.3", "1118.01.1.3", "1118.01.4.3", "1118.02.3.3" }));
    case 9:
        return same(codes({ "1112.01.1.4", "1112.01.1.7", "1112.01.1.8", "1112.01.1.9", "1118.01.1.4", "1118.01.1.7",
            "1118.01.1.8", "1118.01.1.9", "1118.01.4.4", "1118.01.4.7", "1118.01.4.8", "1118.01.4.9", "1118.02.3.4",
            "1118.02.3.7", "1118.02.3.8", "1118.02.3.9", "1113.03._.4", "1113.03._.7", "1113.03._.8", "1113.03._.9" }));
    case 11: return same(codes({ "1718.01.2.1" }));
    case 12: return same(codes({ "1718.01.5.1" }));
    case 13: return same(codes({ "1728.01.2.1" }));
    case 14: return same(codes({ "1728.01.1.1" }));
    case 15: return same(codes({ "1728.01.3.1" }));
    case 17: return same(codes({ "1718.06.1.1" }));
    case 18: return same(codes({ "1718.01.8.1" }));
    case 21: return same(codes({ "1718.03", "1718.04", "2418.03", "2418.04" }));
    case 22: return same(codes({ "1728.03", "2428.03" }));
    case 23: return same(codes({ "1738.01" }));
    case 24: return same(both(codes({ "163", "19", "1321" }), sources({ "1.212", "1.213", "1.214", "1.215" })));
    case 25:
        return same(codes({ "1718.10.1", "1728.10.1", "1738.10.1", "1748.01.1", "1768.01.1", "2418.10.1", "2428.10.1",
            "2438.10.1", "2448.01.1", "2468.01.1" }));
    case 26: return same(both(codes({ "2118.01.2", "2128.01.2" }), sources({ "1.230" })));
    case 27:
        // Row 27 takes any entry on sources 1.240, 1.250 or 1.290, plus code 1321 on sources 1.220
        // or 1.230.
        return same(any({ sources({ "1.240", "1.250", "1.290" }), both(codes({ "1321" }), sources({ "1.220", "1.230" })) }));
    default: return {};
    }
}

// ---- Expense rows from 2020: subfunction part, source part, category part.

QString d(std::initializer_list<const char *> include)
{
    // The same CodeFilter, applied to the expense line's source column D.FONTE_STN.
    return CodeFilter(list(include)).on(QStringLiteral("D.FONTE_STN"));
}

// The group of a subfunction row (0 to 6: 301 to 306 and the others), its kind
// (1 current, 2 capital), from the head code of its section (22 or 77); -1 outside.
std::pair<int, int> subfunctionRow(int code, int head)
{
    // Only the 20 rows after the head are subfunction rows: 23 to 42 for head 22, and 78 to 97 for
    // head 77. The head itself and codes past the range give -1.
    if (code <= head || code > head + 20)
        return { -1, 0 };
    const int offset = code - head;
    // Every third row after the head (offsets 3, 6 ... 18, for example 25 or 80) is not a
    // subfunction row and gives -1.
    if (offset % 3 == 0)
        return { -1, 0 };
    // Worked example with head 22: code 23 gives offset 1, so group 0 and kind 1. Code 24 gives
    // group 0, kind 2. Code 41 gives offset 19, so group 6, kind 1. Code 42 gives group 6, kind 2.
    return { offset / 3, offset % 3 };
}

QString subfunctionPart(int group)
{
    // Adding 1 gives the last digit of the subfunction: group 0 becomes '10.301%' and group 5
    // becomes '10.306%'.
    if (group < 6)
        return QStringLiteral("(D.CFPRO LIKE '10.30%1%')").arg(group + 1);
    // Group 6 keeps function 10 with any subfunction outside 301 to 306. It tests D.SUBFUNCAO
    // instead of the CFPRO prefix.
    return QStringLiteral("(D.CFPRO LIKE '10%') AND (D.SUBFUNCAO NOT IN ('301','302','303','304','305','306'))");
}

// Category prefixes on Y.CATEC_STN. Kind 1 picks kCurrent, kind 2 picks kCapital, and row 107
// takes both.
const char *const kCurrent = "(Y.CATEC_STN LIKE '3%')";
const char *const kCapital = "(Y.CATEC_STN LIKE '4%')";
const char *const kCurrentOrCapital = "((Y.CATEC_STN LIKE '3%') OR (Y.CATEC_STN LIKE '4%'))";
// Rows 46 and 47 are chosen by transfer modality, always inside function 10.
const char *const kModality46 = "(D.CFPRO LIKE '10%') AND (D.MODALIDADE IN ('36','46','76','96'))";
const char *const kModality47 = "(D.CFPRO LIKE '10%') AND (D.MODALIDADE IN ('35','45','75','95'))";

struct SourceParts
{
    QString asps; // rows 23-42, 46, 47
    QString notComputed; // rows 78-97
    QString transferred; // row 107
};

// Only Y2020, RO2020 and Y2022 reach here through expense(). Any other variant gets three empty
// texts.
SourceParts sourceParts(Anexo12Conditions::Expense variant)
{
    using E = Anexo12Conditions::Expense;
    switch (variant) {
    case E::Y2020:
        // Y2020: asps is source 211 with first digit 1, or 001 marked 'SD'. notComputed covers the
        // listed sources on any first digit, 2.211, 001 marked 'N', and 2.001 marked 'SD'.
        // transferred is the listed list without 2.211.
        return { QStringLiteral("((D.FONTE_STN LIKE '1.211%')  OR ((D.FONTE_STN LIKE '1.001%') AND (D.TIPO_MSC = 'SD')))"),
            any({ d({ "_.212", "_.213", "_.214", "_.215", "_.220", "_.230", "_.240", "_.250", "_.290", "_.560", "2.211" }),
                QStringLiteral("((D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'N'))"),
                QStringLiteral("((D.FONTE_STN LIKE '2.001%') AND (D.TIPO_MSC = 'SD'))") }),
            d({ "_.212", "_.213", "_.214", "_.215", "_.220", "_.230", "_.240", "_.250", "_.290", "_.560" }) };
    case E::RO2020:
        // RO's court counts any first digit of 211 and 001 'SD' as ASPS.
        return { QStringLiteral("((D.FONTE_STN LIKE '_.211%')  OR ((D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'SD')))"),
            any({ d({ "_.212", "_.213", "_.214", "_.215", "_.220", "_.230", "_.240", "_.250", "_.290", "_.560" }),
                QStringLiteral("((D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'N'))") }),
            d({ "_.212", "_.213", "_.214", "_.215", "_.220", "_.230", "_.240", "_.250", "_.290", "_.560" }) };
    // Y2022: asps is source 1.500 with COMPFR_STN starting 1002. notComputed is the transferred
    // list, or source 500 on any first digit without 1002.
    case E::Y2022: {
        const QString transferred = d({ "_.600", "_.601", "_.602", "_.603", "_.621", "_.622", "_.631", "_.632", "_.633",
            "_.634", "_.635", "_.659", "_.707" });
        return { QStringLiteral("(D.FONTE_STN LIKE '1.500%') AND (D.COMPFR_STN LIKE '1002%')"),
            any({ transferred, QStringLiteral("((D.FONTE_STN LIKE '_.500%') AND (D.COMPFR_STN NOT LIKE '1002%'))") }),
            transferred };
    }
    default:
        return {};
    }
}

QString expenseFrom2020(Anexo12Conditions::Expense variant, int code)
{
    // All three parts are built on every call, although a row reads only one of them.
    const SourceParts s = sourceParts(variant);
    if (code == 46)
        return AnnexSql::conjunction({ QString::fromLatin1(kModality46), s.asps });
    if (code == 47)
        return AnnexSql::conjunction({ QString::fromLatin1(kModality47), s.asps });
    // Row 107 reads the transferred sources on current or capital categories of function 10.
    if (code == 107)
        return AnnexSql::conjunction(
            { QStringLiteral("(D.CFPRO LIKE '10%')"), s.transferred, QString::fromLatin1(kCurrentOrCapital) });
    // Rows 23 to 42 read asps and rows 78 to 97 read notComputed. The ranges do not overlap, so at
    // most one head matches. Example: code 79 misses head 22 (79 > 42); head 77 gives group 0,
    // kind 2, which means subfunction 301, notComputed, capital.
    for (const auto &[head, source] : { std::pair { 22, s.asps }, std::pair { 77, s.notComputed } }) {
        const auto [group, kind] = subfunctionRow(code, head);
        if (group >= 0)
            return AnnexSql::conjunction(
                { subfunctionPart(group), source, QString::fromLatin1(kind == 1 ? kCurrent : kCapital) });
    }
    // Codes left unmatched, such as 22, 25, 77 or 80, get an empty text.
    return {};
}

// ---- 2022 with LAYOUT1506: the commitment's category K (token Y.CATEC_STN, read as
// COALESCE(Y.CATEC_STN, Y.CATEC) by the caller) and its exclusions.

QString categoryExcept(const char *prefix, const QStringList &excluded)
{
    // Example: categoryExcept("4", e4()) gives LIKE '4%' followed by NOT LIKE '4.4.71%' and the
    // other e4 entries, all inside parentheses.
    QString text = QStringLiteral("(Y.CATEC_STN LIKE '%1%')").arg(QString::fromLatin1(prefix));
    for (const QString &e : excluded)
        text += QStringLiteral(" AND (Y.CATEC_STN NOT LIKE '%1%')").arg(e);
    return u'(' + text + u')';
}

// Exclusions for the current-category rows 23 to 42. The function-local static is built on the
// first call and returned by reference.
const QStringList &e3()
{
    static const QStringList l = list({ "3.1.71", "3.1.73", "3.1.74", "3.1.90.01", "3.1.90.03", "3.1.90.91.09",
        "3.1.90.91.10", "3.1.90.91.12", "3.1.90.91.13", "3.1.90.91.15", "3.1.90.91.16", "3.1.90.91.18", "3.1.90.91.19",
        "3.1.90.91.23", "3.1.90.91.24", "3.1.90.91.28", "3.1.90.91.29", "3.1.90.91.30", "3.1.90.91.31", "3.1.90.91.36",
        "3.1.90.91.37", "3.1.90.92.01", "3.1.90.92.03", "3.1.90.92.59", "3.1.90.94.03", "3.1.90.94.04", "3.1.90.94.06",
        "3.1.90.94.13", "3.2.71", "3.2.73", "3.2.74", "3.3.71", "3.3.73", "3.3.74" });
    return l;
}

const QStringList &e3n()
{
    // A narrower current-category exclusion, used by rows 78 to 97. It is the e3 entries ending in
    // 71, 73 or 74.
    static const QStringList l
        = list({ "3.1.71", "3.1.73", "3.1.74", "3.2.71", "3.2.73", "3.2.74", "3.3.71", "3.3.73", "3.3.74" });
    return l;
}

const QStringList &e4()
{
    // Capital-category exclusions, shared by both row ranges.
    static const QStringList l
        = list({ "4.4.71", "4.4.73", "4.4.74", "4.5.71", "4.5.73", "4.5.74", "4.6.71", "4.6.73", "4.6.74" });
    return l;
}

} // namespace

const QStringList &Anexo12Conditions::otherSubfunctions()
{
    // Split on single spaces. The text has one space between entries and none at either end, so no
    // empty entry appears.
    static const QStringList l = QStringLiteral(
        "031 032 061 062 091 092 121 122 123 124 125 126 127 128 129 130 131 151 152 153 181 182 183 211 212 241 242 "
        "243 244 271 272 273 274 331 332 333 334 361 362 363 364 365 366 367 368 391 392 421 422 423 451 452 453 481 "
        "482 511 512 541 542 543 544 545 571 572 573 605 606 607 608 609 631 632 661 662 663 664 665 691 692 693 694 "
        "695 721 722 751 752 753 754 781 782 783 784 785 811 812 813 841 842 843 844 845 846 847")
                                     .split(u' ');
    return l;
}

namespace {

QString expense2022Layout1506(int code)
{
    const QString asps = QStringLiteral("(D.FONTE_STN LIKE '_.500%') AND (D.COMPFR_STN LIKE '1002%')");
    // notAsps is NOT of the same text as asps, so both halves of the annex split lines by one test
    // from opposite sides. Unlike Y2022, this test takes any first digit of 500.
    const QString notAsps = QStringLiteral("NOT ((D.FONTE_STN LIKE '_.500%') AND (D.COMPFR_STN LIKE '1002%'))");
    if (code == 46)
        return AnnexSql::conjunction({ QString::fromLatin1(kModality46), asps });
    if (code == 47)
        return AnnexSql::conjunction({ QString::fromLatin1(kModality47), asps });
    // Rows 23 to 42: current rows leave out the e3 categories and capital rows leave out the e4
    // ones.
    if (const auto [group, kind] = subfunctionRow(code, 22); group >= 0)
        return AnnexSql::conjunction(
            { subfunctionPart(group), asps, kind == 1 ? categoryExcept("3", e3()) : categoryExcept("4", e4()) });
    if (const auto [group, kind] = subfunctionRow(code, 77); group >= 0) {
        QString subfunction;
        // For group 6 (rows 96 and 97), the subfunctions are listed explicitly as '10.xxx'
        // prefixes on D.CFPRO instead of using subfunctionPart's NOT IN test. Example: code 96
        // gives offset 19, so group 6 and kind 1, which means the listed subfunctions, notAsps,
        // and category 3 minus e3n.
        if (group < 6) {
            subfunction = subfunctionPart(group);
        } else {
            QStringList patterns;
            for (const QString &s : Anexo12Conditions::otherSubfunctions())
                patterns << QStringLiteral("10.") + s;
            subfunction = CodeFilter(patterns).on(QStringLiteral("D.CFPRO"));
        }
        return AnnexSql::conjunction(
            { subfunction, notAsps, kind == 1 ? categoryExcept("3", e3n()) : categoryExcept("4", e4()) });
    }
    return {};
}

QString expense2019(int code)
{
    // Rows 30 to 36 are chosen by category prefix: 3.1, 3.2 and 3.3, then 4.4, 4.5 and 4.6. Rows
    // 33 and 37 have no case.
    switch (code) {
    case 30: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC_STN LIKE '3.1%') ");
    case 31: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC_STN LIKE '3.2%') ");
    case 32: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC_STN LIKE '3.3%') ");
    case 34: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC_STN LIKE '4.4%') ");
    case 35: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC_STN LIKE '4.5%') ");
    case 36: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC_STN LIKE '4.6%') ");
    // Row 38 takes elements 01 and 03 on source 001 marked 'N'. Row 44 takes every other element
    // on that source, plus source 990.
    case 38:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.ELEMENTO = '01') OR (D.ELEMENTO = '03'))  AND "
                              "(D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'N') ");
    case 39: return QStringLiteral(" (D.CATEC LIKE '-1') "); // no line: always zero
    case 41:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.FONTE_STN LIKE '_.212%') OR (D.FONTE_STN LIKE '_.213%')  "
                              "OR (D.FONTE_STN LIKE '_.214%') OR (D.FONTE_STN LIKE '_.215%')) ");
    case 42: return QStringLiteral(" (D.CFPRO LIKE '10%') AND (D.FONTE_STN LIKE '_.230%') ");
    case 43:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.FONTE_STN LIKE '_.220%')  OR (D.FONTE_STN LIKE '_.240%') "
                              "OR (D.FONTE_STN LIKE '_.250%') OR (D.FONTE_STN LIKE '_.290%')) ");
    case 44:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.ELEMENTO <> '01') AND (D.ELEMENTO <> '03'))  AND "
                              "(((D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'N')) OR (D.FONTE_STN LIKE '_.990%')) ");
    // Row 46 takes 211, or 001 marked 'SD', on any first digit. Row 47 keeps only first digit 2 of
    // the same sources.
    case 46:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (((D.FONTE_STN LIKE '_.001%')  AND (D.TIPO_MSC = 'SD')) OR "
                              "(D.FONTE_STN LIKE '_.211%'))  ");
    case 47:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.FONTE_STN LIKE '2.211%')  OR ((D.FONTE_STN LIKE '2.001%') "
                              "AND (D.TIPO_MSC = 'SD')))  ");
    default: break;
    }
    // The subfunction rows of the second list, by NIVEL_1.
    if (code >= 1 && code <= 6)
        return QStringLiteral(" (D.FUNCAO = '10') AND (D.SUBFUNCAO = '30%1') ").arg(code);
    // Row 7 takes the subfunctions that DESDIS lists under function 10, where the line's own
    // subfunction is outside 301 to 306. Row 8 takes 301 to 306 plus every subfunction listed
    // there.
    if (code == 7)
        return QStringLiteral(" (D.FUNCAO = '10') AND (D.SUBFUNCAO IN (SELECT SUBFUNCAO FROM DESDIS WHERE "
                              "(DESDIS.FUNCAO = '10')  AND D.SUBFUNCAO NOT IN ('301', '302', '303', '304', '305', "
                              "'306'))) ");
    if (code == 8)
        return QStringLiteral(" (D.FUNCAO = '10') AND ((D.SUBFUNCAO IN ('301', '302', '303', '304', '305', '306') OR "
                              "D.SUBFUNCAO IN (SELECT SUBFUNCAO FROM DESDIS WHERE DESDIS.FUNCAO = '10'))) ");
    return {};
}

QString expenseRO2019(int code)
{
    // Only rows 44, 46 and 47 differ from the national 2019 rows. All the others, including 1 to
    // 8, come from expense2019.
    switch (code) {
    // Row 44 leaves out the modalities that rows 46 and 47 take. It also adds sources 2.001 and
    // 2.211 with no MSC type test.
    case 44:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.ELEMENTO <> '01') AND (D.ELEMENTO <> '03')) AND "
                              "(D.MODALIDADE NOT IN('35','36','45', '46', '75', '76', '95', '96'))  AND "
                              "(((D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'N')) OR (D.FONTE_STN LIKE '2.001%') OR "
                              "(D.FONTE_STN LIKE '2.211%'))");
    case 46:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (D.MODALIDADE IN ('35', '45', '75', '95'))  AND "
                              "((D.FONTE_STN LIKE '_.001%') OR (D.FONTE_STN LIKE '_.211%')) ");
    case 47:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (D.MODALIDADE IN ('36', '46', '76', '96'))  AND "
                              "((D.FONTE_STN LIKE '_.001%') OR (D.FONTE_STN LIKE '_.211%')) ");
    default: return expense2019(code);
    }
}

// GO's resource code is the three source columns of the line joined; the commitment's own
// nature is Y.CATEC (the line's D.CATEC and B.CATEC where the statement rewrites Y).
const char *const kResource = "(D.FONGRUPO || D.FONCODIGO || D.VINGRUPO)";

// Example: resourceLike("102") gives ((D.FONGRUPO || D.FONCODIGO || D.VINGRUPO) LIKE '102%').
QString resourceLike(const char *pattern)
{
    return QStringLiteral("(%1 LIKE '%2%')").arg(QString::fromLatin1(kResource), QString::fromLatin1(pattern));
}

QString expenseGO(int code)
{
    // Function 10, a nature prefix on Y.CATEC, and any of nine resource prefixes. Rows 30 to 36
    // differ only in the nature.
    const auto health = [](const char *nature) -> QString {
        QStringList resources;
        for (const char *p : { "114", "131", "121", "125", "190023", "191027", "112", "100", "102" })
            resources << resourceLike(p);
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC LIKE '%1%') AND (").arg(QString::fromLatin1(nature))
            + resources.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
    };
    switch (code) {
    case 30: return health("3.1");
    case 31: return health("3.2");
    case 32: return health("3.3");
    case 34: return health("4.4");
    case 35: return health("4.5");
    case 36: return health("4.6");
    // Row 38 takes elements 01, 03 and 05 on resource 102, leaving out the listed subfunctions.
    case 38:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND ((D.ELEMENTO = '01') OR (D.ELEMENTO = '03') OR (D.ELEMENTO = "
                              "'05'))  AND ")
            + resourceLike("102")
            + QStringLiteral("  AND D.SUBFUNCAO NOT IN ('241', '242', '243', '244', '511', '512', '451', '541', '542', "
                             "'543', '544', '545')");
    case 39: return QStringLiteral(" (D.CATEC LIKE '-1') ");
    case 41:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (") + resourceLike("114") + QStringLiteral("  OR ")
            + resourceLike("131") + QStringLiteral("  OR ") + resourceLike("121") + QStringLiteral("  OR ")
            + resourceLike("125") + QStringLiteral(") ");
    case 42:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (") + resourceLike("190023") + QStringLiteral("  OR ")
            + resourceLike("191027") + QStringLiteral(") ");
    case 43: return QStringLiteral(" (D.CFPRO LIKE '10%')  AND ") + resourceLike("112") + u' ';
    case 44:
        return QStringLiteral(" (D.CFPRO LIKE '10%') AND (Y.CATEC LIKE '3.3.90.30.07%') AND ") + resourceLike("102")
            + u' ';
    // "_02" matches any first character followed by 02. Rows 46 and 47 then split by modality 95
    // or 96.
    case 46:
        return QStringLiteral(" (D.CFPRO LIKE '10%')  AND ") + resourceLike("_02")
            + QStringLiteral("  AND (D.MODALIDADE = '95') ");
    case 47:
        return QStringLiteral(" (D.CFPRO LIKE '10%')  AND ") + resourceLike("_02")
            + QStringLiteral("  AND (D.MODALIDADE = '96') ");
    default: break;
    }
    // GO's second-list rows reuse the national 2019 conditions.
    if (code >= 1 && code <= 8)
        return expense2019(code);
    return {};
}

} // namespace

Anexo12Conditions::RevenueRow Anexo12Conditions::revenue(Revenue variant, int code)
{
    // Codes 71 to 75 are the additional rows; every other code goes to the tax functions.
    const bool additional = code >= 71 && code <= 75;
    switch (variant) {
    case Revenue::Y2020: return additional ? additional2020(code) : taxes2020(code);
    // Y2022RS pairs the 2020 tax rows with its own additional rows.
    case Revenue::Y2022RS: return additional ? additional2022RS(code) : taxes2020(code);
    case Revenue::Y2022Layout1506: return additional ? additional2022Layout1506(code) : taxes2022(code);
    case Revenue::Y2022: return additional ? additional2022(code) : taxes2022(code);
    // Y2019 ignores the split: revenue2019 returns an empty row for 71 to 75.
    case Revenue::Y2019: return revenue2019(code);
    }
    // Reached only for a value outside the enum.
    return {};
}

QString Anexo12Conditions::expense(Expense variant, int code)
{
    // Y2020, Y2022 and RO2020 share one builder and differ only through sourceParts.
    switch (variant) {
    case Expense::Y2020:
    case Expense::Y2022:
    case Expense::RO2020: return expenseFrom2020(variant, code);
    case Expense::Y2022Layout1506: return expense2022Layout1506(code);
    case Expense::Y2019: return expense2019(code);
    case Expense::RO2019: return expenseRO2019(code);
    case Expense::GO: return expenseGO(code);
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace vqt

// Row filters of RREO annex 6's revenue and expense rows.
//
// Three sibling rows of the court's tables let one code count twice in their total, which
// the later years' tables mend; the earlier years here take the same mend:
//   - rows 22 and 23 (2019, 2020): 1640.01 (1640.01.1) is "Outras Receitas Financeiras"
//     and left out of "Receitas Correntes Restantes", as from 2021;
//   - row 33 (2019 to 2021): transfers of the intra-budget digits stay out of "Convênios"
//     as they stay out of row 34, since 2019's row 23 and 2020's row 23 take them;
//   - row 51 (2021): 4.5.90.92.64 stays out of "Demais Inversões", as row 49 takes it and
//     as 2022 writes;
//   - rows 10 and 11 (2019): 1329.00.1.1 is row 10's, like its other codes.
#include "annexes/rreo/anexo06/anexo6_filters.h"

#include <QHash>

namespace vqt {

namespace {

// Brace group of final digits that digits() and 2019's row 23 append; it lists 2 and 4 to 8,
// leaving 1 and 3 out.
const QString kOtherDigits = QStringLiteral(".{2,4,5,6,7,8}");

// The intra-budget and other digits of a capital prefix: "21" → 21__.__._.2 ... 21__.__._.8.
QStringList digits(const QString &prefix)
{
    // Pads the prefix with underscores to four characters before the fixed ".__._" mask, so "292"
    // becomes "292_.__._" and "21" becomes "21__.__._"; leftJustified does not truncate by
    // default, so a longer prefix is kept whole.
    return CodeFilter::expand(QString(prefix).leftJustified(4, u'_') + QStringLiteral(".__._") + kOtherDigits);
}

// Concatenates the lists in the order given, keeping duplicates; it builds include or exclude
// lists from literal codes plus digits() expansions.
QStringList join(std::initializer_list<QStringList> lists)
{
    QStringList all;
    for (const QStringList &l : lists)
        all << l;
    return all;
}

using Revenue = Anexo6Filters::Revenue;

// Wraps one include/exclude CodeFilter as a Revenue whose deducted filter is empty; revenue2020's
// row 8 and revenue2022's row 23 set that filter afterwards.
Revenue of(const QStringList &include, const QStringList &exclude = {})
{
    return { CodeFilter(include, exclude), std::nullopt };
}

// Maps a 2019 row code to its filter; a code with no case returns nullopt, and revenue2020 falls
// back here for the rows it does not redefine.
std::optional<Revenue> revenue2019(int code)
{
    // Row 10's codes, reused as row 11's exclusions so that row 11 gets the rest of prefix 13
    // without counting these again.
    static const QStringList row10 = { QStringLiteral("1321.00.1.1"), QStringLiteral("1321.00.2.1"),
        QStringLiteral("1321.00.3.1"), QStringLiteral("1321.00.4.1"), QStringLiteral("1321.00.5.1"),
        QStringLiteral("1329.00.1.1") };
    // The union of rows 13 to 19's codes; row 20 takes prefix 17 minus this list, so a code added
    // to one of those rows must be added here too.
    static const QStringList row20 = { QStringLiteral("1718.01.2.1"), QStringLiteral("1718.01.3.1"),
        QStringLiteral("1718.01.4.1"), QStringLiteral("1728.01.1.1"), QStringLiteral("1728.01.2.1"),
        QStringLiteral("1718.01.5.1"), QStringLiteral("1718.06.1.1"), QStringLiteral("1728.01.3.1"),
        QStringLiteral("1718.09"), QStringLiteral("1758.01") };
    // Row 33's transfers, which row 34 in turn excludes from prefix 24.
    static const QStringList transfers = { QStringLiteral("2418.10"), QStringLiteral("2428.10"),
        QStringLiteral("2438.10"), QStringLiteral("2448.01") };
    switch (code) {
    case 3: return of({ QStringLiteral("1118.01.1") });
    case 4: return of({ QStringLiteral("1118.02.3"), QStringLiteral("1118.02.4") });
    case 5: return of({ QStringLiteral("1118.01.4") });
    case 6: return of({ QStringLiteral("1113.03") });
    // Row 7 is the remainder of prefix 11 after rows 3 to 6, so its exclusions repeat those four
    // cases' codes exactly.
    case 7:
        return of({ QStringLiteral("11") },
            { QStringLiteral("1118.01.1"), QStringLiteral("1118.02.3"), QStringLiteral("1118.02.4"),
                QStringLiteral("1118.01.4"), QStringLiteral("1113.03") });
    case 8: return of({ QStringLiteral("12") });
    case 10: return of(row10);
    case 11: return of({ QStringLiteral("13") }, row10);
    case 13: return of({ QStringLiteral("1718.01.2.1"), QStringLiteral("1718.01.3.1"), QStringLiteral("1718.01.4.1") });
    case 14: return of({ QStringLiteral("1728.01.1.1") });
    case 15: return of({ QStringLiteral("1728.01.2.1") });
    case 16: return of({ QStringLiteral("1718.01.5.1") });
    case 17: return of({ QStringLiteral("1718.06.1.1") });
    case 18: return of({ QStringLiteral("1728.01.3.1") });
    case 19: return of({ QStringLiteral("1758.01"), QStringLiteral("1718.09") });
    case 20: return of({ QStringLiteral("17") }, row20);
    // Rows 22 and 23 share the same five codes: row 22 includes them and row 23 excludes them,
    // keeping the two rows apart.
    case 22:
        return of({ QStringLiteral("1640.01"), QStringLiteral("1640.03"), QStringLiteral("1922.01.2"),
            QStringLiteral("1990.11"), QStringLiteral("1990.99.2") });
    // Besides prefixes 14, 15, 16 and 19, row 23 takes the expanded capital codes ending in
    // kOtherDigits, which is why rows 26, 27, 31, 33, 34, 36 and 37 exclude digits() of their own
    // prefix.
    case 23:
        return of(join({ { QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("19") },
                      CodeFilter::expand(QStringLiteral("2___.__._") + kOtherDigits) }),
            { QStringLiteral("1640.01"), QStringLiteral("1640.03"), QStringLiteral("1922.01.2"),
                QStringLiteral("1990.11"), QStringLiteral("1990.99.2") });
    case 26: return of({ QStringLiteral("21") }, digits(QStringLiteral("21")));
    case 27: return of({ QStringLiteral("23") }, digits(QStringLiteral("23")));
    case 29: return of({ QStringLiteral("2218.01.1.1") });
    case 30: return of({ QStringLiteral("2218.01.2.1") });
    case 31:
        return of({ QStringLiteral("22") },
            join({ { QStringLiteral("2218.01.1.1"), QStringLiteral("2218.01.2.1") }, digits(QStringLiteral("22")) }));
    case 33: return of(transfers, digits(QStringLiteral("24")));
    // Row 34 is prefix 24 less row 33's transfers and less its digits() codes, so rows 33 and 34
    // split prefix 24 between them.
    case 34:
        return of({ QStringLiteral("24") },
            join({ transfers, { QStringLiteral("2218.01.1.1"), QStringLiteral("2218.01.2.1") },
                digits(QStringLiteral("24")) }));
    // Rows 36 and 37 both exclude digits("29"), whose "29__" mask spans every code from 291 to
    // 299.
    case 36:
        return of({ QStringLiteral("292"), QStringLiteral("293"), QStringLiteral("294") }, digits(QStringLiteral("29")));
    case 37: return of({ QStringLiteral("291"), QStringLiteral("299") }, digits(QStringLiteral("29")));
    // Any other code yields nullopt, which nationalRevenue passes on unchanged.
    default: return std::nullopt;
    }
}

// 2020; `year2021` gives the 2021 differences.
std::optional<Revenue> revenue2020(int code, bool year2021)
{
    // Same roles as in 2019 (row 10 for row 11's exclusions, row 20's list as the union of rows 13
    // to 19), with 2020's codes.
    static const QStringList row10 = { QStringLiteral("1321.00.1"), QStringLiteral("1321.00.2"),
        QStringLiteral("1321.00.3"), QStringLiteral("1321.00.4"), QStringLiteral("1321.00.5"),
        QStringLiteral("1329.00.1") };
    static const QStringList row20 = { QStringLiteral("1718.01.2"), QStringLiteral("1718.01.3"),
        QStringLiteral("1718.01.4"), QStringLiteral("1728.01.1"), QStringLiteral("1728.01.2"),
        QStringLiteral("1718.01.5"), QStringLiteral("1718.06.1"), QStringLiteral("1728.01.3"),
        QStringLiteral("1718.09.1"), QStringLiteral("1758.01.1") };
    static const QStringList transfers = { QStringLiteral("2418.10"), QStringLiteral("2428.10"),
        QStringLiteral("2438.10"), QStringLiteral("2448.01") };
    // Rows 29 and 30's codes together; row 31 excludes them from prefix 22.
    static const QStringList alienations = { QStringLiteral("2218.01.1.1"), QStringLiteral("2218.01.1.3"),
        QStringLiteral("2218.01.2.1"), QStringLiteral("2218.01.2.3") };
    switch (code) {
    // Row 7's exclusions pair the codes of rows 3 to 5, which fall through to revenue2019, with
    // row 6's 2020 codes.
    case 6: return of({ QStringLiteral("1113.03.1"), QStringLiteral("1113.03.4") });
    case 7:
        return of({ QStringLiteral("11") },
            { QStringLiteral("1118.01.1"), QStringLiteral("1118.02.3"), QStringLiteral("1118.02.4"),
                QStringLiteral("1118.01.4"), QStringLiteral("1113.03.1"), QStringLiteral("1113.03.4") });
    // Row 8 keeps all of prefix 12 in its main filter, while its deducted filter leaves out
    // 1218.03 and 1218.04.
    case 8: {
        Revenue r = of({ QStringLiteral("12") });
        r.deducted = CodeFilter({ QStringLiteral("12") }, { QStringLiteral("1218.03"), QStringLiteral("1218.04") });
        return r;
    }
    case 10: return of(row10);
    case 11: return of({ QStringLiteral("13") }, row10);
    case 13: return of({ QStringLiteral("1718.01.2"), QStringLiteral("1718.01.3"), QStringLiteral("1718.01.4") });
    case 14: return of({ QStringLiteral("1728.01.1") });
    case 15: return of({ QStringLiteral("1728.01.2") });
    case 16: return of({ QStringLiteral("1718.01.5") });
    case 17: return of({ QStringLiteral("1718.06.1") });
    case 18: return of({ QStringLiteral("1728.01.3") });
    case 19: return of({ QStringLiteral("1758.01.1"), QStringLiteral("1718.09.1") });
    case 20: return of({ QStringLiteral("17") }, row20);
    // Unlike 2019, the intra-budget digits are split between rows 22 and 23 by prefix: row 22
    // takes those of 21, 23, 292, 293 and 294, which rows 26, 27 and 36 still exclude through the
    // fallback to revenue2019.
    case 22:
        return of(join({ { QStringLiteral("1640.01.1"), QStringLiteral("1640.03.1"), QStringLiteral("1922.01.2"),
                             QStringLiteral("1990.11.1"), QStringLiteral("1990.99.2") },
            digits(QStringLiteral("21")), digits(QStringLiteral("23")), digits(QStringLiteral("292")),
            digits(QStringLiteral("293")), digits(QStringLiteral("294")) }));
    // Row 23 takes the digits of 22, 24, 291 and 299, which rows 31, 34 and, through digits("29"),
    // 37 exclude; year2021 only swaps the 1640.03 exclusion for 1640.03.1.
    case 23:
        return of(join({ { QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("19") },
                      digits(QStringLiteral("22")), digits(QStringLiteral("24")), digits(QStringLiteral("291")),
                      digits(QStringLiteral("299")) }),
            { QStringLiteral("1640.01.1"), year2021 ? QStringLiteral("1640.03.1") : QStringLiteral("1640.03"),
                QStringLiteral("1922.01.2"), QStringLiteral("1990.11"), QStringLiteral("1990.99.2") });
    case 29: return of({ QStringLiteral("2218.01.1.1"), QStringLiteral("2218.01.1.3") });
    case 30: return of({ QStringLiteral("2218.01.2.1"), QStringLiteral("2218.01.2.3") });
    // Row 31 is prefix 22 minus rows 29 and 30 and minus the digits row 23 now takes.
    case 31: return of({ QStringLiteral("22") }, join({ alienations, digits(QStringLiteral("22")) }));
    case 33: return of(transfers, digits(QStringLiteral("24")));
    case 34: return of({ QStringLiteral("24") }, join({ transfers, digits(QStringLiteral("24")) }));
    // A code that neither year defines still ends as nullopt.
    default: return revenue2019(code); // rows 3, 4, 5, 26, 27, 36 and 37 as 2019
    }
}

// 2022 uses a different code numbering, and no row excludes digits() any more: rows 26, 27, 36 and
// 37 take their whole prefixes.
std::optional<Revenue> revenue2022(int code)
{
    static const QStringList row10 = { QStringLiteral("1321.01.0"), QStringLiteral("1321.02.0"),
        QStringLiteral("1321.03.0"), QStringLiteral("1321.04.0"), QStringLiteral("1321.05.0"),
        QStringLiteral("1329.99.0") };
    // Codes that row 22 includes and row 23 excludes from prefix 19; they are also the base of row
    // 23's deducted list.
    static const QStringList financial = { QStringLiteral("1922.01.2"), QStringLiteral("1922.06.4"),
        QStringLiteral("1944"), QStringLiteral("1999.11"), QStringLiteral("1999.99.3") };
    // Row 33's transfers; row 34 is prefix 24 without them.
    static const QStringList transfers = { QStringLiteral("2414"), QStringLiteral("2422"), QStringLiteral("2432"),
        QStringLiteral("2441.50"), QStringLiteral("2441.51") };
    switch (code) {
    case 3: return of({ QStringLiteral("1112.50.0") });
    case 4: return of({ QStringLiteral("1114.51.1"), QStringLiteral("1114.51.2") });
    case 5: return of({ QStringLiteral("1112.53.0") });
    case 6: return of({ QStringLiteral("1113.03.1"), QStringLiteral("1113.03.4") });
    case 7:
        return of({ QStringLiteral("11") },
            { QStringLiteral("1112.50.0"), QStringLiteral("1114.51.1"), QStringLiteral("1114.51.2"),
                QStringLiteral("1112.53.0"), QStringLiteral("1113.03.1"), QStringLiteral("1113.03.4") });
    case 8: return of({ QStringLiteral("12") });
    case 10: return of(row10);
    case 11: return of({ QStringLiteral("13") }, row10);
    case 13:
        return of({ QStringLiteral("1711.51.0.1"), QStringLiteral("1711.51.1.1"), QStringLiteral("1711.51.2"),
            QStringLiteral("1711.51.3") });
    case 14: return of({ QStringLiteral("1721.50") });
    case 15: return of({ QStringLiteral("1721.51") });
    case 16: return of({ QStringLiteral("1711.52") });
    case 17: return of({ QStringLiteral("1719.51") });
    case 18: return of({ QStringLiteral("1721.52") });
    case 19: return of({ QStringLiteral("1715.5"), QStringLiteral("1751.5") });
    // Row 20 keeps prefix 17 after the codes of rows 13 to 19, some listed here at a shorter
    // level, as 1711.51 for row 13's 1711.51.0.1.
    case 20:
        return of({ QStringLiteral("17") },
            { QStringLiteral("1711.51"), QStringLiteral("1711.51.1"), QStringLiteral("1711.51.2"),
                QStringLiteral("1711.51.3"), QStringLiteral("1721.50"), QStringLiteral("1721.51"),
                QStringLiteral("1711.52"), QStringLiteral("1751.5"), QStringLiteral("1715.5"),
                QStringLiteral("1721.52"), QStringLiteral("1719.51") });
    // Row 22 takes 1641.01, 1641.03 and the financial codes, the same codes row 23 leaves out of
    // prefixes 16 and 19.
    case 22: return of(join({ { QStringLiteral("1641.01"), QStringLiteral("1641.03") }, financial }));
    // Row 23 joins three include/exclude pairs with orAny, pairing each exclusion list with its
    // own prefixes: 14 and 15 whole, 16 without 1641.01 and 1641.03, 19 without the financial
    // codes.
    case 23: {
        Revenue r { CodeFilter({ QStringLiteral("14"), QStringLiteral("15") })
                        .orAny({ QStringLiteral("16") }, { QStringLiteral("1641.01"), QStringLiteral("1641.03") })
                        .orAny({ QStringLiteral("19") }, financial),
            std::nullopt };
        // The deducted filter differs from the main one in one code only: 1999.11, at index 3 of
        // financial, becomes 1999.11.0; replacing in the copy leaves the static list unchanged.
        QStringList deducted = financial;
        deducted.replace(deducted.indexOf(QStringLiteral("1999.11")), QStringLiteral("1999.11.0"));
        r.deducted = CodeFilter({ QStringLiteral("14"), QStringLiteral("15") })
                         .orAny({ QStringLiteral("16") }, { QStringLiteral("1641.01"), QStringLiteral("1641.03") })
                         .orAny({ QStringLiteral("19") }, deducted);
        return r;
    }
    case 26: return of({ QStringLiteral("21") });
    case 27: return of({ QStringLiteral("23") });
    case 29: return of({ QStringLiteral("2211.01.0.0") });
    case 30: return of({ QStringLiteral("2211.02.0.0") });
    case 31: return of({ QStringLiteral("22") }, { QStringLiteral("2211.01.0.0"), QStringLiteral("2211.02.0.0") });
    case 33: return of(transfers);
    case 34: return of({ QStringLiteral("24") }, transfers);
    case 36: return of({ QStringLiteral("292"), QStringLiteral("293"), QStringLiteral("294") });
    case 37: return of({ QStringLiteral("291"), QStringLiteral("299") });
    default: return std::nullopt;
    }
}

} // namespace

// Dispatches by year; 2021 shares 2020's table with its one difference flagged, and a year outside
// 2019 to 2022 yields nullopt.
std::optional<Anexo6Filters::Revenue> Anexo6Filters::nationalRevenue(int year, int code)
{
    switch (year) {
    case 2019: return revenue2019(code);
    case 2020: return revenue2020(code, false);
    case 2021: return revenue2020(code, true);
    case 2022: return revenue2022(code);
    default: return std::nullopt;
    }
}

// Rondônia's rows get raw SQL conditions on Y.CODRE instead of CodeFilters; no year is taken, so
// every year gets the same text, and codes other than 23, 26, 27, 31, 33, 34, 36 and 37 yield
// nullopt.
std::optional<QString> Anexo6Filters::rondoniaRevenue(int code)
{
    // Each text starts with AND and ends with a space so it can follow a query's other conditions;
    // the hash is built once, on the first call. In LIKE, '_' matches one character, so '24_8.1%'
    // covers 2418.1, 2428.1 and the like.
    static const QHash<int, QString> texts = {
        { 23,
            QStringLiteral("AND ((Y.CODRE LIKE '14%') OR (Y.CODRE LIKE '15%') OR (Y.CODRE LIKE '16%') OR (Y.CODRE "
                           "LIKE '19%')) AND (Y.CODRE NOT LIKE '1640.03%') AND (Y.CODRE NOT LIKE '1922.01.2%') AND "
                           "(Y.CODRE NOT LIKE '1990.11%') AND (Y.CODRE NOT LIKE '1990.99.2%') ") },
        { 26, QStringLiteral("AND (Y.CODRE LIKE '21%') ") },
        { 27, QStringLiteral("AND (Y.CODRE LIKE '23%') ") },
        { 31,
            QStringLiteral("AND (Y.CODRE LIKE '22%') AND (Y.CODRE NOT LIKE '2218.01.1.1%') AND (Y.CODRE NOT LIKE "
                           "'2218.01.2.1%') ") },
        { 33, QStringLiteral("AND ((Y.CODRE LIKE '24_8.1%') OR (Y.CODRE LIKE '2448.01%')) ") },
        { 34,
            QStringLiteral("AND (Y.CODRE LIKE '24%') AND (Y.CODRE NOT LIKE '24_8.1%') AND (Y.CODRE NOT LIKE "
                           "'2448.01%') ") },
        { 36, QStringLiteral("AND ((Y.CODRE LIKE '292%') OR (Y.CODRE LIKE '293%') OR (Y.CODRE LIKE '294%')) ") },
        { 37, QStringLiteral("AND ((Y.CODRE LIKE '291%') OR (Y.CODRE LIKE '299%')) ") },
    };
    const auto it = texts.constFind(code);
    return it == texts.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

// Expense rows come back as SQL text, not a Revenue: each case renders its CodeFilter against the
// column in nature.
std::optional<QString> Anexo6Filters::nationalExpense(int year, int code)
{
    if (year < 2019 || year > 2022)
        return std::nullopt;
    const QString nature = QStringLiteral("Y.CATEC_STN");
    // Wraps the rendered condition as an optional so each case can return it directly.
    const auto on = [&](const CodeFilter &f) { return std::optional<QString>(f.on(nature)); };
    // Inversões by element, with the element's own 92 (earlier years' expense) line.
    const auto element = [&](const QString &e) {
        if (year == 2022)
            return on(CodeFilter({ QStringLiteral("4.5.__.") + e }, { QStringLiteral("4.5.91.") + e })
                          .orAny({ QStringLiteral("4.5.90.92.") + e }));
        return on(CodeFilter({ QStringLiteral("4.5.__.") + e, QStringLiteral("=4.5.90.92.") + e },
            { QStringLiteral("4.5.91.") + e }));
    };
    // Rows 41 to 43, 46 and 52 each take a group prefix minus that group's modality 91.
    switch (code) {
    case 41: return on(CodeFilter({ QStringLiteral("3.1") }, { QStringLiteral("3.1.91") }));
    case 42: return on(CodeFilter({ QStringLiteral("3.2") }, { QStringLiteral("3.2.91") }));
    case 43: return on(CodeFilter({ QStringLiteral("3.3") }, { QStringLiteral("3.3.91") }));
    case 46: return on(CodeFilter({ QStringLiteral("4.4") }, { QStringLiteral("4.4.91") }));
    case 48: return element(QStringLiteral("66"));
    case 49: return element(QStringLiteral("64"));
    // In 2021 row 50 is limited to modality 90's element 63 and its 92 line; other years take
    // element 63 in every modality but 91.
    case 50:
        if (year == 2021)
            return on(CodeFilter({ QStringLiteral("4.5.90.63"), QStringLiteral("=4.5.90.92.63") }));
        return element(QStringLiteral("63"));
    // Row 51 holds what remains of 4.5 after modality 91 and the elements 63, 64 and 66 of rows 48
    // to 50; in 2021 element 63 is excluded only under modality 90, matching row 50 for that year.
    case 51:
        if (year == 2021)
            return on(CodeFilter({ QStringLiteral("4.5") },
                { QStringLiteral("4.5.91"), QStringLiteral("4.5.__.66"), QStringLiteral("4.5.90.92.66"),
                    QStringLiteral("4.5.__.64"), QStringLiteral("4.5.90.92.64"), QStringLiteral("4.5.90.63"),
                    QStringLiteral("4.5.90.92.63") }));
        if (year == 2022)
            return on(CodeFilter({ QStringLiteral("4.5") },
                { QStringLiteral("4.5.91"), QStringLiteral("4.5.__.63"), QStringLiteral("4.5.__.64"),
                    QStringLiteral("4.5.__.66"), QStringLiteral("4.5.90.92.64"), QStringLiteral("4.5.90.92.66"),
                    QStringLiteral("4.5.90.92.63") }));
        {
            // For 2019 and 2020 row 51 enumerates modalities instead of taking 4.5 whole; 91 is
            // absent from the list, and the exclusions name elements 63, 64 and 66 only under
            // modalities 32, 42, 50 and 90.
            QStringList modalities;
            for (const char *m : { "22", "30", "31", "32", "35", "36", "40", "41", "42", "45", "46", "50", "60", "67",
                     "70", "71", "72", "73", "74", "75", "76", "80", "90", "93", "94", "95", "96", "99" })
                modalities << QStringLiteral("4.5.") + QLatin1String(m);
            return on(CodeFilter(modalities,
                { QStringLiteral("4.5.32.64"), QStringLiteral("4.5.32.66"), QStringLiteral("4.5.42.64"),
                    QStringLiteral("4.5.42.66"), QStringLiteral("4.5.50.66"), QStringLiteral("4.5.90.63"),
                    QStringLiteral("4.5.90.64"), QStringLiteral("4.5.90.66"), QStringLiteral("=4.5.90.92.63"),
                    QStringLiteral("=4.5.90.92.64"), QStringLiteral("=4.5.90.92.66") }));
        }
    case 52: return on(CodeFilter({ QStringLiteral("4.6") }, { QStringLiteral("4.6.91") }));
    case 54:
        return QStringLiteral("%1 AND (D.FUNCAO = '99') AND (D.SUBFUNCAO = '999')")
            .arg(CodeFilter({ QStringLiteral("9.9.99.99") }).on(nature));
    // Codes 44, 45, 47, 53 and any other without a case yield nullopt.
    default: return std::nullopt;
    }
}

} // namespace vqt

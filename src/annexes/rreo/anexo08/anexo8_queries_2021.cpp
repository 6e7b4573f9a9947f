// Row queries of RREO annex 8's national layout from 2021. The rows' conditions are data
// (code, source, function and nature blocks); the statements come from the engine's
// builders where one fits (revenue, expense) and are written here where annex 8 alone
// reads them (earlier years' commitments, cash, surplus).
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"
#include "core/number_helpers.h"

#include <optional>

namespace vqt {

namespace {

using anexo8::list;

// Every date this file writes into SQL goes through here, so the quoting of dates stays in
// AnnexSql::date alone.
QString quotedDate(const QDate &date)
{
    return AnnexSql::date(date);
}

// "1 January of the period's year", the day the opening balances are dated.
QString openingDay(const Anexo8Context &ctx)
{
    // The year comes from dataFim, not from ctx.year. For example, a period ending 2022-06-30
    // gives 1 January 2022, quoted as AnnexSql::date writes it.
    return quotedDate(QDate(ctx.dataFim.year(), 1, 1));
}

// True for 2022 and any later year, so a 2023 run reads the 2022 conditions, sources and codes.
bool is2022(const Anexo8Context &ctx)
{
    return ctx.year >= 2022;
}

bool rs(const Anexo8Context &ctx)
{
    // RS is singled out only from 2022 on. This flag picks revenueRs2022 over revenue2022, and it
    // keeps the 2021 receipt codes in receivedCodes.
    return is2022(ctx) && ctx.state == QLatin1String("RS");
}

// ---- Revenue rows: G on the revenue item Y, and which deductions count.

enum class Deductions { Standard, All };

// revenueStatement copies gross into the statement's lineCondition and builds its
// deductionCondition from the same text. It uses Any deduction codes for All and Ordinary for
// Standard.
struct RevenueRow
{
    QString gross; // G, on Y
    Deductions deductions = Deductions::Standard;
};

QString on(const CodeFilter &filter, const char *column)
{
    // The column name is converted from Latin-1 before the filter writes its condition on it.
    return filter.on(QString::fromLatin1(column));
}

RevenueRow revenueRow(const QStringList &codes, const QStringList &sources = {},
    Deductions deductions = Deductions::Standard)
{
    // Codes are matched on Y.CODRE and sources on Y.FONTE_STN, and AnnexSql::conjunction joins the
    // two. Rows 81 and 83 of 2021 pass an empty code list together with their sources.
    return { AnnexSql::conjunction({ on(CodeFilter(codes), "Y.CODRE"), on(CodeFilter(sources), "Y.FONTE_STN") }),
        deductions };
}

RevenueRow revenueRow(const CodeFilter &codes, const QStringList &sources, Deductions deductions = Deductions::Standard)
{
    // This overload takes a CodeFilter that is already built, for rows whose codes carry orAny
    // exceptions (row 79 and the RS rows from codes2021).
    return { AnnexSql::conjunction({ on(codes, "Y.CODRE"), on(CodeFilter(sources), "Y.FONTE_STN") }), deductions };
}

std::optional<RevenueRow> revenue2021(int code)
{
    // Codes not in this switch, including the totals, give nullopt, and revenue then returns empty
    // text. Row 17 never reaches here, because revenueStatement handles it first.
    switch (code) {
    case 2: return revenueRow(list({ "1118.01.1" }));
    case 3: return revenueRow(list({ "1118.01.4" }));
    case 4: return revenueRow(list({ "1118.02.3", "1118.02.4" }));
    case 5: return revenueRow(list({ "1113.03." }));
    case 8: return revenueRow(list({ "1718.01.2.1" }));
    case 9: return revenueRow(list({ "1718.01.3.1", "1718.01.4.1" }));
    case 10: return revenueRow(list({ "1728.01.1.1" }));
    case 11: return revenueRow(list({ "1728.01.3.1" }));
    case 12: return revenueRow(list({ "1718.01.5.1" }));
    case 13: return revenueRow(list({ "1728.01.2.1" }));
    case 14: return revenueRow(list({ "1718.01.8.1" }));
    case 15: return revenueRow(list({ "-1" })); // no compensations in 2021: matches no item
    case 21: return revenueRow(list({ "1758.01.1.1" }));
    // Rows 22, 25 and 28 read the same item 1321. Only their source groups tell them apart, and
    // rows 24 and 27 split 1718.09.1.1 the same way.
    case 22: return revenueRow(list({ "1321" }), list({ "1.112", "1.113", "1.116", "1.151" }));
    case 24: return revenueRow(list({ "1718.09.1.1" }), list({ "1.114", "1.115", "1.117" }));
    case 25: return revenueRow(list({ "1321" }), list({ "1.114", "1.115", "1.117" }));
    case 27: return revenueRow(list({ "1718.09.1.1" }), list({ "1.118", "1.119", "1.129" }));
    case 28: return revenueRow(list({ "1321" }), list({ "1.118", "1.119", "1.129" }));
    case 75: return revenueRow(list({ "1718.05.1.1", "2418.05", "1321" }), list({ "1.120" }));
    case 76: return revenueRow(list({ "1718.05.2.1", "2418.05", "1321" }), list({ "1.121" }));
    case 77: return revenueRow(list({ "1718.05.3.1", "2418.05", "1321" }), list({ "1.122" }));
    case 78: return revenueRow(list({ "1718.05.4.1", "2418.05", "1321" }), list({ "1.123" }));
    case 79:
        // Row 79 takes 2418.05 and 1321, plus the 1718.05 items other than the four that rows 75
        // to 78 read.
        return revenueRow(CodeFilter(list({ "2418.05", "1321" }))
                              .orAny(list({ "1718.05" }),
                                  list({ "1718.05.1.1", "1718.05.2.1", "1718.05.3.1", "1718.05.4.1" })),
            list({ "1.124" }));
    case 80:
        return revenueRow(list({ "1718.10.2.1", "1728.10.2.1", "1738.10.2.1", "2418.10.2.1", "2428.10.2.1",
                              "2438.10.2.1", "1321" }),
            list({ "1.125" }));
    // The code list is empty, the row is picked by source 1.140, and every deduction code counts.
    case 81: return revenueRow(QStringList(), list({ "1.140" }), Deductions::All);
    case 82: return revenueRow(list({ "2118.01.1.1", "2128.01.1.1", "1321" }), list({ "1.130" }));
    case 83: return revenueRow(QStringList(), list({ "1.190", "1.150" }), Deductions::All);
    default: return std::nullopt;
    }
}

std::optional<RevenueRow> revenue2022(int code)
{
    // The FUNDEB items are shared by rows 22, 25 and 28. As in 2021, the source (1.540, 1.541 or
    // 1.542) decides the row.
    const QStringList fundebCodes = list({ "1321.01", "1321.02", "1321.03", "1321.05", "1329.99", "1922.51" });
    // Rows 75 to 78 each pair one 1714 item with the common items 1321, 1329 and 1922.99, and with
    // a single source.
    const auto fnde = [](const char *item, const char *source) {
        return revenueRow(list({ item, "1321", "1329", "1922.99" }), list({ source }));
    };
    switch (code) {
    case 2: return revenueRow(list({ "1112.50" }));
    case 3: return revenueRow(list({ "1112.53" }));
    case 4: return revenueRow(list({ "1114.51" }));
    case 5: return revenueRow(list({ "1113.03" }));
    case 8: return revenueRow(list({ "1711.51.1" }));
    case 9: return revenueRow(list({ "1711.51.2", "1711.51.3" }));
    case 10: return revenueRow(list({ "1721.50" }));
    case 11: return revenueRow(list({ "1721.52" }));
    case 12: return revenueRow(list({ "1711.52" }));
    case 13: return revenueRow(list({ "1721.51" }));
    case 14: return revenueRow(list({ "1711.55" }));
    case 15: return revenueRow(list({ "1719.61" }), list({ "_.718" }));
    case 21: return revenueRow(list({ "1751.50" }), list({ "1.540" }));
    case 22: return revenueRow(fundebCodes, list({ "1.540" }));
    case 24: return revenueRow(list({ "1715.51" }), list({ "1.541" }));
    case 25: return revenueRow(fundebCodes, list({ "1.541" }));
    case 27: return revenueRow(list({ "1715.50" }), list({ "1.542" }));
    case 28: return revenueRow(fundebCodes, list({ "1.542" }));
    case 75: return fnde("1714.50", "_.550");
    case 76: return fnde("1714.51", "_.551");
    case 77: return fnde("1714.52", "_.552");
    case 78: return fnde("1714.53", "_.553");
    case 79:
        return revenueRow(list({ "1714.54", "1714.55", "1714.56", "1714.57", "1714.58", "1714.59", "2412.50",
                              "1321", "1329", "1714.99", "1922.99" }),
            list({ "_.569" }));
    case 80:
        return revenueRow(list({ "1717.51", "1724.51", "1732.51", "1741.51", "1761.51", "2414.51", "2422.51",
                              "2432.51", "2441.51", "1321", "1329", "1922.01" }),
            list({ "_.570", "_.571", "_.572", "_.575" }));
    case 81:
        return revenueRow(list({ "1712.52", "1722.52", "1321.01", "1321.02", "1321.03", "1321.05", "1329.99",
                              "1922.99" }),
            list({ "_.573" }), Deductions::All);
    case 82:
        return revenueRow(list({ "2112.50", "2122.50", "1321.01", "1321.02", "1321.03", "1321.05", "1329.99",
                              "1922.99" }),
            list({ "_.574" }), Deductions::All);
    case 83: {
        // Row 83 ORs two code-and-source pairs. The deductions are then built from the joined text
        // with Any codes, so both halves share one deduction condition.
        const RevenueRow a = revenueRow(list({ "1719.56", "1922.99" }), list({ "_.544" }));
        const RevenueRow b = revenueRow(
            list({ "1729.52", "1791.51", "2429.51", "2461.51", "2491.51", "1922.99", "1999.99", "2999.99" }),
            list({ "_.576", "_.599" }));
        return RevenueRow { u'(' + a.gross + QStringLiteral(") OR (") + b.gross + u')', Deductions::All };
    }
    default: return std::nullopt;
    }
}

// The 2021 codes of the rows RS reads with the 2022 sources.
CodeFilter codes2021(int code)
{
    // Every code that revenueRs2022 routes through its `with` helper is listed here. Any other
    // code gets a default CodeFilter.
    switch (code) {
    case 22:
    case 25:
    case 28: return CodeFilter(list({ "1321" }));
    case 24:
    case 27: return CodeFilter(list({ "1718.09.1.1" }));
    case 75: return CodeFilter(list({ "1718.05.1.1", "2418.05", "1321" }));
    case 76: return CodeFilter(list({ "1718.05.2.1", "2418.05", "1321" }));
    case 77: return CodeFilter(list({ "1718.05.3.1", "2418.05", "1321" }));
    case 78: return CodeFilter(list({ "1718.05.4.1", "2418.05", "1321" }));
    case 79:
        return CodeFilter(list({ "2418.05", "1321" }))
            .orAny(list({ "1718.05" }), list({ "1718.05.1.1", "1718.05.2.1", "1718.05.3.1", "1718.05.4.1" }));
    case 80:
        return CodeFilter(list({ "1718.10.2.1", "1728.10.2.1", "1738.10.2.1", "2418.10.2.1", "2428.10.2.1",
            "2438.10.2.1", "1321" }));
    case 82: return CodeFilter(list({ "2118.01.1.1", "2128.01.1.1", "1321" }));
    default: return CodeFilter();
    }
}

// RS kept the 2021 revenue codes in 2022: its rows are 2021's with the 2022 sources.
std::optional<RevenueRow> revenueRs2022(int code)
{
    // The row's 2021 codes are paired with the 2022 sources given here. The row code is captured
    // so that each case only names its sources.
    const auto with = [code](const QStringList &sources, Deductions deductions = Deductions::Standard) {
        return revenueRow(codes2021(code), sources, deductions);
    };
    switch (code) {
    // Row 24 and row 25 read the same source 1.541, and rows 27 and 28 read 1.542. Their codes
    // differ through codes2021.
    case 22: return with(list({ "1.540" }));
    case 24:
    case 25: return with(list({ "1.541" }));
    case 27:
    case 28: return with(list({ "1.542" }));
    case 75: return with(list({ "1.550" }));
    case 76: return with(list({ "1.551" }));
    case 77: return with(list({ "1.552" }));
    case 78: return with(list({ "1.553" }));
    case 79: return with(list({ "1.569" }));
    case 80: return with(list({ "1.570", "1.571", "1.572", "1.575" }));
    // Like the national 2022 row 81, this one has no codes and counts every deduction; only its
    // source differs.
    case 81: return revenueRow(QStringList(), list({ "1.573" }), Deductions::All);
    case 82: return with(list({ "1.574" }));
    case 83: {
        // The court's text writes the first source without its "%"; every other source
        // pattern has it, and a source code is longer than "_.544".
        const RevenueRow a = revenueRow(list({ "1718.13", "1928" }), list({ "_.544" }));
        // This matches characters 3 to 5 of the source. For a source written "1.576…" those are
        // "576". Unlike the national row 83, this row keeps Standard deductions.
        const QString b = AnnexSql::conjunction(
            { on(CodeFilter(list({ "1728.99", "1778.01.2", "1928.02", "2428.05", "2468.01.2", "2478.01.2", "1928",
                     "1990.99", "2998.01" })),
                  "Y.CODRE"),
                QStringLiteral("SUBSTRING(Y.FONTE_STN FROM 3 FOR 3) IN ('576', '599')") });
        return RevenueRow { u'(' + a.gross + QStringLiteral(") OR (") + b + u')', Deductions::Standard };
    }
    // Rows 2 to 15 and 21 fall back to their 2021 definitions unchanged, along with any other code
    // not above. Row 21 keeps its item with no source filter.
    default: return revenue2021(code);
    }
}

// ---- Expense rows: F on the budget line D; natures through ExpenseStatement::kNature.

const QString &N()
{
    // The nature blocks below write their conditions on this token. carriedCondition and
    // surplusAppliedParts replace its text in own() with a concrete nature column.
    // expenseStatement sets the statement's commitmentNature and lineNature for the expense rows.
    return ExpenseStatement::kNature;
}

QString cfpro(std::initializer_list<const char *> codes)
{
    // The codes are function.subfunction prefixes matched on the budget line's D.CFPRO.
    return on(CodeFilter(list(codes)), "D.CFPRO");
}

QString withLevel(const QString &functions, const char *level)
{
    // The level is a literal from this file, inserted with the quotes around it.
    return QStringLiteral("(%1 AND (D.TIPO_ZOLT = '%2'))").arg(functions, QString::fromLatin1(level));
}

QString either(const QString &a, const QString &b)
{
    // The OR is wrapped in parentheses, so it can sit inside a conjunction without mixing with the
    // AND around it.
    return QStringLiteral("(%1 OR %2)").arg(a, b);
}

// Function blocks.
QString inf() { return cfpro({ "12.365", "12.367", "12.368", "12.122" }); }
// This is inf's set plus 12.306. Rows 86 and 87 use it, which puts 12.306 into infant education
// only in the additional-resources rows.
QString infPlus() { return cfpro({ "12.365", "12.367", "12.368", "12.122", "12.306" }); }
// Subfunctions 12.361 and 12.366 count whole. 12.367, 12.368 and 12.122 count only when the line's
// TIPO_ZOLT is EF, so a 12.122 line at level CR falls under inf instead.
QString fund() { return either(cfpro({ "12.361", "12.366" }), withLevel(cfpro({ "12.367", "12.368", "12.122" }), "EF")); }
QString fundPlus()
{
    return either(cfpro({ "12.361", "12.366" }), withLevel(cfpro({ "12.367", "12.368", "12.122", "12.306" }), "EF"));
}
// This is the union of the subfunctions of inf and fund, with no level test, for the
// basic-education rows 45 to 50.
QString bas() { return cfpro({ "12.361", "12.365", "12.366", "12.367", "12.368", "12.122" }); }
QString all()
{
    // These are all the education subfunctions named in this file, 12.306 included. Rows 95 to 101
    // use them to split the expense by nature.
    return cfpro({ "12.361", "12.362", "12.363", "12.364", "12.365", "12.366", "12.367", "12.368", "12.122", "12.306" });
}
// med, sup and prof share one shape: one subfunction counts whole, and 12.122 or 12.306 counts
// only at the level EM, ES or EP.
QString med() { return either(cfpro({ "12.362" }), withLevel(cfpro({ "12.122", "12.306" }), "EM")); }
QString sup() { return either(cfpro({ "12.364" }), withLevel(cfpro({ "12.122", "12.306" }), "ES")); }
QString prof() { return either(cfpro({ "12.363" }), withLevel(cfpro({ "12.122", "12.306" }), "EP")); }
QString level(const char *kind) { return QStringLiteral("(D.TIPO_ZOLT = '%1')").arg(QString::fromLatin1(kind)); }

// Source blocks ("~" patterns are whole: "_.116.0060" and nothing longer).
QString source(const QStringList &patterns, const char *column = "D.FONTE_STN")
{
    // The column defaults to the budget line's source. carriedCondition passes Y.FONTE_STN to read
    // the commitment's source instead.
    return on(CodeFilter(patterns), column);
}
// The two sets pair group by group: 112 with 113, 114 with 115, and 118 with 119, while 116, 117
// and 129 split by their 0060 and 0040 detail. s70 feeds rows 36 to 38 and s30 rows 41 to 43.
QString s70() { return source(list({ "_.112", "_.114", "~_.116.0060", "~_.117.0060", "_.118", "~_.129.0060" })); }
QString s30() { return source(list({ "_.113", "_.115", "~_.116.0040", "~_.117.0040", "_.119", "~_.129.0040" })); }
QString mde2021()
{
    // A null TIPO_MSC is read as 'N', so a 1.001 line without it is not counted as MDE.
    return either(source(list({ "1.111" })), QStringLiteral("(%1 AND (COALESCE(D.TIPO_MSC, 'N') = 'ED'))")
                                                 .arg(source(list({ "1.001" }))));
}
QString add2021()
{
    // The _.001 branch is the complement of mde2021's: a line marked ED goes to MDE, and any other
    // line, including one with a null TIPO_MSC, goes to the additional rows.
    return either(source(list({ "_.120", "_.121", "_.122", "_.123", "_.124", "_.125", "_.130", "_.140", "_.150",
                      "_.190" })),
        QStringLiteral("(%1 AND (COALESCE(D.TIPO_MSC, 'N') <> 'ED'))").arg(source(list({ "_.001" }))));
}
// These are the 2022 FUNDEB sources. The complement and nature blocks then split them between the
// pay rows and the other-expense rows.
QString fundeb2022() { return source(list({ "_.540", "_.541", "_.542" })); }
QString add2022()
{
    // Source _.500 counts only when COMPFR_STN is null or '0'. The 1001 detail of the same source
    // is read by the MDE rows 59 to 61 instead.
    return either(source(list({ "_.550", "_.551", "_.552", "_.553", "_.569", "_.570", "_.571", "_.572", "_.573",
                      "_.574", "_.576", "_.599", "1.709", "1.755", "_.706" })),
        QStringLiteral("(%1 AND (COALESCE(D.COMPFR_STN, '0') = '0'))").arg(source(list({ "_.500" }))));
}
QString complement(bool pay)
{
    // A null COMPFR_STN is read as '0', so it falls in the not-1070 branch. Rows 36 to 38 and 45
    // take 1070 with pay natures; rows 41 to 43 take the rest with own natures.
    return pay ? QStringLiteral("(COALESCE(D.COMPFR_STN, '0') = '1070')")
               : QStringLiteral("(COALESCE(D.COMPFR_STN, '0') <> '1070')");
}

// Nature blocks on the nature token.
QStringList inactiveA()
{
    QStringList l = Anexo8Queries2021::inactiveNatures();
    l[0] = QStringLiteral("3.1.__.01");
    l[1] = QStringLiteral("3.1.__.03");
    return l;
}
// These are the 71 modality natures, kept out of own() so that those transfers do not count as the
// entity's own expense.
QStringList mod71() { return list({ "3.2.71", "3.3.71", "4.4.71", "4.5.71", "4.6.71" }); }
QString inactive() { return CodeFilter(Anexo8Queries2021::inactiveNatures()).on(N()); }
// Pay natures are 3.1, without 3.1.71 and the inactive ones; 2022 rows 36 to 38 and 45 count only
// these.
QString pay() { return CodeFilter(list({ "3.1" }), QStringList { QStringLiteral("3.1.71") } + Anexo8Queries2021::inactiveNatures()).on(N()); }
QString own()
{
    // Own natures are groups 3 and 4, without 3.1.71, the inactive natures and every 71 modality
    // in mod71.
    return CodeFilter(list({ "3", "4" })).except(QStringList { QStringLiteral("3.1.71") } + Anexo8Queries2021::inactiveNatures() + mod71()).on(N());
}
QString nature(const QStringList &include, const QStringList &exclude = {})
{
    // The natures to include, less those to exclude, are written on the nature token.
    return CodeFilter(include, exclude).on(N());
}

QString expenseCondition2021(int code)
{
    // Source _.1 or _.001 is used by rows 95 to 101 alone, and only in the 2021 layout. The 2022
    // versions of those rows carry no source condition.
    const QString ordinary = source(list({ "_.1", "_.001" }));
    // Codes not listed give empty text, and expenseStatement then returns nullopt. Rows 89 to 91
    // of 2021 are only their function blocks, with no source or nature.
    switch (code) {
    case 36: return AnnexSql::conjunction({ inf(), level("CR"), s70() });
    case 37: return AnnexSql::conjunction({ inf(), level("PE"), s70() });
    case 38: return AnnexSql::conjunction({ fund(), s70() });
    case 41: return AnnexSql::conjunction({ inf(), level("CR"), s30() });
    case 42: return AnnexSql::conjunction({ inf(), level("PE"), s30() });
    case 43: return AnnexSql::conjunction({ fund(), s30() });
    case 45:
        return AnnexSql::conjunction(
            { bas(), source(list({ "1.112", "1.114", "~1.116.0060", "~1.117.0060", "1.118", "~1.129.0060" })) });
    case 46: return AnnexSql::conjunction({ bas(), source(list({ "1.112", "1.113", "1.116" })) });
    case 47: return AnnexSql::conjunction({ bas(), source(list({ "1.114", "1.115", "1.117" })) });
    case 48: return AnnexSql::conjunction({ bas(), source(list({ "1.118", "1.119", "1.129" })) });
    case 49:
        return AnnexSql::conjunction(
            { inf(), either(level("CR"), level("PE")), source(list({ "1.118", "1.119", "1.129" })) });
    case 50: return AnnexSql::conjunction({ bas(), nature(list({ "4" })), source(list({ "1.118", "1.119", "1.129" })) });
    // Rows 59 to 61 are the MDE expense, split like 36 to 38: infant education by creche and
    // pre-school level, then primary education.
    case 59: return AnnexSql::conjunction({ inf(), level("CR"), mde2021() });
    case 60: return AnnexSql::conjunction({ inf(), level("PE"), mde2021() });
    case 61: return AnnexSql::conjunction({ fund(), mde2021() });
    case 86: return AnnexSql::conjunction({ infPlus(), level("CR"), add2021() });
    case 87: return AnnexSql::conjunction({ infPlus(), level("PE"), add2021() });
    case 88: return AnnexSql::conjunction({ fundPlus(), add2021() });
    case 89: return med();
    case 90: return sup();
    case 91: return prof();
    // Rows 95 and 96 split group 3.1 into active and inactive pay by using inactiveA both as an
    // exclusion and as an inclusion, so each 3.1 line lands in exactly one of them.
    case 95: return AnnexSql::conjunction({ all(), ordinary, nature(list({ "3.1" }), inactiveA()) });
    case 96: return AnnexSql::conjunction({ all(), ordinary, CodeFilter(inactiveA()).on(N()) });
    case 97: return AnnexSql::conjunction({ all(), ordinary, nature(list({ "3.3.50" })) });
    case 98: return AnnexSql::conjunction({ all(), ordinary, nature(list({ "3" }), list({ "3.1", "3.3.50" })) });
    case 100: return AnnexSql::conjunction({ all(), ordinary, nature(list({ "4.__.50" })) });
    case 101: return AnnexSql::conjunction({ all(), ordinary, nature(list({ "4" }), list({ "4.__.50" })) });
    default: return {};
    }
}

QString expenseCondition2022(int code)
{
    // An additional-resources line is either an inactive-pay nature from any source, or an own
    // nature paid from the 2022 additional sources.
    const QString additional = either(inactive(), AnnexSql::conjunction({ own(), add2022() }));
    // COMPFR_STN has no COALESCE here, so a line with a null detail fails the equality and is not
    // MDE.
    const QString mde = AnnexSql::conjunction(
        { source(list({ "1.500", "1.718" })), QStringLiteral("(D.COMPFR_STN = '1001')"), own() });
    switch (code) {
    // The FUNDEB rows pair up. 36 to 38 take the 1070 detail with pay natures, and 41 to 43 take
    // any other detail with own natures, so a line is counted in at most one of each pair.
    case 36: return AnnexSql::conjunction({ inf(), level("CR"), fundeb2022(), complement(true), pay() });
    case 37: return AnnexSql::conjunction({ inf(), level("PE"), fundeb2022(), complement(true), pay() });
    case 38: return AnnexSql::conjunction({ fund(), fundeb2022(), complement(true), pay() });
    case 41: return AnnexSql::conjunction({ inf(), level("CR"), complement(false), fundeb2022(), own() });
    case 42: return AnnexSql::conjunction({ inf(), level("PE"), complement(false), fundeb2022(), own() });
    case 43: return AnnexSql::conjunction({ fund(), fundeb2022(), complement(false), own() });
    case 45:
        return AnnexSql::conjunction({ bas(), source(list({ "1.540", "1.541", "1.542" })), complement(true), pay() });
    case 46: return AnnexSql::conjunction({ bas(), source(list({ "1.540" })), own() });
    case 47: return AnnexSql::conjunction({ bas(), source(list({ "1.541" })), own() });
    case 48: return AnnexSql::conjunction({ bas(), source(list({ "1.542" })), own() });
    case 49: return AnnexSql::conjunction({ inf(), either(level("CR"), level("PE")), source(list({ "1.542" })), own() });
    case 50:
        return AnnexSql::conjunction(
            { bas(), source(list({ "1.542" })), nature(list({ "4" }), list({ "4.4.71", "4.5.71", "4.6.71" })) });
    case 59: return AnnexSql::conjunction({ inf(), level("CR"), mde });
    case 60: return AnnexSql::conjunction({ inf(), level("PE"), mde });
    case 61: return AnnexSql::conjunction({ fund(), mde });
    case 86: return AnnexSql::conjunction({ infPlus(), level("CR"), additional });
    case 87: return AnnexSql::conjunction({ infPlus(), level("PE"), additional });
    case 88: return AnnexSql::conjunction({ fundPlus(), additional });
    case 89: return AnnexSql::conjunction({ med(), additional });
    case 90: return AnnexSql::conjunction({ sup(), additional });
    case 91: return AnnexSql::conjunction({ prof(), additional });
    case 95: return AnnexSql::conjunction({ all(), nature(list({ "3.1" }), inactiveA()) });
    case 96:
        // Row 96 in 2022 adds 3.1.91.92.06 to the inactive natures. Row 95's exclusion still uses
        // inactiveA without it.
        return AnnexSql::conjunction(
            { all(), CodeFilter(Anexo8Queries2021::inactiveNatures() + list({ "3.1.91.92.06" })).on(N()) });
    case 97: return AnnexSql::conjunction({ all(), nature(list({ "3.3.50" })) });
    case 98: return AnnexSql::conjunction({ all(), nature(list({ "3" }), list({ "3.1", "3.3.50" })) });
    case 100: return AnnexSql::conjunction({ all(), nature(list({ "4.__.50" })) });
    case 101: return AnnexSql::conjunction({ all(), nature(list({ "4" }), list({ "4.__.50" })) });
    default: return {};
    }
}

// ---- Earlier years' commitments: R on the commitment Y.

QString carriedCondition(const Anexo8Context &ctx, int code)
{
    // These conditions read the commitment (Y), not the budget line. Source patterns go to
    // Y.FONTE_STN.
    const auto y = [](const QStringList &patterns) { return source(patterns, "Y.FONTE_STN"); };
    // own() is written on the nature token. Replacing the token's text applies the same nature
    // rule to the commitment's STN nature, falling back to CATEC.
    const QString ownY = QString(own()).replace(N(), QStringLiteral("COALESCE(Y.CATEC_STN, Y.CATEC)"));
    // From 2022, rows 71 to 73 use the 2022 sources and own natures. Other codes give empty text,
    // and restos then returns empty text.
    if (is2022(ctx)) {
        switch (code) {
        case 71:
            return AnnexSql::conjunction({ y(list({ "_.500", "_.718" })), QStringLiteral("(Y.COMPFR_STN = '1001')"), ownY });
        case 72: return AnnexSql::conjunction({ y(list({ "_.540" })), ownY });
        case 73: return AnnexSql::conjunction({ y(list({ "_.541", "_.542" })), ownY });
        default: return {};
        }
    }
    switch (code) {
    case 71:
        // As in mde2021, _.111 counts whole and _.001 counts only when TIPO_MSC is ED. Here a null
        // TIPO_MSC fails the equality directly.
        return either(y(list({ "_.111" })), QStringLiteral("(%1 AND (Y.TIPO_MSC = 'ED'))").arg(y(list({ "_.001" }))));
    case 72: return y(list({ "_.112", "_.113", "_.116" }));
    case 73: return y(list({ "_.114", "_.115", "_.117", "_.118", "_.119", "_.129" }));
    default: return {};
    }
}

// ---- Cash: the sources of the fund and of the education-salary contribution.

QStringList fundSources(const Anexo8Context &ctx)
{
    // These are the same groups that surplus reads with a "1." or "2." marker, here with any first
    // character.
    return is2022(ctx) ? list({ "_.540", "_.541", "_.542" })
                       : list({ "_.112", "_.113", "_.114", "_.115", "_.116", "_.117", "_.118", "_.119", "_.129" });
}

QStringList salarySources(const Anexo8Context &ctx)
{
    // The education salary's single source group: _.550 from 2022, _.120 before.
    return is2022(ctx) ? list({ "_.550" }) : list({ "_.120" });
}

// The revenue codes of row 103's receipts: the fund's and the education salary's.
struct ReceivedCodes
{
    // Each field holds the revenue codes for one column of row 103. cash and received pair each
    // field with fundSources or salarySources.
    QStringList fundeb, salary;
};

ReceivedCodes receivedCodes(const Anexo8Context &ctx)
{
    // RS in 2022 keeps the 2021 codes, as its revenue rows do. For example, RS in 2022 reads the
    // fund as 1758.01.1.1, 1718.09.1.1 and 1321, with the 2022 sources.
    const bool codes2021 = !is2022(ctx) || rs(ctx);
    return { codes2021 ? list({ "1758.01.1.1", "1718.09.1.1", "1321" }) : list({ "1751.50", "1715.5", "1321" }),
        codes2021 ? list({ "1718.05.1.1", "2418.05", "1321" }) : list({ "1714.50", "1321" }) };
}

// Rows 106 (positive adjustments: retentions and other extra-budgetary values) and 107
// (negative: amounts to recover).
QString adjustments(const Anexo8Context &ctx, bool positive)
{
    const QString end = quotedDate(ctx.dataFim);
    // Row 106 reads ledger accounts 2188 and row 107 reads 1138. Every difference below follows
    // from `positive`.
    const QString ledger = positive ? QStringLiteral("2188%") : QStringLiteral("1138%");
    const QString counted = positive ? QStringLiteral("R.VAREC") : QStringLiteral("(-1)*R.VAREC");
    const QString bankColumn = positive ? QStringLiteral("CREDI") : QStringLiteral("DEBIT");
    // The sign applies to the payments. For row 106 the fund is received + bank credits − paid;
    // for row 107 it is −received + bank debits + paid, the same formulas `adjustment` uses.
    const QString sign = positive ? QStringLiteral("-") : QStringLiteral("+");
    const auto received = [&](const QString &accounts) {
        // Receipts up to the period's end on the accounts the filter picks. The ledger comes from
        // the extra-budgetary record when one is joined, otherwise from the receipt's own
        // BALCO_PATRIM.
        return QStringLiteral("COALESCE((SELECT SUM(CAST(%1 AS NUMERIC(14,2))) FROM RECEIT R INNER JOIN RECDIS A "
                              "ON A.FICHA = R.FICHA %2 LEFT JOIN EXTRA EE ON EE.EXTRA = A.FICHA_EXTRA AND "
                              "EE.EMPRESA = A.EMPRESA WHERE %3 AND R.DTLAN <= %4 AND "
                              "COALESCE(EE.BALCO_VQT, R.BALCO_PATRIM) LIKE '%5'), 0)")
            .arg(counted, ctx.filtroInnerTipoConta.trimmed(), accounts, end, ledger);
    };
    const auto bank = [&](const char *types) {
        // These are bank lines on accounts of the given types that were reconciled by the end date
        // but not yet booked by then, or never booked.
        return QStringLiteral("COALESCE((SELECT SUM(O.%1) FROM ORDCAIBANCO O INNER JOIN DESCON D ON D.CONTA = O.CONTA "
                              "WHERE D.TIPO IN (%2) AND O.%1 <> 0 AND O.DTCONCILIA <= %3 AND "
                              "(O.DTCONTABILIZADO > %3 OR O.DTCONTABILIZADO IS NULL)), 0)")
            .arg(bankColumn, QString::fromLatin1(types), end);
    };
    const auto paidFrom = [&](const QString &accounts) {
        // This is only the FROM clause. The sum in `paid` is written before it, so one SELECT both
        // sums the payments and holds the scalar bank and receipt terms.
        return QStringLiteral("FROM RATEIO_PAGAMENTO R %1 INNER JOIN DESPES E ON E.PKEMP = R.PKEMP INNER JOIN DESDIS F "
                              "ON F.FICHA = E.FICHA INNER JOIN EXTRA ON EXTRA.EXTRA = F.FICHA_EXTRA AND "
                              "EXTRA.EMPRESA = F.EMPRESA WHERE %2 AND R.DTLAN <= %3 AND EXTRA.BALCO_VQT LIKE '%4'")
            .arg(ctx.filtroInnerTipoConta.trimmed(), accounts, end, ledger);
    };
    // An aggregate without GROUP BY returns one row even when no payment matches, and the COALESCE
    // turns that row's null into 0.
    const QString paid = QStringLiteral("COALESCE(SUM(COALESCE(R.VALOR, 0)), 0)");
    // UNION ALL: the fund's record and the education salary's are different money even
    // when their amounts happen to be equal; both count.
    return QStringLiteral(
        "WITH RECURSIVE RETENCOES AS (SELECT %1 + %2 %3 %4 AS FUNDEB, %5 + 0 AS SALARIO_EDUCACAO %6 "
        "UNION ALL SELECT 0 AS FUNDEB, %7 %3 %4 AS SALARIO_EDUCACAO %8) "
        "SELECT SUM(FUNDEB) AS FUNDEB, SUM(SALARIO_EDUCACAO) AS SALARIO_EDUCACAO FROM RETENCOES")
        .arg(received(ctx.filtroTipoContaFu), bank("'FU', 'FA'"), sign, paid, bank("'QE'"),
            paidFrom(ctx.filtroTipoContaFu), received(ctx.filtroTipoContaQe), paidFrom(ctx.filtroTipoContaQe));
}

// "MM/DD/YYYY", as DESPESA_NIVEL's callers write its dates.
QString usDate(const QDate &date)
{
    // This follows DESPESA_NIVEL's date order. For example, 5 March 2022 becomes '03/05/2022'.
    return u'\'' + date.toString(QStringLiteral("MM/dd/yyyy")) + u'\'';
}

} // namespace

const QStringList &Anexo8Queries2021::inactiveNatures()
{
    // The list is built once. inactiveA replaces entries 0 and 1 by position, so their order here
    // matters.
    static const QStringList natures = list({ "3.1.90.01", "3.1.90.03", "3.1.90.91.09", "3.1.90.91.10",
        "3.1.90.91.12", "3.1.90.91.13", "3.1.90.91.15", "3.1.90.91.16", "3.1.90.91.18", "3.1.90.91.19",
        "3.1.90.91.23", "3.1.90.91.24", "3.1.90.91.28", "3.1.90.91.29", "3.1.90.91.30", "3.1.90.91.31",
        "3.1.90.91.36", "3.1.90.91.37", "3.1.90.92.01", "3.1.90.92.03", "3.1.90.92.59", "3.1.90.94.03",
        "3.1.90.94.04", "3.1.90.94.06", "3.1.90.94.13" });
    return natures;
}

QString Anexo8Queries2021::revenue(const Anexo8Context &ctx, int code)
{
    const std::optional<RevenueStatement> s = revenueStatement(ctx, code);
    // Empty text means the code is not a revenue row.
    return s ? s->sql() : QString();
}

std::optional<RevenueStatement> Anexo8Queries2021::revenueStatement(const Anexo8Context &ctx, int code)
{
    // Every revenue row starts from the annex's common statement. Only the line condition, the
    // deduction condition and row 17's sign are set here.
    RevenueStatement s = anexo8::revenueStatement(ctx);
    // Row 17 is the same in every year and state: the items starting 95 or 97, with the deduction
    // condition left as the common statement builds it.
    if (code == 17) {
        // The share destined to the fund: its deduction items, read with their sign reversed.
        s.lineCondition = QStringLiteral("(Y.CODRE LIKE '95%') OR (Y.CODRE LIKE '97%')");
        s.grossSign = -1;
        return s;
    }
    const std::optional<RevenueRow> row
        = rs(ctx) ? revenueRs2022(code) : (is2022(ctx) ? revenue2022(code) : revenue2021(code));
    if (!row)
        return std::nullopt;
    s.lineCondition = row->gross;
    // The deductions reuse the gross condition, so they are drawn from the same items and sources
    // as the gross amount.
    s.deductionCondition = RevenueStatement::deductions(row->deductions == Deductions::All
            ? RevenueStatement::DeductionCodes::Any
            : RevenueStatement::DeductionCodes::Ordinary,
        row->gross);
    return s;
}

QString Anexo8Queries2021::expense(const Anexo8Context &ctx, int code)
{
    // Empty text means the code is not an expense row of the run's layout.
    const std::optional<ExpenseStatement> s = expenseStatement(ctx, code);
    return s ? s->sql() : QString();
}

std::optional<ExpenseStatement> Anexo8Queries2021::expenseStatement(const Anexo8Context &ctx, int code)
{
    const QString condition = is2022(ctx) ? expenseCondition2022(code) : expenseCondition2021(code);
    // An empty condition means the code is not an expense row. Without this check, a statement
    // with no condition would be built.
    if (condition.isEmpty())
        return std::nullopt;
    ExpenseStatement s = anexo8::expenseStatement(ctx, condition);
    if (is2022(ctx)) {
        // The commitment's own nature for what was committed, liquidated and paid.
        s.commitmentNature = QStringLiteral("COALESCE(Y.CATEC_STN, Y.CATEC)");
        s.lineNature = QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)");
    } else {
        // Before 2022 the line's own CATEC is used even for commitments, since the commitment's
        // nature is not read.
        s.commitmentNature = QStringLiteral("D.CATEC");
        s.lineNature = QStringLiteral("D.CATEC");
    }
    return s;
}

QString Anexo8Queries2021::restosCondition(const Anexo8Context &ctx, int code)
{
    // This exposes the condition alone, for a caller that writes its own statement around it.
    return carriedCondition(ctx, code);
}

QString Anexo8Queries2021::restos(const Anexo8Context &ctx, int code)
{
    const QString r = carriedCondition(ctx, code);
    // Codes other than 71 to 73 give empty text. The commitments are counted up to the period's
    // end date.
    return r.isEmpty() ? QString() : anexo8::carriedCommitments(r, quotedDate(ctx.dataFim), true);
}

QString Anexo8Queries2021::cash(const Anexo8Context &ctx, int code)
{
    // These lists are computed once for every case, even for 106 and 107, which do not read them.
    const QString end = quotedDate(ctx.dataFim);
    const QStringList sf = fundSources(ctx);
    const QStringList se = salarySources(ctx);
    switch (code) {
    case 102:
        // RDB$DATABASE gives the one row that the two scalar balances need. Both balances are read
        // at the opening day, not at the period's end.
        return QStringLiteral("WITH RECURSIVE DISPO AS (SELECT %1 AS FUNDEB, %2 AS SALARIO_EDUCACAO FROM RDB$DATABASE) "
                              "SELECT * FROM DISPO")
            .arg(anexo8::accountBalance(CodeFilter(sf).on(QStringLiteral("D.FONTE_STN")), openingDay(ctx)),
                anexo8::accountBalance(CodeFilter(se).on(QStringLiteral("D.FONTE_STN")), openingDay(ctx)));
    case 103: {
        const ReceivedCodes c = receivedCodes(ctx);
        // Collections up to the period's end, using the codes from receivedCodes and the sources
        // of each column.
        return QStringLiteral("WITH RECURSIVE RECURSO AS (SELECT %1 AS FUNDEB, %2 AS SALARIO_EDUCACAO FROM RDB$DATABASE) "
                              "SELECT * FROM RECURSO")
            .arg(anexo8::collections(c.fundeb, sf, end, true), anexo8::collections(c.salary, se, end, false));
    }
    case 104: {
        // The year's budget lines and the lines carrying earlier years' commitments.
        const QString kPaidLines = QStringLiteral("F.EXTRA = 'N' OR (F.EXTRA = 'S' AND F.BALCO LIKE '3211%')");
        return QStringLiteral("WITH RECURSIVE PAGAMENTO AS (SELECT %1 AS FUNDEB, %2 AS SALARIO_EDUCACAO FROM RDB$DATABASE) "
                              "SELECT * FROM PAGAMENTO")
            .arg(anexo8::paymentsFrom(sf, end, kPaidLines), anexo8::paymentsFrom(se, end, kPaidLines));
    }
    // Rows 106 and 107 have their own statement. adjustmentsTogether and adjustment compute both
    // rows from a single read instead.
    case 106: return adjustments(ctx, true);
    case 107: return adjustments(ctx, false);
    default: return {};
    }
}

std::optional<Anexo8Queries2021::Received> Anexo8Queries2021::received(const Anexo8Context &ctx, int code)
{
    // Only row 103 has receipts conditions. They are built from the same codes and sources as
    // cash(103), so both paths select the same receipts.
    if (code != 103)
        return std::nullopt;
    const ReceivedCodes c = receivedCodes(ctx);
    return Received { anexo8::collectionsCondition(c.fundeb, fundSources(ctx), true),
        anexo8::collectionsCondition(c.salary, salarySources(ctx), false) };
}

QString Anexo8Queries2021::adjustmentsTogether(const Anexo8Context &ctx)
{
    // This gives the same amounts as adjustments(106) and adjustments(107) in one statement. The
    // account filters move from WHERE into CASE tests, so one pass over receipts and payments
    // serves both kinds of account.
    const QString end = quotedDate(ctx.dataFim);
    const QString fu = u'(' + ctx.filtroTipoContaFu.trimmed() + u')';
    const QString qe = u'(' + ctx.filtroTipoContaQe.trimmed() + u')';
    const QString inner = ctx.filtroInnerTipoConta.trimmed();
    // One sum per kind of account and ledger account: fund/2188, fund/1138, salary/2188,
    // salary/1138.
    const auto sums = [&](const QString &ledgerColumn, const QString &amount, const char *prefix) {
        QStringList columns;
        for (const auto &[kind, k] : { std::pair { fu, "F" }, std::pair { qe, "Q" } }) {
            for (const char *ledger : { "2188", "1138" })
                columns << QStringLiteral("SUM(CASE WHEN %1 AND %2 LIKE '%3%' THEN %4 END) AS %5%6%7")
                               .arg(kind, ledgerColumn, QString::fromLatin1(ledger), amount, QString::fromLatin1(prefix),
                                   QString::fromLatin1(k), QString::fromLatin1(ledger).left(1));
        }
        return columns.join(QStringLiteral(", "));
    };
    const QString received = QStringLiteral("(SELECT %1 FROM RECEIT R INNER JOIN RECDIS A ON A.FICHA = R.FICHA %2 "
                                            "LEFT JOIN EXTRA EE ON EE.EXTRA = A.FICHA_EXTRA AND EE.EMPRESA = A.EMPRESA "
                                            "WHERE R.DTLAN <= %3) RC")
                                 .arg(sums(QStringLiteral("COALESCE(EE.BALCO_VQT, R.BALCO_PATRIM)"),
                                          QStringLiteral("CAST(R.VAREC AS NUMERIC(14,2))"), "R"),
                                     inner, end);
    const QString paid = QStringLiteral("(SELECT %1 FROM RATEIO_PAGAMENTO R %2 INNER JOIN DESPES E ON E.PKEMP = R.PKEMP "
                                        "INNER JOIN DESDIS F ON F.FICHA = E.FICHA INNER JOIN EXTRA ON EXTRA.EXTRA = "
                                        "F.FICHA_EXTRA AND EXTRA.EMPRESA = F.EMPRESA WHERE R.DTLAN <= %3) PG")
                             .arg(sums(QStringLiteral("EXTRA.BALCO_VQT"), QStringLiteral("COALESCE(R.VALOR, 0)"), "P"),
                                 inner, end);
    const QString bank = QStringLiteral("(SELECT SUM(CASE WHEN D.TIPO IN ('FU', 'FA') AND O.CREDI <> 0 THEN O.CREDI END) "
                                        "AS BFC, SUM(CASE WHEN D.TIPO IN ('FU', 'FA') AND O.DEBIT <> 0 THEN O.DEBIT END) "
                                        "AS BFD, SUM(CASE WHEN D.TIPO IN ('QE') AND O.CREDI <> 0 THEN O.CREDI END) AS BQC, "
                                        "SUM(CASE WHEN D.TIPO IN ('QE') AND O.DEBIT <> 0 THEN O.DEBIT END) AS BQD FROM "
                                        "ORDCAIBANCO O INNER JOIN DESCON D ON D.CONTA = O.CONTA WHERE O.DTCONCILIA <= %1 "
                                        "AND (O.DTCONTABILIZADO > %1 OR O.DTCONTABILIZADO IS NULL)) BK")
                             .arg(end);
    // All three derived tables are aggregates without GROUP BY, each with one row, so the comma
    // join yields exactly one row.
    return QStringLiteral("SELECT RC.*, PG.*, BK.* FROM ") + received + QStringLiteral(", ") + paid
        + QStringLiteral(", ") + bank;
}

std::optional<SqlRows> Anexo8Queries2021::adjustment(const SqlRows &together, int code)
{
    // Only rows 106 and 107 are built from the combined row. Any other code gives nullopt.
    if (code != 106 && code != 107)
        return std::nullopt;
    const auto v = [&](const char *column) {
        // An empty result counts every column as zero.
        return together.isEmpty() ? DecimalDigits::fromInteger(0)
                                  : AnnexAmount::exact(together.value(0, QString::fromLatin1(column)));
    };
    // 106: the retentions received less those paid, and the bank's credits not yet in the
    // books; 107: the amounts to recover, negative, with what was paid of them and the
    // bank's debits not yet in the books.
    // The education salary's bank lines and its retentions are different money: both count,
    // even when their amounts are equal.
    const bool positive = code == 106;
    // Example for 106: RF2 100, BFC 10 and PF2 30 give 80. For 107: RF1 50, BFD 5 and PF1 20 give
    // −50 + 5 + 20 = −25.
    const DecimalDigits fund = positive ? v("RF2") + v("BFC") - v("PF2") : -v("RF1") + v("BFD") + v("PF1");
    const DecimalDigits salary = positive ? v("BQC") + v("RQ2") - v("PQ2") : v("BQD") - v("RQ1") + v("PQ1");
    return SqlRows({ QStringLiteral("FUNDEB"), QStringLiteral("SALARIO_EDUCACAO") }, { 2, 2 },
        { { fund.toString(), salary.toString() } });
}

QString Anexo8Queries2021::surplus(const Anexo8Context &ctx, int code)
{
    // Rows 31 and 32 differ only in the marker: row 31 reads sources starting "1." and row 32
    // those starting "2.".
    if (code != 31 && code != 32)
        return {};
    const char *marker = code == 31 ? "1." : "2.";
    QStringList p;
    // For example, row 32 in 2022 reads 2.540, 2.541 and 2.542, and row 31 in 2021 reads 1.112
    // through 1.129.
    for (const QString &s : is2022(ctx) ? list({ "540", "541", "542" })
                                        : list({ "112", "113", "114", "115", "116", "117", "118", "119", "129" }))
        p << QString::fromLatin1(marker) + s;
    const QString day = openingDay(ctx);
    // This returns the amounts committed on 3211 lines up to the opening day, and the account
    // balance of the same sources on that day.
    return QStringLiteral("WITH RECURSIVE SALDO_CONTA AS (SELECT COALESCE((SELECT SUM(DE.VADEM) FROM DESPES DE "
                          "INNER JOIN DESDIS X ON DE.FICHA = X.FICHA WHERE X.BALCO LIKE '3211%' AND DE.DATAE <= %1 "
                          "AND %2), 0) AS DESPESA_EMP_ACUMULADA, %3 AS SALDO_CONTAS FROM RDB$DATABASE) "
                          "SELECT DESPESA_EMP_ACUMULADA, SALDO_CONTAS AS SALDO FROM SALDO_CONTA")
        .arg(day, CodeFilter(p).on(QStringLiteral("DE.FONTE_STN")),
            anexo8::accountBalance(CodeFilter(p).on(QStringLiteral("D.FONTE_STN")), day));
}

std::optional<Anexo8Queries2021::SurplusApplied> Anexo8Queries2021::surplusAppliedParts(
    const Anexo8Context &ctx, int code)
{
    // Only rows 56 and 57 have parts. Row 56 reads the first source group, and row 57 reads the
    // others.
    if (code != 56 && code != 57)
        return std::nullopt;
    const int y = ctx.year;
    SurplusApplied p;
    p.firstFrom = QDate(y, 1, 1);
    p.secondTo = ctx.dataFim;
    QStringList sources;
    QString more;
    if (is2022(ctx)) {
        // In period "1" the first window ends on the day UltimoDiaMes gives for February; in any
        // other period it ends on 30 April. The second window starts on 1 May 2022.
        p.firstTo = ctx.period == QLatin1String("1") ? QDate(y, 2, UltimoDiaMes(2, y)) : QDate(y, 4, 30);
        p.secondFrom = QDate(2022, 5, 1);
        sources = code == 56 ? list({ "2.540" }) : list({ "2.541", "2.542" });
        more = QString(own()).replace(N(), QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)"));
    } else {
        // Before 2022 both windows are fixed in 2021: 1 January to 31 March, then 1 April to the
        // period's end.
        p.firstFrom = QDate(2021, 1, 1);
        p.firstTo = QDate(2021, 3, 31);
        p.secondFrom = QDate(2021, 4, 1);
        sources = code == 56 ? list({ "2.112", "2.113", "2.116" }) : list({ "2.114", "2.115", "2.117", "2.118", "2.119", "2.129" });
    }
    // Each matching budget line once, whatever sources the matching lines carry.
    p.lines = AnnexSql::conjunction({ CodeFilter(sources).on(QStringLiteral("D.FONTE_STN")), more });
    return p;
}

QString Anexo8Queries2021::liquidatedByLine(const QDate &from, const QDate &to)
{
    // Each budget line gets one row with its LIQMES and LIQATUAL sums over the window, for the
    // caller to match against the lines in SurplusApplied.
    return QStringLiteral("SELECT N.FICHA, SUM(N.LIQMES) AS LIQMES, SUM(N.LIQATUAL) AS LIQATUAL FROM "
                          "DESPESA_NIVEL(%1, %2) N GROUP BY N.FICHA")
        .arg(usDate(from), usDate(to));
}

Anexo8Queries2021::WindowReads Anexo8Queries2021::windowReads(const SurplusApplied &p)
{
    WindowReads w;
    // Each call is a pass over the year's movements: read no window that cannot hold any.
    w.readFirst = p.firstFrom <= p.firstTo;
    w.readSecond = p.secondFrom <= p.secondTo;
    // LIQATUAL runs from the year start of the call's end: the two windows joined are one call.
    if (w.readFirst && w.readSecond && p.firstFrom == QDate(p.secondTo.year(), 1, 1)
        && p.firstTo.addDays(1) == p.secondFrom) {
        w.readFirst = false;
        w.firstFromSecond = true;
    }
    return w;
}

QString Anexo8Queries2021::surplusApplied(const Anexo8Context &ctx, int code)
{
    const std::optional<SurplusApplied> p = surplusAppliedParts(ctx, code);
    if (!p)
        return {};
    // Each window sums LIQMES over the lines that SurplusApplied's condition matches, and an
    // absence of rows counts as zero.
    const auto liquidated = [&](const QDate &from, const QDate &to) {
        return QStringLiteral("COALESCE((SELECT SUM(N.LIQMES) FROM DESPESA_NIVEL(%1, %2) N INNER JOIN DESDIS D "
                              "ON D.FICHA = N.FICHA WHERE %3), 0)")
            .arg(usDate(from), usDate(to), p->lines);
    };
    // VLATUALIZADO holds the first window and VLACUMULADO the second. This statement reads both
    // windows without windowReads' pruning.
    return QStringLiteral("SELECT %1 AS VLATUALIZADO, %2 AS VLACUMULADO FROM RDB$DATABASE")
        .arg(liquidated(p->firstFrom, p->firstTo), liquidated(p->secondFrom, p->secondTo));
}

} // namespace vqt

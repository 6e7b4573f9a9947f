// RREO annex 6's ledger rows: the national statement's balances from "JUROS_NOMINAIS" on
// (with Rondônia's changes) and São Paulo's statement.
//
// São Paulo's revenue codes on the ledger are written with or without their points, and
// its filters mix both forms ("2218.01.1.1%", "22180111%"): the code and the pattern are
// compared with their points removed, so a row's inclusions and exclusions agree.
#include "annexes/rreo/anexo06/anexo6_ledger_rows.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/rreo/anexo06/anexo6_catalogue.h"
#include "annexes/rreo/anexo06/anexo6_context.h"

#include <algorithm>

namespace vqt {

namespace {

using Balance = LedgerStatement::Balance;
using Layout = Anexo6Context::Layout;

// The ledger's revenue code with its points removed, compared with the patterns that revenueCodes
// strips the same way. For example, "2218.01.1.1" and "22180111" both become "22180111", so the
// two spellings São Paulo uses land on the same row.
const QString kRevenueCode = QStringLiteral("REPLACE(P.CODRE, '.', '')");

// Builds a condition on the ledger account column P.BALCO from CodeFilter include and exclude
// lists. With no exclusions, only the inclusion list limits the accounts; the national rows and
// São Paulo's nominal rows build their account terms this way.
QString accounts(const QStringList &include, const QStringList &exclude = {})
{
    return CodeFilter(include, exclude).on(QStringLiteral("P.BALCO"));
}

// Strips the points from the filter's patterns and from the code column alike, so a dotted pattern
// such as "2211.01.0.1" and an undotted one such as "22180111" are both matched against the same
// undotted code.
QString revenueCodes(const CodeFilter &filter)
{
    return filter.withoutPoints().on(kRevenueCode);
}

// Category filter used only by national row 66: the codes 31, 33, 44 and 45, less the "__91"
// pattern. The expression it applies to is passed in, because Rondônia's 2019 query removes points
// from the code in a different place.
QString category(const QString &expression)
{
    return CodeFilter({ QStringLiteral("31"), QStringLiteral("33"), QStringLiteral("44"), QStringLiteral("45") },
        { QStringLiteral("__91") })
        .on(expression);
}

// Term of national row 67. The row's own ISF wins over C.IDENTIFICADOR_SUP_FINAN through COALESCE,
// and the row is kept when the chosen value is 'F' or 'P'.
const QString kSurplus = QStringLiteral(
    "(COALESCE(P.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'F') OR (COALESCE(P.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'P')");

// A national row: its source and balance, the terms of both columns, and those of one.
struct National
{
    // When set, statement() maps the row through the RREO05 STN_SQL item with this number and
    // mappingCondition. When empty, the row's accounts must be given as terms in `both`.
    std::optional<int> item; // mapped row: STN_SQL item; else the accounts are in `both`
    // Which side is subtracted. Most rows are credit minus debit, and the asset-side rows 59, 65,
    // 67 and 80 to 82 switch to debit minus credit.
    Balance balance = Balance::CreditMinusDebit;
    // Terms ANDed into the row condition, so they limit SALDO_ANT and SALDO_BIM alike.
    QStringList both;
    // Terms ANDed only into the SALDO_ANT column, after the opening-balance term. Row 67 of 2022
    // uses it to drop accounts 1135108 from the opening balance alone.
    QStringList opening;
    // Terms ANDed only into the SALDO_BIM column, after the up-to-end term. The 2020 queries put
    // no8 here, while later years put it in `both`.
    QStringList closing;
    // Extra condition on the mapped STN_SQL accounts. It is read only when item is set.
    QString mappingCondition;
    // SQL joins added to the ledger query, for rows whose terms read other tables, such as RECDIS
    // (alias R) or DESDIS (alias D).
    QString extraJoins;
    bool noOpening = false; // SALDO_ANT is the constant 0
};

// Turns a National definition into a two-column LedgerStatement: SALDO_ANT (opening balance) and
// SALDO_BIM (balance up to the end date), both limited by the shared row condition.
LedgerStatement statement(const National &row, const QDate &end)
{
    LedgerStatement s;
    // Only mapped rows get a Mapping. Unmapped rows rely on the account terms in `both`, so a
    // definition with neither set would not be limited by account at all.
    if (row.item)
        s.mapping = LedgerStatement::Mapping { QStringLiteral("RREO05"), *row.item, row.mappingCondition };
    s.balance = row.balance;
    s.rowCondition = AnnexSql::conjunction(row.both);
    s.extraJoins = row.extraJoins;
    // The opening column always starts with LedgerStatement::openingBalance(), and the row's
    // opening-only terms are ANDed after it.
    LedgerStatement::Column opening { QStringLiteral("SALDO_ANT"),
        AnnexSql::conjunction(QStringList { LedgerStatement::openingBalance() } + row.opening), {}, {} };
    // The condition is still built, but the constant "0" is set in its place. Row 83 uses this, so
    // its SALDO_ANT is 0.
    if (row.noOpening)
        opening.constant = QStringLiteral("0");
    // The closing column is the balance up to `end` (the context's dataFim), narrowed by the row's
    // closing-only terms.
    s.columns = { opening,
        { QStringLiteral("SALDO_BIM"), AnnexSql::conjunction(QStringList { LedgerStatement::upTo(end) } + row.closing),
            {}, {} } };
    return s;
}

// Picks a national row's definition by exercise year, row code, Rondônia flag and bimester, and
// returns none for any code without a ledger definition. The year is first reduced to `base`, the
// query version whose rules apply.
std::optional<National> nationalRow(int year, int code, bool ro, int bimester)
{
    // Shared terms: ie from LedgerStatement::ieNotClosing and no8 from
    // LedgerStatement::notPensionEntity. Most rows add one or both, and which ones depends on the
    // version.
    const QString ie = LedgerStatement::ieNotClosing();
    const QString no8 = LedgerStatement::notPensionEntity();
    // Rondônia keeps the 2020 queries (2019's in 2019) with its own changes.
    const int base = ro ? std::min(year, 2020) : year;
    // The additional-information rows come one code earlier in 2019.
    const int shifted = base == 2019 && code >= 79 ? code + 1 : code;
    // Cases are keyed on the shifted code. For example, code 79 in 2019 is looked up as 80 and
    // gets the 2019 form of row 80, while code 82 in 2019 becomes 83 and so returns none. For
    // Rondônia in 2023, base is 2020, so the 2020 branches below apply.
    switch (shifted) {
    // Mapped row on item 190, with ie in both columns. no8 is added to both columns only from base
    // 2021, so 2019 and 2020 (and Rondônia in every year) use ie alone.
    case 58: {
        National r { 190, Balance::CreditMinusDebit, { ie }, {}, {}, {}, {}, false };
        if (base >= 2021)
            r.both << no8;
        return r;
    }
    // Mapped row on item 191, debit minus credit, with ie in both columns in every version.
    case 59: return National { 191, Balance::DebitMinusCredit, { ie }, {}, {}, {}, {}, false };
    // Rows 62 and 65 share their rules and differ only in item (200 or 203) and balance side
    // (credit minus debit or debit minus credit).
    case 62:
    case 65: {
        National r { shifted == 62 ? 200 : 203, shifted == 62 ? Balance::CreditMinusDebit : Balance::DebitMinusCredit,
            {}, {}, {}, {}, {}, false };
        // In 2020, no8 limits only the closing balance. From 2021 it limits both columns, and 2019
        // has no no8 at all.
        if (base == 2020)
            r.closing << no8;
        else if (base >= 2021)
            r.both << no8;
        // Rondônia's base is 2020 for every year from 2020 on, so from then on its row 65 drops
        // the mapped accounts starting "1111106".
        if (ro && shifted == 65 && base == 2020)
            r.mappingCondition = QStringLiteral("STN_SQL.BALCO NOT LIKE '1111106%'");
        return r;
    }
    // Unmapped row built from budget-execution accounts plus the category filter. Which columns
    // each term limits changes with the version.
    case 66: {
        // Rondônia 2019 removes the points only from P.CDCATEC, inside the COALESCE. Every other
        // case removes them from whichever value the COALESCE picks, so a dotted P.CDCATEC_STN
        // also matches.
        const QString cat = category(ro && base == 2019
                ? QStringLiteral("COALESCE(P.CDCATEC_STN, REPLACE(P.CDCATEC, '.', ''))")
                : QStringLiteral("REPLACE(COALESCE(P.CDCATEC_STN, P.CDCATEC), '.', '')"));
        National r;
        // In 2019 the category filter limits only SALDO_BIM, so the opening balance counts every
        // category in those accounts.
        if (base == 2019) {
            r.both = { accounts({ QStringLiteral("6313"), QStringLiteral("6321"), QStringLiteral("6327") }) };
            r.closing = { cat };
        } else if (base == 2020) {
            // The 2020 query: category in both columns and ie for the national statement, with no8
            // only on the closing balance.
            r.both = { accounts({ QStringLiteral("6321"), QStringLiteral("6313"), QStringLiteral("6327") }), cat };
            if (!ro)
                r.both << ie;
            r.closing = { no8 };
            // Rondônia from 2021 (base still 2020) also adds no8 to both columns, and adds ie only
            // outside bimester 6. For bimester 6 of 2022, for example, Rondônia's row 66 has no ie
            // term.
            if (ro && year >= 2021) {
                r.both << no8;
                if (bimester != 6)
                    r.both << ie;
            }
        } else if (base == 2021) {
            // 2021 adds account 622130700 and puts no8 in both columns. ie is left out in bimester
            // 6.
            r.both = { accounts({ QStringLiteral("6321"), QStringLiteral("6313"), QStringLiteral("6327"),
                           QStringLiteral("622130700") }),
                cat, no8 };
            if (bimester != 6)
                r.both << ie;
        } else {
            // Base 2022 and any later national year: account 6221307 replaces 6327, and sources
            // containing 800 to 803 are left out. COALESCE to '' keeps rows with a null FONTE_STN,
            // since a null compared with NOT LIKE would drop them.
            r.both = { accounts({ QStringLiteral("6221307"), QStringLiteral("6313"), QStringLiteral("6321") }), cat,
                QStringLiteral("(COALESCE(P.FONTE_STN, '') NOT LIKE '%800%') AND (COALESCE(P.FONTE_STN, '') NOT LIKE "
                               "'%801%') AND (COALESCE(P.FONTE_STN, '') NOT LIKE '%802%') AND "
                               "(COALESCE(P.FONTE_STN, '') NOT LIKE '%803%')"),
                ie, no8 };
        }
        return r;
    }
    // Exists only from base 2022. Before then, including the 2019 row that shifts onto 83, the
    // result is none.
    case 83:
        if (base < 2022)
            return std::nullopt;
        // Unmapped, credit minus debit, on accounts 2188x and 2288x with ie and no8. noOpening
        // sets SALDO_ANT to 0.
        return National { std::nullopt, Balance::CreditMinusDebit,
            { accounts({ QStringLiteral("21881"), QStringLiteral("21883"), QStringLiteral("21884"),
                  QStringLiteral("21885"), QStringLiteral("22881"), QStringLiteral("22883"), QStringLiteral("22884"),
                  QStringLiteral("22885") }),
                ie, no8 },
            {}, {}, {}, {}, true };
    // Mapped row on item 205, kept only for accounts that pass kSurplus, with the same no8
    // placement by version as rows 62 and 65.
    case 67: {
        National r { 205, Balance::DebitMinusCredit, { kSurplus }, {}, {}, {}, {}, false };
        if (base == 2020)
            r.closing << no8;
        else if (base >= 2021)
            r.both << no8;
        // Only base 2022 itself, not later national years, removes accounts 1135108 from the
        // opening balance.
        if (base == 2022)
            r.opening << QStringLiteral("P.BALCO NOT LIKE '1135108%'");
        return r;
    }
    // Unmapped account row. Base 2022 uses 86321 and 86322 where every other version uses 89313
    // and 89323, and 8537 is kept in both.
    case 72:
        return National { std::nullopt, Balance::CreditMinusDebit,
            { base == 2022 ? accounts({ QStringLiteral("86321"), QStringLiteral("86322"), QStringLiteral("8537") })
                           : accounts({ QStringLiteral("89313"), QStringLiteral("89323"), QStringLiteral("8537") }) },
            {}, {}, {}, {}, false };
    // The account list grows from six accounts in 2020 and 2021 to fourteen from 2022. 2019 uses
    // its own thirteen, including the 3439 and 4439 groups.
    case 73: {
        QStringList list;
        if (base == 2019)
            list = { QStringLiteral("3431102"), QStringLiteral("3432102"), QStringLiteral("3434102"),
                QStringLiteral("3439199"), QStringLiteral("3439302"), QStringLiteral("3439402"),
                QStringLiteral("3439502"), QStringLiteral("4431102"), QStringLiteral("4434102"),
                QStringLiteral("4439199"), QStringLiteral("4439302"), QStringLiteral("4439402"),
                QStringLiteral("4439502") };
        else if (base <= 2021)
            list = { QStringLiteral("3431102"), QStringLiteral("3432102"), QStringLiteral("3434102"),
                QStringLiteral("4431102"), QStringLiteral("4432102"), QStringLiteral("4434102") };
        else
            list = { QStringLiteral("3431102"), QStringLiteral("3432102"), QStringLiteral("3434102"),
                QStringLiteral("3435102"), QStringLiteral("3435302"), QStringLiteral("3435402"),
                QStringLiteral("3435502"), QStringLiteral("4431102"), QStringLiteral("4432102"),
                QStringLiteral("4434102"), QStringLiteral("4435102"), QStringLiteral("4435302"),
                QStringLiteral("4435402"), QStringLiteral("4435502") };
        National r { std::nullopt, Balance::CreditMinusDebit, { accounts(list) }, {}, {}, {}, {}, false };
        // ie applies except in Rondônia's 2019 query.
        if (!(ro && base == 2019))
            r.both << ie;
        return r;
    }
    // Account 521, debit minus credit, limited by a revenue code prefix.
    case 80: {
        National r { std::nullopt, Balance::DebitMinusCredit, { accounts({ QStringLiteral("521") }) }, {}, {}, {}, {},
            false };
        // In 2019 the revenue code is read from RECDIS through the revenue record (P.FICHA_REC).
        // Later versions read P.CODRE directly.
        if (base == 2019) {
            r.extraJoins = QStringLiteral("INNER JOIN RECDIS R ON R.FICHA = P.FICHA_REC");
            r.both << QStringLiteral("R.CODRE LIKE '9999%'");
        } else {
            // Only base 2022 uses the "9990%" prefix. 2020, 2021 and national years after 2022
            // keep "9999%".
            r.both << (base == 2022 ? QStringLiteral("P.CODRE LIKE '9990%'") : QStringLiteral("P.CODRE LIKE '9999%'"));
        }
        return r;
    }
    case 81: {
        National r { std::nullopt, Balance::DebitMinusCredit, {}, {}, {}, {}, {}, false };
        // Rondônia adds four 52212 accounts to 5221301, in every version. Both forms carry ie.
        if (ro)
            r.both = { accounts({ QStringLiteral("5221301"), QStringLiteral("522120202"),
                           QStringLiteral("522120302"), QStringLiteral("522120203"), QStringLiteral("522120303") }),
                ie };
        else
            r.both = { accounts({ QStringLiteral("5221301") }), ie };
        return r;
    }
    case 82: {
        National r { std::nullopt, Balance::DebitMinusCredit, {}, {}, {}, {}, {}, false };
        // Joins DESDIS through the expense record (P.FICHA_DES) to read its nature, function and
        // subfunction.
        r.extraJoins = QStringLiteral("INNER JOIN DESDIS D ON D.FICHA = P.FICHA_DES");
        // Only the national statement from 2020 falls back to D.CATEC when D.CATEC_STN is null.
        // For 2019 and Rondônia, a row without D.CATEC_STN fails the LIKE and is left out.
        const QString nature = base == 2019 || ro ? QStringLiteral("D.CATEC_STN") : QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)");
        // The LIKE pattern keeps its points, so the nature column is compared as stored.
        r.both = { base == 2022 ? accounts({ QStringLiteral("52211"), QStringLiteral("52212"), QStringLiteral("52219") })
                                : accounts({ QStringLiteral("52211") }),
            nature + QStringLiteral(" LIKE '9.9.99.99%'"), QStringLiteral("D.FUNCAO = '99'"),
            QStringLiteral("D.SUBFUNCAO = '997'") };
        // As with row 73, Rondônia's 2019 query has no ie term.
        if (!(ro && base == 2019))
            r.both << ie;
        return r;
    }
    default: return std::nullopt;
    }
}

// ---- São Paulo

// The revenue and expense rows' own conditions, by version (2019; 2020 for 2020 and 2021;
// 2022).
std::optional<QString> fiscalFilter(int version, int code)
{
    // Expense patterns are matched against P.CDCATEC as stored, points included, which is why they
    // are written dotted ("3.1", "4.5.__.64").
    const QString catec = QStringLiteral("P.CDCATEC");
    // Revenue rows go through revenueCodes, so points are stripped from both the patterns and
    // P.CODRE.
    const auto revenue = [](const QStringList &include, const QStringList &exclude = {}) {
        return std::optional<QString>(revenueCodes(CodeFilter(include, exclude)));
    };
    const auto expense = [&](const QStringList &include, const QStringList &exclude = {}) {
        return std::optional<QString>(CodeFilter(include, exclude).on(catec));
    };
    // Pattern excluded from most 2020 and 2022 expense rows. The 2019 expense rows do not use it.
    const QString intra = QStringLiteral("_._.91");
    // The 2019 version pairs each revenue prefix with a second prefix: 1x with 7x and 2x with 8x,
    // for example "11" with "71".
    if (version == 2019) {
        // Row 17 takes these codes and row 18 takes the rest of "24" and "84". Because every entry
        // starts with 24 or 84, the two rows split those prefixes without overlap.
        const QStringList transfers = { QStringLiteral("241810"), QStringLiteral("242810"), QStringLiteral("243810"),
            QStringLiteral("244801"), QStringLiteral("843810") };
        switch (code) {
        case 2: return revenue({ QStringLiteral("11"), QStringLiteral("71") });
        case 4: return revenue({ QStringLiteral("1218"), QStringLiteral("7218") });
        // The complement of row 4: group 12/72 less the 1218/7218 codes that row 4 counts.
        case 5: return revenue({ QStringLiteral("12"), QStringLiteral("72") }, { QStringLiteral("1218"), QStringLiteral("7218") });
        case 7: return revenue({ QStringLiteral("13"), QStringLiteral("73") });
        case 8:
            return revenue({ QStringLiteral("1321"), QStringLiteral("1322"), QStringLiteral("1323"),
                QStringLiteral("7322"), QStringLiteral("7323") });
        case 9: return revenue({ QStringLiteral("17"), QStringLiteral("77") });
        case 11:
            return revenue({ QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("19"),
                QStringLiteral("74"), QStringLiteral("75"), QStringLiteral("76"), QStringLiteral("79") });
        case 13: return revenue({ QStringLiteral("21"), QStringLiteral("81") });
        case 14: return revenue({ QStringLiteral("23"), QStringLiteral("83") });
        case 15: return revenue({ QStringLiteral("22"), QStringLiteral("82") });
        case 17: return revenue(transfers);
        case 18: return revenue({ QStringLiteral("24"), QStringLiteral("84") }, transfers);
        case 19: return revenue({ QStringLiteral("29"), QStringLiteral("89") });
        case 24: return expense({ QStringLiteral("3.1") });
        case 25: return expense({ QStringLiteral("3.2") });
        case 26: return expense({ QStringLiteral("3.3") });
        case 29: return expense({ QStringLiteral("4.4") });
        case 31: return expense({ QStringLiteral("4.5.90.66") });
        case 32: return expense({ QStringLiteral("4.5.90.64") });
        // Rows 31 and 32 take elements 66 and 64 of 4.5.90, and row 33 drops every code with
        // element 64 or 66.
        case 33:
            return expense({ QStringLiteral("4.5.50"), QStringLiteral("4.5.90") },
                { QStringLiteral("_._.__.64"), QStringLiteral("_._.__.66") });
        case 34: return expense({ QStringLiteral("4.6") });
        case 36: return expense({ QStringLiteral("9") });
        default: return std::nullopt;
        }
    }
    // Any version other than 2019 reaches this point. 2022 swaps the code lists and patterns
    // below, and every other version uses the 2020 forms.
    const bool v22 = version == 2022;
    // The 2022 entries mix dotted and undotted forms ("2441.50"). Because points are stripped,
    // "2441.50" is matched as "244150".
    const QStringList transfers = v22
        ? QStringList { QStringLiteral("2414"), QStringLiteral("2422"), QStringLiteral("2432"), QStringLiteral("2441.50"),
              QStringLiteral("2441.51") }
        : QStringList { QStringLiteral("241810"), QStringLiteral("242810"), QStringLiteral("243810"),
              QStringLiteral("244801") };
    // Row 4 counts these contributions and row 5 excludes them, so group 12 is split between the
    // two rows.
    const QString contributions = v22 ? QStringLiteral("1215") : QStringLiteral("1218");
    // Rows 16 and 17 take these two codes and row 18 takes the rest of group 22. The 2022 codes
    // are dotted and the 2020 ones are too, and both are compared undotted.
    const QString temporary = v22 ? QStringLiteral("2211.01.0.1") : QStringLiteral("2218.01.1.1");
    const QString permanent = v22 ? QStringLiteral("2211.02.0.1") : QStringLiteral("2218.01.2.1");
    switch (code) {
    case 2: return revenue({ QStringLiteral("11") });
    case 4: return revenue({ contributions });
    case 5: return revenue({ QStringLiteral("12") }, { contributions });
    case 7: return revenue({ QStringLiteral("13") });
    case 8: return revenue({ QStringLiteral("1321"), QStringLiteral("1322"), QStringLiteral("1323") });
    case 9: return revenue({ QStringLiteral("17") });
    case 11: return revenue({ QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("19") });
    case 13: return revenue({ QStringLiteral("21") });
    case 14: return revenue({ QStringLiteral("23") });
    case 16: return revenue({ temporary });
    case 17: return revenue({ permanent });
    case 18: return revenue({ QStringLiteral("22") }, { temporary, permanent });
    case 20: return revenue(transfers);
    // The complement of row 20 within group 24.
    case 21: return revenue({ QStringLiteral("24") }, transfers);
    case 22: return revenue({ QStringLiteral("29") });
    // From 2020, expense groups leave out the intra pattern. Row 36 below also drops elements 64
    // and 66, which rows 34 and 35 take.
    case 27: return expense({ QStringLiteral("3.1") }, { intra });
    case 28: return expense({ QStringLiteral("3.2") }, { intra });
    case 29: return expense({ QStringLiteral("3.3") }, { intra });
    case 32: return expense({ QStringLiteral("4.4") }, { intra });
    case 34: return expense({ QStringLiteral("4.5.__.66") }, { intra });
    case 35: return expense({ QStringLiteral("4.5.__.64") }, { intra });
    case 36: return expense({ QStringLiteral("4.5.__") }, { intra, QStringLiteral("_._.__.64"), QStringLiteral("_._.__.66") });
    // Row 37 excludes the intra pattern only in the 2022 version.
    case 37: return v22 ? expense({ QStringLiteral("4.6") }, { intra }) : expense({ QStringLiteral("4.6") });
    case 39: return expense({ QStringLiteral("9") });
    default: return std::nullopt;
    }
}

// Maps an exercise year to a fiscalFilter version: 2019 and 2022 keep their own, and every other
// year (2020, 2021) uses 2020.
int saoPauloVersion(int year)
{
    return year == 2019 ? 2019 : (year == 2022 ? 2022 : 2020);
}

// The debt list of row 43 (2019: 40).
QString debt(int year)
{
    // List used for 2019, 2020 and 2021, with exclusions2019. 2021 takes a copy without two of its
    // accounts.
    static const QStringList list2019 = { QStringLiteral("2121101"), QStringLiteral("2121301"),
        QStringLiteral("2121401"), QStringLiteral("2121501"), QStringLiteral("2122101"), QStringLiteral("2221101"),
        QStringLiteral("2221301"), QStringLiteral("2221401"), QStringLiteral("2221501"), QStringLiteral("2222101"),
        QStringLiteral("212"), QStringLiteral("2213101"), QStringLiteral("2213104"), QStringLiteral("2213114"),
        QStringLiteral("22141"), QStringLiteral("22143"), QStringLiteral("2214499"), QStringLiteral("2214599"),
        QStringLiteral("2221102"), QStringLiteral("2221103"), QStringLiteral("2221302"), QStringLiteral("2221305"),
        QStringLiteral("2221399"), QStringLiteral("2221402"), QStringLiteral("2221403"), QStringLiteral("2221502"),
        QStringLiteral("2221503"), QStringLiteral("2222102"), QStringLiteral("2222103"), QStringLiteral("2223"),
        QStringLiteral("2224"), QStringLiteral("2225"), QStringLiteral("2226"), QStringLiteral("2228"),
        QStringLiteral("2229"), QStringLiteral("22411"), QStringLiteral("22413"), QStringLiteral("22414"),
        QStringLiteral("22415"), QStringLiteral("22421"), QStringLiteral("22424"), QStringLiteral("22431"),
        QStringLiteral("22435"), QStringLiteral("211110402"), QStringLiteral("211110412"),
        QStringLiteral("211110502"), QStringLiteral("211110512"), QStringLiteral("211210402"),
        QStringLiteral("211210412"), QStringLiteral("211210502"), QStringLiteral("211210512"),
        QStringLiteral("211310302"), QStringLiteral("211310312"), QStringLiteral("211310402"),
        QStringLiteral("211310412"), QStringLiteral("213110502"), QStringLiteral("213110512"),
        QStringLiteral("213110602"), QStringLiteral("213110612"), QStringLiteral("213110702"),
        QStringLiteral("213110712"), QStringLiteral("213110802"), QStringLiteral("213110812"),
        QStringLiteral("221110302"), QStringLiteral("221110312"), QStringLiteral("221110402"),
        QStringLiteral("221110412"), QStringLiteral("221210202"), QStringLiteral("221210212"),
        QStringLiteral("221210302"), QStringLiteral("221210312"), QStringLiteral("221310202"),
        QStringLiteral("221310212"), QStringLiteral("221310302"), QStringLiteral("221310312"),
        QStringLiteral("223110402"), QStringLiteral("223110412"), QStringLiteral("223110502"),
        QStringLiteral("223110512"), QStringLiteral("223110602"), QStringLiteral("223110612"),
        QStringLiteral("223110702"), QStringLiteral("223110712"), QStringLiteral("2211101"),
        QStringLiteral("2211105"), QStringLiteral("2211115"), QStringLiteral("2231101"), QStringLiteral("2231108"),
        QStringLiteral("2231109"), QStringLiteral("223111"), QStringLiteral("2231118"), QStringLiteral("2231119"),
        QStringLiteral("2232"), QStringLiteral("2281"), QStringLiteral("2282"), QStringLiteral("2283"),
        QStringLiteral("2284"), QStringLiteral("22861"), QStringLiteral("2288101"), QStringLiteral("2289101"),
        QStringLiteral("2289102"), QStringLiteral("22893"), QStringLiteral("22894"), QStringLiteral("22895") };
    static const QStringList exclusions2019 = { QStringLiteral("2121101"), QStringLiteral("212110205"),
        QStringLiteral("21212"), QStringLiteral("2121301"), QStringLiteral("212130205"), QStringLiteral("2121401"),
        QStringLiteral("212140205"), QStringLiteral("2121501"), QStringLiteral("212150205"),
        QStringLiteral("2122101") };
    // 2022's own list, used with exclusions2022. It adds groups such as 2111107 and the 2184x
    // accounts, and writes several 2019 prefixes one digit longer ("22230" for "2223").
    static const QStringList list2022 = { QStringLiteral("2221101"), QStringLiteral("2221301"),
        QStringLiteral("2221401"), QStringLiteral("2221501"), QStringLiteral("2222101"), QStringLiteral("212"),
        QStringLiteral("2213101"), QStringLiteral("2213104"), QStringLiteral("2213114"), QStringLiteral("22141"),
        QStringLiteral("22142"), QStringLiteral("22143"), QStringLiteral("2214499"), QStringLiteral("2214599"),
        QStringLiteral("2221102"), QStringLiteral("2221103"), QStringLiteral("2221302"), QStringLiteral("2221305"),
        QStringLiteral("2221399"), QStringLiteral("2221402"), QStringLiteral("2221403"), QStringLiteral("2221502"),
        QStringLiteral("2221503"), QStringLiteral("2222102"), QStringLiteral("2222103"), QStringLiteral("22230"),
        QStringLiteral("22240"), QStringLiteral("2225"), QStringLiteral("22260"), QStringLiteral("2228"),
        QStringLiteral("22290"), QStringLiteral("22411"), QStringLiteral("22413"), QStringLiteral("22414"),
        QStringLiteral("22415"), QStringLiteral("22421"), QStringLiteral("22424"), QStringLiteral("22431"),
        QStringLiteral("22435"), QStringLiteral("211110402"), QStringLiteral("211110412"),
        QStringLiteral("211110502"), QStringLiteral("211110512"), QStringLiteral("2111107"),
        QStringLiteral("2111117"), QStringLiteral("211210402"), QStringLiteral("211210412"),
        QStringLiteral("211210502"), QStringLiteral("211210512"), QStringLiteral("2112107"),
        QStringLiteral("2112117"), QStringLiteral("211310302"), QStringLiteral("211310312"),
        QStringLiteral("211310402"), QStringLiteral("211310412"), QStringLiteral("213110502"),
        QStringLiteral("213110512"), QStringLiteral("213110602"), QStringLiteral("213110612"),
        QStringLiteral("213110702"), QStringLiteral("213110712"), QStringLiteral("213110802"),
        QStringLiteral("213110812"), QStringLiteral("2131111"), QStringLiteral("2131121"),
        QStringLiteral("221110302"), QStringLiteral("221110312"), QStringLiteral("221110402"),
        QStringLiteral("221110412"), QStringLiteral("221210202"), QStringLiteral("221210212"),
        QStringLiteral("221210302"), QStringLiteral("221210312"), QStringLiteral("221310202"),
        QStringLiteral("221310212"), QStringLiteral("221310302"), QStringLiteral("221310312"),
        QStringLiteral("223110402"), QStringLiteral("223110412"), QStringLiteral("223110502"),
        QStringLiteral("223110512"), QStringLiteral("223110602"), QStringLiteral("223110612"),
        QStringLiteral("223110702"), QStringLiteral("223110712"), QStringLiteral("2211101"),
        QStringLiteral("2211105"), QStringLiteral("2211115"), QStringLiteral("2211107"), QStringLiteral("2211117"),
        QStringLiteral("2231101"), QStringLiteral("2231108"), QStringLiteral("2231109"), QStringLiteral("2231110"),
        QStringLiteral("223111101"), QStringLiteral("223111111"), QStringLiteral("2231118"),
        QStringLiteral("2231119"), QStringLiteral("22320"), QStringLiteral("2281"), QStringLiteral("2282"),
        QStringLiteral("2283"), QStringLiteral("2284"), QStringLiteral("22861"), QStringLiteral("228919801"),
        QStringLiteral("228919811"), QStringLiteral("22893"), QStringLiteral("22894"), QStringLiteral("22895"),
        QStringLiteral("21841"), QStringLiteral("21843"), QStringLiteral("21844"), QStringLiteral("21845") };
    static const QStringList exclusions2022 = { QStringLiteral("212110205"), QStringLiteral("212110212"),
        QStringLiteral("21212"), QStringLiteral("212130205"), QStringLiteral("212130212"),
        QStringLiteral("212140205"), QStringLiteral("212140212"), QStringLiteral("212150205"),
        QStringLiteral("212150212"), QStringLiteral("22252"), QStringLiteral("22282"), QStringLiteral("22812"),
        QStringLiteral("22822"), QStringLiteral("22832"), QStringLiteral("22842") };
    // 2022 uses its own lists and returns here, before the 2021 adjustment.
    if (year == 2022)
        return accounts(list2022, exclusions2022);
    // The static list is const, so a copy is taken before removing entries. The shared list stays
    // whole for 2019 and 2020.
    QStringList list = list2019;
    // 2021 leaves out 2289101 and 2289102 but keeps the 2019 exclusions.
    if (year == 2021) {
        list.removeAll(QStringLiteral("2289101"));
        list.removeAll(QStringLiteral("2289102"));
    }
    return accounts(list, exclusions2019);
}

} // namespace

// Account conditions conta1, conta2 and conta3 for São Paulo's revenue rows. saoPauloFiscal puts
// them in VALOR_1, VALOR_2 and VALOR_3 in that order.
Anexo6LedgerRows::SaoPauloAccounts Anexo6LedgerRows::SaoPauloAccounts::revenue()
{
    return { QStringLiteral("(P.BALCO LIKE '52111%') "),
        QStringLiteral("((P.BALCO LIKE '52111%') OR (P.BALCO LIKE '5212101%')  OR (P.BALCO LIKE '5212102%') OR "
                       "(P.BALCO LIKE '52129%')) "),
        QStringLiteral("(P.BALCO LIKE '6212%') ") };
}

// The three column account conditions for São Paulo's expense rows. VALOR_3 is read from accounts
// 6221303 and 6221304.
Anexo6LedgerRows::SaoPauloAccounts Anexo6LedgerRows::SaoPauloAccounts::expense()
{
    return { QStringLiteral("(P.BALCO LIKE '5221101%') "),
        QStringLiteral("((P.BALCO LIKE '5221%') OR (P.BALCO LIKE '52213%')) "),
        QStringLiteral("((P.BALCO LIKE '6221303%') OR (P.BALCO LIKE '6221304%')) ") };
}

// Column accounts of the deductions row. saoPauloFiscal uses them in place of the caller's
// accounts when the code is the catalogue's deductions row.
Anexo6LedgerRows::SaoPauloAccounts Anexo6LedgerRows::SaoPauloAccounts::deductions()
{
    return { QStringLiteral("(P.BALCO LIKE '52112%') "),
        QStringLiteral("((P.BALCO LIKE '52112%') OR (P.BALCO LIKE '521210301%')  OR (P.BALCO LIKE '5212104%') OR "
                       "(P.BALCO LIKE '5212199%')) "),
        QStringLiteral("(P.BALCO LIKE '6213%') ") };
}

// Ledger rows of the national statement and Rondônia's. Any other layout, and any code nationalRow
// does not define, gets none, so callers must tell these apart from rows built elsewhere.
std::optional<LedgerStatement> Anexo6LedgerRows::other(const Anexo6Context &context, int code)
{
    const Layout layout = context.statement();
    if (layout != Layout::National && layout != Layout::RO)
        return std::nullopt;
    // The RO flag and the bimester decide the version and terms. The statement ends at
    // context.dataFim.
    const std::optional<National> row = nationalRow(context.year, code, layout == Layout::RO, context.bimester());
    if (!row)
        return std::nullopt;
    return statement(*row, context.dataFim);
}

// São Paulo's revenue and expense value rows for exercises 2019 to 2022. The code picks a code
// filter and the caller's account set picks the three columns.
std::optional<LedgerStatement> Anexo6LedgerRows::saoPauloFiscal(
    const Anexo6Context &context, int code, const SaoPauloAccounts &accounts)
{
    if (context.statement() != Layout::SP || context.year < 2019 || context.year > 2022)
        return std::nullopt;
    // The deductions row has no code filter from fiscalFilter. It takes an empty filter instead,
    // so it is never rejected as an unknown code, and it uses the deductions accounts.
    const bool deductions = code == Anexo6Catalogue::saoPauloDeductions(context.year);
    const std::optional<QString> filter = deductions ? std::optional<QString>(QString())
                                                     : fiscalFilter(saoPauloVersion(context.year), code);
    if (!filter)
        return std::nullopt;
    const SaoPauloAccounts &a = deductions ? SaoPauloAccounts::deductions() : accounts;
    LedgerStatement s;
    s.chartJoin = false;
    // The deductions row's sign is -1, and every other row's is 1.
    s.sign = deductions ? -1 : 1;
    // Every São Paulo value row is limited to P.IE <= 32 as well as its code filter.
    s.rowCondition = AnnexSql::conjunction({ QStringLiteral("P.IE <= 32"), *filter });
    const QString upTo = LedgerStatement::upTo(context.dataFim);
    // All three columns are balances up to dataFim. VALOR_1 and VALOR_2 are debit minus credit and
    // VALOR_3 is credit minus debit, whichever account set is used.
    s.columns = { { QStringLiteral("VALOR_1"), AnnexSql::conjunction({ a.conta1, upTo }), Balance::DebitMinusCredit, {} },
        { QStringLiteral("VALOR_2"), AnnexSql::conjunction({ a.conta2, upTo }), Balance::DebitMinusCredit, {} },
        { QStringLiteral("VALOR_3"), AnnexSql::conjunction({ a.conta3, upTo }), Balance::CreditMinusDebit, {} } };
    return s;
}

// São Paulo's nominal-result rows for 2019 to 2022. Each gets VALOR_1 (opening balance), VALOR_2
// (up to dtf) and VALOR_3 (up to dataFim).
std::optional<LedgerStatement> Anexo6LedgerRows::saoPauloNominal(const Anexo6Context &context, int code)
{
    if (context.statement() != Layout::SP || context.year < 2019 || context.year > 2022)
        return std::nullopt;
    const int year = context.year;
    // 2019's codes are three lower.
    const int c = year == 2019 ? code + 3 : code;
    // Each case sets the account condition. Balance stays credit minus debit unless the case
    // switches it.
    QString condition;
    Balance balance = Balance::CreditMinusDebit;
    switch (c) {
    // For example, code 40 in 2019 becomes 43 and takes debt(2019).
    case 43: condition = debt(year); break;
    case 45:
        // Account group 111 less 11112, with debit minus credit.
        condition = accounts({ QStringLiteral("111") }, { QStringLiteral("11112") });
        balance = Balance::DebitMinusCredit;
        break;
    case 46: {
        QStringList list = { QStringLiteral("11221"), QStringLiteral("11223"), QStringLiteral("11224"),
            QStringLiteral("11225"), QStringLiteral("11231"), QStringLiteral("11233"), QStringLiteral("11234"),
            QStringLiteral("11241"), QStringLiteral("11243"), QStringLiteral("11244"), QStringLiteral("11245"),
            QStringLiteral("1129102"), QStringLiteral("1129103"), QStringLiteral("1129103"),
            QStringLiteral("1129303"), QStringLiteral("1129402"), QStringLiteral("1129403"),
            QStringLiteral("1129502"), QStringLiteral("1129503"), QStringLiteral("11321"), QStringLiteral("11323"),
            QStringLiteral("11324"), QStringLiteral("11325"), QStringLiteral("11331"), QStringLiteral("11341"),
            QStringLiteral("11381"), QStringLiteral("11383"), QStringLiteral("11384"), QStringLiteral("11385"),
            QStringLiteral("11391"), QStringLiteral("11393"), QStringLiteral("11394"), QStringLiteral("11395"),
            QStringLiteral("114") };
        // Only 2022 adds account 1135108.
        if (year == 2022)
            list << QStringLiteral("1135108");
        condition = accounts(list);
        balance = Balance::DebitMinusCredit;
        break;
    }
    case 47: condition = accounts({ QStringLiteral("8962101"), QStringLiteral("8962202") }); break;
    // Account 6212 limited to the two revenue codes of rows 16 and 17. 2022 writes them dotted and
    // the other years undotted, and revenueCodes makes both compare undotted.
    case 49:
        condition = AnnexSql::conjunction({ accounts({ QStringLiteral("6212") }),
            revenueCodes(year == 2022 ? CodeFilter({ QStringLiteral("2211.01.0.1"), QStringLiteral("2211.02.0.1") })
                                      : CodeFilter({ QStringLiteral("22180111"), QStringLiteral("22180121") })) });
        break;
    case 50:
        condition = accounts({ QStringLiteral("2214101"), QStringLiteral("2214102"), QStringLiteral("2214103"),
            QStringLiteral("221430101"), QStringLiteral("2214302"), QStringLiteral("221431202"),
            QStringLiteral("2241102"), QStringLiteral("2241302"), QStringLiteral("2242101"), QStringLiteral("2242401"),
            QStringLiteral("2243101"), QStringLiteral("2243501") });
        break;
    default: // row 54 of 2022 (a 2019 code + 3 never names it)
        // Any other code, and the deposits code outside 2022, gets none.
        if (!(year == 2022 && code == Anexo6Catalogue::kSaoPauloDeposits))
            return std::nullopt;
        condition = accounts({ QStringLiteral("21881"), QStringLiteral("21883"), QStringLiteral("21884"),
            QStringLiteral("21885"), QStringLiteral("22881"), QStringLiteral("22883"), QStringLiteral("22884"),
            QStringLiteral("22885") });
        break;
    }
    // The T.TIPO term: in 2021 only row 45 gets it, compared with the text '8'. In 2022 every row
    // gets it, compared with the number 8.
    QString extra;
    if (year == 2021 && c == 45)
        extra = QStringLiteral("T.TIPO <> '8'");
    else if (year == 2022)
        extra = QStringLiteral("T.TIPO <> 8");

    LedgerStatement s;
    // São Paulo's nominal rows set chartJoin to false, as its fiscal rows do.
    s.chartJoin = false;
    s.balance = balance;
    s.rowCondition = AnnexSql::conjunction({ condition, extra });
    s.columns = { { QStringLiteral("VALOR_1"), LedgerStatement::openingBalance(), {}, {} },
        { QStringLiteral("VALOR_2"), LedgerStatement::upTo(context.dtf), {}, {} },
        { QStringLiteral("VALOR_3"), LedgerStatement::upTo(context.dataFim), {}, {} } };
    // The 2022 deposits row always shows 0 for the opening balance. In bimester 1 its VALOR_2 is
    // also 0, and only VALOR_3 is read from the ledger.
    if (year == 2022 && code == Anexo6Catalogue::kSaoPauloDeposits) {
        s.columns[0].constant = QStringLiteral("0");
        if (context.bimester() == 1)
            s.columns[1].constant = QStringLiteral("0");
    }
    return s;
}

} // namespace vqt

/*
 * Turns RREO annex 1 row numbers into SQL for the national layout and for the RO court's layout. A
 * revenue row becomes an Anexo1CodePattern of LIKE and NOT LIKE codes, which condition() writes
 * over Y.CODRE and revenueStatement() wraps in a RevenueStatement. An expense row becomes a filter
 * over Y.CATEC_STN, D.SUBFUNCAO and D.CFPRO, which expenseStatement() wraps in an
 * ExpenseStatement. Both statements take their dates from the context's dd.MM.yyyy strings.
 * Intra-budget rows reuse the pattern of the matching ordinary row, with its leading 1 or 2
 * swapped for 7 or 8 by intra().
 */
#include "annexes/rreo/anexo01/anexo1_queries.h"

#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo01/anexo1_context.h"

#include <QDate>
#include <QMap>

namespace vqt {

namespace {

// E(p): the six codes of the prefix whose detail digit marks an intra-budget or other
// non-primary kind ("221_.__._.2%" ... "221_.__._.8%").
QStringList exclusions(const QString &prefix)
{
    // The prefix is padded to four characters with '_', so "221" gives "221_.__._.2%" and "2"
    // gives "2___.__._.2%", one code for each digit in the list.
    QStringList out;
    const QString padded = prefix.leftJustified(4, u'_');
    for (const char digit : { '2', '4', '5', '6', '7', '8' })
        out << padded + QStringLiteral(".__._.") + QChar::fromLatin1(digit) + u'%';
    return out;
}

// T: the other current transfers' detail codes ("2___.__._.2%" ...).
QStringList transfers()
{
    return exclusions(QStringLiteral("2"));
}

// Each pattern in `patterns` becomes a LIKE alternative, and `notLike` is kept unchanged as the
// exclusions.
Anexo1CodePattern like(std::initializer_list<const char *> patterns, QStringList notLike = {})
{
    Anexo1CodePattern p;
    for (const char *s : patterns)
        p.like << QString::fromLatin1(s);
    p.notLike = std::move(notLike);
    return p;
}

// A prefix row: "p%" without E(p).
Anexo1CodePattern excluding(const char *prefix)
{
    const QString p = QString::fromLatin1(prefix);
    return { { p + u'%' }, exclusions(p) };
}

// The revenue rows' patterns of the 2022 catalogue; `y2022` false gives 2019-2021's, whose
// rows 35 to 41 and 58, 59 differ.
QMap<int, Anexo1CodePattern> revenuePatterns(bool y2022, const QString &state)
{
    // Rows with no entry read back as an empty pattern through QMap::value, and an empty pattern
    // adds no code condition at all.
    QMap<int, Anexo1CodePattern> m;
    const char *simple[][2] = { { "4", "111" }, { "5", "112" }, { "6", "113" }, { "8", "121" }, { "9", "122" },
        { "10", "123" }, { "11", "124" }, { "13", "131" }, { "14", "132" }, { "15", "133" }, { "16", "134" },
        { "17", "135" }, { "18", "136" }, { "19", "139" }, { "20", "14" }, { "21", "15" }, { "23", "161" },
        { "24", "162" }, { "25", "163" }, { "26", "164" }, { "27", "169" }, { "29", "171" }, { "30", "172" },
        { "31", "173" }, { "32", "174" }, { "33", "175" }, { "34", "176" } };
    // Each pair is row number and code prefix; for example { "20", "14" } makes row 20 match "14%"
    // with no exclusions.
    for (const auto &row : simple)
        m[QString::fromLatin1(row[0]).toInt()] = { { QString::fromLatin1(row[1]) + u'%' }, {} };
    Anexo1CodePattern demais = like({ "199%" });
    // The transfer detail codes are added as further LIKE alternatives, so row 41 takes "199%" or
    // any item matching one of the six "2___.__._.d%" codes.
    demais.like << transfers();
    m[41] = demais;
    if (y2022) {
        // Only in 2022 does row 35 depend on the state; year 2022 has no row 36 and moves the
        // 191-194 series up one row to 37-40.
        m[35] = like({ state == QLatin1String("RS") ? "177%" : "179%" });
        m[37] = like({ "191%" });
        m[38] = like({ "192%" });
        m[39] = like({ "193%" });
        m[40] = like({ "194%" });
    } else {
        m[35] = like({ "177%" });
        m[36] = like({ "178%" });
        m[38] = like({ "191%" });
        m[39] = like({ "192%" });
        m[40] = like({ "193%" });
    }
    // Rows 44 and 45 leave out their two refinancing codes, which rows 69/70 and 72/73 report
    // instead, as well as the E(p) kinds.
    m[44] = { { QStringLiteral("211%") },
        QStringList { QStringLiteral("2111.00.2%"), QStringLiteral("2118.01.6%") } + exclusions(QStringLiteral("211")) };
    m[45] = { { QStringLiteral("212%") },
        QStringList { QStringLiteral("2121.00.2%"), QStringLiteral("2128.01.6%") } + exclusions(QStringLiteral("212")) };
    m[47] = excluding("221");
    m[48] = excluding("222");
    m[49] = excluding("223");
    m[50] = excluding("23");
    const char *capital[] = { "241", "242", "243", "244", "245", "246" };
    // Rows 52 to 57 map to capital prefixes 241 to 246 in order, for example row 54 is "243%"
    // without E("243").
    for (int i = 0; i < 6; ++i)
        m[52 + i] = excluding(capital[i]);
    if (y2022) {
        m[58] = { { QStringLiteral("247%"), QStringLiteral("2491%") }, exclusions(QStringLiteral("247")) };
        // An item beginning 2491 belongs to row 58 only, so it is counted once in row 51.
        m[59] = { { QStringLiteral("248%"), QStringLiteral("249%") },
            exclusions(QStringLiteral("248")) + exclusions(QStringLiteral("249")) + QStringList { QStringLiteral("2491%") } };
    } else {
        m[58] = excluding("247");
        m[59] = excluding("248");
    }
    m[61] = excluding("291");
    m[62] = excluding("293");
    m[63] = excluding("294");
    m[64] = excluding("299");
    // Row 65 takes every code starting 7 or 8, except the intra-budget forms of the refinancing
    // codes that rows 69 to 73 count.
    m[65] = like({ "7%", "8%" },
        { QStringLiteral("8111.00.2%"), QStringLiteral("8118.01.6%"), QStringLiteral("8121.00.2%"),
            QStringLiteral("8128.01.6%") });
    // Each refinancing row pairs an ordinary code with its intra-budget form, so one row covers
    // both.
    m[69] = like({ "2111.00.2%", "8111.00.2%" });
    m[70] = like({ "2118.01.6%", "8118.01.6%" });
    m[72] = like({ "2121.00.2%", "8121.00.2%" });
    m[73] = like({ "2128.01.6%", "8128.01.6%" });
    // Row 78 is the "999%" row; revenue() builds it without deductions.
    m[78] = like({ "999%" });
    return m;
}

// The intra-budget form of a pattern: a leading 1 becomes 7, a leading 2 becomes 8.
QString intra(const QString &pattern)
{
    // The swap works on pattern text, so wildcards stay in place: "221_.__._.2%" becomes
    // "821_.__._.2%", and "%" or "999%" are returned as they are.
    if (pattern.startsWith(u'1'))
        return u'7' + pattern.mid(1);
    if (pattern.startsWith(u'2'))
        return u'8' + pattern.mid(1);
    return pattern;
}

QStringList intra(const QStringList &patterns)
{
    QStringList out;
    for (const QString &s : patterns)
        out << intra(s);
    return out;
}

Anexo1CodePattern intra(const Anexo1CodePattern &p)
{
    // The four lists are swapped one by one, so LIKE and NOT LIKE stay paired as in the ordinary
    // row.
    return { intra(p.like), intra(p.notLike), intra(p.undottedLike), intra(p.undottedNotLike) };
}

} // namespace

QString Anexo1CodePattern::condition(const QString &column) const
{
    // A pattern with only NOT LIKE codes counts as empty too, so its exclusions are never written.
    if (isEmpty())
        return {};
    const QString undotted = QStringLiteral("REPLACE(%1, '.', '')").arg(column);
    QStringList any;
    // Every pattern string is put between quotes as it stands, so patterns must not contain a
    // quote.
    for (const QString &p : like)
        any << QStringLiteral("%1 LIKE '%2'").arg(column, p);
    for (const QString &p : undottedLike)
        any << QStringLiteral("%1 LIKE '%2'").arg(undotted, p);
    // For like {"211%"} and notLike {"2111.00.2%"} over Y.CODRE, the result is "((Y.CODRE LIKE
    // '211%') AND Y.CODRE NOT LIKE '2111.00.2%')", with the alternatives grouped so the ANDed
    // exclusions apply to all of them.
    QString text = u'(' + any.join(QStringLiteral(" OR ")) + u')';
    for (const QString &p : notLike)
        text += QStringLiteral(" AND %1 NOT LIKE '%2'").arg(column, p);
    for (const QString &p : undottedNotLike)
        text += QStringLiteral(" AND %1 NOT LIKE '%2'").arg(undotted, p);
    return u'(' + text + u')';
}

Anexo1CodePattern Anexo1Queries::revenuePattern(int year, const QString &state, int code)
{
    const bool y2022 = year == 2022;
    // Intra-budget rows sit 104 rows after their ordinary rows in 2022 and 102 rows after in the
    // other years; for example 2022 row 151 is intra(row 47) and 2020 row 149 is also intra(row
    // 47).
    const int intraShift = y2022 ? 104 : 102;
    const QMap<int, Anexo1CodePattern> patterns = revenuePatterns(y2022, state);
    // Codes up to 79 are ordinary revenue rows; a row not in the map, such as 2022's row 36, gives
    // an empty pattern.
    if (code <= 79)
        return patterns.value(code);
    if (y2022) {
        // These 2022 intra rows do not follow the shifted pattern: 139 would mirror row 35, whose
        // pattern depends on the state, and 162/163 would mirror rows 58/59, which use the 2491
        // split.
        if (code == 139)
            return like({ "779%" });
        if (code == 162)
            return excluding("847");
        if (code == 163)
            return excluding("848");
    }
    return intra(patterns.value(code - intraShift));
}

QString Anexo1Queries::expenseFilter(int year, int code)
{
    // Years outside 2019-2022 get an empty filter, so expense() returns no statement for them.
    if (year < 2019 || year > 2022)
        return {};
    // Codes are the 2022 ones; the other years' codes from 85 on are 2 lower.
    const bool y2022 = year == 2022;
    int c = code;
    // For 2020, code 86 becomes c = 88 (the 4.4 investments row) and code 94 becomes 96. Codes
    // below 85 are not changed.
    if (!y2022) {
        if (code >= 85)
            c = code + 2;
    }
    // Each filter ends in a space or a closing parenthesis and does not begin with AND, so
    // ExpenseStatement can place it as one condition.
    switch (c) {
    case 82:
        // Rows 82 to 84 and 88 to 89 leave out modality 91, which rows 171 to 176 count as
        // intra-budget expense.
        return QStringLiteral("Y.CATEC_STN LIKE '3.1%' AND Y.CATEC_STN NOT LIKE '3.1.91%' ");
    case 83:
        return QStringLiteral("Y.CATEC_STN LIKE '3.2%' AND Y.CATEC_STN NOT LIKE '3.2.91%' ");
    case 84:
        return QStringLiteral("Y.CATEC_STN LIKE '3.3%' AND Y.CATEC_STN NOT LIKE '3.3.91%' ");
    case 85:
        return y2022 ? QStringLiteral("Y.CATEC_STN LIKE '3.3.40.81%' ") : QString();
    case 86:
        return y2022 ? QStringLiteral("Y.CATEC_STN LIKE '3.3%' AND Y.CATEC_STN NOT LIKE '3.3.91%' AND Y.CATEC_STN NOT "
                                      "LIKE '3.3.40.81%' ")
                     : QString();
    case 88:
        return QStringLiteral("Y.CATEC_STN LIKE '4.4%' AND Y.CATEC_STN NOT LIKE '4.4.91%' ");
    case 89:
        return QStringLiteral("Y.CATEC_STN LIKE '4.5%' AND Y.CATEC_STN NOT LIKE '4.5.91%' ");
    case 90:
        // A budget line without a subfunction is in no refinancing row, so here (a null
        // subfunction would fail every NOT LIKE and drop the amount from both).
        if (year <= 2020)
            return QStringLiteral(
                " (((Y.CATEC_STN LIKE '4.6%') AND (Y.CATEC_STN NOT LIKE '4.6.__.76%') AND (Y.CATEC_STN NOT LIKE "
                "'4.6.__.77%'))  OR (((Y.CATEC_STN LIKE '4.6.__.76%') OR (Y.CATEC_STN LIKE '4.6.__.77%'))  AND "
                "((COALESCE(D.SUBFUNCAO, '') NOT LIKE '841%') AND (COALESCE(D.SUBFUNCAO, '') NOT LIKE '842%') AND "
                "(COALESCE(D.SUBFUNCAO, '') NOT LIKE '843') AND (COALESCE(D.SUBFUNCAO, '') NOT LIKE '844%') AND "
                "(COALESCE(D.SUBFUNCAO, '') NOT LIKE '846%')))) AND Y.CATEC_STN NOT LIKE '4.6.91%' ");
        // Every element 76 or 77 amount falls in a refinancing row or here, never both.
        return QStringLiteral(
            " (((Y.CATEC_STN LIKE '4.6%') AND (Y.CATEC_STN NOT LIKE '4.6.__.76%') AND (Y.CATEC_STN NOT LIKE "
            "'4.6.__.77%'))  OR ((Y.CATEC_STN LIKE '4.6.__.76%') AND (COALESCE(D.SUBFUNCAO, '') NOT IN ('841', "
            "'842', '843', '844')))  OR ((Y.CATEC_STN LIKE '4.6.__.77%') AND (COALESCE(D.SUBFUNCAO, '') NOT IN "
            "('841', '842', '843', '844', '846')))) AND Y.CATEC_STN NOT LIKE '4.6.91%' ");
    // Reserve rows: 91 takes the 9.9 category under the 99.999 program code, and 104 takes any
    // category 9 under 99.997.
    case 91:
        return QStringLiteral("Y.CATEC_STN LIKE '9.9%' AND D.CFPRO LIKE '99.999%' ");
    case 92:
        return QStringLiteral("Y.CATEC_STN LIKE '_._.91%' ");
    case 96:
    case 97: {
        // Row 96 covers element 76 and row 97 covers element 77. 2019 reads only modality 90, 2020
        // adds subfunction 846 over any modality except 91, and 2021-2022 count 841 and 843 only.
        const QString element = c == 96 ? QStringLiteral("76") : QStringLiteral("77");
        if (year == 2019)
            return QStringLiteral("Y.CATEC_STN LIKE '4.6.90.%1%' AND ((D.SUBFUNCAO = '841') OR (D.SUBFUNCAO = "
                                  "'843') OR (D.SUBFUNCAO = '846')) ")
                .arg(element);
        if (year == 2020)
            return QStringLiteral("(Y.CATEC_STN LIKE '4.6.__.%1%' AND ((D.SUBFUNCAO = '841') OR (D.SUBFUNCAO = "
                                  "'843') OR (D.SUBFUNCAO = '846')))  AND Y.CATEC_STN NOT LIKE '4.6.91.%1%' ")
                .arg(element);
        return QStringLiteral("(Y.CATEC_STN LIKE '4.6.__.%1%' AND ((D.SUBFUNCAO = '841') OR (D.SUBFUNCAO = "
                              "'843')))  AND Y.CATEC_STN NOT LIKE '4.6.91.%1%' ")
            .arg(element);
    }
    case 99:
        // Row 99 is element 76 under subfunctions 842 or 844. For 2019 it is limited to modality
        // 90; later years take any modality except 91.
        if (year == 2019)
            return QStringLiteral(
                "Y.CATEC_STN LIKE '4.6.90.76%' AND ((D.SUBFUNCAO LIKE '842') OR (D.SUBFUNCAO = '844')) ");
        return QStringLiteral("(Y.CATEC_STN LIKE '4.6.__.76%' AND ((D.SUBFUNCAO LIKE '842') OR (D.SUBFUNCAO = "
                              "'844')))  AND Y.CATEC_STN NOT LIKE '4.6.91.76%' ");
    case 100:
        // Row 100 is element 77. Subfunction 846 joins 842 and 844 only from 2021, which matches
        // row 90's 2021 rule that moves 846 out of the non-refinancing row only for element 77.
        if (year == 2019)
            return QStringLiteral(
                "Y.CATEC_STN LIKE '4.6.90.77%' AND ((D.SUBFUNCAO LIKE '842') OR (D.SUBFUNCAO LIKE '844')) ");
        if (year == 2020)
            return QStringLiteral("(Y.CATEC_STN LIKE '4.6.__.77%' AND ((D.SUBFUNCAO LIKE '842') OR (D.SUBFUNCAO "
                                  "LIKE '844')))  AND Y.CATEC_STN NOT LIKE '4.6.91.77%' ");
        return QStringLiteral("(Y.CATEC_STN LIKE '4.6.__.77%' AND ((D.SUBFUNCAO LIKE '842') OR (D.SUBFUNCAO LIKE "
                              "'844') OR (D.SUBFUNCAO LIKE '846')))  AND Y.CATEC_STN NOT LIKE '4.6.91.77%' ");
    case 104:
        return QStringLiteral("Y.CATEC_STN LIKE '9%' AND D.CFPRO LIKE '99.997%' ");
    // Rows 171 to 177 are the intra-budget expense rows, each the modality-91 part of one of the
    // ordinary groups above.
    case 171:
        return QStringLiteral("Y.CATEC_STN LIKE '3.1.91%' ");
    case 172:
        return QStringLiteral("Y.CATEC_STN LIKE '3.2.91%' ");
    case 173:
        return QStringLiteral("Y.CATEC_STN LIKE '3.3.91%' ");
    case 175:
        return QStringLiteral("Y.CATEC_STN LIKE '4.4.91%' ");
    case 176:
        return QStringLiteral("Y.CATEC_STN LIKE '4.5.91%' ");
    case 177:
        return QStringLiteral("Y.CATEC_STN LIKE '4.6.91%' ");
    default:
        return {};
    }
}

QString Anexo1Queries::revenue(const Anexo1Context &ctx, int code)
{
    // Every row except 78 is built with the any-nine deduction lines as well as its own code
    // condition.
    return revenueStatement(ctx, revenuePattern(ctx.year, ctx.state, code), code != 78);
}

QString Anexo1Queries::expense(const Anexo1Context &ctx, int code)
{
    const QString filter = expenseFilter(ctx.year, code);
    // An empty filter means the row has no query, and the caller gets an empty string instead of a
    // statement over every expense line.
    return filter.isEmpty() ? QString() : expenseStatement(ctx, filter);
}

QString Anexo1Queries::revenueStatement(const Anexo1Context &ctx, const Anexo1CodePattern &pattern, bool withDeductions)
{
    // Dates that do not match dd.MM.yyyy parse as invalid QDates; they are passed on as they are.
    const QDate ini = QDate::fromString(ctx.dataIni, QStringLiteral("dd.MM.yyyy"));
    const QDate fim = QDate::fromString(ctx.dataFim, QStringLiteral("dd.MM.yyyy"));
    RevenueStatement s;
    // A row without a pattern takes every item (no code condition at all).
    s.lineCondition = pattern.condition(QStringLiteral("Y.CODRE"));
    if (withDeductions)
        s.deductionCondition = RevenueStatement::deductions(RevenueStatement::DeductionCodes::AnyNine, s.lineCondition);
    s.startDate = ini;
    s.endDate = fim;
    using C = RevenueStatement::Column;
    // The aliases are the column names that the row fill reads, so renaming one here means
    // changing it there too.
    s.outputs = { { QStringLiteral("VlPrevisto"), C::Forecast }, { QStringLiteral("VlAtualizado"), C::Updated },
        { QStringLiteral("VlPeriodo"), C::CollectedInPeriod }, { QStringLiteral("VlAcumulado"), C::Collected } };
    return s.sql();
}

QString Anexo1Queries::expenseStatement(const Anexo1Context &ctx, const QString &f)
{
    ExpenseStatement s;
    s.condition = f;
    s.startDate = QDate::fromString(ctx.dataIni, QStringLiteral("dd.MM.yyyy"));
    s.endDate = QDate::fromString(ctx.dataFim, QStringLiteral("dd.MM.yyyy"));
    // The commitment exclusion and the bimester 6 extra column come from the context unchanged; an
    // empty sqlRpNaoProcessado adds no column.
    s.commitmentExclusion = ctx.comDespesaPessoal;
    using C = ExpenseStatement::Column;
    s.outputs = { { QStringLiteral("DOT_INICIAL"), C::InitialAllocation },
        { QStringLiteral("DOT_ATUAL"), C::UpdatedAllocation }, { QStringLiteral("DEMP_BIM"), C::CommittedInPeriod },
        { QStringLiteral("DEMP_ACUMULADA"), C::Committed }, { QStringLiteral("DLIQ_BIM"), C::LiquidatedInPeriod },
        { QStringLiteral("DLIQ_ACUMULADA"), C::Liquidated }, { QStringLiteral("DPAG_ACUMULADA"), C::Paid } };
    s.extraColumns = ctx.sqlRpNaoProcessado;
    return s.sql();
}

// ---- The RO court's layout.

Anexo1CodePattern Anexo1Queries::revenuePatternRo(int code)
{
    // RO keeps the codes whose type digit marks an intra-budget or other kind in the capital
    // rows, counts no transfer detail codes among the other current revenues, and names the
    // refinancing codes without points.
    const auto prefix = [](const QString &p) { return Anexo1CodePattern { { p + u'%' }, {} }; };
    // The refinancing codes written without points, matched against REPLACE(Y.CODRE, '.', '');
    // index 0 is the internal market pair and index 1 the external.
    const QStringList refinancing[] = {
        { QStringLiteral("21110021%"), QStringLiteral("21180161%") }, // row 44
        { QStringLiteral("21210021%"), QStringLiteral("21280161%") }, // row 45
    };
    // For example code 149 gives base 47 and is returned as intra(row 47's pattern). Code 102
    // itself stays an ordinary row.
    const int base = code > 102 ? code - 102 : code; // the intra-budget rows mirror 2-64
    Anexo1CodePattern p;
    switch (base) {
    case 41:
        // Unlike the national row 41, no transfer detail codes are added.
        p = prefix(QStringLiteral("199"));
        break;
    case 44:
    case 45:
        p = prefix(base == 44 ? QStringLiteral("211") : QStringLiteral("212"));
        // Here the refinancing codes are removed by their undotted form, and E(p) is not applied.
        p.undottedNotLike = refinancing[base - 44];
        break;
    case 47:
    case 48:
    case 49:
    case 50:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 61:
    case 62:
    case 63:
    case 64:
        // Takes the 2019-2021 prefix and drops every exclusion, including 2491 and any E(p) kind,
        // so intra-budget and other type digits stay in these rows.
        p = revenuePatterns(false, {}).value(base);
        p.notLike.clear();
        break;
    case 65:
        // Rows 65 to 73 have no intra-budget mirror in this layout, so codes 167, 171, 172, 174
        // and 175 get an empty pattern.
        if (code > 102)
            return {};
        return like({ "7%", "8%" });
    case 69:
    case 70:
    case 72:
    case 73:
        if (code > 102)
            return {};
        // 69, 70: the internal market's pair; 72, 73: the external market's.
        return { {}, {}, { refinancing[base >= 72 ? 1 : 0].at(base == 69 || base == 72 ? 0 : 1) }, {} };
    default:
        // The full code is passed on, so national year 2020 patterns, including their intra-budget
        // shift of 102, cover every row not listed here.
        return revenuePattern(2020, {}, code);
    }
    return code > 102 ? intra(p) : p;
}

QString Anexo1Queries::expenseFilterRo(int code)
{
    switch (code) {
    case 88:
        // Row 88 here is modality-neutral 4.6 less elements 76 and 77, with no subfunction test.
        return QStringLiteral("Y.CATEC_STN LIKE '4.6%' AND Y.CATEC_STN NOT LIKE '4.6.91%' AND Y.CATEC_STN NOT LIKE "
                              "'4.6.__.76%' AND Y.CATEC_STN NOT LIKE '4.6.__.77%'");
    case 94:
    case 95:
    case 97:
    case 98: {
        // Rows 94 and 97 take element 76 and rows 95 and 98 take element 77. Rows 94 and 95 use
        // subfunctions 841/843 and rows 97 and 98 use 842/844, always under modality 90.
        const QString element = code == 94 || code == 97 ? QStringLiteral("76") : QStringLiteral("77");
        const QString subfunctions = code < 97 ? QStringLiteral("(D.SUBFUNCAO LIKE '841' OR D.SUBFUNCAO LIKE '843')")
                                               : QStringLiteral("(D.SUBFUNCAO LIKE '842' OR D.SUBFUNCAO LIKE '844')");
        return QStringLiteral("Y.CATEC_STN LIKE '4.6.90.%1%' AND %2 ").arg(element, subfunctions);
    }
    default:
        // The rest use 2019's filters and therefore its shift: for example RO code 89 becomes c =
        // 91, the 9.9 reserve.
        return expenseFilter(2019, code);
    }
}

QString Anexo1Queries::revenueRo(const Anexo1Context &ctx, int code)
{
    // As in revenue(), row 78 is the only row built without deductions.
    return revenueStatement(ctx, revenuePatternRo(code), code != 78);
}

QString Anexo1Queries::expenseRo(const Anexo1Context &ctx, int code)
{
    // Codes that neither filter covers give an empty result, not a statement.
    const QString filter = expenseFilterRo(code);
    return filter.isEmpty() ? QString() : expenseStatement(ctx, filter);
}

} // namespace vqt

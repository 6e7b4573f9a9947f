// Row queries of RREO annex 8's layout up to 2020. The rows' conditions are data (code,
// source and function lists); the statements come from the engine's builders where one
// fits (revenue, expense, the unpaid commitments without cash) and from the pieces annex 8
// shares between its layouts.
#include "annexes/rreo/anexo08/anexo8_queries_2020.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/engine/unpaid_without_cash.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"

#include <optional>

namespace vqt {

namespace {

using anexo8::list;

// True for 2019 and earlier. It picks 2019's revenue codes, the stricter ordinary-source test,
// whole group codes for GO and availability without deduction revenue.
bool is2019(const Anexo8Context &ctx)
{
    return ctx.year <= 2019;
}

// The closing date literal shared by every query of the run.
QString end(const Anexo8Context &ctx)
{
    return AnnexSql::date(ctx.dataFim);
}

// The year is taken from dataFim, not ctx.year; it dates the 1 January and 31 March cut-offs and
// the commitment year of the unpaid computations.
int periodYear(const Anexo8Context &ctx)
{
    return ctx.dataFim.year();
}

// Builds a date literal in dataFim's year; for example, dayOf(ctx, 31, 3) gives 31 March.
QString dayOf(const Anexo8Context &ctx, int day, int month)
{
    return AnnexSql::date(QDate(periodYear(ctx), month, day));
}

QString on(const CodeFilter &filter, const char *column)
{
    return filter.on(QString::fromLatin1(column));
}

// ---- Revenue: Fy on the revenue item Y, Fx on a deduction item Y and the item X it deducts.

struct RevenueRow
{
    // The condition on the revenue item Y.
    QString gross; // Fy
    // When empty, revenueStatement derives the ordinary deductions from gross.
    std::optional<QString> deduction; // Fx; none: the usual one of Fy
};

// Conjoins the revenue-code test on Y.CODRE with the source test on Y.FONTE_STN.
QString codes(const CodeFilter &filter, const QStringList &sources = {})
{
    return AnnexSql::conjunction({ on(filter, "Y.CODRE"), on(CodeFilter(sources), "Y.FONTE_STN") });
}

// Leaves the deduction empty so that the ordinary deductions of the same codes and sources apply.
RevenueRow usual(const CodeFilter &filter, const QStringList &sources = {})
{
    return { codes(filter, sources), std::nullopt };
}

RevenueRow usual(const QStringList &patterns, const QStringList &sources = {})
{
    return usual(CodeFilter(patterns), sources);
}

// No revenue item of its own: only the FUNDEB formation (95, 97) deducted from `item`.
RevenueRow fundebShare(const char *item)
{
    // The gross test matches only a code equal to '-1', so the row's value comes from the
    // deductions. For "1718.01.2.1", items starting 95 or 97 whose deducted item X.CODRE starts
    // with 1718.01.2.1 are counted.
    return { QStringLiteral("(Y.CODRE LIKE '-1')"),
        QStringLiteral("(Y.CODRE LIKE '95%' OR Y.CODRE LIKE '97%') AND (X.CODRE LIKE '%1%')")
            .arg(QString::fromLatin1(item)) };
}

// 2019's FNDE rows: the gross item also takes 2418.05.1, the deductions only those of the
// 1718.05 item of the row.
RevenueRow fnde2019(const char *item, const char *source)
{
    // For code 26, the gross covers 1718.05.1.1 or 2418.05.1 on source 1.120, but the deductions
    // are built from 1718.05.1.1 alone, so 2418.05.1's deductions stay out.
    const QStringList sources { QString::fromLatin1(source) };
    return { codes(CodeFilter(list({ item, "2418.05.1" })), sources),
        RevenueStatement::deductions(
            RevenueStatement::DeductionCodes::Ordinary, codes(CodeFilter(list({ item })), sources)) };
}

// 2019 first overrides codes 9, 10 and 26-30; any other 2019 code falls through to the general
// table. Codes in neither give nullopt, and revenue turns that into an empty string.
std::optional<RevenueRow> revenueRow(const Anexo8Context &ctx, int code)
{
    if (is2019(ctx)) {
        switch (code) {
        case 9: return usual(list({ "1118.02.3.1" }));
        case 10: return usual(CodeFilter(list({ "1118.02.3." }), list({ "1118.02.3.1" })));
        case 26: return fnde2019("1718.05.1.1", "1.120");
        case 27: return fnde2019("1718.05.2.1", "1.121");
        case 28: return fnde2019("1718.05.3.1", "1.122");
        case 29: return fnde2019("1718.05.4.1", "1.123");
        case 30: return fnde2019("1718.05.9.1", "1.124");
        default: break;
        }
    }
    switch (code) {
    case 3: return usual(list({ "1118.01.1.1" }));
    case 4: return usual(CodeFilter(list({ "1118.01.1" }), list({ "1118.01.1.1" })));
    case 6: return usual(list({ "1118.01.4.1" }));
    case 7: return usual(CodeFilter(list({ "1118.01.4." }), list({ "1118.01.4.1" })));
    case 9: return usual(list({ "1118.02.3.1", "1118.02.4.1" }));
    case 10: return usual(CodeFilter(list({ "1118.02.3", "1118.02.3.1" }), list({ "1118.02.3.1", "1118.02.4.1" })));
    case 11: return usual(list({ "1113.03." }));
    case 14: return usual(list({ "1718.01.2.1" }));
    case 15: return usual(list({ "1718.01.3.1" }));
    case 16: return usual(list({ "1718.01.4.1" }));
    case 17: return usual(list({ "1728.01.1.1" }));
    case 18: return usual(list({ "1718.06.1.1" }));
    case 19: return usual(list({ "1728.01.3.1" }));
    case 20: return usual(list({ "1718.01.5.1" }));
    case 21: return usual(list({ "1728.01.2.1" }));
    case 22: return usual(list({ "1718.01.8.1" }));
    // Financial income (1321) credited to source 1.150.
    case 24: return usual(list({ "1321" }), list({ "1.150" }));
    case 26: return usual(list({ "1718.05.1.1", "2418.05" }), list({ "1.120" }));
    case 27: return usual(list({ "1718.05.2.1", "2418.05" }), list({ "1.121" }));
    case 28: return usual(list({ "1718.05.3.1", "2418.05" }), list({ "1.122" }));
    case 29: return usual(list({ "1718.05.4.1", "2418.05" }), list({ "1.123" }));
    case 30:
        return usual(CodeFilter(list({ "2418.05" }))
                         .orAny(list({ "1718.05" }), list({ "1718.05.1.1", "1718.05.2.1", "1718.05.3.1", "1718.05.4.1" })),
            list({ "1.124" }));
    // Financial income across the five FNDE transfer sources 1.120 to 1.124.
    case 31: return usual(list({ "1321" }), list({ "1.120", "1.121", "1.122", "1.123", "1.124" }));
    case 33:
        return usual(list({ "1718.10.2.1", "1728.10.2.1", "1738.10.2.1", "2418.10.2.1", "2428.10.2.1", "2438.10.2.1" }),
            list({ "1.125" }));
    case 34: return usual(list({ "1321" }), list({ "1.125" }));
    case 35: return usual(list({ "2118.01.1.1", "2128.01.1.1" }), list({ "1.130" }));
    case 36:
        // Any code of the two sources; the deductions of a 1.190 item, or deduction items of
        // source 1.140 themselves.
        return RevenueRow { on(CodeFilter(list({ "1.190", "1.140" })), "Y.FONTE_STN"),
            anexo8::ordinaryDeduction("Y")
                + QStringLiteral(" AND ((X.FONTE_STN LIKE '1.190%') OR (Y.FONTE_STN LIKE '1.140%'))") };
    case 39: return fundebShare("1718.01.2.1");
    case 40: return fundebShare("1728.01.1.1");
    case 41: return fundebShare("1718.06.1.1");
    case 42: return fundebShare("1728.01.3.1");
    case 43: return fundebShare("1718.01.5.1");
    case 44: return fundebShare("1728.01.2.1");
    case 46: return usual(list({ "1758.01.1.1" }));
    case 47: return usual(list({ "1718.09" }));
    case 48: return usual(list({ "1321.00.1.1" }), list({ "1.112", "1.113", "1.114", "1.115", "1.116", "1.117" }));
    // Row 49 takes its formula (11.1 - 10) whatever its query returns: the query reads nothing.
    case 49: return RevenueRow { QStringLiteral("(Y.CODRE LIKE '-1')"), QStringLiteral("(Y.CODRE LIKE '-1')") };
    default: return std::nullopt;
    }
}

// ---- Expense: F on the budget line D.

QString cfpro(std::initializer_list<const char *> codes)
{
    return on(CodeFilter(list(codes)), "D.CFPRO");
}

// The column defaults to D.FONTE_STN; the restos, unused-resources and cancellation queries pass
// the Y. or DE. columns.
QString source(const QStringList &patterns, const char *column = "D.FONTE_STN")
{
    return on(CodeFilter(patterns), column);
}

// A function-local static built once and returned by reference; its first character '_' leaves the
// year digit open.
const QStringList &fundebSources()
{
    static const QStringList s = list({ "_.112", "_.113", "_.114", "_.115", "_.116", "_.117" });
    return s;
}

QString infantil() { return cfpro({ "12.365", "12.367", "12.368", "12.122" }); }
// Matches the listing's fundamental test, with LIKE 'EF' in place of = 'EF'; the two agree because
// the pattern has no wildcard.
QString fundamental()
{
    return QStringLiteral("(%1 OR (%2 AND (D.TIPO_ZOLT LIKE 'EF')))")
        .arg(cfpro({ "12.361", "12.366" }), cfpro({ "12.367", "12.368", "12.122" }));
}
// Tests the line kind against k with no wildcard, so kind("CR") matches only 'CR'.
QString kind(const char *k) { return QStringLiteral("(D.TIPO_ZOLT LIKE '%1')").arg(QString::fromLatin1(k)); }
// Source 111 on its own, or 001 marked 'ED'; a null mark is coalesced to 'N' and fails.
QString mdeTaxes()
{
    return QStringLiteral("(%1 OR (%2 AND (COALESCE(D.TIPO_MSC, 'N') = 'ED')))")
        .arg(source(list({ "_.111" })), source(list({ "_.001" })));
}

// Returns an empty string for codes outside the table, and expense then returns no query;
// expenseGO reuses this table with shifted codes.
QString expenseCondition(const Anexo8Context &ctx, int code)
{
    const QString magisterio = source(list({ "_.112", "_.114", "~_.116.0060", "~_.117.0060" }));
    const QString outras = source(list({ "_.113", "_.115", "~_.116.0040", "~_.117.0040" }));
    const QString fundeb = source(fundebSources());
    // In 2019, source 001 counts only when TIPO_MSC is exactly 'N', so a null mark fails; from
    // 2020, 111 and 001 count with no mark test.
    const QString ordinary = is2019(ctx)
        ? QStringLiteral("(%1 OR (%2 AND (D.TIPO_MSC = 'N')))").arg(source(list({ "_.111" })), source(list({ "_.001" })))
        : source(list({ "_.111", "_.001" }));
    const QString creche = kind("CR");
    const QString pre = kind("PE");
    // Rows 51-55 split FUNDEB money by share and level, rows 72-79 split FUNDEB and tax money by
    // level, rows 80-83 take other education subfunctions on ordinary money, and rows 94-97 take
    // only a source.
    switch (code) {
    case 51: return AnnexSql::conjunction({ infantil(), QStringLiteral("D.TIPO_ZOLT IN ('CR','PE')"), magisterio });
    case 52: return AnnexSql::conjunction({ fundamental(), magisterio });
    case 54: return AnnexSql::conjunction({ infantil(), QStringLiteral("D.TIPO_ZOLT IN ('CR','PE')"), outras });
    case 55: return AnnexSql::conjunction({ fundamental(), outras });
    case 72: return AnnexSql::conjunction({ infantil(), creche, fundeb });
    case 73: return AnnexSql::conjunction({ infantil(), creche, mdeTaxes() });
    case 75: return AnnexSql::conjunction({ infantil(), pre, fundeb });
    case 76: return AnnexSql::conjunction({ infantil(), pre, mdeTaxes() });
    case 78: return AnnexSql::conjunction({ fundamental(), fundeb });
    case 79: return AnnexSql::conjunction({ fundamental(), mdeTaxes() });
    case 80: return AnnexSql::conjunction({ cfpro({ "12.362" }), ordinary });
    case 81: return AnnexSql::conjunction({ cfpro({ "12.364" }), ordinary });
    case 82: return AnnexSql::conjunction({ cfpro({ "12.363" }), ordinary });
    case 83:
        return AnnexSql::conjunction({ on(CodeFilter(list({ "12" }), list({ "12.362", "12.363", "12.364" })), "D.CFPRO"),
            source(list({ "_.001" })), QStringLiteral("D.TIPO_MSC = 'N'") });
    case 94: return source(list({ "_.150" }));
    case 95: return source(list({ "_.120" }));
    case 96: return source(list({ "_.130" }));
    case 97: return source(list({ "_.121", "_.122", "_.123", "_.124", "_.125", "_.140", "_.190" }));
    default: return {};
    }
}

// ---- FUNDEB deductions: the row's sources S, on the line D.

QString deductionSources(int code)
{
    // Rows 58 and 59 are fixed to current-year sources (1.), while rows 61 and 62 leave the year
    // digit open for fundebDeduction to rewrite.
    switch (code) {
    case 58: return source(list({ "1.112", "1.114", "~1.116.0060", "~1.117.0060" }));
    case 59: return source(list({ "1.113", "1.115", "~1.116.0040", "~1.117.0040" }));
    case 61: return source(list({ "_.112", "_.114", "~_.116.0060", "~_.117.0060" }));
    case 62: return source(list({ "_.113", "_.115", "~_.116.0040", "~_.117.0040" }));
    default: return {};
    }
}

// A one-row select of 0 from Firebird's RDB$DATABASE, returned where a row has no value so that it
// still has a query.
QString zero()
{
    return QStringLiteral("SELECT 0 AS VALOR FROM RDB$DATABASE");
}

// ---- Financial availability: the retentions and extra-budgetary values of rows 111-113.

struct Retentions
{
    // The ledger condition, applied to both the payment and the receipt branch.
    QString ledger; // on EXTRA.BALCO_VQT
    // Each of the four prefixes is either "-" or "" and is placed before R.VALOR or R.VAREC,
    // giving the sign of that sum.
    const char *paidFundeb;
    const char *paidSalary;
    const char *receivedFundeb;
    const char *receivedSalary;
};

// In each branch, the outer SUM runs over the FUNDEB accounts (filtroTipoContaFu) and a scalar
// subquery over the salary-education accounts (filtroTipoContaQe); the two branches are then
// totalled. For row 111, both payment sums are negated and both receipt sums kept.
QString retentions(const Anexo8Context &ctx, const Retentions &r)
{
    // The optional join text from the context, spliced right after the R table; an empty string
    // adds no join.
    const QString join = ctx.filtroInnerTipoConta.trimmed();
    // Movements up to the end date on the ledger's extra-budgetary items.
    const QString when = QStringLiteral("R.DTLAN <= %1 AND %2").arg(end(ctx), r.ledger);
    // The extra-budgetary item of the line (an item is one per entity).
    const auto paid = [&](const QString &accounts) {
        return QStringLiteral("FROM RATEIO_PAGAMENTO R %1 INNER JOIN DESPES E ON E.PKEMP = R.PKEMP INNER JOIN DESDIS F "
                              "ON F.FICHA = E.FICHA INNER JOIN EXTRA ON EXTRA.EXTRA = F.FICHA_EXTRA AND "
                              "EXTRA.EMPRESA = F.EMPRESA WHERE (%2) AND %3")
            .arg(join, accounts, when);
    };
    const auto received = [&](const QString &accounts) {
        return QStringLiteral("FROM RECEIT R %1 INNER JOIN RECDIS F ON F.FICHA = R.FICHA INNER JOIN EXTRA ON "
                              "EXTRA.EXTRA = F.FICHA_EXTRA AND EXTRA.EMPRESA = F.EMPRESA WHERE (%2) AND %3")
            .arg(join, accounts, when);
    };
    const QString &fu = ctx.filtroTipoContaFu;
    const QString &qe = ctx.filtroTipoContaQe;
    return QStringLiteral("WITH RETENCOES AS (SELECT SUM(%1R.VALOR) AS FUNDEB, (SELECT SUM(%2R.VALOR) %3) AS "
                          "SALARIO_EDUCACAO %4 UNION ALL SELECT SUM(%5R.VAREC) AS FUNDEB, (SELECT SUM(%6R.VAREC) %7) "
                          "AS SALARIO_EDUCACAO %8) SELECT SUM(FUNDEB) AS FUNDEB, SUM(SALARIO_EDUCACAO) AS "
                          "SALARIO_EDUCACAO FROM RETENCOES")
        .arg(QString::fromLatin1(r.paidFundeb), QString::fromLatin1(r.paidSalary), paid(qe), paid(fu),
            QString::fromLatin1(r.receivedFundeb), QString::fromLatin1(r.receivedSalary), received(qe), received(fu));
}

} // namespace

// Gives an empty string for codes without a revenue row.
QString Anexo8Queries2020::revenue(const Anexo8Context &ctx, int code)
{
    const std::optional<RevenueStatement> s = revenueStatement(ctx, code);
    return s ? s->sql() : QString();
}

// Revenue rows take the shared annex 8 revenue statement and replace both of its conditions.
std::optional<RevenueStatement> Anexo8Queries2020::revenueStatement(const Anexo8Context &ctx, int code)
{
    const std::optional<RevenueRow> row = revenueRow(ctx, code);
    if (!row)
        return std::nullopt;
    RevenueStatement s = anexo8::revenueStatement(ctx);
    s.lineCondition = row->gross;
    // Without an explicit deduction, the ordinary deductions of the gross condition; fundebShare
    // and row 36 supply their own.
    s.deductionCondition = row->deduction
        ? *row->deduction
        : RevenueStatement::deductions(RevenueStatement::DeductionCodes::Ordinary, row->gross);
    return s;
}

// Shared expense statement on the row's line condition; unknown codes give an empty string.
QString Anexo8Queries2020::expense(const Anexo8Context &ctx, int code)
{
    const QString condition = expenseCondition(ctx, code);
    if (condition.isEmpty())
        return {};
    ExpenseStatement s = anexo8::expenseStatement(ctx, condition);
    return s.sql();
}

// Codes other than 58, 59, 61 and 62 yield zero().
QString Anexo8Queries2020::fundebDeduction(const Anexo8Context &ctx, int code)
{
    const QString s = deductionSources(code);
    if (s.isEmpty())
        return zero();
    UnpaidWithoutCash u;
    u.accountCondition = s;
    if (code == 58 || code == 59) {
        // Inscribed at the year end: only the last bimester knows them.
        if (ctx.period != QLatin1String("6"))
            return zero();
        // The year end is taken from ctx.year, while the commitment year comes from dataFim.
        u.date = QDate(ctx.year, 12, 31);
        u.commitmentCondition = s;
        u.commitmentYear = periodYear(ctx);
        // Only the SEM_DISPONIBILIDADE column of the computation is kept, as VALOR.
        return QStringLiteral("SELECT U.SEM_DISPONIBILIDADE AS VALOR FROM (%1) U").arg(u.sql());
    }
    // Rows 61, 62: what the previous exercise's FUNDEB surplus paid, counted only when the
    // accounts covered the commitments left to pay on 1 January.
    u.date = QDate(ctx.year, 1, 1);
    // The same source test, carried from alias D to the commitment alias E.
    u.commitmentCondition = AnnexSql::onAlias(s, QStringLiteral("D"), QStringLiteral("E"));
    u.lineExtra = QStringLiteral("S");
    // '_.' becomes '2.', so "_.112" reads as "2.112", the previous year's money, and it is then
    // tested on the account detail DD.
    const QString paidFrom = AnnexSql::onAlias(QString(s).replace(QStringLiteral("_."), QStringLiteral("2.")),
        QStringLiteral("D"), QStringLiteral("DD"));
    // Payments from budget lines up to the end date through accounts holding that money; COALESCE
    // gives 0 when there are none.
    const QString paid = QStringLiteral("COALESCE((SELECT SUM(A.VALOR) FROM RATEIO_PAGAMENTO A INNER JOIN DESPES P ON "
                                        "P.PKEMP = A.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA INNER JOIN "
                                        "DESCON_DETALHE DD ON DD.CONTAD = A.CONTAD WHERE A.DTLAN <= %1 AND D.EXTRA = 'N' "
                                        "AND %2), 0)")
                             .arg(end(ctx), paidFrom);
    // The payments count only when the accounts covered what was left to pay. With APAGAR 100 and
    // SALDO 80 the row is 0; with APAGAR 80 and SALDO 100 it is the paid sum.
    return QStringLiteral("SELECT CASE WHEN U.APAGAR > U.SALDO THEN 0 ELSE %1 END AS VALOR FROM (%2) U")
        .arg(paid, u.sql());
}

// Rows 68 and 69 have queries; any other code yields zero().
QString Anexo8Queries2020::unusedResources(const Anexo8Context &ctx, int code)
{
    // 1 January of dataFim's year.
    const QString opening = dayOf(ctx, 1, 1);
    if (code == 68) {
        // FUNDEB left on 1 January: the accounts' balance less the commitments carried.
        return QStringLiteral("SELECT %1 - COALESCE((SELECT SUM(DE.VADEM) FROM DESPES DE INNER JOIN DESDIS X ON "
                              "X.FICHA = DE.FICHA WHERE X.BALCO LIKE '3211%' AND DE.DATAE <= %2 AND %3), 0) AS VALOR "
                              "FROM RDB$DATABASE")
            .arg(anexo8::accountBalance(source(fundebSources()), opening), opening,
                source(fundebSources(), "DE.FONTE_STN"));
    }
    if (code == 69) {
        // Row 69: payments up to 31 March from the previous year's FUNDEB money, found through the
        // paying account's detail.
        return QStringLiteral("SELECT COALESCE((SELECT SUM(V.VALOR) FROM RATEIO_PAGAMENTO V INNER JOIN DESCON_DETALHE DE "
                              "ON DE.CONTAD = V.CONTAD AND DE.CONTA = V.CONTA WHERE V.DTLAN <= %1 AND %2), 0) AS VALOR "
                              "FROM RDB$DATABASE")
            .arg(dayOf(ctx, 31, 3),
                source(list({ "2.112", "2.113", "2.114", "2.115", "2.116", "2.117" }), "DE.FONTE_STN"));
    }
    return zero();
}

// Row 101 is education tax money and row 102 is FUNDEB money; other codes give an empty string.
QString Anexo8Queries2020::restos(const Anexo8Context &ctx, int code)
{
    QString f;
    if (code == 101) {
        // The function test binds only to the 001 branch, and it falls back to Y.CFPRO_ANT when
        // the line has no D.CFPRO.
        f = QStringLiteral("((Y.FONTE_STN LIKE '_.111%') OR ((Y.FONTE_STN LIKE '_.001%') AND (Y.TIPO_MSC = 'ED') AND %1))")
                .arg(on(CodeFilter(list({ "12.361", "12.365", "12.366", "12.367", "12.368", "12.122" })),
                    "COALESCE(D.CFPRO, Y.CFPRO_ANT)"));
    } else if (code == 102) {
        f = source(fundebSources(), "Y.FONTE_STN");
    }
    return f.isEmpty() ? QString() : anexo8::carriedCommitments(f, end(ctx), false);
}

namespace {
// Declared ahead because availability, defined outside this namespace, calls it before its
// definition.
QString availabilityOf(const Anexo8Context &ctx, int code, bool deductions);
}

// The revenue rows of availability subtract deductions from 2020 on; in 2019 they are read gross.
QString Anexo8Queries2020::availability(const Anexo8Context &ctx, int code)
{
    return availabilityOf(ctx, code, !is2019(ctx));
}

namespace {

// Each case yields one row with FUNDEB and SALARIO_EDUCACAO columns; sf are the FUNDEB sources, se
// is the salary-education source 120, and two wraps both scalars in a named CTE.
QString availabilityOf(const Anexo8Context &ctx, int code, bool deductions)
{
    const QString e = end(ctx);
    const QStringList sf = fundebSources();
    const QStringList se = list({ "_.120" });
    const auto two = [](const QString &name, const QString &fundeb, const QString &salary) {
        return QStringLiteral("WITH %1 AS (SELECT %2 AS FUNDEB, %3 AS SALARIO_EDUCACAO FROM RDB$DATABASE) "
                              "SELECT * FROM %1")
            .arg(name, fundeb, salary);
    };
    switch (code) {
    case 103:
        return two(QStringLiteral("DISPO"), anexo8::accountBalance(source(sf), dayOf(ctx, 1, 1)),
            anexo8::accountBalance(source(se), dayOf(ctx, 1, 1)));
    case 104:
        return two(QStringLiteral("RECURSO"),
            anexo8::collections(list({ "1758.01.1.1", "1718.09.1.1" }), {}, e, true, deductions),
            anexo8::collections(list({ "1718.05.1.1" }), {}, e, !deductions, deductions));
    case 106:
    case 107: {
        // Row 106 counts payments of budget lines (EXTRA 'N'), and row 107 counts payments of
        // lines whose BALCO starts with 321.
        const QString lines = code == 106 ? QStringLiteral("F.EXTRA = 'N'") : QStringLiteral("F.BALCO LIKE '321%'");
        return two(QStringLiteral("PAGAMENTO"), anexo8::paymentsFrom(sf, e, lines), anexo8::paymentsFrom(se, e, lines));
    }
    case 108:
        // The financial income of the fund's and the contribution's money, with the
        // ordinary deductions of that income.
        return two(QStringLiteral("APLICACAO"), anexo8::collections(list({ "1321" }), sf, e, false, deductions),
            anexo8::collections(list({ "1321" }), se, e, false, deductions));
    case 111:
        return retentions(ctx, { QStringLiteral("EXTRA.BALCO_VQT LIKE '2188_01%'"), "-", "-", "", "" });
    case 112: return retentions(ctx, { QStringLiteral("EXTRA.BALCO_VQT LIKE '1138%'"), "", "-", "-", "" });
    case 113:
        return retentions(ctx, { QStringLiteral("EXTRA.BALCO_VQT LIKE '2188%' AND EXTRA.BALCO_VQT NOT LIKE '2188_01%'"),
            "-", "-", "", "" });
    case 114:
        // Reconciliation items are signed by group (1: -credit, 2: debit, 3: -debit, 4: credit),
        // with groups 0 and 5 left out, as are accounts closed before the end date. FU and FA
        // accounts feed FUNDEB and QE accounts feed salary-education, and only the FUNDEB sum is
        // coalesced to 0.
        return QStringLiteral(
            "WITH CONCILIACAO AS (SELECT CASE A.GRUPO WHEN 1 THEN -A.CREDI WHEN 2 THEN A.DEBIT WHEN 3 THEN -A.DEBIT "
            "WHEN 4 THEN A.CREDI ELSE 0 END AS VALOR, B.TIPO FROM CONCILIA(%1) A LEFT JOIN DESCON B ON B.CONTA = A.CONTA "
            "LEFT JOIN BANCOS C ON C.BANCO = B.BANCO WHERE A.GRUPO NOT IN (0, 5) AND (B.DATA_ENCERRA IS NULL OR "
            "B.DATA_ENCERRA >= %1)) SELECT COALESCE(SUM(CASE WHEN TIPO IN ('FU', 'FA') THEN VALOR ELSE 0 END), 0) AS "
            "FUNDEB, SUM(CASE WHEN TIPO IN ('QE') THEN VALOR ELSE 0 END) AS SALARIO_EDUCACAO FROM CONCILIACAO")
            .arg(e);
    default: return {};
    }
}

} // namespace

// Bimester 6 sums commitments (DESPES), while earlier bimesters sum liquidations (VIEWLIQ), both
// on the 1.114, 1.115 and 1.117 sources. The sources text starts with AND because it follows the
// date test directly.
QString Anexo8Queries2020::complementExpense(const Anexo8Context &ctx)
{
    const QString sources = QStringLiteral(
        "AND ((D.FONTE_STN LIKE '1.114%') OR (D.FONTE_STN LIKE '1.115%') OR (D.FONTE_STN LIKE '1.117%'))");
    if (ctx.period == QLatin1String("6"))
        return QStringLiteral("SELECT COALESCE(SUM(V.VADEM), 0) AS VALOR FROM DESPES V INNER JOIN DESDIS D ON "
                              "D.FICHA = V.FICHA WHERE V.DATAE <= %1 %2")
            .arg(end(ctx), sources);
    return QStringLiteral("SELECT COALESCE(SUM(V.VADEM), 0) AS VALOR FROM VIEWLIQ V INNER JOIN DESPES DE ON "
                          "DE.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = DE.FICHA WHERE V.DATAE <= %1 %2")
        .arg(end(ctx), sources);
}

// Payments up to the end date from previous-year tax money (2.111, or 2.001 marked 'ED'). With
// withPaymentOrder, the inner join to ORDPAG keeps only payments that have a payment order.
QString Anexo8Queries2020::previousTaxPayments(const Anexo8Context &ctx, bool withPaymentOrder)
{
    return QStringLiteral("SELECT COALESCE(SUM(V.VALOR), 0) AS VALOR FROM RATEIO_PAGAMENTO V INNER JOIN DESPES E ON "
                          "E.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA INNER JOIN DESCON_DETALHE DE ON "
                          "DE.CONTAD = V.CONTAD AND DE.CONTA = V.CONTA%1 "
                          "WHERE V.DTLAN <= %2 AND D.EXTRA = 'N' AND ((DE.FONTE_STN LIKE '2.111%') OR "
                          "((DE.FONTE_STN LIKE '2.001%') AND (COALESCE(DE.TIPO_MSC, 'N') = 'ED')))")
        .arg(withPaymentOrder ? QStringLiteral(" INNER JOIN ORDPAG O ON O.ORDPG = V.ORDPG") : QString(), end(ctx));
}

QString Anexo8Queries2020::unpaidWithoutCash(const Anexo8Context &ctx)
{
    // Turns the mdeTaxes patterns into current-year ones, so '_.111' reads '1.111'.
    const QString sources = mdeTaxes().replace(QStringLiteral("'_."), QStringLiteral("'1."));
    UnpaidWithoutCash u;
    // Commitments of dataFim's year in the basic-education functions, with unpaid amounts measured
    // at its year end against accounts of the same sources.
    u.date = QDate(periodYear(ctx), 12, 31);
    u.commitmentYear = periodYear(ctx);
    u.commitmentCondition = AnnexSql::conjunction(
        { cfpro({ "12.361", "12.365", "12.366", "12.367", "12.368", "12.122" }), sources });
    u.accountCondition = sources;
    return QStringLiteral("SELECT U.SEM_DISPONIBILIDADE AS VALOR FROM (%1) U").arg(u.sql());
}

// Negates a sum of negative VADEM, so cancellations of -500 are reported as 500.
QString Anexo8Queries2020::cancelledRestos(const Anexo8Context &ctx)
{
    // The commitment's own source, as the earlier years' rows (44) read it.
    const QString taxes = AnnexSql::conjunction({ QStringLiteral("(A.FONTE_STN LIKE '_.001%')"),
        QStringLiteral("(COALESCE(A.TIPO_MSC, 'N') = 'ED')"),
        on(CodeFilter(list({ "12.361", "12.365", "12.366", "12.367", "12.368", "12.122" })),
            "COALESCE(D.CFPRO, A.CFPRO_ANT)") });
    // Only carried commitments (BALCO 3211) dated up to the end date are counted.
    return QStringLiteral("SELECT -COALESCE(SUM(A.VADEM), 0) AS VALOR FROM DESPES A INNER JOIN DESDIS D ON "
                          "D.FICHA = A.FICHA WHERE A.VADEM < 0 AND A.DATAE <= %1 AND D.BALCO LIKE '3211%' AND "
                          "(%2 OR (%3))")
        .arg(end(ctx),
            on(CodeFilter(list({ "_.111", "_.112", "_.113", "_.114", "_.115", "_.116", "_.117" })), "A.FONTE_STN"),
            taxes);
}

// ---- GO's court layout.

namespace {

// The source group of a line or sub-account D: group, code and link group.
QString group(const QStringList &groups, const char *alias = "D")
{
    // Concatenates group, code and link group and matches the pattern as a prefix; for example,
    // "118" on D gives (D.FONGRUPO || D.FONCODIGO || D.VINGRUPO) LIKE '118%'.
    QStringList terms;
    for (const QString &g : groups)
        terms << QStringLiteral("((%1.FONGRUPO || %1.FONCODIGO || %1.VINGRUPO) LIKE '%2%')")
                     .arg(QString::fromLatin1(alias), g);
    return u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

// 2019 writes the groups whole; from 2020 their first character is any.
QStringList groupsOf(const Anexo8Context &ctx, std::initializer_list<const char *> groups)
{
    // From 2020 the first character becomes LIKE's '_' wildcard, so "118" is written "_18".
    QStringList l;
    for (const char *g : groups)
        l << (is2019(ctx) ? QString::fromLatin1(g) : u'_' + QString::fromLatin1(g).mid(1));
    return l;
}

// Pension and indemnity elements, which GO's court deducts apart (on the commitment E).
QString fundebLawElements(bool matching)
{
    // With matching true the elements are tested through CodeFilter; with false, every element
    // gets its own NOT LIKE and the terms are joined by AND.
    const QStringList elements
        = list({ "_._.__.30.07", "_._.__.01", "_._.__.03", "_._.__.34.01", "_._.__.34.02" });
    if (matching)
        return on(CodeFilter(elements), "E.CATEC");
    QStringList none;
    for (const QString &e : elements)
        none << QStringLiteral("(E.CATEC NOT LIKE '%1%')").arg(e);
    return u'(' + none.join(QStringLiteral(" AND ")) + u')';
}

QString educationFunctions()
{
    return cfpro({ "12.122", "12.361", "12.365", "12.366", "12.367" });
}

// Rows 58 and 59 use the wider function set without pension and indemnity elements, rows 64 and 65
// take exactly those elements, and rows 61 and 62 take groups 218 and 219; other codes give empty.
QString deductionFilterGO(int code)
{
    const QString basic = cfpro({ "12.122", "12.365", "12.361" });
    const QString extended = cfpro({ "12.122", "12.365", "12.361", "12.367", "12.366" });
    switch (code) {
    case 58: return AnnexSql::conjunction({ extended, group(list({ "118" })), fundebLawElements(false) });
    case 59: return AnnexSql::conjunction({ extended, group(list({ "119" })), fundebLawElements(false) });
    case 61: return AnnexSql::conjunction({ basic, group(list({ "218" })) });
    case 62: return AnnexSql::conjunction({ basic, group(list({ "219" })) });
    case 64: return AnnexSql::conjunction({ basic, group(list({ "118" })), fundebLawElements(true) });
    case 65: return AnnexSql::conjunction({ basic, group(list({ "119" })), fundebLawElements(true) });
    default: return {};
    }
}

// Unpaid at the period's end beyond the cash of the same source groups.
UnpaidWithoutCash unpaidGO(const Anexo8Context &ctx, const QString &commitments, const QString &accounts)
{
    // Unlike the national year-end computation, GO measures at dataFim itself.
    UnpaidWithoutCash u;
    u.date = ctx.dataFim;
    u.commitmentYear = periodYear(ctx);
    u.commitmentCondition = commitments;
    u.accountCondition = accounts;
    return u;
}

} // namespace

// Codes 81-86 reuse national rows 78-83 (84 reads 81, subfunction 12.364), codes 98-101 reuse rows
// 94-97, and any other code gives an empty string.
QString Anexo8Queries2020::expenseGO(const Anexo8Context &ctx, int code)
{
    QString condition;
    switch (code) {
    case 51: condition = AnnexSql::conjunction({ cfpro({ "12.365" }), group(groupsOf(ctx, { "118" })) }); break;
    case 52: condition = AnnexSql::conjunction({ cfpro({ "12.361", "12.122" }), group(groupsOf(ctx, { "118" })) }); break;
    case 54: condition = AnnexSql::conjunction({ cfpro({ "12.365" }), group(groupsOf(ctx, { "119" })) }); break;
    case 55: condition = AnnexSql::conjunction({ cfpro({ "12.361", "12.122" }), group(groupsOf(ctx, { "119" })) }); break;
    case 78:
        condition = AnnexSql::conjunction({ cfpro({ "12.365", "12.367" }), group(groupsOf(ctx, { "118", "119" })) });
        break;
    case 79:
        condition = AnnexSql::conjunction({ cfpro({ "12.365", "12.367" }), group(groupsOf(ctx, { "101", "100" })) });
        break;
    default:
        if (code >= 81 && code <= 86)
            condition = expenseCondition(ctx, code - 3);
        else if (code >= 98 && code <= 101)
            condition = expenseCondition(ctx, code - 4);
    }
    return condition.isEmpty() ? QString() : anexo8::expenseStatement(ctx, condition).sql();
}

QString Anexo8Queries2020::fundebDeductionGO(const Anexo8Context &ctx, int code)
{
    const QString filter = deductionFilterGO(code);
    if (filter.isEmpty())
        return zero();
    if (code == 58 || code == 59) {
        // In every bimester: the processed part left to pay at the period's end beyond the
        // cash of the group's accounts.
        UnpaidWithoutCash u
            = unpaidGO(ctx, filter, group(list({ code == 58 ? "118" : "119" })));
        // Only the processed part: what is left to pay less the unprocessed amount.
        u.amount = QStringLiteral("A.APAGAR - A.NPROCESSADO");
        return QStringLiteral("SELECT U.SEM_DISPONIBILIDADE AS VALOR FROM (%1) U").arg(u.sql());
    }
    // Item 17 (61, 62): committed from 2020, liquidated in 2019; the SN deductions liquidated.
    if ((code == 61 || code == 62) && !is2019(ctx))
        return QStringLiteral("SELECT COALESCE(SUM(E.VADEM), 0) AS VALOR FROM DESPES E INNER JOIN DESDIS D ON "
                              "D.FICHA = E.FICHA WHERE E.DATAE <= %1 AND D.EXTRA = 'N' AND %2")
            .arg(end(ctx), filter);
    // Liquidations up to the end date of budget lines in the row's filter; rows 64 and 65 always
    // come here, and rows 61 and 62 only in 2019.
    return QStringLiteral("SELECT COALESCE(SUM(A.VALOR), 0) AS VALOR FROM VIEWLIQ A INNER JOIN DESPES E ON "
                          "E.PKEMP = A.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE A.DATAE <= %1 AND "
                          "D.EXTRA = 'N' AND %2")
        .arg(end(ctx), filter);
}

// Code 72 from 2021 adds the budget-line join; before 2021, 71 and 72 reuse national rows 68 and
// 69, and any other code yields zero().
QString Anexo8Queries2020::unusedResourcesGO(const Anexo8Context &ctx, int code)
{
    if (code == 72 && ctx.year >= 2021) {
        // 2021: the payments of the year's budget lines only.
        return QStringLiteral("SELECT COALESCE((SELECT SUM(V.VALOR) FROM RATEIO_PAGAMENTO V INNER JOIN DESCON_DETALHE DE "
                              "ON DE.CONTAD = V.CONTAD AND DE.CONTA = V.CONTA INNER JOIN DESPES E ON E.PKEMP = V.PKEMP "
                              "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE V.DTLAN <= %1 AND D.EXTRA = 'N' AND %2), 0) "
                              "AS VALOR FROM RDB$DATABASE")
            .arg(dayOf(ctx, 31, 3),
                source(list({ "2.112", "2.113", "2.114", "2.115", "2.116", "2.117" }), "DE.FONTE_STN"));
    }
    return code == 71 || code == 72 ? unusedResources(ctx, code - 3) : zero();
}

QString Anexo8Queries2020::restosGO(const Anexo8Context &ctx, int code)
{
    // Row 105 is national row 101 with the function tested on D.CFPRO alone, without the
    // Y.CFPRO_ANT fallback; row 106 is national row 102.
    if (code == 105)
        return anexo8::carriedCommitments(
            QStringLiteral("((Y.FONTE_STN LIKE '_.111%') OR ((Y.FONTE_STN LIKE '_.001%') AND (Y.TIPO_MSC = 'ED') AND %1))")
                .arg(on(CodeFilter(list({ "12.361", "12.365", "12.366", "12.367", "12.368", "12.122" })), "D.CFPRO")),
            end(ctx), false);
    return code == 106 ? restos(ctx, 102) : QString();
}

// 107 reads 103, 108 reads 104, 110-112 read 106-108 and 115-118 read 111-114; any other code
// gives an empty string.
QString Anexo8Queries2020::availabilityGO(const Anexo8Context &ctx, int code)
{
    // The national rows of 2019 (no deduction revenue), under GO's codes.
    switch (code) {
    case 107: return availabilityOf(ctx, 103, false);
    case 108: return availabilityOf(ctx, 104, false);
    case 110:
    case 111:
    case 112: return availabilityOf(ctx, code - 4, false);
    case 115:
    case 116:
    case 117:
    case 118: return availabilityOf(ctx, code - 4, false);
    default: return {};
    }
}

QString Anexo8Queries2020::previousFundebExpenseGO(const Anexo8Context &ctx, const QStringList &groups)
{
    // Liquidations up to the end date in the education functions and the given source groups, cast
    // to DOUBLE PRECISION.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(V.VADEM), 0) AS DOUBLE PRECISION) AS VALOR FROM VIEWLIQ V INNER "
                          "JOIN DESPES DE ON DE.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = DE.FICHA WHERE "
                          "V.DATAE <= %1 AND %2")
        .arg(end(ctx), AnnexSql::conjunction({ educationFunctions(), group(groups) }));
}

// Adds two unpaid computations, both without the pension and indemnity elements: FUNDEB groups 118
// and 119 against their own accounts, and own money (101, 100) against the accounts below.
QString Anexo8Queries2020::unpaidWithoutCashGO(const Anexo8Context &ctx)
{
    const QString commitments = AnnexSql::conjunction({ educationFunctions(), fundebLawElements(false) });
    const UnpaidWithoutCash fund = unpaidGO(ctx, AnnexSql::conjunction({ commitments, group(list({ "118", "119" })) }),
        group(list({ "118", "119" })));
    // The municipality's own money: group 101, or group 100 of the entity of the education
    // units (court unit code 14); every such entity, should there be more than one.
    const QString ownAccounts = QStringLiteral(
        "(%1 OR (%2 AND EXISTS (SELECT 1 FROM DESCON DE WHERE DE.CONTA = D.CONTA AND DE.EMPRESA IN (SELECT DISTINCT "
        "COALESCE(A.EMPRESA, 0) FROM DESDIS A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLO WHERE A.EXTRA = 'N' AND "
        "B.CODVQT = 14))))")
                                    .arg(group(list({ "101" })), group(list({ "100" })));
    const UnpaidWithoutCash own
        = unpaidGO(ctx, AnnexSql::conjunction({ commitments, group(list({ "101", "100" })) }), ownAccounts);
    // CROSS JOIN puts the two results side by side, and their SEM_DISPONIBILIDADE values are
    // added.
    return QStringLiteral("SELECT F.SEM_DISPONIBILIDADE + P.SEM_DISPONIBILIDADE AS VALOR FROM (%1) F CROSS JOIN (%2) P")
        .arg(fund.sql(), own.sql());
}

// Commitments up to the end date of the pension and indemnity elements in the education functions,
// across all four groups.
QString Anexo8Queries2020::ldbDeductionsGO(const Anexo8Context &ctx)
{
    return QStringLiteral("SELECT COALESCE(SUM(E.VADEM), 0) AS VALOR FROM DESPES E INNER JOIN DESDIS D ON "
                          "D.FICHA = E.FICHA WHERE E.DATAE <= %1 AND %2")
        .arg(end(ctx),
            AnnexSql::conjunction({ group(list({ "118", "119", "101", "100" })), fundebLawElements(true),
                educationFunctions() }));
}

} // namespace vqt

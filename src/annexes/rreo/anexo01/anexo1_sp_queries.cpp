// The SP court's statements of RREO annex 1, over the daily ledger.
#include "annexes/engine/ledger_statement.h"
#include "annexes/rreo/anexo01/anexo1_context.h"
#include "annexes/rreo/anexo01/anexo1_queries.h"

#include <QDate>

namespace vqt {

namespace {

using Balance = LedgerStatement::Balance;

// Revenue code condition by row; the refinancing codes (rows 11 and 19) are named without
// points and matched against the code with its points removed.
QString revenueCodes(int year, int code)
{
    // In 2022 a different pair of refinancing prefixes is used. Both are matched against the code
    // with its points stripped.
    const bool y2022 = year == 2022;
    const QString first = y2022 ? QStringLiteral("21125501%") : QStringLiteral("21180161%");
    const QString second = y2022 ? QStringLiteral("21225501%") : QStringLiteral("21280161%");
    // The array is indexed by row code. Rows 2–9 and 12–15 map to a plain prefix: for example,
    // code 4 gives "(P.CODRE LIKE '13%')". Null entries and codes from 16 up fall through to the
    // switch.
    const char *prefixes[] = { nullptr, nullptr, "11", "12", "13", "14", "15", "16", "17", "19", nullptr, nullptr,
        "22", "23", "24", "29" };
    if (code < 16 && prefixes[code])
        return QStringLiteral("(P.CODRE LIKE '%1%')").arg(QString::fromLatin1(prefixes[code]));
    // Row 11 takes the 21 codes minus refinancing, and row 19 only refinancing. Any code not
    // handled returns an empty string, which means the row has no query.
    switch (code) {
    case 11:
        return QStringLiteral("(P.CODRE LIKE '21%') AND (REPLACE(P.CODRE, '.', '') NOT LIKE '%1') AND "
                              "(REPLACE(P.CODRE, '.', '') NOT LIKE '%2')")
            .arg(first, second);
    case 16:
        return QStringLiteral("((P.CODRE LIKE '1%') OR (P.CODRE LIKE '2%') OR (P.CODRE LIKE '7%') OR "
                              "(P.CODRE LIKE '11%') OR (P.CODRE LIKE '8%'))");
    case 17:
        return QStringLiteral("((P.CODRE LIKE '7%') OR (P.CODRE LIKE '8%'))");
    case 19:
        return QStringLiteral("((REPLACE(P.CODRE, '.', '') LIKE '%1') OR (REPLACE(P.CODRE, '.', '') LIKE '%2'))")
            .arg(first, second);
    default:
        return {};
    }
}

// Groups are derived from the code: 24–26 give 3.1–3.3, and 28–29 give 4.4–4.5. Each excludes the
// .91 modality, which row 32 collects for both groups. Row 34 takes the 4.6 element 77 that row 30
// excludes. In LIKE, '_' matches exactly one character.
QString expenseNature(int code)
{
    switch (code) {
    case 24:
    case 25:
    case 26:
    case 28:
    case 29: {
        const QString group = code <= 26 ? QStringLiteral("3.%1").arg(code - 23) : QStringLiteral("4.%1").arg(code - 24);
        return QStringLiteral("P.CDCATEC LIKE '%1%' AND P.CDCATEC NOT LIKE '%1.91%'").arg(group);
    }
    case 30:
        return QStringLiteral(
            "P.CDCATEC LIKE '4.6%' AND P.CDCATEC NOT LIKE '4.6.91%' AND P.CDCATEC NOT LIKE '4.6.__.77%'");
    case 31:
        return QStringLiteral("((P.CDCATEC LIKE '9%') OR (P.CDCATEC LIKE '7%'))");
    case 32:
        return QStringLiteral("((P.CDCATEC LIKE '3._.91%') OR (P.CDCATEC LIKE '4._.91%'))");
    case 34:
        return QStringLiteral("P.CDCATEC LIKE '4.6.__.77%' AND P.CDCATEC NOT LIKE '4.6.91.77%'");
    default:
        return {};
    }
}

QString accounts(std::initializer_list<const char *> prefixes)
{
    QStringList any;
    for (const char *p : prefixes)
        any << QStringLiteral("(P.BALCO LIKE '%1%')").arg(QString::fromLatin1(p));
    return u'(' + any.join(QStringLiteral(" OR ")) + u')';
}

// The P.IE limit is appended to every row condition.
LedgerStatement statement(const QString &rowCondition)
{
    LedgerStatement s;
    s.rowCondition = rowCondition + QStringLiteral(" AND P.IE <= 32");
    s.chartJoin = false;
    s.entityJoin = false;
    return s;
}

} // namespace

QString Anexo1Queries::revenueSaoPaulo(const Anexo1Context &ctx, int code)
{
    const QString codes = revenueCodes(ctx.year, code);
    // A row without codes returns an empty string, so GetFiltro reports no statement for it.
    if (codes.isEmpty())
        return {};
    const QDate end = QDate::fromString(ctx.dataFim, QStringLiteral("dd.MM.yyyy"));
    // The forecast accounts; the deductions (row 16) are read on their own accounts with the
    // opposite balances.
    const bool deductions = code == 16;
    QString forecast;
    QString updated;
    QString collected;
    // The deductions row reads its own accounts and swaps both balance directions below.
    if (deductions) {
        forecast = accounts({ "52112" });
        updated = accounts({ "52112", "521210301", "5212104", "5212199" });
        collected = accounts({ "6213" });
    } else {
        forecast = accounts({ "52111" });
        // Rows 17 and 19 take every 5212 account for the updated forecast; the other rows take
        // only the listed subaccounts.
        updated = code == 17 || code == 19 ? accounts({ "52111", "5212" })
                                           : accounts({ "52111", "5212101", "5212102", "52129" });
        collected = accounts({ "6212" });
    }
    // first is used for the three forecast columns and second for the collected one.
    const Balance first = deductions ? Balance::CreditMinusDebit : Balance::DebitMinusCredit;
    const Balance second = deductions ? Balance::DebitMinusCredit : Balance::CreditMinusDebit;
    const QString upTo = LedgerStatement::upTo(end);
    LedgerStatement s = statement(codes);
    s.columns = {
        { QStringLiteral("DOT_INICIAL"), forecast + QStringLiteral(" AND ") + upTo, first, {} },
        { QStringLiteral("DOT_ATUAL"), updated + QStringLiteral(" AND ") + upTo, first, {} },
        // Forecast to the end of the bimester, by the entry's month.
        { QStringLiteral("PREVISTA"), updated + QStringLiteral(" AND P.MES <= %1").arg(end.month()), first, {} },
        { QStringLiteral("REALIZADA"), collected + QStringLiteral(" AND ") + upTo, second, {} },
    };
    return s.sql();
}

// The date limit is put in the row condition, so all five columns stop at dataFim. On the revenue
// side, PREVISTA is limited by month instead.
QString Anexo1Queries::expenseSaoPaulo(const Anexo1Context &ctx, int code)
{
    const QString nature = expenseNature(code);
    if (nature.isEmpty())
        return {};
    LedgerStatement s = statement(nature + QStringLiteral(" AND ")
        + LedgerStatement::upTo(QDate::fromString(ctx.dataFim, QStringLiteral("dd.MM.yyyy"))));
    s.columns = {
        { QStringLiteral("DOT_INICIAL"), accounts({ "5221101" }), Balance::DebitMinusCredit, {} },
        { QStringLiteral("CREDITO"), accounts({ "52212", "52219" }), Balance::DebitMinusCredit, {} },
        { QStringLiteral("EMPENHADO"), accounts({ "62213" }), Balance::CreditMinusDebit, {} },
        { QStringLiteral("LIQUIDADO"), accounts({ "6221303", "6221304" }), Balance::CreditMinusDebit, {} },
        { QStringLiteral("PAGO"), accounts({ "6221304" }), Balance::CreditMinusDebit, {} },
    };
    return s.sql();
}

} // namespace vqt

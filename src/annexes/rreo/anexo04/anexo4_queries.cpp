// SQL shapes of the RREO annex 4 row queries.
#include "annexes/rreo/anexo04/anexo4_queries.h"

#include "annexes/rreo/anexo04/anexo4_conditions.h"

#include <QDate>

namespace vqt {

namespace {

// Takes the text by value, so the replacement works on a copy and the caller's condition is left
// as it was; every occurrence of `from` is replaced, wherever it appears in the text.
QString replaced(QString text, const QString &from, const QString &to)
{
    return text.replace(from, to);
}

// Moves a condition written over alias Y onto alias A, the outer RECDIS of the first member; for
// example " AND (Y.CODRE LIKE '1218%')" becomes " AND (A.CODRE LIKE '1218%')".
QString onA(const QString &condition)
{
    return replaced(condition, QStringLiteral("Y."), QStringLiteral("A."));
}

// The entity of the pension fund of plan "P" (the SP layout, 2019's reserve and assets).
const QString kEntityPlanP
    = QStringLiteral("(TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = 'P')");

} // namespace

// The CTE unions two members, both grouped by line: the row's own lines and the planned deductions
// of those lines. Each gives a forecast, its changes and its receipts through correlated
// sub-selects keyed on A.FICHA. The closing select adds them into forecast, forecast plus changes,
// and collected. Only the receipts are bounded by the end date; the changes sub-selects carry no
// date.
QString Anexo4Queries::revenue(const Revenue &p)
{
    const QString end = quoted(p.endDate);
    // The sub-selects join the entity of their line Y so that the fund text over Y can read
    // TABEMPRESA columns.
    const QString entityY = QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = Y.EMPRESA ");
    QString sql = QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (");
    // 1. The budget lines of the row: forecast, its changes, its receipts to the end date.
    sql += QStringLiteral("SELECT A.FICHA, SUM(A.TOTOR) AS VALORINICIAL, "
                          "COALESCE((SELECT SUM(Z.VALOR) FROM RECALP Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA ")
        + entityY + QStringLiteral("WHERE Y.EXTRA = 'N' ") + p.rowCondition + p.fundOverY
        + QStringLiteral(" AND Y.FICHA = A.FICHA), 0) AS ALTERACAO, "
                         "COALESCE((SELECT SUM(Z.VAREC) FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA ")
        + entityY + QStringLiteral("WHERE Y.EXTRA = 'N' ") + p.rowCondition + p.fundOverY
        + QStringLiteral(" AND Y.FICHA = A.FICHA AND Z.DTLAN <= ") + end
        + QStringLiteral("), 0) AS ARRECADACAO_ACUMULADA "
                         "FROM RECDIS A INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = A.EMPRESA "
                         "WHERE A.EXTRA = 'N' ")
        + onA(p.rowCondition) + p.fundMember1 + QStringLiteral(" GROUP BY A.FICHA ");
    // 2. The planned deductions (lines "9...") of lines of the row, with their changes and
    //    receipts.
    sql += QStringLiteral("UNION ALL SELECT A.FICHA, SUM(B.VALOR) AS VALORINICIAL, "
                          "COALESCE((SELECT SUM(Z.VALOR) FROM RECALP Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA "
                          "INNER JOIN RECDIS X ON X.FICHA = Z.FICHA_DEDUZ ")
        + entityY + QStringLiteral("WHERE Y.EXTRA = 'N' ")
        + (p.repeatDeductionCode ? QStringLiteral("AND (Y.CODRE LIKE '9%') ") : QString()) + p.deductionCondition
        + p.fundOverY
        + QStringLiteral(" AND Y.FICHA = A.FICHA AND Z.FICHA_DEDUZ = B.FICHA), 0) AS ALTERACAO, "
                         "COALESCE((SELECT SUM(Z.VAREC) FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA "
                         "INNER JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ ")
        + entityY + QStringLiteral("WHERE Y.EXTRA = 'N' ") + p.deductionCondition + p.fundOverY
        + QStringLiteral(" AND Y.FICHA = A.FICHA AND Z.FICHADEDUZ = B.FICHA AND Z.DTLAN <= ") + end
        + QStringLiteral("), 0) AS ARRECADACAO_ACUMULADA "
                         "FROM RECDIS A INNER JOIN RECORC_DEDUCOES B ON B.CODRE_REF = A.CODRE "
                         "INNER JOIN RECDIS C ON C.FICHA = B.FICHA ")
        + (p.member2PlainEntity ? QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = A.EMPRESA ")
                                : QStringLiteral("INNER JOIN TABEMPRESA TB ON TB.EMPRESA = A.EMPRESA "))
        + QStringLiteral("WHERE A.EXTRA = 'N' ") + p.fundMember2
        + replaced(onA(p.deductionCondition), QStringLiteral("X."), QStringLiteral("C."))
        + QStringLiteral(" GROUP BY A.FICHA, B.FICHA) ");
    // SUM over an empty CTE is NULL; with coalesceTotals each total reads 0 instead.
    // revenueStatement carries the same choice as nullWhenNothing.
    if (p.coalesceTotals)
        sql += QStringLiteral("SELECT COALESCE (sum(VALORINICIAL),0) as VlPrevisto, COALESCE (sum(VALORINICIAL + "
                              "ALTERACAO),0) as VlAtualizado, COALESCE (sum(ARRECADACAO_ACUMULADA),0) as "
                              "VlAcumulado FROM PREVISAO_RECEITA ");
    else
        sql += QStringLiteral("SELECT sum(VALORINICIAL) as VlPrevisto, sum(VALORINICIAL + ALTERACAO) as "
                              "VlAtualizado, sum(ARRECADACAO_ACUMULADA) as VlAcumulado FROM PREVISAO_RECEITA ");
    return sql;
}

// The same revenue row described as a RevenueStatement instead of SQL text, or none where that
// description could not give the text form's rows.
std::optional<RevenueStatement> Anexo4Queries::revenueStatement(const Revenue &p)
{
    // The changes read the deduction code again; the same rows only when the deduction's
    // condition already holds it.
    static const QString deductionCode = QStringLiteral("(Y.CODRE LIKE '9%')");
    // The ALTERACAO sub-select of the deduction member adds "(Y.CODRE LIKE '9%')" when
    // repeatDeductionCode is set, while the receipts sub-select does not. The structured form has
    // one deduction condition for both, so it is only equivalent when that condition already
    // contains the term.
    if (p.repeatDeductionCode && !p.deductionCondition.contains(deductionCode))
        return std::nullopt;
    // The end date must be "dd.MM.yyyy" (e.g. "31.12.2022"); an empty or otherwise shaped text
    // gives an invalid date and no statement.
    const QDate end = QDate::fromString(p.endDate, QStringLiteral("dd.MM.yyyy"));
    if (!end.isValid())
        return std::nullopt;
    // The fund reads the same item (or its entity) in the sub-selects and in the members'
    // own conditions, so its text over Y serves both.
    RevenueStatement s;
    // Row condition and fund become one line condition; the space keeps the two texts from running
    // together.
    s.lineCondition = p.rowCondition + u' ' + p.fundOverY;
    s.deductionCondition = p.deductionCondition + u' ' + p.fundOverY;
    s.lineJoin = QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = Y.EMPRESA");
    s.lineJoinByKey = true;
    // Matches the text form, where the changes sub-selects have no date bound and only the
    // receipts stop at the end date.
    s.changesToEndDate = false;
    s.nullWhenNothing = !p.coalesceTotals;
    s.endDate = end;
    // The output names are the text form's column aliases, so a caller reading columns by name
    // gets the same values from either form.
    s.outputs = { { QStringLiteral("VlPrevisto"), RevenueStatement::Column::Forecast },
        { QStringLiteral("VlAtualizado"), RevenueStatement::Column::Updated },
        { QStringLiteral("VlAcumulado"), RevenueStatement::Column::Collected } };
    return s;
}

namespace {

// The closing select over PREVISAO_DESPESA. extraColumns is appended as it stands between the
// totals and FROM, so it must begin with its own comma, as unprocessedColumn() does.
QString expenseTotals(bool paid, const QString &extraColumns)
{
    return QStringLiteral("select sum(dotacao_inicial) as DOT_INICIAL, sum (vlAtualizado) AS DOT_ATUAL, "
                          "sum(DESPESA_EMP_ACUMULADA) AS DEMP_ACUMULADA, SUM(DESPESA_LIQ_ACUMULADA) DLIQ_ACUMULADA")
        + (paid ? QStringLiteral(", sum(DESPESA_PAGA_ACUMULADA) AS DPAG_ACUMULADA ") : QStringLiteral(" "))
        + extraColumns + QStringLiteral(" from PREVISAO_DESPESA");
}

// Liquidations and payments of the commitments Y of a line B that satisfy `condition`.
QString liquidatedAndPaid(const QString &condition, const QString &fund, const QString &end)
{
    // Each liquidation or payment V reaches its commitment Y, that commitment's line D and D's
    // entity, so the row's element condition over Y and the fund over D and TABEMPRESA can filter
    // it.
    const QString joins = QStringLiteral("INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = "
                                         "Y.FICHA INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = D.EMPRESA "
                                         "WHERE D.EXTRA = 'N' ");
    // Only the liquidation's or payment's own date is bounded, not its commitment's. Correlating
    // on Y.FICHA = B.FICHA gives each grouped line of the outer select its own totals.
    return QStringLiteral("COALESCE((SELECT SUM(V.VADEM) FROM VIEWLIQ V ") + joins + condition + fund
        + QStringLiteral(" AND V.DATAE <= ") + end
        + QStringLiteral(" AND Y.FICHA = B.FICHA), 0) AS DESPESA_LIQ_ACUMULADA, "
                         "COALESCE((SELECT SUM(V.VALOR) FROM RATEIO_PAGAMENTO V ")
        + joins + condition + fund + QStringLiteral(" AND V.DTLAN <= ") + end
        + QStringLiteral(" AND Y.FICHA = B.FICHA), 0) AS DESPESA_PAGA_ACUMULADA ");
}

// The changes of a line B's dotation up to the end date.
QString dotationChanges(const QString &condition, const QString &fund, const QString &end)
{
    // COALESCE makes a line without changes add 0, so its updated dotation stays its initial
    // dotation and does not become NULL.
    return QStringLiteral("COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z INNER JOIN DESDIS D ON D.FICHA = Z.FICHA "
                          "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N' ")
        + condition + fund + QStringLiteral(" AND Z.FICHA = B.FICHA AND Z.DTLAN <= ") + end
        + QStringLiteral("), 0)");
}

// The fund filter as the outer condition over DESDIS alias B and TABEMPRESA alias TB reads it.
QString fundOnB(const QString &fund)
{
    // TABEMPRESA is renamed first, then D.; for example "(D.FICHA > 0) AND (TABEMPRESA.TIPO = 8)"
    // becomes "(B.FICHA > 0) AND (TB.TIPO = 8)".
    return replaced(replaced(fund, QStringLiteral("TABEMPRESA."), QStringLiteral("TB.")), QStringLiteral("D."),
        QStringLiteral("B."));
}

QString conditionOnB(const QString &condition)
{
    // In the dotation member the line B stands for both the element alias Y and the line alias D,
    // so both are mapped onto B.
    return replaced(replaced(condition, QStringLiteral("Y."), QStringLiteral("B.")), QStringLiteral("D."),
        QStringLiteral("B."));
}

} // namespace

// Builds one PREVISAO_DESPESA statement from up to three UNION ALL members that are matched by
// position: commitments with zero dotations, dotations with zeros in the three amount columns, and
// the auxiliary split. The closing select adds them into one record.
QString Anexo4Queries::expense(const Expense &p)
{
    const QString end = quoted(p.endDate);
    QString sql = QStringLiteral("WITH RECURSIVE PREVISAO_DESPESA AS (");
    // 1. Commitments of the row's elements to the end date, with their liquidations and payments.
    sql += QStringLiteral("SELECT 0 AS DOTACAO_INICIAL, 0 AS VLATUALIZADO, COALESCE(SUM(B.VADEM),0) AS "
                          "DESPESA_EMP_ACUMULADA, ")
        + liquidatedAndPaid(p.commitment, p.fund, end)
        + QStringLiteral("FROM DESPES B INNER JOIN DESDIS D ON D.FICHA = B.FICHA INNER JOIN TABEMPRESA ON "
                         "TABEMPRESA.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N' ")
        + replaced(p.commitment, QStringLiteral("Y."), QStringLiteral("B.")) + p.fund
        + QStringLiteral(" AND B.DATAE <= ") + end + QStringLiteral(" GROUP BY B.FICHA ");
    // 2. Dotations of the row's elements and their changes to the end date.
    const QString dotationOnD = replaced(p.dotation, QStringLiteral("Y."), QStringLiteral("D."));
    // A line's updated dotation is its DOTAC plus its changes up to the end date; the changes
    // sub-select is correlated on B.FICHA within the group.
    sql += QStringLiteral("UNION ALL SELECT COALESCE(SUM(B.DOTAC),0) AS DOTACAO_INICIAL, COALESCE(SUM(B.DOTAC),0) + ")
        + dotationChanges(dotationOnD, p.fund, end)
        + QStringLiteral(" AS VLATUALIZADO, 0, 0, 0 FROM DESDIS B INNER JOIN TABEMPRESA TB ON TB.EMPRESA = "
                         "B.EMPRESA WHERE B.EXTRA = 'N' ")
        + conditionOnB(p.dotation) + fundOnB(p.fund) + QStringLiteral(" GROUP BY B.FICHA ");
    // 3. The plan's share of the generic elements, split by sub-element in the auxiliary table.
    if (p.auxiliary)
        sql += QStringLiteral("UNION ALL SELECT COALESCE(SUM(Y.DOT_INICIAL), 0), COALESCE(SUM(Y.DOT_INICIAL ")
            + p.auxiliaryAlterations
            + QStringLiteral("), 0), 0, 0, 0 FROM ANEXO_RREO_04_AUXILIAR Y WHERE Y.TIPO_PLANO = ")
            + quoted(p.plan) + u' '
            + replaced(p.commitment, QStringLiteral("CATEC_STN"), QStringLiteral("CATEC_DESDOBRO"));
    // The parenthesis closes the CTE before the totals select reads it.
    sql += QStringLiteral(") ") + expenseTotals(p.paid, p.extraColumns);
    return sql;
}

// One shared text: Anexo4ExpenseAmounts::mergeable compares extraColumns with it for equality.
// (emp − paid) − (liq − paid) reduces to emp − liq; for emp 100, liq 70 and paid 50 it gives 50 −
// 20 = 30.
const QString &Anexo4Queries::unprocessedColumn()
{
    static const QString column = QStringLiteral(
        ", SUM(((DESPESA_EMP_ACUMULADA) - (DESPESA_PAGA_ACUMULADA)) - ((DESPESA_LIQ_ACUMULADA) - "
        "(DESPESA_PAGA_ACUMULADA))) AS NPROCESSADA ");
    return column;
}

// A single member per line B: the dotation, its changes and the commitments, liquidations and
// payments all come as columns of the same grouped row, with each amount in a sub-select
// correlated on B.FICHA. Its totals have no paid column.
QString Anexo4Queries::expense2019Previous(
    const QString &condition, const QString &fund, const QString &endDate, const QString &extraColumns)
{
    const QString end = quoted(endDate);
    return QStringLiteral("WITH RECURSIVE PREVISAO_DESPESA AS (SELECT COALESCE(SUM(B.DOTAC),0) AS DOTACAO_INICIAL, "
                          "SUM(B.DOTAC) + ")
        + dotationChanges(replaced(condition, QStringLiteral("Y."), QStringLiteral("D.")), fund, end)
        + QStringLiteral(" AS VLATUALIZADO, COALESCE((SELECT SUM(Y.VADEM) FROM DESPES Y INNER JOIN DESDIS D ON "
                         "D.FICHA = Y.FICHA INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = D.EMPRESA "
                         "WHERE D.EXTRA = 'N' ")
        + condition + fund + QStringLiteral(" AND Y.DATAE <= ") + end
        + QStringLiteral(" AND Y.FICHA = B.FICHA), 0) AS DESPESA_EMP_ACUMULADA, ")
        + liquidatedAndPaid(condition, fund, end)
        + QStringLiteral("FROM DESDIS B INNER JOIN TABEMPRESA TB ON TB.EMPRESA = B.EMPRESA WHERE B.EXTRA = 'N' ")
        + conditionOnB(condition) + fundOnB(fund) + QStringLiteral(" GROUP BY B.FICHA) ")
        + expenseTotals(false, extraColumns);
}

// A credit-minus-debit balance over ledger entries with IE at most 32 up to the end date.
// `accounts` opens the WHERE clause and `fund` is placed just before "and datae".
QString Anexo4Queries::contribution(const QString &accounts, const QString &fund, const QString &endDate)
{
    return QStringLiteral("SELECT COALESCE(SUM(CREDI-DEBIT),0) AS ACUMULADA FROM CONDIA_VQT inner join TABEMPRESA "
                          "on TABEMPRESA.EMPRESA = CONDIA_VQT.UG WHERE ")
        + accounts + QStringLiteral("  AND IE <= 32 ") + fund + QStringLiteral("and datae <= ") + quoted(endDate)
        + u' ';
}

// The periodic contributions' receipts on the two revenue code patterns, up to the end date. SUM
// has no COALESCE here, so a plan without such receipts reads NULL.
QString Anexo4Queries::contributionReceipts(const QString &fund, const QString &endDate)
{
    return QStringLiteral("SELECT SUM(Z.VAREC) AS ACUMULADA  FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA "
                          "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = Y.EMPRESA WHERE Y.EXTRA = 'N' AND "
                          "(Y.CODRE like '1990.01.1%' or Y.CODRE like '7990.01.1%') ")
        + fund + QStringLiteral("AND Z.DTLAN <= ") + quoted(endDate) + u' ';
}

// Dotations of function 99, subfunction 997 and element 9.9.99%. entity2019 limits them to the
// plan-"P" pension entity, with the same test as kEntityPlanP.
QString Anexo4Queries::reserveDotation(bool entity2019)
{
    return QStringLiteral("SELECT COALESCE(SUM(DOTAC),0) AS VLPREVISTO FROM DESDIS D INNER JOIN TABEMPRESA ON "
                          "TABEMPRESA.EMPRESA = D.EMPRESA WHERE ")
        + (entity2019 ? QStringLiteral("(TABEMPRESA.TIPO = 8)  and (TABEMPRESA.TIPO_PLANO_PREV = 'P')  and ")
                      : QString())
        + QStringLiteral("(D.funcao = '99')  and (D.subfuncao = '997')  and coalesce(D.catec_stn,D.catec) like "
                         "'9.9.99%'");
}

// Forecast of revenue codes '999%' plus the planned deductions that point at such codes. In the
// second member the entity is aliased TB, so the optional entity text is rewritten onto TB.
QString Anexo4Queries::reserveForecast(bool entity2019)
{
    const QString entity = entity2019
        ? QStringLiteral("AND (TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = 'P') ")
        : QString();
    return QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA_RPPS_ANT AS (SELECT A.FICHA, SUM(A.TOTOR) AS "
                          "VALORINICIAL FROM RECDIS A INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = A.EMPRESA "
                          "WHERE A.EXTRA = 'N' AND (A.CODRE LIKE '999%') ")
        + entity
        + QStringLiteral("GROUP BY A.FICHA UNION ALL SELECT A.FICHA, SUM(B.VALOR) AS VALORINICIAL FROM RECDIS A "
                         "INNER JOIN RECORC_DEDUCOES B ON B.CODRE_REF = A.CODRE INNER JOIN RECDIS C ON C.FICHA = "
                         "B.FICHA INNER JOIN TABEMPRESA TB ON TB.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' AND "
                         "(C.CODRE LIKE '999%') ")
        + replaced(entity, QStringLiteral("TABEMPRESA."), QStringLiteral("TB."))
        + QStringLiteral("GROUP BY A.FICHA, B.FICHA) select sum(VALORINICIAL) as VLPREVISTO from "
                         "PREVISAO_RECEITA_RPPS_ANT");
}

// Assets read debit minus credit, the reverse of the contributions' credit minus debit.
QString Anexo4Queries::assets(const QString &prefix, const QString &accounts, const QString &fund, const QString &date)
{
    return QStringLiteral("SELECT COALESCE(SUM(DEBIT-CREDI),0) AS ACUMULADA FROM CONDIA_VQT INNER JOIN TABEMPRESA on "
                          "TABEMPRESA.EMPRESA = CONDIA_VQT.UG WHERE ")
        + assetsCondition(prefix, accounts, fund) + QStringLiteral(" AND DATAE <= ") + quoted(date) + u' ';
}

// Prefix, accounts and fund are simply concatenated, with a space before the fund; assets builds
// its WHERE clause from this text.
QString Anexo4Queries::assetsCondition(const QString &prefix, const QString &accounts, const QString &fund)
{
    return prefix + accounts + u' ' + fund;
}

QString Anexo4Queries::assetsTogether(const QStringList &conditions, const QString &date)
{
    // Each member is the row's own statement, reading only its accounts through the account
    // index: one pass matching every condition against every entry measured six times
    // slower (3.8 s against 0.6 s at scale 1). "+ 0" keeps the entity and date indexes out
    // of the plan (the same values): with them the engine intersects, for every entity, the
    // entity's entries with every entry up to the date, four times the time of reading the
    // accounts' entries alone at scale 5.
    QStringList members;
    // Column K holds the member's index, so the rows of the union can be matched back to their
    // conditions; three conditions give K values 0, 1 and 2.
    for (qsizetype i = 0; i < conditions.size(); ++i)
        members << QStringLiteral("SELECT %1 AS K, COALESCE(SUM(DEBIT-CREDI),0) AS ACUMULADA FROM CONDIA_VQT INNER "
                                  "JOIN TABEMPRESA on TABEMPRESA.EMPRESA = CONDIA_VQT.UG + 0 WHERE ")
                       .arg(i)
                + conditions.at(i) + QStringLiteral(" AND DATAE + 0 <= ") + quoted(date) + u' ';
    return members.join(QStringLiteral("UNION ALL "));
}

namespace {

// One part of the SP layout's queries: the sum of an amount over the plan-"P" pension
// entity's movements of some accounts, in one column of `columns`, zeros in the others.
struct LedgerPart
{
    // Index into the query's `columns` that receives this part's sum.
    int column;
    bool debitMinusCredit; // the amount: DEBIT - CREDI, or CREDI - DEBIT
    QStringList accounts;
    // None: no date bound (the initial amounts); Date: entries up to the end date; Month: entries
    // up to the end date's month.
    enum class Limit { None, Date, Month } limit;
};

// Each part selects a single row with its sum in its own column and typed zero casts in the
// others, so the union members' column types agree. The outer select then sums each column across
// the parts. Every part list here gives each part a different column, so UNION can only merge rows
// that are all zeros, which changes no sum.
QString ledgerParts(const QString &cte, const QStringList &columns, const QList<LedgerPart> &parts,
    const QString &condition, const QString &endDate)
{
    QStringList selects;
    for (const LedgerPart &part : parts) {
        QStringList values;
        for (int c = 0; c < columns.size(); ++c)
            values << (c != part.column         ? QStringLiteral("CAST(0 AS NUMERIC(14,2))")
                          : part.debitMinusCredit ? QStringLiteral("CAST(SUM(CONDIA_VQT.DEBIT - CONDIA_VQT.CREDI) AS NUMERIC(14,2))")
                                                  : QStringLiteral("CAST(SUM(CONDIA_VQT.CREDI - CONDIA_VQT.DEBIT) AS NUMERIC(14,2))"))
                    + QStringLiteral(" AS ") + columns.at(c);
        QStringList accounts;
        // A part's account patterns are ORed together, each as a LIKE on the chart's BALCO.
        for (const QString &a : part.accounts)
            accounts << QStringLiteral("(CONPLA_VQT.BALCO LIKE '%1')").arg(a);
        QString limit;
        // MES is compared with characters 4 and 5 of the end date: for "31.10.2022" the substring
        // is "10".
        if (part.limit == LedgerPart::Limit::Date)
            limit = QStringLiteral(" AND CONDIA_VQT.DATAE <= ") + Anexo4Queries::quoted(endDate);
        else if (part.limit == LedgerPart::Limit::Month)
            limit = QStringLiteral(" AND CONDIA_VQT.MES <= substring(") + Anexo4Queries::quoted(endDate)
                + QStringLiteral(" from 4 for 2)");
        // The caller's row condition follows the account group and precedes the date or month
        // limit.
        selects << QStringLiteral("SELECT ") + values.join(QStringLiteral(", "))
                + QStringLiteral(" FROM CONDIA_VQT INNER JOIN CONPLA_VQT ON CONPLA_VQT.BALCO = CONDIA_VQT.BALCO "
                                 "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_VQT.UG WHERE ")
                + kEntityPlanP + QStringLiteral(" AND (") + accounts.join(QStringLiteral(" OR ")) + u')' + condition
                + limit;
    }
    QStringList totals;
    for (const QString &c : columns)
        totals << QStringLiteral("SUM(%1) AS %1").arg(c);
    // Only the outer select list is produced here; the caller appends "FROM" and the CTE name.
    return QStringLiteral("WITH RECURSIVE ") + cte + QStringLiteral(" AS (") + selects.join(QStringLiteral(" UNION "))
        + QStringLiteral(") SELECT ") + totals.join(QStringLiteral(", "));
}

} // namespace

// Rows 26, 27 and 28 have account sets of their own; every other row uses the default parts. The
// row's `codes` condition filters every part.
QString Anexo4Queries::spRevenue(int ownRow, const QString &codes, const QString &endDate)
{
    using L = LedgerPart::Limit;
    const QStringList columns
        = { QStringLiteral("VLPREVISTO"), QStringLiteral("VLATUALIZADO"), QStringLiteral("VLPREVISTOBIM"),
              QStringLiteral("VLACUMULADO") };
    QList<LedgerPart> parts;
    switch (ownRow) {
    case 26:
        parts = { { 0, true, { "52112%" }, L::None },
            { 1, true, { "52112%", "5212103%" }, L::Date },
            { 2, false, { "52112%", "5212103%" }, L::Month }, { 3, false, { "6213%" }, L::Date } };
        break;
    case 27:
        parts = { { 0, true, { "722110401%" }, L::None }, { 1, true, { "7221104%" }, L::Date },
            { 2, false, { "7221104%" }, L::Month },
            { 3, false, { "451320101%", "451320201%", "451320202%" }, L::Date } };
        break;
    case 28:
        parts = { { 0, true, { "722110401%" }, L::None }, { 1, true, { "7221104%" }, L::Date },
            { 2, false, { "7221104%" }, L::Month },
            { 3, false, { "451320102%", "451320199%", "4513299%" }, L::Date } };
        break;
    default:
        parts = { { 0, true, { "52111%" }, L::None },
            { 1, true, { "52111%", "5212%" }, L::Date },
            { 2, true, { "52111%", "5212%" }, L::Month }, { 3, false, { "6212%" }, L::Date } };
        break;
    }
    return ledgerParts(QStringLiteral("PREVISAO_RECEITA"), columns, parts, codes, endDate)
        + QStringLiteral(" FROM PREVISAO_RECEITA");
}

QString Anexo4Queries::spExpense(const QString &elements, const QString &endDate, bool unprocessed)
{
    using L = LedgerPart::Limit;
    const QStringList columns
        = { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_ATUAL"), QStringLiteral("DEMP_ACUMULADA"),
              QStringLiteral("DLIQ_ACUMULADA") };
    // The dotations read debit minus credit, commitments and liquidations read credit minus debit,
    // each up to the end date except the initial dotation.
    const QList<LedgerPart> parts = { { 0, true, { "5221101%" }, L::None },
        { 1, true, { "5221101%", "52212%", "52219%" }, L::Date },
        { 2, false, { "62213%" }, L::Date }, { 3, false, { "6221303%", "6221304%" }, L::Date } };
    QString sql = ledgerParts(QStringLiteral("PREVISAO_DESPESA"), columns, parts, elements, endDate);
    // Payments are not read in this layout: the column is always zero, so the record has the same
    // columns as Anexo4Queries::expense.
    sql += QStringLiteral(", CAST(0 AS NUMERIC(14,2)) AS DPAG_ACUMULADA");
    // The commitments not yet liquidated, for the year's last bimester.
    if (unprocessed)
        sql += QStringLiteral(", COALESCE(SUM(DEMP_ACUMULADA), 0) - COALESCE(SUM(DLIQ_ACUMULADA), 0) AS NPROCESSADA");
    return sql + QStringLiteral(" FROM PREVISAO_DESPESA");
}

} // namespace vqt

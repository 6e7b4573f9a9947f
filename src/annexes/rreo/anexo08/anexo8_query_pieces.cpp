/*
 * Builds the SQL pieces and statement setups that annex 8's revenue, expense, cash and
 * earlier-years' rows share. The two statement builders fill an engine statement with the period's
 * end and fixed output names. The string builders return scalar subqueries wrapped in COALESCE, so
 * an empty set yields 0, and they compose through QString::arg placeholders. collections takes its
 * WHERE from collectionsCondition, and both use the aliases R and X. carriedCommitments moves the
 * caller's condition from Y and D onto DE and X for its outer rows.
 */
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/rreo/anexo08/anexo8_context.h"

namespace vqt::anexo8 {

// Each Latin-1 C string becomes one entry, in order and with duplicates kept; empty braces give an
// empty list.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList l;
    for (const char *i : items)
        l << QString::fromLatin1(i);
    return l;
}

RevenueStatement revenueStatement(const Anexo8Context &context)
{
    RevenueStatement s;
    s.endDate = context.dataFim;
    // The names are the result aliases the row readers look for; each one is mapped to the engine
    // column that produces it.
    s.outputs = { { QStringLiteral("VlPrevisto"), RevenueStatement::Column::Forecast },
        { QStringLiteral("VlAtualizado"), RevenueStatement::Column::Updated },
        { QStringLiteral("VlAcumulado"), RevenueStatement::Column::Collected } };
    return s;
}

ExpenseStatement expenseStatement(const Anexo8Context &context, const QString &condition)
{
    ExpenseStatement s;
    s.condition = condition;
    s.endDate = context.dataFim;
    // The engine's kWithoutRd exclusion leaves out the "RD" commitments, and the context's
    // SQL_RPNAOPROCESSADO text is appended as extra columns.
    s.commitmentExclusion = ExpenseStatement::kWithoutRd;
    s.extraColumns = context.sqlRpNaoProcessado;
    using C = ExpenseStatement::Column;
    s.outputs = { { QStringLiteral("DOT_INICIAL"), C::InitialAllocation },
        { QStringLiteral("DOT_ATUAL"), C::UpdatedAllocation }, { QStringLiteral("DEMP_ACUMULADA"), C::Committed },
        { QStringLiteral("DLIQ_ACUMULADA"), C::Liquidated }, { QStringLiteral("DPAG_ACUMULADA"), C::Paid } };
    return s;
}

QString ordinaryDeduction(const char *alias)
{
    // arg fills every %1, so alias "R" yields three tests on R.CODRE: codes starting with 9 but
    // not with 95 or 97.
    return QStringLiteral("(%1.CODRE LIKE '9%') AND (%1.CODRE NOT LIKE '95%') AND (%1.CODRE NOT LIKE '97%')")
        .arg(QString::fromLatin1(alias));
}

QString accountBalance(const QString &accountCondition, const QString &upTo)
{
    // upTo is inserted verbatim, so the caller passes a quoted date. %1 is the date and %2 the
    // account condition, which is the reverse of the parameter order.
    return QStringLiteral("COALESCE((SELECT SUM(OD.CREDI - OD.DEBIT) FROM ORDCAI OD INNER JOIN DESCON_DETALHE D "
                          "ON D.CONTAD = OD.CONTAD AND D.CONTA = OD.CONTA WHERE OD.DTLAN <= %1 AND %2), 0)")
        .arg(upTo, accountCondition);
}

QString collectionsCondition(
    const QStringList &codes, const QStringList &sources, bool budgetOnly, bool withDeductions)
{
    // Joins the code filter on the alias's CODRE and the source filter on its FONTE_STN.
    const auto item = [&](const char *alias) {
        const QString a = QString::fromLatin1(alias);
        return AnnexSql::conjunction({ CodeFilter(codes).on(a + QStringLiteral(".CODRE")),
            CodeFilter(sources).on(a + QStringLiteral(".FONTE_STN")) });
    };
    // With deductions, a receipt group counts when its own item R matches, or when R is an
    // ordinary deduction and the item X it deducts matches.
    const QString which = withDeductions
        ? QStringLiteral("((%1) OR (%2 AND %3))").arg(item("R"), ordinaryDeduction("R"), item("X"))
        : QStringLiteral("(%1)").arg(item("R"));
    // A null EXTRA counts as budgetary.
    return which + (budgetOnly ? QStringLiteral(" AND (R.EXTRA IS NULL OR R.EXTRA = 'N')") : QString());
}

// The X join is added only with deductions, because only then does the condition name X. Being a
// LEFT JOIN, a group whose FICHADEDUZ finds no item keeps null X columns and can match only
// through R.
QString collections(
    const QStringList &codes, const QStringList &sources, const QString &end, bool budgetOnly, bool withDeductions)
{
    // The receipts up to `end` summed once by item and deducted item, then each sum matched
    // to its items: joined per receipt, the engine met the date range once per item.
    return QStringLiteral("COALESCE((SELECT SUM(A.VAREC) FROM (SELECT G.FICHA, G.FICHADEDUZ, SUM(G.VAREC) AS VAREC "
                          "FROM RECEIT G WHERE G.DTLAN <= %2 GROUP BY G.FICHA, G.FICHADEDUZ) A "
                          "INNER JOIN RECDIS R ON R.FICHA = A.FICHA%1 WHERE %3), 0)")
        .arg(withDeductions ? QStringLiteral(" LEFT JOIN RECDIS X ON X.FICHA = A.FICHADEDUZ") : QString(), end,
            collectionsCondition(codes, sources, budgetOnly, withDeductions));
}

QString paymentsFrom(const QStringList &sources, const QString &end, const QString &lineCondition)
{
    // Only lineCondition is wrapped in parentheses here, so it may combine terms on E and F with
    // OR.
    return QStringLiteral("COALESCE((SELECT CAST(SUM(R.VALOR) AS DOUBLE PRECISION) FROM RATEIO_PAGAMENTO R "
                          "INNER JOIN DESCON_DETALHE DE ON DE.CONTAD = R.CONTAD AND DE.CONTA = R.CONTA "
                          "INNER JOIN DESPES E ON E.PKEMP = R.PKEMP INNER JOIN DESDIS F ON F.FICHA = E.FICHA "
                          "WHERE R.DTLAN <= %1 AND (%2) AND %3), 0)")
        .arg(end, lineCondition, CodeFilter(sources).on(QStringLiteral("DE.FONTE_STN")));
}

QString carriedCommitments(const QString &r, const QString &end, bool withoutAnnulments)
{
    // Payments and cancellations repeat the 3211 test on their own line D; the liquidations
    // subquery does not.
    const QString carried = QStringLiteral("D.BALCO LIKE '3211%'");
    // Wraps an aggregate, its FROM clause and the terms' WHERE into a scalar subquery that yields
    // 0 for no rows.
    const auto of = [&](const QString &amount, const QString &from, const QStringList &terms) {
        return QStringLiteral("COALESCE((SELECT %1 %2%3), 0)").arg(amount, from, AnnexSql::where(terms));
    };
    const QString commitments = QStringLiteral("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
    const QString viaCommitment
        = QStringLiteral("INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
    // Ties each subquery's commitment Y to the outer line DE.FICHA, so each sum is taken per
    // grouped line.
    const QString tie = QStringLiteral("Y.FICHA = DE.FICHA");
    // The outer rows are the commitments DE on their lines X.
    const QString outer = AnnexSql::onAlias(AnnexSql::onAlias(r, QStringLiteral("Y"), QStringLiteral("DE")),
        QStringLiteral("D"), QStringLiteral("X"));
    QStringList outerTerms { QStringLiteral("X.BALCO LIKE '3211%'"), outer, QStringLiteral("DE.DATAE <= ") + end };
    // COALESCE makes a null TPEM count as not annulled.
    if (withoutAnnulments)
        outerTerms << QStringLiteral("COALESCE(DE.TPEM, '') <> 'AN'");
    // Sums per line in the CTE, then totals all lines. Cancellations are minus the sum of negative
    // VADEM, so amounts of -50 and -30 give CANCELADA 80. With EMPENHADA 1000 and PAGA 400, VALOR1
    // is 600.
    return QStringLiteral(
        "WITH PREVISAO_RESTOS AS (SELECT DE.FICHA, COALESCE(SUM(X.DOTAC), 0) AS DOTACAO_INICIAL, "
        "COALESCE(SUM(DE.VADEM), 0) AS DESPESA_EMP_ACUMULADA, %1 AS DESPESA_PAGA_ACUMULADA, "
        "%2 AS DESPESA_LIQ_ACUMULADA, %3 AS DESPESA_CANCELADA "
        "FROM DESPES DE INNER JOIN DESDIS X ON DE.FICHA = X.FICHA%4 GROUP BY DE.FICHA) "
        "SELECT COALESCE(SUM(DOTACAO_INICIAL), 0) AS INICIAL, COALESCE(SUM(DESPESA_EMP_ACUMULADA), 0) AS EMPENHADA, "
        "COALESCE(SUM(DESPESA_LIQ_ACUMULADA), 0) AS LIQUIDADA, COALESCE(SUM(DESPESA_PAGA_ACUMULADA), 0) AS PAGA, "
        "COALESCE(SUM(DESPESA_CANCELADA), 0) AS CANCELADA, "
        "COALESCE(SUM(DESPESA_EMP_ACUMULADA), 0) - COALESCE(SUM(DESPESA_PAGA_ACUMULADA), 0) AS VALOR1 "
        "FROM PREVISAO_RESTOS")
        .arg(of(QStringLiteral("SUM(V.VALOR)"), QStringLiteral("FROM RATEIO_PAGAMENTO V ") + viaCommitment,
                 { carried, r, QStringLiteral("V.DTLAN <= ") + end, tie }),
            of(QStringLiteral("SUM(V.VADEM)"), QStringLiteral("FROM VIEWLIQ V ") + viaCommitment,
                { r, QStringLiteral("V.DATAE <= ") + end, tie }),
            of(QStringLiteral("-SUM(Y.VADEM)"), commitments,
                { carried, r, QStringLiteral("Y.VADEM < 0"), QStringLiteral("Y.DATAE <= ") + end, tie }),
            AnnexSql::where(outerTerms));
}

} // namespace vqt::anexo8

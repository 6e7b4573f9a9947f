/*
 * Builds the text of the PREVISAO_DESPESA statement from an ExpenseStatement. sql() checks the
 * dates and outputs, then gathers the distinct columns asked for, adding the committed, liquidated
 * and paid ones when extraColumns is set. Each column becomes a COALESCEd scalar sub-select over
 * the allocation, change, commitment, liquidation or payment tables, with the condition rewritten
 * for the nature read at that place. The CTE holds one record per budget line B grouped on B.FICHA
 * for PerBudgetLine, or one record per CADCLI row for Totals. The outer SELECT sums each output's
 * CTE column under the output's name and appends extraColumns.
 */
#include "annexes/engine/expense_statement.h"

#include "annexes/engine/annex_sql.h"
#include "core/app_error.h"

#include <QSet>
#include <algorithm>

namespace vqt {

namespace {

using Column = ExpenseStatement::Column;

// The CTE column each Column is held under; the outer SELECT and kUnprocessed name these columns.
QString cteName(Column c)
{
    switch (c) {
    case Column::InitialAllocation:
        return QStringLiteral("DOTACAO_INICIAL");
    case Column::UpdatedAllocation:
        return QStringLiteral("VlAtualizado");
    case Column::CommittedInPeriod:
        return QStringLiteral("DESPESA_EMP_PERIODO");
    case Column::Committed:
        return QStringLiteral("DESPESA_EMP_ACUMULADA");
    case Column::LiquidatedInPeriod:
        return QStringLiteral("DESPESA_LIQ_PERIODO");
    case Column::Liquidated:
        return QStringLiteral("DESPESA_LIQ_ACUMULADA");
    case Column::Paid:
        return QStringLiteral("DESPESA_PAGA_ACUMULADA");
    case Column::CarriedProcessedPaid:
        return QStringLiteral("PAGO_RESTOS_PROC");
    case Column::CarriedUnprocessedLiquidated:
        return QStringLiteral("LIQUIDADO_RESTOS_NPROC");
    case Column::CarriedUnprocessedPaid:
        return QStringLiteral("PAGO_RESTOS_NPROC");
    }
    // A value outside the listed enumerators gives an empty name.
    return {};
}

bool carried(Column c)
{
    return c == Column::CarriedProcessedPaid || c == Column::CarriedUnprocessedLiquidated
        || c == Column::CarriedUnprocessedPaid;
}

// SUM over no rows is NULL in SQL, so COALESCE turns it into 0. For example, Y.VADEM with
// kCommitments gives "COALESCE((SELECT SUM(Y.VADEM) FROM DESPES Y INNER JOIN DESDIS D ...<where>),
// 0)".
QString sumOf(const QString &amount, const QString &from, const QStringList &terms)
{
    return QStringLiteral("COALESCE((SELECT SUM(%1) %2%3), 0)").arg(amount, from, AnnexSql::where(terms));
}

// Every source joins back to the budget line D so that D's filters and the condition can be
// tested. Liquidations and payments reach D through their commitment Y by PKEMP.
const QString kCommitments = QStringLiteral("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
const QString kLiquidations = QStringLiteral(
    "FROM VIEWLIQ V INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
const QString kPayments = QStringLiteral(
    "FROM RATEIO_PAGAMENTO V INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");

} // namespace

QString ExpenseStatement::sql() const
{
    if (!endDate.isValid() || outputs.isEmpty())
        throw AppError(QStringLiteral("Consulta de despesa sem data final ou sem colunas."));
    const bool perLine = shape == Shape::PerBudgetLine;

    QList<Column> needed;
    for (const Output &o : outputs)
        needed << o.column;
    // kUnprocessed reads the three accumulated columns, so they are carried even when no output
    // asks for them.
    if (!extraColumns.trimmed().isEmpty())
        needed << Column::Committed << Column::Liquidated << Column::Paid;
    // Sorting and std::unique leave each column once, in enum order. Outputs Paid and Committed
    // with extraColumns set give Committed, Liquidated, Paid.
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    for (const Column c : needed) {
        // The earlier years' columns are allowed only in the Totals shape.
        if (perLine && carried(c))
            throw AppError(QStringLiteral("Restos a pagar só são somados na consulta de totais."));
        if ((c == Column::CommittedInPeriod || c == Column::LiquidatedInPeriod) && !startDate.isValid())
            throw AppError(QStringLiteral("Consulta de despesa do período sem data inicial."));
    }

    const QString end = AnnexSql::date(endDate);
    // Without a start date, between stays empty. Only the period columns use it, and the loop
    // above rejects those when no start date is set.
    const QString between = startDate.isValid()
        ? QStringLiteral(" BETWEEN %1 AND %2").arg(AnnexSql::date(startDate), end)
        : QString();
    const QString upTo = QStringLiteral(" <= ") + end;

    // The condition where each table is at hand.
    const QString onCommitment = QString(condition).replace(kNature, commitmentNature);
    const QString onLine
        = AnnexSql::onAlias(QString(condition).replace(kNature, lineNature), QStringLiteral("Y"), QStringLiteral("D"));
    const QString onB = AnnexSql::onAlias(onLine, QStringLiteral("D"), QStringLiteral("B"));
    const QString onCarried = QString(condition).replace(kNature, carriedNature);
    const QString budget = QStringLiteral("D.EXTRA = 'N'");
    // PerBudgetLine ties every sum to the record's line.
    const QString tie = perLine ? QStringLiteral("Y.FICHA = B.FICHA") : QString();

    // For PerBudgetLine, B is grouped by FICHA, so SUM(B.DOTAC) is that one line's allocation. For
    // Totals, it is a sub-select over every EXTRA 'N' line meeting the condition.
    const auto allocation = [&]() {
        return perLine ? QStringLiteral("SUM(B.DOTAC)")
                       : QStringLiteral("(SELECT SUM(D.DOTAC) FROM DESDIS D%1)")
                             .arg(AnnexSql::where({ budget, onLine }));
    };
    const auto expression = [&](Column c) -> QString {
        switch (c) {
        case Column::InitialAllocation:
            return QStringLiteral("COALESCE(%1, 0)").arg(allocation());
        case Column::UpdatedAllocation:
            // If the allocation is NULL, adding the changes gives NULL in SQL and COALESCE yields
            // 0. The changes are not counted alone in that case.
            return QStringLiteral("COALESCE(%1 + %2, 0)")
                .arg(allocation(),
                    sumOf(QStringLiteral("Z.VALOR"), QStringLiteral("FROM DESALD Z INNER JOIN DESDIS D ON D.FICHA = Z.FICHA"),
                        { budget, onLine, perLine ? QStringLiteral("Z.FICHA = B.FICHA") : QString(),
                            QStringLiteral("Z.DTLAN") + upTo }));
        case Column::CommittedInPeriod:
        case Column::Committed:
            // commitmentExclusion applies to the committed columns only, not to liquidations or
            // payments.
            return sumOf(QStringLiteral("Y.VADEM"), kCommitments,
                { budget, onCommitment, commitmentExclusion,
                    QStringLiteral("Y.DATAE") + (c == Column::Committed ? upTo : between), tie });
        case Column::LiquidatedInPeriod:
        case Column::Liquidated:
            return sumOf(QStringLiteral("V.VADEM"), kLiquidations,
                { budget, onCommitment, QStringLiteral("V.DATAE") + (c == Column::Liquidated ? upTo : between), tie });
        case Column::Paid:
            return sumOf(QStringLiteral("V.VALOR"), kPayments,
                { budget, onCommitment, QStringLiteral("V.DTLAN") + upTo, tie });
        case Column::CarriedProcessedPaid:
            // The earlier years' columns select lines by BALCO '3211%' instead of EXTRA 'N'. A
            // null RPROC counts as 'N', so it falls among the unprocessed lines.
            return sumOf(QStringLiteral("V.VALOR"), kPayments,
                { QStringLiteral("D.BALCO LIKE '3211%'"), QStringLiteral("COALESCE(D.RPROC, 'N') = 'S'"), onCarried,
                    QStringLiteral("V.DTLAN") + upTo });
        case Column::CarriedUnprocessedLiquidated:
            return sumOf(QStringLiteral("V.VADEM"), kLiquidations,
                { QStringLiteral("D.BALCO LIKE '3211%'"), QStringLiteral("COALESCE(D.RPROC, 'N') <> 'S'"),
                    onCarried, QStringLiteral("V.DATAE") + upTo });
        case Column::CarriedUnprocessedPaid:
            return sumOf(QStringLiteral("V.VALOR"), kPayments,
                { QStringLiteral("D.BALCO LIKE '3211%'"), QStringLiteral("COALESCE(D.RPROC, 'N') <> 'S'"),
                    onCarried, QStringLiteral("V.DTLAN") + upTo });
        }
        return {};
    };

    QStringList columns;
    // The per-line record starts with B.FICHA, which the GROUP BY below uses.
    if (perLine)
        columns << QStringLiteral("B.FICHA");
    for (const Column c : needed)
        columns << expression(c) + QStringLiteral(" AS ") + cteName(c);
    QString sql = QStringLiteral("WITH RECURSIVE PREVISAO_DESPESA AS (SELECT ") + columns.join(QStringLiteral(", "));
    if (perLine)
        sql += QStringLiteral(" FROM DESDIS B") + AnnexSql::where({ QStringLiteral("B.EXTRA = 'N'"), onB })
            + QStringLiteral(" GROUP BY B.FICHA");
    else
        sql += QStringLiteral(" FROM CADCLI");
    QStringList select;
    for (const Output &o : outputs)
        select << QStringLiteral("COALESCE(SUM(%1), 0) AS %2").arg(cteName(o.column), o.name);
    // extraColumns is placed between the outputs and FROM, so it must begin with its own comma, as
    // kUnprocessed does.
    return sql + QStringLiteral(") SELECT ") + select.join(QStringLiteral(", ")) + u' ' + extraColumns.trimmed()
        + QStringLiteral(" FROM PREVISAO_DESPESA");
}

} // namespace vqt

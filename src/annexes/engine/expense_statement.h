#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace vqt {

// The budget-expense statement PREVISAO_DESPESA of the RREO annexes (1, 6, 8, 12): the
// appropriation of the budget lines (DESDIS, EXTRA 'N') that meet the row's condition, its
// changes (DESALD), and the commitments (DESPES), liquidations (VIEWLIQ) and payments
// (RATEIO_PAGAMENTO) of the row, up to the end date; optionally the earlier years' unpaid
// commitments ("restos", lines BALCO '3211...') paid and liquidated.
//
//   ExpenseStatement s;
//   s.condition = "(D.CFPRO LIKE '12.361%') AND (Y.CATEC_STN LIKE '3%')";
//   s.endDate = QDate(2022, 4, 30);
//   s.commitmentExclusion = ExpenseStatement::kWithoutRd;          // COM_DESPESA_PESSOAL
//   s.outputs = { { "DOT_INICIAL", InitialAllocation }, { "DOT_ATUAL", UpdatedAllocation },
//       { "DEMP_ACUMULADA", Committed }, { "DLIQ_ACUMULADA", Liquidated }, { "DPAG_ACUMULADA", Paid } };
//   s.extraColumns = bimester == "6" ? ExpenseStatement::kUnprocessed : QString();   // SQL_RPNAOPROCESSADO
//
// The condition is written once, on the budget line D and on the nature token
// kNature ("Y.CATEC_STN"); each place it is used gets the nature it reads:
//   - commitments, liquidations, payments: `commitmentNature` (the commitment's own);
//   - appropriations and their changes: `lineNature` (the line's, written on D);
//   - earlier years' commitments: `carriedNature` (the nature they were carried with).
//
// Shapes: PerBudgetLine (annexes 1, 8, 12) holds one record per budget line B meeting the
// condition, and counts a commitment only on such a line; Totals (annex 6, annex 12's GO
// layout) holds one record, and counts every commitment meeting the condition whatever
// its line's own nature.
class ExpenseStatement
{
public:
    enum class Column {
        InitialAllocation, // DOTACAO_INICIAL: SUM(DOTAC)
        UpdatedAllocation, // VlAtualizado: DOTAC and its changes up to the end date
        CommittedInPeriod, // DESPESA_EMP_PERIODO: commitments dated in the period
        Committed, // DESPESA_EMP_ACUMULADA: commitments up to the end date
        LiquidatedInPeriod, // DESPESA_LIQ_PERIODO
        Liquidated, // DESPESA_LIQ_ACUMULADA
        Paid, // DESPESA_PAGA_ACUMULADA
        CarriedProcessedPaid, // PAGO_RESTOS_PROC: processed earlier-years' commitments paid (Totals only)
        CarriedUnprocessedLiquidated, // LIQUIDADO_RESTOS_NPROC (Totals only)
        CarriedUnprocessedPaid, // PAGO_RESTOS_NPROC (Totals only)
    };
    struct Output
    {
        QString name; // the result column ("DOT_ATUAL", "DEMP_ACUMULADA"...)
        Column column;
    };
    enum class Shape { PerBudgetLine, Totals };

    static inline const QString kNature = QStringLiteral("Y.CATEC_STN");
    // COM_DESPESA_PESSOAL: "RD" commitments, and those pointing at one, leave the committed
    // amounts.
    static inline const QString kWithoutRd = QStringLiteral(
        "NOT Y.TPEM = 'RD' AND COALESCE(Y.PKEMPA, 0) NOT IN (SELECT A.PKEMP FROM DESPES A WHERE A.TPEM = 'RD')");
    // SQL_RPNAOPROCESSADO of the year end: committed minus liquidated, as NPROCESSADA.
    static inline const QString kUnprocessed = QStringLiteral(
        ", SUM(((DESPESA_EMP_ACUMULADA) - (DESPESA_PAGA_ACUMULADA)) - ((DESPESA_LIQ_ACUMULADA) - "
        "(DESPESA_PAGA_ACUMULADA))) AS NPROCESSADA ");

    QString condition; // over D and kNature; empty: every budget line
    QString commitmentNature = kNature;
    QString lineNature = QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)");
    QString carriedNature = QStringLiteral("Y.CATEC_ANT");
    QString commitmentExclusion; // added to the committed columns only
    QDate startDate; // needed for the period columns
    QDate endDate;
    Shape shape = Shape::PerBudgetLine;
    QList<Output> outputs;
    // Appended after the outputs as it stands (SQL_RPNAOPROCESSADO); its sums may name the
    // committed, liquidated and paid columns, which the statement then carries.
    QString extraColumns;

    // The statement. Throws AppError for a missing date, no output, or an earlier years'
    // column asked of the PerBudgetLine shape.
    QString sql() const;
};

} // namespace vqt

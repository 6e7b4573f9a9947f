/*
 * Chooses which accumulated column the applied-expense row queries read, and whether they read the
 * unprocessed-commitments text, based on the context's bimester, state and layout through yearEnd.
 */
#include "annexes/engine/applied_expense.h"

#include "annexes/engine/annex_run_context.h"
#include "annexes/engine/expense_statement.h"

namespace vqt {

bool AppliedExpense::yearEnd(const AnnexRunContext &context)
{
    return context.period == QLatin1String("6")
        || (context.state == QLatin1String("GO") && context.layout == QLatin1String("N"));
}

void AppliedExpense::prepare(const AnnexRunContext &context)
{
    // Both fields are overwritten on every call, so prepare must run again after the context
    // changes.
    if (yearEnd(context)) {
        valorAPegar = QStringLiteral("DEMP_ACUMULADA");
        sqlRpNaoProcessado = ExpenseStatement::kUnprocessed;
    } else {
        valorAPegar = QStringLiteral("DLIQ_ACUMULADA");
        sqlRpNaoProcessado.clear();
    }
}

} // namespace vqt

#pragma once

#include <QString>

namespace vqt {

struct AnnexRunContext;

// What PREPARA_CALCULO prepares for the row queries of the annexes that count applied
// expense (RREO 8 and 12; their contexts derive from it): in the year's last bimester, and
// for GO's layout "N", committed expense stands for applied and the unprocessed
// commitments are read; otherwise liquidated expense, without them.
struct AppliedExpense
{
    QString valorAPegar; // VALOR_A_PEGAR: "DEMP_ACUMULADA" (committed) or "DLIQ_ACUMULADA"
    QString sqlRpNaoProcessado; // SQL_RPNAOPROCESSADO: the NPROCESSADA column, or empty

    // Bimester 6, or GO with layout "N".
    static bool yearEnd(const AnnexRunContext &context);
    // Sets both texts for the context's bimester, layout and state.
    void prepare(const AnnexRunContext &context);
};

} // namespace vqt

#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QString>

namespace vqt {

// What annex 1's row queries and sum sequences read besides year, layout, state and period.
struct Anexo1Context : AnnexRunContext
{
    QString dataIni; // first day of the bimester, "dd.mm.yyyy" as the module formatted it
    QString dataFim; // last day
    // The commitment exclusion of the expense queries (COM_DESPESA_PESSOAL).
    QString comDespesaPessoal;
    // Bimester 6's extra result column NPROCESSADA (SQL_RPNAOPROCESSADO), else empty.
    QString sqlRpNaoProcessado;
    bool temReceitaIntra = false; // revenue items beginning 7 or 8 exist
    bool temDespesaIntra = false; // expense lines of modality 91 exist
};

} // namespace vqt

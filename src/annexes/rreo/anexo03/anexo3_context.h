#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QString>

namespace vqt {

// The context of one RREO annex 3 run: the common one (its `period` is the reference month
// "01".."12") plus the pieces the preparation sets for the row queries.
struct Anexo3Context : AnnexRunContext
{
    // Rows are appended as templates for typing the previous exercise (ANO = year - 1,
    // MES "12", zeros) instead of computed rows.
    bool digitacao = false;
    // Contributions row condition of the 2019 code structure (MontaFiltroContr): leaves the
    // accounts 1218.03 and 1218.04 out unless the RO parameter CONTR asks otherwise.
    QString filtroContr;
    // State-court pieces (MontaIRRF, MontaPACS, MontaPacsReDesp, MontaFiltroPacs,
    // MontaFiltroPI, MontaFiltroPIAnterior), read for the RO and PI layouts.
    QString irrf;
    QString pacs;
    QString pacsReDesp;
    QString filtroPacs;
    QString filtroPI;
    QString filtroPIAnterior;

    int referenceMonth() const { return period.toInt(); }
};

} // namespace vqt

/*
 * Builds the ANEXO_RREO_06 definition once, on the first call, with its eleven value columns and
 * the 500 passed to bimesterSections, and returns that same instance on every later call.
 */
#include "annexes/rreo/anexo06/anexo6_table.h"

namespace vqt {

const AnnexTableDef &Anexo6Table::definition()
{
    static const AnnexTableDef def = AnnexTableDef::bimesterSections(QStringLiteral("ANEXO_RREO_06"),
        { "DOT_ATUAL", "PERIODO", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "RP_PROCESSADO_PAGO",
            "RP_NAO_PROCESSADO_LIQUIDADO", "RP_NAO_PROCESSADO_PAGOS", "VALOR", "SALDO_ANT", "SALDO_BIM" },
        500);
    return def;
}

} // namespace vqt

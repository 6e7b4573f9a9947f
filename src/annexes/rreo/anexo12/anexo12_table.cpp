/*
 * Builds the ANEXO_RREO_12 definition on first call and returns that same static instance every
 * time. Its sixteen columns include every field the annex 12 layouts print.
 */
#include "annexes/rreo/anexo12/anexo12_table.h"

namespace vqt {

const AnnexTableDef &Anexo12Table::definition()
{
    static const AnnexTableDef def = AnnexTableDef::bimesterSections(QStringLiteral("ANEXO_RREO_12"),
        { "DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "PERC1", "PERC2", "PERC3", "DEMP_ACUMULADA",
            "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "RP_NAO_PROCESSADO", "VALOR", "INSCRITOS", "CANCELADOS",
            "PAGOS", "APAGAR", "PARCELA" },
        4);
    return def;
}

} // namespace vqt

/*
 * Describes the ANEXO_RREO_08 work table once, on first call, as a table split by bimester
 * sections with the fourteen value columns both annex 8 layouts write.
 */
#include "annexes/rreo/anexo08/anexo8_table.h"

namespace vqt {

const AnnexTableDef &Anexo8Table::definition()
{
    static const AnnexTableDef def = AnnexTableDef::bimesterSections(QStringLiteral("ANEXO_RREO_08"),
        { "DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "PERC1", "PERC2", "DEMP_ACUMULADA", "DLIQ_ACUMULADA",
            "DPAG_ACUMULADA", "RP_NAO_PROCESSADO", "VALOR", "SALDO_BIMESTRE", "CANCELADO_EXER", "FUNDEB",
            "SALARIO_EDUCACAO" },
        500);
    return def;
}

} // namespace vqt

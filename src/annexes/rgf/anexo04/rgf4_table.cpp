/*
 * Describes ANEXO_RGF_04 once: a lambda builds it on the first call, and a function-local static
 * keeps it, so every caller gets the same object. NIVEL_1..3 and CODIGO place each row, and the
 * text widths bound what a row may store: 2 for the period, 500 for description and filter, and
 * 100 for the report type.
 */
#include "annexes/rgf/anexo04/rgf4_table.h"

namespace vqt {

const AnnexTableDef &Rgf4Table::definition()
{
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RGF_04");
        d.columns = { AnnexColumn::integer(QStringLiteral("NIVEL_1")), AnnexColumn::integer(QStringLiteral("NIVEL_2")),
            AnnexColumn::integer(QStringLiteral("NIVEL_3")), AnnexColumn::integer(QStringLiteral("CODIGO")),
            AnnexColumn::text(QStringLiteral("QUADRIMESTRE"), 2), AnnexColumn::text(QStringLiteral("DESCRICAO"), 500),
            AnnexColumn::number(QStringLiteral("NO_QUAD")), AnnexColumn::number(QStringLiteral("ATE_QUAD")),
            AnnexColumn::number(QStringLiteral("VALOR")), AnnexColumn::number(QStringLiteral("PERC_RCL")),
            AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100), AnnexColumn::text(QStringLiteral("FILTRO"), 500),
            AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 1), AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1),
            AnnexColumn::text(QStringLiteral("SEMESTRAL"), 1) };
        return d;
    }();
    return def;
}

} // namespace vqt

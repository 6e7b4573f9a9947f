/*
 * Builds the ANEXO_RREO_03 definition once, on the first call, by handing the table name and the
 * annex's own columns (TOTAL, DOT_ATUAL and five text columns with their widths) to
 * MonthWindow::tableDefinition; later calls return that same static object.
 */
#include "annexes/rreo/anexo03/anexo3_table.h"

#include "annexes/engine/month_window.h"

namespace vqt {

const AnnexTableDef &Anexo3Table::definition()
{
    static const AnnexTableDef def = MonthWindow::tableDefinition(QStringLiteral("ANEXO_RREO_03"),
        { AnnexColumn::number(QStringLiteral("TOTAL")), AnnexColumn::number(QStringLiteral("DOT_ATUAL")),
            AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100), AnnexColumn::text(QStringLiteral("FILTRO"), 500),
            AnnexColumn::text(QStringLiteral("ANO"), 4), AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1),
            AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2) });
    return def;
}

} // namespace vqt

/*
 * Describes the ANEXO_RGF_01 table once, by passing its number columns and its width-limited text
 * columns to the month-window definition builder.
 */
#include "annexes/rgf/anexo01/rgf1_table.h"

#include "annexes/engine/month_window.h"

namespace vqt {

const AnnexTableDef &Rgf1Table::definition()
{
    // A function-local static, so it is built on the first call and every later caller gets a
    // reference to the same definition.
    static const AnnexTableDef def = MonthWindow::tableDefinition(QStringLiteral("ANEXO_RGF_01"),
        { AnnexColumn::number(QStringLiteral("RNPROC")), AnnexColumn::number(QStringLiteral("TOTAL")),
            AnnexColumn::number(QStringLiteral("VALOR")), AnnexColumn::number(QStringLiteral("PERC1")),
            AnnexColumn::text(QStringLiteral("ENTIDADE"), 4), AnnexColumn::text(QStringLiteral("TIPO_ENTIDADE"), 2),
            AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100), AnnexColumn::text(QStringLiteral("FILTRO"), 500),
            AnnexColumn::text(QStringLiteral("ANO"), 4), AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2),
            AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1) });
    return def;
}

} // namespace vqt

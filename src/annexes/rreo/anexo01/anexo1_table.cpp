/*
 * Builds the ANEXO_RREO_01 result table definition once and returns that same instance on every
 * call. It starts with eleven fixed text and integer columns and then appends sixteen numeric
 * value columns. The revenue and expense layouts both read this one table.
 */
#include "annexes/rreo/anexo01/anexo1_table.h"

namespace vqt {

const AnnexTableDef &Anexo1Table::definition()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RREO_01");
        d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::integer(QStringLiteral("NIVEL_1")),
            AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
            AnnexColumn::integer(QStringLiteral("NIVEL_4")), AnnexColumn::integer(QStringLiteral("CODIGO")),
            AnnexColumn::text(QStringLiteral("DESCRICAO"), 500), AnnexColumn::text(QStringLiteral("FILTRO"), 500),
            AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100), AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1),
            AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2) };
        // These columns follow the eleven fixed ones in this order, so the value columns come
        // after TIPO_IMPRESSAO.
        for (const char *column : { "DOT_INICIAL", "DOT_ATUAL", "PERIODO", "PERC1", "ACUMULADA", "PERC2", "AREALIZAR",
                 "DEMP_BIM", "DEMP_ACUMULADA", "DEMP_PERC", "SALDO_EMP", "DLIQ_BIM", "DLIQ_ACUMULADA", "DLIQ_SALDO",
                 "DPAG_ACUMULADA", "RP_NAO_PROCESSADO" })
            d.columns << AnnexColumn::number(QString::fromLatin1(column));
        return d;
    }();
    return def;
}

} // namespace vqt

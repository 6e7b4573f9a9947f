#include "annexes/rreo/anexo06/anexo6_table.h"

namespace vqt {

const AnnexTableDef &Anexo6Table::definition()
{
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RREO_06");
        d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::integer(QStringLiteral("NIVEL_1")),
            AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
            AnnexColumn::integer(QStringLiteral("CODIGO")), AnnexColumn::text(QStringLiteral("DESCRICAO"), 500) };
        for (const char *column : { "DOT_ATUAL", "PERIODO", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA",
                 "RP_PROCESSADO_PAGO", "RP_NAO_PROCESSADO_LIQUIDADO", "RP_NAO_PROCESSADO_PAGOS", "VALOR",
                 "SALDO_ANT", "SALDO_BIM" })
            d.columns << AnnexColumn::number(QString::fromLatin1(column));
        d.columns << AnnexColumn::text(QStringLiteral("FILTRO"), 500)
                  << AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100)
                  << AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2)
                  << AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1);
        return d;
    }();
    return def;
}

} // namespace vqt

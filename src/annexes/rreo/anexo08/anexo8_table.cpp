#include "annexes/rreo/anexo08/anexo8_table.h"

namespace vqt {

const AnnexTableDef &Anexo8Table::definition()
{
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RREO_08");
        d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::integer(QStringLiteral("NIVEL_1")),
            AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
            AnnexColumn::integer(QStringLiteral("CODIGO")), AnnexColumn::text(QStringLiteral("DESCRICAO"), 500) };
        for (const char *column : { "DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "PERC1", "PERC2", "DEMP_ACUMULADA",
                 "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "RP_NAO_PROCESSADO", "VALOR", "SALDO_BIMESTRE",
                 "CANCELADO_EXER", "FUNDEB", "SALARIO_EDUCACAO" })
            d.columns << AnnexColumn::number(QString::fromLatin1(column));
        d.columns << AnnexColumn::text(QStringLiteral("FILTRO"), 500)
                  << AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100)
                  << AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1)
                  << AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2);
        return d;
    }();
    return def;
}

} // namespace vqt

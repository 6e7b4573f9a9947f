/*
 * Builds the column layout of ANEXO_RREO_04. Text and integer key columns place each row by
 * bimester, levels, code, section, plan, layout, year and print type. Twelve numeric amount
 * columns follow, and two of them are also listed as null-value columns.
 */
#include "annexes/rreo/anexo04/anexo4_table.h"

namespace vqt {

const AnnexTableDef &Anexo4Table::definition()
{
    // A function-local static set up by a lambda, so the definition is built on the first call and
    // every later call returns the same object.
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RREO_04");
        d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::integer(QStringLiteral("NIVEL_1")),
            AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
            AnnexColumn::integer(QStringLiteral("NIVEL_4")), AnnexColumn::integer(QStringLiteral("CODIGO")),
            AnnexColumn::text(QStringLiteral("DESCRICAO"), 500), AnnexColumn::text(QStringLiteral("FILTRO"), 500),
            AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100), AnnexColumn::text(QStringLiteral("TIPO_PLANO"), 1),
            AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1), AnnexColumn::text(QStringLiteral("ANO"), 4),
            AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2) };
        for (const char *column : { "DOT_INICIAL", "DOT_ATUAL", "DOT_PREV", "ACUMULADA", "ACUMULADA_ANT",
                 "DEMP_ACUMULADA", "DEMP_ACUMULADA_ANT", "DLIQ_ACUMULADA", "DLIQ_ACUMULADA_ANT", "DPAG_ACUMULADA",
                 "RP_NAO_PROCESSADO", "RP_NAO_PROCESSADO_ANT" })
            d.columns << AnnexColumn::number(QString::fromLatin1(column));
        d.nullValueColumns = { QStringLiteral("DOT_PREV"), QStringLiteral("DPAG_ACUMULADA") };
        return d;
    }();
    return def;
}

} // namespace vqt

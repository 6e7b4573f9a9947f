/*
 * Builds the ANEXO_RGF_02 column list once and keeps it: the key levels, code, period and
 * description come first, then the four balances in balances() order, then the report type,
 * filter, print group, layout and semester flag.
 */
#include "annexes/rgf/anexo02/rgf2_table.h"

namespace vqt {

const QStringList &Rgf2Table::balances()
{
    static const QStringList columns { QStringLiteral("SALDO_ANTERIOR"), QStringLiteral("QUAD_1"),
        QStringLiteral("QUAD_2"), QStringLiteral("QUAD_3") };
    return columns;
}

const AnnexTableDef &Rgf2Table::definition()
{
    // The lambda runs only on the first call; later calls return the same definition.
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RGF_02");
        d.columns = { AnnexColumn::integer(QStringLiteral("NIVEL_1")), AnnexColumn::integer(QStringLiteral("NIVEL_2")),
            AnnexColumn::integer(QStringLiteral("NIVEL_3")), AnnexColumn::integer(QStringLiteral("NIVEL_4")),
            AnnexColumn::integer(QStringLiteral("CODIGO")), AnnexColumn::text(QStringLiteral("QUADRIMESTRE"), 2),
            AnnexColumn::text(QStringLiteral("DESCRICAO"), 500) };
        // The balance columns go between DESCRICAO and TIPO_RELATORIO, in the same order the
        // report's fields use.
        for (const QString &column : balances())
            d.columns << AnnexColumn::number(column);
        d.columns << AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100)
                  << AnnexColumn::text(QStringLiteral("FILTRO"), 500)
                  << AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2)
                  << AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1)
                  << AnnexColumn::text(QStringLiteral("SEMESTRAL"), 1);
        return d;
    }();
    return def;
}

} // namespace vqt

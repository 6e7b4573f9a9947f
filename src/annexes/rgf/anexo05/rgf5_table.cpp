/*
 * Describes ANEXO_RGF_05 to the annex engine: three level integers and the code, a description,
 * the ten amounts in amounts() order, then five text columns. summed() is amounts() without
 * RESTOS_INSU, so the two lists keep one order. Each list, and the definition, is built on the
 * first call and then reused.
 */
#include "annexes/rgf/anexo05/rgf5_table.h"

namespace vqt {

const QStringList &Rgf5Table::amounts()
{
    static const QStringList columns { QStringLiteral("DISP_CAIXA"), QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES"),
        QStringLiteral("RESTOS_LIQUIDADOS_EXERC"), QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES"),
        QStringLiteral("RESTOS_DEMAIS_OBRIG"), QStringLiteral("RESTOS_INSU"), QStringLiteral("RESTOS_DISP_LIQ_ANT"),
        QStringLiteral("RESTOS_EMPENHADOS_EXERC"), QStringLiteral("RESTOS_CANCELADOS"),
        QStringLiteral("RESTOS_DISP_LIQ_APOS") };
    return columns;
}

const QStringList &Rgf5Table::summed()
{
    static const QStringList columns = [] {
        QStringList c = amounts();
        // Removing by value keeps the other nine in the amounts' order.
        c.removeAll(QStringLiteral("RESTOS_INSU"));
        return c;
    }();
    return columns;
}

const AnnexTableDef &Rgf5Table::definition()
{
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RGF_05");
        d.columns = { AnnexColumn::integer(QStringLiteral("NIVEL_1")), AnnexColumn::integer(QStringLiteral("NIVEL_2")),
            AnnexColumn::integer(QStringLiteral("NIVEL_3")), AnnexColumn::integer(QStringLiteral("CODIGO")),
            AnnexColumn::text(QStringLiteral("DESCRICAO"), 500) };
        // The amounts follow DESCRICAO in amounts() order, so adding an amount there also adds a
        // table column.
        for (const QString &column : amounts())
            d.columns << AnnexColumn::number(column);
        d.columns << AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100)
                  << AnnexColumn::text(QStringLiteral("FILTRO"), 500)
                  << AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2)
                  << AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1)
                  << AnnexColumn::text(QStringLiteral("TIPO_ENTIDADE"), 2);
        return d;
    }();
    return def;
}

} // namespace vqt

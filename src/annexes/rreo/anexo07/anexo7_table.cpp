/*
 * Holds the column layout of ANEXO_RREO_07 and the ordered names of its twelve amount columns.
 * Each is built once in a function-local static and then handed out by reference. The amount list
 * is used in three places: the table definition, the report's detail fields and the fixed-row sums
 * of the calculation. Changing its order therefore changes what is stored, printed and totalled
 * together.
 */
#include "annexes/rreo/anexo07/anexo7_table.h"

namespace vqt {

const QStringList &Anexo7Table::valueColumns()
{
    // Indices 0 to 4 are the processed columns (a) to (e), 5 to 10 the unprocessed (f) to (k), and
    // 11 the total L; index c is printed in report column c.
    static const QStringList columns = { QStringLiteral("RESTOS_PROC_ANOS_ANTERIORES"),
        QStringLiteral("RESTOS_PROC_ANO_ANTERIOR"), QStringLiteral("RESTOS_PROC_PAGOS"),
        QStringLiteral("RESTOS_PROC_CANCELADOS"), QStringLiteral("RESTOS_PROC_SALDO"),
        QStringLiteral("RESTOS_NPROC_ANOS_ANTERIORES"), QStringLiteral("RESTOS_NPROC_ANO_ANTERIOR"),
        QStringLiteral("RESTOS_NPROC_LIQUIDADOS"), QStringLiteral("RESTOS_NPROC_PAGOS"),
        QStringLiteral("RESTOS_NPROC_CANCELADOS"), QStringLiteral("RESTOS_NPROC_SALDO"),
        QStringLiteral("RESTOS_SALDO_TOTAL") };
    return columns;
}

const AnnexTableDef &Anexo7Table::definition()
{
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_RREO_07");
        d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::integer(QStringLiteral("NIVEL_1")),
            AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
            AnnexColumn::text(QStringLiteral("DESCRICAO"), 500), AnnexColumn::text(QStringLiteral("ORGAO"), 10) };
        // The amount columns go between ORGAO and TIPO_MODALIDADE, in the same order as
        // valueColumns.
        for (const QString &column : valueColumns())
            d.columns << AnnexColumn::number(column);
        d.columns << AnnexColumn::text(QStringLiteral("TIPO_MODALIDADE"), 30)
                  << AnnexColumn::text(QStringLiteral("AJUDA"), 500)
                  << AnnexColumn::text(QStringLiteral("TIPO_ENTIDADE"), 1);
        return d;
    }();
    return def;
}

} // namespace vqt

/*
 * Describes an annex's result table as an ordered list of columns. indexOf and valueColumns read
 * that list. bimesterSections builds the shared bimester-and-section layout, placing the annex's
 * own value columns between DESCRICAO and FILTRO.
 */
#include "annexes/engine/annex_table_def.h"

namespace vqt {

int AnnexTableDef::indexOf(const QString &column) const
{
    // A linear scan, so when two names differ only in case, the first one wins.
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList AnnexTableDef::valueColumns() const
{
    QStringList names;
    for (const AnnexColumn &column : columns) {
        if (column.type == AnnexColumn::Type::Double)
            names << column.name;
    }
    return names;
}

AnnexTableDef AnnexTableDef::bimesterSections(
    const QString &tableName, std::initializer_list<const char *> valueColumns, int filterSize)
{
    AnnexTableDef d;
    d.tableName = tableName;
    d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::integer(QStringLiteral("NIVEL_1")),
        AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
        AnnexColumn::integer(QStringLiteral("CODIGO")), AnnexColumn::text(QStringLiteral("DESCRICAO"), 500) };
    // Each name becomes a Double column in the order given; an empty list leaves DESCRICAO
    // followed directly by FILTRO.
    for (const char *column : valueColumns)
        d.columns << AnnexColumn::number(QString::fromLatin1(column));
    d.columns << AnnexColumn::text(QStringLiteral("FILTRO"), filterSize)
              << AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100)
              << AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1)
              << AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2);
    return d;
}

} // namespace vqt

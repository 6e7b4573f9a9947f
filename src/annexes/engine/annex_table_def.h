#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace vqt {

// One column of an annex's result table as the engine writes it.
struct AnnexColumn
{
    enum class Type { Integer, Text, Double };
    QString name;
    Type type = Type::Double;
    int size = 0; // characters of a text column

    static AnnexColumn integer(const QString &name) { return { name, Type::Integer, 0 }; }
    static AnnexColumn text(const QString &name, int size) { return { name, Type::Text, size }; }
    static AnnexColumn number(const QString &name) { return { name, Type::Double, 0 }; }
};

// An annex's result table: its name and the columns the annex writes, in the order they
// are written. Value columns are the Double ones; a new row starts with 0 in each, except
// those listed in `nullValueColumns` (left empty until a query or formula writes them).
// Every annex shares the leading columns NIVEL_1.., CODIGO, DESCRICAO, FILTRO,
// TIPO_RELATORIO, TIPO_IMPRESSAO and LAYOUT_STN; the period key and the value columns are
// its own.
struct AnnexTableDef
{
    QString tableName;
    QList<AnnexColumn> columns;
    QStringList nullValueColumns;

    int indexOf(const QString &column) const; // -1 when missing, case-insensitive
    bool has(const QString &column) const { return indexOf(column) >= 0; }
    QStringList valueColumns() const; // the Double columns in order

    // The table of an annex stored by bimester and section (RREO 6, 8, 12): BIMESTRE, NIVEL_1..3,
    // CODIGO, DESCRICAO, the value columns in order, then FILTRO of `filterSize` characters,
    // TIPO_RELATORIO, LAYOUT_STN and TIPO_IMPRESSAO.
    static AnnexTableDef bimesterSections(
        const QString &tableName, std::initializer_list<const char *> valueColumns, int filterSize);
};

} // namespace vqt

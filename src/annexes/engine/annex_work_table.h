#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace vqt {

// A catalogue row as an annex lists it (the arguments of InsereLinha / INSERE_LINHAS).
struct AnnexRowEntry
{
    int nivel1 = 0;
    int nivel2 = 0;
    int nivel3 = 0;
    int nivel4 = 0; // written only when the table has NIVEL_4
    int codigo = 0;
    QString descricao;
    QString filtro; // "SQL", "SOMA", "MES", "SOMA1".."SOMA3", "MANUAL"...
    QString tipoImpressao;

    // A row as the annexes' catalogue files list it (code, levels, kind, print style, text).
    static AnnexRowEntry of(int codigo, int nivel1, int nivel2, int nivel3, const char *filtro,
        const char *tipoImpressao, const char16_t *descricao, int nivel4 = 0);
};

// Column values every appended row of a run receives: the section (TIPO_RELATORIO), the
// period key, LAYOUT_STN, ANO, the plan...
using AnnexStamps = QList<std::pair<QString, QVariant>>;

// A catalogue section: its name (TIPO_RELATORIO) and its rows in order.
using AnnexSection = std::pair<QString, QList<AnnexRowEntry>>;

// The rows of one annex run (the data modules' cdsGeral): built from the catalogue, filled
// by the row queries, completed by formulas and special rows, and stored as a whole. Rows
// keep their insertion order; column names are matched without regard to case and an
// unknown column throws AppError naming the table. Cells may be null (AJUSTA_CAMPOS and
// the like); reading a null as a number gives 0. A table without CODIGO (RREO 7, whose rows
// are told apart by their levels) has no codes: code() is 0 and find() finds nothing.
class AnnexWorkTable
{
public:
    explicit AnnexWorkTable(AnnexTableDef definition);

    const AnnexTableDef &definition() const { return m_def; }
    void clear() { m_rows.clear(); }
    int rowCount() const { return int(m_rows.size()); }

    // INSERE_LINHAS: appends a row with the entry's levels, code, description, kind and print
    // style, every value column 0 (null for the definition's nullValueColumns), then the
    // stamps. Returns the row's index.
    int insertRow(const AnnexRowEntry &entry, const AnnexStamps &stamps);
    // A stored row read back: its cells in the definition's column order (AnnexStore::load).
    int appendRow(const QVariantList &cells);

    QVariant value(int row, const QString &column) const;
    double number(int row, const QString &column) const;
    QString text(int row, const QString &column) const;
    int code(int row) const;
    void setValue(int row, const QString &column, const QVariant &value);
    void setNull(int row, const QString &column) { setValue(row, column, QVariant()); }

    // The first row with that CODIGO (and that TIPO_RELATORIO when `section` is given); -1.
    int find(int code, const QString &section = {}) const;
    // Rows of a kind (FILTRO), optionally of some sections, in ascending CODIGO (ties keep
    // insertion order): the value rows a section fill walks.
    QList<int> rowsOfKind(const QString &kind, const QStringList &sections = {}) const;

    // BUSCA_VALOR / VALOR_LINHA: the column of the first row with the code; 0 when there is
    // no such row or the cell is null.
    double valueOf(int code, const QString &column, const QString &section = {}) const;
    // Writes the column of the first row with the code; false (nothing written) when none.
    bool setValueOf(int code, const QString &column, const QVariant &value, const QString &section = {});

    const QList<QVariantList> &rows() const { return m_rows; }
    int columnIndex(const QString &column) const; // throws AppError when missing

private:
    AnnexTableDef m_def;
    QHash<QString, int> m_index;
    QList<QVariantList> m_rows;
    int m_codigo = -1;
    int m_section = -1;
    int m_filtro = -1;
};

} // namespace vqt

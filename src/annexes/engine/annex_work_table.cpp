/*
 * Holds one annex run's rows in memory as lists of cells in the definition's column order. The
 * constructor maps upper-cased names to indexes and caches the CODIGO, TIPO_RELATORIO and FILTRO
 * positions, which code, find and rowsOfKind read directly. Access by name goes through
 * columnIndex, which throws for an unknown column. Rows come from insertRow, which seeds defaults
 * and the entry's catalogue fields before applying the stamps, or from appendRow for a row read
 * back whole.
 */
#include "annexes/engine/annex_work_table.h"

#include "core/app_error.h"

#include <algorithm>

namespace vqt {

AnnexRowEntry AnnexRowEntry::of(int codigo, int nivel1, int nivel2, int nivel3, const char *filtro,
    const char *tipoImpressao, const char16_t *descricao, int nivel4)
{
    AnnexRowEntry s;
    s.nivel1 = nivel1;
    s.nivel2 = nivel2;
    s.nivel3 = nivel3;
    s.nivel4 = nivel4;
    s.codigo = codigo;
    s.descricao = QString::fromUtf16(descricao);
    s.filtro = QString::fromLatin1(filtro);
    s.tipoImpressao = QString::fromLatin1(tipoImpressao);
    return s;
}

AnnexWorkTable::AnnexWorkTable(AnnexTableDef definition)
    : m_def(std::move(definition))
{
    // Upper-casing the key is what makes columnIndex case-insensitive; a later column with the
    // same name overwrites the earlier index.
    for (int i = 0; i < m_def.columns.size(); ++i)
        m_index.insert(m_def.columns.at(i).name.toUpper(), i);
    // -1 marks a table without that column; code, find and rowsOfKind check for it instead of
    // throwing.
    m_codigo = m_index.value(QStringLiteral("CODIGO"), -1);
    m_section = m_index.value(QStringLiteral("TIPO_RELATORIO"), -1);
    m_filtro = m_index.value(QStringLiteral("FILTRO"), -1);
}

int AnnexWorkTable::columnIndex(const QString &column) const
{
    const int index = m_index.value(column.toUpper(), -1);
    if (index < 0)
        throw AppError(QStringLiteral("A coluna %1 não existe na tabela %2.").arg(column, m_def.tableName));
    return index;
}

int AnnexWorkTable::insertRow(const AnnexRowEntry &entry, const AnnexStamps &stamps)
{
    // Cells start as null QVariants, and only Double columns not named in nullValueColumns get
    // 0.0. For example, with two value columns of which one is listed as null, the row starts with
    // 0.0 in one and null in the other.
    QVariantList row(m_def.columns.size());
    for (int i = 0; i < m_def.columns.size(); ++i) {
        const AnnexColumn &column = m_def.columns.at(i);
        if (column.type == AnnexColumn::Type::Double
            && !m_def.nullValueColumns.contains(column.name, Qt::CaseInsensitive))
            row[i] = 0.0;
    }
    // Looks the name up directly in the upper-cased index and skips absent columns, so a table
    // without NIVEL_4 or FILTRO drops that entry field instead of throwing as setValue would.
    const auto put = [&](const char *column, const QVariant &value) {
        const int index = m_index.value(QString::fromLatin1(column), -1);
        if (index >= 0)
            row[index] = value;
    };
    put("NIVEL_1", entry.nivel1);
    put("NIVEL_2", entry.nivel2);
    put("NIVEL_3", entry.nivel3);
    put("NIVEL_4", entry.nivel4);
    put("CODIGO", entry.codigo);
    put("DESCRICAO", entry.descricao);
    put("FILTRO", entry.filtro);
    // An empty print style is stored as null rather than as an empty text.
    put("TIPO_IMPRESSAO", entry.tipoImpressao.isEmpty() ? QVariant() : QVariant(entry.tipoImpressao));
    m_rows.append(row);
    const int index = int(m_rows.size()) - 1;
    // Stamps are written after the entry fields through setValue, so a stamp naming an entry
    // column overrides it, and a stamp naming an absent column throws AppError.
    for (const auto &[column, value] : stamps)
        setValue(index, column, value);
    return index;
}

int AnnexWorkTable::appendRow(const QVariantList &cells)
{
    // Cells are stored exactly as given, without the defaults that insertRow writes, so only their
    // count is checked.
    if (cells.size() != m_def.columns.size())
        throw AppError(QStringLiteral("A linha lida de %1 tem %2 colunas; a tabela tem %3.")
                           .arg(m_def.tableName)
                           .arg(cells.size())
                           .arg(m_def.columns.size()));
    m_rows.append(cells);
    return int(m_rows.size()) - 1;
}

QVariant AnnexWorkTable::value(int row, const QString &column) const
{
    return m_rows.at(row).at(columnIndex(column));
}

double AnnexWorkTable::number(int row, const QString &column) const
{
    const QVariant cell = value(row, column);
    return cell.isNull() ? 0.0 : cell.toDouble();
}

QString AnnexWorkTable::text(int row, const QString &column) const
{
    return value(row, column).toString();
}

int AnnexWorkTable::code(int row) const
{
    return m_codigo < 0 ? 0 : m_rows.at(row).at(m_codigo).toInt();
}

void AnnexWorkTable::setValue(int row, const QString &column, const QVariant &value)
{
    m_rows[row][columnIndex(column)] = value;
}

int AnnexWorkTable::find(int code, const QString &section) const
{
    if (m_codigo < 0)
        return -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariantList &row = m_rows.at(i);
        // A null CODIGO never matches, even when `code` is 0.
        if (row.at(m_codigo).isNull() || row.at(m_codigo).toInt() != code)
            continue;
        if (!section.isEmpty() && (m_section < 0 || row.at(m_section).toString() != section))
            continue;
        return i;
    }
    return -1;
}

QList<int> AnnexWorkTable::rowsOfKind(const QString &kind, const QStringList &sections) const
{
    QList<int> found;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariantList &row = m_rows.at(i);
        // Without a FILTRO column no row has a kind, so the result is empty.
        if (m_filtro < 0 || row.at(m_filtro).toString() != kind)
            continue;
        if (!sections.isEmpty() && (m_section < 0 || !sections.contains(row.at(m_section).toString())))
            continue;
        found << i;
    }
    // For example, rows r0, r1, r2 with codes 5, 3, 5 come out as r1, r0, r2.
    std::stable_sort(found.begin(), found.end(), [this](int a, int b) { return code(a) < code(b); });
    return found;
}

double AnnexWorkTable::valueOf(int code, const QString &column, const QString &section) const
{
    const int row = find(code, section);
    return row < 0 ? 0.0 : number(row, column);
}

bool AnnexWorkTable::setValueOf(
    int code, const QString &column, const QVariant &value, const QString &section)
{
    const int row = find(code, section);
    if (row < 0)
        return false;
    setValue(row, column, value);
    return true;
}

} // namespace vqt

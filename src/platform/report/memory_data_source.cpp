/*
 * Stores each row as a list of values in column order, and looks a value up by finding the
 * column's position by name, ignoring case.
 */
#include "platform/report/memory_data_source.h"

namespace vqt {

MemoryDataSource::MemoryDataSource(const QStringList &columns)
    : m_columns(columns)
{ }

void MemoryDataSource::addRow(const QVariantList &values)
{
    m_rows.append(values);
}

int MemoryDataSource::rowCount() const
{
    return int(m_rows.size());
}

QStringList MemoryDataSource::columnNames() const
{
    return m_columns;
}

QVariant MemoryDataSource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    qsizetype index = -1;
    // The first column that matches wins when two names differ only in case.
    for (qsizetype i = 0; i < m_columns.size() && index < 0; ++i) {
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            index = i;
    }
    const QVariantList &values = m_rows.at(row);
    // A row shorter than the column list gives null for its missing trailing columns, as addRow
    // allows.
    if (index < 0 || index >= values.size())
        return {};
    return values.at(index);
}

} // namespace vqt

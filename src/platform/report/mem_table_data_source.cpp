#include "platform/report/mem_table_data_source.h"

#include "platform/memtable/mem_table.h"

namespace vqt {

MemTableDataSource::MemTableDataSource(MemTable &table)
    : m_table(table)
{
    reload();
}

void MemTableDataSource::reload()
{
    m_columns.clear();
    m_rows.clear();
    for (const FieldDef &field : m_table.fieldDefs())
        m_columns << field.name;
    if (!m_table.isActive())
        return;
    m_table.checkBrowseMode();
    const qint64 bookmark = m_table.bookmark();
    for (m_table.first(); !m_table.eof(); m_table.next()) {
        QVariantList row;
        row.reserve(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            row << m_table.field(i).value();
        m_rows << row;
    }
    if (bookmark != 0)
        m_table.gotoBookmark(bookmark);
    else
        m_table.first();
}

int MemTableDataSource::rowCount() const
{
    return int(m_rows.size());
}

QStringList MemTableDataSource::columnNames() const
{
    return m_columns;
}

QVariant MemTableDataSource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return m_rows[row].value(i);
    return {};
}

} // namespace vqt

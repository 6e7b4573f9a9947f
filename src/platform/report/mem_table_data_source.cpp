/*
 * Copies a MemTable's field definitions, and its rows walked first to last with the table's own
 * cursor, into the in-memory rows a report reads. It then puts the cursor back on its bookmark, or
 * on the first row.
 */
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
    m_fields = m_table.fieldDefs();
    QStringList columns;
    for (const FieldDef &field : m_fields)
        columns << field.name;
    reset(columns);
    // An inactive table leaves the columns set and no rows.
    if (!m_table.isActive())
        return;
    m_table.checkBrowseMode();
    const qint64 bookmark = m_table.bookmark();
    for (m_table.first(); !m_table.eof(); m_table.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << m_table.field(i).value();
        addRow(row);
    }
    // A bookmark of 0 counts as no saved position, so the cursor goes back to the first row
    // instead.
    if (bookmark != 0)
        m_table.gotoBookmark(bookmark);
    else
        m_table.first();
}

} // namespace vqt

/*
 * Implements the grid model over an in-memory table as a snapshot. reload() walks the table from
 * first to last and copies each row's field texts together with its bookmark into two lists kept
 * parallel. Afterwards it puts the table's cursor back on the record it was on. The view then
 * reads only the copies.
 */
#include "core/dialogs/mem_table_model.h"

#include "platform/memtable/mem_table.h"

namespace vqt {

MemTableModel::MemTableModel(MemTable &table, Columns columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_columns(std::move(columns))
{
    reload();
}

void MemTableModel::reload()
{
    beginResetModel();
    m_bookmarks.clear();
    m_rows.clear();
    if (m_table.isActive()) {
        // Saved so the walk does not leave the cursor at the end; 0, or a bookmark that can no
        // longer be reached, sends the cursor to the first record.
        const qint64 current = m_table.bookmark();
        for (m_table.first(); !m_table.eof(); m_table.next()) {
            // Index i of m_bookmarks belongs to row i of m_rows.
            m_bookmarks << m_table.bookmark();
            QStringList values;
            for (const auto &column : m_columns) {
                const FieldRef field = m_table.findField(column.first);
                // A field the table lacks shows as empty text.
                values << (field.isValid() ? field.asString() : QString());
            }
            m_rows << values;
        }
        if (current == 0 || !m_table.gotoBookmark(current))
            m_table.first();
    }
    endResetModel();
}

qint64 MemTableModel::bookmarkAt(int row) const
{
    return row >= 0 && row < m_bookmarks.size() ? m_bookmarks.at(row) : 0;
}

int MemTableModel::rowOf(qint64 bookmark) const
{
    // indexOf gives -1 for a record that is not shown.
    return int(m_bookmarks.indexOf(bookmark));
}

int MemTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MemTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant MemTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    // value() gives an empty variant for a column past the row's list.
    return m_rows.at(index.row()).value(index.column());
}

QVariant MemTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section).second;
}

} // namespace vqt

/*
 * Each SqlRow accessor forwards to its SqlRows with the stored row index, so bounds checks,
 * unknown-column checks and their DbError all come from SqlRows.
 */
#include "platform/db/sql_row.h"

#include "platform/db/sql_rows.h"

namespace vqt {

const QVariant &SqlRow::value(const QString &column) const
{
    return m_rows->value(m_index, column);
}

const QVariant &SqlRow::value(int column) const
{
    return m_rows->value(m_index, column);
}

bool SqlRow::has(const QString &column) const
{
    return m_rows->columnIndex(column) >= 0;
}

qint64 SqlRow::scaled(const QString &column, int scale) const
{
    return m_rows->scaled(m_index, column, scale);
}

} // namespace vqt

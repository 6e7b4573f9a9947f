/*
 * Holds a fully read result as column names, per-column scales and rows of QVariants. Every cell
 * access ends in value(row, int), which checks both indexes and raises DbError. Lookups by name
 * resolve through columnIndex first, and scaled values go through scaledInteger.
 */
#include "platform/db/sql_rows.h"

#include "platform/db/db_error.h"
#include "platform/db/scaled_integer.h"

namespace vqt {

SqlRows::SqlRows(QStringList columns, QList<int> scales, QList<QVariantList> rows)
    : m_columns(std::move(columns))
    , m_scales(std::move(scales))
    , m_rows(std::move(rows))
{ }

int SqlRows::columnIndex(const QString &name) const
{
    // Case-insensitive equality folds unit by unit, so names of another length never match:
    // the size test spares most comparisons (writers look columns up by name per field).
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).size() == name.size() && m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QVariant &SqlRows::value(qsizetype row, int column) const
{
    // A negative or too-large index, such as row 3 of a 3-row result, raises DbError with the
    // result's sizes instead of reaching QList::at.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        throw DbError(QStringLiteral("read row"),
            QStringLiteral("row %1, column %2 outside the result (%3 rows, %4 columns)")
                .arg(row)
                .arg(column)
                .arg(m_rows.size())
                .arg(m_columns.size()));
    return m_rows.at(row).at(column);
}

void SqlRows::setValue(qsizetype row, int column, QVariant value)
{
    (void)this->value(row, column); // the same bounds
    // The non-const operator[] may detach the shared row list, and it is reached only after the
    // check above has proven both indexes valid.
    m_rows[row][column] = std::move(value);
}

const QVariant &SqlRows::value(qsizetype row, const QString &column) const
{
    const int index = columnIndex(column);
    // An unknown name lists every column of the result in the message, joined by commas.
    if (index < 0)
        throw DbError(QStringLiteral("read row"),
            QStringLiteral("column %1 is not in the result (%2)").arg(column, m_columns.join(u',')));
    return value(row, index);
}

qint64 SqlRows::scaled(qsizetype row, const QString &column, int scale) const
{
    return scaledInteger(value(row, column), scale);
}

} // namespace vqt

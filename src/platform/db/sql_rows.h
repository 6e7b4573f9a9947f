#pragma once

#include "platform/db/sql_row.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace vqt {

// The rows a SELECT returned, read completely (the statement is closed by then).
// Columns are found by name without regard to case; a name that occurs twice in the
// select list resolves to its first column.
class SqlRows
{
public:
    SqlRows() = default;
    SqlRows(QStringList columns, QList<int> scales, QList<QVariantList> rows);

    const QStringList &columns() const & { return m_columns; }
    QStringList columns() && { return std::move(m_columns); }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    SqlRow row(qsizetype index) const { return SqlRow(this, index); }
    SqlRow first() const { return row(0); }

    // -1 when the select has no such column.
    int columnIndex(const QString &name) const;
    // Decimal places the driver reports for a column (2 for NUMERIC(15,2), 0 for integers).
    int columnScale(int column) const { return m_scales.value(column); }

    const QVariant &value(qsizetype row, int column) const;
    // Raises DbError for a column the select does not have.
    const QVariant &value(qsizetype row, const QString &column) const;
    QString text(qsizetype row, const QString &column) const { return value(row, column).toString(); }
    // The exact scaled integer of a numeric cell (see scaledInteger); null gives 0.
    qint64 scaled(qsizetype row, const QString &column, int scale) const;
    qint64 cents(qsizetype row, const QString &column) const { return scaled(row, column, 2); }

    // Replaces a cell, where a registry's column is merged into the rows by key in memory
    // rather than joined per row. Raises DbError outside the result.
    void setValue(qsizetype row, int column, QVariant value);

    // Taken by value from a temporary, so `for (row : db.query(...).data())` is safe.
    const QList<QVariantList> &data() const & { return m_rows; }
    QList<QVariantList> data() && { return std::move(m_rows); }

private:
    QStringList m_columns;
    QList<int> m_scales;
    QList<QVariantList> m_rows;
};

} // namespace vqt

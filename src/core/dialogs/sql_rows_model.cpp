/*
 * Implements the model that shows SELECT results. When no columns are set, each grid column is the
 * rows' column at the same position. When columns are set, rowsColumn maps each one by field name.
 * data() formats dates and scale-2 amounts for display and returns every other value unchanged.
 */
#include "core/dialogs/sql_rows_model.h"

#include "core/screen/grid_column.h"
#include "platform/db/db_error.h"
#include "platform/db/scaled_integer.h"
#include "platform/text/date_format.h"

#include <QDate>
#include <QDateTime>

namespace vqt {

SqlRowsModel::SqlRowsModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void SqlRowsModel::setRows(SqlRows rows)
{
    // A reset, because both the row count and the column count may change.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void SqlRowsModel::setColumns(QList<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

int SqlRowsModel::rowsColumn(int column) const
{
    // With no columns set, the mapping is the identity.
    if (m_columns.isEmpty())
        return column;
    // A field the select list lacks gives -1, and such a column shows empty cells.
    return column >= 0 && column < m_columns.size() ? m_rows.columnIndex(m_columns.at(column).field) : -1;
}

int SqlRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SqlRowsModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns.isEmpty() ? int(m_rows.columns().size()) : int(m_columns.size());
}

QVariant SqlRowsModel::data(const QModelIndex &index, int role) const
{
    const int column = rowsColumn(index.column());
    if (!index.isValid() || role != Qt::DisplayRole || column < 0)
        return {};
    const QVariant &value = m_rows.value(index.row(), column);
    // Dates the Brazilian way whatever the host's locale.
    if (value.typeId() == QMetaType::QDate)
        return formatDate(QStringLiteral("dd/mm/yyyy"), value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), value.toDateTime());
    // Amounts (two decimals) as pt-BR money, "#,##0.00".
    if (!value.isNull() && m_rows.columnScale(column) == 2) {
        try {
            return moneyText(scaledInteger(value, 2));
        } catch (const DbError &) {
            // A value that cannot be read as a scaled integer is shown as it came.
            return value;
        }
    }
    return value;
}

QVariant SqlRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (m_columns.isEmpty())
            return m_rows.columns().value(section);
        const GridColumn c = m_columns.value(section);
        // An untitled column is headed by its field name.
        return c.title.isEmpty() ? c.field : c.title;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vqt

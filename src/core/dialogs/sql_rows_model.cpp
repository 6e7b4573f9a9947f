#include "core/dialogs/sql_rows_model.h"

#include "platform/text/date_format.h"

#include <QDate>
#include <QDateTime>

namespace vqt {

SqlRowsModel::SqlRowsModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void SqlRowsModel::setRows(SqlRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SqlRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SqlRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.columns().size());
}

QVariant SqlRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const QVariant &value = m_rows.value(index.row(), index.column());
    // Dates the Brazilian way whatever the host's locale.
    if (value.typeId() == QMetaType::QDate)
        return formatDate(QStringLiteral("dd/mm/yyyy"), value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), value.toDateTime());
    return value;
}

QVariant SqlRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rows.columns().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vqt

#pragma once

#include "platform/db/sql_rows.h"

#include <QAbstractTableModel>

namespace vqt {

// A read-only table model over the rows a SELECT returned, for grids that only show and
// pick rows. Column titles are the select list's names.
class SqlRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SqlRowsModel(QObject *parent = nullptr);

    void setRows(SqlRows rows);
    const SqlRows &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SqlRows m_rows;
};

} // namespace vqt

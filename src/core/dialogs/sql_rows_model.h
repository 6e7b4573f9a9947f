#pragma once

#include "core/screen/grid_column.h"
#include "platform/db/sql_rows.h"

#include <QAbstractTableModel>
#include <QList>

namespace vqt {

// A read-only table model over the rows a SELECT returned, for grids that only show and
// pick rows. Column titles are the select list's names, unless columns are set: then the
// grid shows those, in that order, with their titles.
class SqlRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SqlRowsModel(QObject *parent = nullptr);

    void setRows(SqlRows rows);
    const SqlRows &rows() const { return m_rows; }
    // Only `field` and `title` of each column count; an empty list shows every column.
    void setColumns(QList<GridColumn> columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The rows' column shown in the grid's column; -1 when the rows lack it.
    int rowsColumn(int column) const;

    SqlRows m_rows;
    QList<GridColumn> m_columns;
};

} // namespace vqt

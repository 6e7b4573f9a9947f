#pragma once

#include "core/screen/grid_column.h"
#include "platform/memtable/mem_table.h"

#include <QAbstractTableModel>
#include <QList>
#include <vector>

namespace vqt {

// The editable table model of a grid over an in-memory table (a QueryTable of a screen's
// data module), as the family's data-aware grid shows its dataset: one grid row per
// visible row of the table, in the table's order, plus the row being inserted (where the
// table puts it); the table's cursor is the grid's current row.
//
//   QueryTableModel model(&dm.CdsEntidade, { { "COD_VQT", "Cód. VQT/ZQ" },
//                                            { "NOME", "Nome da Entidade", true } });
//
// The model follows the table: whatever the module does to it (open, close, refresh,
// append, edit, post, cancel, a filter or an index) shows at once, through the table's
// observers. An edited cell is written to the table's current row: the cursor moves to the
// cell's row (posting a pending edit there), the row enters Edit state and the field takes
// the typed text (pt-BR, "" is null); a text the field refuses, or a post the table
// refuses, is explained by the application-wide handler and the cell keeps its value.
// A cell is editable unless its column is read only; whether the grid lets the user edit
// is the view's choice (its edit triggers: ControlaTela's "GRID" "OPTIONS").
class QueryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        FieldNameRole = Qt::UserRole + 1, // the column's field name (data and headerData)
        EditMaskRole, // the column's edit mask (GridColumn::editMask)
        MaxLengthRole, // the characters a text field holds (0: no limit)
    };

    // An empty column list shows every field of the table, titled by its name.
    explicit QueryTableModel(MemTable *table, QList<GridColumn> columns = {}, QObject *parent = nullptr);
    ~QueryTableModel() override;

    MemTable *table() const { return m_table; }
    const QList<GridColumn> &columns() const { return m_columns; }
    void setColumns(QList<GridColumn> columns);
    // The column's definition (of the table's fields when the list is empty).
    GridColumn column(int column) const;

    // The grid row of the table's cursor (the row in Insert state while there is one); -1
    // when the table is closed or empty.
    int currentRow() const;
    // Moves the table's cursor to the grid row. Raises what the table raises when it must
    // post a pending edit first and refuses.
    void moveTo(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // The table's cursor moved (or the rows changed): the grid's current row is now `row`.
    void currentRowChanged(int row);
    // The table is about to post its current row (grid row `row`): whatever refuses the
    // post is explained with that row in sight.
    void rowPosting(int row);

private:
    void onTableEvent(MemTable::Event event, int field);
    void resolveFields();
    void reset();
    int fieldOf(int column) const;
    // The table's visible row of a grid row; -1 for the row being inserted.
    int tableRow(int row) const;

    MemTable *m_table;
    int m_observer = 0;
    QList<GridColumn> m_columns;
    std::vector<int> m_fields; // field index of each shown column
    int m_rowCount = 0; // as last announced to the views
};

} // namespace vqt

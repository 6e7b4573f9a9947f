#pragma once

#include "core/screen/grid_column.h"
#include "core/screen/grid_painter.h"

#include <QTableView>
#include <vector>

namespace vqt {

class MemTable;
class QueryTableModel;

// A grid over an in-memory table (the family's data-aware grid): a QTableView with a
// QueryTableModel and the GridPainter, whose current row and the table's cursor follow
// each other. Clicking another row moves the table's cursor there (posting a pending
// edit; a post the table refuses is explained and the grid stays on the row). Whoever
// posts the row (a click elsewhere, a screen's "Fechar"), the grid shows it as its current
// row before a refusal is explained; Esc in the grid cancels the row's edit. It starts
// read only with whole-row selection; ControlaTela's "GRID" "OPTIONS" switches editing.
//
//   DbGrid1 = new DataGrid;
//   DbGrid1->setTable(&dm->CdsFundos, { { "FUNDO", "Fundo", true }, { "COD_VQT", "Cód. VQT/ZQ" } });
//   DbGrid1->setColours(GridColours::registry());
//   connect(DbGrid1, &QTableView::doubleClicked, Alterar, &QPushButton::click);
class DataGrid : public QTableView
{
    Q_OBJECT

public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Shows `table` (nullptr: nothing) with the columns (empty: every field).
    void setTable(MemTable *table, QList<GridColumn> columns = {});
    QueryTableModel *tableModel() const { return m_model; }

    void setColours(GridColours colours);
    GridPainter *painter() const { return m_painter; }

    // For grids whose fields together are wider than the screen: the last column takes
    // what the others leave (never running past the grid's edge), and with `maxChars` > 0
    // a column without a width of its own is at most that many characters wide. Once the
    // table has rows, a column without a width of its own that is not typed in is no wider
    // than its texts (a short code in a wide field), and the room the last column does not
    // need for its texts widens the columns whose texts are cut, up to their field's width.
    void setFitColumns(int maxChars = 0);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // Esc on a row being edited or inserted cancels that edit (an open cell editor is
    // closed first by its own Esc); otherwise Esc goes on to the window.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Every column is at least as wide as the header needs to show its caption whole (a
    // width of its own included). A caption cut all the same (a column narrowed by hand)
    // shows whole on hover: captionToolTip() is what the header's tip then says, empty while
    // the caption shows whole.
    int captionWidth(int column) const;
    QString captionToolTip(int column) const;
    void followCursor(int row);
    void showPostingRow(int row);
    void moveCursorTo(int row);
    void sizeColumns();
    // Sets the widths sizeColumns() chose, sharing out the room of a grid that fits.
    void applyWidths();
    void fitLastColumn();

    QueryTableModel *m_model = nullptr;
    GridPainter *m_painter = nullptr;
    bool m_following = false;
    int m_fitChars = -1; // < 0: the columns as their fields
    std::vector<int> m_widths; // by column: its width, and what its texts would take
    std::vector<int> m_wants;
};

} // namespace vqt

#pragma once

#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>

namespace vqt {

// How a grid paints its cells. Text is always black.
struct GridColours
{
    QColor oddRows; // rows with an odd record number (the first, the third...)
    QColor evenRows; // invalid: the window colour
    QColor selected; // selected cells and the focused cell
    // The cells of the current row take the selected colour too.
    bool currentRow = false;
    // Columns always painted in the window colour, by field name (compared in upper case).
    QStringList plainFields;

    // The entity and fund registries: RGB(215,233,227) and the window colour, selected or
    // focused cells RGB(255,204,102).
    static GridColours registry();
    // The public-works screens and their lookups: 15134703 (239,239,230) on odd rows,
    // 15726583 (247,247,239) on even ones, selected or focused cells 10280695 (247,222,156).
    static GridColours works();
    // The code-mapping grids: RGB(234,244,234) and the window colour, the current row's
    // cells and selected cells RGB(247,222,156), the court-code column(s) in the window colour.
    static GridColours mapping(const QStringList &courtCodeFields);
};

// The one painter of the program's grids: paints each cell's background from a colour set
// and its text in black, whatever the model (the editable QueryTableModel of the data
// modules, the lookups' SqlRowsModel). The column's field name is read from the model's
// QueryTableModel::FieldNameRole (header data, for plainFields). Cell editors are the
// standard ones; a column with an edit mask (QueryTableModel::EditMaskRole) edits through
// a masked line edit, and one where nothing was typed stores null. A grid that filters keys or paints further installs its own event
// filter or derives from this painter.
class GridPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridPainter(GridColours colours, QObject *parent = nullptr);

    const GridColours &colours() const { return m_colours; }
    void setColours(GridColours colours) { m_colours = std::move(colours); }

    // The background of the cell as painted.
    QColor background(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A masked cell left with only the mask's literals stores null.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // A cell too narrow for its text shows the whole text on hover (unless the model gives
    // a tooltip of its own).
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    GridColours m_colours;
};

} // namespace vqt

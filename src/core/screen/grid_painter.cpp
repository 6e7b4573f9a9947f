/*
 * Paints the program's grid cells from a GridColours set. background() picks the fill in a fixed
 * order: a plain-field column first, then highlighting, then alternating rows. paint() fills that
 * colour and lets the style draw only black text. helpEvent shows clipped text as a tooltip.
 * createEditor and setModelData give masked or length-limited line editors and turn an unfilled
 * mask into null.
 */
#include "core/screen/grid_painter.h"

#include "core/dialogs/edit_mask.h"
#include "core/screen/query_table_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

namespace vqt {

GridColours GridColours::registry()
{
    // The values follow the aggregate order: oddRows, evenRows, selected, currentRow, plainFields.
    // An invalid evenRows means the window colour.
    return { QColor(215, 233, 227), QColor(), QColor(255, 204, 102), false, {} };
}

GridColours GridColours::works()
{
    return { QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156), false, {} };
}

GridColours GridColours::mapping(const QStringList &courtCodeFields)
{
    return { QColor(234, 244, 234), QColor(), QColor(247, 222, 156), true, courtCodeFields };
}

GridPainter::GridPainter(GridColours colours, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_colours(std::move(colours))
{ }

QColor GridPainter::background(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QColor window = QApplication::palette().color(QPalette::Base);
    if (!m_colours.plainFields.isEmpty()) {
        // The field name comes from the header's FieldNameRole and is upper-cased so plainFields
        // match regardless of case. A plain column ignores selection and row colours.
        const QString field = index.model()
                                  ->headerData(index.column(), Qt::Horizontal, QueryTableModel::FieldNameRole)
                                  .toString()
                                  .toUpper();
        for (const QString &plain : m_colours.plainFields)
            if (plain.toUpper() == field)
                return window;
    }
    // A cell is highlighted when selected or focused. With currentRow set, any cell on the view's
    // current row is highlighted as well.
    bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    if (!highlighted && m_colours.currentRow) {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            highlighted = view->currentIndex().isValid() && view->currentIndex().row() == index.row();
    }
    // When selected is invalid, highlighted cells keep their row colour.
    if (highlighted && m_colours.selected.isValid())
        return m_colours.selected;
    // Record numbers start at 1: the first row is odd.
    const QColor &rowColour = index.row() % 2 == 0 ? m_colours.oddRows : m_colours.evenRows;
    return rowColour.isValid() ? rowColour : window;
}

void GridPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QColor fill = background(option, index);
    // opt.rect is used here because initStyleOption has filled in the option for this index.
    painter->fillRect(opt.rect, fill);
    // The style draws only the text now: no selection or focus decoration over the colours.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    // The style's own background pass then paints the same colour instead of a palette colour.
    opt.backgroundBrush = fill;
    // The text stays black in both the normal and the highlighted palette roles, whatever the
    // fill.
    opt.palette.setColor(QPalette::Text, Qt::black);
    opt.palette.setColor(QPalette::HighlightedText, Qt::black);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

bool GridPainter::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Only tooltip events on valid cells without a model tooltip are handled here; everything else
    // goes to the base delegate.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid()
        || index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The text's width on one line, whether or not the view wraps it.
    QStyleOptionViewItem oneLine = option;
    // An empty rect and no wrapping make sizeHint measure the whole text on one line instead of
    // fitting it to the cell.
    oneLine.rect = QRect();
    oneLine.features &= ~QStyleOptionViewItem::WrapText;
    const QString text = index.data(Qt::DisplayRole).toString();
    // For example, text measuring 140 px in a 100 px cell shows a tooltip tied to the cell's rect.
    // Otherwise any tooltip left from another cell is hidden. Both paths report the event as
    // handled.
    if (!text.isEmpty() && sizeHint(oneLine, index).width() > option.rect.width())
        QToolTip::showText(event->globalPos(), text, view, option.rect);
    else
        QToolTip::hideText();
    return true;
}

QWidget *GridPainter::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Editors that are not line edits are returned as the base delegate made them.
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return editor;
    const QString mask = index.data(QueryTableModel::EditMaskRole).toString();
    if (!mask.isEmpty()) {
        // A mask takes precedence; the field's maximum length applies only to unmasked columns.
        edit->setInputMask(qtInputMask(mask));
    } else if (const int length = index.data(QueryTableModel::MaxLengthRole).toInt(); length > 0) {
        // As a form's edit does: what the field cannot hold is never typed, rather than cut
        // when the row is stored.
        edit->setMaxLength(length);
    }
    return editor;
}

void GridPainter::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString mask = index.data(QueryTableModel::EditMaskRole).toString();
    auto *edit = qobject_cast<QLineEdit *>(editor);
    // Only for a masked line edit whose text holds no typed place. The empty string sent here is
    // what QueryTableModel::setData stores as null.
    if (edit && !mask.isEmpty() && maskTextIsBlank(mask, edit->text())) {
        // Nothing typed: no value, not the mask's bare literals.
        model->setData(index, QString(), Qt::EditRole);
        return;
    }
    // Otherwise the standard delegate writes the editor's value to the model.
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace vqt

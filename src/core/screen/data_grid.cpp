#include "core/screen/data_grid.h"

#include "core/errors/error_handling.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <exception>

namespace vqt {

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_painter(new GridPainter(GridColours::works(), this))
{
    setItemDelegate(m_painter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // Rows are one line high: a long text is cut at the cell's edge, not wrapped onto a
    // line nobody sees (and measured on one line when columns are sized).
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->viewport()->installEventFilter(this);
}

DataGrid::~DataGrid() = default;

void DataGrid::setTable(MemTable *table, QList<GridColumn> columns)
{
    QueryTableModel *old = m_model;
    m_model = table ? new QueryTableModel(table, std::move(columns), this) : nullptr;
    setModel(m_model);
    delete old;
    if (!m_model)
        return;
    connect(m_model, &QueryTableModel::currentRowChanged, this, &DataGrid::followCursor);
    connect(m_model, &QueryTableModel::rowPosting, this, &DataGrid::showPostingRow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::sizeColumns);
    sizeColumns();
    followCursor(m_model->currentRow());
}

void DataGrid::setColours(GridColours colours)
{
    m_painter->setColours(std::move(colours));
    viewport()->update();
}

void DataGrid::sizeColumns()
{
    m_widths.clear();
    m_wants.clear();
    if (!m_model)
        return;
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const MemTable *table = m_model->table();
    const bool rows = m_model->rowCount() > 0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn column = m_model->column(c);
        const int caption = captionWidth(c);
        const QString title = m_model->headerData(c, Qt::Horizontal).toString();
        const int field = table ? table->fieldIndex(column.field) : -1;
        const int size = field >= 0 ? table->fieldDefs()[size_t(field)].size : 0;
        const int chars = std::clamp(std::max(int(title.size()), size > 0 ? size : 10), 4, 40);
        const int fieldWidth = std::max(caption, chars * digit + 12);
        int width = column.width > 0 ? column.width : fieldWidth;
        if (column.width <= 0 && m_fitChars > 0)
            width = std::min(width, m_fitChars * digit + 12);
        // Never narrower than its caption, a width of its own included: a heading is read whole.
        width = std::max(width, caption);
        int want = width;
        if (m_fitChars >= 0 && column.width <= 0 && rows) {
            // In a grid that must fit: a column the user does not type in is no wider than
            // its texts, and one whose texts are cut would take up to its field's width.
            const int texts = std::max(caption, sizeHintForColumn(c));
            const bool typed = editTriggers() != QAbstractItemView::NoEditTriggers
                && (m_model->flags(m_model->index(0, c)) & Qt::ItemIsEditable);
            if (!typed)
                width = std::min(width, texts);
            want = std::max(width, std::min(texts, fieldWidth));
        }
        m_widths.push_back(width);
        m_wants.push_back(want);
    }
    applyWidths();
}

void DataGrid::applyWidths()
{
    if (!m_model || int(m_widths.size()) != m_model->columnCount())
        return;
    std::vector<int> widths = m_widths;
    const QHeaderView *header = horizontalHeader();
    int last = int(widths.size()) - 1;
    while (last >= 0 && header->isSectionHidden(last))
        --last;
    if (m_fitChars >= 0 && last >= 0) {
        // The room the last column leaves beyond what its texts want goes to the columns
        // whose texts are cut, each up to what it wants, the smaller wants met first.
        int room = viewport()->width() - std::max(m_wants[size_t(last)], widths[size_t(last)]);
        std::vector<std::pair<int, int>> lacking; // (what it lacks, column)
        for (int c = 0; c < last; ++c) {
            if (header->isSectionHidden(c))
                continue;
            room -= widths[size_t(c)];
            if (m_wants[size_t(c)] > widths[size_t(c)])
                lacking.emplace_back(m_wants[size_t(c)] - widths[size_t(c)], c);
        }
        std::sort(lacking.begin(), lacking.end());
        for (size_t i = 0; i < lacking.size() && room > 0; ++i) {
            const int share = room / int(lacking.size() - i);
            const int given = std::min(lacking[i].first, share);
            widths[size_t(lacking[i].second)] += given;
            room -= given;
        }
    }
    for (int c = 0; c < int(widths.size()); ++c)
        setColumnWidth(c, widths[size_t(c)]);
    fitLastColumn();
}

int DataGrid::captionWidth(int column) const
{
    // The header's own measure: its font (bold, as a highlighted caption), margins and sort
    // arrow. Counting characters of the grid's font falls short of it.
    return horizontalHeader()->sectionSizeHint(column);
}

QString DataGrid::captionToolTip(int column) const
{
    const QHeaderView *header = horizontalHeader();
    if (!m_model || column < 0 || column >= header->count() || header->isSectionHidden(column)
        || header->sectionSize(column) >= captionWidth(column))
        return QString();
    return m_model->headerData(column, Qt::Horizontal).toString().trimmed();
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched == horizontalHeader()->viewport()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = captionToolTip(horizontalHeader()->logicalIndexAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, horizontalHeader());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void DataGrid::fitLastColumn()
{
    if (m_fitChars < 0 || !m_model)
        return;
    QHeaderView *header = horizontalHeader();
    int last = header->count() - 1;
    while (last >= 0 && header->isSectionHidden(last))
        --last;
    if (last < 0)
        return;
    setColumnWidth(last, std::max(captionWidth(last), viewport()->width() - header->sectionPosition(last)));
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The room of a grid that fits is shared out again at its new width.
    if (m_fitChars >= 0 && event->size().width() != event->oldSize().width())
        applyWidths();
}

void DataGrid::setFitColumns(int maxChars)
{
    m_fitChars = std::max(maxChars, 0);
    sizeColumns();
}

void DataGrid::followCursor(int row)
{
    if (!m_model || row < 0 || row == currentIndex().row())
        return;
    m_following = true;
    const int column = std::max(currentIndex().column(), 0);
    setCurrentIndex(m_model->index(row, column));
    m_following = false;
}

void DataGrid::showPostingRow(int row)
{
    if (!m_model || row < 0)
        return;
    followCursor(row);
    scrollTo(m_model->index(row, std::max(currentIndex().column(), 0)));
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    MemTable *table = m_model ? m_model->table() : nullptr;
    const bool editing = table && table->isActive()
        && (table->state() == MemTable::State::Edit || table->state() == MemTable::State::Insert);
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && editing
        && editTriggers() != QAbstractItemView::NoEditTriggers) {
        table->cancel();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !m_model || !current.isValid() || current.row() == m_model->currentRow())
        return;
    const MemTable *table = m_model->table();
    if (table && table->state() == MemTable::State::Browse) {
        moveCursorTo(current.row());
        return;
    }
    // Leaving a row being edited posts it, which resets the rows: not inside the view's own
    // change of row, but right after it.
    const int row = current.row();
    QTimer::singleShot(0, this, [this, row] {
        if (currentIndex().row() == row)
            moveCursorTo(row);
    });
}

void DataGrid::moveCursorTo(int row)
{
    try {
        m_model->moveTo(row);
    } catch (...) {
        // The refused row is the current one before its message is shown.
        followCursor(m_model->currentRow());
        reportException(std::current_exception());
    }
    followCursor(m_model->currentRow());
}

} // namespace vqt

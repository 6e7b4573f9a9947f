#include "core/screen/data_grid.h"

#include "core/errors/error_handling.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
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
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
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
    if (!m_model)
        return;
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const MemTable *table = m_model->table();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn column = m_model->column(c);
        int width = column.width;
        if (width <= 0) {
            const QString title = m_model->headerData(c, Qt::Horizontal).toString();
            const int field = table ? table->fieldIndex(column.field) : -1;
            const int size = field >= 0 ? table->fieldDefs()[size_t(field)].size : 0;
            const int chars = std::clamp(std::max(int(title.size()), size > 0 ? size : 10), 4, 40);
            width = chars * digit + 12;
            if (m_fitChars > 0) {
                const int caption
                    = fontMetrics().horizontalAdvance(title.trimmed()) + 2 * fontMetrics().averageCharWidth();
                width = std::max(caption, std::min(width, m_fitChars * digit + 12));
            }
        }
        setColumnWidth(c, width);
    }
    fitLastColumn();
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
    const QString title = m_model->headerData(last, Qt::Horizontal).toString().trimmed();
    const int caption = fontMetrics().horizontalAdvance(title) + 2 * fontMetrics().averageCharWidth();
    setColumnWidth(last, std::max(caption, viewport()->width() - header->sectionPosition(last)));
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitLastColumn();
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

#include "core/screen/query_table_model.h"

#include "core/errors/error_handling.h"

#include <exception>

namespace vqt {

QueryTableModel::QueryTableModel(MemTable *table, QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_columns(std::move(columns))
{
    if (m_table)
        m_observer
            = m_table->addObserver([this](MemTable::Event event, int field) { onTableEvent(event, field); });
    resolveFields();
    m_rowCount = rowCount();
}

QueryTableModel::~QueryTableModel()
{
    if (m_table)
        m_table->removeObserver(m_observer);
}

void QueryTableModel::setColumns(QList<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    resolveFields();
    m_rowCount = rowCount();
    endResetModel();
}

void QueryTableModel::resolveFields()
{
    m_fields.clear();
    if (!m_table)
        return;
    // Messages about a field name it as the grid's title does.
    for (const GridColumn &c : m_columns)
        if (!c.title.trimmed().isEmpty())
            m_table->setDisplayLabel(c.field, c.title.trimmed());
    if (m_columns.isEmpty()) {
        for (int i = 0; i < m_table->fieldCount(); ++i)
            m_fields.push_back(i);
        return;
    }
    // A column whose field the table lacks (not open yet) shows nothing.
    for (const GridColumn &c : m_columns)
        m_fields.push_back(m_table->fieldIndex(c.field));
}

GridColumn QueryTableModel::column(int column) const
{
    if (!m_columns.isEmpty())
        return m_columns.value(column);
    GridColumn c;
    const int field = fieldOf(column);
    if (field >= 0)
        c.field = m_table->fieldDefs()[size_t(field)].name;
    return c;
}

int QueryTableModel::fieldOf(int column) const
{
    return column >= 0 && size_t(column) < m_fields.size() ? m_fields[size_t(column)] : -1;
}

void QueryTableModel::reset()
{
    beginResetModel();
    resolveFields();
    m_rowCount = rowCount();
    endResetModel();
}

void QueryTableModel::onTableEvent(MemTable::Event event, int)
{
    switch (event) {
    case MemTable::Event::Destroyed:
        beginResetModel();
        m_table = nullptr;
        m_fields.clear();
        m_rowCount = 0;
        endResetModel();
        return;
    case MemTable::Event::DataReset:
        reset();
        break;
    case MemTable::Event::StateChanged:
    case MemTable::Event::FieldChanged: {
        // A row appearing or going (insert, cancel of an insert) moves the rows below it.
        if (rowCount() != m_rowCount) {
            reset();
            break;
        }
        const int row = currentRow();
        if (row >= 0 && columnCount() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        if (event == MemTable::Event::FieldChanged)
            return;
        break;
    }
    case MemTable::Event::CursorMoved:
        break;
    case MemTable::Event::UpdateRecord:
        // Told even while a run has the controls disabled: the rows shown may be stale then.
        if (!m_table->controlsDisabled() && rowCount() == m_rowCount)
            Q_EMIT rowPosting(currentRow());
        return;
    }
    Q_EMIT currentRowChanged(currentRow());
}

int QueryTableModel::currentRow() const
{
    if (!m_table || !m_table->isActive())
        return -1;
    const int inserting = m_table->insertPosition();
    if (inserting >= 0)
        return inserting;
    return m_table->isEmpty() ? -1 : m_table->recNo() - 1;
}

int QueryTableModel::tableRow(int row) const
{
    const int inserting = m_table ? m_table->insertPosition() : -1;
    if (inserting < 0 || row < inserting)
        return row;
    return row == inserting ? -1 : row - 1;
}

void QueryTableModel::moveTo(int row)
{
    if (!m_table || !m_table->isActive() || row == currentRow() || row < 0 || row >= rowCount())
        return;
    // Leaving a row being edited or inserted posts it first, which may move rows around:
    // the target is found again by its bookmark.
    const qint64 target = m_table->bookmarkAt(tableRow(row));
    m_table->checkBrowseMode();
    m_table->gotoBookmark(target);
}

int QueryTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_table || !m_table->isActive())
        return 0;
    return m_table->recordCount() + (m_table->insertPosition() >= 0 ? 1 : 0);
}

int QueryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant QueryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_table || !m_table->isActive())
        return {};
    const int field = fieldOf(index.column());
    if (role == FieldNameRole)
        return field >= 0 ? m_table->fieldDefs()[size_t(field)].name : QVariant();
    if (role == EditMaskRole)
        return column(index.column()).editMask;
    if (field < 0)
        return {};
    const FieldDef &def = m_table->fieldDefs()[size_t(field)];
    if (role == MaxLengthRole)
        return def.isText() && def.size > 0 ? def.size : 0;
    if (role == Qt::TextAlignmentRole)
        return def.isNumeric() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // The row being inserted is the table's current row (-1). The editor starts from the
    // plain text ("1234,5"), the cell shows the column's format ("1.234,50").
    const QVariant stored = m_table->storedValue(tableRow(index.row()), field);
    return role == Qt::DisplayRole ? fieldGridText(def, stored) : fieldDisplayText(def, stored);
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn c = column(section);
    if (role == Qt::DisplayRole)
        return c.title.isEmpty() ? c.field : c.title;
    if (role == FieldNameRole)
        return c.field;
    return {};
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int field = fieldOf(index.column());
    if (m_table && field >= 0 && !column(index.column()).readOnly
        && m_table->fieldDefs()[size_t(field)].kind == FieldKind::Data)
        f |= Qt::ItemIsEditable;
    return f;
}

bool QueryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !m_table || !m_table->isActive())
        return false;
    const QString text = value.toString();
    // Leaving a cell as it was neither starts an edit nor marks the row changed.
    if (text == data(index, Qt::EditRole).toString())
        return false;
    try {
        moveTo(index.row());
        if (m_table->state() == MemTable::State::Browse)
            m_table->edit();
        // An emptied cell is no value: null, as the model promises, not an empty text.
        if (text.isEmpty())
            m_table->field(fieldOf(index.column())).setValue(QVariant());
        else
            m_table->field(fieldOf(index.column())).setAsString(text);
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
    return true;
}

} // namespace vqt

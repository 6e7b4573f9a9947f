/*
 * Table model over an in-memory list of generated-file entries, shown in four columns. Rows are
 * only appended with addEntry or all dropped by clear. Each setter changes one row and signals
 * dataChanged for just the columns it touched. An entry's state number is both its index into the
 * icon list and its Qt::UserRole value.
 */
#include "submission/generated_files_list.h"

namespace vqt {

GeneratedFilesList::GeneratedFilesList(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int GeneratedFilesList::addEntry(const QString &caption, const QString &filePath)
{
    const int row = count();
    beginInsertRows({}, row, row);
    // A new entry starts as BeingFilled, with empty lines, date and size and no failure text.
    m_entries.append({ caption, filePath, {}, {}, {}, State::BeingFilled, {} });
    endInsertRows();
    return row;
}

void GeneratedFilesList::setDetails(int row, const QString &lines, const QString &date, const QString &size)
{
    // The row is not checked here. It must be one returned by addEntry since the last clear.
    Entry &e = m_entries[row];
    e.lines = lines;
    e.date = date;
    e.size = size;
    Q_EMIT dataChanged(index(row, 1), index(row, 3));
}

void GeneratedFilesList::setState(int row, State state)
{
    m_entries[row].state = state;
    Q_EMIT dataChanged(index(row, 0), index(row, 0));
}

void GeneratedFilesList::markUnfinishedAsFailed(const QString &reason)
{
    for (int row = 0; row < count(); ++row) {
        Entry &e = m_entries[row];
        // Rows that already reached Generated or CreatedWithErrors keep their state. Only rows
        // still being filled take the problem state and the tooltip.
        if (e.state != State::BeingFilled)
            continue;
        e.state = State::RetrievalProblems;
        e.failure = reason;
        Q_EMIT dataChanged(index(row, 0), index(row, 3));
    }
}

void GeneratedFilesList::clear()
{
    // An empty list skips the model reset, so attached views are not reset for nothing.
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void GeneratedFilesList::setStateIcons(const QList<QIcon> &icons)
{
    m_icons = icons;
    // The check is needed because with no rows index(count() - 1, 0) would be invalid. Otherwise
    // column 0 of every row is refreshed so views pick up the new pictures.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(count() - 1, 0));
}

int GeneratedFilesList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int GeneratedFilesList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant GeneratedFilesList::data(const QModelIndex &index, int role) const
{
    // Indexes past the last row return an empty value.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Entry &e = m_entries.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return e.caption;
        case 1:
            return e.lines;
        case 2:
            return e.date;
        case 3:
            return e.size;
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == 0) {
        const int state = int(e.state);
        // With fewer icons than states, the higher states show no picture. For example, two icons
        // give none for BeingFilled (3).
        return state < m_icons.size() ? QVariant(m_icons.at(state)) : QVariant();
    }
    // Gives the raw state number to code that reads the model rather than the picture.
    if (role == Qt::UserRole)
        return int(e.state);
    if (role == Qt::ToolTipRole && !e.failure.isEmpty())
        return e.failure;
    return {};
}

QVariant GeneratedFilesList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return QStringLiteral("Arquivo Gerado");
    case 1:
        return QStringLiteral("Linhas");
    case 2:
        return QStringLiteral("Data");
    case 3:
        return QStringLiteral("Tamanho");
    default:
        return {};
    }
}

} // namespace vqt

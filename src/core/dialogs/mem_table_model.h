#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariantList>
#include <utility>

namespace vqt {

class MemTable;

// A read-only grid model over an in-memory table: the rows its filter lets through, in
// its index order, with the columns given (field, title). The rows are read when the
// model is made and on reload(), so the grid never moves the table's cursor; the screen
// finds a grid row's record again by its bookmark.
class MemTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Columns = QList<std::pair<QString, QString>>; // field, title

    MemTableModel(MemTable &table, Columns columns, QObject *parent = nullptr);

    // Reads the table's visible rows again (an inactive table shows none).
    void reload();
    // The record of a grid row (0 when out of range), for MemTable::gotoBookmark.
    qint64 bookmarkAt(int row) const;
    // The grid row of a record; -1 when it is not shown.
    int rowOf(qint64 bookmark) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    MemTable &m_table;
    Columns m_columns;
    QList<qint64> m_bookmarks;
    QList<QStringList> m_rows;
};

} // namespace vqt

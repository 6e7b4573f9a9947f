#pragma once

#include <QList>
#include <QVariant>
#include <memory>
#include <vector>

namespace vqt {

// Where a row stands against the last merge of the change log.
enum class RowStatus { Unmodified, Inserted, Modified, Deleted };

struct Record
{
    qint64 id = 0; // stable while the table lives: bookmarks use it
    QVariantList values; // one slot per field of the table (calculated slots stay null)
    QVariantList original; // Modified and Deleted rows: the values before the first change
    RowStatus status = RowStatus::Unmodified;
    qint64 changeOrder = 0; // when the row first changed; orders the delta
};

// The rows of a table in their natural order (the order they were loaded, appended or
// inserted in), together with the change log: deleted rows stay here, flagged, until the
// log is merged, so that cancelling restores them where they were.
class RecordStore
{
public:
    RecordStore() = default;
    RecordStore(RecordStore &&) = default;
    RecordStore &operator=(RecordStore &&) = default;

    qsizetype size() const { return qsizetype(m_rows.size()); }
    void reserve(qsizetype rows) { m_rows.reserve(size_t(rows)); }
    Record *at(qsizetype i) const { return m_rows[size_t(i)].get(); }
    Record *findById(qint64 id) const;
    qsizetype indexOf(const Record *record) const;

    // Adds a row at the end (before == nullptr) or before `before`.
    Record *add(QVariantList values, RowStatus status, const Record *before = nullptr);
    // Adds a row exactly as a packet holds it (status and original values given).
    Record *addLogged(QVariantList values, RowStatus status, QVariantList original);

    void modify(Record *record, QVariantList values);
    // An inserted row disappears; any other is flagged Deleted with its original values.
    void remove(Record *record);

    int changeCount() const;
    // The changed rows (Inserted, Modified, Deleted) in the order they first changed.
    std::vector<const Record *> changes() const;
    void mergeChangeLog();
    void cancelUpdates();
    // Merges the log of the given rows only (those a partial apply wrote).
    void acceptChanges(const QList<qint64> &ids);
    void clear();

private:
    void accept(Record *record);

    std::vector<std::unique_ptr<Record>> m_rows;
    qint64 m_nextId = 1;
    qint64 m_nextChange = 1;
};

} // namespace vqt

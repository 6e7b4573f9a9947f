/*
 * Owns a table's rows in their natural order and keeps the change log on the rows themselves. Each
 * Record carries its status, its original values and a changeOrder stamp. add, modify and remove
 * move rows to Inserted, Modified or Deleted, taking a stamp from m_nextChange only on a row's
 * first change. changes() lists rows by that stamp. mergeChangeLog, cancelUpdates and
 * acceptChanges end the log for all or some rows: they drop or restore rows and return the rest to
 * Unmodified. Each row lives in its own unique_ptr, so a Record pointer stays valid until its row
 * is erased.
 */
#include "platform/memtable/record_store.h"

#include <QSet>
#include <algorithm>

namespace vqt {

// Linear search. Deleted rows are still held until a merge, so they are found too.
Record *RecordStore::findById(qint64 id) const
{
    for (const auto &r : m_rows) {
        if (r->id == id)
            return r.get();
    }
    return nullptr;
}

qsizetype RecordStore::indexOf(const Record *record) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].get() == record)
            return qsizetype(i);
    }
    return -1;
}

// Ids come from m_nextId and are never reset, clear() included. Unmodified rows keep changeOrder
// 0. A `before` that is not in the store appends the row.
Record *RecordStore::add(QVariantList values, RowStatus status, const Record *before)
{
    auto record = std::make_unique<Record>();
    record->id = m_nextId++;
    record->values = std::move(values);
    record->status = status;
    if (status != RowStatus::Unmodified)
        record->changeOrder = m_nextChange++;
    Record *raw = record.get();
    const qsizetype at = before ? indexOf(before) : -1;
    if (at < 0)
        m_rows.push_back(std::move(record));
    else
        m_rows.insert(m_rows.begin() + at, std::move(record));
    return raw;
}

// add() still gives the row a fresh changeOrder when `status` is not Unmodified.
Record *RecordStore::addLogged(QVariantList values, RowStatus status, QVariantList original)
{
    Record *record = add(std::move(values), status);
    record->original = std::move(original);
    return record;
}

// Only an Unmodified row saves its originals and takes a stamp. Later edits of a Modified row keep
// its first originals, and an Inserted row stays Inserted with no originals.
void RecordStore::modify(Record *record, QVariantList values)
{
    if (record->status == RowStatus::Unmodified) {
        record->original = record->values;
        record->status = RowStatus::Modified;
        record->changeOrder = m_nextChange++;
    }
    record->values = std::move(values);
}

// An Inserted row is erased and destroyed, so any raw pointer to it, such as one held by a
// RowView, must be dropped. A Modified row keeps the originals and stamp of its first change.
void RecordStore::remove(Record *record)
{
    if (record->status == RowStatus::Inserted) {
        const qsizetype at = indexOf(record);
        if (at >= 0)
            m_rows.erase(m_rows.begin() + at);
        return;
    }
    if (record->status == RowStatus::Unmodified) {
        record->original = record->values;
        record->changeOrder = m_nextChange++;
    }
    record->status = RowStatus::Deleted;
}

int RecordStore::changeCount() const
{
    return int(std::count_if(
        m_rows.begin(), m_rows.end(), [](const auto &r) { return r->status != RowStatus::Unmodified; }));
}

std::vector<const Record *> RecordStore::changes() const
{
    std::vector<const Record *> result;
    for (const auto &r : m_rows) {
        if (r->status != RowStatus::Unmodified)
            result.push_back(r.get());
    }
    // Stable, so rows with equal stamps keep their natural order.
    std::stable_sort(result.begin(), result.end(),
        [](const Record *a, const Record *b) { return a->changeOrder < b->changeOrder; });
    return result;
}

void RecordStore::accept(Record *record)
{
    record->status = RowStatus::Unmodified;
    record->original.clear();
    record->changeOrder = 0;
}

void RecordStore::mergeChangeLog()
{
    // Deleted rows are dropped for good before every remaining row is marked Unmodified.
    std::erase_if(m_rows, [](const auto &r) { return r->status == RowStatus::Deleted; });
    for (auto &r : m_rows)
        accept(r.get());
}

void RecordStore::cancelUpdates()
{
    // Inserted rows go away. Modified and Deleted rows get their original values back, and Deleted
    // rows reappear where they were because they were never removed.
    std::erase_if(m_rows, [](const auto &r) { return r->status == RowStatus::Inserted; });
    for (auto &r : m_rows) {
        if (r->status == RowStatus::Modified || r->status == RowStatus::Deleted)
            r->values = r->original;
        accept(r.get());
    }
}

// Ids not in the store are ignored. Rows not listed keep their log untouched.
void RecordStore::acceptChanges(const QList<qint64> &ids)
{
    const QSet<qint64> wanted(ids.begin(), ids.end());
    std::erase_if(
        m_rows, [&](const auto &r) { return r->status == RowStatus::Deleted && wanted.contains(r->id); });
    for (auto &r : m_rows) {
        if (wanted.contains(r->id))
            accept(r.get());
    }
}

// The id and change counters are not reset, so later rows never reuse an earlier id.
void RecordStore::clear()
{
    m_rows.clear();
}

} // namespace vqt

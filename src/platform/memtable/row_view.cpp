/*
 * Keeps non-owning Record pointers from a RecordStore, filtered by an Accepts predicate and sorted
 * by a RecordOrder, plus a cursor and its BOF/EOF flags. rebuild() recomputes the whole list.
 * place() and removeCurrent() patch it after one row changes and keep it sorted, which
 * lowerBound's binary search needs. moveTo() is where the position is clamped, and the navigation
 * methods set the flags around it. The pointers are raw, so the view must be rebuilt or patched
 * before the store erases a row it shows.
 */
#include "platform/memtable/row_view.h"

#include <algorithm>

namespace vqt {

void RowView::clear()
{
    m_rows.clear();
    moveTo(0);
}

void RowView::rebuild(
    const RecordStore &store, const RecordOrder &order, const Accepts &accepts, const Record *keep)
{
    m_rows.clear();
    m_rows.reserve(size_t(store.size()));
    for (qsizetype i = 0; i < store.size(); ++i) {
        Record *record = store.at(i);
        if (record->status != RowStatus::Deleted && accepts(record))
            m_rows.push_back(record);
    }
    // Without an active order, rows keep the store's natural order.
    if (order.isActive())
        order.sort(m_rows);
    const auto found = keep ? std::find(m_rows.begin(), m_rows.end(), keep) : m_rows.end();
    if (found != m_rows.end())
        moveTo(found - m_rows.begin());
    else
        first();
}

void RowView::place(
    Record *record, qsizetype hint, bool isNew, const RecordOrder &order, const Accepts &accepts)
{
    const auto before = [&order](const Record *a, const Record *b) { return order.compare(*a, *b) < 0; };
    if (!isNew) {
        // `hint` is only a shortcut when it already points at the record; otherwise the list is
        // searched.
        qsizetype at = hint >= 0 && hint < size() && m_rows[size_t(hint)] == record ? hint : -1;
        if (at < 0) {
            const auto found = std::find(m_rows.begin(), m_rows.end(), record);
            at = found == m_rows.end() ? -1 : found - m_rows.begin();
        }
        if (at >= 0) {
            // The row stays put if it is not below its predecessor and its successor is not below
            // it, so equal keys count as in order.
            const bool inOrder = !order.isActive()
                || ((at == 0 || !before(record, m_rows[size_t(at - 1)]))
                    && (at + 1 == size() || !before(m_rows[size_t(at + 1)], record)));
            if (inOrder && accepts(record)) {
                moveTo(at);
                return;
            }
            // The row is taken out and reinserted below. The old position becomes the hint, so an
            // unordered view puts it back in the same place.
            m_rows.erase(m_rows.begin() + at);
            hint = at;
        }
    }
    // A row that is no longer accepted is not shown, and the cursor goes to the clamped `hint`.
    if (!accepts(record)) {
        moveTo(hint);
        return;
    }
    // Unordered views insert at `hint` clamped to the list, so a hint of -1 inserts at the front.
    qsizetype pos = qBound<qsizetype>(0, hint, size());
    if (order.isActive())
        pos = std::upper_bound(m_rows.begin(), m_rows.end(), record, before) - m_rows.begin();
    m_rows.insert(m_rows.begin() + pos, record);
    moveTo(pos);
}

// Needs the cursor on a row. moveTo() clamps the old position, so removing the last row moves the
// cursor onto the new last row.
void RowView::removeCurrent()
{
    const qsizetype pos = m_pos;
    m_rows.erase(m_rows.begin() + pos);
    moveTo(pos);
    // Deleting the last row leaves the cursor past the end, so delete loops stop.
    m_eof = m_rows.empty() || pos >= size();
}

// Binary search that relies on m_rows being sorted by `order`, as rebuild() and place() keep it.
qsizetype RowView::lowerBound(const QVariantList &key, const RecordOrder &order) const
{
    return std::lower_bound(m_rows.begin(), m_rows.end(), key,
               [&order](const Record *r, const QVariantList &k) { return order.compareKey(*r, k) < 0; })
        - m_rows.begin();
}

qsizetype RowView::indexOfId(qint64 id) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->id == id)
            return qsizetype(i);
    }
    return -1;
}

void RowView::moveTo(qsizetype pos)
{
    // An empty view gets position -1 with both flags set. Otherwise the position is clamped: size
    // 5 and pos 9 give 4.
    m_pos = m_rows.empty() ? -1 : qBound<qsizetype>(0, pos, size() - 1);
    m_bof = m_eof = m_rows.empty();
}

void RowView::first()
{
    moveTo(0);
    // Set after moveTo(), which clears the flag.
    m_bof = true;
}

void RowView::last()
{
    moveTo(size() - 1);
    m_eof = true;
}

// On the last row the cursor stays put and EOF is set. BOF stays set only when the view is empty.
bool RowView::next()
{
    if (m_pos + 1 < size()) {
        moveTo(m_pos + 1);
        return true;
    }
    m_eof = true;
    m_bof = m_rows.empty();
    return false;
}

bool RowView::prior()
{
    if (m_pos > 0) {
        moveTo(m_pos - 1);
        return true;
    }
    m_bof = true;
    m_eof = m_rows.empty();
    return false;
}

} // namespace vqt

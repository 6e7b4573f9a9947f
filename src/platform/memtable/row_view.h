#pragma once

#include "platform/memtable/record_order.h"
#include "platform/memtable/record_store.h"

#include <functional>
#include <vector>

namespace vqt {

// The rows a table shows (those its filter lets through, in its index order, deleted rows
// left out) and the cursor over them, with the platform's BOF/EOF rules: first() sets
// BOF, next() past the last row sets EOF and stays on the last row, and so on.
class RowView
{
public:
    using Accepts = std::function<bool(Record *)>;

    void clear();
    // Shows the accepted rows of `store` in `order`; the cursor goes to `keep` when shown,
    // otherwise to the first row.
    void rebuild(
        const RecordStore &store, const RecordOrder &order, const Accepts &accepts, const Record *keep);
    // Shows a posted row: a new one at `hint` (or its place in the order); an edited one
    // stays where it is while it is still accepted and in order. The cursor goes to it,
    // or stays at `hint` when the row is no longer shown.
    void place(Record *record, qsizetype hint, bool isNew, const RecordOrder &order, const Accepts &accepts);
    void removeCurrent();
    // First position whose leading index fields are not below `key`.
    qsizetype lowerBound(const QVariantList &key, const RecordOrder &order) const;

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    Record *at(qsizetype i) const { return m_rows[size_t(i)]; }
    Record *current() const { return m_pos >= 0 ? m_rows[size_t(m_pos)] : nullptr; }
    qsizetype indexOfId(qint64 id) const;

    qsizetype pos() const { return m_pos; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void moveTo(qsizetype pos); // clamped; clears BOF and EOF unless empty
    void first();
    void last();
    bool next(); // false (and EOF) when already on the last row
    bool prior(); // false (and BOF) when already on the first row
    void setEof(bool eof) { m_eof = eof; }

private:
    std::vector<Record *> m_rows;
    qsizetype m_pos = -1;
    bool m_bof = true;
    bool m_eof = true;
};

} // namespace vqt

#pragma once

#include "platform/memtable/field_def.h"
#include "platform/memtable/record_store.h"

#include <QStringList>
#include <vector>

namespace vqt {

// A named index as the tables declare them: fields "A;B", optionally all descending or
// only the fields listed in `descFields`, optionally ignoring case.
struct IndexDef
{
    QString name;
    QString fields;
    QString descFields;
    bool descending = false;
    bool caseInsensitive = false;
};

// Splits "A; B;C;" into its field names (blanks and empty entries dropped).
QStringList splitFieldNames(const QString &names);

// An index resolved against a table's fields: compares rows, and rows with key values.
class RecordOrder
{
public:
    RecordOrder() = default;
    // Throws MemTableError when a field does not exist or is a calculated one.
    RecordOrder(const IndexDef &index, const std::vector<FieldDef> &fields, const QString &tableName);

    bool isActive() const { return !m_fields.empty(); }
    int keyCount() const { return int(m_fields.size()); }
    int fieldAt(int i) const { return m_fields[size_t(i)]; }
    const std::vector<int> &fieldIndexes() const { return m_fields; }

    int compare(const Record &a, const Record &b) const;
    // Sorts `rows` by this order; rows with equal keys keep their order. The same order as
    // compare(), reached by reading each row's keys once instead of at every comparison.
    void sort(std::vector<Record *> &rows) const;
    // Compares the first key.size() index fields of `record` with `key` (values already in
    // their stored form). With `partialLast`, a text key matches as a prefix.
    int compareKey(const Record &record, const QVariantList &key, bool partialLast = false) const;

private:
    const std::vector<FieldDef> *m_defs = nullptr;
    std::vector<int> m_fields;
    std::vector<bool> m_descending;
    bool m_caseInsensitive = false;
};

} // namespace vqt

#pragma once

#include "platform/memtable/field_def.h"
#include "platform/report/memory_data_source.h"

#include <vector>

namespace vqt {

class MemTable;

// The rows of an in-memory table as a report reads them: the rows its filter lets
// through, in its index order, each field by name. The rows are read once, when the
// source is made (or reloaded), so printing never moves the table's cursor while a
// screen shows it; the cursor is put back where it was. Fixed-point fields read as
// doubles holding their exact decimal value.
class MemTableDataSource : public MemoryDataSource
{
public:
    explicit MemTableDataSource(MemTable &table);

    // Reads the table's rows again.
    void reload();
    // The table's columns as read: their types and how many characters a text column holds.
    const std::vector<FieldDef> &fields() const { return m_fields; }

private:
    MemTable &m_table;
    std::vector<FieldDef> m_fields;
};

} // namespace vqt

#pragma once

#include "platform/report/memory_data_source.h"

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

private:
    MemTable &m_table;
};

} // namespace vqt

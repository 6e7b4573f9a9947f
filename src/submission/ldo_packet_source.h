#pragma once

#include <QString>
#include <functional>

namespace vqt {

class MemTable;

// Where the LDO annex packets of exercises up to 2013 come from: the packet files the LDO
// data-entry module left in the current data folder, named by their path there.
struct LdoPacketSource
{
    // True when the packet at `path` can be loaded.
    std::function<bool(const QString &path)> exists;
    // Loads the packet at `path` into `table`; throws when it cannot.
    std::function<void(MemTable &table, const QString &path)> load;

    // The packet files themselves, read where they lie and left there untouched: they
    // belong to the LDO data-entry module, which still reads them under their own names.
    static LdoPacketSource packetFiles();
};

} // namespace vqt

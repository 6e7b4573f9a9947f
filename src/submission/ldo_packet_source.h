#pragma once

#include <QString>
#include <functional>

namespace vqt {

class MemTable;

// Where the LDO annex packets of exercises up to 2013 come from: the packets the LDO
// data-entry module left, named by their path in the current data folder.
struct LdoPacketSource
{
    // True when the packet at `path` can be loaded.
    std::function<bool(const QString &path)> exists;
    // Loads the packet at `path` into `table`; throws when it cannot.
    std::function<void(MemTable &table, const QString &path)> load;

    // The packet files themselves.
    static LdoPacketSource files();
};

} // namespace vqt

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

    // The stored-packet store of DM (XML_DB_EXISTE, LOAD_XML_DB): a packet file dropped at
    // the path is imported into the store first. Needs DM.
    static LdoPacketSource storedPackets();
};

} // namespace vqt

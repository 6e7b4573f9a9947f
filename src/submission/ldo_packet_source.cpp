/*
 * Builds the source that reads packet files where they lie, with both callbacks converting the
 * path through nativePath: one checks for a regular file and the other loads it.
 */
#include "submission/ldo_packet_source.h"

#include "core/config_paths.h"
#include "platform/memtable/mem_table.h"

#include <QFileInfo>

namespace vqt {

LdoPacketSource LdoPacketSource::packetFiles()
{
    LdoPacketSource source;
    source.exists = [](const QString &path) { return QFileInfo(nativePath(path)).isFile(); };
    source.load = [](MemTable &table, const QString &path) { table.loadFromFile(nativePath(path)); };
    return source;
}

} // namespace vqt

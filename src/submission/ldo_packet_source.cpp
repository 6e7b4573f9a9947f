#include "submission/ldo_packet_source.h"

#include "core/app_error.h"
#include "core/data/tdm.h"

namespace vqt {
namespace {

TDM &dataModule()
{
    if (!DM)
        throw AppError(QStringLiteral("Módulo de dados não iniciado."));
    return *DM;
}

} // namespace

LdoPacketSource LdoPacketSource::storedPackets()
{
    LdoPacketSource source;
    source.exists = [](const QString &path) { return dataModule().XML_DB_EXISTE(path); };
    source.load = [](MemTable &table, const QString &path) { dataModule().LOAD_XML_DB(table, path); };
    return source;
}

} // namespace vqt

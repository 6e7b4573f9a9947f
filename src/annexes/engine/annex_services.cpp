#include "annexes/engine/annex_services.h"

#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "core/errors/error_handling.h"
#include "platform/db/connection.h"

namespace vqt {

AnnexServices AnnexServices::completed() const
{
    AnnexServices s = *this;
    if (!s.showError)
        s.showError = &defaultShowError;
    if (!s.previousExerciseAnswers)
        s.previousExerciseAnswers = &defaultPreviousExerciseAnswers;
    if (!s.loadPacket)
        s.loadPacket = &defaultLoadPacket;
    return s;
}

void AnnexServices::defaultShowError(const QString &message)
{
    TrataErroBanco(message);
}

bool AnnexServices::defaultPreviousExerciseAnswers(Connection *previous)
{
    if (!previous)
        return false;
    try {
        if (!previous->isOpen())
            previous->open();
        previous->select(QStringLiteral("select * from cadcli"));
        return true;
    } catch (const std::exception &) {
        // Any failure means the previous exercise is not there; the caller falls back.
        return false;
    }
}

bool AnnexServices::defaultLoadPacket(Connection &connection, const QString &name, MemTable &into)
{
    // LOAD_XML_DB on the given connection (the annexes read the previous exercise's packets
    // too); a load error is raised and the stored packet stays.
    TransactionDescriptor transaction(&connection);
    return StoredPackets(connection, transaction).load(into, name);
}

} // namespace vqt

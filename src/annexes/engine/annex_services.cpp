#include "annexes/engine/annex_services.h"

#include "core/messages.h"
#include "core/prompter.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"

#include <QFileInfo>

namespace vqt {

AnnexServices AnnexServices::completed() const
{
    AnnexServices s = *this;
    if (!s.showError) {
        Prompter *prompter = s.prompter;
        s.showError = [prompter](const QString &message) { defaultShowError(prompter, message); };
    }
    if (!s.previousExerciseAnswers)
        s.previousExerciseAnswers = &defaultPreviousExerciseAnswers;
    if (!s.loadPacket)
        s.loadPacket = &defaultLoadPacket;
    return s;
}

void AnnexServices::defaultShowError(Prompter *prompter, const QString &message)
{
    Mensagem(prompter ? *prompter : currentPrompter(), message, MessageKind::Error);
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
    // Packets are keyed by the upper-case bare file name.
    const QString key = QFileInfo(QString(name).replace(u'\\', u'/')).fileName().toUpper();
    const SqlRows rows
        = connection.select(QStringLiteral("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ?"), { key });
    if (rows.isEmpty())
        return false;
    into.loadFromXml(rows.value(0, 0).toByteArray(), key);
    return true;
}

} // namespace vqt

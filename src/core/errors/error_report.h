#pragma once

#include "core/prompter.h"

#include <QList>
#include <QString>

namespace vqt {

// One message box of an error explanation.
struct ErrorBox
{
    QString caption;
    MessageKind icon = MessageKind::Information;
    QString text;

    bool operator==(const ErrorBox &) const = default;
};

// What the program does about an error: the boxes to show in order, and whether it then
// ends (a deadlock) or reconnects DM.Conexao (a lost connection).
struct ErrorReport
{
    QList<ErrorBox> boxes;
    bool endProgram = false;
    bool reconnect = false;
};

// Who users call when the engine reports a corrupted database.
struct SupportContact
{
    QString name;
    QString email;
};

} // namespace vqt

#include "platform/db/connection_settings.h"

#include <QRegularExpression>

namespace vqt {

DatabaseLocation DatabaseLocation::parse(const QString &database)
{
    // A host has at least two characters, so "C:" stays a drive letter.
    static const QRegularExpression remote(QStringLiteral(R"(^([^:/\\]{2,}?)(?:/(\d+))?:(.+)$)"));
    DatabaseLocation location;
    const auto match = remote.match(database);
    if (!match.hasMatch()) {
        location.path = database;
        return location;
    }
    location.host = match.captured(1);
    if (!match.captured(2).isEmpty())
        location.port = match.captured(2).toInt();
    location.path = match.captured(3);
    return location;
}

} // namespace vqt

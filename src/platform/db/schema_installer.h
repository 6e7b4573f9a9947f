#pragma once

#include <QStringList>

namespace vqt {

class Connection;

// The exercise-database schema kept in the repository's db/ folder: db/schema.txt lists
// the script files (relative to db/), one a line, in the order they run; blank lines and
// lines starting with "#" are ignored. A new area of the schema adds its file there.
class SchemaInstaller
{
public:
    // Absolute paths of the listed scripts; raises DbError when the list or a file is missing.
    static QStringList scriptFiles(const QString &dbDir);
    // Runs every listed script on an open connection to an empty database.
    static void install(const Connection &connection, const QString &dbDir);
};

} // namespace vqt

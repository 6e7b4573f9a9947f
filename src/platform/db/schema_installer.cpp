/*
 * Reads the schema list and runs each named script, in list order, on one connection. scriptFiles
 * resolves every non-blank, non-comment line against the list's folder and checks that the file
 * exists before any script runs, so a bad entry fails before the database is touched.
 */
#include "platform/db/schema_installer.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_script_runner.h"
#include "platform/text/file_error_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vqt {

QStringList SchemaInstaller::scriptFiles(const QString &dbDir)
{
    const QDir dir(dbDir);
    const QString listName = dir.filePath(QStringLiteral("schema.txt"));
    QFile list(listName);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(QStringLiteral("read schema list"), fileErrorReason(list.errorString()), {}, listName);

    QStringList files;
    // Splitting on '\n' alone is enough, since text mode turns line ends into '\n' and each line
    // is trimmed.
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString path = QDir::cleanPath(dir.filePath(line));
        if (!QFileInfo::exists(path))
            throw DbError(QStringLiteral("read schema list"),
                QStringLiteral("%1 names %2, which does not exist").arg(listName, line));
        files << path;
    }
    return files;
}

void SchemaInstaller::install(const Connection &connection, const QString &dbDir)
{
    for (const QString &file : scriptFiles(dbDir))
        SqlScriptRunner::runFile(connection, file);
}

} // namespace vqt

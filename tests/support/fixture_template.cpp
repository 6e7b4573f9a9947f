/*
 * Keeps one template database per schema fingerprint in a cache folder and hands its path to
 * FixtureDb. path() hashes the build settings and the schema files into a name, builds the
 * template when no file of that name exists, and caches the result in process-wide state guarded
 * by a mutex. The build runs under a unique temporary name and is then renamed into place, so
 * another process only ever finds a finished file.
 */
#include "support/fixture_template.h"

#include "platform/db/connection.h"
#include "platform/db/firebird_database.h"
#include "platform/db/schema_installer.h"
#include "support/fixture_db.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>

#ifndef VQT_TEST_CACHE_DIR
// Empty when the build defines no cache folder, which sends cacheDir() to the system temporary
// folder.
#define VQT_TEST_CACHE_DIR ""
#endif

namespace vqt {

namespace {

// Raise when the way the template is made changes without a script changing.
constexpr int kTemplateFormat = 2;
constexpr int kPageSize = 8192;

QString schemaDir()
{
    return QStringLiteral(VQT_SOURCE_DIR "/db");
}

QString cacheDir()
{
    QString dir = QStringLiteral(VQT_TEST_CACHE_DIR);
    // Falls back to the temporary folder when no folder was given or the given one cannot be
    // created.
    if (dir.isEmpty() || !QDir().mkpath(dir))
        dir = QDir::temp().filePath(QStringLiteral("vqt-test-cache"));
    QDir().mkpath(dir);
    return dir;
}

QString fingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The page size and user go into the hash as well, so changing either of them gives a new
    // template name.
    const QByteArray how = QByteArray::number(kTemplateFormat) + ' ' + QByteArray::number(kPageSize) + ' '
        + FixtureDb::kUser.toUtf8();
    hash.addData(how);
    QFile list(QDir(schemaDir()).filePath(QStringLiteral("schema.txt")));
    // A file that cannot be opened adds nothing to the hash instead of failing the build.
    if (list.open(QIODevice::ReadOnly))
        hash.addData(list.readAll());
    for (const QString &file : SchemaInstaller::scriptFiles(schemaDir())) {
        QFile script(file);
        if (script.open(QIODevice::ReadOnly))
            hash.addData(script.readAll());
    }
    // The name keeps the first 16 hex characters of the SHA-1, giving "exercise-<16 hex>.fdb".
    return QString::fromLatin1(hash.result().toHex().left(16));
}

void build(const QString &target)
{
    // A UUID in the name keeps concurrent builders of the same target apart.
    const QString building
        = target + QStringLiteral(".%1.building").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    FirebirdDatabase::CreateOptions options;
    options.user = FixtureDb::kUser;
    options.password = FixtureDb::kPassword;
    options.pageSize = kPageSize;
    options.forcedWrites = false; // throwaway copies: no need to wait for the disk
    try {
        FirebirdDatabase::create(building, options);
        {
            ConnectionSettings settings;
            settings.database = building;
            settings.user = FixtureDb::kUser;
            settings.password = FixtureDb::kPassword;
            Connection connection(settings, QStringLiteral("template"));
            connection.open();
            SchemaInstaller::install(connection, schemaDir());
        }
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    // Another process may have finished first; either file will do.
    if (!QFile::rename(building, target))
        QFile::remove(building);
}

QMutex mutex;
QString templatePath;
qint64 buildTime = 0;

} // namespace

QString FixtureTemplate::path()
{
    QMutexLocker lock(&mutex);
    // Later calls in the same process return the cached path without hashing again.
    if (!templatePath.isEmpty())
        return templatePath;
    const QDir dir(cacheDir());
    const QString name = QStringLiteral("exercise-%1.fdb").arg(fingerprint());
    const QString target = dir.filePath(name);
    // Only a process that builds the template also removes older templates and stale partial
    // builds. A process that finds the file already there leaves the folder as it is.
    if (!QFile::exists(target)) {
        QElapsedTimer timer;
        timer.start();
        build(target);
        buildTime = timer.elapsed();
        // Templates of older scripts are of no further use.
        for (const QString &old : dir.entryList({ QStringLiteral("exercise-*.fdb") }, QDir::Files))
            if (old != name)
                QFile::remove(dir.filePath(old));
        // Left by a process that died while building.
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        for (const QFileInfo &stale : dir.entryInfoList({ QStringLiteral("*.building") }, QDir::Files))
            if (stale.lastModified() < hourAgo)
                QFile::remove(stale.filePath());
    }
    templatePath = target;
    return templatePath;
}

qint64 FixtureTemplate::buildMilliseconds()
{
    QMutexLocker lock(&mutex);
    return buildTime;
}

} // namespace vqt

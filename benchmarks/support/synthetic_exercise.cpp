/*
 * Builds, caches and reuses a pair of synthetic Firebird exercise databases, one for kYear and one
 * for the year before. They live under a cache folder named from the scale, the seed and a hash of
 * the schema and generator sources. make() returns an existing installation whenever its ZOLT.INI
 * exists, after first re-running the views-and-procedures script on it if that script's hash has
 * changed. Otherwise it builds in a uniquely named sibling folder. There it creates one empty
 * database, copies it for the previous year and fills each in one transaction, area by area. It
 * then writes the summary, the hash and ZOLT.INI, and renames the folder into place. copyTo clones
 * a finished installation to a new root.
 */
#include "synthetic_exercise.h"

#include "core/app_error.h"
#include "core/demo/demo_exercise.h"
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/db/connection.h"
#include "platform/db/firebird_database.h"
#include "platform/db/schema_installer.h"
#include "platform/db/sql_script_runner.h"
#include "platform/db/transaction_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#ifndef VQT_SYNTHETIC_CACHE_DIR
// The default is empty, so cacheDirFor falls through to the system temp folder when the build
// names no cache folder.
#define VQT_SYNTHETIC_CACHE_DIR ""
#endif

namespace vqt::synthetic {

namespace {

using Options = SyntheticExercise::Options;

// The stand-ins of the family's views and procedures: they hold no rows, so a change to
// them is applied to a kept exercise instead of making the data again (hours at scale 20).
QString standInsScript()
{
    return QStringLiteral(VQT_SOURCE_DIR "/db/schema/procedures.sql");
}

QString standInsHash()
{
    // An unreadable script throws AppError, because both the reuse path and the build path of
    // make() need its hash.
    QFile f(standInsScript());
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler ") + f.fileName());
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
}

// The schema scripts but the stand-ins, and the generator's own sources: a change to
// either makes new data.
QString fingerprint(const Options &options)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Scale and seed enter the hash first, with scale written to ten significant digits.
    hash.addData(QByteArray(QByteArray::number(options.scale, 'g', 10) + ' ' + QByteArray::number(options.seed)));
    const QString source = QStringLiteral(VQT_SOURCE_DIR);
    for (const QString &dir :
        QStringList { source + QStringLiteral("/db/schema"), source + QStringLiteral("/benchmarks/support") }) {
        QStringList files;
        // The iterator is not recursive, so only files directly inside each folder count. Sorting
        // makes the hash independent of listing order.
        QDirIterator it(dir, { QStringLiteral("*.sql"), QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                 QStringLiteral("*.txt") },
            QDir::Files);
        while (it.hasNext())
            files << it.next();
        files.sort();
        // With this script left out, editing it alone keeps the same folder name, and make() takes
        // the reuse path through refreshStandIns.
        files.removeAll(standInsScript());
        for (const QString &file : files) {
            QFile f(file);
            // Files that cannot be opened add nothing to the hash.
            if (f.open(QIODevice::ReadOnly))
                hash.addData(f.readAll());
        }
    }
    QFile list(source + QStringLiteral("/db/schema.txt"));
    if (list.open(QIODevice::ReadOnly))
        hash.addData(list.readAll());
    // Only the first 12 hex characters, that is 48 bits, go into the folder name.
    return QString::fromLatin1(hash.result().toHex().left(12));
}

QString cacheDirFor(const Options &options)
{
    // The precedence is Options::cacheDir, then the VQT_SYNTHETIC_CACHE variable, then the
    // compile-time folder, then <temp>/vqt-synthetic.
    QString dir = options.cacheDir;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("VQT_SYNTHETIC_CACHE");
    if (dir.isEmpty())
        dir = QStringLiteral(VQT_SYNTHETIC_CACHE_DIR);
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("vqt-synthetic"));
    return QDir::fromNativeSeparators(dir);
}

ConnectionSettings settingsOf(const QString &file)
{
    ConnectionSettings settings;
    settings.database = file;
    settings.user = QLatin1String(SyntheticExercise::kLogin);
    return settings;
}

// An empty exercise database: db/'s schema, run once and copied for the second database
// (each script's statements commit one by one, which costs more than the rows).
void makeEmptyDatabase(const QString &file)
{
    FirebirdDatabase::CreateOptions create;
    create.user = QLatin1String(SyntheticExercise::kLogin);
    create.forcedWrites = false; // a cache under build/: no need to wait for the disk
    FirebirdDatabase::create(file, create);
    // The connection is closed once the schema is in, before make() copies the file for the
    // previous year.
    Connection connection(settingsOf(file), QStringLiteral("synthetic"));
    connection.open();
    SchemaInstaller::install(connection, QStringLiteral(VQT_SOURCE_DIR "/db"));
    connection.close();
}

QString fillDatabase(const QString &file, int year, bool previous, const Options &options, const QString &tabdef)
{
    Connection connection(settingsOf(file), QStringLiteral("synthetic"));
    connection.open();

    GenerationContext ctx(connection, year, previous, options.scale, options.seed, tabdef);
    {
        // Every area of one database shares this transaction. Commit runs only after all areas
        // have filled without throwing.
        TransactionGuard transaction(connection);
        for (const ExerciseArea &area : exerciseAreas()) {
            // Reseeding before each area makes an area's rows depend only on the seed, the year
            // and the area name.
            ctx.beginArea(QString::fromLatin1(area.name));
            area.fill(ctx);
        }
        transaction.commit();
    }
    // Index statistics as a database in use has them, so the engine plans as it would there.
    const SqlRows indexes = connection.select(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) AS NAME FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    // SET STATISTICS runs once for each non-system index name read from RDB$INDICES.
    for (qsizetype i = 0; i < indexes.size(); ++i)
        connection.exec(QStringLiteral("SET STATISTICS INDEX ") + indexes.text(i, QStringLiteral("NAME")));
    connection.close();

    QString summary;
    // std::map iterates tables in name order, giving one line per table such as "2022 RECEIT
    // 30000".
    for (const auto &[table, rows] : ctx.rowsByTable())
        summary += QStringLiteral("%1 %2 %3\n").arg(year).arg(table).arg(rows);
    return summary;
}

// Brings a kept exercise's stand-ins up to db/'s: every view and procedure of the script
// created or altered in place, on both databases, then the script's hash noted beside them.
void refreshStandIns(const SyntheticExercise &ex, const QString &hash)
{
    QFile noted(ex.root + QStringLiteral("stand-ins.sha1"));
    // Nothing happens when the noted hash equals the current one. A missing or unreadable note
    // counts as a mismatch.
    if (noted.open(QIODevice::ReadOnly) && QString::fromLatin1(noted.readAll()).trimmed() == hash)
        return;
    noted.close();
    QFile script(standInsScript());
    if (!script.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler ") + script.fileName());
    QString text = QString::fromUtf8(script.readAll());
    static const QRegularExpression create(QStringLiteral("^CREATE (VIEW|PROCEDURE) "),
        QRegularExpression::MultilineOption);
    // Only line-leading "CREATE VIEW" and "CREATE PROCEDURE" are rewritten. This lets the script
    // run over objects that already exist.
    text.replace(create, QStringLiteral("CREATE OR ALTER \\1 "));
    for (const int year : { SyntheticExercise::kYear, SyntheticExercise::kYear - 1 }) {
        Connection connection(ex.settings(year), QStringLiteral("synthetic"));
        connection.open();
        SqlScriptRunner::runText(connection, text, script.fileName());
        connection.close();
    }
    // The hash is noted only after both databases have run the script. A failure in between keeps
    // the old note, so the refresh runs again on next use.
    if (!noted.open(QIODevice::WriteOnly | QIODevice::Truncate) || noted.write(hash.toLatin1()) < 0)
        throw AppError(QStringLiteral("Não foi possível gravar ") + noted.fileName());
}

} // namespace

QString SyntheticExercise::databasePath(int year) const
{
    // For 2022 this is "<dataDir>ARQ2022/ZOLT2022.FDB".
    return dataDir + QStringLiteral("ARQ%1/ZOLT%1.FDB").arg(year);
}

void SyntheticExercise::placeFolders()
{
    programDir = DemoExercise::programDir(root);
    dataDir = root + QStringLiteral("ZOLT_8/DADOS/");
    tabdefDir = root + QStringLiteral("ZOLT_8/TABDEF/");
    outputDir = root + QStringLiteral("ZOLT_8/SAIDA/");
}

SyntheticExercise SyntheticExercise::copyTo(const QString &copyRoot) const
{
    // The copy keeps scale, seed and summary but gets its own folders, with created set to false.
    SyntheticExercise copy = *this;
    copy.root = QDir::fromNativeSeparators(copyRoot);
    if (!copy.root.endsWith(u'/'))
        copy.root += u'/';
    copy.placeFolders();
    copy.created = false;
    // An existing target is refused rather than merged into.
    if (QFileInfo::exists(copy.root))
        throw AppError(QStringLiteral("A cópia do exercício sintético já existe: ") + copy.root);
    QDirIterator it(root + QStringLiteral("ZOLT_8"), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    if (!QDir().mkpath(copy.root + QStringLiteral("ZOLT_8")) || !QDir().mkpath(copy.programDir))
        throw AppError(QStringLiteral("Não é possível criar o diretório: ") + copy.root);
    while (it.hasNext()) {
        const QString from = it.next();
        // The path relative to root is kept, so "<root>ZOLT_8/DADOS/ARQ2022/ZOLT2022.FDB" lands at
        // "<copyRoot>ZOLT_8/DADOS/ARQ2022/ZOLT2022.FDB".
        const QString to = copy.root + from.mid(root.size());
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(to)
                                              : QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
        if (!ok)
            throw AppError(QStringLiteral("Não foi possível copiar ") + from + QStringLiteral(" para ") + to);
    }
    // A fresh ZOLT.INI points the copy's program folder at the copy's own data folder.
    DemoExercise::writeZoltIni(copy.programDir, copy.dataDir, kYear);
    return copy;
}

ConnectionSettings SyntheticExercise::settings(int year) const
{
    ConnectionSettings s;
    s.database = databasePath(year);
    s.user = QLatin1String(kLogin);
    return s;
}

SyntheticExercise SyntheticExercise::make(const Options &options)
{
    // Written as a negation, this also rejects NaN.
    if (!(options.scale > 0))
        throw AppError(QStringLiteral("Escala inválida para o exercício sintético: %1").arg(options.scale));
    SyntheticExercise ex;
    ex.scale = options.scale;
    ex.seed = options.seed;
    const QString cache = cacheDirFor(options);
    // Scale 2 with seed 42 gives "exercise-s2-seed42-" followed by 12 hex characters.
    const QString name
        = QStringLiteral("exercise-s%1-seed%2-%3").arg(options.scale).arg(options.seed).arg(fingerprint(options));
    ex.root = cache + u'/' + name + u'/';
    ex.placeFolders();
    QFile summary(ex.root + QStringLiteral("summary.txt"));
    // ZOLT.INI is written last: with it the installation is complete.
    if (QFile::exists(ex.programDir + QStringLiteral("ZOLT.INI"))) {
        // A missing summary.txt leaves the summary empty; the installation is still returned.
        if (summary.open(QIODevice::ReadOnly))
            ex.summary = QString::fromUtf8(summary.readAll());
        refreshStandIns(ex, standInsHash());
        return ex;
    }

    QElapsedTimer timer;
    timer.start();
    // The random eight-character suffix keeps concurrent builders out of each other's files.
    const QString building = cache + u'/' + name + QStringLiteral(".building-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8) + u'/';
    const QString data = building + QStringLiteral("ZOLT_8/DADOS/");
    const QString standInsMade = standInsHash(); // before the schema runs: a later change is applied on next use
    try {
        for (const QString &folder : QStringList { data + QStringLiteral("ARQ%1/").arg(kYear),
                 data + QStringLiteral("ARQ%1/").arg(kYear - 1), building + QStringLiteral("ZOLT_8/TABDEF/"),
                 building + QStringLiteral("ZOLT_8/SAIDA/") })
            if (!QDir().mkpath(folder))
                throw AppError(QStringLiteral("Não é possível criar o diretório: ") + folder);
        const QString current = data + QStringLiteral("ARQ%1/ZOLT%1.FDB").arg(kYear);
        makeEmptyDatabase(current);
        // The second database is a file copy of the first, so the schema scripts run only once.
        if (!QFile::copy(current, data + QStringLiteral("ARQ%1/ZOLT%1.FDB").arg(kYear - 1)))
            throw AppError(QStringLiteral("Não foi possível copiar ") + current);
        // The current year is filled first, then the previous one with previousExercise set. Both
        // share the building folder's TABDEF.
        for (const int year : { kYear, kYear - 1 })
            ex.summary += fillDatabase(data + QStringLiteral("ARQ%1/ZOLT%1.FDB").arg(year), year, year != kYear,
                options, building + QStringLiteral("ZOLT_8/TABDEF/"));
        QFile made(building + QStringLiteral("summary.txt"));
        if (!made.open(QIODevice::WriteOnly) || made.write(ex.summary.toUtf8()) < 0)
            throw AppError(QStringLiteral("Não foi possível gravar ") + made.fileName());
        made.close();
        QFile standIns(building + QStringLiteral("stand-ins.sha1"));
        if (!standIns.open(QIODevice::WriteOnly) || standIns.write(standInsMade.toLatin1()) < 0)
            throw AppError(QStringLiteral("Não foi possível gravar ") + standIns.fileName());
        standIns.close();
        // ZOLT.INI names the final folders: the rename then shows a complete installation at
        // once. Another process may have made the same one meanwhile: then this copy goes.
        DemoExercise::writeZoltIni(building + QStringLiteral("PROGRAMA/"), ex.dataDir, kYear);
        // When the rename fails but another process's ZOLT.INI is now in place, this build is
        // removed and that installation is returned, with created left false.
        if (!QDir().rename(building.chopped(1), ex.root.chopped(1))) {
            QDir(building).removeRecursively();
            if (!QFile::exists(ex.programDir + QStringLiteral("ZOLT.INI")))
                throw AppError(QStringLiteral("Não foi possível mover ") + building + QStringLiteral(" para ") + ex.root);
            return ex;
        }
    } catch (...) {
        // Any failure removes the half-built folder and rethrows, leaving the final folder
        // untouched.
        QDir(building).removeRecursively();
        throw;
    }
    // created and buildMilliseconds are set only on the path that built and moved the installation
    // itself.
    ex.created = true;
    ex.buildMilliseconds = timer.elapsed();
    return ex;
}

} // namespace vqt::synthetic

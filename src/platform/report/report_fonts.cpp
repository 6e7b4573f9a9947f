/*
 * Loads the report font's files into Qt's font database once per process, from the first search
 * folder that holds the regular face, and keeps the outcome and whether the missing-font warning
 * was handed out in one mutex-guarded state. setSearchFolders clears both, so the next
 * ensureLoaded looks again and the next takeMissingWarning can warn again.
 */
#include "platform/report/report_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <optional>

namespace vqt {

namespace {

// Only the regular face, the first entry, decides which folder is used and what ensureLoaded
// returns; the other three are added when present.
const char *const kFiles[] = { "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf" };

struct State
{
    QMutex mutex;
    QStringList folders; // set by a test; empty: the usual ones
    // Set to false before the search starts, so a search that finds nothing is not repeated.
    std::optional<bool> loaded; // unset until the files were looked for
    bool warned = false;
};

State &state()
{
    static State s;
    return s;
}

QStringList usualFolders()
{
    QStringList folders;
    // When set, this folder replaces both the program's folder and the system folders.
    const QString own = qEnvironmentVariable("VQT_REPORT_FONT_DIR");
    if (!own.isEmpty())
        return { own };
    // The program's folder can only be asked of a running application; without one, only the
    // system folders are searched.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
    folders << QStringLiteral("/usr/share/fonts/truetype/liberation2")
            << QStringLiteral("/usr/share/fonts/truetype/liberation");
    return folders;
}

} // namespace

QString ReportFonts::family()
{
    return QStringLiteral("Liberation Sans");
}

QString ReportFonts::sheetFamily()
{
    return QStringLiteral("Arial");
}

QStringList ReportFonts::searchFolders()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.folders.isEmpty() ? usualFolders() : s.folders;
}

void ReportFonts::setSearchFolders(const QStringList &folders)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.folders = folders;
    s.loaded.reset();
    s.warned = false;
}

bool ReportFonts::ensureLoaded()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // Asked at every measurement: once loaded (or missed), only the flag is read.
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.loaded)
        return *s.loaded;
    // Marked as tried before the loop: if no folder has the regular file, false is kept until
    // setSearchFolders.
    s.loaded = false;
    for (const QString &folder : s.folders.isEmpty() ? usualFolders() : s.folders) {
        const QDir dir(folder);
        const QString regular = dir.filePath(QLatin1String(kFiles[0]));
        if (!QFileInfo::exists(regular))
            continue;
        const int id = QFontDatabase::addApplicationFont(regular);
        // True only when Qt accepted the file and it declares the family "Liberation Sans".
        s.loaded = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family());
        // The other faces are welcome; without them Qt makes bold and italic from the regular.
        for (const char *file : { kFiles[1], kFiles[2], kFiles[3] }) {
            const QString path = dir.filePath(QLatin1String(file));
            if (QFileInfo::exists(path))
                QFontDatabase::addApplicationFont(path);
        }
        // Stops at the first folder with the regular file, even if loading it failed.
        break;
    }
    return *s.loaded;
}

QString ReportFonts::takeMissingWarning()
{
    // No warning without a QGuiApplication: ensureLoaded then returns false without having looked
    // for the files.
    if (ensureLoaded() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.warned)
        return {};
    s.warned = true;
    return missingWarning();
}

QString ReportFonts::missingWarning()
{
    return QStringLiteral(
        "A fonte dos relatórios, %1, não foi encontrada (arquivo \"%2\"; no Debian e no Ubuntu, pacote "
        "fonts-liberation2; em outros sistemas, copie os arquivos da fonte para a pasta \"fonts\" do "
        "programa). Os relatórios serão impressos com a fonte que o sistema usar no lugar dela, e "
        "textos podem não caber em seus lugares.")
        .arg(family(), QLatin1String(kFiles[0]));
}

} // namespace vqt

/*
 * Answers questions about the running program and its surroundings: its version, where its
 * executable lives, the per-user data, temporary and system folders, and environment values.
 * Folders promised to end in a separator pass through withSeparator, and paths come back with
 * native separators.
 */
#include "platform/os/program_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vqt::os {
namespace {

// Adds the native separator only when it is missing, so "/tmp" and "/tmp/" both give "/tmp/".
QString withSeparator(const QString &folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

} // namespace

QString versionText()
{
    // The text comes from the VQT_VERSION_TEXT macro, which must be defined when this file is
    // compiled.
    return QStringLiteral(VQT_VERSION_TEXT);
}

QString executablePath()
{
    QString path;
    // Without a QCoreApplication the system is asked directly: the main module's file name on
    // Windows, the /proc/self/exe link elsewhere.
    if (QCoreApplication::instance()) {
        path = QCoreApplication::applicationFilePath();
    } else {
#ifdef Q_OS_WIN
        wchar_t buffer[32768];
        const DWORD n = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
        path = QString::fromWCharArray(buffer, int(n));
#else
        path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#endif
    }
    path = QDir::toNativeSeparators(path);
    // Drops the "\\?\" long-path prefix, so "\\?\C:\app\x.exe" becomes "C:\app\x.exe".
    if (path.startsWith(QStringLiteral("\\\\?\\")))
        path.remove(0, 4);
    return path;
}

QString executableFileName()
{
    return QFileInfo(executablePath()).fileName();
}

QString executableFolder()
{
    return withSeparator(QFileInfo(executablePath()).absolutePath());
}

QString executableBaseName()
{
    return QFileInfo(executablePath()).completeBaseName();
}

QString userAppDataFolder()
{
#ifdef Q_OS_WIN
    // An unset or blank APPDATA falls back to the Roaming folder under the home directory.
    const QString appData = environmentValue(QStringLiteral("APPDATA"));
    if (!appData.trimmed().isEmpty())
        return QDir::toNativeSeparators(appData);
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/AppData/Roaming"));
#else
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
#endif
}

QString tempFolder()
{
    return withSeparator(QDir::tempPath());
}

QString systemFolder()
{
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH + 1];
    // Zero means failure, and a result above MAX_PATH is the size the path would need; both throw
    // with the Windows error code.
    const UINT n = GetSystemDirectoryW(buffer, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH)
        throw std::runtime_error("GetSystemDirectory failed: " + std::to_string(GetLastError()));
    return withSeparator(QString::fromWCharArray(buffer, int(n)));
#else
    return {};
#endif
}

QString environmentValue(const QString &name)
{
    // The name is converted with the local 8-bit encoding because qEnvironmentVariable takes a
    // char pointer.
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

} // namespace vqt::os

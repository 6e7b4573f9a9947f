#include "platform/report/report_output_options.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vqt {

FileOpener desktopFileOpener()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt's own way starts xdg-open and reports success whether or not anything opened.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return launcherFileOpener(QStringLiteral("xdg-open"));
#endif
    return [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

FileOpener launcherFileOpener(const QString &launcher, int waitMs)
{
    return [launcher, waitMs](const QString &path) {
        // Owned by the application: a launcher still running once the wait is over (it
        // runs the program it chose) is left to end on its own.
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProgram(launcher);
        process->setArguments({ path });
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start();
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        if (process->waitForFinished(waitMs)) {
            const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
            delete process;
            return opened;
        }
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    };
}

} // namespace vqt

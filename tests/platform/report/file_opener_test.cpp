// Opening a written file through a launcher such as xdg-open: its exit status tells
// whether the file opened, not its having started.
#include "platform/report/report_output_options.h"
#include "support/qt_printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

#ifdef Q_OS_UNIX

// A stand-in launcher: a shell script that notes the path it was given, then runs `body`.
QString fakeLauncher(const QTemporaryDir &dir, const char *name, const char *body)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\necho \"$1\" > \"$0.path\"\n") + body + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString givenPath(const QString &launcher)
{
    QFile noted(launcher + ".path");
    return noted.open(QIODevice::ReadOnly) ? QString::fromUtf8(noted.readAll()).trimmed() : QString();
}

TEST(LauncherFileOpener, OpenedOnlyWhenTheLauncherSaysSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("relatorio.xlsx"));

    // xdg-open ends with 3 when no program on the desktop opens the file.
    const QString refuses = fakeLauncher(dir, "refuses", "exit 3");
    EXPECT_FALSE(launcherFileOpener(refuses)(file));
    EXPECT_EQ(givenPath(refuses), file);

    const QString opens = fakeLauncher(dir, "opens", "exit 0");
    EXPECT_TRUE(launcherFileOpener(opens)(file));
    EXPECT_EQ(givenPath(opens), file);

    EXPECT_FALSE(launcherFileOpener(dir.filePath(QStringLiteral("no-launcher")))(file));

    // Still running once the wait is over: it runs the file's program itself.
    const QString runs = fakeLauncher(dir, "runs", "sleep 1");
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(launcherFileOpener(runs, 100)(file));
    EXPECT_LT(clock.elapsed(), 900);
}

#endif

} // namespace
} // namespace vqt

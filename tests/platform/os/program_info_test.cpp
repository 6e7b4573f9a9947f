/*
 * Checks the vqt::os helpers that describe the running test binary against Qt's own answers (path,
 * name, folder, version, temporary folder), then environment lookups and the per-user data folder.
 */
#include "platform/os/program_info.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(ProgramInfo, DescribesTheRunningExecutable)
{
    const QString path = vqt::os::executablePath();
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    // Canonical paths are compared, so a launch through a symlink or a relative path still matches
    // what Qt reports.
    EXPECT_EQ(QFileInfo(path).canonicalFilePath(),
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_EQ(vqt::os::executableFileName(), QStringLiteral("test_platform_os"));
    EXPECT_EQ(vqt::os::executableBaseName(), QStringLiteral("test_platform_os"));
    EXPECT_TRUE(vqt::os::executableFolder().endsWith(QDir::separator()));
    // The folder keeps its trailing separator, so plain concatenation with the file name must give
    // back the full path.
    EXPECT_EQ(vqt::os::executableFolder() + vqt::os::executableFileName(), path);
    EXPECT_EQ(vqt::os::versionText(), QStringLiteral(VQT_VERSION_TEXT));
    EXPECT_EQ(vqt::os::versionText().count(u'.'), 3);
    EXPECT_TRUE(vqt::os::tempFolder().endsWith(QDir::separator()));
}

TEST(ProgramInfo, EnvironmentAndAppDataFolder)
{
    // The value mixes backslashes and a non-ASCII letter, so the lookup must return it decoded as
    // UTF-8 and otherwise unchanged.
    qputenv("VQT_TEST_VARIABLE", "C:\\ZOLT_8\\ São");
    EXPECT_EQ(vqt::os::environmentValue("VQT_TEST_VARIABLE"), QString::fromUtf8("C:\\ZOLT_8\\ São"));
    qunsetenv("VQT_TEST_VARIABLE");
    EXPECT_EQ(vqt::os::environmentValue("VQT_TEST_VARIABLE"), QString());

#ifndef Q_OS_WIN
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/vqt-xdg-config");
    EXPECT_EQ(vqt::os::userAppDataFolder(), QStringLiteral("/tmp/vqt-xdg-config"));
    // Restores the variable as it was, unsetting it when it was absent, so later tests see the
    // original environment.
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
#endif
    EXPECT_FALSE(vqt::os::userAppDataFolder().isEmpty());
}

} // namespace

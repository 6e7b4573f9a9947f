#include "core/config_paths.h"
#include "core/process_control.h"
#include "platform/ini/ini_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace vqt {
namespace {

bool processAlive(qint64 pid)
{
    // A signalled child stays as a zombie until reaped; count it as ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

bool waitEnded(qint64 pid, int ms = 3000)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (!processAlive(pid))
            return true;
        QThread::msleep(20);
    }
    return !processAlive(pid);
}

// A program folder with ZOLT.INI, and a copy of `sleep` under a name of this test
// process alone: tests run in parallel, and one test's FinalizaProcesso must not end
// another test's sleeper.
class ProcessControl : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setProgramFolder(dir.path());
        fileName = QStringLiteral("VqtZq8_Proc_%1.exe").arg(QCoreApplication::applicationPid());
        exe = dir.filePath(fileName);
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), exe));
        QFile(exe).setPermissions(QFile(exe).permissions() | QFile::ExeOwner);
    }
    void TearDown() override
    {
        for (qint64 pid : started)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        setProgramFolder({});
    }

    qint64 startSleeper()
    {
        EXPECT_TRUE(ExecutaPrograma(exe, { QStringLiteral("30") }));
        // Find the process by its executable.
        QDeadlineTimer deadline(3000);
        while (!deadline.hasExpired()) {
            for (const QString &id : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                const qint64 pid = id.toLongLong();
                if (pid <= 0 || started.contains(pid))
                    continue;
                if (QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName()
                    == QFileInfo(exe).fileName()) {
                    started.append(pid);
                    return pid;
                }
            }
            QThread::msleep(20);
        }
        return 0;
    }

    QTemporaryDir dir;
    QString fileName;
    QString exe;
    QList<qint64> started;
};

TEST_F(ProcessControl, EndsProcessesOfThatFileNameInAnyLetterCase)
{
    const qint64 pid = startSleeper();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(FinalizaProcesso(fileName.toUpper()));
    EXPECT_TRUE(waitEnded(pid));
    // Nothing of that name is left: nothing to end.
    EXPECT_FALSE(FinalizaProcesso(fileName.toUpper()));
}

TEST_F(ProcessControl, InTerminalServicesModeEndsNothing)
{
    IniFile(dir.filePath(QStringLiteral("ZOLT.INI"))).writeString("ZOLT", "TERMINAL_SERVICES", "S");
    const qint64 pid = startSleeper();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(FinalizaProcesso(fileName.toLower()));
    QThread::msleep(200);
    EXPECT_TRUE(processAlive(pid));
}

TEST_F(ProcessControl, AProgramThatCannotStartGivesFalse)
{
    EXPECT_FALSE(ExecutaPrograma(dir.filePath(QStringLiteral("missing.exe"))));
    EXPECT_FALSE(ExecutaPrograma(QString()));
}

} // namespace
} // namespace vqt

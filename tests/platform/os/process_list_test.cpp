/*
 * Checks the operating system process helpers. processesMatching filters a given list by program
 * name or full path, and startProgram, runningProcesses and terminateProcesses are checked against
 * a real child program. waitFor polls a condition, because a child's start and exit only show up
 * in the process list after a delay. The ChildProcess fixture copies the system sleep program
 * under a fresh unique name into a temporary directory. start launches that copy and waits until
 * it is listed.
 */
#include "platform/os/process_list.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

namespace {

using vqt::os::ProcessEntry;

// Polls every 20 ms for up to 10 seconds, then checks once more so that a condition met during the
// last sleep still counts.
bool waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return condition();
}

// Returns true only when the pid is listed with exactly this path, so a different program that
// reuses the pid counts as not running.
bool isRunning(qint64 pid, const QString &path)
{
    for (const ProcessEntry &p : vqt::os::runningProcesses())
        if (p.pid == pid)
            return p.executablePath == path;
    return false;
}

TEST(ProcessMatching, ComparesNameOrFullPathWithoutCaseAndNeverTheOwnProcess)
{
    // Pid 99 is passed below as the own process, so it is left out even though its path equals
    // that of pid 10.
    const QList<ProcessEntry> list = { { 10, "/opt/zolt/VQTZQ8_2019.EXE" },
        { 11, "/home/u/outro/vqtzq8_2019.exe" }, { 12, "C:\\ZOLT_8\\VQTZQ\\VQTZQ8_2019.EXE" },
        { 13, "/opt/zolt/OUTRO.EXE" }, { 99, "/opt/zolt/VQTZQ8_2019.EXE" } };
    auto pids = [&](const QString &arg) {
        QList<qint64> out;
        for (const ProcessEntry &p : vqt::os::processesMatching(list, arg, 99))
            out << p.pid;
        return out;
    };
    // A bare name matches the file name of every path, without regard to case and with either
    // separator. A full path matches only its own entry, with slashes or backslashes. A partial
    // name or an empty argument matches nothing.
    EXPECT_EQ(pids("vqtzq8_2019.EXE"), QList<qint64>({ 10, 11, 12 }));
    EXPECT_EQ(pids("/OPT/ZOLT/vqtzq8_2019.exe"), QList<qint64>({ 10 }));
    EXPECT_EQ(pids("c:/zolt_8/vqtzq/VQTZQ8_2019.EXE"), QList<qint64>({ 12 }));
    EXPECT_EQ(pids("c:\\zolt_8\\vqtzq\\VQTZQ8_2019.EXE"), QList<qint64>({ 12 }));
    EXPECT_EQ(pids("VQTZQ8"), QList<qint64>());
    EXPECT_EQ(pids(""), QList<qint64>());
}

// A real child under a name no other process has, so that terminating by name touches
// nothing else on the machine.
class ChildProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString sleep = QStandardPaths::findExecutable("sleep");
        if (sleep.isEmpty())
            GTEST_SKIP() << "no sleep program";
        // Twelve hex digits of a new UUID make the name unlikely to match any other process.
        name = "vqt_probe_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(sleep, path));
        // The owner execute bit is set on the copy so that it can be started.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }

    qint64 start()
    {
        // The child sleeps 30 seconds, long enough to outlive the checks unless it is terminated.
        const auto pid = vqt::os::startProgram(path, { "30" });
        EXPECT_TRUE(pid.has_value());
        // Returns 0 when the start fails; the tests use 0 as "no child" and stop on it.
        if (!pid)
            return 0;
        EXPECT_TRUE(waitFor([&] { return isRunning(*pid, path); })) << "child not found in the list";
        return *pid;
    }

    QTemporaryDir dir;
    QString name;
    QString path;
};

TEST_F(ChildProcess, StartedFoundAndTerminatedByName)
{
    const qint64 pid = start();
    ASSERT_NE(pid, 0);
    // The upper-case name still matches and ends exactly the one child; once it has exited, a
    // second call finds nothing and returns 0.
    EXPECT_EQ(vqt::os::terminateProcesses(name.toUpper()), 1);
    EXPECT_TRUE(waitFor([&] { return !isRunning(pid, path); }));
    EXPECT_EQ(vqt::os::terminateProcesses(name), 0);
}

TEST_F(ChildProcess, TerminatedByFullPath)
{
    const qint64 pid = start();
    ASSERT_NE(pid, 0);
    // The directory is given as is and only the file name is upper-cased, so the path match
    // ignores case.
    EXPECT_EQ(vqt::os::terminateProcesses(dir.path() + "/" + name.toUpper()), 1);
    EXPECT_TRUE(waitFor([&] { return !isRunning(pid, path); }));
}

TEST(StartProgram, ReportsAProgramThatCannotStart)
{
    EXPECT_FALSE(vqt::os::startProgram("/nonexistent/vqt_no_such_program").has_value());
}

TEST(StartProgram, PassesArgumentsUnchangedWithoutAShell)
{
    QTemporaryDir dir;
    // Through a shell, this name would also run "touch injected"; the test expects the one file
    // under this exact name and no file named "injected".
    const QString target = dir.filePath("x; touch injected");
    const QString touch = QStandardPaths::findExecutable("touch");
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program";
    ASSERT_TRUE(vqt::os::startProgram(touch, { target }, dir.path()).has_value());
    EXPECT_TRUE(waitFor([&] { return QFile::exists(target); }));
    EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
}

} // namespace

/*
 * Runs the cutoff child program in a separate process with a controlled environment and gathers
 * how it ended into a ChildOutcome.
 */
#include "support/child_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>

namespace vqt::test {

// True when any output line contains `part` as a substring; false when there is no output.
bool ChildOutcome::showed(const QString &part) const
{
    for (const QString &line : shown) {
        if (line.contains(part))
            return true;
    }
    return false;
}

ChildOutcome runChild(const QStringList &arguments, const QString &killPoint)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited VQT_KILL_POINT is dropped first, so the child stops only at the point this call
    // names.
    env.remove(QStringLiteral("VQT_KILL_POINT"));
    if (!killPoint.isEmpty())
        env.insert(QStringLiteral("VQT_KILL_POINT"), killPoint);
    // The offscreen platform lets the child run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(VQT_CUTOFF_CHILD), arguments);

    ChildOutcome outcome;
    // Waits up to 30 s for the start and 5 minutes for the end. On either failure the child is
    // killed, and the outcome keeps killed false and exitCode -1.
    if (!child.waitForStarted(30000) || !child.waitForFinished(300000)) {
        child.kill();
        child.waitForFinished();
        outcome.errors = QStringLiteral("the child did not start or end: ") + child.errorString();
        return outcome;
    }
    // A process ended by a signal is a crash to QProcess, with the signal as its exit code.
    const bool crashed = child.exitStatus() == QProcess::CrashExit;
    outcome.killed = crashed && child.exitCode() == SIGKILL;
    outcome.exitCode = crashed ? -1 : child.exitCode();
    outcome.shown = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    outcome.errors = QString::fromLocal8Bit(child.readAllStandardError());
    // Only SIGKILL counts as a kill point; any other signal is noted ahead of the error output.
    if (crashed && !outcome.killed)
        outcome.errors.prepend(QStringLiteral("ended by signal %1\n").arg(child.exitCode()));
    return outcome;
}

} // namespace vqt::test

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vqt::os {

struct ProcessEntry
{
    qint64 pid = 0;
    QString executablePath; // native separators
};

// Running processes of the current user whose executable can be read (on Linux from
// /proc; processes that cannot be read are skipped).
QList<ProcessEntry> runningProcesses();

// The entries whose executable matches `nameOrPath`, without regard to case: the full path
// when the argument holds a folder ("/" or "\"), otherwise the file name only. The entry
// with `ownPid` is never among them.
QList<ProcessEntry> processesMatching(
    const QList<ProcessEntry> &processes, const QString &nameOrPath, qint64 ownPid);

// Terminates every running process of the user that matches `nameOrPath` (see above), never
// the current one; does not wait for them to end. Returns how many were signalled.
// On POSIX systems the request is SIGTERM, so the process may still save its work.
int terminateProcesses(const QString &nameOrPath);

// Starts `program` with `arguments` as a process of its own, directly (never through a
// shell), and does not wait. Returns its process id, or nothing when it could not start.
std::optional<qint64> startProgram(
    const QString &program, const QStringList &arguments = {}, const QString &workingFolder = {});

} // namespace vqt::os

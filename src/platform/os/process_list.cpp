/*
 * Lists the current user's processes with their executable paths, matches them by file name or
 * full path, and signals or starts processes. terminateProcesses chains the parts: it lists the
 * running processes, keeps the matches other than the calling process, and asks each to end,
 * counting only the requests the system accepted.
 */
#include "platform/os/process_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <tlhelp32.h>
#include <windows.h>
#else
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vqt::os {
namespace {

// Turns backslashes into "/" and cleans the path, so "C:\App\..\bin\x.exe" and "C:/bin/x.exe" both
// become "C:/bin/x.exe".
QString comparable(const QString &path)
{
    return QDir::cleanPath(QString(path).replace(u'\\', u'/'));
}

// Windows ends the process at once with exit code 0, while POSIX only sends SIGTERM, which the
// target may handle; true means the request was accepted, not that the process has ended.
bool signalTermination(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!h)
        return false;
    const bool ok = TerminateProcess(h, 0) != 0;
    CloseHandle(h);
    return ok;
#else
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
#endif
}

} // namespace

QList<ProcessEntry> runningProcesses()
{
    QList<ProcessEntry> list;
#ifdef Q_OS_WIN
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return list;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Processes this one may not open for querying are left out of the list.
        HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!h)
            continue;
        wchar_t buffer[32768];
        // The size goes in as the buffer's length in characters and comes back as the path's
        // length without the terminator, which is why it is passed to fromWCharArray.
        DWORD size = DWORD(std::size(buffer));
        if (QueryFullProcessImageNameW(h, 0, buffer, &size))
            list.append({ qint64(entry.th32ProcessID), QString::fromWCharArray(buffer, int(size)) });
        CloseHandle(h);
    }
    CloseHandle(snapshot);
#else
    const uid_t me = ::getuid();
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &id : ids) {
        bool numeric = false;
        const qint64 pid = id.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QByteArray dir = "/proc/" + id.toLatin1();
        struct stat st;
        // The owner of the /proc/<pid> folder is taken as the process owner; only processes of the
        // real user id are kept.
        if (::stat(dir.constData(), &st) != 0 || st.st_uid != me)
            continue;
        QString exe = QFile::symLinkTarget(QString::fromLatin1(dir + "/exe"));
        if (exe.isEmpty())
            continue; // kernel threads, zombies, processes we may not inspect
        // Linux appends " (deleted)" to the link target when the executable file was removed or
        // replaced after start; dropping it lets such a process still match its path.
        exe.remove(QStringLiteral(" (deleted)"));
        list.append({ pid, exe });
    }
#endif
    return list;
}

QList<ProcessEntry> processesMatching(
    const QList<ProcessEntry> &processes, const QString &nameOrPath, qint64 ownPid)
{
    // Any separator makes the argument a full path compared whole; otherwise only file names are
    // compared, so "app.exe" matches both "C:\x\app.exe" and "/opt/app.exe", in any case.
    const bool byPath = nameOrPath.contains(u'/') || nameOrPath.contains(u'\\');
    const QString wanted = byPath ? comparable(nameOrPath) : nameOrPath.trimmed();
    QList<ProcessEntry> found;
    // A blank name matches nothing rather than every process.
    if (wanted.isEmpty())
        return found;
    for (const ProcessEntry &p : processes) {
        if (p.pid == ownPid)
            continue;
        const QString candidate
            = byPath ? comparable(p.executablePath) : QFileInfo(comparable(p.executablePath)).fileName();
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            found.append(p);
    }
    return found;
}

int terminateProcesses(const QString &nameOrPath)
{
    int count = 0;
    const qint64 own = QCoreApplication::applicationPid();
    for (const ProcessEntry &p : processesMatching(runningProcesses(), nameOrPath, own))
        if (signalTermination(p.pid))
            ++count;
    return count;
}

// The child is started detached: it outlives this process, no QProcess object tracks it, and pid
// receives its id.
std::optional<qint64> startProgram(
    const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid))
        return std::nullopt;
    return pid;
}

} // namespace vqt::os

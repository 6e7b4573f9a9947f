/*
 * Reads the point armed by VQT_KILL_POINT once, on the first call, and kills the process without
 * cleanup when that point is reached for the chosen pass; every other point returns after one
 * comparison.
 */
#include "platform/os/kill_point.h"

#include <QByteArray>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vqt::os {
namespace {

struct Target
{
    QByteArray name; // empty: no point is armed
    long pass = 1;
};

// Splits "name:pass" at the last colon; a suffix that is not a positive number stays part of the
// name, so "a:0" or "a:x" arm points named exactly so, on their first pass, and ":3" keeps the
// colon too.
Target readTarget()
{
    Target t;
    QByteArray armed = qgetenv("VQT_KILL_POINT").trimmed();
    const qsizetype colon = armed.lastIndexOf(':');
    if (colon > 0) {
        bool ok = false;
        const long pass = armed.mid(colon + 1).toLong(&ok);
        if (ok && pass > 0) {
            t.pass = pass;
            armed.truncate(colon);
        }
    }
    t.name = armed;
    return t;
}

[[noreturn]] void cutOff()
{
#ifdef Q_OS_WIN
    TerminateProcess(GetCurrentProcess(), 9);
#else
    ::kill(::getpid(), SIGKILL);
#endif
    std::abort(); // not reached
}

} // namespace

void killPoint(const char *name)
{
    static const Target target = readTarget();
    if (target.name.isEmpty() || std::strcmp(target.name.constData(), name) != 0)
        return;
    // Counts only passes of the armed point, since the check above filters out the others; the
    // atomic increment gives each pass a distinct count, even across threads.
    static std::atomic<long> passes { 0 };
    if (++passes == target.pass)
        cutOff();
}

} // namespace vqt::os

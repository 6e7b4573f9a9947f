#pragma once

// The end of a test process. The leak check at exit stops every thread of the process to
// read its memory, and a thread still winding down at that moment can bring the check
// itself down ("Tracer caught signal 11"), failing a run whose tests all passed. The
// embedded engine's threads and Qt's pooled ones are detached: they go on ending after
// whoever stopped them has returned. So a test process ends the engine and, in a build
// with the address sanitizer (whose leak check it is), waits until its set of threads has
// stopped changing before it returns from main.

#include "platform/db/firebird_database.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace vqt::test {

inline void settleThreadsBeforeExit()
{
    vqt::FirebirdDatabase::shutDownEngine(10000);
#if defined(__SANITIZE_ADDRESS__)
    // Settled: the same threads for a second, long enough for threads that end some way
    // apart on a loaded machine. Bounded, so a thread that never ends costs fifteen
    // seconds, not the run.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    };
    QDeadlineTimer limit(15000);
    QStringList seen = threads();
    QDeadlineTimer unchanged(1000);
    while (!limit.hasExpired() && !unchanged.hasExpired()) {
        QThread::msleep(10);
        const QStringList now = threads();
        if (now != seen) {
            seen = now;
            unchanged.setRemainingTime(1000);
        }
    }
#endif
}

} // namespace vqt::test

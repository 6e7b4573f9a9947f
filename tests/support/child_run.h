#pragma once

#include <QString>
#include <QStringList>

namespace vqt::test {

// How a run in a child process (tests/cutoff_child) ended.
struct ChildOutcome
{
    bool killed = false; // ended by SIGKILL (a kill point)
    int exitCode = -1; // when it ended by itself
    QStringList shown; // the texts it showed, one per line of its output
    QString errors; // its error output, for failure messages

    bool succeeded() const { return !killed && exitCode == 0; }
    bool showed(const QString &part) const;
};

// Runs vqt_cutoff_child with `arguments` and, when `killPoint` is not empty, VQT_KILL_POINT
// set to it (platform/os/kill_point.h), and waits for it to end. The caller closes its own
// connections to the databases the child opens first: the embedded engine serves a
// database file to one process at a time.
ChildOutcome runChild(const QStringList &arguments, const QString &killPoint = {});

} // namespace vqt::test

#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace vqt::bench {

// Time spent inside the database and rows that crossed into it, counted at the client
// library's boundary: this executable exports the Firebird client calls Qt's driver makes
// (attach, detach, statement prepare, execute, fetch, blob reads and writes, commit,
// rollback; not the start of a transaction, a call with variable arguments), so the
// driver reaches these first and they time the real ones. Nothing in the program is
// changed for it, and every path that talks to the database is measured.
struct DatabaseClock
{
    qint64 nanoseconds = 0; // inside the client library (the embedded engine runs there)
    qint64 statements = 0; // executions
    qint64 rowsFetched = 0;
    qint64 rowsWritten = 0; // inserted, updated and deleted, as the engine counts them

    // The totals so far; a step's share is the difference of two readings.
    static DatabaseClock now();
    DatabaseClock operator-(const DatabaseClock &earlier) const;
    // False when the driver did not come through the exported calls (statically bound
    // driver, or symbols not exported): the database share then reads 0.
    static bool active();
};

// One statement text's share of the time inside the database while profiling: its
// prepares, executions, fetches (and the blobs read or written after them) and its release.
// Texts that differ only in their literals are one statement (a look-up the program
// builds per key shows as one line with many executions).
struct StatementCost
{
    QString text; // one line, literals shown as ?
    qint64 nanoseconds = 0;
    qint64 executions = 0;
    qint64 rows = 0; // fetched
};

// Per-statement accounting, off unless switched on (it costs the program time of its own:
// every prepared text is reduced to its shape).
class StatementProfile
{
public:
    static void setEnabled(bool on);
    static bool enabled();
    // Forgets what was recorded so far (a step's profile starts empty).
    static void clear();
    // Every statement recorded since the last clear, the most time first.
    static std::vector<StatementCost> costs();
    // The text reduced as the profile groups it: whitespace runs to one blank, quoted
    // strings and numbers to ?, comments dropped.
    static QString shape(const QString &sql);
};

} // namespace vqt::bench

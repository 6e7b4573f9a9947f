#pragma once

#include <QtGlobal>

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

} // namespace vqt::bench

// Interposed Firebird client calls. The executable is linked with its symbols exported
// (ENABLE_EXPORTS), so the dynamic linker binds the SQL driver plugin's calls here; each
// one finds the library's own function with dlsym(RTLD_NEXT) and times it.
#include "database_clock.h"

#include <chrono>
#include <dlfcn.h>
#include <ibase.h>

namespace vqt::bench {

namespace {

DatabaseClock totals;
bool seen = false;
// The client library calls its own exported functions too (execute through execute2):
// only the outermost call is timed and counted.
thread_local int depth = 0;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template<typename F>
F real(const char *name)
{
    void *symbol = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<F>(symbol);
}

// Times one real call.
// Times one real call; `after` runs on the outermost call's status (counting).
template<typename F, typename After, typename... A>
ISC_STATUS timed(F function, After after, A... args)
{
    seen = true;
    if (depth > 0)
        return function(args...);
    ++depth;
    const qint64 start = nowNs();
    const ISC_STATUS status = function(args...);
    totals.nanoseconds += nowNs() - start;
    after(status);
    --depth;
    return status;
}

constexpr auto nothing = [](ISC_STATUS) {};

using SqlInfo = ISC_STATUS (*)(ISC_STATUS *, isc_stmt_handle *, short, const ISC_SCHAR *, short, ISC_SCHAR *);

// Rows the statement just executed inserted, updated or deleted (not timed: ours).
qint64 rowsWrittenBy(isc_stmt_handle *statement)
{
    static const SqlInfo info = real<SqlInfo>("isc_dsql_sql_info");
    const ISC_SCHAR items[] = { isc_info_sql_records };
    ISC_SCHAR buffer[64];
    ISC_STATUS_ARRAY status;
    if (!info || info(status, statement, sizeof items, items, sizeof buffer, buffer) != 0
        || buffer[0] != isc_info_sql_records)
        return 0;
    qint64 written = 0;
    const ISC_SCHAR *p = buffer + 3; // item, two-byte length
    while (p < buffer + sizeof buffer && *p != isc_info_end) {
        const char item = *p++;
        const short length = short(isc_vax_integer(p, 2));
        p += 2;
        if (p + length > buffer + sizeof buffer)
            break;
        const ISC_LONG count = isc_vax_integer(p, length);
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count
            || item == isc_info_req_delete_count)
            written += count;
        p += length;
    }
    return written;
}

void executed(ISC_STATUS status, isc_stmt_handle *statement)
{
    ++totals.statements;
    if (status == 0)
        totals.rowsWritten += rowsWrittenBy(statement);
}

} // namespace

DatabaseClock DatabaseClock::now()
{
    return totals;
}

DatabaseClock DatabaseClock::operator-(const DatabaseClock &earlier) const
{
    return { nanoseconds - earlier.nanoseconds, statements - earlier.statements, rowsFetched - earlier.rowsFetched,
        rowsWritten - earlier.rowsWritten };
}

bool DatabaseClock::active()
{
    return seen;
}

} // namespace vqt::bench

using vqt::bench::real;
using vqt::bench::timed;

extern "C" {

ISC_STATUS ISC_EXPORT isc_dsql_prepare(ISC_STATUS *s, isc_tr_handle *t, isc_stmt_handle *h, unsigned short l,
    const ISC_SCHAR *sql, unsigned short d, XSQLDA *o)
{
    static const auto f = real<decltype(&isc_dsql_prepare)>("isc_dsql_prepare");
    return timed(f, vqt::bench::nothing, s, t, h, l, sql, d, o);
}

ISC_STATUS ISC_EXPORT isc_dsql_execute(
    ISC_STATUS *s, isc_tr_handle *t, isc_stmt_handle *h, unsigned short d, const XSQLDA *i)
{
    static const auto f = real<decltype(&isc_dsql_execute)>("isc_dsql_execute");
    return timed(f, [h](ISC_STATUS status) { vqt::bench::executed(status, h); }, s, t, h, d, i);
}

ISC_STATUS ISC_EXPORT isc_dsql_execute2(
    ISC_STATUS *s, isc_tr_handle *t, isc_stmt_handle *h, unsigned short d, const XSQLDA *i, const XSQLDA *o)
{
    static const auto f = real<decltype(&isc_dsql_execute2)>("isc_dsql_execute2");
    return timed(f, [h](ISC_STATUS status) { vqt::bench::executed(status, h); }, s, t, h, d, i, o);
}

ISC_STATUS ISC_EXPORT isc_dsql_fetch(ISC_STATUS *s, isc_stmt_handle *h, unsigned short d, const XSQLDA *o)
{
    static const auto f = real<decltype(&isc_dsql_fetch)>("isc_dsql_fetch");
    return timed(
        f, [](ISC_STATUS status) { vqt::bench::totals.rowsFetched += status == 0 ? 1 : 0; }, s, h, d, o);
}

ISC_STATUS ISC_EXPORT isc_dsql_free_statement(ISC_STATUS *s, isc_stmt_handle *h, unsigned short o)
{
    static const auto f = real<decltype(&isc_dsql_free_statement)>("isc_dsql_free_statement");
    return timed(f, vqt::bench::nothing, s, h, o);
}

ISC_STATUS ISC_EXPORT isc_commit_transaction(ISC_STATUS *s, isc_tr_handle *t)
{
    static const auto f = real<decltype(&isc_commit_transaction)>("isc_commit_transaction");
    return timed(f, vqt::bench::nothing, s, t);
}

ISC_STATUS ISC_EXPORT isc_rollback_transaction(ISC_STATUS *s, isc_tr_handle *t)
{
    static const auto f = real<decltype(&isc_rollback_transaction)>("isc_rollback_transaction");
    return timed(f, vqt::bench::nothing, s, t);
}

ISC_STATUS ISC_EXPORT isc_get_segment(
    ISC_STATUS *s, isc_blob_handle *b, unsigned short *l, unsigned short m, ISC_SCHAR *buffer)
{
    static const auto f = real<decltype(&isc_get_segment)>("isc_get_segment");
    return timed(f, vqt::bench::nothing, s, b, l, m, buffer);
}

ISC_STATUS ISC_EXPORT isc_put_segment(ISC_STATUS *s, isc_blob_handle *b, unsigned short l, const ISC_SCHAR *buffer)
{
    static const auto f = real<decltype(&isc_put_segment)>("isc_put_segment");
    return timed(f, vqt::bench::nothing, s, b, l, buffer);
}

ISC_STATUS ISC_EXPORT isc_attach_database(
    ISC_STATUS *s, short l, const ISC_SCHAR *name, isc_db_handle *d, short dl, const ISC_SCHAR *dpb)
{
    static const auto f = real<decltype(&isc_attach_database)>("isc_attach_database");
    return timed(f, vqt::bench::nothing, s, l, name, d, dl, dpb);
}

ISC_STATUS ISC_EXPORT isc_detach_database(ISC_STATUS *s, isc_db_handle *d)
{
    static const auto f = real<decltype(&isc_detach_database)>("isc_detach_database");
    return timed(f, vqt::bench::nothing, s, d);
}

} // extern "C"

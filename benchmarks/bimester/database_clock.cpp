// Interposed Firebird client calls. The executable is linked with its symbols exported
// (ENABLE_EXPORTS), so the dynamic linker binds the SQL driver plugin's calls here; each
// one finds the library's own function with dlsym(RTLD_NEXT) and times it.
#include "database_clock.h"

#include <QHash>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <ibase.h>
#include <unordered_map>

namespace vqt::bench {

namespace {

// Running totals of every outermost timed call since the process started. Nothing resets them:
// DatabaseClock::now copies them and a step's share is the difference of two copies.
DatabaseClock totals;
// Set by any interposed call, nested ones included. It stays false when the driver reached the
// library without passing through this executable, which is what DatabaseClock::active reports.
bool seen = false;
// The client library calls its own exported functions too (execute through execute2):
// only the outermost call is timed and counted.
thread_local int depth = 0;

// A steady clock, so an interval never goes negative when the wall clock is adjusted.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template<typename F>
F real(const char *name)
{
    // RTLD_NEXT searches the objects loaded after this executable, so this finds the client
    // library's definition rather than the wrapper below. It yields null when no later object
    // defines the name.
    void *symbol = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<F>(symbol);
}

// The profile: one entry per statement shape, the shape each live handle was prepared
// with, and the entry the last execution or fetch belonged to (blob segments are read and
// written right after the fetch or before the execution they belong to).
struct Profile
{
    bool enabled = false;
    std::vector<StatementCost> entries;
    // Shape text to index in entries. Entries are only appended, and clear only zeroes their
    // counters, so a stored index stays valid.
    QHash<QString, int> byShape;
    // Handle value to entry index, written by prepared. A handle prepared again is remapped to its
    // new shape.
    std::unordered_map<isc_stmt_handle, int> byHandle;
    // -1 means no statement; charge ignores it.
    int last = -1;

    // Looks the shape up and appends a zeroed entry the first time it is seen. For example, the
    // first "(commit)" charge becomes a new last entry.
    int entry(const QString &shape)
    {
        const auto found = byShape.constFind(shape);
        if (found != byShape.constEnd())
            return *found;
        entries.push_back({ shape, 0, 0, 0 });
        byShape.insert(shape, int(entries.size() - 1));
        return int(entries.size() - 1);
    }
    int ofHandle(const isc_stmt_handle *h) const
    {
        // A null handle pointer or an unprepared handle gives -1, so its time is counted in totals
        // but charged to no line.
        if (!h)
            return -1;
        const auto found = byHandle.find(*h);
        return found == byHandle.end() ? -1 : found->second;
    }
    void charge(int index, qint64 ns, qint64 executions = 0, qint64 rows = 0)
    {
        // Quietly drops -1 from ofHandle or last.
        if (index < 0 || index >= int(entries.size()))
            return;
        entries[size_t(index)].nanoseconds += ns;
        entries[size_t(index)].executions += executions;
        entries[size_t(index)].rows += rows;
    }
};

Profile profile;

// Times one real call; `after` runs on the outermost call's status with the time it took
// (counting, and charging the profile).
template<typename F, typename After, typename... A>
ISC_STATUS timed(F function, After after, A... args)
{
    // Set before the depth test, so a nested call alone still marks the clock active.
    seen = true;
    if (depth > 0)
        return function(args...);
    ++depth;
    const qint64 start = nowNs();
    const ISC_STATUS status = function(args...);
    const qint64 elapsed = nowNs() - start;
    // The totals grow whether or not profiling is on. `after` runs only after elapsed is taken, so
    // its own work (rowsWrittenBy, shaping the text) is outside the interval.
    totals.nanoseconds += elapsed;
    after(status, elapsed);
    --depth;
    return status;
}

// Charges a call that belongs to no statement to a named line of the profile.
auto chargedTo(const char *what)
{
    // Captures only the literal's pointer. The named line is created on first use, and only while
    // profiling.
    return [what](ISC_STATUS, qint64 ns) {
        if (profile.enabled)
            profile.charge(profile.entry(QString::fromLatin1(what)), ns);
    };
}

// Charges a call to the statement of the last execution or fetch.
constexpr auto chargedToLast = [](ISC_STATUS, qint64 ns) {
    // Blob segments have no statement handle, so they go to whichever statement executed or
    // fetched last. If that was -1, nothing is charged.
    if (profile.enabled)
        profile.charge(profile.last, ns);
};

using SqlInfo = ISC_STATUS (*)(ISC_STATUS *, isc_stmt_handle *, short, const ISC_SCHAR *, short, ISC_SCHAR *);

// Rows the statement just executed inserted, updated or deleted (not timed: ours).
qint64 rowsWrittenBy(isc_stmt_handle *statement)
{
    // Resolved once. The call runs from `after`, so its time is never added to the totals.
    static const SqlInfo info = real<SqlInfo>("isc_dsql_sql_info");
    const ISC_SCHAR items[] = { isc_info_sql_records };
    ISC_SCHAR buffer[64];
    ISC_STATUS_ARRAY status;
    // The reply starts with the isc_info_sql_records item. Anything else, a failed call or a
    // missing function, counts as no rows written.
    if (!info || info(status, statement, sizeof items, items, sizeof buffer, buffer) != 0
        || buffer[0] != isc_info_sql_records)
        return 0;
    qint64 written = 0;
    const ISC_SCHAR *p = buffer + 3; // item, two-byte length
    // Each sub-item is a code byte, a two-byte little-endian length and a value of that length.
    // For example, an insert count of length 4 holding 3 adds 3, while the select count is read
    // and skipped.
    while (p < buffer + sizeof buffer && *p != isc_info_end) {
        const char item = *p++;
        const short length = short(isc_vax_integer(p, 2));
        p += 2;
        // Stops rather than read a value that would run past the 64-byte buffer.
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

void executed(ISC_STATUS status, isc_stmt_handle *statement, qint64 ns)
{
    // Counted even when the execution failed. Rows are asked for only on success.
    ++totals.statements;
    if (status == 0)
        totals.rowsWritten += rowsWrittenBy(statement);
    if (profile.enabled) {
        // Set even when the handle is unknown (-1), so blob calls after it charge nothing.
        profile.last = profile.ofHandle(statement);
        profile.charge(profile.last, ns, 1);
    }
}

void fetched(ISC_STATUS status, isc_stmt_handle *statement, qint64 ns)
{
    // Any non-zero status, including the end-of-cursor result, counts no row.
    totals.rowsFetched += status == 0 ? 1 : 0;
    if (profile.enabled) {
        profile.last = profile.ofHandle(statement);
        profile.charge(profile.last, ns, 0, status == 0 ? 1 : 0);
    }
}

void prepared(isc_stmt_handle *statement, unsigned short length, const ISC_SCHAR *sql, qint64 ns)
{
    // Runs after the real prepare, whatever its status, so *statement already holds the handle the
    // library assigned.
    if (!profile.enabled || !statement || !sql)
        return;
    // A length of 0 means the text is NUL-terminated.
    const QString text = length == 0 ? QString::fromUtf8(sql) : QString::fromUtf8(sql, length);
    const int index = profile.entry(StatementProfile::shape(text));
    profile.byHandle[*statement] = index;
    profile.charge(index, ns);
}

} // namespace

DatabaseClock DatabaseClock::now()
{
    return totals;
}

DatabaseClock DatabaseClock::operator-(const DatabaseClock &earlier) const
{
    // Field by field. For example, readings of 5 and then 12 statements give 7 for the step.
    return { nanoseconds - earlier.nanoseconds, statements - earlier.statements, rowsFetched - earlier.rowsFetched,
        rowsWritten - earlier.rowsWritten };
}

bool DatabaseClock::active()
{
    return seen;
}

void StatementProfile::setEnabled(bool on)
{
    profile.enabled = on;
}

bool StatementProfile::enabled()
{
    return profile.enabled;
}

void StatementProfile::clear()
{
    // Keeps entries and both maps, so handles prepared before a clear still charge their shapes
    // afterwards.
    for (StatementCost &c : profile.entries)
        c.nanoseconds = c.executions = c.rows = 0;
}

std::vector<StatementCost> StatementProfile::costs()
{
    std::vector<StatementCost> out;
    // Entries zeroed by clear and not used since are left out. Ties in time keep no defined order.
    for (const StatementCost &c : profile.entries)
        if (c.nanoseconds > 0 || c.executions > 0)
            out.push_back(c);
    std::sort(out.begin(), out.end(),
        [](const StatementCost &a, const StatementCost &b) { return a.nanoseconds > b.nanoseconds; });
    return out;
}

QString StatementProfile::shape(const QString &sql)
{
    QString out;
    out.reserve(sql.size());
    // A digit right after a word character belongs to a name, so T1 stays T1 while 42 becomes ?.
    const auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    bool blank = false;
    // A pending blank is written only before the next kept character and never first. Leading and
    // trailing whitespace therefore vanish. For example, "SELECT  a FROM t WHERE id = 42 -- x"
    // becomes "SELECT a FROM t WHERE id = ?".
    const auto put = [&](QChar c) {
        if (blank && !out.isEmpty())
            out += u' ';
        blank = false;
        out += c;
    };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            blank = true;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            // Stops on the newline; the loop's ++i steps past it.
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            blank = true;
        } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unterminated comment drops the rest. Otherwise i lands on the closing '/' and the
            // loop steps past it.
            i = end < 0 ? sql.size() : end + 1;
            blank = true;
        } else if (c == u'\'' ) {
            // A quoted string ('' inside is an escaped quote).
            ++i;
            // Ends with i on the closing quote, or at the end if none. 'ab''c' becomes a single ?.
            while (i < sql.size()) {
                if (sql[i] == u'\'' && i + 1 < sql.size() && sql[i + 1] == u'\'')
                    i += 2;
                else if (sql[i] == u'\'')
                    break;
                else
                    ++i;
            }
            put(u'?');
        } else if (c == u'"') {
            // A quoted name stays as it is.
            const qsizetype end = sql.indexOf(u'"', i + 1);
            // An unterminated quoted name is copied through to the end of the text.
            const qsizetype stop = end < 0 ? sql.size() - 1 : end;
            for (qsizetype k = i; k <= stop; ++k)
                put(sql[k]);
            i = stop;
        } else if (c.isDigit() && (out.isEmpty() || blank || !isWord(out.back()))) {
            // Consumes digits and dots, so 1.50 is one ?. A leading minus is kept, giving -?.
            while (i + 1 < sql.size() && (sql[i + 1].isDigit() || sql[i + 1] == u'.'))
                ++i;
            put(u'?');
        } else {
            put(c);
        }
    }
    return out;
}

} // namespace vqt::bench

using vqt::bench::real;
using vqt::bench::timed;

extern "C" {

ISC_STATUS ISC_EXPORT isc_dsql_prepare(ISC_STATUS *s, isc_tr_handle *t, isc_stmt_handle *h, unsigned short l,
    const ISC_SCHAR *sql, unsigned short d, XSQLDA *o)
{
    static const auto f = real<decltype(&isc_dsql_prepare)>("isc_dsql_prepare");
    // The lambda keeps the handle pointer, so prepared reads the handle value the real prepare
    // wrote.
    return timed(f, [h, l, sql](ISC_STATUS, qint64 ns) { vqt::bench::prepared(h, l, sql, ns); }, s, t, h, l, sql, d, o);
}

ISC_STATUS ISC_EXPORT isc_dsql_execute(
    ISC_STATUS *s, isc_tr_handle *t, isc_stmt_handle *h, unsigned short d, const XSQLDA *i)
{
    static const auto f = real<decltype(&isc_dsql_execute)>("isc_dsql_execute");
    return timed(f, [h](ISC_STATUS status, qint64 ns) { vqt::bench::executed(status, h, ns); }, s, t, h, d, i);
}

ISC_STATUS ISC_EXPORT isc_dsql_execute2(
    ISC_STATUS *s, isc_tr_handle *t, isc_stmt_handle *h, unsigned short d, const XSQLDA *i, const XSQLDA *o)
{
    static const auto f = real<decltype(&isc_dsql_execute2)>("isc_dsql_execute2");
    return timed(f, [h](ISC_STATUS status, qint64 ns) { vqt::bench::executed(status, h, ns); }, s, t, h, d, i, o);
}

ISC_STATUS ISC_EXPORT isc_dsql_fetch(ISC_STATUS *s, isc_stmt_handle *h, unsigned short d, const XSQLDA *o)
{
    static const auto f = real<decltype(&isc_dsql_fetch)>("isc_dsql_fetch");
    return timed(f, [h](ISC_STATUS status, qint64 ns) { vqt::bench::fetched(status, h, ns); }, s, h, d, o);
}

ISC_STATUS ISC_EXPORT isc_dsql_free_statement(ISC_STATUS *s, isc_stmt_handle *h, unsigned short o)
{
    static const auto f = real<decltype(&isc_dsql_free_statement)>("isc_dsql_free_statement");
    // Read before the real call runs, since a drop releases the handle.
    const int index = vqt::bench::profile.enabled ? vqt::bench::profile.ofHandle(h) : -1;
    return timed(f, [index](ISC_STATUS, qint64 ns) { vqt::bench::profile.charge(index, ns); }, s, h, o);
}

ISC_STATUS ISC_EXPORT isc_commit_transaction(ISC_STATUS *s, isc_tr_handle *t)
{
    static const auto f = real<decltype(&isc_commit_transaction)>("isc_commit_transaction");
    // Commit time goes to its own "(commit)" line, not to any statement.
    return timed(f, vqt::bench::chargedTo("(commit)"), s, t);
}

ISC_STATUS ISC_EXPORT isc_rollback_transaction(ISC_STATUS *s, isc_tr_handle *t)
{
    static const auto f = real<decltype(&isc_rollback_transaction)>("isc_rollback_transaction");
    return timed(f, vqt::bench::chargedTo("(rollback)"), s, t);
}

ISC_STATUS ISC_EXPORT isc_get_segment(
    ISC_STATUS *s, isc_blob_handle *b, unsigned short *l, unsigned short m, ISC_SCHAR *buffer)
{
    static const auto f = real<decltype(&isc_get_segment)>("isc_get_segment");
    // Segment reads belong to the statement whose fetch came just before them.
    return timed(f, vqt::bench::chargedToLast, s, b, l, m, buffer);
}

ISC_STATUS ISC_EXPORT isc_put_segment(ISC_STATUS *s, isc_blob_handle *b, unsigned short l, const ISC_SCHAR *buffer)
{
    static const auto f = real<decltype(&isc_put_segment)>("isc_put_segment");
    return timed(f, vqt::bench::chargedToLast, s, b, l, buffer);
}

ISC_STATUS ISC_EXPORT isc_attach_database(
    ISC_STATUS *s, short l, const ISC_SCHAR *name, isc_db_handle *d, short dl, const ISC_SCHAR *dpb)
{
    static const auto f = real<decltype(&isc_attach_database)>("isc_attach_database");
    return timed(f, vqt::bench::chargedTo("(attach)"), s, l, name, d, dl, dpb);
}

ISC_STATUS ISC_EXPORT isc_detach_database(ISC_STATUS *s, isc_db_handle *d)
{
    static const auto f = real<decltype(&isc_detach_database)>("isc_detach_database");
    return timed(f, vqt::bench::chargedTo("(detach)"), s, d);
}

} // extern "C"

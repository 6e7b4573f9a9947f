// A whole bimester on the synthetic exercise: every submission file that exists and every
// annex computed and stored, at the scales asked for. For each step: wall time, time inside
// the database (prepare, execute, fetch, blobs, commit), the program's own share, rows
// read and written, and the process's peak resident memory during the step; the last line
// is the whole bimester. The first line is the floor: one grouped pass over each entry
// table (key, SUM(amount)), the least any run that reads them all could take; every step
// and the whole bimester are also shown as multiples of it ("x floor").
//
//   bench_bimester --scale=1,5,20 [--seed=1] [--bimester=2] [--steps=ANEXO] [--profile[=N]]
//
// --profile prints under each step the N statements (8 by default) with the most time
// inside the database: time, executions, rows fetched and the text on one line, literals
// as ?; and how much of the step was spent in statements that call a stand-in of the
// family's procedures and views.
//
// Scale 1 is about 100,000 ledger entries; fractional scales make small exercises (CI runs
// 0.02). The exercises are made once and kept under the build tree (bench-cache).
#include "bimester_step.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/prompter.h"
#include "database_clock.h"
#include "synthetic_exercise.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

namespace {

using vqt::bench::BimesterRun;
using vqt::bench::DatabaseClock;
using vqt::bench::StatementCost;
using vqt::bench::StatementProfile;
using vqt::synthetic::SyntheticExercise;

// Records what the run shows and answers every question with its default button.
class RecordingPrompter : public vqt::Prompter
{
public:
    QStringList *shown = nullptr;
    void showMessage(const QString &text, vqt::MessageKind, vqt::DialogButtons) override { record(text); }
    void showBox(const QString &text, const QString &, vqt::MessageKind) override { record(text); }
    vqt::DialogButton ask(const QString &text, vqt::MessageKind, vqt::DialogButtons,
        vqt::DialogButton defaultButton) override
    {
        record(text);
        return defaultButton;
    }

private:
    void record(const QString &text)
    {
        if (shown)
            shown->append(text);
    }
};

// The peak resident set since the last reset, in bytes (VmHWM); resetting makes each
// step's peak its own rather than the process's so far.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

struct Measured
{
    QString name;
    qint64 wallNs = 0;
    DatabaseClock db;
    qint64 peak = 0;
    QString failure;
};

void printRow(const Measured &m, qint64 floorNs)
{
    const double wall = double(m.wallNs) / 1e6;
    const double db = double(m.db.nanoseconds) / 1e6;
    // Padded as text: an accented name is wider in bytes than on the screen.
    std::printf("%s %10.1f %8.1f %10.1f %10.1f %6.0f%% %10lld %11lld %12lld %9.1f  %s\n",
        qPrintable(m.name.leftJustified(28, u' ', true)), wall, floorNs > 0 ? double(m.wallNs) / double(floorNs) : 0.0,
        db, wall - db, wall > 0 ? 100.0 * (wall - db) / wall : 0.0, qlonglong(m.db.statements),
        qlonglong(m.db.rowsFetched), qlonglong(m.db.rowsWritten), double(m.peak) / (1024.0 * 1024.0),
        m.failure.isEmpty() ? "ok" : qPrintable(QStringLiteral("FALHOU: ") + m.failure.left(120)));
}

// The entry tables and what one grouped pass sums over them: the ledger's, the court
// ledger's and the cash movements.
const char *const kFloorPasses[] = {
    "SELECT FICHA, SUM(VAREC) FROM RECEIT GROUP BY FICHA",
    "SELECT FICHA, SUM(VALOR) FROM RECALP GROUP BY FICHA",
    "SELECT FICHA, SUM(VADEM) FROM DESPES GROUP BY FICHA",
    "SELECT PKEMP, SUM(VADEM) FROM DESSUB GROUP BY PKEMP",
    "SELECT PKEMP, SUM(VALOR) FROM RATEIO_PAGAMENTO GROUP BY PKEMP",
    "SELECT BALCO, SUM(DEBIT - CREDI) FROM CONDIA_VQT GROUP BY BALCO",
    "SELECT CONTA, SUM(CREDI - DEBIT) FROM ORDCAI GROUP BY CONTA",
};

// The floor: every grouped pass, each row fetched. Run twice and the second taken, so it
// reads from the same warm page cache the steps after it find.
Measured measureFloor(const vqt::Connection &connection)
{
    Measured m;
    m.name = QStringLiteral("Floor (grouped passes)");
    for (int round = 0; round < 2; ++round) {
        resetPeakMemory();
        const DatabaseClock before = DatabaseClock::now();
        QElapsedTimer timer;
        timer.start();
        for (const char *sql : kFloorPasses) {
            QSqlQuery q(connection.database());
            q.setForwardOnly(true);
            if (!q.exec(QString::fromLatin1(sql))) {
                m.failure = q.lastError().text();
                break;
            }
            while (q.next()) {
            }
        }
        m.wallNs = timer.nsecsElapsed();
        m.db = DatabaseClock::now() - before;
        m.peak = peakMemory();
    }
    return m;
}

// The names of the stand-ins in the database (db/ makes them: every procedure and view).
QStringList standInNames(const vqt::Connection &connection)
{
    QStringList names;
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                              "UNION ALL SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                              "WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        while (q.next())
            names.append(q.value(0).toString());
    return names;
}

// The stand-in a statement calls, or an empty text.
QString standInOf(const StatementCost &c, const QList<QRegularExpression> &standIns, const QStringList &names)
{
    for (qsizetype i = 0; i < standIns.size(); ++i)
        if (standIns[i].match(c.text).hasMatch())
            return names[i];
    return {};
}

void printProfile(int top, const QStringList &names, const QList<QRegularExpression> &standIns)
{
    const std::vector<StatementCost> costs = StatementProfile::costs();
    qint64 total = 0;
    qint64 inStandIns = 0;
    for (const StatementCost &c : costs) {
        total += c.nanoseconds;
        if (!standInOf(c, standIns, names).isEmpty())
            inStandIns += c.nanoseconds;
    }
    std::printf("    %zu statement texts, %.1f ms in the database; %.1f ms (%.0f%%) in statements that call a "
                "stand-in\n",
        costs.size(), double(total) / 1e6, double(inStandIns) / 1e6,
        total > 0 ? 100.0 * double(inStandIns) / double(total) : 0.0);
    for (size_t i = 0; i < costs.size() && int(i) < top; ++i) {
        const StatementCost &c = costs[i];
        const QString standIn = standInOf(c, standIns, names);
        std::printf("    %10.1f ms %9lld ex %10lld rows  %s%s\n", double(c.nanoseconds) / 1e6,
            qlonglong(c.executions), qlonglong(c.rows),
            standIn.isEmpty() ? "" : qPrintable(QStringLiteral("[") + standIn + QStringLiteral("] ")),
            qPrintable(c.text.left(160)));
    }
}

qint64 ledgerEntries(const QString &summary, int year)
{
    static const QStringList ledger = { QStringLiteral("RECEIT"), QStringLiteral("RECALP"),
        QStringLiteral("RECORC_DEDUCOES"), QStringLiteral("DESPES"), QStringLiteral("DESSUB"),
        QStringLiteral("ORDPAG"), QStringLiteral("RATEIO_PAGAMENTO") };
    qint64 total = 0;
    for (const QString &line : summary.split(u'\n')) {
        const QStringList parts = line.split(u' ');
        if (parts.size() == 3 && parts[0].toInt() == year && ledger.contains(parts[1]))
            total += parts[2].toLongLong();
    }
    return total;
}

bool runScale(double scale, quint32 seed, int bimester, const QString &only, int profileTop)
{
    std::printf("\nSynthetic exercise, scale %g, seed %u: ", scale, seed);
    std::fflush(stdout);
    const SyntheticExercise made = SyntheticExercise::make({ scale, seed, {} });
    std::printf("%s (%lld ledger entries in %d)\n",
        made.created ? qPrintable(QStringLiteral("made in %1 s").arg(double(made.buildMilliseconds) / 1000.0, 0, 'f', 1))
                     : "from the cache",
        qlonglong(ledgerEntries(made.summary, SyntheticExercise::kYear)), SyntheticExercise::kYear);
    // The steps store annex rows, and a court export reads the stored ones: each run works on
    // a copy beside the kept exercise, so every run measures a first run.
    QTemporaryDir working(QFileInfo(made.root.chopped(1)).path() + QStringLiteral("/run-XXXXXX"));
    if (!working.isValid())
        throw std::runtime_error("cannot make a working folder beside the synthetic exercise");
    const SyntheticExercise ex = made.copyTo(working.path() + QStringLiteral("/exercise"));

    QTemporaryDir output;
    BimesterRun run { ex, bimester, output.path() + u'/', {} };
    RecordingPrompter prompter;
    prompter.shown = &run.shown;
    vqt::ScopedPrompter scopedPrompter(prompter);
    vqt::setProgramFolder(ex.programDir);
    bool allOk = true;
    {
        vqt::TDM dm;
        dm.loadProgramValues();
        dm.connectConexaoAnt();

        std::printf("Bimester %02d/%d\n%-28s %10s %8s %10s %10s %7s %10s %11s %12s %9s  %s\n", bimester,
            SyntheticExercise::kYear, "step", "wall ms", "x floor", "db ms", "own ms", "own", "statements",
            "rows read", "rows written", "peak MB", "");
        const Measured floor = measureFloor(dm.Conexao);
        printRow(floor, floor.wallNs);
        if (!floor.failure.isEmpty())
            allOk = false;
        const QStringList names = profileTop > 0 ? standInNames(dm.Conexao) : QStringList();
        QList<QRegularExpression> standIns;
        for (const QString &n : names)
            standIns.append(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(n)
                    + QStringLiteral("\\b"),
                QRegularExpression::CaseInsensitiveOption));
        StatementProfile::setEnabled(profileTop > 0);
        Measured whole;
        whole.name = QStringLiteral("Whole bimester");
        for (const vqt::bench::BimesterStep &step : vqt::bench::bimesterSteps()) {
            if (!only.isEmpty() && !step.name.contains(only, Qt::CaseInsensitive))
                continue;
            Measured m;
            m.name = step.name;
            resetPeakMemory();
            StatementProfile::clear();
            const DatabaseClock before = DatabaseClock::now();
            QElapsedTimer timer;
            timer.start();
            try {
                m.failure = step.run(run);
            } catch (const std::exception &e) {
                m.failure = QString::fromUtf8(e.what());
            }
            m.wallNs = timer.nsecsElapsed();
            m.db = DatabaseClock::now() - before;
            m.peak = peakMemory();
            printRow(m, floor.wallNs);
            if (profileTop > 0)
                printProfile(profileTop, names, standIns);
            std::fflush(stdout);
            whole.wallNs += m.wallNs;
            whole.db = { whole.db.nanoseconds + m.db.nanoseconds, whole.db.statements + m.db.statements,
                whole.db.rowsFetched + m.db.rowsFetched, whole.db.rowsWritten + m.db.rowsWritten };
            whole.peak = qMax(whole.peak, m.peak);
            if (!m.failure.isEmpty()) {
                allOk = false;
                whole.failure = QStringLiteral("um passo falhou");
            }
        }
        StatementProfile::setEnabled(false);
        printRow(whole, floor.wallNs);
        std::printf("x floor: the step's wall time over the floor's (first line: one grouped pass over\n"
                    "each entry table, every row fetched).\n");
        std::printf("db: inside the Firebird client calls (the embedded engine); own: the rest. Peak: the\n"
                    "process's resident memory during the step, the engine's page cache and sort memory\n"
                    "included (firebird.conf DefaultDbCachePages, TempCacheLimit: up to about 100 MB).\n");
        if (!DatabaseClock::active())
            std::printf("(the database calls were not seen: db ms reads 0)\n");
    }
    vqt::setProgramFolder(QString());
    return allOk;
}

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const QString prefix = QStringLiteral("--") + name + u'=';
    for (const QString &a : args)
        if (a.startsWith(prefix))
            return a.mid(prefix.size());
    return fallback;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--help"))) {
        std::printf("bench_bimester [--scale=1,5,20] [--seed=1] [--bimester=2] [--steps=TEXT] [--profile[=N]]\n");
        return 0;
    }
    const quint32 seed = option(args, QStringLiteral("seed"), QStringLiteral("1")).toUInt();
    const int bimester = qBound(1, option(args, QStringLiteral("bimester"), QStringLiteral("2")).toInt(), 6);
    const QString only = option(args, QStringLiteral("steps"), QString());
    const int profileTop = args.contains(QStringLiteral("--profile"))
        ? 8
        : qMax(0, option(args, QStringLiteral("profile"), QStringLiteral("0")).toInt());
    bool ok = true;
    for (const QString &s : option(args, QStringLiteral("scale"), QStringLiteral("1")).split(u',')) {
        bool isNumber = false;
        const double scale = s.toDouble(&isNumber);
        if (!isNumber || scale <= 0) {
            std::fprintf(stderr, "invalid scale: %s\n", qPrintable(s));
            return 2;
        }
        try {
            ok = runScale(scale, seed, bimester, only, profileTop) && ok;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "bench_bimester: %s\n", e.what());
            return 1;
        }
    }
    return ok ? 0 : 1;
}

// A whole bimester on the synthetic exercise: every submission file that exists and every
// annex computed and stored, at the scales asked for. For each step: wall time, time inside
// the database (prepare, execute, fetch, blobs, commit), the program's own share, rows
// read and written, and the process's peak resident memory during the step; the last line
// is the whole bimester.
//
//   bench_bimester --scale=1,5,20 [--seed=1] [--bimester=2] [--steps=ANEXO]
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
#include <QTemporaryDir>
#include <cstdio>

namespace {

using vqt::bench::BimesterRun;
using vqt::bench::DatabaseClock;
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

void printRow(const Measured &m)
{
    const double wall = double(m.wallNs) / 1e6;
    const double db = double(m.db.nanoseconds) / 1e6;
    // Padded as text: an accented name is wider in bytes than on the screen.
    std::printf("%s %10.1f %10.1f %10.1f %6.0f%% %10lld %11lld %12lld %9.1f  %s\n",
        qPrintable(m.name.leftJustified(28, u' ', true)), wall, db,
        wall - db, wall > 0 ? 100.0 * (wall - db) / wall : 0.0, qlonglong(m.db.statements),
        qlonglong(m.db.rowsFetched), qlonglong(m.db.rowsWritten), double(m.peak) / (1024.0 * 1024.0),
        m.failure.isEmpty() ? "ok" : qPrintable(QStringLiteral("FALHOU: ") + m.failure.left(120)));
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

bool runScale(double scale, quint32 seed, int bimester, const QString &only)
{
    std::printf("\nSynthetic exercise, scale %g, seed %u: ", scale, seed);
    std::fflush(stdout);
    const SyntheticExercise ex = SyntheticExercise::make({ scale, seed, {} });
    std::printf("%s (%lld ledger entries in %d)\n",
        ex.created ? qPrintable(QStringLiteral("made in %1 s").arg(double(ex.buildMilliseconds) / 1000.0, 0, 'f', 1))
                   : "from the cache",
        qlonglong(ledgerEntries(ex.summary, SyntheticExercise::kYear)), SyntheticExercise::kYear);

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

        std::printf("Bimester %02d/%d\n%-28s %10s %10s %10s %7s %10s %11s %12s %9s  %s\n", bimester,
            SyntheticExercise::kYear, "step", "wall ms", "db ms", "own ms", "own", "statements", "rows read",
            "rows written", "peak MB", "");
        Measured whole;
        whole.name = QStringLiteral("Whole bimester");
        for (const vqt::bench::BimesterStep &step : vqt::bench::bimesterSteps()) {
            if (!only.isEmpty() && !step.name.contains(only, Qt::CaseInsensitive))
                continue;
            Measured m;
            m.name = step.name;
            resetPeakMemory();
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
            printRow(m);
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
        printRow(whole);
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
        std::printf("bench_bimester [--scale=1,5,20] [--seed=1] [--bimester=2] [--steps=TEXT]\n");
        return 0;
    }
    const quint32 seed = option(args, QStringLiteral("seed"), QStringLiteral("1")).toUInt();
    const int bimester = qBound(1, option(args, QStringLiteral("bimester"), QStringLiteral("2")).toInt(), 6);
    const QString only = option(args, QStringLiteral("steps"), QString());
    bool ok = true;
    for (const QString &s : option(args, QStringLiteral("scale"), QStringLiteral("1")).split(u',')) {
        bool isNumber = false;
        const double scale = s.toDouble(&isNumber);
        if (!isNumber || scale <= 0) {
            std::fprintf(stderr, "invalid scale: %s\n", qPrintable(s));
            return 2;
        }
        try {
            ok = runScale(scale, seed, bimester, only) && ok;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "bench_bimester: %s\n", e.what());
            return 1;
        }
    }
    return ok ? 0 : 1;
}

// A full RREO annex 3 run (reference month 04, national layout, the synthetic exercise's
// 2022 database with its 2021 one as the previous exercise) at the scale given
// (--scale=1 by default: about 30,000 receipts a year over every code family the annex
// selects). Reports the time spent in SQL (row queries and the store) against the run's
// total; the rest is the engine's own work.
#include "annexes/rreo/tdm_rreo_anexo3.h"
#include "platform/db/connection.h"
#include "synthetic_exercise.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using vqt::synthetic::SyntheticExercise;

double g_scale = 1;

struct Databases
{
    std::unique_ptr<vqt::Connection> current;
    std::unique_ptr<vqt::Connection> previous;
};

Databases &databases()
{
    static Databases dbs = [] {
        const SyntheticExercise ex = SyntheticExercise::make({ g_scale, 1, {} });
        Databases d;
        d.current = std::make_unique<vqt::Connection>(ex.settings(SyntheticExercise::kYear), QStringLiteral("bench"));
        d.previous
            = std::make_unique<vqt::Connection>(ex.settings(SyntheticExercise::kYear - 1), QStringLiteral("benchAnt"));
        d.current->open();
        d.previous->open();
        return d;
    }();
    return dbs;
}

void BM_Anexo3FullRun(benchmark::State &state)
{
    Databases &dbs = databases();
    qint64 sql = 0;
    qint64 total = 0;
    double rcl = 0;
    for (auto _ : state) {
        vqt::TDM_RREO_ANEXO3 annex(
            *dbs.current, dbs.previous.get(), QStringLiteral("04"), QStringLiteral("S"), true, 1);
        if (!annex.CALCULA_ANEXO3(false, QString(), false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        sql += annex.outcome().sqlMilliseconds;
        total += annex.outcome().totalMilliseconds;
        rcl = annex.workTable().valueOf(29, QStringLiteral("TOTAL"));
    }
    state.counters["sql_ms"] = benchmark::Counter(double(sql), benchmark::Counter::kAvgIterations);
    state.counters["total_ms"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    state.counters["rcl"] = rcl; // the net current revenue computed, as a sanity check
    state.counters["sql_share"] = total > 0 ? double(sql) / double(total) : 0.0;
}
BENCHMARK(BM_Anexo3FullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // --scale=N is ours; the rest goes to Google Benchmark.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--scale=")))
            g_scale = arg.mid(8).toDouble();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    if (!(g_scale > 0))
        return 2;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

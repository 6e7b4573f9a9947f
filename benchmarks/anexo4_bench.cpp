// A full RREO annex 4 run in the year's last bimester (both plans, national layout, the
// synthetic exercise's 2022 database with its 2021 one as the previous exercise) at the
// scale given (--scale=1 by default: the pension area's revenue items with about 8,000
// receipts, 3,000 commitments with their liquidations and payments, and 20,000 ledger
// entries a year). Reports the time spent in SQL (row queries and the store) against the
// run's total; the rest is the engine's own work.
#include "annexes/rreo/tdm_rreo_anexo4.h"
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

void BM_Anexo4SixthBimester(benchmark::State &state)
{
    Databases &dbs = databases();
    qint64 sql = 0;
    qint64 total = 0;
    double result = 0;
    for (auto _ : state) {
        QString error;
        vqt::AnnexServices services;
        services.showError = [&error](const QString &message) { error = message; };
        // The previous exercise is open beside it (no ZOLT.INI to find it through).
        services.previousExerciseAnswers = [](vqt::Connection *) { return true; };
        vqt::TDM_RREO_ANEXO4 annex(*dbs.current, dbs.previous.get(), QStringLiteral("01.11.2022"),
            QStringLiteral("31.12.2022"), QStringLiteral("6"), true, QStringLiteral("12"), 1, false, false,
            QStringLiteral("S"), std::move(services));
        if (!annex.CALCULA_ANEXO4(false, false)) {
            state.SkipWithError((error.isEmpty() ? annex.outcome().message : error).toStdString().c_str());
            return;
        }
        sql += annex.outcome().sqlMilliseconds;
        total += annex.outcome().totalMilliseconds;
        // The pay-as-you-go fund's pass is the last: its pension result.
        result = annex.workTable().valueOf(8, QStringLiteral("DLIQ_ACUMULADA"), QStringLiteral("DESPESA"));
    }
    state.counters["sql_ms"] = benchmark::Counter(double(sql), benchmark::Counter::kAvgIterations);
    state.counters["total_ms"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    state.counters["resultado_f"] = result; // a sanity check of what was computed
    state.counters["sql_share"] = total > 0 ? double(sql) / double(total) : 0.0;
}
BENCHMARK(BM_Anexo4SixthBimester)->Unit(benchmark::kMillisecond)->Iterations(3);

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

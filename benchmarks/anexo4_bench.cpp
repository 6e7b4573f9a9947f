// A full RREO annex 4 run in the year's last bimester (both plans, national layout, the
// synthetic exercise's 2022 database with its 2021 one as the previous exercise) at the
// scale given (--scale=1 by default: the pension area's revenue items with about 8,000
// receipts, 3,000 commitments with their liquidations and payments, and 20,000 ledger
// entries a year). Reports the time spent in SQL (row queries and the store) against the
// run's total; the rest is the engine's own work.
#include "annexes/rreo/anexo04/tdm_rreo_anexo4.h"
#include "synthetic_bench.h"

namespace {

using Databases = vqt::bench::SyntheticDatabases;
using vqt::bench::databases;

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
        const int year = vqt::synthetic::SyntheticExercise::kYear;
        vqt::TDM_RREO_ANEXO4 annex(*dbs.current, dbs.previous.get(), QStringLiteral("01.11.%1").arg(year),
            QStringLiteral("31.12.%1").arg(year), QStringLiteral("6"), true, QStringLiteral("12"), 1, false, false,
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
    return vqt::bench::benchMain(argc, argv);
}

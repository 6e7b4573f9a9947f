// A full RREO annex 3 run (reference month 04, national layout, the synthetic exercise's
// 2022 database with its 2021 one as the previous exercise) at the scale given
// (--scale=1 by default: about 30,000 receipts a year over every code family the annex
// selects). Reports the time spent in SQL (row queries and the store) against the run's
// total; the rest is the engine's own work.
#include "annex_bench.h"
#include "annexes/rreo/tdm_rreo_anexo3.h"

namespace {

using namespace vqt::bench;

void BM_Anexo3FullRun(benchmark::State &state)
{
    AnnexBenchDatabases &dbs = annexBenchDatabases();
    AnnexBenchTimes times;
    double rcl = 0;
    for (auto _ : state) {
        vqt::TDM_RREO_ANEXO3 annex(
            *dbs.current, dbs.previous.get(), QStringLiteral("04"), QStringLiteral("S"), true, 1);
        if (!annex.CALCULA_ANEXO3(false, QString(), false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        rcl = annex.workTable().valueOf(29, QStringLiteral("TOTAL"));
    }
    times.report(state);
    state.counters["rcl"] = rcl; // the net current revenue computed, as a sanity check
}
BENCHMARK(BM_Anexo3FullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return annexBenchMain(argc, argv);
}

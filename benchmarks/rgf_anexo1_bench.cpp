// Full RGF annex 1 runs (reference month 04, consolidated, the synthetic exercise's 2022
// database with its 2021 one as the previous exercise) at the scale given (--scale=1 by
// default). The net current revenue is read from RREO annex 3, which the first run
// computes and stores; each run reports the time spent in SQL (row queries, annex 3 and the
// store) against its total.
#include "annexes/rgf/tdm_rgf_anexo1.h"
#include "synthetic_bench.h"

namespace {

using vqt::bench::databases;

void runAnnex(benchmark::State &state, const QString &kind)
{
    vqt::bench::SyntheticDatabases &dbs = databases();
    vqt::bench::AnnexTimes times;
    double dtp = 0;
    for (auto _ : state) {
        vqt::TDM_RGF_ANEXO1 annex(*dbs.current, dbs.previous.get(), nullptr, QStringLiteral("S"), QStringLiteral("04"),
            true, 1, false, false, false, kind, QString(), QString(), false);
        if (!annex.CALCULA_ANEXO_RGF1(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        dtp = annex.workTable().valueOf(16, QStringLiteral("TOTAL"));
    }
    times.report(state);
    state.counters["dtp"] = dtp; // the net personnel expenditure, as a sanity check
}

void BM_Rgf1Consolidated(benchmark::State &state)
{
    runAnnex(state, QStringLiteral("C"));
}
BENCHMARK(BM_Rgf1Consolidated)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rgf1Legislative(benchmark::State &state)
{
    runAnnex(state, QStringLiteral("L"));
}
BENCHMARK(BM_Rgf1Legislative)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

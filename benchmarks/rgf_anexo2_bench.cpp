// Full RGF annex 2 runs (the consolidated debt of quadrimester 2, national layout, the
// synthetic exercise's 2022 database) at the scale given (--scale=1 by default). The first
// run seeds the account map of the exercise and computes RREO annex 3 for the months the
// RCL needs; each run reports the time spent in SQL (ledger statements, annex 3 and the
// store) against its total.
#include "annexes/rgf/anexo02/tdm_rgf_anexo2.h"
#include "synthetic_bench.h"

namespace {

void BM_Rgf2SecondQuadrimester(benchmark::State &state)
{
    vqt::bench::SyntheticDatabases &dbs = vqt::bench::databases();
    vqt::bench::AnnexTimes times;
    double debt = 0;
    for (auto _ : state) {
        vqt::TDM_RGF_ANEXO2 annex(*dbs.current, dbs.previous.get(), QStringLiteral("S"), QStringLiteral("2"),
            QStringLiteral("N"), true, 1, false, false);
        if (!annex.CALCULA_ANEXO_RGF2(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        debt = annex.workTable().valueOf(1, QStringLiteral("QUAD_2"));
    }
    times.report(state);
    state.counters["dc"] = debt; // the consolidated debt at the period's end, as a sanity check
}
BENCHMARK(BM_Rgf2SecondQuadrimester)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

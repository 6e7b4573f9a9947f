// Full RGF annex 5 runs (cash availability and unpaid commitments, national layout, the
// consolidated kind) and RGF annex 4 runs (credit operations of quadrimester 2) on the
// synthetic exercise's 2022 database at the scale given (--scale=1 by default). Annex 4's
// first run computes RREO annex 3 for the month the RCL needs; each run reports the time
// spent in SQL (row statements and the store) against its total.
#include "annexes/rgf/anexo04/tdm_rgf_anexo4.h"
#include "annexes/rgf/anexo05/tdm_rgf_anexo5.h"
#include "synthetic_bench.h"

namespace {

void BM_Rgf5Consolidated(benchmark::State &state)
{
    vqt::bench::SyntheticDatabases &dbs = vqt::bench::databases();
    vqt::bench::AnnexTimes times;
    double cash = 0;
    for (auto _ : state) {
        vqt::TDM_RGF_ANEXO5 annex(*dbs.current, QStringLiteral("S"), QStringLiteral("C"), true, 1, false, false);
        if (!annex.CALCULA_ANEXO_RGF5(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        cash = annex.workTable().valueOf(16, QStringLiteral("DISP_CAIXA"));
    }
    times.report(state);
    state.counters["caixa"] = cash; // the gross cash of every destination, as a sanity check
}
BENCHMARK(BM_Rgf5Consolidated)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rgf4SecondQuadrimester(benchmark::State &state)
{
    vqt::bench::SyntheticDatabases &dbs = vqt::bench::databases();
    vqt::bench::AnnexTimes times;
    double operations = 0;
    for (auto _ : state) {
        vqt::TDM_RGF_ANEXO4 annex(*dbs.current, dbs.previous.get(), QStringLiteral("S"), QStringLiteral("2"),
            QStringLiteral("N"), true, 1, false, false);
        if (!annex.CALCULA_ANEXO_RGF4(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        operations = annex.workTable().valueOf(17, QStringLiteral("ATE_QUAD"));
    }
    times.report(state);
    state.counters["operacoes"] = operations; // the credit operations up to the period's end
}
BENCHMARK(BM_Rgf4SecondQuadrimester)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

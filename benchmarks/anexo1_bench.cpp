// A full RREO annex 1 run (bimester 6, national layout, the synthetic exercise's 2022
// database, with its intra-budget revenue and expense sections) at the scale given
// (--scale=1 by default). Reports the time spent in SQL (the row queries and the store)
// against the run's total.
#include "annexes/rreo/anexo01/tdm_rreo_anexo1.h"
#include "synthetic_bench.h"

namespace {

using namespace vqt::bench;

void BM_Anexo1Bimester6(benchmark::State &state)
{
    SyntheticDatabases &dbs = databases();
    AnnexTimes times;
    double revenue = 0;
    double intraSections = 0;
    for (auto _ : state) {
        const int year = vqt::synthetic::SyntheticExercise::kYear;
        vqt::TDM_RREO_ANEXO1 annex(*dbs.current, QStringLiteral("S"), QStringLiteral("01.11.%1").arg(year),
            QStringLiteral("31.12.%1").arg(year), QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false);
        if (!annex.CALCULA_ANEXO1(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        revenue = annex.workTable().valueOf(74, QStringLiteral("ACUMULADA"));
        intraSections = double(annex.context().temReceitaIntra) + double(annex.context().temDespesaIntra);
    }
    times.report(state);
    state.counters["total_revenue"] = revenue; // row 74, as a sanity check
    state.counters["intra_sections"] = intraSections;
}
BENCHMARK(BM_Anexo1Bimester6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

// A full RREO annex 7 run (bimester 6, the synthetic exercise's 2022 database: earlier
// years' commitments of two branches and their bodies) at the scale given (--scale=1 by
// default). Reports the time spent in SQL (the one statement and the store) against the
// run's total.
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "synthetic_bench.h"

namespace {

using namespace vqt::bench;

void BM_Anexo7Bimester6(benchmark::State &state)
{
    SyntheticDatabases &dbs = databases();
    AnnexTimes times;
    double rows = 0;
    for (auto _ : state) {
        const int year = vqt::synthetic::SyntheticExercise::kYear;
        vqt::TDM_RREO_ANEXO7 annex(*dbs.current, QStringLiteral("01.11.%1").arg(year),
            QStringLiteral("31.12.%1").arg(year), QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false);
        if (!annex.CALCULA_ANEXO7(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        rows = annex.outcome().rowsStored;
    }
    times.report(state);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Anexo7Bimester6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

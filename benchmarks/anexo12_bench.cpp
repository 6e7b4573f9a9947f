// A full RREO annex 12 run (bimester 6, national layout, the synthetic exercise's 2022
// database) at the scale given (--scale=1 by default), with the court export's rows and with
// LAYOUT1506's (row 107 from the ledger). Reports the time spent in SQL (the row queries and
// the store) against the run's total.
#include "annexes/rreo/anexo12/tdm_rreo_anexo12.h"
#include "synthetic_bench.h"

namespace {

using namespace vqt::bench;

void BM_Anexo12Bimester6(benchmark::State &state)
{
    SyntheticDatabases &dbs = databases();
    AnnexTimes times;
    double applied = 0;
    const bool layout1506 = state.range(0) != 0;
    for (auto _ : state) {
        const int year = vqt::synthetic::SyntheticExercise::kYear;
        vqt::TDM_RREO_ANEXO12 annex(*dbs.current, QStringLiteral("S"), QStringLiteral("01.11.%1").arg(year),
            QStringLiteral("31.12.%1").arg(year), QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false,
            layout1506, dbs.previous.get(), 0, 0, 0, 0, 0);
        if (!annex.CALCULA_ANEXO12(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        applied = annex.workTable().valueOf(48, QStringLiteral("DEMP_ACUMULADA"));
    }
    times.report(state);
    state.counters["applied"] = applied; // row 48, as a sanity check
}
BENCHMARK(BM_Anexo12Bimester6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

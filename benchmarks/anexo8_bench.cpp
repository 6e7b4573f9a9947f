// A full RREO annex 8 run (bimester 6, national layout from 2021, the synthetic exercise's
// 2022 database) at the scale given (--scale=1 by default). Reports the time spent in SQL
// (the row queries and the store) against the run's total.
#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"
#include "synthetic_bench.h"

namespace {

using namespace vqt::bench;

void BM_Anexo8Bimester6(benchmark::State &state)
{
    SyntheticDatabases &dbs = databases();
    AnnexTimes times;
    double taxes = 0;
    for (auto _ : state) {
        const int year = vqt::synthetic::SyntheticExercise::kYear;
        vqt::TDM_RREO_ANEXO8 annex(*dbs.current, QStringLiteral("S"), QStringLiteral("01.11.%1").arg(year),
            QStringLiteral("31.12.%1").arg(year), QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false, 0, 0,
            0, 0, 0);
        if (!annex.CALCULA_ANEXO8(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        taxes = annex.workTable().valueOf(16, QStringLiteral("ACUMULADA"));
    }
    times.report(state);
    state.counters["tax_revenue"] = taxes; // row 16, as a sanity check
}
BENCHMARK(BM_Anexo8Bimester6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

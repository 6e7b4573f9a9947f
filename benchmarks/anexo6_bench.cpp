// A full RREO annex 6 run (bimester 6, national layout, the synthetic exercise's 2022
// database) at the scale given (--scale=1 by default: a year of receipts, commitments,
// liquidations, payments and some 60,000 ledger entries). Reports the time spent in SQL
// (the row queries and the store) against the run's total.
#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"
#include "synthetic_bench.h"

namespace {

using namespace vqt::bench;

void BM_Anexo6Bimester6(benchmark::State &state)
{
    SyntheticDatabases &dbs = databases();
    AnnexTimes times;
    double primary = 0;
    for (auto _ : state) {
        const int year = vqt::synthetic::SyntheticExercise::kYear;
        vqt::TDM_RREO_ANEXO6 annex(*dbs.current, QStringLiteral("S"), QStringLiteral("01.11.%1").arg(year),
            QStringLiteral("31.12.%1").arg(year), QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false, 0, 0,
            0, 0, 0);
        if (!annex.CALCULA_ANEXO6(false, false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        times.add(annex.outcome());
        primary = annex.workTable().valueOf(56, QStringLiteral("RP_NAO_PROCESSADO_PAGOS"));
    }
    times.report(state);
    state.counters["primary_result"] = primary; // row 56, as a sanity check
}
BENCHMARK(BM_Anexo6Bimester6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

// Full RGF annex 1 runs (reference month 04, consolidated, the synthetic exercise's 2022
// database with its 2021 one as the previous exercise) at the scale given (--scale=1 by
// default). The net current revenue is read from RREO annex 3, which the first run
// computes and stores; each run reports the time spent in SQL (row queries, annex 3 and the
// store) against its total. The Goias court's layout runs too (layout "N" for a client in
// GO): its own rows over the same commitments, on annex 3 computed in GO's layout.
#include "annexes/rgf/anexo01/tdm_rgf_anexo1.h"
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "platform/db/transaction_guard.h"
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

// The synthetic client (SP) reads as GO inside a transaction that every store joins and
// that is rolled back after the run, so the cached exercise keeps its state and rows.
// RREO annex 3 is computed in GO's layout first (its own time, "annex3_ms"), so the run's
// SQL share is the statement's own, as in the national runs, which find annex 3 stored.
void BM_Rgf1GoiasConsolidated(benchmark::State &state)
{
    vqt::bench::SyntheticDatabases &dbs = databases();
    vqt::bench::AnnexTimes times;
    qint64 annex3Ms = 0;
    double dtp = 0;
    double rcl = 0;
    for (auto _ : state) {
        vqt::TransactionGuard transaction(*dbs.current);
        dbs.current->exec(QStringLiteral("UPDATE CADCLI SET EST = 'GO'"));
        vqt::TDM_RREO_ANEXO3 annex3(*dbs.current, dbs.previous.get(), QStringLiteral("04"), QStringLiteral("N"), true, 1);
        const bool rclOk = annex3.CALCULA_ANEXO3(false, QString(), false);
        annex3Ms += annex3.outcome().totalMilliseconds;
        vqt::TDM_RGF_ANEXO1 annex(*dbs.current, dbs.previous.get(), nullptr, QStringLiteral("N"), QStringLiteral("04"),
            true, 1, false, false, false, QStringLiteral("C"), QString(), QString(), false);
        const bool ok = rclOk && annex.CALCULA_ANEXO_RGF1(false, false);
        if (ok) {
            times.add(annex.outcome());
            dtp = annex.workTable().valueOf(10, QStringLiteral("TOTAL")); // GO's personnel expenditure row
            rcl = annex.workTable().valueOf(11, QStringLiteral("VALOR"));
        }
        transaction.rollback();
        if (!ok) {
            state.SkipWithError((rclOk ? annex.outcome() : annex3.outcome()).message.toStdString().c_str());
            return;
        }
    }
    times.report(state);
    state.counters["annex3_ms"] = benchmark::Counter(double(annex3Ms), benchmark::Counter::kAvgIterations);
    state.counters["dtp"] = dtp;
    state.counters["rcl"] = rcl;
}
BENCHMARK(BM_Rgf1GoiasConsolidated)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

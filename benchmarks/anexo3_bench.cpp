// Full RREO annex 3 runs (reference month 04, the synthetic exercise's 2022 database with
// its 2021 one as the previous exercise) at the scale given (--scale=1 by default: about
// 30,000 receipts a year over every code family the annex selects): the national layout,
// and RS's own (its FUNDEB-loss row joins the revenue code table and the planned
// deductions; the others take the short form). Each reports the time spent in SQL (row
// queries and the store) against the run's total; the rest is the engine's own work.
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "platform/db/transaction_guard.h"
#include "synthetic_bench.h"

namespace {

using Databases = vqt::bench::SyntheticDatabases;
using vqt::bench::databases;

// The module reads the client's state when it is made: for RS's layout the synthetic
// client (SP) reads as RS inside a transaction that is rolled back at once.
std::unique_ptr<vqt::TDM_RREO_ANEXO3> makeAnnex(Databases &dbs, const QString &layout, const QString &state)
{
    if (state.isEmpty())
        return std::make_unique<vqt::TDM_RREO_ANEXO3>(
            *dbs.current, dbs.previous.get(), QStringLiteral("04"), layout, true, 1);
    vqt::TransactionGuard transaction(*dbs.current);
    dbs.current->exec(QStringLiteral("UPDATE CADCLI SET EST = ?"), { state });
    auto annex = std::make_unique<vqt::TDM_RREO_ANEXO3>(
        *dbs.current, dbs.previous.get(), QStringLiteral("04"), layout, true, 1);
    transaction.rollback();
    return annex;
}

// `rclRow` and `checkRow` are reported as sanity checks of what was computed.
void runAnnex(
    benchmark::State &state, const QString &layout, const QString &clientState, int rclRow, int checkRow = 0)
{
    Databases &dbs = databases();
    qint64 sql = 0;
    qint64 total = 0;
    double rcl = 0;
    double checked = 0;
    for (auto _ : state) {
        const auto annex = makeAnnex(dbs, layout, clientState);
        if (!annex->CALCULA_ANEXO3(false, QString(), false)) {
            state.SkipWithError(annex->outcome().message.toStdString().c_str());
            return;
        }
        sql += annex->outcome().sqlMilliseconds;
        total += annex->outcome().totalMilliseconds;
        rcl = annex->workTable().valueOf(rclRow, QStringLiteral("TOTAL"));
        if (checkRow > 0)
            checked = annex->workTable().valueOf(checkRow, QStringLiteral("TOTAL"));
    }
    state.counters["sql_ms"] = benchmark::Counter(double(sql), benchmark::Counter::kAvgIterations);
    state.counters["total_ms"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    state.counters["rcl"] = rcl; // the net current revenue computed, as a sanity check
    if (checkRow > 0)
        state.counters["row" + std::to_string(checkRow)] = checked;
    state.counters["sql_share"] = total > 0 ? double(sql) / double(total) : 0.0;
}

void BM_Anexo3FullRun(benchmark::State &state)
{
    runAnnex(state, QStringLiteral("S"), QString(), 29);
}
BENCHMARK(BM_Anexo3FullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Anexo3RsRun(benchmark::State &state)
{
    runAnnex(state, QStringLiteral("N"), QStringLiteral("RS"), 52, 51); // row 51: the FUNDEB loss
}
BENCHMARK(BM_Anexo3RsRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return vqt::bench::benchMain(argc, argv);
}

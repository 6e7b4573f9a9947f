// Quadro 04 of the Resolution 012/2016 on the synthetic exercise (2022 database) at the
// scale given (--scale=1 by default: about 25,000 commitments, one in fifteen on the lines
// of earlier years' unpaid commitments, 400 extra-budgetary items). Reports the time of
// the six statements (sql_ms) against the whole print (total_ms: the statements, the report
// model and its pages laid out), and the rows of unpaid commitments as a sanity check.
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/report_printing.h"
#include "platform/report/report.h"
#include "platform/report/report_layout_engine.h"
#include "resolution/tdm_quadro4.h"
#include "synthetic_bench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using vqt::synthetic::SyntheticExercise;

void BM_Quadro4Print(benchmark::State &state)
{
    static const SyntheticExercise ex = SyntheticExercise::make({ vqt::bench::scale(), 1, {} });
    vqt::setProgramFolder(ex.programDir);
    auto dm = std::make_unique<vqt::TDM>();
    int pages = 0;
    vqt::setReportPresenter([&pages](const vqt::Report &report, const vqt::ReportOutputOptions &, QWidget *) {
        pages = int(vqt::ReportLayoutEngine(report).run().pages.size());
        return true;
    });
    qint64 sql = 0;
    qint64 total = 0;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        vqt::TdmQuadro4 quadro;
        QElapsedTimer statements;
        statements.start();
        quadro.abrir();
        sql += statements.elapsed();
        quadro.nomeEnt = vqt::StatementModule::nomeCliente();
        vqt::ImprimirRelatorio(quadro.relQuadro4());
        total += whole.elapsed();
        rows = quadro.cdsRPagar.recordCount();
    }
    vqt::setReportPresenter({});
    dm.reset();
    vqt::setProgramFolder(QString());
    state.counters["sql_ms"] = benchmark::Counter(double(sql), benchmark::Counter::kAvgIterations);
    state.counters["total_ms"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    state.counters["sql_share"] = total > 0 ? double(sql) / double(total) : 0.0;
    state.counters["rpagar_rows"] = rows;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Quadro4Print)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The report's pages are measured with real fonts; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return vqt::bench::benchMain<QGuiApplication>(argc, argv);
}

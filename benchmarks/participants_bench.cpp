// The participants workbook of "Gerador XLS" on the synthetic exercise (2022 database) at
// the scale given (--scale=1 by default: procurement 1 has 1,000 items with four classified
// proposals each, 4,000 rows). Reports the participants query (sql_ms), the sheet built in
// memory (build_ms) and saved (save_ms) against the whole export (total_ms, messages
// answered silently), and the rows written.
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/prompter.h"
#include "platform/sheet/sheet_writer.h"
#include "resolution/dm_licitacao_envio_mes.h"
#include "synthetic_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using vqt::synthetic::SyntheticExercise;

class SilentPrompter : public vqt::Prompter
{
public:
    QStringList shown;
    void showMessage(const QString &text, vqt::MessageKind, vqt::DialogButtons) override { shown << text; }
    void showBox(const QString &text, const QString &, vqt::MessageKind) override { shown << text; }
    vqt::DialogButton ask(const QString &text, vqt::MessageKind, vqt::DialogButtons, vqt::DialogButton answer) override
    {
        shown << text;
        return answer;
    }
};

void BM_ParticipantsWorkbook(benchmark::State &state)
{
    static const SyntheticExercise ex = SyntheticExercise::make({ vqt::bench::scale(), 1, {} });
    vqt::setProgramFolder(ex.programDir);
    auto dm = std::make_unique<vqt::TDM>();
    SilentPrompter prompter;
    vqt::ScopedPrompter scoped(prompter);
    QTemporaryDir dir;
    qint64 sql = 0, build = 0, save = 0, total = 0;
    int rows = 0;
    for (auto _ : state) {
        // The pieces one by one...
        vqt::QueryTable &aux = vqt::DM->CdsAux;
        QElapsedTimer clock;
        clock.start();
        aux.close();
        aux.setCommandText(vqt::TDMLicitacaoEnvioMes::participantesSql());
        aux.setParam(QStringLiteral("NUMLIC"), 1);
        aux.open();
        sql += clock.restart();
        rows = aux.recordCount();
        const vqt::SheetWriter sheet = vqt::TDMLicitacaoEnvioMes::participantesSheet(aux);
        build += clock.restart();
        if (!sheet.save(dir.filePath(QStringLiteral("pieces.xlsx"))))
            state.SkipWithError("the workbook could not be saved");
        save += clock.restart();
        aux.close();
        // ...and the export as the screen runs it.
        vqt::TDMLicitacaoEnvioMes gerador;
        gerador.Caminho = dir.path() + u'/';
        gerador.Participantes_Licitacao(QStringLiteral("1"));
        total += clock.elapsed();
    }
    if (!prompter.shown.contains(QStringLiteral("Arquivo NUMLIC_1.XLS exportado com sucesso!")))
        state.SkipWithError("the export did not end with its message");
    dm.reset();
    vqt::setProgramFolder(QString());
    state.counters["sql_ms"] = benchmark::Counter(double(sql), benchmark::Counter::kAvgIterations);
    state.counters["build_ms"] = benchmark::Counter(double(build), benchmark::Counter::kAvgIterations);
    state.counters["save_ms"] = benchmark::Counter(double(save), benchmark::Counter::kAvgIterations);
    state.counters["total_ms"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ParticipantsWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The export shows its wait window; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return vqt::bench::benchMain<QApplication>(argc, argv);
}

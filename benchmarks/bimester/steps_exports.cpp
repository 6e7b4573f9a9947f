// The court-database exports, one step each, into a court database made from db/court with
// the demo's catalogues (every field of every court statement) in the output folder. An
// export whose annex the exercise does not store yet computes it, as on a first run.
#include "bimester_step.h"
#include "core/config_paths.h"
#include "platform/courtdb/court_db.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "platform/ini/ini_file.h"
#include "submission/dm_gerar_arquivos.h"

#include <QFile>

namespace vqt::bench {

namespace {

// Makes the court database once per run and names it in ZOLT.INI for the client's CNPJ.
void prepareCourtDatabase(BimesterRun &run)
{
    const QString path = run.outputDir + QStringLiteral("Prax.sqlite");
    if (QFile::exists(path))
        return;
    CourtDb::createSqlite(path, QStringLiteral(VQT_SOURCE_DIR "/db/court/court.sql"));
    QFile script(QStringLiteral(VQT_SOURCE_DIR "/db/demo/court/catalogues.sql"));
    script.open(QIODevice::ReadOnly);
    CourtDb court;
    court.open(path);
    for (const SqlStatement &statement : SqlScript::split(QString::fromUtf8(script.readAll())))
        court.exec(statement.text);
    court.close();
    Connection connection(
        run.exercise.settings(synthetic::SyntheticExercise::kYear), QStringLiteral("bench"));
    connection.open();
    const QString cgc
        = connection.select(QStringLiteral("SELECT CGC FROM CADCLI")).first().text(QStringLiteral("CGC"));
    IniFile(zoltIniPath())
        .writeString(QStringLiteral("PRAX%1 ").arg(synthetic::SyntheticExercise::kYear) + cgc,
            QStringLiteral("Caminho"), path);
}

struct CourtExportStep
{
    int order;
    const char *name;
    bool SubmissionChoices::*tick;
};

// One entry per court annex the run exports, in the run's order.
const CourtExportStep kExports[] = {
    { 200, "Exportação Anexo 03 (RCL)", &SubmissionChoices::CkAnexo03 },
    { 201, "Exportação Anexo 04 (RPPS)", &SubmissionChoices::CkAnexo04 },
    { 202, "Exportação Anexo 06 (resultado primário)", &SubmissionChoices::CkAnexo06 },
    { 203, "Exportação Anexo 07 (restos a pagar)", &SubmissionChoices::CkAnexo07 },
    { 204, "Exportação Anexo 15 (pessoal)", &SubmissionChoices::CkAnexo15 },
    { 205, "Exportação Anexo 12 (saúde)", &SubmissionChoices::CkAnexo12 },
    { 206, "Exportação Anexo 16 (dívida)", &SubmissionChoices::CkAnexo16 },
    { 207, "Exportação Anexo 19 (disponibilidade de caixa)", &SubmissionChoices::CkAnexo19 },
    { 208, "Exportação Anexo 11 (educação)", &SubmissionChoices::CkAnexo11 },
    { 209, "Exportação Anexo 18 (operações de crédito)", &SubmissionChoices::CkAnexo18 },
    { 210, "Exportação Anexo 39 (PPP)", &SubmissionChoices::CkAnexo39 },
    { 211, "Exportação Fontes de Recurso", &SubmissionChoices::CkFonteRecurso },
};

const bool registered = [] {
    for (const CourtExportStep &step : kExports) {
        BimesterStepRegistration(step.order, step.name, [tick = step.tick](BimesterRun &run) {
            prepareCourtDatabase(run);
            return submit(run, tick);
        });
    }
    return true;
}();

} // namespace

} // namespace vqt::bench

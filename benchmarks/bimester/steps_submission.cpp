// The bimonthly submission files, one step each, for the consolidated entity (every
// entity's rows), in the court's order.
#include "bimester_step.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/generated_files_list.h"

namespace vqt::bench {

namespace {

// One submission run with only `tick` chosen; what the run said when it did not finish.
QString submit(BimesterRun &run, bool SubmissionChoices::*tick)
{
    TDmGerarArquivos::Services services = TDmGerarArquivos::Services::fromDM();
    services.clock = [] { return QDateTime(QDate(synthetic::SyntheticExercise::kYear, 12, 31), QTime(12, 0)); };
    TDmGerarArquivos module(std::move(services));
    SubmissionChoices choices;
    choices.*tick = true;
    choices.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
    choices.vLocal = run.outputDir;
    module.CarregaVariaveis(choices);
    GeneratedFilesList list;
    const qsizetype before = run.shown.size();
    module.GerarArquivo(list, run.bimester - 1);
    const QStringList said = run.shown.mid(before);
    if (said.contains(QStringLiteral("Arquivos Gerados com Sucesso!"))
        || said.contains(QStringLiteral("Arquivos Gerados com Erro!")))
        return {};
    return said.isEmpty() ? QStringLiteral("a execução terminou sem mensagem") : said.join(u' ');
}

const BimesterStepRegistration pessoas { 100, "PES (pessoas)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkPessoas); } };
const BimesterStepRegistration anexo36 { 110, "ANEXO36 (LDO margem)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo36); } };
const BimesterStepRegistration anexo35 { 111, "ANEXO35 (LDO renúncia)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo35); } };
const BimesterStepRegistration anexo33 { 112, "ANEXO33 (LDO alienação)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo33); } };
const BimesterStepRegistration anexo32 { 113, "ANEXO32 (LDO patrimônio)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo32); } };
const BimesterStepRegistration anexo31 { 114, "ANEXO31 (LDO comparadas)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo31); } };
const BimesterStepRegistration anexo30 { 115, "ANEXO30 (LDO avaliação)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo30); } };
const BimesterStepRegistration anexo29 { 116, "ANEXO29 (LDO metas)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo29); } };
const BimesterStepRegistration obras { 190, "OBRAS (obras públicas)",
    [](BimesterRun &run) { return submit(run, &SubmissionChoices::CkAnexo23); } };

} // namespace

} // namespace vqt::bench

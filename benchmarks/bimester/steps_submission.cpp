// The bimonthly submission files, one step each, for the consolidated entity (every
// entity's rows), in the court's order. Each step is a whole run with only its file
// ticked, so it includes the run's own checks (the search for unapportioned payments).
#include "bimester_step.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/generated_files_list.h"

namespace vqt::bench {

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
    for (const QString &text : said) {
        // "com Erro!" may name the court-database exports' log on a second line.
        if (text == u"Arquivos Gerados com Sucesso!" || text.startsWith(QStringLiteral("Arquivos Gerados com Erro!")))
            return {};
    }
    return said.isEmpty() ? QStringLiteral("a execução terminou sem mensagem") : said.join(u' ');
}

namespace {

struct SubmissionFile
{
    int order;
    const char *name;
    bool SubmissionChoices::*tick;
};

// One entry per file the run writes (a new writer adds its line here).
const SubmissionFile kFiles[] = {
    { 100, "PES (pessoas)", &SubmissionChoices::CkPessoas },
    { 110, "ANEXO36 (LDO margem)", &SubmissionChoices::CkAnexo36 },
    { 111, "ANEXO35 (LDO renúncia)", &SubmissionChoices::CkAnexo35 },
    { 112, "ANEXO33 (LDO alienação)", &SubmissionChoices::CkAnexo33 },
    { 113, "ANEXO32 (LDO patrimônio)", &SubmissionChoices::CkAnexo32 },
    { 114, "ANEXO31 (LDO comparadas)", &SubmissionChoices::CkAnexo31 },
    { 115, "ANEXO30 (LDO avaliação)", &SubmissionChoices::CkAnexo30 },
    { 116, "ANEXO29 (LDO metas)", &SubmissionChoices::CkAnexo29 },
    { 120, "A21 (convênios)", &SubmissionChoices::CkAnexo21 },
    { 121, "A1D (execução da despesa)", &SubmissionChoices::CkAnexo01Despesa },
    { 122, "A1R (execução da receita)", &SubmissionChoices::CkAnexo01Receita },
    { 123, "A13 (contratos)", &SubmissionChoices::CkAnexo13 },
    { 124, "A14 (empenhos, liquidações, pagamentos)", &SubmissionChoices::CkAnexo14 },
    { 125, "A25 (suprimentos de fundos)", &SubmissionChoices::CkAnexo25 },
    { 190, "OBRAS (obras públicas)", &SubmissionChoices::CkAnexo23 },
};

const bool registered = [] {
    for (const SubmissionFile &file : kFiles)
        BimesterStepRegistration(file.order, file.name, [tick = file.tick](BimesterRun &run) { return submit(run, tick); });
    return true;
}();

} // namespace

} // namespace vqt::bench

// The court's XML documents: the plan, the budget law (whose nested annexes run one
// statement per enclosing row: the statements column shows what that costs), the
// credit-opening documents of the bimester's last month and the annual accounts (the
// budget sections' nests and the ledger module's packets), each written by the export run
// with only its box ticked.
#include "bimester_step.h"
#include "xml/export/tdm_gera_xml.h"

#include <QFile>

namespace vqt::bench {

namespace {

QString exportDocument(BimesterRun &run, bool xml::XmlExportChoices::*tick)
{
    xml::TDMGeraXML::Services services = xml::TDMGeraXML::Services::fromDM();
    services.generator.clock
        = [] { return QDateTime(QDate(synthetic::SyntheticExercise::kYear, 12, 31), QTime(12, 0)); };
    xml::TDMGeraXML module(std::move(services));
    xml::XmlExportChoices choices;
    choices.*tick = true;
    choices.bim_ref = run.bimester * 2 - 1;
    choices.edtLocal = run.outputDir;
    const qsizetype before = run.shown.size();
    if (!module.Gerar(choices))
        return run.shown.mid(before).join(u' ');
    return {};
}

const BimesterStepRegistration ppa { 400, "PPA.XML (plano plurianual)",
    [](BimesterRun &run) { return exportDocument(run, &xml::XmlExportChoices::CkPPA); } };
const BimesterStepRegistration ldo { 401, "LDO.XML (diretrizes orçamentárias)",
    [](BimesterRun &run) { return exportDocument(run, &xml::XmlExportChoices::CkLDO); } };
const BimesterStepRegistration loa { 402, "LOA.XML (lei orçamentária)",
    [](BimesterRun &run) { return exportDocument(run, &xml::XmlExportChoices::CkLOA); } };
// The annual accounts are skipped with a warning when a packet they need is missing: that
// is a failure of the step, not a document.
const BimesterStepRegistration contasAnuais { 403, "Contas_Anuais.XML (contas anuais)", [](BimesterRun &run) -> QString {
    const QString failed = exportDocument(run, &xml::XmlExportChoices::CkAnuais);
    if (failed.isEmpty() && !QFile::exists(run.outputDir + QStringLiteral("Contas_Anuais.XML")))
        return QStringLiteral("Contas_Anuais.XML não foi gerado: ") + run.shown.join(u' ');
    return failed;
} };
const BimesterStepRegistration suplementar { 410, "creditos_suplementar.XML",
    [](BimesterRun &run) { return exportDocument(run, &xml::XmlExportChoices::CkCreditoSuplementar); } };
const BimesterStepRegistration especial { 411, "creditos_especiais.XML",
    [](BimesterRun &run) { return exportDocument(run, &xml::XmlExportChoices::CkCreditoEspecial); } };
const BimesterStepRegistration extraordinario { 412, "creditos_extraordinarios.XML",
    [](BimesterRun &run) { return exportDocument(run, &xml::XmlExportChoices::CkCreditoExtra); } };

} // namespace

} // namespace vqt::bench

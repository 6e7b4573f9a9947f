// The fiscal-report annexes, computed for the bimester's last month and stored.
#include "annexes/rreo/tdm_rreo_anexo3.h"
#include "bimester_step.h"
#include "core/data/tdm.h"

namespace vqt::bench {

namespace {

QString lastMonth(const BimesterRun &run)
{
    return QStringLiteral("%1").arg(run.bimester * 2, 2, 10, QLatin1Char('0'));
}

const BimesterStepRegistration rreoAnexo3 { 300, "RREO anexo 3 (RCL)", [](BimesterRun &run) {
    QString error;
    AnnexServices services;
    services.showError = [&error](const QString &message) { error = message; };
    TDM_RREO_ANEXO3 annex(DM->Conexao, &DM->ConexaoAnt, lastMonth(run), QStringLiteral("S"), true, 1, false,
        false, false, std::move(services));
    if (annex.CALCULA_ANEXO3(false, QString(), false))
        return QString();
    return error.isEmpty() ? annex.outcome().message : error;
} };

} // namespace

} // namespace vqt::bench

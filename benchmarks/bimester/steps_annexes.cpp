// The fiscal-report annexes, computed for the bimester's last month and stored.
#include "annexes/rreo/tdm_rreo_anexo3.h"
#include "annexes/rreo/tdm_rreo_anexo6.h"
#include "annexes/rreo/tdm_rreo_anexo7.h"
#include "bimester_step.h"
#include "core/data/tdm.h"
#include "core/number_helpers.h"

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

// The bimester's first and last day, "dd.mm.yyyy", as the generator passes them.
std::pair<QString, QString> bimesterDays(const BimesterRun &run)
{
    const int year = synthetic::SyntheticExercise::kYear;
    const int last = run.bimester * 2;
    return { QStringLiteral("01.%1.%2").arg(last - 1, 2, 10, QLatin1Char('0')).arg(year),
        QStringLiteral("%1.%2.%3").arg(UltimoDiaMes(last, year)).arg(last, 2, 10, QLatin1Char('0')).arg(year) };
}

const BimesterStepRegistration rreoAnexo6 { 330, "RREO anexo 6 (resultados)", [](BimesterRun &run) {
    QString error;
    AnnexServices services;
    services.showError = [&error](const QString &message) { error = message; };
    const auto [first, last] = bimesterDays(run);
    const QString b = QString::number(run.bimester);
    TDM_RREO_ANEXO6 annex(DM->Conexao, QStringLiteral("S"), first, last, b, true, b, 1, false, false, 0, 0, 0, 0, 0,
        std::move(services));
    if (annex.CALCULA_ANEXO6(false, false))
        return QString();
    return error.isEmpty() ? annex.outcome().message : error;
} };

const BimesterStepRegistration rreoAnexo7 { 340, "RREO anexo 7 (restos a pagar)", [](BimesterRun &run) {
    QString error;
    AnnexServices services;
    services.showError = [&error](const QString &message) { error = message; };
    const auto [first, last] = bimesterDays(run);
    const QString b = QString::number(run.bimester);
    TDM_RREO_ANEXO7 annex(DM->Conexao, first, last, b, true, b, 1, false, false, std::move(services));
    if (annex.CALCULA_ANEXO7(false, false))
        return QString();
    return error.isEmpty() ? annex.outcome().message : error;
} };

} // namespace

} // namespace vqt::bench

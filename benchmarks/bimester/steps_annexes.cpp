// The fiscal-report annexes, computed for the bimester's last month and stored.
#include "annexes/rreo/tdm_rreo_anexo3.h"
#include "annexes/rreo/tdm_rreo_anexo4.h"
#include "bimester_step.h"
#include "core/data/tdm.h"

#include <QDate>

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

// As the court export of annex 04 creates it: the bimester's first and last day, national
// layout, divisor 1, both plans stored.
const BimesterStepRegistration rreoAnexo4 { 310, "RREO anexo 4 (previdência)", [](BimesterRun &run) {
    QString error;
    AnnexServices services;
    services.showError = [&error](const QString &message) { error = message; };
    const int year = vExercicio;
    const QDate first(year, 2 * run.bimester - 1, 1);
    const QDate last = QDate(year, 2 * run.bimester, 1).addMonths(1).addDays(-1);
    TDM_RREO_ANEXO4 annex(DM->Conexao, &DM->ConexaoAnt, first.toString(QStringLiteral("dd.MM.yyyy")),
        last.toString(QStringLiteral("dd.MM.yyyy")), QString::number(run.bimester), true, lastMonth(run), 1, false,
        false, QStringLiteral("S"), std::move(services));
    if (annex.CALCULA_ANEXO4(false, false))
        return QString();
    return error.isEmpty() ? annex.outcome().message : error;
} };

} // namespace

} // namespace vqt::bench

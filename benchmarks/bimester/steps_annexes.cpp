// The fiscal-report annexes, computed for the bimester's last month and stored.
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "annexes/rreo/anexo04/tdm_rreo_anexo4.h"
#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "bimester_step.h"
#include "core/data/tdm.h"

#include <QDate>

namespace vqt::bench {

namespace {

QString lastMonth(const BimesterRun &run)
{
    return QStringLiteral("%1").arg(run.bimester * 2, 2, 10, QLatin1Char('0'));
}

// The bimester's first and last day, "dd.mm.yyyy", as the court export passes them.
std::pair<QString, QString> bimesterDays(const BimesterRun &run)
{
    const int year = vExercicio;
    const QDate first(year, 2 * run.bimester - 1, 1);
    const QDate last = QDate(year, 2 * run.bimester, 1).addMonths(1).addDays(-1);
    return { first.toString(QStringLiteral("dd.MM.yyyy")), last.toString(QStringLiteral("dd.MM.yyyy")) };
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
    const auto [first, last] = bimesterDays(run);
    TDM_RREO_ANEXO4 annex(DM->Conexao, &DM->ConexaoAnt, first, last, QString::number(run.bimester), true,
        lastMonth(run), 1, false, false, QStringLiteral("S"), std::move(services));
    if (annex.CALCULA_ANEXO4(false, false))
        return QString();
    return error.isEmpty() ? annex.outcome().message : error;
} };

// As the court export of annexes 06 and 07 creates them: national layout, divisor 1,
// delete-first, the bimester digit as reference, no note, no errata, no typed values.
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

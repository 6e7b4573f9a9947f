/*
 * Edits the funds of CADFUNDO in a grid. Alterar enables editing and the Confirmar and Cancelar
 * buttons. Confirmar posts and applies the changes in the module's transaction, Cancelar drops
 * them and reloads, and Fechar decides whether the screen may close. COD_VQT must pass the digits
 * check before each post. Button states and grid options go through controlaTela, so Tela must be
 * filled before any of these run.
 */
#include "submission/registries/tdm_fundos.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/screen/apply_changes.h"
#include "core/screen/column_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <exception>

namespace vqt {

namespace {

const ControlaTela kControlaTela { { "BOTAO", { "RENOMEIA", "HABILITA", "CLICK", "PEGA_ENABLED" } },
    { "GRID", { "OPTIONS", "FOCO" } } };

} // namespace

TDMFundos::TDMFundos(TDM &dm)
    : CdsFundos(QStringLiteral("CdsFundos"), &dm.Conexao)
    , m_dm(dm)
{
    CdsFundos.setCommandText(QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"));
    // The submission files carry the court organ code as digits.
    ColumnChecks checks;
    checks.add(QStringLiteral("COD_VQT"), ColumnChecks::digits());
    // The checks are copied into the handler, which runs on every post of a row.
    CdsFundos.setBeforePostHandler([checks](MemTable &table) { checks.verify(table); });
}

QVariant TDMFundos::controlaTela(const QString &kind, const QString &action, const QVariant &value, QWidget *control)
{
    QVariant result;
    kControlaTela(kind, action, result, value, control);
    return result;
}

void TDMFundos::Show()
{
    try {
        CdsFundos.close();
        CdsFundos.open();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMFundos::Alterar()
{
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), false, Tela.Alterar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), true, Tela.Confirmar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), true, Tela.Cancelar);
    // An empty or closed table gets only the buttons and the grid switched.
    if (CdsFundos.isActive() && !CdsFundos.isEmpty())
        CdsFundos.edit();
    controlaTela(QStringLiteral("GRID"), QStringLiteral("FOCO"), {}, Tela.DbGrid1);
    controlaTela(QStringLiteral("GRID"), QStringLiteral("OPTIONS"), 1, Tela.DbGrid1);
}

void TDMFundos::Cancelar()
{
    // Cancel drops the row being edited; Show then rereads CADFUNDO, and a failed reload is only
    // reported.
    CdsFundos.cancel();
    Show();
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), true, Tela.Alterar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), false, Tela.Confirmar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), false, Tela.Cancelar);
    controlaTela(QStringLiteral("GRID"), QStringLiteral("OPTIONS"), 2, Tela.DbGrid1);
}

bool TDMFundos::Confirmar()
{
    try {
        // Posting first runs the COD_VQT check; a refusal returns false before anything is
        // applied.
        CdsFundos.checkBrowseMode();
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
    // A positive result counts refused rows; the false returned here also keeps Fechar from
    // closing.
    if (applyInTransaction(CdsFundos, m_dm.transaction()) > 0) {
        Mensagem(QStringLiteral("Erro ao Alterar a Entidade!"), MessageKind::Warning);
        return false;
    }
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), {}, Tela.Fechar);
    Mensagem(QStringLiteral("Alteração efetuada com Sucesso!"), MessageKind::Information);
    return true;
}

bool TDMFundos::Fechar()
{
    if (!CdsFundos.hasPendingChanges())
        return true;
    // Yes drops both the row being edited and the cached changes; any other answer saves, so
    // Fechar returns Confirmar's result.
    if (Pergunta(QStringLiteral("Existem alterações não salvas, deseja cancelar?"), MessageKind::Confirmation)
        == DialogButton::Yes) {
        CdsFundos.cancel();
        CdsFundos.cancelUpdates();
        return true;
    }
    return Confirmar();
}

} // namespace vqt

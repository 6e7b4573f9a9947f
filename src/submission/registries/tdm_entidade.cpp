/*
 * Edits the entities of TABEMPRESA in a grid with two screen states. Editar switches to edit mode,
 * Gravar posts and applies the changes, and Fechar either allows closing from browse mode or drops
 * the changes and returns to browse mode. The CPF columns are checked before each post, and Gravar
 * switches the table's blocking trigger off around the apply and on again afterwards. Captions,
 * enabling and grid options go through controlaTela, so every Tela pointer must be set before
 * these methods run.
 */
#include "submission/registries/tdm_entidade.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/screen/apply_changes.h"
#include "core/screen/column_checks.h"
#include "platform/db/transaction_guard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <exception>

namespace vqt {

namespace {

const ControlaTela kControlaTela { { "BOTAO", { "RENOMEIA", "HABILITA", "CLICK", "PEGA_ENABLED" } },
    { "GRID", { "OPTIONS", "FOCO" } } };

} // namespace

const QString TDMEntidade::kTrigger = QStringLiteral("TU_TABEMPRESA_BLOQUEIO_ENTIDADE");

TDMEntidade::TDMEntidade(TDM &dm)
    : CdsEntidade(QStringLiteral("CdsEntidade"), &dm.Conexao)
    , m_dm(dm)
{
    CdsEntidade.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"));
    // The commitments file and the annual accounts carry these CPFs as typed here.
    ColumnChecks checks;
    checks.add(QStringLiteral("CPF_ADMIN1"), ColumnChecks::document(DocumentKind::Cpf))
        .add(QStringLiteral("CPF_ADMIN2"), ColumnChecks::document(DocumentKind::Cpf));
    CdsEntidade.setBeforePostHandler([checks](MemTable &table) { checks.verify(table); });
}

QVariant TDMEntidade::controlaTela(const QString &kind, const QString &action, const QVariant &value, QWidget *control)
{
    QVariant result;
    // The table writes its answer, such as a button's enabled state for PEGA_ENABLED, into result.
    kControlaTela(kind, action, result, value, control);
    return result;
}

void TDMEntidade::Show()
{
    try {
        CdsEntidade.close();
        CdsEntidade.open();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMEntidade::Editar()
{
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), QStringLiteral("Cancela&r"), Tela.Fechar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), false, Tela.Alterar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), true, Tela.Confirmar);
    // Rows are only changed here: an empty table gets no new one.
    if (CdsEntidade.isActive() && !CdsEntidade.isEmpty())
        CdsEntidade.edit();
    controlaTela(QStringLiteral("GRID"), QStringLiteral("FOCO"), {}, Tela.DbGrid1);
    // Editar passes 1 and Fechar passes 2, so the grid options switch together with the two modes.
    controlaTela(QStringLiteral("GRID"), QStringLiteral("OPTIONS"), 1, Tela.DbGrid1);
}

void TDMEntidade::alteraTrigger(bool active)
{
    // The commit is reached only when the statement returns, so a failed ALTER leaves the guard
    // uncommitted.
    TransactionGuard guard(m_dm.Conexao);
    m_dm.Conexao.exec(QStringLiteral("ALTER TRIGGER ") + kTrigger
        + (active ? QStringLiteral(" ACTIVE") : QStringLiteral(" INACTIVE")));
    guard.commit();
}

void TDMEntidade::Gravar()
{
    try {
        // Posts a row still being edited, which runs the CPF checks; a refused row stops the save
        // before the trigger is touched.
        CdsEntidade.checkBrowseMode();
    } catch (...) {
        reportException(std::current_exception());
        return;
    }
    try {
        alteraTrigger(false);
    } catch (const std::exception &error) {
        // No rights, no trigger: nothing is applied while it may still refuse the rows.
        TrataErroBanco(error);
        return;
    }
    // Switched on again on every way out, exceptions included.
    struct Reactivation
    {
        TDMEntidade &module;
        // Errors are reported rather than thrown, since this destructor also runs during stack
        // unwinding.
        ~Reactivation()
        {
            try {
                module.alteraTrigger(true);
            } catch (const std::exception &error) {
                TrataErroBanco(error);
            }
        }
    } reactivation { *this };

    // A positive result means rows were refused. The trigger is switched back on when the function
    // returns, after the warning or the success message.
    if (applyInTransaction(CdsEntidade, m_dm.transaction()) > 0) {
        Mensagem(QStringLiteral("Erro ao Alterar a Entidade!"), MessageKind::Warning);
        return;
    }
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), {}, Tela.Fechar);
    Mensagem(QStringLiteral("Alteração efetuada com Sucesso!"), MessageKind::Confirmation);
}

bool TDMEntidade::Fechar()
{
    try {
        CdsEntidade.close();
        CdsEntidade.open();
    } catch (...) {
        reportException(std::current_exception());
    }
    // The reload above runs in both modes; an enabled Alterar means browse mode, so the screen may
    // close.
    if (controlaTela(QStringLiteral("BOTAO"), QStringLiteral("PEGA_ENABLED"), {}, Tela.Alterar).toBool())
        return true;
    CdsEntidade.cancel();
    if (CdsEntidade.isActive())
        CdsEntidade.cancelUpdates();
    TransactionDescriptor &trans = m_dm.transaction();
    if (trans.inTransaction())
        trans.rollback();
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), QStringLiteral("Fecha&r"), Tela.Fechar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), true, Tela.Alterar);
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), false, Tela.Confirmar);
    controlaTela(QStringLiteral("GRID"), QStringLiteral("OPTIONS"), 2, Tela.DbGrid1);
    return false;
}

} // namespace vqt

/*
 * Drives the works-monitoring screen over VQTZQ_ACOMPOBRA through the shared works-registry base.
 * The constructor hands the base the query, the required controls with their messages, the column
 * values given to new rows, the controls it points at, and the save and delete messages.
 * ValidarContrato checks a typed contract code against VQTZQ_CONTOBRA, and LocalizarContrato fills
 * CODCONTOBRA from the contract lookup form. Both act on Tela, whose pointers must be set before
 * they run.
 */
#include "submission/registries/tdm_acomp_obra.h"

#include "core/errors/error_handling.h"
#include "core/screen/date_edit.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <exception>

namespace vqt {

namespace {

// The control kinds and, for each, the actions this screen may pass to controlaTela; the edits,
// buttons and date edit are reached only through these.
const ControlaTela kControlaTela { { "EDIT", { "PEGA_TEXTO", "FOCO", "LIMPA" } },
    { "BOTAO", { "CLICK", "HABILITA", "FOCO" } }, { "DATE", { "FOCO" } } };

} // namespace

// The lambdas capture this and read Tela only when the base calls them, so the form can assign the
// edits after construction.
TDMAcompObra::TDMAcompObra(TDM &dm)
    : TDMRegistroObra(dm, kControlaTela, QStringLiteral("CdsAcompObra"),
        { QStringLiteral("SELECT * FROM VQTZQ_ACOMPOBRA ORDER BY CODIGO DESC"),
            {
                { [this] { return Tela.EdtContrato; }, QStringLiteral("Campo Codigo do Contrato Obrigatório!!!") },
                { [this] { return Tela.EdtResponsavel; }, QStringLiteral("Campo Responsável Obrigatório!!!") },
                { [this] { return Tela.EdDtEvento; }, QStringLiteral("Campo Data Evento Obrigatório!!!"),
                    QStringLiteral("DATAEVENTO") },
            },
            { { QStringLiteral("CODIGO"), 0 }, { QStringLiteral("SITOBRA"), QStringLiteral("1") } }, {},
            [this] { return Tela.EdtContrato; }, true, [this] { return Tela.EdtContrato; },
            QStringLiteral("Erro ao Gravar o Acompanhamento da Obra!!!"),
            QStringLiteral("Acompanhamento da obra Gravado com Sucesso!!!"),
            QStringLiteral("Não existe Acompanhamento para excluir!!!"),
            QStringLiteral("Deseja realmente Excluir o Acompanhamento da Obra?"),
            QStringLiteral("Erro ao Excluir o Acompanhamento. verifique se existem Aditamentos vinculados a "
                           "este Acompanhamento!!!"),
            QStringLiteral("Acompanhamento Excluído com Sucesso!!!") })
    , CdsAcompObra(tabela())
{ }

bool TDMAcompObra::ValidarContrato()
{
    const QString texto
        = controlaTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), {}, Tela.EdtContrato).toString();
    if (texto.isEmpty()
        || codigoExiste(QStringLiteral("select CODIGO from VQTZQ_CONTOBRA where CODIGO = ?"), texto))
        return true;
    // A failing clear is only reported, so the lookup still opens and the method still returns
    // false.
    try {
        gravarCampo(QStringLiteral("CODCONTOBRA"), QVariant());
    } catch (...) {
        reportException(std::current_exception());
    }
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), {}, Tela.BtnLocContrato);
    return false;
}

void TDMAcompObra::LocalizarContrato()
{
    localizar(TFrmLocContObra(), QStringLiteral("CODCONTOBRA"), Tela.EdtContrato, Tela.BtnLocContrato);
}

} // namespace vqt

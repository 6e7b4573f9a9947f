/*
 * Drives the works-amendment screen over VQTZQ_ADITOBRA through the shared works-registry base.
 * The base receives the query, the contract and amendment-number requirements with their messages,
 * CODIGO 0 for new rows, and the save and delete messages. ValidaContrato and LocalizarContrato
 * check and fill the amendment's contract against VQTZQ_CONTOBRA using the Tela pointers, which
 * are read only when the lambdas and methods run.
 */
#include "submission/registries/tdm_adit_obra.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vqt {

namespace {

const ControlaTela kControlaTela { { "BOTAO", { "HABILITA", "CLICK" } }, { "GRID", { "HABILITA", "FOCO" } },
    { "EDIT", { "PEGA_TEXTO", "FOCO" } } };

} // namespace

TDMAditObra::TDMAditObra(TDM &dm)
    : TDMRegistroObra(dm, kControlaTela, QStringLiteral("CdsAditObra"),
        { QStringLiteral("SELECT * FROM VQTZQ_ADITOBRA ORDER BY CODIGO DESC"),
            {
                { [this] { return Tela.edcontrato; }, QStringLiteral("Campo Código do Contrato Obrigatório!!!") },
                { [this] { return Tela.EdNumAdit; }, QStringLiteral("Campo Número do Aditivo Obrigatório!!!") },
            },
            { { QStringLiteral("CODIGO"), 0 } }, {}, [this] { return Tela.edcontrato; }, true, nullptr,
            QStringLiteral("Erro ao Gravar o Aditamento!!!"), QStringLiteral("Aditamento Gravado com Sucesso!!!"),
            QStringLiteral("Não existem Aditamentos para excluir!!!"),
            QStringLiteral("Deseja realmente Excluir o Aditamento?"),
            QStringLiteral("Erro ao Excluir o Aditamento. Verifique se este Aditamento esta vinculado a algum "
                           "contrato de obra!!!"),
            QStringLiteral("Aditamento Excluído com Sucesso!!!") })
    , CdsAditObra(tabela())
{ }

// Unlike the monitoring screen, a contract that is not found writes nothing to CODCONTOBRA; only
// the lookup is clicked and false returned.
bool TDMAditObra::ValidaContrato()
{
    const QString texto
        = controlaTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), {}, Tela.edcontrato).toString();
    if (texto.isEmpty()
        || codigoExiste(QStringLiteral("select * from VQTZQ_CONTOBRA where CODIGO = ?"), texto))
        return true;
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), {}, Tela.BtnLocAditContrato);
    return false;
}

void TDMAditObra::LocalizarContrato()
{
    localizar(TFrmLocContObra(), QStringLiteral("CODCONTOBRA"), Tela.edcontrato, Tela.BtnLocAditContrato);
}

} // namespace vqt

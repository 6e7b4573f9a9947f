/*
 * Drives the works-contract screen over VQTZQ_CONTOBRA through the shared works-registry base,
 * adding CPF-or-CNPJ and month checks on the CNPJ and MES columns. ValidaObra checks a typed work
 * code against VQTZQ_OBRA and only returns the result, clicking nothing itself. LocalizarObra
 * fills CODOBRA from the works lookup form. ValidarSair decides whether the form may close, saving
 * or dropping pending rows through the base's Confirmar and Cancelar.
 */
#include "submission/registries/tdm_contrato_obra.h"

#include "core/messages.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vqt {

namespace {

const ControlaTela kControlaTela { { "BOTAO", { "HABILITA", "CLICK" } }, { "GRID", { "HABILITA", "FOCO" } },
    { "EDIT", { "PEGA_TEXTO", "FOCO" } } };

} // namespace

TDMContratoObra::TDMContratoObra(TDM &dm)
    : TDMRegistroObra(dm, kControlaTela, QStringLiteral("CdsContObra"),
        { QStringLiteral("SELECT * FROM VQTZQ_CONTOBRA ORDER BY CODIGO DESC"),
            {
                { [this] { return Tela.EdtObra; }, QStringLiteral("Campo Obra Obrigatório!!!") },
                { [this] { return Tela.EdtMes; }, QStringLiteral("Campo Mês Obrigatório!!!") },
                { [this] { return Tela.EdtAno; }, QStringLiteral("Campo Ano Obrigatório!!!") },
            },
            { { QStringLiteral("CODIGO"), 0 } }, { QStringLiteral("MES") }, [this] { return Tela.EdtObra; },
            false, nullptr, QStringLiteral("Erro ao Gravar o Contrato!!!"),
            QStringLiteral("Contrato Gravado com Sucesso!!!"), QStringLiteral("Não existem registros para excluir!!!"),
            QStringLiteral("Deseja realmente Excluir o Registro?"),
            QStringLiteral(
                "Erro ao Excluir o Contrato, verifique se existe algum acompanhamento vinculado a ele!!!"),
            QStringLiteral("Contrato Excluído com Sucesso!!!") })
    , CdsContObra(tabela())
{
    // The contractor's document: the OBRAS file writes it as 14 digits, so an individual
    // contractor's CPF fits as well as a company's CNPJ.
    verificacoes().add(QStringLiteral("CNPJ"), ColumnChecks::document(DocumentKind::CpfOrCnpj));
    // The OBRAS file selects a bimester's contracts by month: one outside the year would
    // never reach the court.
    verificacoes().add(QStringLiteral("MES"), ColumnChecks::month());
}

bool TDMContratoObra::ValidaObra()
{
    const QString texto
        = controlaTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), {}, Tela.EdtObra).toString();
    // Empty text short-circuits the test, so the query runs only for a typed code.
    return texto.isEmpty() || codigoExiste(QStringLiteral("select CODIGO from VQTZQ_OBRA where CODIGO = ?"), texto);
}

void TDMContratoObra::LocalizarObra()
{
    localizar(TFrmLocObra(), QStringLiteral("CODOBRA"), Tela.EdtObra, Tela.LocContrato);
}

bool TDMContratoObra::ValidarSair()
{
    // tabela() is the same table CdsContObra refers to, so this sees every row changed through the
    // grid.
    if (!tabela().hasPendingChanges())
        return true;
    if (Pergunta(QStringLiteral("Existem alterações não salvas, deseja salvar?"), MessageKind::Confirmation)
        == DialogButton::Yes)
        return Confirmar();
    // Any answer other than Yes drops the pending rows through Cancelar and lets the form close.
    Cancelar();
    return true;
}

} // namespace vqt

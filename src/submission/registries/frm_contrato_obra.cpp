/*
 * Builds the works-contract screen. The shared registry form lays out the fields listed below, and
 * the constructor gives the module's Tela its widgets; the form's Confirmar and Cancelar buttons
 * are named BtnOk and BtnCancel. Leaving the works edit validates the code and, when the code is
 * refused, opens the works lookup. Closing defers to the module.
 */
#include "submission/registries/frm_contrato_obra.h"

#include "submission/registries/tdm_contrato_obra.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vqt {

namespace {

using Campo = TFrmRegistroObra::Campo;
using Tipo = Campo::Tipo;

const QList<Campo> &campos()
{
    // Built once and shared; entries fill the four edit columns in order, wrapping when a span
    // does not fit.
    static const QList<Campo> list {
        { "CODOBRA", "Obra", "EdtObra", Tipo::Texto, 1, "LocContrato" },
        { "SERVICO", "Descrição do Serviço", "EdtServico", Tipo::Texto, 3 },
        { "PROCLICIT", "Licitação", "EdtLicitacao" },
        { "EMPRESA", "Descrição da Empresa", "EdtEmpresa", Tipo::Texto, 2 },
        { "CNPJ", "CNPJ", "EdtCnpj" },
        { "NUMEROCONTRATO", "Contrato", "EdtNumContrato" },
        { "VALORCONTRATO", "Vlr Total Contrato", "EdtValorContrato", Tipo::Valor },
        { "EXECUTADOEXERCICIO", "Vlr.Executado", "EdtExecutado", Tipo::Valor },
        { "AEXECUTAR", "Vlr.A Executar", "EdtAExecutar", Tipo::Valor },
        { "INICIOCONTRATO", "Inicio Contrato", "EdtInicio", Tipo::Data },
        { "FIMCONTRATO", "Fim Contrato", "EdtFim", Tipo::Data },
        { "ART", "Art.", "EdtArt" },
        { "ISS", "Valor ISS", "EdtIss", Tipo::Valor },
        { "CMA", "Número CMA", "EdtCma" },
        { "INSS", "Valor INSS", "EdtInss", Tipo::Valor },
        { "FISCALCONTRATO", "Nome do Fiscal do Contrato", "EdtFiscal", Tipo::Texto, 2 },
        { "MES", "Mês/Ano Refer.", "EdtMes", Tipo::Digitos },
        { "ANO", "", "EdtAno", Tipo::Digitos },
    };
    return list;
}

} // namespace

TFrmContratoObra::TFrmContratoObra(TDM &dm, QWidget *parent)
    : TFrmRegistroObra(std::make_unique<TDMContratoObra>(dm), QStringLiteral("Contrato de Obras"), campos(),
        { QStringLiteral("BtnOk"), QStringLiteral("BtnCancel") }, parent)
{
    DMContratoObra = static_cast<TDMContratoObra *>(&module());
    TDMContratoObra::TTela &t = DMContratoObra->Tela;
    t.BtnIncluir = BtnIncluir;
    t.BtnAlterar = BtnAlterar;
    t.BtnExcluir = BtnExcluir;
    // The base names these buttons "BtnOk" and "BtnCancel" from the Botoes passed above, but
    // exposes them as BtnConfirmar and BtnCancelar.
    t.BtnOk = BtnConfirmar;
    t.BtnCancel = BtnCancelar;
    t.BtnFechar = BtnFechar;
    t.EdtObra = edit(QStringLiteral("EdtObra"));
    t.EdtMes = edit(QStringLiteral("EdtMes"));
    t.EdtAno = edit(QStringLiteral("EdtAno"));
    t.LocContrato = lookupButton(QStringLiteral("LocContrato"));

    TDMContratoObra *module = DMContratoObra;
    // The same button as t.LocContrato, fetched again for the lambdas below.
    QToolButton *lookup = lookupButton(QStringLiteral("LocContrato"));
    connect(lookup, &QToolButton::clicked, this, [module] { module->LocalizarObra(); });
    // A refused code both opens the lookup, by clicking its button, and returns false, so a
    // Confirmar that triggered the check goes no further.
    aoSair(t.EdtObra, [module, lookup] {
        if (module->ValidaObra())
            return true;
        lookup->click();
        return false;
    });
}

bool TFrmContratoObra::podeFechar()
{
    // The base reject() asks this only while the form is visible; false keeps the form open.
    return DMContratoObra->ValidarSair();
}

} // namespace vqt

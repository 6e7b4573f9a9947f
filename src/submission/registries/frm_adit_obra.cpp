/*
 * Builds the contract-amendment form on the shared TFrmRegistroObra base from the field list
 * below. The base receives and owns a new TDMAditObra. The constructor then gets that module back
 * through module(), fills its Tela with the widgets it drives, and connects the contract lookup
 * button and the contract field's exit check to it.
 */
#include "submission/registries/frm_adit_obra.h"

#include "submission/registries/tdm_adit_obra.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vqt {

namespace {

using Campo = TFrmRegistroObra::Campo;
using Tipo = Campo::Tipo;

// Built once and shared by every form. The names edcontrato, EdNumAdit and BtnLocAditContrato are
// looked up again by the constructor, so a rename must change both places.
const QList<Campo> &campos()
{
    static const QList<Campo> list {
        { "CODCONTOBRA", "Cod.Contrato", "edcontrato", Tipo::Texto, 1, "BtnLocAditContrato" },
        { "NUMEROADITIVO", "Número Aditivo", "EdNumAdit" },
        { "DATAADITIVO", "Data Aditivo", "EdDtAditivo", Tipo::Data },
        { "ART", "ART", "EdArt" },
        { "PRAZO", "Prazo", "EdPrazo", Tipo::Texto, 2 },
        { "PRAZOADITADO", "Prazo Aditado", "EdPrazoAditado", Tipo::Texto, 2 },
        { "VALOR", "Valor Aditivo", "EdValor", Tipo::Valor },
        { "VALORADITADO", "Valor Aditado", "EdValorAditado", Tipo::Valor },
        { "MOTIVO", "Motivo", "EdMotivo", Tipo::Texto, 4 },
    };
    return list;
}

} // namespace

TFrmAditObra::TFrmAditObra(TDM &dm, QWidget *parent)
    : TFrmRegistroObra(std::make_unique<TDMAditObra>(dm), QStringLiteral("Cadastro de Aditivos de Contrato"),
        campos(), { QStringLiteral("BtnConfirmar"), QStringLiteral("BtnCancelar") }, parent)
{
    // The static_cast holds because the module passed to the base is always a TDMAditObra.
    DMAditObra = static_cast<TDMAditObra *>(&module());
    TDMAditObra::TTela &t = DMAditObra->Tela;
    t.BtnIncluir = BtnIncluir;
    t.BtnAlterar = BtnAlterar;
    t.BtnExcluir = BtnExcluir;
    t.BtnConfirmar = BtnConfirmar;
    t.BtnFechar = BtnFechar;
    t.BtnCancelar = BtnCancelar;
    t.edcontrato = edit(QStringLiteral("edcontrato"));
    t.EdNumAdit = edit(QStringLiteral("EdNumAdit"));
    t.BtnLocAditContrato = lookupButton(QStringLiteral("BtnLocAditContrato"));

    TDMAditObra *module = DMAditObra;
    connect(t.BtnLocAditContrato, &QAbstractButton::clicked, this, [module] { module->LocalizarContrato(); });
    // The contract field's exit runs ValidaContrato and hands its result to aoSair.
    aoSair(t.edcontrato, [module] { return module->ValidaContrato(); });
}

} // namespace vqt

/*
 * Builds the works-monitoring form on the shared TFrmRegistroObra base from the field list below.
 * The base receives and owns a new TDMAcompObra. The constructor then gets that module back
 * through module(), gives its Tela the widgets it drives, and connects the contract lookup button
 * and the contract field's exit check to it.
 */
#include "submission/registries/frm_acomp_obra.h"

#include "core/screen/date_edit.h"
#include "submission/registries/tdm_acomp_obra.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vqt {

namespace {

using Campo = TFrmRegistroObra::Campo;
using Tipo = Campo::Tipo;

// Built once and shared by every form. Each widget name here is looked up again by the
// constructor, so a rename must change both places.
const QList<Campo> &campos()
{
    static const QList<Campo> list {
        { "CODCONTOBRA", "Cod.Contrato", "EdtContrato", Tipo::Texto, 1, "BtnLocContrato" },
        { "DATAEVENTO", "Data Evento", "EdDtEvento", Tipo::Data },
        { "RESPONSAVEIS", "Responsável", "EdtResponsavel", Tipo::Texto, 2 },
        { "SITOBRA", "Situação da Obra", "RgSituacao", Tipo::Situacao, 4, "",
            { "1 - Contratada Aguardando", "2 - Emitido OS Augardando Inicio", "3 - Em Andamento Normal",
                "4 - Em Andamento Lento", "5 - Paralisada", "6 - Concluida", "7 - Inacabada" } },
        { "JUSTIFICATIVA", "Justificativa", "EdtJustificativa", Tipo::Texto, 4 },
    };
    return list;
}

} // namespace

TFrmAcompObra::TFrmAcompObra(TDM &dm, QWidget *parent)
    : TFrmRegistroObra(std::make_unique<TDMAcompObra>(dm), QStringLiteral("Acompanhamento de Obras"), campos(),
        { QStringLiteral("BtnOk"), QStringLiteral("BtnCancel") }, parent)
{
    // The static_cast holds because the module passed to the base is always a TDMAcompObra.
    DMAcompObra = static_cast<TDMAcompObra *>(&module());
    TDMAcompObra::TTELA &t = DMAcompObra->Tela;
    t.BtnIncluir = BtnIncluir;
    t.BtnAlterar = BtnAlterar;
    t.BtnExcluir = BtnExcluir;
    // The module's BtnOk and BtnCancel are the base's confirm and cancel buttons, whose names were
    // passed to the base above.
    t.BtnOk = BtnConfirmar;
    t.BtnCancel = BtnCancelar;
    t.BtnFechar = BtnFechar;
    t.BtnLocContrato = lookupButton(QStringLiteral("BtnLocContrato"));
    t.EdtContrato = edit(QStringLiteral("EdtContrato"));
    t.EdtResponsavel = edit(QStringLiteral("EdtResponsavel"));
    t.EdDtEvento = dateEdit(QStringLiteral("EdDtEvento"));

    TDMAcompObra *module = DMAcompObra;
    // The handlers capture the module pointer rather than this.
    connect(t.BtnLocContrato, &QAbstractButton::clicked, this, [module] { module->LocalizarContrato(); });
    // The contract field's exit runs ValidarContrato and hands its result to aoSair.
    aoSair(t.EdtContrato, [module] { return module->ValidarContrato(); });
}

} // namespace vqt

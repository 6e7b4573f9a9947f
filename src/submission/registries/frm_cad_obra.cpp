/*
 * Builds the works registry screen from the field table below. The shared registry form lays out
 * one edit per entry; this constructor then gives the module's Tela the widgets it drives and
 * wires up the entity lookup and its check. The base form owns the module made here, so the
 * captured module pointer lives as long as the connections do.
 */
#include "submission/registries/frm_cad_obra.h"

#include "submission/registries/tdm_cad_obra.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vqt {

namespace {

using Campo = TFrmRegistroObra::Campo;
using Tipo = Campo::Tipo;

const QList<Campo> &campos()
{
    // A function-local static, built once on first call and shared by every form. Entry order is
    // layout order, and each entry takes its span of the four edit columns.
    static const QList<Campo> list {
        { "EMPRESA", "Entidade", "DbEdit4", Tipo::Texto, 1, "locempresa" },
        { "DESCRICAO", "Descrição da Obra", "DbEdit1", Tipo::Texto, 3 },
        { "OBJETIVO", "Objetivo da Obra", "DbEdit2", Tipo::Texto, 2 },
        { "LOCALIZACAO", "Localização", "DbEdit3", Tipo::Texto, 2 },
        { "CODCIDADE", "IdCidade", "DbEdit5" },
        { "FONTE1", "Fonte1", "DbEdit6" },
        { "VLR_FONTE1", "Valor Fonte1", "DbEdit7", Tipo::Valor },
        { "FONTE2", "Fonte2", "DbEdit8" },
        { "VLR_FONTE2", "Valor Fonte2", "DbEdit9", Tipo::Valor },
        { "FONTE3", "Fonte3", "DbEdit10" },
        { "VLR_FONTE3", "Valor Fonte3", "DbEdit11", Tipo::Valor },
        { "VLRORCAMENTO", "Orçamento Base", "DbEdit12", Tipo::Valor },
        { "PROJETOEXISTENTE", "Projetos Existentes", "DbEdit13", Tipo::Texto, 2 },
        { "OBS", "Observações", "DbEdit14", Tipo::Texto, 2 },
        { "MES", "Mês/Ano Refer.", "DbEdit15", Tipo::Digitos },
        { "ANO", "", "DbEdit16", Tipo::Digitos },
    };
    return list;
}

} // namespace

TFrmCadObra::TFrmCadObra(TDM &dm, QWidget *parent)
    : TFrmRegistroObra(std::make_unique<TDMCadObra>(dm), QStringLiteral("Cadastro de Obras"), campos(),
        { QStringLiteral("BtnConfirmar"), QStringLiteral("BtnCancelar") }, parent)
{
    // module() returns the TDMCadObra made in the initializer, so the downcast matches.
    DMCadObra = static_cast<TDMCadObra *>(&module());
    TDMCadObra::TTela &t = DMCadObra->Tela;
    t.BtnIncluir = BtnIncluir;
    t.BtnAlterar = BtnAlterar;
    t.BtnExcluir = BtnExcluir;
    t.BtnConfirmar = BtnConfirmar;
    t.BtnFechar = BtnFechar;
    t.BtnCancelar = BtnCancelar;
    // Only these edits are handed over; edit() gives null for a name absent from campos() or not a
    // line edit.
    t.DbEdit4 = edit(QStringLiteral("DbEdit4"));
    t.DbEdit2 = edit(QStringLiteral("DbEdit2"));
    t.DbEdit3 = edit(QStringLiteral("DbEdit3"));
    t.DbEdit5 = edit(QStringLiteral("DbEdit5"));
    t.DbEdit15 = edit(QStringLiteral("DbEdit15"));
    t.DbEdit16 = edit(QStringLiteral("DbEdit16"));
    t.locempresa = lookupButton(QStringLiteral("locempresa"));

    TDMCadObra *module = DMCadObra;
    connect(t.locempresa, &QToolButton::clicked, this, [module] { module->LocalizarEntidade(); });
    // Runs ValidaEntidade when the entity edit is left; a false answer stops a following
    // Confirmar.
    aoSair(t.DbEdit4, [module] { return module->ValidaEntidade(); });
}

} // namespace vqt

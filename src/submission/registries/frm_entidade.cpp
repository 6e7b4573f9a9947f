/*
 * Shows the entity table in a grid and lets the user edit it through the module: Alterar starts an
 * edit, Confirmar saves with Gravar, and every way of closing first asks the module's Fechar. The
 * form only wires the widgets; the module gets pointers to them in its Tela.
 */
#include "submission/registries/frm_entidade.h"

#include "core/screen/data_grid.h"
#include "submission/registries/registry_grid_dialog.h"
#include "submission/registries/tdm_entidade.h"

#include <QPushButton>

namespace vqt {

TFrmEntidade::TFrmEntidade(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMEntidade>(dm))
{
    setWindowTitle(QStringLiteral("  Relacionamento entre Empresa e Orgão VQT/ZQ"));

    Alterar = registryButton(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("&Alterar"), QStringLiteral("Alterar"));
    Confirmar = registryButton(this, QStyle::SP_DialogOkButton, QStringLiteral("&Confirmar"), QStringLiteral("Confirmar"));
    // Starts disabled; the form never enables it again, and the module holds it through Tela.
    Confirmar->setEnabled(false);
    Fechar = registryButton(this, QStyle::SP_DialogCloseButton, QStringLiteral("Fecha&r"), QStringLiteral("Fechar"));

    DbGrid1 = new DataGrid;
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setTable(&m_module->CdsEntidade,
        { { QStringLiteral("COD_VQT"), QStringLiteral("Cód. VQT/ZQ") },
            { QStringLiteral("CODTESSAL"), QStringLiteral("Cód. XML") },
            { QStringLiteral("NOME"), QStringLiteral("Nome da Entidade"), true, {}, 320 },
            { QStringLiteral("CPF_ADMIN1"), QStringLiteral("CPF do Resp. Empenhos") },
            { QStringLiteral("CPF_ADMIN2"), QStringLiteral("CPF do Resp. Liquidações") } });
    DbGrid1->setColours(GridColours::registry());

    layOutRegistryGrid(this, { Alterar }, DbGrid1, { Confirmar, Fechar });
    resize(1000, 420);

    TDMEntidade::TTela &t = m_module->Tela;
    t.Alterar = Alterar;
    t.DbGrid1 = DbGrid1;
    t.Confirmar = Confirmar;
    t.Fechar = Fechar;

    TDMEntidade *module = m_module.get();
    connect(Alterar, &QPushButton::clicked, this, [module] { module->Editar(); });
    connect(Confirmar, &QPushButton::clicked, this, [module] { module->Gravar(); });
    connect(Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Goes through click(), so a double click does nothing while Alterar is disabled.
    connect(DbGrid1, &QTableView::doubleClicked, Alterar, &QPushButton::click);
}

TFrmEntidade::~TFrmEntidade() = default;

void TFrmEntidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show, after the base has shown the window.
    m_module->Show();
}

// A hidden dialog rejects without asking, so rejecting a form that is not shown is never held back
// by the module.
void TFrmEntidade::reject()
{
    // "Fecha&r", Escape and the window's close box: the form closes only when the module
    // says so ("Cancela&r" leaves edit mode instead).
    if (!isVisible() || m_module->Fechar())
        QDialog::reject();
}

} // namespace vqt

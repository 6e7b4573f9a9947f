/*
 * Edits the fund table: a grid of funds with their court organ code, with Alterar, Confirmar and
 * Cancelar forwarded to the module, which receives the widgets through Tela. Closing goes through
 * the module's Fechar, which may ask and save. reject() guards against the close that this save
 * can trigger from inside.
 */
#include "submission/registries/frm_fundos.h"

#include "core/screen/data_grid.h"
#include "submission/registries/registry_grid_dialog.h"
#include "submission/registries/tdm_fundos.h"

#include <QPushButton>

namespace vqt {

TFrmFundos::TFrmFundos(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMFundos>(dm))
{
    setWindowTitle(QStringLiteral("  Relacionamento entre Fundo e Orgão do VQT/ZQ"));

    Alterar = registryButton(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("&Alterar"), QStringLiteral("Alterar"));
    Confirmar = registryButton(this, QStyle::SP_DialogOkButton, QStringLiteral("&Confirmar"), QStringLiteral("Confirmar"));
    // Disabled at start; the form never enables it, and the module holds it in Tela.
    Confirmar->setEnabled(false);
    Cancelar = registryButton(this, QStyle::SP_DialogCancelButton, QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"));
    Fechar = registryButton(this, QStyle::SP_DialogCloseButton, QStringLiteral("Fecha&r"), QStringLiteral("Fechar"));

    DbGrid1 = new DataGrid;
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setTable(&m_module->CdsFundos,
        { { QStringLiteral("FUNDO"), QStringLiteral("Fundo"), true },
            { QStringLiteral("NOMEABREVIADO"), QStringLiteral("Nome"), true, {}, 320 },
            { QStringLiteral("COD_VQT"), QStringLiteral("Cód. VQT/ZQ") } });
    DbGrid1->setColours(GridColours::registry());

    layOutRegistryGrid(this, { Alterar }, DbGrid1, { Confirmar, Cancelar, Fechar });
    resize(640, 420);

    TDMFundos::TTela &t = m_module->Tela;
    t.Alterar = Alterar;
    t.DbGrid1 = DbGrid1;
    t.Confirmar = Confirmar;
    t.Cancelar = Cancelar;
    t.Fechar = Fechar;

    TDMFundos *module = m_module.get();
    connect(Alterar, &QPushButton::clicked, this, [module] { module->Alterar(); });
    connect(Confirmar, &QPushButton::clicked, this, [module] { module->Confirmar(); });
    connect(Cancelar, &QPushButton::clicked, this, [module] { module->Cancelar(); });
    connect(Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Goes through click(), so a double click is ignored while Alterar is disabled.
    connect(DbGrid1, &QTableView::doubleClicked, Alterar, &QPushButton::click);
}

TFrmFundos::~TFrmFundos() = default;

void TFrmFundos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_module->Show();
}

void TFrmFundos::reject()
{
    // A save started by the close question clicks "Fecha&r" itself: that inner close just
    // closes.
    if (m_closing || !isVisible()) {
        QDialog::reject();
        return;
    }
    // Set around Fechar(): if the save it starts clicks Fechar, the nested reject() sees the flag
    // and closes at once instead of asking again.
    m_closing = true;
    const bool close = m_module->Fechar();
    m_closing = false;
    // The nested close may already have hidden the dialog; isVisible() keeps this outer call from
    // rejecting a second time.
    if (close && isVisible())
        QDialog::reject();
}

} // namespace vqt

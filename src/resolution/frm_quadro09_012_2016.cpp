/*
 * Builds the data-entry screen for Anexo 9. Quadro A and B are grids over the module's block
 * tables, and Quadro C is an instalment panel over CdsBlocoC and CdsBlocoC2. The constructor hands
 * the module more of the screen through Tela than Anexo 8 does: grids, panel grids and panel
 * buttons as well. Besides HabilitaCampos and DesabilitaCampos, the form toggles the panel's three
 * date boxes through datas. Cancel stays enabled, and when the module's Cancelar returns false the
 * screen closes.
 */
#include "resolution/frm_quadro09_012_2016.h"

#include "core/screen/data_grid.h"
#include "core/screen/date_edit.h"
#include "core/window_mode.h"
#include "resolution/instalment_plan_panel.h"
#include "resolution/packet_screen_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Gives the eight columns of grids A and B. The third field varies, and the month column is
// read-only only when monthReadOnly is true: GridA passes true and GridB passes false. Columns
// given only a field name carry no title here.
QList<GridColumn> monthColumns(const QString &second, bool monthReadOnly)
{
    return { { QStringLiteral("MES"), QStringLiteral("COMPETÊNCIA"), monthReadOnly },
        { QStringLiteral("VALOR") }, { second }, { QStringLiteral("CONTABILIZADA") },
        { QStringLiteral("BENEF"), QStringLiteral("BENEFÍCIOS PAGOS DIRETAMENTE") },
        { QStringLiteral("RECOLHIDA") }, { QStringLiteral("DATAVENC"), QStringLiteral("DATA VENCIMENTO") },
        { QStringLiteral("DATAREPASSE"), QStringLiteral("DATA REPASSE") } };
}

} // namespace

TFrmQuadro09_012_2016::TFrmQuadro09_012_2016(QWidget *parent)
    : ReportedForm(parent)
    , DMQuadro09(std::make_unique<TDMQuadro09_012_2016>())
{
    using namespace PacketScreenControls;
    setObjectName(QStringLiteral("FrmQuadro09_012_2016"));
    setWindowTitle(QStringLiteral("VQT - ZQ"));
    TDMQuadro09_012_2016 &dm = *DMQuadro09;

    BtnEditar = button(this, QStringLiteral("BtnEditar"), QStringLiteral("Alterar"));
    BtnExcluir = button(this, QStringLiteral("BtnExcluir"), QStringLiteral("Excluir"));
    BtnImp = button(this, QStringLiteral("BtnImp"), QStringLiteral("Imprimir"));
    BtnIncluir = button(this, QStringLiteral("BtnIncluir"), QStringLiteral("Incluir"));
    BtnOk = button(this, QStringLiteral("BtnOk"), QStringLiteral("Confirmar"), 2);
    BtnOk->setEnabled(false);
    // Unlike Confirmar, the cancel button is not disabled at start.
    BtnCancel = button(this, QStringLiteral("BtnCancel"), QStringLiteral("Fechar"), 2);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    GridA = editableGrid(
        PageControl, QStringLiteral("GridA"), &dm.CdsBlocoA, monthColumns(QStringLiteral("RETIDA"), true));
    GridB = editableGrid(
        PageControl, QStringLiteral("GridB"), &dm.CdsBlocoB, monthColumns(QStringLiteral("DEVIDA"), false));
    Parcelamentos = new InstalmentPlanPanel(dm.CdsBlocoC, dm.CdsBlocoC2,
        { { QStringLiteral("ID"), QStringLiteral("Código") },
            { QStringLiteral("TERMO"), QStringLiteral("Termo") },
            { QStringLiteral("DATATERMO"), QStringLiteral("Data Termo") },
            { QStringLiteral("CONTR_ENTE"), QStringLiteral("Contribuição do Ente") },
            { QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos") },
            { QStringLiteral("TOTAL_PARCELAS"), QStringLiteral("Total de Parcelas") },
            { QStringLiteral("INDICE"), QStringLiteral("Índice") },
            { QStringLiteral("ORIGEM_DIVIDA"), QStringLiteral("Origem Dívida") },
            { QStringLiteral("CONTR_SEGURADOS"), QStringLiteral("Contribuições Segurados") },
            { QStringLiteral("TOTAL_CONFESSADO"), QStringLiteral("Total Confessado") },
            { QStringLiteral("VENC_PARCELA"), QStringLiteral("Data Vencimento") } },
        QStringLiteral("Parcelamento de Dívida Previdenciária - Demonstrativo de Recolhimento (RGPS)"),
        PageControl);
    Parcelamentos->controls.EdAcrescimos->setObjectName(QStringLiteral("EdAcrecimos"));
    PageControl->addTab(
        PacketScreenControls::page(PageControl, QStringLiteral("Contribuição dos Segurados (RGPS)"), GridA),
        QStringLiteral("Quadro A"));
    PageControl->addTab(
        PacketScreenControls::page(PageControl, QStringLiteral("Contribuição do Município (RGPS)"), GridB),
        QStringLiteral("Quadro B"));
    PageControl->addTab(Parcelamentos, QStringLiteral("Quadro C"));

    // As in Anexo 8, only the InstalmentPlanControls base of Tela is assigned from the panel. The
    // remaining Tela pointers, including both grids and the panel's grids and buttons, are then
    // filled one by one, so the module can reach all of them.
    static_cast<InstalmentPlanControls &>(dm.Tela) = Parcelamentos->controls;
    dm.Tela.BtnIncluir = BtnIncluir;
    dm.Tela.BtnEditar = BtnEditar;
    dm.Tela.BtnExcluir = BtnExcluir;
    dm.Tela.BtnImp = BtnImp;
    dm.Tela.BtnCancel = BtnCancel;
    dm.Tela.BtnOk = BtnOk;
    dm.Tela.GridA = GridA;
    dm.Tela.GridB = GridB;
    dm.Tela.DbGrid2 = Parcelamentos->DbGrid2;
    dm.Tela.DbGrid3 = Parcelamentos->DbGrid3;
    dm.Tela.BtnInc = Parcelamentos->BtnInc;
    dm.Tela.BtnRem = Parcelamentos->BtnRem;
    dm.Tela.BtnInc2 = Parcelamentos->BtnInc2;
    dm.Tela.BtnRem2 = Parcelamentos->BtnRem2;

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnIncluirClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnEditarClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnCancelClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnExcluirClick);
    connect(BtnImp, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnImpClick);
    // Removing a plan goes through BtnRemClick rather than a lambda, because it also disables the
    // fields and dates before the module call.
    connect(Parcelamentos->BtnRem, &QPushButton::clicked, this, &TFrmQuadro09_012_2016::BtnRemClick);
    connect(Parcelamentos->BtnInc, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro09->IncluirParcelamento(); }); });
    connect(Parcelamentos->BtnInc2, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro09->IncluirPagamento(); }); });
    connect(Parcelamentos->BtnRem2, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro09->RemoverPagamento(); }); });

    auto *top = new QHBoxLayout;
    for (QPushButton *b : { BtnEditar, BtnExcluir, BtnImp, BtnIncluir })
        top->addWidget(b);
    top->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnOk);
    bottom->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto *heading = PacketScreenControls::heading(this,
        QStringLiteral("Digitação do Anexo 9 - Demonstrativo de Recolhimento das Contribuições ao RGPS"));
    layout->addWidget(heading);
    layout->addWidget(PageControl, 1);
    layout->addLayout(bottom);
    resize(1180, 600);
}

TFrmQuadro09_012_2016::~TFrmQuadro09_012_2016()
{
    PacketScreenControls::deleteControls(this);
}

void TFrmQuadro09_012_2016::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    FormShow();
}

// The three date boxes are cast to QWidget * so the braced list has a single element type. All
// three are set to the same state.
void TFrmQuadro09_012_2016::datas(bool enabled)
{
    const InstalmentPlanControls &c = Parcelamentos->controls;
    for (QWidget *date : { static_cast<QWidget *>(c.EdDataTermo), static_cast<QWidget *>(c.EdDataVenc),
             static_cast<QWidget *>(c.EdDataRepasse) })
        date->setEnabled(enabled);
}

// Fields and the panel's dates are disabled before the module's Show, on every show.
void TFrmQuadro09_012_2016::FormShow()
{
    DesabilitaCampos(this);
    datas(false);
    PacketScreenControls::guarded([this] { DMQuadro09->Show(); });
}

void TFrmQuadro09_012_2016::BtnIncluirClick()
{
    PacketScreenControls::guarded([this] { DMQuadro09->Incluir(); });
}

// Fields are enabled before the module's Editar. The dates, Cancel and Confirmar are then enabled
// after the call returns, whatever Editar did.
void TFrmQuadro09_012_2016::BtnEditarClick()
{
    HabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMQuadro09->Editar(); });
    datas(true);
    BtnCancel->setEnabled(true);
    BtnOk->setEnabled(true);
}

void TFrmQuadro09_012_2016::BtnOkClick()
{
    // "Confirmar" also stores in browse mode; a failed store there stays in browse mode.
    const bool editing = !BtnEditar->isEnabled();
    // datas(false) runs only when confirm returns true. The second callback re-enters editing only
    // if the form was editing when Confirmar was pressed, and no refused-edit check is given.
    if (PacketScreenControls::confirm(this, *DMQuadro09,
            { [this] { DMQuadro09->Gravar(); },
                [this, editing] {
                    if (editing)
                        BtnEditarClick();
                },
                {} }))
        datas(false);
}

void TFrmQuadro09_012_2016::BtnCancelClick()
{
    // Starts true, so the screen closes only when the module's Cancelar actually returns false.
    // Fields and dates are disabled in either case.
    bool cancelou = true;
    PacketScreenControls::guarded([this, &cancelou] { cancelou = DMQuadro09->Cancelar(); });
    DesabilitaCampos(this);
    datas(false);
    if (!cancelou)
        close();
}

void TFrmQuadro09_012_2016::BtnExcluirClick()
{
    PacketScreenControls::guarded([this] {
        // After a successful delete, Editar and Excluir are disabled and Incluir is enabled, so
        // only a new record can be started.
        if (DMQuadro09->Excluir()) {
            BtnEditar->setEnabled(false);
            BtnExcluir->setEnabled(false);
            BtnIncluir->setEnabled(true);
        }
    });
}

void TFrmQuadro09_012_2016::BtnImpClick()
{
    PacketScreenControls::guarded([this] { DMQuadro09->Imprimir(); });
}

// Fields and dates are disabled before the module removes the plan, so they do not stay editable
// over a plan that no longer exists.
void TFrmQuadro09_012_2016::BtnRemClick()
{
    DesabilitaCampos(this);
    datas(false);
    PacketScreenControls::guarded([this] { DMQuadro09->RemoverParcelamento(); });
}

} // namespace vqt

/*
 * Builds the data-entry screen for Anexo 8. A "Principal" tab holds boxes bound to the module's
 * CdsPrinc record, and the Quadro A, B, C and E tabs hold editable grids over the module's block
 * tables. Quadro D is an instalment panel over CdsBlocoD and CdsBlocoD2. The constructor hands the
 * panel's controls and the toolbar buttons to the module's Tela, so the module can drive their
 * state. Each handler passes a module call through PacketScreenControls::guarded, and the form
 * itself only enables or disables the fields around those calls. Every time the screen is shown,
 * it disables the fields and calls the module's Show.
 */
#include "resolution/frm_quadro08_012_2016.h"

#include "core/screen/data_grid.h"
#include "core/screen/date_edit.h"
#include "core/screen/record_binding.h"
#include "core/window_mode.h"
#include "resolution/instalment_plan_panel.h"
#include "resolution/packet_screen_controls.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Gives the eight columns that grids A, B and C share; only the third column and the title of
// BENEF vary. For example, GridA passes RETIDA/"Retida", so its third column is "Retida" and its
// sixth is "Benefícios Pagos Diretamente". GridB passes DEVIDA with its own benefit title.
QList<GridColumn> monthColumns(const QString &second, const QString &secondTitle, const QString &benef)
{
    return { { QStringLiteral("MES"), QStringLiteral("Competência") },
        { QStringLiteral("VALOR"), QStringLiteral("Valor") }, { second, secondTitle },
        { QStringLiteral("CONTABILIZADA"), QStringLiteral("Contabilizada") },
        { QStringLiteral("BENEF"), benef }, { QStringLiteral("RECOLHIDA"), QStringLiteral("Recolhida") },
        { QStringLiteral("DATAVENC"), QStringLiteral("Dt. Vencimento") },
        { QStringLiteral("DATAREPASSE"), QStringLiteral("Dt. Repasse") } };
}

// The cancel and the close button both read "Fechar" and are never enabled together;
// each is shown only while it works, so the screen never shows "Fechar" twice.
class ShownWhileEnabled : public QObject
{
public:
    using QObject::QObject;

    // The filter is created with the button as its parent, so it is deleted with the button.
    // Visibility is set here once because the filter only reacts to later changes. BtnCancel,
    // disabled in the constructor, starts hidden; BtnFechar starts shown.
    static void install(QPushButton *button)
    {
        button->installEventFilter(new ShownWhileEnabled(button));
        button->setVisible(!button->testAttribute(Qt::WA_Disabled));
    }

protected:
    // Reacts only to EnabledChange and follows the new enabled state. It returns false, so the
    // event still reaches the button and its normal handling is untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            if (auto *w = qobject_cast<QWidget *>(watched))
                w->setVisible(!w->testAttribute(Qt::WA_Disabled));
        return false;
    }
};

} // namespace

// DMQuadro08 is created in the initializer list, before any control exists. The grids, the panel
// and the record binding built below all take tables from it.
TFrmQuadro08_012_2016::TFrmQuadro08_012_2016(QWidget *parent)
    : ReportedForm(parent)
    , DMQuadro08(std::make_unique<TDMQuadro08_012_2016>())
{
    using namespace PacketScreenControls;
    setObjectName(QStringLiteral("FrmQuadro08_012_2016"));
    setWindowTitle(QStringLiteral("VQT - ZQ"));
    TDMQuadro08_012_2016 &dm = *DMQuadro08;

    BtnAlterar = button(this, QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"));
    BtnExcluir = button(this, QStringLiteral("BtnExcluir"), QStringLiteral("Excluir"));
    BtnImp = button(this, QStringLiteral("BtnImp"), QStringLiteral("Imprimir"));
    BtnIncluir = button(this, QStringLiteral("BtnIncluir"), QStringLiteral("Incluir"));
    // Incluir, Confirmar and the cancel button all start disabled. From here on, only code outside
    // this form can enable them (the module through Tela, or the handlers below).
    BtnIncluir->setEnabled(false);
    BtnOk = button(this, QStringLiteral("BtnOk"), QStringLiteral("Confirmar"));
    BtnOk->setEnabled(false);
    // Starts disabled, so ShownWhileEnabled keeps it hidden next to BtnFechar until something
    // enables it.
    BtnCancel = button(this, QStringLiteral("BtnCancel"), QStringLiteral("Fechar"));
    BtnCancel->setEnabled(false);
    BtnFechar = button(this, QStringLiteral("BtnFechar"), QStringLiteral("Fechar"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Principal is added first, so it is tab 0, which is the tab selected at the end of the tab
    // setup.
    PageControl->addTab(buildPrincipal(), QStringLiteral("Principal"));
    const QString benef = QStringLiteral("Benefícios Pagos Diretamente");
    GridA = editableGrid(PageControl, QStringLiteral("GridA"), &dm.CdsBlocoA,
        monthColumns(QStringLiteral("RETIDA"), QStringLiteral("Retida"), benef));
    GridB = editableGrid(PageControl, QStringLiteral("GridB"), &dm.CdsBlocoB,
        monthColumns(QStringLiteral("DEVIDA"), QStringLiteral("Devida"),
            QStringLiteral("Benefícios pagos diretamente")));
    GridC = editableGrid(PageControl, QStringLiteral("GridC"), &dm.CdsBlocoC,
        monthColumns(QStringLiteral("DEVIDA"), QStringLiteral("Devida"), benef));
    GridE = editableGrid(PageControl, QStringLiteral("GridE"), &dm.CdsBlocoE,
        { { QStringLiteral("VALOR"), QStringLiteral("Valor") },
            { QStringLiteral("DATAREPASSE"), QStringLiteral("Dt. Repasse") } });
    // The panel gets the master table (CdsBlocoD), the payments table (CdsBlocoD2), the plan
    // columns and the page title. It is placed as the Quadro D tab as is, not wrapped in a page.
    Parcelamentos = new InstalmentPlanPanel(dm.CdsBlocoD, dm.CdsBlocoD2,
        { { QStringLiteral("ID"), QStringLiteral("Código") },
            { QStringLiteral("TERMO"), QStringLiteral("Termo") },
            { QStringLiteral("DATATERMO"), QStringLiteral("Dt. Termo") },
            { QStringLiteral("CONTR_ENTE"), QStringLiteral("Cont. Ente") },
            { QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos") },
            { QStringLiteral("TOTAL_PARCELAS"), QStringLiteral("Tot. Parcelas") },
            { QStringLiteral("INDICE"), QStringLiteral("Índice") },
            { QStringLiteral("ORIGEM_DIVIDA"), QStringLiteral("Origem Dívida") },
            { QStringLiteral("CONTR_SEGURADOS"), QStringLiteral("Cont. Segurados") },
            { QStringLiteral("TOTAL_CONFESSADO"), QStringLiteral("Total Confessado") },
            { QStringLiteral("VENC_PARCELA"), QStringLiteral("Dt. Vencimento") } },
        QStringLiteral("Parcelamento de Dívida Previdenciária - Demonstrativo de Recolhimento (RPPS)"),
        PageControl);
    Parcelamentos->controls.EdTermo->setObjectName(QStringLiteral("edTermo"));
    Parcelamentos->controls.EdDataTermo->setObjectName(QStringLiteral("edDataTermo"));
    // Tab order is Principal, A, B, C, D, E. Each grid was created with PageControl as parent and
    // is then wrapped by page() with its caption.
    PageControl->addTab(
        PacketScreenControls::page(PageControl,
            QStringLiteral("Contribuição dos Servidores Ativos, Inativos e dos Pensionistas (RPPS)"), GridA),
        QStringLiteral("Quadro A"));
    PageControl->addTab(PacketScreenControls::page(
                            PageControl, QStringLiteral("Contribuição Normal do Município (RPPS)"), GridB),
        QStringLiteral("Quadro B"));
    PageControl->addTab(PacketScreenControls::page(PageControl,
                            QStringLiteral("Contribuição do Município - Compromisso Especial (RPPS)"), GridC),
        QStringLiteral("Quadro C"));
    PageControl->addTab(Parcelamentos, QStringLiteral("Quadro D"));
    PageControl->addTab(PacketScreenControls::page(PageControl,
                            QStringLiteral("Cobertura de Insuficiência Financeira Eventual (RPPS)"), GridE),
        QStringLiteral("Quadro E"));
    PageControl->setCurrentIndex(0);

    // Assigns only the InstalmentPlanControls base of dm.Tela from the panel's controls, then
    // fills the buttons one by one. BtnCancel is not handed to Tela. Tela holds pointers to this
    // form's widgets, so this must run after they are all built.
    static_cast<InstalmentPlanControls &>(dm.Tela) = Parcelamentos->controls;
    dm.Tela.BtnFechar = BtnFechar;
    dm.Tela.BtnIncluir = BtnIncluir;
    dm.Tela.BtnAlterar = BtnAlterar;
    dm.Tela.BtnExcluir = BtnExcluir;
    dm.Tela.BtnImp = BtnImp;
    dm.Tela.BtnOk = BtnOk;

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmQuadro08_012_2016::BtnIncluirClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmQuadro08_012_2016::BtnAlterarClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmQuadro08_012_2016::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmQuadro08_012_2016::BtnCancelClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmQuadro08_012_2016::BtnExcluirClick);
    connect(BtnImp, &QPushButton::clicked, this, &TFrmQuadro08_012_2016::BtnImpClick);
    // "Fechar" rejects the dialog directly, without any module call.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // The panel's four buttons call the module's plan and payment methods directly, each through
    // guarded like the toolbar handlers.
    connect(Parcelamentos->BtnInc, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro08->IncluirParcelamento(); }); });
    connect(Parcelamentos->BtnRem, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro08->ExcluirParcelamento(); }); });
    connect(Parcelamentos->BtnInc2, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro08->IncluirPagamento(); }); });
    connect(Parcelamentos->BtnRem2, &QPushButton::clicked, this,
        [this] { PacketScreenControls::guarded([this] { DMQuadro08->ExcluirPagamento(); }); });

    auto *top = new QHBoxLayout;
    for (QPushButton *b : { BtnAlterar, BtnExcluir, BtnImp, BtnIncluir })
        top->addWidget(b);
    top->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    for (QPushButton *b : { BtnOk, BtnCancel, BtnFechar })
        bottom->addWidget(b);
    // Installed after the enabled states above are final, because install reads the state once to
    // set the first visibility.
    ShownWhileEnabled::install(BtnCancel);
    ShownWhileEnabled::install(BtnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto *heading = PacketScreenControls::heading(this,
        QStringLiteral("Digitação do Anexo 8 - Demonstrativo de Recolhimento das Contribuições ao RPPS"));
    layout->addWidget(heading);
    layout->addWidget(PageControl, 1);
    layout->addLayout(bottom);
    resize(1100, 600);
}

// Runs from the constructor after DMQuadro08 exists, because the binding needs the CdsPrinc table.
// The binding is parented to the form and kept in m_binding for BtnOkClick.
QWidget *TFrmQuadro08_012_2016::buildPrincipal()
{
    using namespace PacketScreenControls;
    auto *w = new QWidget(PageControl);
    EdLei = edit(w, QStringLiteral("EdLei"), true, 10);
    EdDtLei = new DateEdit(w);
    EdDtLei->setObjectName(QStringLiteral("EdDtLei"));
    EdAlAtivos = edit(w, QStringLiteral("EdAlAtivos"), false);
    EdAlInativos = edit(w, QStringLiteral("EdAlInativos"), false);
    EdAlPensioni = edit(w, QStringLiteral("EdAlPensioni"), false);
    EdContrNormal = edit(w, QStringLiteral("EdContrNormal"), false);
    EdContrAdicional = edit(w, QStringLiteral("EdContrAdicional"), false);
    EdDtRepasse = new DateEdit(w);
    EdDtRepasse->setObjectName(QStringLiteral("EdDtRepasse"));

    // Each box under its caption, bound to its field; a value the field refuses is
    // explained under the caption the user reads, not the field's name.
    MemTable &principal = DMQuadro08->CdsPrinc;
    m_binding = new RecordBinding(&principal, this);
    auto *form = new QFormLayout;
    const auto row = [&](const QString &caption, auto *box, const QString &field) {
        form->addRow(caption, box);
        m_binding->bind(box, field);
        // CdsPrinc's display label for the field becomes the screen caption. For example, a
        // refused value in AL_Ativos is reported as "Alíq. Ativos".
        principal.setDisplayLabel(field, caption);
    };
    row(QStringLiteral("Lei Nº"), EdLei, QStringLiteral("LEI"));
    row(QStringLiteral("Data Lei"), EdDtLei, QStringLiteral("DTLEI"));
    row(QStringLiteral("Alíq. Ativos"), EdAlAtivos, QStringLiteral("AL_Ativos"));
    row(QStringLiteral("Alíq. Inativos"), EdAlInativos, QStringLiteral("AL_INATIVOS"));
    row(QStringLiteral("Alíq. Pensionista"), EdAlPensioni, QStringLiteral("AL_PENSIONI"));
    row(QStringLiteral("Contr. Normal"), EdContrNormal, QStringLiteral("CONTR_NORMAL"));
    row(QStringLiteral("Contr. Adicional"), EdContrAdicional, QStringLiteral("CONTR_ADICIONAL"));
    row(QStringLiteral("Dt. Repasse (Previsão Legal)"), EdDtRepasse, QStringLiteral("DTREPASSE"));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(PacketScreenControls::heading(w, QStringLiteral("Alíquotas de Contribuição")));
    layout->addLayout(form);
    layout->addStretch(1);
    return w;
}

// Runs before the members are destroyed, so DMQuadro08 still exists during both calls. m_binding
// is deleted here explicitly, ahead of the QObject base that would otherwise delete it as a child.
TFrmQuadro08_012_2016::~TFrmQuadro08_012_2016()
{
    PacketScreenControls::deleteControls(this);
    delete m_binding;
}

// The base handler runs first. FormShow then runs on every show, not only the first, so each
// reopening disables the fields and reloads through the module.
void TFrmQuadro08_012_2016::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    FormShow();
}

// Fields are disabled before the module's Show, so whatever Show enables through Tela is not
// undone afterwards.
void TFrmQuadro08_012_2016::FormShow()
{
    DesabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMQuadro08->Show(); });
}

// A new record goes straight into editing through the Alterar button. QAbstractButton::click does
// nothing while the button is disabled, so editing starts only if BtnAlterar is enabled when
// Incluir returns.
void TFrmQuadro08_012_2016::BtnIncluirClick()
{
    PacketScreenControls::guarded([this] { DMQuadro08->Incluir(); });
    BtnAlterar->click();
}

// alterar starts false and changes only when the module's Alterar returns, so the fields are
// enabled only when the module agrees to edit.
void TFrmQuadro08_012_2016::BtnAlterarClick()
{
    bool alterar = false;
    PacketScreenControls::guarded([this, &alterar] { alterar = DMQuadro08->Alterar(); });
    if (alterar)
        HabilitaCampos(this);
}

// confirm receives three callbacks: the store (Gravar), a way back into editing through
// BtnAlterarClick, and the binding's refused edit, so a value the binding refused takes part in
// the confirmation.
void TFrmQuadro08_012_2016::BtnOkClick()
{
    PacketScreenControls::confirm(this, *DMQuadro08,
        { [this] { DMQuadro08->Gravar(); }, [this] { BtnAlterarClick(); },
            [this] { return m_binding->refusedEdit(); } });
}

// Fields are disabled before the module's Fechar runs.
void TFrmQuadro08_012_2016::BtnCancelClick()
{
    DesabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMQuadro08->Fechar(); });
}

// Deletion is left to the module; the form changes no control state itself.
void TFrmQuadro08_012_2016::BtnExcluirClick()
{
    PacketScreenControls::guarded([this] { DMQuadro08->Excluir(); });
}

// Printing is the module's Imprimir.
void TFrmQuadro08_012_2016::BtnImpClick()
{
    PacketScreenControls::guarded([this] { DMQuadro08->Imprimir(); });
}

} // namespace vqt

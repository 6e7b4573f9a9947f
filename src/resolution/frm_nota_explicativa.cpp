/*
 * Builds the explanatory-notes screen and forwards each button to TDMNotaExplicativa. The fields
 * are bound to the module's CdsNotas through a RecordBinding and the grid shows the same table, so
 * both follow its current record. The constructor gives the module every control through Tela.
 * Each module call goes through PacketScreenControls::guarded, and the form itself only switches
 * the controls' enabled state around those calls.
 */
#include "resolution/frm_nota_explicativa.h"

#include "core/screen/data_grid.h"
#include "core/screen/record_binding.h"
#include "core/window_mode.h"
#include "resolution/packet_screen_controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt {

TFrmNotaExplicativa::TFrmNotaExplicativa(QWidget *parent)
    : ReportedForm(parent)
    , DMNotaExplicativa(std::make_unique<TDMNotaExplicativa>())
{
    using namespace PacketScreenControls;
    setObjectName(QStringLiteral("FrmNotaExplicativa"));
    setWindowTitle(QStringLiteral("  NOTAS EXPLICATIVAS"));
    TDMNotaExplicativa &dm = *DMNotaExplicativa;

    BtnCarrega = button(this, QStringLiteral("BtnCarrega"), QStringLiteral("&Carregar Notas"));
    BtnCarrega->setToolTip(
        QStringLiteral("Carregar notas explicativas de outros relatórios para este cadastro."));
    BtnExclui = button(this, QStringLiteral("BtnExclui"), QStringLiteral("&Excluir"));
    BtnAltera = button(this, QStringLiteral("BtnAltera"), QStringLiteral("&Alterar"));
    BtnImprimir = button(this, QStringLiteral("BtnImprimir"), QStringLiteral("Imprimir"));
    BtnOk = button(this, QStringLiteral("BtnOk"), QStringLiteral("&Confirmar"));
    // Confirm starts disabled, like the number and origin fields.
    BtnOk->setEnabled(false);
    BtnCancel = button(this, QStringLiteral("BtnCancel"), QStringLiteral("Fechar"));

    EdNum = new QLineEdit(this);
    EdNum->setObjectName(QStringLiteral("EdNum"));
    EdNum->setEnabled(false);
    CbOrigem = new QComboBox(this);
    CbOrigem->setObjectName(QStringLiteral("CbOrigem"));
    // Each item carries the origin's text and, as item data, its code.
    for (const TDMNotaExplicativa::Origem &origem : TDMNotaExplicativa::origens())
        CbOrigem->addItem(origem.texto, origem.codigo);
    CbOrigem->setEnabled(false);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The column's length: a longer text is refused as it is typed, not cut when saved.
    limitLength(Memo, TDMNotaExplicativa::kTamanhoNota);
    // The binding is parented to the form but is also deleted explicitly in the destructor.
    m_binding = new RecordBinding(&dm.CdsNotas, this);
    m_binding->bind(EdNum, QStringLiteral("NUMERONOTA"));
    m_binding->bind(CbOrigem, QStringLiteral("ORIGEM"));
    m_binding->bind(Memo, QStringLiteral("DESCR_NOTA"));

    DbGrid1 = new DataGrid(this);
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setProperty("tag", 99);
    DbGrid1->setTable(&dm.CdsNotas,
        { { QStringLiteral("NUMERONOTA"), QStringLiteral("Número Nota"), true },
            { QStringLiteral("ORIGEM"), QStringLiteral("Origem"), true },
            { QStringLiteral("DESCR_NOTA"), QStringLiteral("Descrição da Nota Explicativa"), true, {},
                700 } });

    // Hands every control to the module; this must follow their creation above.
    dm.Tela.EdNum = EdNum;
    dm.Tela.CbOrigem = CbOrigem;
    dm.Tela.Memo = Memo;
    dm.Tela.DbGrid1 = DbGrid1;
    dm.Tela.BtnCarrega = BtnCarrega;
    dm.Tela.BtnAltera = BtnAltera;
    dm.Tela.BtnExclui = BtnExclui;
    dm.Tela.BtnImprimir = BtnImprimir;
    dm.Tela.BtnOk = BtnOk;
    dm.Tela.BtnCancel = BtnCancel;

    connect(BtnAltera, &QPushButton::clicked, this, &TFrmNotaExplicativa::BtnAlteraClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmNotaExplicativa::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmNotaExplicativa::BtnCancelClick);
    connect(BtnExclui, &QPushButton::clicked, this, &TFrmNotaExplicativa::BtnExcluiClick);
    connect(BtnCarrega, &QPushButton::clicked, this, &TFrmNotaExplicativa::BtnCarregaClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmNotaExplicativa::BtnImprimirClick);

    auto *bar = new QHBoxLayout;
    for (QPushButton *b : { BtnCarrega, BtnExclui, BtnAltera, BtnImprimir })
        bar->addWidget(b);
    bar->addStretch(1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Número Nota"), EdNum);
    fields->addRow(QStringLiteral("Relatório de Origem"), CbOrigem);
    fields->addRow(QStringLiteral("Descrição da Nota Explicativa"), Memo);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnOk);
    bottom->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(fields);
    layout->addWidget(DbGrid1, 1);
    layout->addLayout(bottom);
    resize(1000, 600);
}

TFrmNotaExplicativa::~TFrmNotaExplicativa()
{
    // The controls go through deleteControls before the binding is deleted; the owned module is
    // destroyed only after this body.
    PacketScreenControls::deleteControls(this);
    delete m_binding;
}

void TFrmNotaExplicativa::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // Runs on every show, not only the first.
    FormShow();
}

void TFrmNotaExplicativa::FormShow()
{
    // Each show starts read-only: all fields off, then Fechar back on, before the module's Show.
    DesabilitaCampos(this);
    BtnCancel->setEnabled(true);
    PacketScreenControls::guarded([this] { DMNotaExplicativa->Show(); });
}

void TFrmNotaExplicativa::BtnAlteraClick()
{
    bool alterar = false;
    // alterar stays false unless Alterar returns true inside the guarded call, and then the fields
    // stay disabled.
    PacketScreenControls::guarded([this, &alterar] { alterar = DMNotaExplicativa->Alterar(); });
    if (!alterar)
        return;
    HabilitaCampos(this);
    // HabilitaCampos enables everything, so the number and origin are locked again; the note text
    // becomes editable.
    EdNum->setEnabled(false);
    CbOrigem->setEnabled(false);
}

void TFrmNotaExplicativa::BtnOkClick()
{
    // The fields are locked before saving, whatever Gravar does.
    DesabilitaCampos(this);
    BtnCancel->setEnabled(true);
    PacketScreenControls::guarded([this] { DMNotaExplicativa->Gravar(); });
}

void TFrmNotaExplicativa::BtnCancelClick()
{
    // cancelou starts true; a false from Cancelar closes the window instead of returning to the
    // read-only state.
    bool cancelou = true;
    PacketScreenControls::guarded([this, &cancelou] { cancelou = DMNotaExplicativa->Cancelar(); });
    if (!cancelou) {
        close();
        return;
    }
    DesabilitaCampos(this);
    BtnCancel->setEnabled(true);
}

void TFrmNotaExplicativa::BtnExcluiClick()
{
    PacketScreenControls::guarded([this] { DMNotaExplicativa->Excluir(); });
}

void TFrmNotaExplicativa::BtnCarregaClick()
{
    PacketScreenControls::guarded([this] { DMNotaExplicativa->Preencher_Notas(); });
}

void TFrmNotaExplicativa::BtnImprimirClick()
{
    PacketScreenControls::guarded([this] { DMNotaExplicativa->Imprimir(); });
}

} // namespace vqt

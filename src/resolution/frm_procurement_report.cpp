/*
 * Provides a shared parameter dialog for procurement statements and three variants of it. The base
 * builds an optional opening-date period, a PDF or XLSX choice and a read-only output folder. On
 * print it checks the period and the folder, sets _PDF, _Excel and _Local on the module it holds
 * by reference, then calls the subclass's imprimir under a wait window, reporting any exception.
 * Each subclass sets only the caption, the period flag and the initial choice, and passes its own
 * dates to its module's Imprimir.
 */
#include "resolution/frm_procurement_report.h"

#include "core/data/tdm.h"
#include "core/dialogs/frm_fundo.h"
#include "core/dialogs/frm_open_diretorio.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/prompter.h"
#include "core/screen/date_edit.h"
#include "resolution/procurement_reports.h"
#include "resolution/wait_window.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Modal folder picker opened on the current folder; returns its DiretorioSelecionado once it
// closes.
QString pickWithFolderPicker(QWidget *parent, const QString &current)
{
    TfrmOpenDiretorio picker(parent, current);
    ShowModalFundo(&picker);
    return picker.DiretorioSelecionado;
}

// The date edit's text with "/" turned into ".", as the statement takes it.
QString dottedDate(const DateEdit *edit)
{
    // e.g. 05/03/2016 becomes 05.03.2016.
    return edit->value().toString(QStringLiteral("dd/MM/yyyy")).replace(u'/', u'.');
}

} // namespace

TFrmProcurementReport::TFrmProcurementReport(
    ProcurementStatement &module, const QString &caption, bool period, int initialItem, QWidget *parent)
    : ReportedForm(parent)
    , m_module(module)
    , m_pickFolder([this](QWidget *p) { return pickWithFolderPicker(p, EdLocal->text()); })
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);

    // DtIni and DtFim are created only here; periodGiven treats a missing DtIni as no period to
    // check.
    if (period) {
        auto *box = new QGroupBox(QStringLiteral("Período de Referência - Data Abertura"), this);
        auto *row = new QHBoxLayout(box);
        DtIni = new DateEdit(box);
        DtIni->setObjectName(QStringLiteral("DtIni"));
        DtFim = new DateEdit(box);
        DtFim->setObjectName(QStringLiteral("DtFim"));
        row->addWidget(DtIni);
        row->addWidget(new QLabel(QStringLiteral("a"), box));
        row->addWidget(DtFim);
        layout->addWidget(box);
    }

    auto *options = new QGroupBox(this);
    options->setObjectName(QStringLiteral("RgOpcoes"));
    auto *optionRow = new QHBoxLayout(options);
    rbRelatorio = new QRadioButton(QStringLiteral("Relatório - PDF"), options);
    rbPlanilha = new QRadioButton(QStringLiteral("Planilha - EXCEL XLSX"), options);
    optionRow->addWidget(rbRelatorio);
    optionRow->addWidget(rbPlanilha);
    m_options = new QButtonGroup(this);
    // Ids 0 and 1 are what itemIndex returns; with nothing checked checkedId gives -1.
    m_options->addButton(rbRelatorio, 0);
    m_options->addButton(rbPlanilha, 1);
    // Must follow addButton so button(index) finds the buttons; -1 leaves both unchecked.
    setItemIndex(initialItem);
    layout->addWidget(options);

    layout->addWidget(new QLabel(QStringLiteral("Local onde o arquivo sera salvo:"), this));
    auto *folderRow = new QHBoxLayout;
    EdLocal = new QLineEdit(this);
    EdLocal->setObjectName(QStringLiteral("EdLocal"));
    EdLocal->setReadOnly(true);
    BtnLocal = new QPushButton(QStringLiteral("..."), this);
    BtnLocal->setObjectName(QStringLiteral("BtnLocal"));
    BtnLocal->setAutoDefault(false);
    folderRow->addWidget(EdLocal, 1);
    folderRow->addWidget(BtnLocal);
    layout->addLayout(folderRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setAutoDefault(false);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setAutoDefault(false);
    buttons->addWidget(BtnImprimir);
    buttons->addWidget(BtnFechar);
    layout->addLayout(buttons);

    connect(BtnLocal, &QPushButton::clicked, this, &TFrmProcurementReport::BtnLocalClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmProcurementReport::BtnImprimirClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

int TFrmProcurementReport::itemIndex() const
{
    return m_options->checkedId();
}

void TFrmProcurementReport::setItemIndex(int index)
{
    if (index < 0) {
        // A group with exclusive buttons keeps one checked; none is chosen only at first.
        m_options->setExclusive(false);
        rbRelatorio->setChecked(false);
        rbPlanilha->setChecked(false);
        m_options->setExclusive(true);
        return;
    }
    m_options->button(index)->setChecked(true);
}

void TFrmProcurementReport::BtnLocalClick()
{
    // An empty or missing folder leaves the field as it was.
    const QString folder = m_pickFolder ? m_pickFolder(this) : QString();
    if (!folder.isEmpty() && QDir(folder).exists())
        EdLocal->setText(folder);
}

bool TFrmProcurementReport::periodGiven()
{
    if (!DtIni)
        return true;
    // A date typed and not yet taken (the click gives the button no focus, or a shortcut
    // ran it) is taken first; one that is no date is refused where it was typed.
    if (!DtIni->acceptTyped() || !DtFim->acceptTyped())
        return false;
    // Both dates are needed; focus goes to the first empty one, the start date when both are
    // empty.
    if (DtIni->isNull() || DtFim->isNull()) {
        Mensagem(QStringLiteral("Especifique o Período!"), MessageKind::Custom);
        if (DtIni->isNull())
            DtIni->setFocus();
        else
            DtFim->setFocus();
        return false;
    }
    return true;
}

void TFrmProcurementReport::BtnImprimirClick()
{
    if (!periodGiven())
        return;
    const int item = itemIndex();
    // PDF alone (item 0) needs no folder; the spreadsheet, and also no choice at all (-1), need
    // one.
    if (item != 0 && EdLocal->text().trimmed().isEmpty()) {
        Mensagem(QStringLiteral("Informe o local onde o arquivo sera salvo!"), MessageKind::Information);
        EdLocal->setFocus();
        return;
    }
    // Item 0 gives PDF only, item 1 Excel only; -1 gives -1 != 1 and -1 != 0, so both flags are
    // set.
    m_module._PDF = item != 1;
    m_module._Excel = item != 0;
    m_module._Local = EdLocal->text();
    // Any exception from imprimir is reported; the wait window is destroyed during unwinding,
    // before the report.
    try {
        ScopedWaitWindow wait(kAguarde, this);
        imprimir();
    } catch (...) {
        reportException(std::current_exception());
    }
}

TFrmProcessosLic::TFrmProcessosLic(TdmProcessoLic &module, QWidget *parent)
    : TFrmProcurementReport(module, QStringLiteral("Processos Licitatórios"), true, 0, parent)
{
    setObjectName(QStringLiteral("FrmProcessosLic"));
}

void TFrmProcessosLic::imprimir()
{
    // module() is the TdmProcessoLic passed to the constructor, hence the cast; both dates go in
    // dotted form.
    static_cast<TdmProcessoLic &>(module()).Imprimir(dottedDate(DtIni), dottedDate(DtFim));
}

TFrmRelContrato::TFrmRelContrato(TdmContrato &module, QWidget *parent)
    : TFrmProcurementReport(module, QStringLiteral("Contratos Vigentes no Exercicio"), false, 0, parent)
{
    setObjectName(QStringLiteral("FrmRelContrato"));
}

void TFrmRelContrato::imprimir()
{
    // No period here: the start is 01.01 of cadcli's MEXER, e.g. 2016 gives 01.01.2016.
    QueryTable &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(QStringLiteral("select mexer from cadcli"));
    aux.open();
    static_cast<TdmContrato &>(module()).Imprimir(
        QStringLiteral("01.01.") + aux.fieldByName(QStringLiteral("MEXER")).asString());
}

// -1 opens the dialog with neither format chosen.
TFrmAta::TFrmAta(TdmAta &module, QWidget *parent)
    : TFrmProcurementReport(module, QStringLiteral("Atas de Registro de Preços"), true, -1, parent)
{
    setObjectName(QStringLiteral("FrmAta"));
}

void TFrmAta::imprimir()
{
    static_cast<TdmAta &>(module()).Imprimir(dottedDate(DtIni), dottedDate(DtFim));
}

} // namespace vqt

/*
 * Builds and drives the XML export screen. The constructor lays out the controls, fills unset
 * services with defaults and connects the TDMGeraXML module's callbacks (label, two bars, event
 * pumping, focus) to this screen's widgets. On first show the remembered output folder is
 * restored. "Gerar" gathers the checked documents, month and folder into XmlExportChoices and
 * hands them to the module, with the controls locked and closing refused until it returns. Clicks
 * on the checklist reach lstMensaisClick through an event filter on the list's viewport. Progress
 * calls reach barra, which keeps each run's maximum in a widget property.
 */
#include "xml/export/frm_gera_xml.h"

#include "core/config_paths.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/module_params.h"
#include "core/screen/edit_navigation.h"
#include "core/screen/output_folder.h"
#include "core/text_helpers.h"
#include "platform/ini/ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vqt::xml {

// Only the run services come from the module's own fromDM; chooseFolder and reportError stay empty
// here and the constructor fills them in.
TFrmGeraXML::Services TFrmGeraXML::Services::fromDM()
{
    Services services;
    services.run = TDMGeraXML::Services::fromDM();
    return services;
}

// DMGeraXML is built from m_services.run after m_services has taken the moved services; this works
// only because m_services is declared before DMGeraXML, since members initialise in declaration
// order.
TFrmGeraXML::TFrmGeraXML(Services services, QWidget *parent)
    : ReportedForm(parent, Qt::Widget)
    , m_services(std::move(services))
    , DMGeraXML(std::make_unique<TDMGeraXML>(m_services.run))
{
    setObjectName(QStringLiteral("TFrmGeraXML"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos XML"));
    // Any service left unset gets a default: the platform folder dialog for choosing, and
    // reportException for errors that end a run.
    if (!m_services.chooseFolder) {
        m_services.chooseFolder = [](QWidget *p, const QString &title, const QString &start) {
            return QFileDialog::getExistingDirectory(p, title, start);
        };
    }
    if (!m_services.reportError)
        m_services.reportError = &reportException;
    // Must come before the wiring below: dm.Tela.LstMensais copies the lstMensais pointer, which
    // is null until buildControls creates the list.
    buildControls();

    TDMGeraXML &dm = *DMGeraXML;
    dm.OnLabel = [this](const QString &caption) {
        lblArquivo->setText(caption);
        // repaint paints at once instead of waiting for the event loop, which the run only reaches
        // through OnProcessaMensagens, so the caption shows while the run works.
        lblArquivo->repaint();
    };
    // The per-file callback moves p1 and the overall one moves p2; both go through barra, which
    // keeps each bar's run maximum.
    dm.OnBarraArquivo = [this](BarAction action, int value) { barra(p1, action, value); };
    dm.OnBarraGeral = [this](BarAction action, int value) { barra(p2, action, value); };
    // Pumping events keeps the window alive during a run, which is also why clicks, Escape and
    // close must check m_running.
    dm.OnProcessaMensagens = [] { QApplication::processEvents(); };
    dm.OnFocoLocal = [this] { edtLocal->setFocus(); };
    dm.Tela.LstMensais = lstMensais;
    dm.Tela.Form = this;
}

TFrmGeraXML::~TFrmGeraXML() = default;

bool TFrmGeraXML::eventFilter(QObject *watched, QEvent *event)
{
    // Only left-button releases on the list's viewport count; the point is mapped to a row, and a
    // release below the last row finds no item and clears the selection, so lstMensaisClick then
    // sees row -1.
    if (lstMensais && watched == lstMensais->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            QTreeWidgetItem *item = lstMensais->itemAt(mouse->position().toPoint());
            if (!item)
                lstMensais->clearSelection();
            else
                lstMensais->setCurrentItem(item);
            lstMensaisClick();
        }
    }
    return ReportedForm::eventFilter(watched, event);
}

void TFrmGeraXML::lstMensaisClick()
{
    const QList<QTreeWidgetItem *> selected = lstMensais->selectedItems();
    // Row is -1 when nothing is selected, which skips the marking below.
    const int row = selected.isEmpty() ? -1 : lstMensais->indexOfTopLevelItem(selected.first());
    try {
        // Errors from Observacoes go to reportError, so no exception leaves the Qt event handler
        // that called this.
        DMGeraXML->Observacoes(QString());
    } catch (...) {
        m_services.reportError(std::current_exception());
    }
    // A visited row shows its mark; the notes row never takes one.
    if (row >= 0 && row <= 10)
        lstMensais->topLevelItem(row)->setCheckState(0, Qt::Checked);
}

// False for a row past the end (null item) and for a row never visited: rows get check-state data
// only when lstMensaisClick marks them, so an unvisited row has no CheckStateRole value at all.
bool TFrmGeraXML::rowMarked(int row) const
{
    const QTreeWidgetItem *item = lstMensais->topLevelItem(row);
    return item && item->data(0, Qt::CheckStateRole).isValid() && item->checkState(0) == Qt::Checked;
}

// Panels stack top to bottom; the checklist gets stretch 1, so it alone takes extra height when
// the window grows.
void TFrmGeraXML::buildControls()
{
    auto *title = new QLabel(QStringLiteral("  Gerador de Arquivos XML"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);

    gerar = new QPushButton(QStringLiteral("&Gerar XML"), this);
    gerar->setObjectName(QStringLiteral("gerar"));
    fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    connect(gerar, &QPushButton::clicked, this, &TFrmGeraXML::gerarClick);
    connect(fechar, &QPushButton::clicked, this, &TFrmGeraXML::fecharClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(gerar);
    buttons->addWidget(fechar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(buildChoicePanel());
    layout->addWidget(buildChecklistPanel(), 1);
    layout->addWidget(buildProgressPanel());
    layout->addLayout(buttons);

    EditNavigation::install(this);
    // Every control a user can act on, read after the panels have created them; setRunning locks
    // and unlocks exactly this list.
    m_lockedDuringRun = { edtLocal, pesp, CkPPA, CkLOA, CkLDO, CkAnuais, CkCreditoSuplementar,
        CkCreditoEspecial, CkCreditoExtra, bim_ref, lstMensais, gerar, fechar };
}

QWidget *TFrmGeraXML::buildChoicePanel()
{
    auto *group = new QGroupBox(QStringLiteral("Selecione o(s) Arquivo(s) a ser(em) Gerado(s)"), this);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("Pasta onde os arquivos serão salvos"), group));
    edtLocal = new QLineEdit(group);
    edtLocal->setObjectName(QStringLiteral("edtLocal"));
    pesp = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), group);
    pesp->setObjectName(QStringLiteral("pesp"));
    connect(pesp, &QPushButton::clicked, this, &TFrmGeraXML::pespClick);
    auto *folder = new QHBoxLayout;
    folder->addWidget(edtLocal, 1);
    folder->addWidget(pesp);
    layout->addLayout(folder);

    // Each entry ties a checkbox member to its object name and document kind, so one loop creates,
    // names and enables all seven boxes.
    const struct
    {
        QCheckBox **box;
        const char *name;
        XmlDocumentKind kind;
    } boxes[] = {
        { &CkPPA, "CkPPA", XmlDocumentKind::PPA },
        { &CkLOA, "CkLOA", XmlDocumentKind::LOA },
        { &CkLDO, "CkLDO", XmlDocumentKind::LDO },
        { &CkAnuais, "CkAnuais", XmlDocumentKind::ContasAnuais },
        { &CkCreditoSuplementar, "CkCreditoSuplementar", XmlDocumentKind::CreditoSuplementar },
        { &CkCreditoEspecial, "CkCreditoEspecial", XmlDocumentKind::CreditoEspecial },
        { &CkCreditoExtra, "CkCreditoExtra", XmlDocumentKind::CreditoExtraordinario },
    };
    auto *row = new QHBoxLayout;
    for (const auto &b : boxes) {
        *b.box = new QCheckBox(documentCaption(b.kind), group);
        (*b.box)->setObjectName(QLatin1String(b.name));
        // A document whose generator this version lacks is shown, not offered.
        (*b.box)->setEnabled(m_services.run.generators.canMake(b.kind));
        row->addWidget(*b.box);
    }

    auto *month = new QGroupBox(QStringLiteral("Mês p/ Arq. Crédito"), group);
    bim_ref = new QComboBox(month);
    bim_ref->setObjectName(QStringLiteral("bim_ref"));
    bim_ref->addItems({ QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
        QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"),
        QStringLiteral("Novembro"), QStringLiteral("Dezembro") });
    // No month is chosen at start, so currentChoices sends -1 until the user picks one; "Janeiro"
    // gives 0, "Março" gives 2.
    bim_ref->setCurrentIndex(-1);
    (new QVBoxLayout(month))->addWidget(bim_ref);
    row->addWidget(month);
    row->addStretch();
    layout->addLayout(row);
    return group;
}

QWidget *TFrmGeraXML::buildChecklistPanel()
{
    auto *group = new QGroupBox(QStringLiteral("CONTAS ANUAIS: Observações para Gerar o arquivo."), this);
    lstMensais = new QTreeWidget(group);
    lstMensais->setObjectName(QStringLiteral("lstMensais"));
    lstMensais->setColumnCount(1);
    lstMensais->setHeaderLabels({ QStringLiteral("REALIZE A IMPRESSÃO EM TELA DOS SEGUINTES RELATÓRIOS") });
    lstMensais->setColumnWidth(0, 950);
    lstMensais->setRootIsDecorated(false);
    lstMensais->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMensais->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMensais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    // One row per caption, in itensChecklist's order, so row numbers match that list; the flags
    // leave out ItemIsUserCheckable, so only lstMensaisClick sets a mark.
    for (const QString &caption : TDMGeraXML::itensChecklist()) {
        auto *item = new QTreeWidgetItem(lstMensais, { caption });
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setIcon(0, icon);
    }
    // Clicks are taken from the list's viewport, so that a click below the last row is
    // seen too (it selects nothing).
    lstMensais->viewport()->installEventFilter(this);
    (new QVBoxLayout(group))->addWidget(lstMensais);
    return group;
}

QWidget *TFrmGeraXML::buildProgressPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    lblArquivo = new QLabel(QStringLiteral("Arquivo Atual"), panel);
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    p2 = new QProgressBar(panel);
    p2->setObjectName(QStringLiteral("p2"));
    p1 = new QProgressBar(panel);
    p1->setObjectName(QStringLiteral("p1"));
    layout->addWidget(lblArquivo);
    layout->addWidget(p2);
    layout->addWidget(new QLabel(
        QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"), panel));
    layout->addWidget(p1);
    // A range of 0 to 1 at value 0 shows an empty bar rather than a busy indicator before any run
    // sets a maximum.
    for (QProgressBar *bar : { p1, p2 }) {
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    return panel;
}

void TFrmGeraXML::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // m_shown makes FormShow run on the first show only, not again when a hidden or minimised
    // window shows once more.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmGeraXML::FormShow()
{
    const QString remembered
        = IniFile(ArquivoParametros()).readString(kParamSectionOutput, kParamKeyXmlOutput);
    // The remembered folder is used only when it is not blank and still exists; otherwise the user
    // is told and the field is left empty.
    if (!trimBlanks(remembered).isEmpty() && DiretorioExiste(remembered)) {
        edtLocal->setText(remembered);
        return;
    }
    Mensagem(TDMGeraXML::localIndisponivel(remembered), MessageKind::Custom);
    edtLocal->clear();
}

void TFrmGeraXML::pespClick()
{
    // Uses kParamKeyXmlOutput, the same parameter key FormShow reads at first show.
    chooseOutputFolder(this, m_services.chooseFolder, edtLocal, kParamKeyXmlOutput);
}

XmlExportChoices TFrmGeraXML::currentChoices() const
{
    XmlExportChoices c;
    c.CkPPA = CkPPA->isChecked();
    c.CkLOA = CkLOA->isChecked();
    c.CkLDO = CkLDO->isChecked();
    c.CkAnuais = CkAnuais->isChecked();
    c.CkCreditoSuplementar = CkCreditoSuplementar->isChecked();
    c.CkCreditoEspecial = CkCreditoEspecial->isChecked();
    c.CkCreditoExtra = CkCreditoExtra->isChecked();
    // The combo's index, 0 for January up to 11, or -1 when no month was chosen.
    c.bim_ref = bim_ref->currentIndex();
    c.edtLocal = edtLocal->text();
    return c;
}

void TFrmGeraXML::setRunning(bool running)
{
    m_running = running;
    if (running)
        m_runLock.lock(m_lockedDuringRun);
    else
        m_runLock.unlock();
}

void TFrmGeraXML::gerarClick()
{
    // Events are pumped during Gerar, so a second click can arrive mid-run; m_running turns it
    // away.
    if (m_running)
        return;
    setRunning(true);
    try {
        DMGeraXML->Gerar(currentChoices());
    } catch (...) {
        // The error is captured before setRunning(false), so the controls are unlocked again by
        // the time the report is shown.
        const std::exception_ptr error = std::current_exception();
        setRunning(false);
        m_services.reportError(error);
        return;
    }
    setRunning(false);
}

void TFrmGeraXML::fecharClick()
{
    // Escape also lands here, so a run in progress blocks both the button and the key.
    if (m_running)
        return;
    // Inside the main window the frame around the screen goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    close();
}

void TFrmGeraXML::closeEvent(QCloseEvent *event)
{
    // The run processes window messages while it works: the screen and its module must
    // outlive it.
    if (m_running) {
        // Ignoring the event keeps the window open; the module and this screen stay alive for the
        // pumped run.
        event->ignore();
        return;
    }
    ReportedForm::closeEvent(event);
}

void TFrmGeraXML::keyPressEvent(QKeyEvent *event)
{
    // Only plain Escape closes, and it goes through fecharClick so the running guard applies.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        fecharClick();
        return;
    }
    ReportedForm::keyPressEvent(event);
}

void TFrmGeraXML::barra(QProgressBar *bar, BarAction action, int value)
{
    // The bar's own maximum never drops to 0, which would turn it into a busy indicator;
    // the run's maximum is kept beside it.
    static const char *const kMaximum = "runMaximum";
    // A bar never given the property reads an invalid QVariant, so its maximum starts at 0.
    int maximum = bar->property(kMaximum).toInt();
    int position = bar->value();
    // Example: Max with 3 sets maximum 3 and position 0; four Inc calls give 1, 2, 3, 3, since Inc
    // never passes the maximum; IncMax then makes it 4; ZerarP resets only the position, Zerar
    // resets both.
    switch (action) {
    case BarAction::Inc:
        position = qMin(position + 1, maximum);
        break;
    case BarAction::IncMax:
        ++maximum;
        break;
    case BarAction::Max:
        maximum = qMax(value, 0);
        position = 0;
        break;
    case BarAction::Zerar:
        maximum = 0;
        position = 0;
        break;
    case BarAction::ZerarP:
        position = 0;
        break;
    }
    bar->setProperty(kMaximum, maximum);
    // A run maximum of 0 still gets a range of 0 to 1, so an emptied bar stays at value 0 instead
    // of turning into a busy indicator.
    bar->setRange(0, qMax(maximum, 1));
    bar->setValue(position);
    bar->repaint();
}

} // namespace vqt::xml

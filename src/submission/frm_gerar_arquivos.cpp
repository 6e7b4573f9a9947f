/*
 * Builds the screen that collects the submission choices (entity or fund, bimester, original or
 * regenerated, the annex boxes and the output folder) and runs TDmGerarArquivos over them. Outside
 * hooks live in Services, and the constructor fills each one the caller left empty. The first show
 * loads the folder and the entity list. A click on Gerar checks the inputs, locks the screen,
 * passes a snapshot of the choices to CarregaVariaveis, then calls GerarArquivo with the list
 * model. The data module's callbacks move both progress bars and pump events while the run blocks.
 * A double click opens a finished file in the configured viewer.
 */
#include "submission/frm_gerar_arquivos.h"

#include "core/config_paths.h"
#include "core/dialogs/frm_aguarde_vista.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/module_params.h"
#include "core/path_codes.h"
#include "core/process_control.h"
#include "core/program_helpers.h"
#include "core/screen/output_folder.h"
#include "core/shell/frm_principal.h"
#include "core/text_helpers.h"
#include "platform/ini/ini_file.h"
#include "submission/generated_files_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vqt {
namespace {

// Gives the edit area (the Base role) the application's colour for `role`: Button greys it during
// a run, and Base restores it.
void setBackground(QWidget *w, QPalette::ColorRole role)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(role));
    w->setPalette(p);
}

} // namespace

TFrmGerarArquivos::Services TFrmGerarArquivos::Services::fromDM()
{
    // Only the data-module services are set here; every other hook stays empty and gets its
    // default in the constructor.
    Services services;
    services.run = TDmGerarArquivos::Services::fromDM();
    return services;
}

TFrmGerarArquivos::TFrmGerarArquivos(Services services, QWidget *parent)
    : ReportedForm(parent, Qt::Widget)
    , m_services(std::move(services))
    , _DMGerarArquivos(std::make_unique<TDmGerarArquivos>(m_services.run))
    , m_list(new GeneratedFilesList(this))
{
    setObjectName(QStringLiteral("TFrmGerarArquivos"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos - VQT/ZQ"));
    if (!m_services.chooseFolder) {
        m_services.chooseFolder = [](QWidget *p, const QString &title, const QString &start) {
            return QFileDialog::getExistingDirectory(p, title, start);
        };
    }
    if (!m_services.startProgram)
        m_services.startProgram = &ExecutaPrograma;
    // The three wait hooks get defaults together, only when showWait is unset. A caller that
    // supplies showWait alone leaves waitMessage and closeWait empty, which is why every use of
    // them is tested first.
    if (!m_services.showWait) {
        m_services.showWait = [this](const QString &caption) {
            // Replacing the pointer destroys any wait window still open, so only one exists at a
            // time.
            m_wait = std::make_unique<TfrmAguardeVista>();
            m_wait->setWindowFlag(Qt::WindowStaysOnTopHint);
            m_wait->lblCaption->setText(caption);
            m_wait->show();
            m_wait->repaint();
        };
        m_services.waitMessage = [this](const QString &text) {
            // A message that arrives with no window open creates one through showWait, which sets
            // m_wait before the next line reads it.
            if (!m_wait)
                m_services.showWait(text);
            m_wait->lblCaption->setText(text);
            // A message box of the run closed it; the run goes on, so it comes back.
            if (!m_wait->isVisible())
                m_wait->show();
            m_wait->repaint();
        };
        // Resetting the pointer destroys the window.
        m_services.closeWait = [this] { m_wait.reset(); };
    }
    if (!m_services.setMainToolsEnabled)
        m_services.setMainToolsEnabled = [this](bool enabled) { setMainWindowTools(enabled); };
    if (m_services.stateIcons.isEmpty()) {
        // The legend pairs the icon at index k with the state label at index k, so this order must
        // follow that label list.
        m_services.stateIcons = { style()->standardIcon(QStyle::SP_MessageBoxWarning),
            style()->standardIcon(QStyle::SP_DialogApplyButton),
            style()->standardIcon(QStyle::SP_MessageBoxCritical),
            style()->standardIcon(QStyle::SP_BrowserReload) };
    }
    if (!m_services.reportError) {
        m_services.reportError = &reportException;
    }
    m_list->setStateIcons(m_services.stateIcons);
    buildControls();

    TDmGerarArquivos &dm = *_DMGerarArquivos;
    dm.FProgressoBar1 = [this](bool a, bool i, int t) { progresso(p1, a, i, t); };
    dm.FProgressoBar2 = [this](bool a, bool i, int t) { progresso(p2, a, i, t); };
    // The flag is ignored. Pumping events keeps the screen painted during the blocking run, and it
    // also lets clicks through, which is why setRunning locks the controls first.
    dm.FAtualiza = [](bool) { QApplication::processEvents(); };
    // Data-module messages show in the wait window, whether the default one or the caller's hook.
    dm.FAtualizaMsg = [this](const QString &msg) {
        if (m_services.waitMessage)
            m_services.waitMessage(msg);
        QApplication::processEvents();
    };
}

TFrmGerarArquivos::~TFrmGerarArquivos() = default;

// The box is parented to the form, so findChildren in MarcarGrupo reaches it; its object name is
// the text MarcarGrupo reads the annex number from.
QCheckBox *TFrmGerarArquivos::checkBox(const QString &name, const QString &caption, const QString &hint)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setToolTip(hint);
    return box;
}

void TFrmGerarArquivos::buildControls()
{
    auto *title = new QLabel(QStringLiteral("  Gerador de Arquivos"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);

    gerar = new QPushButton(QStringLiteral("&Gerar Arquivos"), this);
    gerar->setObjectName(QStringLiteral("gerar"));
    fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    connect(gerar, &QPushButton::clicked, this, &TFrmGerarArquivos::gerarClick);
    connect(fechar, &QPushButton::clicked, this, &TFrmGerarArquivos::fecharClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(gerar);
    buttons->addWidget(fechar);

    auto *columns = new QHBoxLayout;
    // The choices are taller than a 1366x768 screen leaves the screen: they scroll, so the
    // buttons below stay in sight.
    auto *leftPanel = new QWidget;
    auto *left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(buildFilterPanel());
    left->addWidget(buildFilesPanel(), 1);
    left->addWidget(buildExportPanel());
    auto *leftScroll = new QScrollArea(this);
    leftScroll->setObjectName(QStringLiteral("ScrollEscolhas"));
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setWidgetResizable(true);
    leftScroll->setWidget(leftPanel);
    columns->addWidget(leftScroll, 1);
    columns->addWidget(buildListPanel(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // The widgets handed to m_runLock when a run starts; the Gerar and Fechar buttons are among
    // them.
    m_lockedDuringRun = { edfundo, cbEnt, pesp, bim_ref, RBOriginal, RBRegeracao, CkAnexo01Despesa,
        CkAnexo01Receita, CkAnexo13, CkAnexo14, CkAnexo23, CkAnexo25, CkAnexo21, CkPessoas, gerar, fechar };
}

QWidget *TFrmGerarArquivos::buildFilterPanel()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Filtro"), panel);
    RbEnt = new QRadioButton(QStringLiteral("Entidade"), tipo);
    RbEnt->setObjectName(QStringLiteral("RbEnt"));
    rbfundo = new QRadioButton(QStringLiteral("Fundo"), tipo);
    rbfundo->setObjectName(QStringLiteral("rbfundo"));
    // Checked before the toggled signal is connected, so RbEntClick does not run during the build;
    // FormShow calls it to set the visible group.
    RbEnt->setChecked(true);
    auto *tl = new QVBoxLayout(tipo);
    tl->addWidget(RbEnt);
    tl->addWidget(rbfundo);
    connect(RbEnt, &QRadioButton::toggled, this, &TFrmGerarArquivos::RbEntClick);

    GbEnt = new QGroupBox(QStringLiteral("Entidade"), panel);
    GbEnt->setObjectName(QStringLiteral("GbEnt"));
    cbEnt = new QComboBox(GbEnt);
    cbEnt->setObjectName(QStringLiteral("cbEnt"));
    (new QVBoxLayout(GbEnt))->addWidget(cbEnt);

    GbVin = new QGroupBox(QStringLiteral("Fundo"), panel);
    GbVin->setObjectName(QStringLiteral("GbVin"));
    edfundo = new QLineEdit(GbVin);
    edfundo->setObjectName(QStringLiteral("edfundo"));
    // A fund code has at most three digits; the validator also accepts an empty field.
    edfundo->setMaxLength(3);
    edfundo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edfundo));
    edfundo->setMaximumWidth(60);
    lblfundo = new QLabel(GbVin);
    lblfundo->setObjectName(QStringLiteral("lblfundo"));
    auto *fl = new QHBoxLayout(GbVin);
    fl->addWidget(edfundo);
    fl->addWidget(lblfundo, 1);
    connect(edfundo, &QLineEdit::editingFinished, this, &TFrmGerarArquivos::edfundoExit);

    auto *bimestre = new QGroupBox(QStringLiteral("Bimestre"), panel);
    bim_ref = new QComboBox(bimestre);
    bim_ref->setObjectName(QStringLiteral("bim_ref"));
    // Indexes 0 to 5 stand for bimesters 1 to 6. Index 5, the sixth, is the one that shows the
    // annual tab.
    for (int i = 1; i <= 6; ++i)
        bim_ref->addItem(QString::number(i) + QStringLiteral("º BIMESTRE"));
    (new QVBoxLayout(bimestre))->addWidget(bim_ref);
    // Connected after the items are added, so the index change made by the first addItem calls no
    // slot.
    connect(bim_ref, &QComboBox::currentIndexChanged, this, &TFrmGerarArquivos::bim_refChange);

    auto *kind = new QGroupBox(QStringLiteral("Tipo do Arquivo"), panel);
    RBOriginal = new QRadioButton(QStringLiteral("&Original"), kind);
    RBOriginal->setObjectName(QStringLiteral("RBOriginal"));
    RBRegeracao = new QRadioButton(QStringLiteral("&Regeração"), kind);
    RBRegeracao->setObjectName(QStringLiteral("RBRegeracao"));
    RBOriginal->setChecked(true);
    auto *kl = new QHBoxLayout(kind);
    kl->addWidget(RBOriginal);
    kl->addWidget(RBRegeracao);
    // These three get the form's event filter, which turns Enter and the arrow keys into focus
    // moves.
    for (QWidget *w : { static_cast<QWidget *>(bim_ref), static_cast<QWidget *>(RBOriginal),
             static_cast<QWidget *>(RBRegeracao) })
        w->installEventFilter(this);

    grid->addWidget(tipo, 0, 0);
    // GbEnt and GbVin share one cell; RbEntClick shows only one of them at a time.
    grid->addWidget(GbEnt, 0, 1);
    grid->addWidget(GbVin, 0, 1);
    grid->addWidget(bimestre, 1, 0);
    grid->addWidget(kind, 1, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget *TFrmGerarArquivos::buildFilesPanel()
{
    auto *group = new QGroupBox(QStringLiteral("Selecione o(s) Arquivo(s) a ser(em) Gerado(s)"), this);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("Pasta onde os arquivos serão salvos"), group));
    edtLocal = new QLineEdit(group);
    edtLocal->setObjectName(QStringLiteral("edtLocal"));
    edtLocal->setReadOnly(true);
    pesp = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), group);
    pesp->setObjectName(QStringLiteral("pesp"));
    connect(pesp, &QPushButton::clicked, this, &TFrmGerarArquivos::pespClick);
    auto *folder = new QHBoxLayout;
    folder->addWidget(edtLocal, 1);
    folder->addWidget(pesp);
    layout->addLayout(folder);

    PcGera = new QTabWidget(group);
    PcGera->setObjectName(QStringLiteral("PcGera"));
    TsBim = new QWidget(PcGera);
    TsBim->setObjectName(QStringLiteral("TsBim"));
    TsAnual = new QWidget(PcGera);
    TsAnual->setObjectName(QStringLiteral("TsAnual"));

    CkAnexo01Receita = checkBox(QStringLiteral("CkAnexo01Receita"), QStringLiteral("Anexo 01 (Receita)"));
    CkAnexo01Despesa = checkBox(QStringLiteral("CkAnexo01Despesa"), QStringLiteral("Anexo 01 (Despesa)"));
    CkAnexo13 = checkBox(QStringLiteral("CkAnexo13"), QStringLiteral("Anexo 13 (Contratos)"));
    CkAnexo14 = checkBox(QStringLiteral("CkAnexo14"), QStringLiteral("Anexo 14 (Emp/Liq/Pag)"));
    CkAnexo21 = checkBox(QStringLiteral("CkAnexo21"), QStringLiteral("Anexo 21"));
    CkAnexo23 = checkBox(QStringLiteral("CkAnexo23"), QStringLiteral("Anexo 23 (OBRAS)"));
    CkAnexo25 = checkBox(QStringLiteral("CkAnexo25"), QStringLiteral("Anexo 25 (SUPBBAA)"));
    CkPessoas = checkBox(QStringLiteral("CkPessoas"), QStringLiteral("Pessoas"));
    CkBimTodos = checkBox(
        QStringLiteral("CkBimTodos"), QStringLiteral("Selecionar Todos"), QStringLiteral("Marcar Todos"));
    auto *bim = new QGridLayout(TsBim);
    const QList<QCheckBox *> bimBoxes { CkAnexo01Receita, CkAnexo01Despesa, CkAnexo13, CkAnexo14, CkAnexo21,
        CkAnexo23, CkAnexo25, CkPessoas };
    for (int i = 0; i < bimBoxes.size(); ++i)
        bim->addWidget(bimBoxes[i], i % 4, i / 4);
    bim->addWidget(CkBimTodos, 4, 0);
    connect(CkBimTodos, &QCheckBox::clicked, this, &TFrmGerarArquivos::CkBimTodosClick);

    // Pointers to the members, so the loop below stores each new box in its field.
    QCheckBox **annual[]
        = { &CkAnexo29, &CkAnexo30, &CkAnexo31, &CkAnexo32, &CkAnexo33, &CkAnexo35, &CkAnexo36 };
    const int annualNumbers[] = { 29, 30, 31, 32, 33, 35, 36 };
    auto *anual = new QGridLayout(TsAnual);
    for (int i = 0; i < 7; ++i) {
        const QString n = QString::number(annualNumbers[i]);
        *annual[i] = checkBox(QStringLiteral("CkAnexo") + n, QStringLiteral("Anexo ") + n);
        // With seven boxes, CkAnexo36 (i = 6) lands at row 2, column 1.
        anual->addWidget(*annual[i], i % 4, i / 4);
    }
    CkAnualTodos = checkBox(
        QStringLiteral("CkAnualTodos"), QStringLiteral("Selecionar Todos"), QStringLiteral("Marcar Todos"));
    anual->addWidget(CkAnualTodos, 4, 0);
    connect(CkAnualTodos, &QCheckBox::clicked, this, &TFrmGerarArquivos::CkAnualTodosClick);

    PcGera->addTab(TsBim, QStringLiteral("Bimestral"));
    PcGera->addTab(TsAnual, QStringLiteral("Anual"));
    layout->addWidget(PcGera, 1);
    return group;
}

QWidget *TFrmGerarArquivos::buildExportPanel()
{
    auto *group = new QGroupBox(QStringLiteral("Exportação Automática para o Banco do PRAX"), this);
    auto *grid = new QGridLayout(group);
    const struct
    {
        // Points at the member field to fill, as in the annual list.
        QCheckBox **box;
        // Always two digits, so that MarcarGrupo reads the number from the same two characters of
        // every name.
        const char *number;
        const char *hint;
    } boxes[] = {
        { &CkAnexo03, "03", "ANEXO 03 – DEMONSTRATIVO DAS RECEITAS CORRENTES LÍQUIDAS – RCL" },
        { &CkAnexo04, "04",
            "ANEXO 04 - DEMONSTRATIVO DAS RECEITAS E DESPESAS PREVIDENCIÁRIAS DO REGIME PRÓPRIO DOS "
            "SERVIDORES PÚBLICOS" },
        { &CkAnexo06, "06", "ANEXO 06 – DEMONSTRATIVO DO RESULTADO PRIMÁRIO." },
        { &CkAnexo07, "07", "ANEXO 07 – DEMONSTRATIVO DOS RESTOS A PAGAR." },
        { &CkAnexo11, "11",
            "ANEXO VIII - DEMONSTRATIVO DAS RECEITAS E DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO" },
        { &CkAnexo12, "12",
            "ANEXO 12 – DEMONSTRATIVO DA RECEITA DE IMPOSTOS E DAS DESPESAS PRÓPRIAS COM SAÚDE." },
        { &CkAnexo15, "15", "ANEXO 15 – DEMONSTRATIVO DE DESPESA DE PESSOAL" },
        { &CkAnexo16, "16", "ANEXO 16 - DEMONSTRATIVO DA DÍVIDA CONSOLIDADA LÍQUIDA." },
        { &CkAnexo18, "18", "ANEXO 18 - Demonstrativo das Operações de crédito" },
        { &CkAnexo19, "19", "ANEXO 19 - DEM. DA DISPONIBILIDADE DE CAIXA E DOS RESTOS A PAGAR." },
        { &CkAnexo39, "39",
            "ANEXO 39 - Demonstrativo das despesas de caráter continuado derivadas das parcerias "
            "públicas/privadas "
            "contratadas" },
    };
    // After the eleven boxes i is 11, so CkFonteRecurso goes to row 3, column 2.
    int i = 0;
    for (const auto &b : boxes) {
        *b.box = checkBox(QStringLiteral("CkAnexo") + QString::fromLatin1(b.number),
            QStringLiteral("Anexo ") + QString::fromLatin1(b.number), QString::fromUtf8(b.hint));
        grid->addWidget(*b.box, i % 4, i / 4);
        ++i;
    }
    CkFonteRecurso = checkBox(QStringLiteral("CkFonteRecurso"), QStringLiteral("Fonte de Recurso"),
        QStringLiteral("EXPORTAR AS FONTE DE RECURSOS (CONTAS >> PRAX)"));
    grid->addWidget(CkFonteRecurso, i % 4, i / 4);
    CkAutTodos = checkBox(
        QStringLiteral("CkAutTodos"), QStringLiteral("Selecionar Todos"), QStringLiteral("Marcar Todos"));
    grid->addWidget(CkAutTodos, 4, 0);
    connect(CkAutTodos, &QCheckBox::clicked, this, &TFrmGerarArquivos::CkAutTodosClick);
    return group;
}

QWidget *TFrmGerarArquivos::buildListPanel()
{
    auto *group = new QGroupBox(QStringLiteral("Lista de Arquivos Gerados"), this);
    auto *layout = new QVBoxLayout(group);
    lstArqs = new QTreeView(group);
    lstArqs->setObjectName(QStringLiteral("lstArqs"));
    lstArqs->setModel(m_list);
    lstArqs->setRootIsDecorated(false);
    lstArqs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstArqs->setSelectionMode(QAbstractItemView::SingleSelection);
    lstArqs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstArqs->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(lstArqs, &QTreeView::doubleClicked, this, &TFrmGerarArquivos::lstArqsDblClick);
    // Each new row scrolls the list to the bottom and focuses it, so the file being written stays
    // in sight.
    connect(m_list, &QAbstractItemModel::rowsInserted, lstArqs, [this] {
        lstArqs->scrollToBottom();
        lstArqs->setFocus();
    });
    layout->addWidget(lstArqs, 1);

    auto *legend = new QGridLayout;
    const char *states[] = { "Arquivo Criado com Erros", "Arquivo Gerado com Sucesso",
        "Problemas ao Recuperar os Dados", "Arquivo sendo Preenchido" };
    // The legend shows success, errors, being filled, then data problems, two per row; each entry
    // takes the icon and the text with the same index.
    const int order[] = { 1, 0, 3, 2 };
    for (int i = 0; i < 4; ++i) {
        auto *picture = new QLabel(group);
        // A caller's icon list may be shorter than four entries; a missing icon leaves the picture
        // blank.
        if (order[i] < m_services.stateIcons.size())
            picture->setPixmap(m_services.stateIcons.at(order[i]).pixmap(16, 16));
        legend->addWidget(picture, i / 2, (i % 2) * 2);
        legend->addWidget(new QLabel(QString::fromUtf8(states[order[i]]), group), i / 2, (i % 2) * 2 + 1);
    }
    layout->addLayout(legend);

    layout->addWidget(new QLabel(QStringLiteral("Arquivo Atual"), group));
    p1 = new QProgressBar(group);
    p1->setObjectName(QStringLiteral("p1"));
    layout->addWidget(p1);
    layout->addWidget(new QLabel(
        QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"), group));
    p2 = new QProgressBar(group);
    p2->setObjectName(QStringLiteral("p2"));
    layout->addWidget(p2);
    for (QProgressBar *bar : { p1, p2 }) {
        // After setRange(0, 0) and setMaximum(1), each bar has the range 0 to 1 at value 0: empty,
        // not a busy indicator.
        bar->setRange(0, 0);
        bar->setMaximum(1);
        bar->setValue(0);
    }
    return group;
}

void TFrmGerarArquivos::setMainWindowTools(bool enabled)
{
    // Revenue classification, public works, court database and entities: their screens
    // change what a running submission reads. Only what was enabled is enabled again.
    if (!enabled) {
        m_mainToolsDisabled.clear();
        // Outside the main window nothing is disabled and the list stays empty, so re-enabling
        // later does nothing.
        auto *main = qobject_cast<TFrmPrincipalvqtzq *>(window());
        if (!main)
            return;
        QList<QObject *> tools;
        for (const char *name : { "AcParClassReceita", "AcParExpPRAX", "AcParEntidades" })
            tools << main->action(QLatin1String(name));
        tools << static_cast<QObject *>(main->BtnObra);
        for (QObject *tool : tools) {
            // The generic "enabled" property serves both the menu actions and the button. Only
            // tools that were on are switched off and recorded.
            if (tool && tool->property("enabled").toBool()) {
                tool->setProperty("enabled", false);
                m_mainToolsDisabled << tool;
            }
        }
        return;
    }
    // QPointer skips any tool destroyed during the run.
    for (const QPointer<QObject> &tool : std::as_const(m_mainToolsDisabled)) {
        if (tool)
            tool->setProperty("enabled", true);
    }
    m_mainToolsDisabled.clear();
}

void TFrmGerarArquivos::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape follows the Fechar button: while that button is disabled, the key is consumed and
        // nothing happens.
        if (fechar->isEnabled())
            fecharClick();
        return;
    }
    ReportedForm::keyPressEvent(event);
}
void TFrmGerarArquivos::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // FormShow runs on the first show only; showing the form again does not reload the folder or
    // the entities.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmGerarArquivos::FormShow()
{
    edtLocal->setText(IniFile(ArquivoParametros()).readString(kParamSectionOutput, kParamKeyOutput));

    cbEnt->clear();
    // The consolidated entry always comes first and carries "0" as its data. The other entries
    // carry TIPO, which currentChoices passes on as vCodTipoEntidade.
    cbEnt->addItem(QStringLiteral("0000 - CONSOLIDADO"), QStringLiteral("0"));
    const SqlRows entities
        = _DMGerarArquivos->select(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC "));
    for (qsizetype i = 0; i < entities.size(); ++i) {
        // The code is zero-filled to four digits: EMPRESA 7 gives "0007 - " followed by the name.
        cbEnt->addItem(QStringLiteral("%1").arg(
                           entities.value(i, QStringLiteral("EMPRESA")).toInt(), 4, 10, QLatin1Char('0'))
                + QStringLiteral(" - ") + entities.text(i, QStringLiteral("NOME")),
            entities.text(i, QStringLiteral("TIPO")));
    }
    qApp->setApplicationDisplayName(QStringLiteral("VQT/ZQ (Vrs: ") + VersaoExe() + QStringLiteral(")"));

    // The annual tab is visible only when the sixth bimester (index 5) is selected.
    PcGera->setTabVisible(PcGera->indexOf(TsAnual), bim_ref->currentIndex() == 5);
    lblfundo->clear();
    RbEntClick();

    // The client's own entity; when it is missing from the list, the consolidated entry.
    const SqlRows client = _DMGerarArquivos->select(QStringLiteral("SELECT EMPRESA FROM CADCLI"));
    int index = 0;
    if (!client.isEmpty()) {
        const QString code = QStringLiteral("%1").arg(client.value(0, 0).toInt(), 4, 10, QLatin1Char('0'));
        // The search starts at 1 to skip the consolidated entry, matches on the four-digit prefix
        // and keeps the last match. With no match, or no CADCLI row, index 0 (consolidated) stays.
        for (int i = 1; i < cbEnt->count(); ++i) {
            if (cbEnt->itemText(i).startsWith(code))
                index = i;
        }
    }
    cbEnt->setCurrentIndex(index);
}

void TFrmGerarArquivos::RbEntClick()
{
    GbEnt->setVisible(RbEnt->isChecked());
    GbVin->setVisible(!RbEnt->isChecked());
}

void TFrmGerarArquivos::edfundoExit()
{
    const QString fundo = trimBlanks(edfundo->text());
    if (fundo.isEmpty())
        return;
    bool isNumber = false;
    const int code = fundo.toInt(&isNumber);
    // Text that is not a number skips the query, and an empty result clears the label.
    const SqlRows rows = isNumber
        ? _DMGerarArquivos->select(QStringLiteral("SELECT NOMEABREVIADO FROM CADFUNDO WHERE FUNDO = :FUNDO "),
            SqlBinds { { QStringLiteral("FUNDO"), code } })
        : SqlRows();
    lblfundo->setText(rows.isEmpty() ? QString() : rows.text(0, QStringLiteral("NOMEABREVIADO")));
}

void TFrmGerarArquivos::bim_refChange()
{
    const int anual = PcGera->indexOf(TsAnual);
    if (bim_ref->currentIndex() == 5) {
        PcGera->setTabVisible(anual, true);
        return;
    }
    // Leaving the sixth bimester clears the select-all box and every enabled annual box from 29 to
    // 36, so choices on the hidden tab are not passed to the run.
    CkAnualTodos->setChecked(false);
    MarcarGrupo(QStringLiteral("CkAnexo"), 29, false, 2, 8, 36);
    PcGera->setTabVisible(anual, false);
    PcGera->setCurrentIndex(0);
}

void TFrmGerarArquivos::CkBimTodosClick()
{
    const bool on = CkBimTodos->isChecked();
    // Numbers come from the two characters after "CkAnexo": "CkAnexo01Receita" and
    // "CkAnexo01Despesa" both read 1. The range 21 to 25 covers 21, 23 and 25. CkPessoas has no
    // number, so it is set directly.
    MarcarGrupo(QStringLiteral("CkAnexo"), 1, on, 2, 8, 1);
    MarcarGrupo(QStringLiteral("CkAnexo"), 13, on, 2, 8, 14);
    MarcarGrupo(QStringLiteral("CkAnexo"), 21, on, 2, 8, 25);
    CkPessoas->setChecked(on);
}

void TFrmGerarArquivos::CkAnualTodosClick()
{
    const bool on = CkAnualTodos->isChecked();
    // There is no box 34, so the two ranges cover all seven annual boxes.
    MarcarGrupo(QStringLiteral("CkAnexo"), 29, on, 2, 8, 33);
    MarcarGrupo(QStringLiteral("CkAnexo"), 35, on, 2, 8, 36);
}

void TFrmGerarArquivos::CkAutTodosClick()
{
    const bool on = CkAutTodos->isChecked();
    // The pairs cover every export box; 38 to 39 matches CkAnexo39 alone, because no box 38
    // exists.
    for (const auto &[first, last] :
        { std::pair { 3, 4 }, { 6, 7 }, { 11, 12 }, { 15, 16 }, { 18, 19 }, { 38, 39 } })
        MarcarGrupo(QStringLiteral("CkAnexo"), first, on, 2, 8, last);
    // Skips a disabled box, as MarcarGrupo does.
    if (CkFonteRecurso->isEnabled())
        CkFonteRecurso->setChecked(on);
}

void TFrmGerarArquivos::MarcarGrupo(
    const QString &prefix, int first, bool state, int digits, int start, int last)
{
    // findChildren searches all descendants, so boxes on a hidden tab count too; disabled boxes
    // are left as they are.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        const QString name = box->objectName();
        if (!name.startsWith(prefix) || !box->isEnabled())
            continue;
        bool isNumber = false;
        // `start` is 1-based: start 8 with 2 digits reads "CkAnexo29".mid(7, 2), which is "29". A
        // name with non-digits there fails toInt and is skipped.
        const int number = name.mid(start - 1, digits).toInt(&isNumber);
        if (isNumber && number >= first && number <= last)
            box->setChecked(state);
    }
}

bool TFrmGerarArquivos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes the key, so Up or Down on the bimester box moves focus rather
        // than changing the bimester.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return ReportedForm::eventFilter(watched, event);
}

void TFrmGerarArquivos::pespClick()
{
    // The folder dialog comes from the chooseFolder service, which is QFileDialog unless the
    // caller supplies another.
    chooseOutputFolder(this, m_services.chooseFolder, edtLocal, kParamKeyOutput);
}

SubmissionChoices TFrmGerarArquivos::currentChoices() const
{
    SubmissionChoices c;
    c.CkAnexo01Despesa = CkAnexo01Despesa->isChecked();
    c.CkAnexo01Receita = CkAnexo01Receita->isChecked();
    c.CkAnexo13 = CkAnexo13->isChecked();
    c.CkAnexo21 = CkAnexo21->isChecked();
    c.CkAnexo14 = CkAnexo14->isChecked();
    c.CkAnexo25 = CkAnexo25->isChecked();
    c.CkAnexo23 = CkAnexo23->isChecked();
    c.CkPessoas = CkPessoas->isChecked();
    c.CkAnexo29 = CkAnexo29->isChecked();
    c.CkAnexo30 = CkAnexo30->isChecked();
    c.CkAnexo31 = CkAnexo31->isChecked();
    c.CkAnexo32 = CkAnexo32->isChecked();
    c.CkAnexo33 = CkAnexo33->isChecked();
    c.CkAnexo35 = CkAnexo35->isChecked();
    c.CkAnexo36 = CkAnexo36->isChecked();
    c.CkAnexo03 = CkAnexo03->isChecked();
    c.CkAnexo04 = CkAnexo04->isChecked();
    c.CkAnexo06 = CkAnexo06->isChecked();
    c.CkAnexo07 = CkAnexo07->isChecked();
    c.CkAnexo11 = CkAnexo11->isChecked();
    c.CkAnexo12 = CkAnexo12->isChecked();
    c.CkAnexo15 = CkAnexo15->isChecked();
    c.CkAnexo16 = CkAnexo16->isChecked();
    c.CkAnexo18 = CkAnexo18->isChecked();
    c.CkAnexo19 = CkAnexo19->isChecked();
    c.CkAnexo39 = CkAnexo39->isChecked();
    c.CkFonteRecurso = CkFonteRecurso->isChecked();
    // Both radio pairs are sent as separate flags. vEntidade is the display text, such as "0007 -
    // name", and vCodTipoEntidade is the TIPO data, "0" for the consolidated entry.
    c.vTipoEntidade = RbEnt->isChecked();
    c.vTipoFundo = rbfundo->isChecked();
    c.vOriginal = RBOriginal->isChecked();
    c.vRegeracao = RBRegeracao->isChecked();
    c.vEntidade = cbEnt->currentText();
    c.vFundo = edfundo->text();
    c.vLocal = edtLocal->text();
    c.vCodTipoEntidade = cbEnt->currentData().toString();
    return c;
}

void TFrmGerarArquivos::setRunning(bool running)
{
    if (running)
        m_runLock.lock(m_lockedDuringRun);
    else
        m_runLock.unlock();
    for (QWidget *w :
        { static_cast<QWidget *>(edfundo), static_cast<QWidget *>(cbEnt), static_cast<QWidget *>(bim_ref) })
        setBackground(w, running ? QPalette::Button : QPalette::Base);
    // Main-window tools are switched off for the run and restored after it.
    if (m_services.setMainToolsEnabled)
        m_services.setMainToolsEnabled(!running);
    // Lets the locked look paint before the blocking work starts.
    QApplication::processEvents();
}

void TFrmGerarArquivos::gerarClick()
{
    // The fund is checked only when the filter is by fund; an entity filter needs no extra check.
    if (rbfundo->isChecked()) {
        if (trimBlanks(edfundo->text()).isEmpty()) {
            Aviso(QStringLiteral("Informe o Fundo!"));
            edfundo->setFocus();
            return;
        }
        if (!_DMGerarArquivos->ValidaFundo(edfundo->text())) {
            Aviso(QStringLiteral("Fundo não Cadastrado!"));
            edfundo->setFocus();
            return;
        }
    }
    if (trimBlanks(edtLocal->text()).isEmpty()) {
        Aviso(QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"));
        edtLocal->setFocus();
        return;
    }
    if (!DiretorioExiste(edtLocal->text())) {
        Mensagem(
            QStringLiteral("Local de salvamento dos arquivos invalido. Verifique!"), MessageKind::Warning);
        // The folder is cleared, so the user has to choose it again before another attempt.
        edtLocal->clear();
        return;
    }

    // The order matters: lock the controls, open the wait window, paint, and only then start the
    // blocking run.
    setRunning(true);
    if (m_services.showWait)
        m_services.showWait(QStringLiteral("Gerando arquivos.. "));
    QApplication::processEvents();
    try {
        // The choices are taken from the controls once, at the start; the run works from that
        // copy.
        _DMGerarArquivos->CarregaVariaveis(currentChoices());
        _DMGerarArquivos->GerarArquivo(*m_list, bim_ref->currentIndex());
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (m_services.closeWait)
            m_services.closeWait();
        setRunning(false);
        m_services.reportError(error);
        return;
    }
    if (m_services.closeWait)
        m_services.closeWait();
    setRunning(false);
}

void TFrmGerarArquivos::lstArqsDblClick()
{
    const QModelIndex current = lstArqs->currentIndex();
    // An empty list or no current row does nothing.
    if (m_list->count() == 0 || !current.isValid())
        return;
    const GeneratedFilesList::Entry &entry = m_list->entry(current.row());
    // A file still being written is not opened.
    if (entry.state == GeneratedFilesList::State::BeingFilled)
        return;
    // The caption is appended directly to the folder text.
    const QString file = edtLocal->text() + entry.caption;
    // A file that no longer exists is ignored without a message.
    if (!QFileInfo(nativePath(file)).isFile())
        return;
    const QString viewer = IniFile(ArquivoParametros()).readString(kParamSectionViewer, kParamKeyViewer);
    // With no viewer configured the user gets instructions instead, and nothing starts.
    if (trimBlanks(viewer).isEmpty()) {
        Aviso(QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\r"
                             "Obs.: Para Defini-lo entre no menu \"Utilitários\" e escolha a opção \r"
                             "\"Caminho do Editor de Textos\"."));
        return;
    }
    // A viewer that is missing or will not start is named, so the user knows what to set.
    if (!QFileInfo(nativePath(viewer)).isFile()
        || !m_services.startProgram(nativePath(viewer), { nativePath(file) }))
        Aviso(QStringLiteral("Não foi possível iniciar o aplicativo \"") + viewer
            + QStringLiteral(
                "\" para abrir o arquivo.\r\rObs.: Para Defini-lo entre no menu \"Utilitários\" e "
                "escolha a opção \r\"Caminho do Editor de Textos\"."));
}

void TFrmGerarArquivos::fecharClick()
{
    // Inside the main window the frame around the screen goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    close();
}
// Three modes. `inc` steps the value, capped at the maximum. `addTotal` raises the maximum by
// `total`. Otherwise the bar restarts at 0 with maximum max(total, 1). For example, a restart with
// total 3 and four steps ends at 3; a restart with total 0 gives the range 0 to 1.
void TFrmGerarArquivos::progresso(QProgressBar *bar, bool addTotal, bool inc, int total)
{
    if (inc) {
        bar->setValue(qMin(bar->value() + 1, bar->maximum()));
    } else if (addTotal) {
        bar->setMaximum(bar->maximum() + total);
    } else {
        // A bar without steps stays empty rather than turning into a busy indicator.
        bar->setRange(0, qMax(total, 1));
        bar->setValue(0);
    }
    // Repaints at once and pumps events, because the caller is inside the blocking run.
    bar->repaint();
    QApplication::processEvents();
}

} // namespace vqt

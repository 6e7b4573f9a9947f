/*
 * Builds the main window and sends each action to its screen. The constructor creates the actions
 * from kActions first, because the header, group bar and menu all fetch them by name through
 * action(). It then lays out the header above a row that holds the group bar and the MDI area, and
 * adds the menu and the status bar. Triggering an action calls openScreen, which looks the name up
 * in the injected registry and opens the screen as a maximised MDI child, a modal dialog, or a
 * modal dialog over the backdrop. On the first show, runFirstShow is queued; it runs the injected
 * steps, applies design mode and may end the program.
 */
#include "core/shell/frm_principal.h"

#include "core/dialogs/frm_fundo.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/process_control.h"
#include "core/program_helpers.h"
#include "core/screen/screen_registry.h"
#include "core/shell/focus_colour.h"
#include "core/shell/group_bar.h"
#include "core/shell/marquee_label.h"
#include "platform/os/program_info.h"
#include "platform/text/date_format.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace vqt {

namespace {

// One row of the action table: the object name, the value of the "category" property, the caption
// text and the style icon.
struct ActionInfo
{
    const char *name;
    const char *category;
    const char *caption; // exact, trailing blanks included
    QStyle::StandardPixmap icon;
};

// The order of this table is the order ActionList1 returns. A name becomes enabled only if the
// screen registry holds an entry under it, and createMenu and createGroupBar fetch actions by
// these names.
const ActionInfo kActions[] = {
    { "AcExpGerArq", "Exportar Arquivos", "Gerador Arq.    ", QStyle::SP_FileDialogListView },
    { "AcExpGerarXML", "Exportar Arquivos", "Gerador XML    ", QStyle::SP_FileDialogDetailedView },
    { "AcExpGerXLS", "Exportar Arquivos", "Gerador XLS    ", QStyle::SP_FileDialogInfoView },
    { "AcParEntidades", "Parâmetros", "Entidades            ", QStyle::SP_DirHomeIcon },
    { "AcParFundos", "Parâmetros", "Fundos                 ", QStyle::SP_DriveHDIcon },
    { "AcParClassReceita", "Parâmetros", "Classif. Receita", QStyle::SP_ArrowUp },
    { "AcParClassDespesa", "Parâmetros", "Classif. Despesa", QStyle::SP_ArrowDown },
    { "AcParFonRecurso", "Parâmetros", "Fonte Recurso", QStyle::SP_DriveNetIcon },
    { "AcParCadObra", "Parâmetros", "01 - Cadastro da Obra", QStyle::SP_FileIcon },
    { "AcParContObra", "Parâmetros", "02 - Contrato da Obra", QStyle::SP_FileIcon },
    { "AcParAcompObra", "Parâmetros", "03 - Acompanhamento da Obra", QStyle::SP_FileIcon },
    { "AcParAditObra", "Parâmetros", "04 - Aditivos da Obra", QStyle::SP_FileIcon },
    { "AcParExpPRAX", "Parâmetros", "Exportação PRAX", QStyle::SP_DialogSaveButton },
    { "AcAnResolucao", "Anexos", "Resol. 012/2016", QStyle::SP_FileDialogContentsView },
    { "AcPraxConv", "PRAX", "Conversor", QStyle::SP_BrowserReload },
    { "AcSair", "Sair", "Sair", QStyle::SP_DialogCloseButton },
    { "AcUtCamEditor", "Utilitários", "Caminho editor de Texto", QStyle::SP_DesktopIcon },
};

const QString kCourtName
    = QStringLiteral("VQT/ZQ - Tribunal de Contas do Estado - Sistema de Auditoria Eletrônica");

// The banner on the left of the header band.
QPixmap banner()
{
    // The banner is a fixed 230 by 56 pixels, and the text rectangles below are placed for that
    // size.
    QPixmap pixmap(230, 56);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, pixmap.width(), 0);
    gradient.setColorAt(0, QColor(14, 58, 110));
    gradient.setColorAt(1, QColor(0, 0, 0));
    // The gradient covers the whole pixmap, so none of its unset contents shows.
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = QApplication::font();
    font.setPointSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(12, 4, 210, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZOLT 8.0"));
    font.setPointSize(8);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(200, 215, 235));
    painter.drawText(QRect(12, 32, 210, 18), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Módulo VQT/ZQ - Gestão Pública"));
    return pixmap;
}

// The exit button's image: a power symbol on a red disc.
QIcon exitIcon()
{
    QPixmap pixmap(64, 64);
    // The pixmap is cleared to transparent first, because the disc leaves the corners unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(178, 34, 34));
    painter.drawEllipse(QRectF(4, 4, 56, 56));
    QPen pen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree. The arc starts at 120° and sweeps 300°, ending at
    // 420° (60°), which leaves a 60° gap centred on 90° at the top, where the vertical line sits.
    painter.drawArc(QRectF(17, 19, 30, 30), 120 * 16, 300 * 16);
    painter.drawLine(QPointF(32, 14), QPointF(32, 33));
    return QIcon(pixmap);
}

} // namespace

QString tituloJanelaPrincipal(const QString &executablePath)
{
    const QFileInfo file(executablePath);
    // If the executable does not exist, the title is empty and the window has no caption text.
    if (!file.exists())
        return {};
    return QStringLiteral("ZOLT 8.0 - MODULO VQT - ZQ - Atualizado dia ")
        + formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), file.lastModified())
        + QStringLiteral(" - Versão: ") + VersaoExe();
}

TFrmPrincipalvqtzq::TFrmPrincipalvqtzq(Services services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("FrmPrincipalvqtzq"));
    // The program's executable ("vqtzq8.exe" on Windows) in its own folder.
    setWindowTitle(tituloJanelaPrincipal(os::executableFolder() + QStringLiteral("vqtzq8")
#ifdef Q_OS_WIN
        + QStringLiteral(".exe")
#endif
            ));
    // The focus painter is parented to the window, so it lives as long as the window and nothing
    // else needs to hold it.
    new FocusColour(this);

    // The actions must exist before createHeader, createGroupBar and createMenu run, because all
    // three fetch them by name; an earlier lookup would return null.
    createActions();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createHeader(central);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // The group bar is made without a parent. It takes central as its parent once the body row is
    // added to central's layout below.
    createGroupBar();
    body->addWidget(RzGroupBar1);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(96, 108, 124));
    // A stretch factor of 1 gives the MDI area all the width that the fixed-width group bar leaves
    // free.
    body->addWidget(m_mdi, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);
    createMenu();
    createStatusBar();
    resize(1280, 800);
}

TFrmPrincipalvqtzq::~TFrmPrincipalvqtzq()
{
    // If a finalizer was injected, it replaces the default; only when none is set are the
    // processes named kExecutavel ended.
    if (m_services.finalizeProcesses)
        m_services.finalizeProcesses();
    else
        FinalizaProcesso(QLatin1String(kExecutavel));
}

void TFrmPrincipalvqtzq::createActions()
{
    for (const ActionInfo &info : kActions) {
        const QString name = QLatin1String(info.name);
        // AcSair is the only action this window handles itself: it gets no icon, is always enabled
        // and calls sair. Every other action opens its registered screen.
        const bool own = QLatin1String(info.name) == u"AcSair";
        // "Sair" stands in the menu bar itself, as text.
        auto *action = own
            ? new QAction(QString::fromUtf8(info.caption), this)
            : new QAction(style()->standardIcon(info.icon), QString::fromUtf8(info.caption), this);
        action->setObjectName(name);
        action->setProperty("category", QString::fromUtf8(info.category));
        action->setIconVisibleInMenu(false);
        // With no registry set, every action except AcSair stays disabled.
        action->setEnabled(own || (m_services.registry && m_services.registry->contains(name)));
        if (own)
            connect(action, &QAction::triggered, this, &TFrmPrincipalvqtzq::sair);
        else
            connect(action, &QAction::triggered, this, [this, name] { openScreen(name); });
        // m_actions gives lookup by name, and m_actionOrder keeps the kActions order, since QHash
        // has no order.
        m_actions.insert(name, action);
        m_actionOrder << name;
    }
}

// Returns the actions in kActions order. Each name in m_actionOrder was inserted into m_actions in
// the same step, so no entry is null.
QList<QAction *> TFrmPrincipalvqtzq::ActionList1() const
{
    QList<QAction *> list;
    for (const QString &name : m_actionOrder)
        list << m_actions.value(name);
    return list;
}

void TFrmPrincipalvqtzq::createHeader(QWidget *central)
{
    auto *header = new QWidget(central);
    header->setObjectName(QStringLiteral("pnlCabecalho"));
    header->setAutoFillBackground(true);
    QPalette black = header->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(black);

    auto *picture = new QLabel(header);
    picture->setObjectName(QStringLiteral("imgBanner"));
    picture->setPixmap(banner());
    // The title label is kept in lblTitulo so code outside can change its text.
    lblTitulo = new QLabel(QStringLiteral("PRAX - 2019"), header);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont title = lblTitulo->font();
    title.setPointSize(22);
    title.setBold(true);
    title.setItalic(true);
    lblTitulo->setFont(title);
    lblTitulo->setAlignment(Qt::AlignCenter);

    SpeedButton1 = new QToolButton(header);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(exitIcon());
    SpeedButton1->setIconSize(QSize(32, 32));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(QStringLiteral("Finalizar o Módulo VQT/ZQ"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmPrincipalvqtzq::exitButton);
    // A second exit button of the header that never shows.
    auto *hidden = new QToolButton(header);
    hidden->setObjectName(QStringLiteral("SpeedButton2"));
    hidden->hide();

    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(picture);
    row->addWidget(lblTitulo, 1);
    row->addWidget(hidden);
    row->addWidget(SpeedButton1);
    // central's layout is the QVBoxLayout made in the constructor, and this header is added before
    // the body row, so the header sits on top.
    static_cast<QVBoxLayout *>(central->layout())->addWidget(header);
}

void TFrmPrincipalvqtzq::createMenu()
{
    // The menu and the group bar share the same QAction objects, so the enabled state and the
    // triggers match in both places.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *exportar = MainMenu1->addMenu(QStringLiteral("Exportar Arquivos"));
    exportar->addAction(action("AcExpGerArq"));
    exportar->addAction(action("AcExpGerarXML"));
    exportar->addAction(action("AcExpGerXLS"));

    QMenu *parametros = MainMenu1->addMenu(QStringLiteral("Parâmetros"));
    for (const char *name :
        { "AcParEntidades", "AcParFundos", "AcParClassReceita", "AcParClassDespesa", "AcParFonRecurso" })
        parametros->addAction(action(QLatin1String(name)));
    QMenu *obras = parametros->addMenu(QStringLiteral("Cadastro de Obras"));
    for (const char *name : { "AcParCadObra", "AcParContObra", "AcParAcompObra", "AcParAditObra" })
        obras->addAction(action(QLatin1String(name)));
    parametros->addAction(action("AcParExpPRAX"));

    QMenu *anexos = MainMenu1->addMenu(QStringLiteral("Anexos"));
    anexos->addAction(action("AcAnResolucao"));

    // The menu is built first so that addMenu returns its menu action. That action is kept in
    // Prax1 and stays hidden until setDesignMode shows it.
    QMenu *prax = new QMenu(QStringLiteral("Prax"), MainMenu1);
    prax->addAction(action("AcPraxConv"));
    Prax1 = MainMenu1->addMenu(prax);
    Prax1->setObjectName(QStringLiteral("Prax1"));
    Prax1->setVisible(false);

    // AcSair is added straight to the menu bar, so it shows as a text item that acts when clicked,
    // with no submenu.
    MainMenu1->addAction(action("AcSair"));
}

void TFrmPrincipalvqtzq::createGroupBar()
{
    RzGroupBar1 = new GroupBar;
    RzGroupBar1->setObjectName(QStringLiteral("RzGroupBar1"));
    GroupBar::Group *exportar
        = RzGroupBar1->addGroup(QStringLiteral("Exportar Arquivos"), QStringLiteral("grpExportar"));
    exportar->addAction(action("AcExpGerArq"));
    exportar->addAction(action("AcExpGerarXML"));
    exportar->addAction(action("AcExpGerXLS"));

    GroupBar::Group *parametros
        = RzGroupBar1->addGroup(QStringLiteral("Parâmetros"), QStringLiteral("grpParametros"));
    for (const char *name :
        { "AcParEntidades", "AcParFundos", "AcParClassReceita", "AcParClassDespesa", "AcParFonRecurso" })
        parametros->addAction(action(QLatin1String(name)));
    // "Cad. Obras" is a plain button, not an action. Clicking it pops up PopupMenu1 with the four
    // works actions, just below the button.
    BtnObra = parametros->addButton(QStringLiteral("Cad. Obras"),
        style()->standardIcon(QStyle::SP_FileDialogNewFolder), QStringLiteral("BtnObra"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const char *name : { "AcParCadObra", "AcParContObra", "AcParAcompObra", "AcParAditObra" })
        PopupMenu1->addAction(action(QLatin1String(name)));
    connect(BtnObra, &QToolButton::clicked, this,
        [this] { PopupMenu1->popup(BtnObra->mapToGlobal(BtnObra->rect().bottomLeft())); });
    parametros->addAction(action("AcParExpPRAX"));
    // AcUtCamEditor is placed only in the group bar; the menu has no entry for it.
    parametros->addAction(action("AcUtCamEditor"));

    GroupBar::Group *anexos = RzGroupBar1->addGroup(QStringLiteral("Anexos"), QStringLiteral("grpAnexos"));
    anexos->addAction(action("AcAnResolucao"));

    GroupBar::Group *prax = RzGroupBar1->addGroup(QStringLiteral("PRAX"), QStringLiteral("grpPrax"));
    prax->addAction(action("AcPraxConv"));
    // This group is hidden outside design mode, like the Prax1 menu entry.
    prax->setVisible(false);
    // Every group starts closed, so the user opens one by clicking its header.
    RzGroupBar1->closeAll();
}

void TFrmPrincipalvqtzq::createStatusBar()
{
    StsMain = statusBar();
    StsMain->setObjectName(QStringLiteral("StsMain"));
    StsMain->setSizeGripEnabled(false);
    auto *court = new MarqueeLabel(kCourtName);
    court->setObjectName(QStringLiteral("lblTribunal"));
    vr = new QLabel(QStringLiteral("Versão: ") + VersaoExe());
    vr->setObjectName(QStringLiteral("vr"));
    // This label is empty and only reserves 120 pixels between the version and the clock.
    auto *empty = new QLabel;
    empty->setObjectName(QStringLiteral("lblVazio"));
    empty->setMinimumWidth(120);
    lblRelogio = new QLabel;
    lblRelogio->setObjectName(QStringLiteral("lblRelogio"));
    StLayout = new QLabel(QStringLiteral("Layout Versão 2017"));
    StLayout->setObjectName(QStringLiteral("StLayout"));
    StsMain->addWidget(court, 1);
    StsMain->addPermanentWidget(vr);
    StsMain->addPermanentWidget(empty);
    StsMain->addPermanentWidget(lblRelogio);
    StsMain->addPermanentWidget(StLayout);

    // The clock text is set at once, then refreshed every 100 ms, so the seconds shown lag the
    // real time by at most a tenth of a second.
    const auto tick = [this] {
        lblRelogio->setText(
            formatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss"), QDateTime::currentDateTime()));
    };
    tick();
    m_clock.setInterval(100);
    connect(&m_clock, &QTimer::timeout, this, tick);
    m_clock.start();
}

void TFrmPrincipalvqtzq::setDesignMode(bool on)
{
    // This needs createGroupBar to have made grpPrax first; group() returns null for an unknown
    // name.
    RzGroupBar1->group(QStringLiteral("grpPrax"))->setVisible(on);
    Prax1->setVisible(on);
}

QMdiSubWindow *TFrmPrincipalvqtzq::activeChild() const
{
    // The child that is (or was last) active, as the frame's active child.
    if (QMdiSubWindow *current = m_mdi->currentSubWindow())
        return current;
    // With no current sub-window, the last entry in activation-history order is taken; the result
    // is null when no child is open.
    const QList<QMdiSubWindow *> children = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    return children.isEmpty() ? nullptr : children.last();
}

void TFrmPrincipalvqtzq::openScreen(const QString &actionName)
{
    // A missing registry or an unknown action name does nothing.
    const ScreenEntry *entry = m_services.registry ? m_services.registry->find(actionName) : nullptr;
    if (!entry)
        return;
    if (entry->mode == ScreenMode::MdiChild) {
        // The MDI child is made without a parent; addSubWindow gives it its frame.
        openMdiChild(entry->factory(nullptr));
        return;
    }
    // A modal screen is not opened a second time while it is open.
    if (!entry->formName.isEmpty()) {
        // An open screen is found by its object name among visible top-level widgets. For example,
        // an entry whose formName matches a dialog already shown returns here without opening a
        // second one.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == entry->formName && w->isVisible())
                return;
    }
    // unique_ptr owns the dialog for the length of this call, so it is deleted when the modal run
    // returns, and also when the factory produced something that is not a dialog.
    std::unique_ptr<QWidget> screen(entry->factory(this));
    auto *dialog = qobject_cast<QDialog *>(screen.get());
    if (!dialog) {
        qWarning("screen of %s is not a dialog", qPrintable(actionName));
        return;
    }
    if (!entry->formName.isEmpty())
        dialog->setObjectName(entry->formName);
    // ModalOverBackdrop goes through ShowModalFundo; every other non-MDI mode runs a plain exec.
    if (entry->mode == ScreenMode::ModalOverBackdrop)
        ShowModalFundo(dialog);
    else
        dialog->exec();
}

void TFrmPrincipalvqtzq::openMdiChild(QWidget *screen)
{
    if (!screen)
        return;
    // Only one MDI child is kept open: the current or last active child is closed before the new
    // one opens.
    if (QMdiSubWindow *open = activeChild(); open && open->isVisible()) {
        open->close();
    }
    // Updates are paused so that adding and maximising the child happen without repaints in
    // between.
    setUpdatesEnabled(false);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *child = m_mdi->addSubWindow(screen);
    // Both the screen and its frame delete themselves on close, so closing the frame frees the
    // screen as well.
    child->setAttribute(Qt::WA_DeleteOnClose);
    // A screen that closes itself takes its frame with it.
    connect(screen, &QObject::destroyed, child, [child] { child->close(); });
    child->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalvqtzq::exitButton()
{
    // The default answer is No, so pressing Enter does not end anything.
    const DialogButton answer = currentPrompter().askBox(QStringLiteral("Deseja Finalizar o Módulo VQT/ZQ?"),
        QStringLiteral("Atenção"), MessageKind::Custom, DialogButton::Yes | DialogButton::No,
        DialogButton::No);
    if (answer != DialogButton::Yes)
        return;
    // With a visible child open, Yes only closes that child; the program ends on a later Yes when
    // no child is open.
    if (QMdiSubWindow *open = activeChild(); open && open->isVisible()) {
        open->close();
        return;
    }
    endProgram();
}

void TFrmPrincipalvqtzq::sair()
{
    // Unlike the exit button, this asks through Pergunta with Yes as the default and always ends
    // the program on Yes.
    if (Pergunta(QStringLiteral("Deseja sair do Gerador?"), MessageKind::Information,
            DialogButton::Yes | DialogButton::No, DialogButton::Yes)
        == DialogButton::Yes)
        endProgram();
}

void TFrmPrincipalvqtzq::endProgram()
{
    // close() sends the close event, and closeEvent then shuts every MDI child.
    m_endRequested = true;
    close();
}

void TFrmPrincipalvqtzq::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent runs on every show, for example after restoring from minimised; the flag limits
    // the steps to a single run.
    if (!m_firstShowQueued) {
        m_firstShowQueued = true;
        // After the window is on screen, so its messages show over it.
        QMetaObject::invokeMethod(this, &TFrmPrincipalvqtzq::runFirstShow, Qt::QueuedConnection);
    }
}

void TFrmPrincipalvqtzq::runFirstShow()
{
    FirstShowResult result;
    // Without injected steps, result keeps its defaults: no design mode and no end.
    if (m_services.firstShow) {
        try {
            result = m_services.firstShow();
        } catch (...) {
            // After an error, result keeps its defaults, so design mode stays off, the program is
            // not ended, and firstShowFinished is still emitted.
            const std::exception_ptr error = std::current_exception();
            if (m_services.reportError)
                m_services.reportError(error);
            else
                reportException(error);
        }
    }
    setDesignMode(result.designMode);
    m_firstShowDone = true;
    Q_EMIT firstShowFinished(result);
    // The program ends only after the signal, so listeners receive the result before the window
    // closes.
    if (result.endProgram)
        endProgram();
}

void TFrmPrincipalvqtzq::closeEvent(QCloseEvent *event)
{
    // Closing the frame asks nothing; the open screens close with it.
    m_endRequested = true;
    // The children close before the frame's own close handling runs.
    m_mdi->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

} // namespace vqt

#pragma once

#include "core/shell/first_show_steps.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <exception>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;

namespace vqt {

class GroupBar;
class ScreenRegistry;

// The main window: an MDI frame with the header band, the menu, the group tool bar and
// the status bar. Every screen opens from its actions: the generators and the statements
// menu as maximised MDI children (the open child is closed first), the parameter screens
// as modal dialogs. An action whose screen is not registered stays disabled.
class TFrmPrincipalvqtzq : public QMainWindow
{
    Q_OBJECT

public:
    struct Services
    {
        const ScreenRegistry *registry = nullptr;
        // The first-show steps (runFirstShowSteps over the data module); empty: none.
        std::function<FirstShowResult()> firstShow;
        // Runs when the window is destroyed; empty: FinalizaProcesso("VQTZQ8_2019.EXE").
        std::function<void()> finalizeProcesses;
        // Where an error of the first-show steps goes; empty: the application-wide
        // exception handler (reportException).
        std::function<void(const std::exception_ptr &)> reportError;
    };

    // The executable name whose running processes end when the main window goes.
    static constexpr char kExecutavel[] = "VQTZQ8_2019.EXE";

    explicit TFrmPrincipalvqtzq(Services services, QWidget *parent = nullptr);
    ~TFrmPrincipalvqtzq() override;

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QList<QAction *> ActionList1() const;
    QMdiArea *mdiArea() const { return m_mdi; }
    QMdiSubWindow *activeChild() const;

    // Shows the converter's group and menu entry ("design" argument).
    void setDesignMode(bool on);
    bool firstShowDone() const { return m_firstShowDone; }
    bool endRequested() const { return m_endRequested; }

    // Opens the screen registered for the action, as its registration says.
    void openScreen(const QString &actionName);
    // The exit button: asks, then closes the open child or ends the program.
    void exitButton();
    // "Sair": asks, then ends the program.
    void sair();

    QMenuBar *MainMenu1 = nullptr;
    QAction *Prax1 = nullptr;
    GroupBar *RzGroupBar1 = nullptr;
    QToolButton *BtnObra = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *lblTitulo = nullptr;
    QStatusBar *StsMain = nullptr;
    QLabel *vr = nullptr;
    QLabel *lblRelogio = nullptr;
    QLabel *StLayout = nullptr;

Q_SIGNALS:
    void firstShowFinished(const FirstShowResult &result);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createHeader(QWidget *central);
    void createMenu();
    void createGroupBar();
    void createStatusBar();
    void runFirstShow();
    void endProgram();
    void openMdiChild(QWidget *screen);

    Services m_services;
    QHash<QString, QAction *> m_actions;
    QStringList m_actionOrder;
    QMdiArea *m_mdi = nullptr;
    QTimer m_clock;
    bool m_firstShowDone = false;
    bool m_firstShowQueued = false;
    bool m_endRequested = false;
};

// The window caption: "ZOLT 8.0 - MODULO VQT - ZQ - Atualizado dia " + the executable's
// modification date and time + " - Versão: " + version, when the program's executable is
// in its folder; empty otherwise.
QString tituloJanelaPrincipal(const QString &executablePath);

} // namespace vqt

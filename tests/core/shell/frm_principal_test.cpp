/*
 * Drives the main window TFrmPrincipalvqtzq through a fixture that injects a screen registry, a
 * first-show result and a finalize counter. It checks action captions, menus and status labels,
 * which groups and converter items show, and how MDI generators, modal screens and the exit
 * prompts behave. Prompts are answered by a ScriptedPrompter whose answers are queued before each
 * click, and the prompts it records are checked afterwards. MDI children come from factories that
 * append to a list of QPointer, so a test can tell when the window has deleted one.
 */
#include "core/program_helpers.h"
#include "core/screen/screen_registry.h"
#include "core/shell/frm_principal.h"
#include "core/shell/group_bar.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Expected text of every action in ActionList1, in list order, with trailing spaces, because whole
// strings are compared.
const QStringList kCaptions = { "Gerador Arq.    ", "Gerador XML    ", "Gerador XLS    ",
    "Entidades            ", "Fundos                 ", "Classif. Receita", "Classif. Despesa",
    "Fonte Recurso", "01 - Cadastro da Obra", "02 - Contrato da Obra", "03 - Acompanhamento da Obra",
    "04 - Aditivos da Obra", "Exportação PRAX", "Resol. 012/2016", "Conversor", "Sair",
    "Caminho editor de Texto" };

class MainWindow : public testing::Test
{
protected:
    // Services point at this fixture: screen lookups go to registry, first show returns the given
    // result, and each finalizeProcesses call bumps finalized. A default FirstShowResult is used
    // when none is given.
    std::unique_ptr<TFrmPrincipalvqtzq> makeWindow(FirstShowResult firstShow = {})
    {
        TFrmPrincipalvqtzq::Services services;
        services.registry = &registry;
        services.firstShow = [firstShow] { return firstShow; };
        services.finalizeProcesses = [this] { ++finalized; };
        auto window = std::make_unique<TFrmPrincipalvqtzq>(services);
        window->show();
        // firstShowDone is checked right after, so a window that never finishes its first show
        // fails here rather than in a later check.
        QTest::qWait(0); // the first-show steps run once the window is up
        EXPECT_TRUE(window->firstShowDone());
        return window;
    }

    // An MDI screen that records its life.
    void registerGenerator(const QString &action, QList<QPointer<QWidget>> &made)
    {
        // The factory ignores its parent argument and names the widget after the action, which the
        // objectName checks rely on. made is captured by reference, so the list must outlive the
        // window.
        registry.add({ action, ScreenMode::MdiChild, {}, [&made, action](QWidget *) {
                          auto *w = new QWidget;
                          w->setObjectName(action);
                          made << w;
                          return w;
                      } });
    }

    // Collects a menu's action texts in order, for whole-list comparisons.
    static QStringList menuTexts(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << a->text();
        return out;
    }

    ScreenRegistry registry;
    // Answers are queued with answer() before the click that prompts; shown() lists every prompt
    // in order.
    test::ScriptedPrompter prompter;
    // Counts finalizeProcesses calls; expected to be 1 once the window is destroyed.
    int finalized = 0;
};

TEST_F(MainWindow, ActionsCarryTheirExactCaptionsAndStayDisabledUntilTheirScreenExists)
{
    QList<QPointer<QWidget>> made;
    registerGenerator("AcExpGerarXML", made);
    // Only AcExpGerarXML has a registered screen, so it and AcSair are enabled while actions
    // without a screen stay disabled.
    auto window = makeWindow();
    QStringList captions;
    for (const QAction *a : window->ActionList1())
        captions << a->text();
    EXPECT_EQ(captions, kCaptions);
    EXPECT_TRUE(window->action("AcExpGerarXML")->isEnabled());
    EXPECT_TRUE(window->action("AcSair")->isEnabled());
    EXPECT_FALSE(window->action("AcExpGerArq")->isEnabled());
    EXPECT_FALSE(window->action("AcParEntidades")->isEnabled());
    EXPECT_EQ(window->action("AcParEntidades")->property("category"), "Parâmetros");

    QStringList menus;
    for (const QAction *a : window->MainMenu1->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({ "Exportar Arquivos", "Parâmetros", "Anexos", "Prax", "Sair" }));
    // The second top-level entry carries its own submenu; its items are compared whole and include
    // Cadastro de Obras, which is not among kCaptions.
    const QMenu *parametros = window->MainMenu1->actions()[1]->menu();
    EXPECT_EQ(menuTexts(parametros),
        QStringList({ "Entidades            ", "Fundos                 ", "Classif. Receita",
            "Classif. Despesa", "Fonte Recurso", "Cadastro de Obras", "Exportação PRAX" }));
    EXPECT_EQ(menuTexts(window->PopupMenu1),
        QStringList({ "01 - Cadastro da Obra", "02 - Contrato da Obra", "03 - Acompanhamento da Obra",
            "04 - Aditivos da Obra" }));

    EXPECT_EQ(window->vr->text(), "Versão: " + VersaoExe());
    EXPECT_EQ(window->StLayout->text(), "Layout Versão 2017");
    EXPECT_EQ(window->lblTitulo->text(), "PRAX - 2019");
    // The clock label must read as two digits, two digits, four digits, then a time with seconds,
    // such as 05/03/2020 - 14:07:09.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} - \d\d:\d\d:\d\d$)")
                    .match(window->lblRelogio->text())
                    .hasMatch());
}

TEST_F(MainWindow, TheConverterShowsOnlyInDesignMode)
{
    // The same checks run for both values of designMode, each with a fresh window.
    for (const bool design : { false, true }) {
        FirstShowResult result;
        result.designMode = design;
        auto window = makeWindow(result);
        EXPECT_EQ(window->Prax1->isVisible(), design);
        EXPECT_EQ(window->RzGroupBar1->group("grpPrax")->isVisible(), design);
        // The other groups show, all closed.
        for (const char *name : { "grpExportar", "grpParametros", "grpAnexos" }) {
            EXPECT_TRUE(window->RzGroupBar1->group(name)->isVisible()) << name;
            EXPECT_FALSE(window->RzGroupBar1->group(name)->isOpen()) << name;
        }
    }
}

TEST_F(MainWindow, GroupsOpenOneAtATime)
{
    auto window = makeWindow();
    GroupBar::Group *exportar = window->RzGroupBar1->group("grpExportar");
    GroupBar::Group *parametros = window->RzGroupBar1->group("grpParametros");
    // Clicking a header opens its group; opening a second group closes the first.
    exportar->header()->click();
    EXPECT_TRUE(exportar->isOpen());
    parametros->header()->click();
    EXPECT_TRUE(parametros->isOpen());
    EXPECT_FALSE(exportar->isOpen());
    EXPECT_EQ(window->BtnObra->text(), "Cad. Obras");
    // The button has no default action, so its caption comes from its own text.
    EXPECT_EQ(window->BtnObra->defaultAction(), nullptr);
}

TEST_F(MainWindow, OpeningAGeneratorClosesAndFreesTheOpenOne)
{
    QList<QPointer<QWidget>> made;
    registerGenerator("AcExpGerArq", made);
    registerGenerator("AcExpGerarXML", made);
    auto window = makeWindow();
    window->action("AcExpGerArq")->trigger();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(window->activeChild()->isMaximized());
    window->action("AcExpGerarXML")->trigger();
    // Deletion of the replaced child is deferred, so posted DeferredDelete events are flushed
    // before made[0] is expected to be null.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(made.size(), 2);
    EXPECT_TRUE(made[0].isNull());
    EXPECT_FALSE(made[1].isNull());
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(window->activeChild()->widget()->objectName(), "AcExpGerarXML");
    EXPECT_TRUE(window->activeChild()->isMaximized());

    // A generator that closes itself leaves no empty frame behind.
    made[1]->close();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindow, ExitButtonClosesTheChildFirstThenAsksAgainAndEnds)
{
    QList<QPointer<QWidget>> made;
    registerGenerator("AcExpGerArq", made);
    auto window = makeWindow();
    window->action("AcExpGerArq")->trigger();

    // First click answers No: the open child stays.
    prompter.answer(DialogButton::No);
    window->SpeedButton1->click();
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);

    // Second click answers Yes: the child is closed and freed, but the window stays and no end is
    // requested.
    prompter.answer(DialogButton::Yes);
    window->SpeedButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(made[0].isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->endRequested());

    // Third click, with no child left, answers Yes and this time ends the program and hides the
    // window.
    prompter.answer(DialogButton::Yes);
    window->SpeedButton1->click();
    EXPECT_TRUE(window->endRequested());
    EXPECT_FALSE(window->isVisible());

    // All three clicks showed the same question, with No as the default button.
    ASSERT_EQ(prompter.shown().size(), 3);
    for (const test::ShownPrompt &p : prompter.shown()) {
        EXPECT_EQ(p.text, "Deseja Finalizar o Módulo VQT/ZQ?");
        EXPECT_EQ(p.caption, "Atenção");
        EXPECT_EQ(p.icon, MessageKind::Custom);
        EXPECT_EQ(p.defaultButton, DialogButton::No);
    }
}

TEST_F(MainWindow, SairAsksAndEndsOnYes)
{
    auto window = makeWindow();
    prompter.answer(DialogButton::No);
    window->action("AcSair")->trigger();
    EXPECT_TRUE(window->isVisible());
    prompter.answer(DialogButton::Yes);
    window->action("AcSair")->trigger();
    EXPECT_FALSE(window->isVisible());
    // The Sair prompt differs from the exit button's: Information icon and Yes as default.
    EXPECT_EQ(prompter.shown()[0].text, "Deseja sair do Gerador?");
    EXPECT_EQ(prompter.shown()[0].icon, MessageKind::Information);
    EXPECT_EQ(prompter.shown()[0].defaultButton, DialogButton::Yes);
}

TEST_F(MainWindow, FirstShowThatEndsTheProgramClosesTheWindow)
{
    FirstShowResult result;
    result.endProgram = true;
    auto window = makeWindow(result);
    // With endProgram set, the window closes itself during first show, before any user action.
    EXPECT_TRUE(window->endRequested());
    EXPECT_FALSE(window->isVisible());
    window.reset();
    EXPECT_EQ(finalized, 1); // destroying the window ends the other instances
}

TEST_F(MainWindow, ModalScreensOpenOverTheWindowAndAreFreed)
{
    QPointer<QDialog> modal;
    QPointer<QDialog> overBackdrop;
    // The dialog accepts itself on the next event-loop turn; since no wait follows trigger, it
    // must have been run and freed inside the trigger call.
    registry.add({ "AcParEntidades", ScreenMode::Modal, "FrmEntidade", [&modal](QWidget *parent) {
                      modal = new QDialog(parent);
                      QTimer::singleShot(0, modal, &QDialog::accept);
                      return modal.data();
                  } });
    registry.add({ "AcUtCamEditor", ScreenMode::ModalOverBackdrop, "frmCaminhoNotas",
        [&overBackdrop](QWidget *parent) {
            overBackdrop = new QDialog(parent);
            // Accepted after 300 ms; as in the modal case, it must be run and freed before trigger
            // returns.
            QTimer::singleShot(300, overBackdrop, &QDialog::accept);
            return overBackdrop.data();
        } });
    auto window = makeWindow();
    window->action("AcParEntidades")->trigger();
    EXPECT_TRUE(modal.isNull());
    window->action("AcUtCamEditor")->trigger();
    EXPECT_TRUE(overBackdrop.isNull());
}

} // namespace
} // namespace vqt

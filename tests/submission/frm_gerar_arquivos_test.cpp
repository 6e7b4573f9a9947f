/*
 * Tests the file-generation screen TFrmGerarArquivos against the fixture database, with every
 * outside effect of the screen swapped for a lambda that records its call. ScreenTest installs an
 * offline analytics instance and builds and shows the screen. Its Services write the folder
 * dialog's title, started programs, main-tool toggles and wait captions into fields the tests read
 * back, and chosenFolder and viewerStarts decide what those lambdas return. A test drives widgets
 * or calls the click handlers directly, then checks the prompter's messages, the output folder,
 * the generated-files list and the parameter INI. The last test opens the screen from the main
 * window.
 */
#include "core/analytics/google_analytics.h"
#include "platform/ini/ini_file.h"
#include "submission/frm_gerar_arquivos.h"
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

class ScreenTest : public testing::Test
{
protected:
    // Analytics is set before the screen is made, so the show() at the end of this constructor
    // finds an instance already in place.
    ScreenTest()
    {
        // The screen reports its showing; here nothing leaves the machine.
        TGoogleAnalytics::Options analytics;
        analytics.measurementId = QStringLiteral("G-TEST");
        analytics.iniPath = f.db.iniPath();
        analytics.online = [] { return false; };
        setGoogleAnalytics(std::make_unique<TGoogleAnalytics>(analytics));

        TFrmGerarArquivos::Services s;
        s.run.conexao = f.db.database();
        // The exercise is fixed at 2019; paramFile() and every expected file name such as
        // PES_201902.TXT depend on it.
        s.run.exercicio = [] { return 2019; };
        s.run.clock = [] { return SubmissionFixture::clock(); };
        // An empty chosenFolder is what a cancelled dialog returns; the title is kept so a test
        // can check which dialog was asked for.
        s.chooseFolder = [this](QWidget *, const QString &title, const QString &) {
            dialogTitle = title;
            return chosenFolder;
        };
        // Program and arguments go into one flat list, e.g. { viewer, path }; the return value
        // lets a test make the start fail.
        s.startProgram = [this](const QString &program, const QStringList &args) {
            started << program << args;
            return viewerStarts;
        };
        // A run that gets going is expected to leave exactly { false, true } here; a refused run
        // leaves it empty.
        s.setMainToolsEnabled = [this](bool on) { toolStates << on; };
        s.showWait = [this](const QString &caption) { waitCaptions << caption; };
        screen = std::make_unique<TFrmGerarArquivos>(std::move(s));
        screen->show();
    }

    // The screen goes first, while the analytics instance it may still use is in place, and only
    // then is analytics cleared.
    ~ScreenTest() override
    {
        screen.reset();
        setGoogleAnalytics(nullptr);
    }

    // The output folder is kept under key CAMINHOTXT of section VQTZQ in this file, inside the
    // 2019 exercise folder.
    QString paramFile() const { return f.db.exerciseDir(2019) + QStringLiteral("VQTZQPARAM.INI"); }

    SubmissionFixture f;
    std::unique_ptr<TFrmGerarArquivos> screen;
    QString chosenFolder;
    QString dialogTitle;
    QStringList started;
    QList<bool> toolStates;
    QStringList waitCaptions;
    bool viewerStarts = true;
};

// The entity combo lists three entries with the consolidated one first, but the screen opens on
// entity 1; choosing the fund radio swaps the entity group for the fund group.
TEST_F(ScreenTest, StartsOnTheClientsEntityWithTheAnnualTabHidden)
{
    TFrmGerarArquivos &s = *screen;
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Gerador de Arquivos - VQT/ZQ"));
    ASSERT_EQ(s.cbEnt->count(), 3);
    EXPECT_EQ(s.cbEnt->itemText(0), QStringLiteral("0000 - CONSOLIDADO"));
    EXPECT_EQ(s.cbEnt->currentText(), QStringLiteral("0001 - PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(s.cbEnt->currentData().toString(), QStringLiteral("1"));
    EXPECT_TRUE(s.GbEnt->isVisible());
    EXPECT_FALSE(s.GbVin->isVisible());
    EXPECT_FALSE(s.PcGera->isTabVisible(s.PcGera->indexOf(s.TsAnual)));
    EXPECT_EQ(s.bim_ref->currentText(), QStringLiteral("1º BIMESTRE"));
    EXPECT_TRUE(s.RBOriginal->isChecked());

    QTest::mouseClick(s.rbfundo, Qt::LeftButton);
    EXPECT_FALSE(s.GbEnt->isVisible());
    EXPECT_TRUE(s.GbVin->isVisible());
    s.edfundo->setText(QStringLiteral("5"));
    // setText fires no focus-out, so the exit handler is called by hand to look fund 5 up and fill
    // its label.
    s.edfundoExit();
    EXPECT_EQ(s.lblfundo->text(), QStringLiteral("FMS"));
}

// Index 5 of bim_ref is the sixth bimester, the only one that shows the annual tab; leaving it
// also unticks the annual boxes and falls back to tab 0.
TEST_F(ScreenTest, AnnualTabOnlyInTheSixthBimester)
{
    TFrmGerarArquivos &s = *screen;
    s.bim_ref->setCurrentIndex(5);
    EXPECT_TRUE(s.PcGera->isTabVisible(s.PcGera->indexOf(s.TsAnual)));
    s.PcGera->setCurrentWidget(s.TsAnual);
    s.CkAnexo30->setChecked(true);
    s.bim_ref->setCurrentIndex(4);
    EXPECT_FALSE(s.CkAnexo30->isChecked());
    EXPECT_FALSE(s.PcGera->isTabVisible(s.PcGera->indexOf(s.TsAnual)));
    EXPECT_EQ(s.PcGera->currentIndex(), 0);
}

// "Select all" ticks the bimonthly file boxes but not CkAnexo03, which stays enabled yet unticked;
// the annual "select all" is clicked only after index 5 makes its tab visible.
TEST_F(ScreenTest, SelectAllTicksOnlyTheFilesOnOffer)
{
    TFrmGerarArquivos &s = *screen;
    EXPECT_TRUE(s.CkAnexo13->isEnabled());
    EXPECT_TRUE(s.CkAnexo03->isEnabled());
    EXPECT_TRUE(s.CkAnexo12->isEnabled());
    EXPECT_EQ(s.CkAnexo14->text(), QStringLiteral("Anexo 14 (Emp/Liq/Pag)"));
    EXPECT_EQ(s.CkAnexo11->toolTip(),
        QStringLiteral(
            "ANEXO VIII - DEMONSTRATIVO DAS RECEITAS E DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO"));
    QTest::mouseClick(s.CkBimTodos, Qt::LeftButton);
    EXPECT_TRUE(s.CkPessoas->isChecked());
    EXPECT_TRUE(s.CkAnexo23->isChecked());
    for (QCheckBox *box : { s.CkAnexo01Despesa, s.CkAnexo01Receita, s.CkAnexo13, s.CkAnexo14, s.CkAnexo21,
             s.CkAnexo25 })
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(s.CkAnexo03->isChecked()); // an export, not a file
    s.bim_ref->setCurrentIndex(5);
    s.PcGera->setCurrentWidget(s.TsAnual);
    QTest::mouseClick(s.CkAnualTodos, Qt::LeftButton);
    for (QCheckBox *box :
        { s.CkAnexo29, s.CkAnexo30, s.CkAnexo31, s.CkAnexo32, s.CkAnexo33, s.CkAnexo35, s.CkAnexo36 })
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
}

// Four runs in a row, each refused for a different reason: no fund, fund 7 not registered, no
// folder for fund 5, then a folder that does not exist.
TEST_F(ScreenTest, RefusesWithoutFundOrFolder)
{
    TFrmGerarArquivos &s = *screen;
    s.rbfundo->setChecked(true);
    s.gerarClick();
    s.edfundo->setText(QStringLiteral("7"));
    s.gerarClick();
    s.edfundo->setText(QStringLiteral("5"));
    s.gerarClick();
    // The bad folder is stored first, so the later check proves the refusal leaves the INI as it
    // was rather than writing or erasing it.
    IniFile(paramFile())
        .writeString(QStringLiteral("VQTZQ"), QStringLiteral("CAMINHOTXT"), QStringLiteral("/nao/existe/"));
    s.edtLocal->setText(QStringLiteral("/nao/existe/"));
    s.gerarClick();

    ASSERT_EQ(f.prompter.shown().size(), 4);
    EXPECT_EQ(f.shown(),
        (QStringList { QStringLiteral("Informe o Fundo!"), QStringLiteral("Fundo não Cadastrado!"),
            QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"),
            QStringLiteral("Local de salvamento dos arquivos invalido. Verifique!") }));
    EXPECT_EQ(f.prompter.shown().at(0).caption, QStringLiteral("Atenção"));
    // The refused folder is cleared from the field, yet the INI keeps its old value.
    EXPECT_EQ(s.edtLocal->text(), QString());
    // The stored folder stays as it was.
    EXPECT_EQ(IniFile(paramFile()).readString(QStringLiteral("VQTZQ"), QStringLiteral("CAMINHOTXT")),
        QStringLiteral("/nao/existe/"));
    EXPECT_EQ(f.list.count(), 0);
    // No list entries and no tool toggles: none of the refused runs got as far as locking the main
    // window.
    EXPECT_TRUE(toolStates.isEmpty());
}

TEST_F(ScreenTest, KeepsTheFolderInTheParameterFile)
{
    TFrmGerarArquivos &s = *screen;
    // chopped(1) drops outDir's last character; pespClick appends QDir::separator(), so e.g.
    // "/tmp/out" comes back as "/tmp/out/" in both the field and the INI.
    chosenFolder = f.outDir().chopped(1);
    s.pespClick();
    EXPECT_EQ(dialogTitle, QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    EXPECT_EQ(s.edtLocal->text(), chosenFolder + QDir::separator());
    EXPECT_EQ(IniFile(paramFile()).readString(QStringLiteral("VQTZQ"), QStringLiteral("CAMINHOTXT")),
        chosenFolder + QDir::separator());

    // Cancelling writes the current text again, unchanged.
    chosenFolder.clear();
    s.pespClick();
    EXPECT_EQ(IniFile(paramFile()).readString(QStringLiteral("VQTZQ"), QStringLiteral("CAMINHOTXT")),
        f.outDir().chopped(1) + QDir::separator());

    // A second screen with only run services reads the stored folder when shown, so the value is
    // not held by the first screen alone.
    TFrmGerarArquivos::Services again;
    again.run.conexao = f.db.database();
    again.run.exercicio = [] { return 2019; };
    TFrmGerarArquivos second(std::move(again));
    second.show();
    EXPECT_EQ(second.edtLocal->text(), f.outDir().chopped(1) + QDir::separator());
}

// bim_ref index 1 is the second bimester, so the people file is named PES_201902.TXT (exercise
// 2019, bimester 02).
TEST_F(ScreenTest, RunsAndOpensTheGeneratedFile)
{
    TFrmGerarArquivos &s = *screen;
    chosenFolder = f.outDir().chopped(1);
    s.pespClick();
    s.CkPessoas->setChecked(true);
    s.bim_ref->setCurrentIndex(1);
    s.gerarClick();

    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") });
    EXPECT_TRUE(f.exists(QStringLiteral("PES_201902.TXT")));
    EXPECT_EQ(waitCaptions, QStringList { QStringLiteral("Gerando arquivos.. ") });
    EXPECT_EQ(toolStates, (QList<bool> { false, true }));
    EXPECT_TRUE(s.gerar->isEnabled());
    EXPECT_TRUE(s.CkAnexo13->isEnabled());
    EXPECT_TRUE(s.CkAnexo03->isEnabled()); // every export is on offer, also after the run
    // After a successful run the progress bar is full and the list holds the one generated file.
    EXPECT_EQ(s.p2->value(), s.p2->maximum());
    ASSERT_EQ(s.generatedFiles().count(), 1);

    s.lstArqs->setCurrentIndex(s.generatedFiles().index(0, 0));
    // With no viewer in the INI, the double-click shows how to set one and starts nothing.
    s.lstArqsDblClick();
    EXPECT_EQ(f.shown().last(),
        QStringLiteral(
            "Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre no menu "
            "\"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."));
    EXPECT_TRUE(started.isEmpty());

    const QString viewer = f.db.rootDir() + QStringLiteral("viewer");
    // Opening for writing creates an empty file, so the viewer path exists on disk.
    QFile(viewer).open(QIODevice::WriteOnly);
    IniFile(paramFile()).writeString(QStringLiteral("PCEZQ"), QStringLiteral("BLOCO_NOTAS"), viewer);
    s.lstArqsDblClick();
    // The viewer gets the file's full path as its only argument.
    EXPECT_EQ(started, (QStringList { viewer, f.outDir() + QStringLiteral("PES_201902.TXT") }));
}

// A viewer that is not there or does not start is named, instead of nothing happening.
TEST_F(ScreenTest, AViewerThatCannotStartIsNamed)
{
    TFrmGerarArquivos &s = *screen;
    chosenFolder = f.outDir().chopped(1);
    s.pespClick();
    s.CkPessoas->setChecked(true);
    s.bim_ref->setCurrentIndex(1);
    s.gerarClick();
    ASSERT_EQ(s.generatedFiles().count(), 1);
    s.lstArqs->setCurrentIndex(s.generatedFiles().index(0, 0));

    const QString present = f.db.rootDir() + QStringLiteral("viewer");
    QFile(present).open(QIODevice::WriteOnly);
    const struct
    {
        QString viewer;
        bool starts;
    } cases[] = {
        { f.db.rootDir() + QStringLiteral("not-installed/xdg-open"), true }, // not there
        { present, false }, // there, but it does not start
    };
    // The two cases fail in different ways: a path that does not exist, and an existing file whose
    // start returns false. Each must give one message naming the viewer.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.viewer.toStdString());
        viewerStarts = k.starts;
        IniFile(paramFile()).writeString(QStringLiteral("PCEZQ"), QStringLiteral("BLOCO_NOTAS"), k.viewer);
        // Clearing the prompter leaves only this double-click's message in shown().
        f.prompter.clear();
        s.lstArqsDblClick();
        ASSERT_EQ(f.shown().size(), 1);
        EXPECT_TRUE(f.shown().first().startsWith(
            QStringLiteral("Não foi possível iniciar o aplicativo \"") + k.viewer + QStringLiteral("\"")))
            << f.shown().first().toStdString();
    }
}

// A folder no file can be written to (not even by root): the message names the file and
// why, the list shows its entry as failed, and nothing tells of success.
TEST_F(ScreenTest, AFolderThatCannotBeWrittenShowsTheFailedFile)
{
    TFrmGerarArquivos &s = *screen;
    // The folder is typed in, not chosen, so nothing is written to the INI; files cannot be
    // created there, which makes the write itself fail.
    s.edtLocal->setText(QStringLiteral("/proc/self/"));
    s.CkPessoas->setChecked(true);
    s.bim_ref->setCurrentIndex(1);
    s.gerarClick();

    const QString shown = f.shown().join(u'\n');
    EXPECT_TRUE(
        shown.contains(QStringLiteral("Não foi possível criar o arquivo /proc/self/PES_201902.TXT: ")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Sucesso"))) << shown.toStdString();
    ASSERT_EQ(s.generatedFiles().count(), 1);
    // The failed file still gets a list entry, marked RetrievalProblems, and its tooltip carries
    // the full path.
    EXPECT_EQ(s.generatedFiles().entry(0).state, GeneratedFilesList::State::RetrievalProblems);
    EXPECT_TRUE(s.generatedFiles()
                    .data(s.generatedFiles().index(0, 0), Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("/proc/self/PES_201902.TXT")));
    EXPECT_TRUE(s.gerar->isEnabled());
}

} // namespace

namespace {

TEST_F(ScreenTest, AFailedRunIsShownAndTheScreenComesBack)
{
    TFrmGerarArquivos &s = *screen;
    // Deleting the revenue court table makes the run fail partway; the tools are still handed back
    // and the widgets re-enabled.
    QFile::remove(f.db.tabdefDir() + QStringLiteral("VQTZQ_RECEITAS_2019.XML"));
    chosenFolder = f.outDir().chopped(1);
    s.pespClick();
    s.CkPessoas->setChecked(true);
    s.gerarClick();

    ASSERT_FALSE(f.shown().isEmpty());
    EXPECT_TRUE(f.shown().join(u'\n').contains(QStringLiteral("VQTZQ_RECEITAS_2019.XML não Encontrado!!!")))
        << f.shown().join(u'\n').toStdString();
    EXPECT_EQ(toolStates, (QList<bool> { false, true }));
    EXPECT_TRUE(s.gerar->isEnabled());
    EXPECT_TRUE(s.CkPessoas->isEnabled());
    // bim_ref is left at index 0 here, so the file that must not exist is the first bimester's.
    EXPECT_FALSE(f.exists(QStringLiteral("PES_201901.TXT")));
}

} // namespace

#include "core/screen/screen_registry.h"
#include "core/shell/frm_principal.h"
#include "submission/submission_screens.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

namespace {

// "Gerador Arq." opens the screen on DM inside the main window; a run locks the main
// window's registry tools and gives back only those that were enabled.
TEST_F(ScreenTest, OpensFromTheMainWindowAndLocksItsToolsDuringARun)
{
    // AcParEntidades is added as a modal plain QDialog so the main window has that action, which
    // the test then watches during the run.
    ScreenRegistry registry;
    registerSubmissionScreens(registry);
    registry.add({ QStringLiteral("AcParEntidades"), ScreenMode::Modal, {},
        [](QWidget *p) { return new QDialog(p); } });
    TFrmPrincipalvqtzq::Services services;
    services.registry = &registry;
    services.firstShow = [] { return FirstShowResult {}; };
    services.finalizeProcesses = [] {};
    TFrmPrincipalvqtzq window(services);
    window.show();
    // A zero wait lets events queued by show() run before the action's state is read.
    QTest::qWait(0);
    ASSERT_TRUE(window.action(QStringLiteral("AcExpGerArq"))->isEnabled());

    window.openScreen(QStringLiteral("AcExpGerArq"));
    ASSERT_NE(window.activeChild(), nullptr);
    auto *opened = qobject_cast<TFrmGerarArquivos *>(window.activeChild()->widget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->cbEnt->currentText(), QStringLiteral("0001 - PREFEITURA MUNICIPAL DE TESTE"));

    QAction *entities = window.action(QStringLiteral("AcParEntidades"));
    QAction *court = window.action(QStringLiteral("AcParExpPRAX"));
    ASSERT_TRUE(entities->isEnabled());
    ASSERT_TRUE(court->isEnabled());
    bool lockedDuringRun = false;
    // FAtualiza is called while the run is going, so it records the tools' state mid-run;
    // afterwards all three must be enabled again.
    opened->module().FAtualiza = [&](bool) {
        lockedDuringRun = !entities->isEnabled() && !window.BtnObra->isEnabled() && !court->isEnabled();
    };
    opened->edtLocal->setText(f.outDir());
    opened->CkPessoas->setChecked(true);
    opened->gerarClick();
    EXPECT_TRUE(lockedDuringRun);
    EXPECT_TRUE(entities->isEnabled());
    EXPECT_TRUE(window.BtnObra->isEnabled());
    EXPECT_TRUE(court->isEnabled());
    EXPECT_TRUE(f.exists(QStringLiteral("PES_201901.TXT")));

    // QPointer goes null once the closed screen is deleted; the DeferredDelete events are flushed
    // so deleteLater takes effect within the test.
    QPointer<TFrmGerarArquivos> guard(opened);
    QTest::mouseClick(opened->fechar, Qt::LeftButton);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace

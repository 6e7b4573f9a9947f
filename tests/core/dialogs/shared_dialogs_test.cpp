/*
 * Tests dialogs shared across the program. ShowModalFundo opens a dialog over a backdrop taken
 * from a fixed set of TFrmFundo kinds and frees the kind when the dialog ends. The file also
 * covers the backdrop's look, the conversion of family edit masks to Qt input masks, the folder
 * picker, the form that stores the viewer program in the parameter file, and the wait form.
 * ScriptedPrompter records message boxes, and setNameAsker and setFileChooser replace the
 * interactive prompts with lambdas.
 */
#include "core/config_paths.h"
#include "core/dialogs/edit_mask.h"
#include "core/dialogs/frm_aguarde_vista.h"
#include "core/dialogs/frm_caminho_notas.h"
#include "core/dialogs/frm_fundo.h"
#include "core/dialogs/frm_open_diretorio.h"
#include "core/module_params.h"
#include "platform/ini/ini_file.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A dialog that, once shown, opens the next one over a backdrop of its own and then
// closes with Accepted: a chain of nested backdrops.
class NestingDialog : public QDialog
{
public:
    // next is the dialog opened from this one, or null for the last in the chain; it is not owned.
    explicit NestingDialog(NestingDialog *next)
        : m_next(next)
    { }

    bool shown = false;
    // Stays -1 unless this dialog opens a nested one.
    int nestedResult = -1;
    // The number of backdrop kinds in use, counted while this dialog is open.
    int slotsInUseWhileOpen = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        shown = true;
        // A zero-delay timer runs after the show completes, inside the modal loop, so this
        // dialog's own backdrop is already counted. The nested ShowModalFundo blocks until the
        // inner dialog ends, and only then is this dialog accepted.
        QTimer::singleShot(0, this, [this] {
            for (int kind = 1; kind <= TFrmFundo::kKinds; ++kind)
                slotsInUseWhileOpen += fundoEmUso(kind) ? 1 : 0;
            if (m_next)
                nestedResult = ShowModalFundo(m_next);
            accept();
        });
    }

private:
    NestingDialog *m_next;
};

TEST(ShowModalFundo, SixNestedDialogsTheSixthIsNotShownAndGivesZero)
{
    std::vector<std::unique_ptr<NestingDialog>> dialogs;
    NestingDialog *next = nullptr;
    // Each new dialog is inserted at the front and points to the previous front, so dialogs[0]
    // opens dialogs[1], and so on.
    for (int i = 0; i < 6; ++i) {
        dialogs.insert(dialogs.begin(), std::make_unique<NestingDialog>(next));
        next = dialogs.front().get();
    }
    // dialogs[0] opens dialogs[1] ... dialogs[5] is the sixth.
    EXPECT_EQ(ShowModalFundo(dialogs[0].get()), QDialog::Accepted);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(dialogs[i]->shown) << i;
        // Dialog i counts i+1 kinds in use: its own plus the outer ones. With five taken, the
        // fifth dialog's request returns 0 and the sixth is never shown.
        EXPECT_EQ(dialogs[i]->slotsInUseWhileOpen, i + 1) << i;
    }
    EXPECT_EQ(dialogs[3]->nestedResult, QDialog::Accepted);
    EXPECT_EQ(dialogs[4]->nestedResult, 0);
    EXPECT_FALSE(dialogs[5]->shown);
    // Once the chain has closed, every kind is free again.
    for (int kind = 1; kind <= TFrmFundo::kKinds; ++kind)
        EXPECT_FALSE(fundoEmUso(kind));
}

TEST(ShowModalFundo, ADialogEndingWithoutResultClosesTheBackdrop)
{
    QDialog dialog;
    dialog.setProperty("tag", 7);
    // The rejection after 200 ms ends the dialog, and its result, Rejected, is returned after the
    // backdrop closes; a null dialog gives 0.
    QTimer::singleShot(200, &dialog, &QDialog::reject);
    EXPECT_EQ(ShowModalFundo(&dialog), QDialog::Rejected);
    EXPECT_EQ(ShowModalFundo(nullptr), 0);
}

TEST(TFrmFundo, KindsHaveTheirNamesAndTimers)
{
    const std::pair<int, const char *> kinds[]
        = { { 1, "TFrmFundo" }, { 2, "TFrmFundo2" }, { 5, "TFrmFundo5" } };
    for (const auto &[kind, name] : kinds) {
        TFrmFundo backdrop(kind);
        EXPECT_EQ(backdrop.formClassName(), name);
        EXPECT_TRUE(ReportedForm::isSkipped(backdrop.formClassName()));
        EXPECT_TRUE(backdrop.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(backdrop.palette().color(QPalette::Window), QColor(83, 83, 83));
    }
}

struct MaskCase
{
    const char *mask;
    const char *qt;
    const char *empty;
};

TEST(EditMask, FamilyMasksOnQtEdits)
{
    // For example, "9.9.99.99.99" gives "0.0.00.00.00; " and the empty text " . .  .  .  ". In
    // "99/99/9999;1;_" the parts after ';' are dropped. "000" keeps itself as its empty text, and
    // an empty mask gives empty strings.
    const MaskCase cases[] = {
        { "9.9.99.99.99", "0.0.00.00.00; ", " . .  .  .  " },
        { "99/99/9999;1;_", "00/00/0000; ", "  /  /    " },
        { "000", "999; ", "000" },
        { "LL-ccc", "AA-xxx; ", "LL-ccc" },
        { "", "", "" },
    };
    for (const MaskCase &c : cases) {
        EXPECT_EQ(qtInputMask(c.mask), c.qt) << c.mask;
        EXPECT_EQ(emptyMaskText(c.mask), c.empty) << c.mask;
    }
}

// A temporary tree for the folder picker.
class FolderPicker : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("existente");
    }
    // The canonical path resolves links in the temporary path, so it compares equal with the paths
    // the picker reports.
    QString root() const { return QDir(dir.path()).canonicalPath() + '/'; }

    QTemporaryDir dir;
    test::ScriptedPrompter prompter;
};

TEST_F(FolderPicker, SelectsAnExistingFolderEndingInASeparator)
{
    TfrmOpenDiretorio picker;
    picker.selectFolder(root() + "existente");
    EXPECT_EQ(picker.stsCaminho->text(), root() + "existente/");
    picker.btnSelecionar->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.DiretorioSelecionado, root() + "existente/");
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// The picker opens on the folder the caller already has, else on the home folder; never
// on the root of the disk.
TEST_F(FolderPicker, OpensOnTheFolderAlreadyChosenElseOnTheHomeFolder)
{
    // Reads the tree's current folder through its file-system model, or gives empty text if the
    // model is of another type.
    const auto shownFolder = [](const TfrmOpenDiretorio &picker) {
        const auto *files = qobject_cast<const QFileSystemModel *>(picker.treeDiretorios->model());
        return files ? files->filePath(picker.treeDiretorios->currentIndex()) : QString();
    };
    TfrmOpenDiretorio chosen(nullptr, root() + "existente/");
    EXPECT_EQ(chosen.caminhoAtual(), root() + "existente/");
    EXPECT_EQ(shownFolder(chosen), root() + "existente");

    const QString home = QDir::homePath();
    // caminhoAtual shows native separators plus a trailing separator, while the tree reports the
    // plain home path.
    const QString homeShown = QDir::toNativeSeparators(home) + QDir::separator();
    TfrmOpenDiretorio nothingChosen;
    EXPECT_EQ(nothingChosen.caminhoAtual(), homeShown);
    EXPECT_EQ(shownFolder(nothingChosen), home);
    // An empty start and a missing folder both fall back to the home folder.
    for (const QString &start : QStringList { QString(), root() + "sumiu/" }) {
        TfrmOpenDiretorio picker(nullptr, start);
        EXPECT_EQ(picker.caminhoAtual(), homeShown) << start.toStdString();
        EXPECT_EQ(shownFolder(picker), home) << start.toStdString();
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(FolderPicker, RootShownAsBackslashOrAMissingFolderIsRefused)
{
    TfrmOpenDiretorio picker;
    for (const QString &path : QStringList { "\\", root() + "sumiu/" }) {
        picker.stsCaminho->setText(path);
        picker.btnSelecionar->click();
        EXPECT_TRUE(picker.DiretorioSelecionado.isEmpty());
    }
    EXPECT_EQ(prompter.texts(),
        QStringList({ "Diretório Selecionado Não Existe ou Caminho Inválido!",
            "Diretório Selecionado Não Existe ou Caminho Inválido!" }));
}

TEST_F(FolderPicker, NewFolderDeleteFolderAndLeave)
{
    TfrmOpenDiretorio picker;
    QString answer = "Nova Pasta";
    // The asker returns answer, and an empty answer is taken as a cancel.
    picker.setNameAsker([&answer](QWidget *) { return answer; });
    picker.selectFolder(root());
    picker.btnNovaPasta->click();
    EXPECT_TRUE(QFileInfo(root() + "Nova Pasta").isDir());
    picker.btnNovaPasta->click(); // again: it exists
    EXPECT_EQ(prompter.texts(), QStringList { "Diretório Já Existe!" });
    answer.clear(); // cancelled: nothing happens
    picker.btnNovaPasta->click();

    QFile(root() + "existente/arquivo.txt").open(QIODevice::WriteOnly);
    picker.selectFolder(root() + "existente");
    // A folder with a file in it is kept with no box, so only the duplicate-name message is ever
    // recorded.
    picker.btnDeletarPasta->click(); // not empty: silently kept
    EXPECT_TRUE(QFileInfo(root() + "existente").isDir());
    picker.selectFolder(root() + "Nova Pasta");
    picker.btnDeletarPasta->click();
    EXPECT_FALSE(QFileInfo::exists(root() + "Nova Pasta"));
    EXPECT_EQ(prompter.texts().size(), 1);

    // Sair clears any selection and rejects the dialog.
    picker.DiretorioSelecionado = "x";
    picker.btnSair->click();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_TRUE(picker.DiretorioSelecionado.isEmpty());
}

TEST(CaminhoNotas, ShowsAndSavesTheViewerProgramInTheParameterFile)
{
    FixtureDb db;
    // Pointing the program folder at the fixture makes ArquivoParametros resolve inside the
    // exercise folder; it is reset at the end so later tests do not inherit it.
    setProgramFolder(db.programDir());
    test::ScriptedPrompter prompter;
    const QString paramFile = ArquivoParametros();
    EXPECT_EQ(paramFile, QDir::toNativeSeparators(db.exerciseDir(db.year()) + "VQTZQPARAM.INI"));
    IniFile(paramFile).writeString("PCEZQ", "BLOCO_NOTAS", "/usr/bin/gedit");

    TfrmCaminhoNotas form;
    form.setFileChooser([](QWidget *, const QString &) { return QString("/usr/bin/mousepad"); });
    form.show();
    // Showing the form reads BLOCO_NOTAS from the PCEZQ section.
    EXPECT_EQ(form.edCaminho->text(), "/usr/bin/gedit");
    form.btnProcurar->click();
    EXPECT_EQ(form.edCaminho->text(), "/usr/bin/mousepad");
    form.btnSalvar->click();
    EXPECT_EQ(IniFile(paramFile).readString("PCEZQ", "BLOCO_NOTAS"), "/usr/bin/mousepad");
    EXPECT_EQ(prompter.texts(), QStringList { "Parâmetro Salvo Com Sucesso!" });
    EXPECT_EQ(form.result(), QDialog::Accepted);
    setProgramFolder({});
}

TEST(AguardeVista, ShowsItsCaptionWithTheProgressBarHidden)
{
    TfrmAguardeVista wait;
    wait.lblCaption->setText("Aguarde...\nGerando Arquivos");
    wait.show();
    // The progress bar stays hidden even while the form itself is visible.
    EXPECT_FALSE(wait.progressBar->isVisible());
    EXPECT_TRUE(wait.isVisible());
    EXPECT_TRUE(ReportedForm::isSkipped(wait.formClassName()));
}

} // namespace
} // namespace vqt

// The six registry screens are registered as modal screens of the main window and open on
// the demo exercise's entities, funds and works.
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "core/screen/screen_registry.h"
#include "submission/submission_screens.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

// The demo exercise is created in a temporary folder from the schema scripts under
// VQT_SOURCE_DIR/db, and the program folder is pointed there so that TDM opens it.
TEST(RegistryScreens, OpenOnTheDemoExercise)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        ScreenRegistry registry;
        registerSubmissionScreens(registry);
        // Each pair maps an action name to the form name it must be registered under.
        const std::pair<const char *, const char *> screens[] = { { "AcParEntidades", "FrmEntidade" },
            { "AcParFundos", "FrmFundos" }, { "AcParCadObra", "FrmCadObra" },
            { "AcParContObra", "FrmContratoObra" }, { "AcParAcompObra", "FrmAcompObra" },
            { "AcParAditObra", "FrmAditObra" } };
        for (const auto &[action, formName] : screens) {
            const ScreenEntry *entry = registry.find(QString::fromLatin1(action));
            ASSERT_NE(entry, nullptr) << action;
            EXPECT_EQ(entry->mode, ScreenMode::Modal);
            EXPECT_EQ(entry->formName, QString::fromLatin1(formName));
            // The factory is called with no parent, and the unique_ptr owns the widget it returns.
            std::unique_ptr<QWidget> screen(entry->factory(nullptr));
            auto *dialog = qobject_cast<QDialog *>(screen.get());
            ASSERT_NE(dialog, nullptr) << action;
            dialog->show();
            auto *grid = dialog->findChild<QTableView *>(QStringLiteral("DbGrid1"));
            ASSERT_NE(grid, nullptr) << action;
            // Demo data must fill every one of the six grids with at least one row.
            EXPECT_GT(grid->model()->rowCount(), 0) << action;
            dialog->close();
        }
    }
    setProgramFolder({});
    // None of the screens may show a message. On failure, the messages are joined with "|" to
    // explain why.
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'|').toStdString();
}

} // namespace
} // namespace vqt

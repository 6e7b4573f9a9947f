// Every grid of the registered submission screens, opened on the demo exercise, keeps the
// shared grid rules (titles in messages, money and date formats, Esc cancelling an edit).
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "core/screen/screen_registry.h"
#include "submission/submission_screens.h"
#include "support/grid_rules_sweep.h"
#include "support/scripted_prompter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

TEST(SubmissionScreensGridRules, EveryGridOfTheRegisteredScreensOnTheDemo)
{
    // The prompter records every text shown during the sweep; the final check requires that none
    // was.
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    // The demo exercise is created in a temporary folder from the source tree's db scripts, and
    // the program folder points at it before TDM is constructed.
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        ScreenRegistry registry;
        registerSubmissionScreens(registry);
        const char *actions[] = { "AcParEntidades", "AcParFundos", "AcParCadObra", "AcParContObra",
            "AcParAcompObra", "AcParAditObra", "AcParFonRecurso", "AcParClassDespesa", "AcParClassReceita" };
        for (const char *action : actions) {
            const ScreenEntry *entry = registry.find(QString::fromLatin1(action));
            ASSERT_NE(entry, nullptr) << action;
            std::unique_ptr<QWidget> screen(entry->factory(nullptr));
            // Each screen is resized to 1366x768 and events are processed so its grids are laid
            // out before the sweep. The sweep must report a positive count, so a screen where no
            // grid was checked fails.
            screen->resize(1366, 768);
            screen->show();
            QCoreApplication::processEvents();
            EXPECT_GT(test::expectGridRules(*screen, QString::fromLatin1(action)), 0) << action;
        }
    }
    setProgramFolder({});
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'|').toStdString();
}

} // namespace
} // namespace vqt

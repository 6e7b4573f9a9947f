// Every screen of the submission module, opened as the main window opens it, on the office
// PC's 1366x768 desktop: nothing the user needs lies outside it.
#include "core/analytics/google_analytics.h"
#include "core/data/tdm.h"
#include "core/screen/screen_registry.h"
#include "core/shell/frm_principal.h"
#include "submission/registries/frm_loc_registro.h"
#include "submission/submission_screens.h"
#include "submission_fixture.h"
#include "support/qt_printers.h"
#include "support/screen_fit.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::SubmissionFixture;

// Registers the screens into a throwaway registry just to list their action names, because the
// parameter list is needed before any fixture exists; each name becomes one test instance and its
// test name.
QStringList submissionFitActions()
{
    ScreenRegistry registry;
    registerSubmissionScreens(registry);
    return registry.actionNames();
}

class SubmissionScreensFit : public testing::TestWithParam<QString>
{
protected:
    SubmissionScreensFit()
    {
        // Installs an analytics object whose online check always answers false, keeping its ini
        // file in the fixture database's folder; the destructor uninstalls it with nullptr.
        TGoogleAnalytics::Options analytics;
        analytics.measurementId = QStringLiteral("G-TEST");
        analytics.iniPath = f.db.iniPath();
        analytics.online = [] { return false; };
        setGoogleAnalytics(std::make_unique<TGoogleAnalytics>(analytics));
        registerSubmissionScreens(registry);
    }
    ~SubmissionScreensFit() override { setGoogleAnalytics(nullptr); }

    // f is declared before registry, so the fixture and the program folder it sets are constructed
    // first and destroyed last.
    SubmissionFixture f;
    ScreenRegistry registry;
};

TEST_P(SubmissionScreensFit, EveryButtonAndColumnLiesInside)
{
    const ScreenEntry *entry = registry.find(GetParam());
    ASSERT_NE(entry, nullptr);
    test::FitMainWindow main(registry);
    // MDI children are opened through the main window the way its action would open them; any
    // other mode is built by the factory with the main window as parent, shown, and owned here.
    if (entry->mode == ScreenMode::MdiChild) {
        QWidget *screen = main.openMdi(entry->actionName);
        ASSERT_NE(screen, nullptr);
        test::saveFitShot(screen, entry->formName);
        // Comparing the joined list with "" makes a failure print every part that lies outside,
        // one per line.
        EXPECT_EQ(test::partsOutside(screen).join(u'\n').toStdString(), "");
        return;
    }
    std::unique_ptr<QWidget> screen(entry->factory(&main.window()));
    ASSERT_NE(screen, nullptr);
    screen->show();
    test::saveFitShot(screen.get(), entry->formName);
    EXPECT_EQ(test::partsOutside(screen.get()).join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Registered, SubmissionScreensFit, testing::ValuesIn(submissionFitActions()),
    [](const testing::TestParamInfo<QString> &param) { return param.param.toStdString(); });

// The works screens' lookups, one dialog with three contents.
TEST(WorksLookupsFit, EveryButtonAndColumnLiesInside)
{
    SubmissionFixture f;
    // The three lookup definitions share one dialog class; the dialog and its owner widget are
    // both destroyed at the end of each pass.
    const std::vector<std::pair<const char *, LookupDefinition>> lookups { { "LocEmpresa", TFrmLocEmpresa() },
        { "LocObra", TFrmLocObra() }, { "LocContObra", TFrmLocContObra() } };
    for (const auto &[name, lookup] : lookups) {
        QWidget owner;
        TFrmLocRegistro dialog(DM->Conexao, lookup, &owner);
        dialog.show();
        test::saveFitShot(&dialog, QString::fromLatin1(name));
        // The lookup name is streamed so a failure says which of the three overflowed.
        EXPECT_EQ(test::partsOutside(&dialog).join(u'\n').toStdString(), "") << name;
    }
}

} // namespace
} // namespace vqt

// The program's own screens and shared dialogs on the office PC's 1366x768 desktop:
// nothing the user needs lies outside them.
#include "core/config_paths.h"
#include "core/dialogs/frm_aguarde_vista.h"
#include "core/dialogs/frm_caminho_notas.h"
#include "core/dialogs/frm_open_diretorio.h"
#include "core/dialogs/frm_pesquisa.h"
#include "core/screen/core_screens.h"
#include "core/screen/screen_registry.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "support/screen_fit.h"
#include "support/scripted_prompter.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// One screen to check: its name labels the test and the screenshot, and make builds it under a
// parent, with the fixture database at hand.
struct CoreDialogFitCase
{
    std::string name;
    std::function<QWidget *(QWidget *parent, FixtureDb &db)> make;
};

std::vector<CoreDialogFitCase> coreDialogFitCases()
{
    std::vector<CoreDialogFitCase> cases;
    // Used only to read the action names while the cases are built, before any test runs.
    ScreenRegistry registry;
    registerCoreScreens(registry);
    for (const QString &action : registry.actionNames()) {
        // The action is captured by value; at test time the lambda registers the screens afresh
        // and asks that action's factory for a new screen.
        cases.push_back({ action.toStdString(), [action](QWidget *parent, FixtureDb &) {
                             ScreenRegistry r;
                             registerCoreScreens(r);
                             return r.find(action)->factory(parent);
                         } });
    }
    cases.push_back({ "FolderPicker", [](QWidget *p, FixtureDb &) { return new TfrmOpenDiretorio(p); } });
    cases.push_back({ "WaitWindow", [](QWidget *p, FixtureDb &) { return new TfrmAguardeVista(p); } });
    // The lookup as the health statement's category filter opens it.
    cases.push_back({ "Lookup", [](QWidget *p, FixtureDb &db) {
                         // The lookup needs a live connection, which is why make receives the
                         // fixture database.
                         auto *lookup = new TFrmPesquisa(db.connection(), p);
                         lookup->ExibirCampos = QStringLiteral("CATEC AS CATEGORIA, NOME AS DESCRICAO");
                         lookup->Tabela = QStringLiteral("TABCATEC");
                         lookup->CampoCodigo = QStringLiteral("CATEC");
                         lookup->CampoDescricao = QStringLiteral("NOME");
                         lookup->OrderBy = QStringLiteral("CATEC");
                         lookup->MascaraCodigo = QStringLiteral("9.9.99.99.99");
                         return lookup;
                     } });
    return cases;
}

class CoreDialogsFit : public testing::TestWithParam<CoreDialogFitCase>
{
};

TEST_P(CoreDialogsFit, EveryButtonAndColumnLiesInside)
{
    FixtureDb db;
    // The program folder points at the fixture's directory before any screen is built.
    setProgramFolder(db.programDir());
    test::ScriptedPrompter prompter;
    // Declared before screen, so it is destroyed after it; the unique_ptr deletes the screen first
    // and Qt detaches it from owner.
    QWidget owner;
    std::unique_ptr<QWidget> screen(GetParam().make(&owner, db));
    ASSERT_NE(screen, nullptr);
    screen->show();
    test::saveFitShot(screen.get(), QString::fromStdString(GetParam().name));
    // The outside parts are joined one per line and compared with "", so a failure prints each
    // offending part.
    EXPECT_EQ(test::partsOutside(screen.get()).join(u'\n').toStdString(), "");
}

// Each case's name also names its test, so names must be distinct and, as gtest requires, letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shared, CoreDialogsFit, testing::ValuesIn(coreDialogFitCases()),
    [](const testing::TestParamInfo<CoreDialogFitCase> &param) { return param.param.name; });

} // namespace
} // namespace vqt

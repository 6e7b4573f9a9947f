// The statements' screens and the dialogs they open, on the office PC's 1366x768 desktop:
// nothing the user needs lies outside it, and edit mode shows one button per caption.
#include "core/screen/screen_registry.h"
#include "resolution/f_unidade_medida.h"
#include "resolution/frm_anexo19_012_2016.h"
#include "resolution/frm_modelo23.h"
#include "resolution/frm_nota_explicativa.h"
#include "resolution/frm_procurement_report.h"
#include "resolution/frm_quadro08_012_2016.h"
#include "resolution/frm_quadro09_012_2016.h"
#include "resolution/frm_quadro7.h"
#include "resolution/procurement_reports.h"
#include "resolution/resolution_screens.h"
#include "resolution_fixture.h"
#include "support/qt_printers.h"
#include "support/screen_fit.h"

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ResolutionFixture;

// Each action the resolution screens register becomes one test case. The list is read from a
// registry of its own, before any fixture exists.
QStringList resolutionFitActions()
{
    ScreenRegistry registry;
    registerResolutionScreens(registry);
    return registry.actionNames();
}

class ResolutionScreensFit : public testing::TestWithParam<QString>
{
protected:
    // The member is built before each test body, so every screen opens on a fresh database.
    ResolutionFixture f;
};

TEST_P(ResolutionScreensFit, EveryButtonAndColumnLiesInside)
{
    ScreenRegistry registry;
    registerResolutionScreens(registry);
    test::FitMainWindow main(registry);
    // A null result means the action opened no screen, and the assert stops the test before the
    // shot is saved.
    QWidget *screen = main.openMdi(GetParam());
    ASSERT_NE(screen, nullptr);
    test::saveFitShot(screen, GetParam());
    // Comparing the joined list with "" puts the name of every part outside the desktop into the
    // failure message.
    EXPECT_EQ(test::partsOutside(screen).join(u'\n').toStdString(), "");
}

// Actions are named by their action names, so these names have to be valid gtest names of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registered, ResolutionScreensFit, testing::ValuesIn(resolutionFitActions()),
    [](const testing::TestParamInfo<QString> &param) { return param.param.toStdString(); });

// A dialog the statements open, and how it is put in edit mode (empty: it has none).
struct StatementDialogCase
{
    const char *name;
    std::function<QDialog *(QWidget *parent)> make;
    // When this is empty, the test stops after the browse-mode checks.
    std::function<void(QDialog &)> enterEdit;
};

void clickFitButton(QDialog &screen, const char *name)
{
    // The button is found by its object name. A failed ASSERT returns only from this helper, so
    // the test goes on and checks the screen as it is.
    auto *b = screen.findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// The own note of Quadro 5 is the one note the user edits.
void editOwnNote(QDialog &screen)
{
    // This cast holds only because editOwnNote is paired with the TFrmNotaExplicativa case alone.
    auto &notes = static_cast<TFrmNotaExplicativa &>(screen);
    notes.BtnCarrega->click();
    // The notes are loaded, the row with ORIGEM "QD5" is made current, and then edit is clicked.
    // Without the locate, edit would open whichever note happened to be current.
    ASSERT_TRUE(notes.module().CdsNotas.locate(QStringLiteral("ORIGEM"), QStringLiteral("QD5")));
    notes.BtnAltera->click();
}

std::vector<StatementDialogCase> statementDialogCases()
{
    return {
        { "Quadro08", [](QWidget *p) { return new TFrmQuadro08_012_2016(p); },
            [](QDialog &s) { clickFitButton(s, "BtnIncluir"); } },
        { "Quadro09", [](QWidget *p) { return new TFrmQuadro09_012_2016(p); },
            [](QDialog &s) { clickFitButton(s, "BtnIncluir"); } },
        { "Anexo19", [](QWidget *p) { return new TFrmAnexo19_012_2016(p); },
            [](QDialog &s) { clickFitButton(s, "BtnIncluir"); } },
        { "NotaExplicativa", [](QWidget *p) { return new TFrmNotaExplicativa(p); }, editOwnNote },
        { "Quadro7", [](QWidget *p) { return new TFrmQuadro7(p); }, {} },
        { "Modelo23", [](QWidget *p) { return new TFrmModelo23(p); }, {} },
        { "UnidadeMedida", [](QWidget *p) { return new TFUnidadeMedida(p); }, {} },
    };
}

class StatementDialogsFit : public testing::TestWithParam<StatementDialogCase>
{
protected:
    ResolutionFixture f;
};

// The visible buttons' captions, '&' left out, each shown once.
QStringList repeatedCaptions(QWidget *screen)
{
    QStringList seen, repeated;
    // Buttons not visible within the screen are skipped. A caption seen n times appears n-1 times
    // in the result, so "&Gravar", "Gravar", "Gravar" gives "Gravar", "Gravar".
    for (QPushButton *b : screen->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(screen))
            continue;
        const QString caption = QString(b->text()).remove(u'&');
        if (seen.contains(caption))
            repeated << caption;
        seen << caption;
    }
    return repeated;
}

TEST_P(StatementDialogsFit, FitsAndShowsEachCaptionOnceInBothModes)
{
    const StatementDialogCase &c = GetParam();
    // The owner is declared first, so the unique_ptr deletes the dialog before the owner would
    // delete it as a child.
    QWidget owner;
    std::unique_ptr<QDialog> screen(c.make(&owner));
    // The dialog is shown so its geometry and visibility are real before anything is measured.
    screen->show();
    test::saveFitShot(screen.get(), QString::fromLatin1(c.name));
    EXPECT_EQ(test::partsOutside(screen.get()).join(u'\n').toStdString(), "");
    EXPECT_EQ(repeatedCaptions(screen.get()).join(u'\n').toStdString(), "") << "browse mode";
    if (!c.enterEdit)
        return;
    // The edit-mode checks run on the same dialog, after enterEdit has changed which buttons are
    // visible.
    c.enterEdit(*screen);
    test::saveFitShot(screen.get(), QString::fromLatin1(c.name) + QStringLiteral("_edit"));
    EXPECT_EQ(repeatedCaptions(screen.get()).join(u'\n').toStdString(), "") << "edit mode";
    EXPECT_EQ(test::partsOutside(screen.get()).join(u'\n').toStdString(), "") << "edit mode";
}

INSTANTIATE_TEST_SUITE_P(Opened, StatementDialogsFit, testing::ValuesIn(statementDialogCases()),
    [](const testing::TestParamInfo<StatementDialogCase> &param) { return std::string(param.param.name); });

// The procurement reports' period dialogs.
TEST(ProcurementDialogsFit, EveryButtonLiesInside)
{
    ResolutionFixture f;
    ProcurementModules modules;
    QWidget owner;
    // The dialogs are declared after the owner, so they are destroyed first. Each name labels that
    // dialog's shot and its failure message.
    std::vector<std::pair<const char *, std::unique_ptr<QDialog>>> dialogs;
    dialogs.emplace_back("Ata", std::make_unique<TFrmAta>(modules.dmAta, &owner));
    dialogs.emplace_back("ProcessosLic", std::make_unique<TFrmProcessosLic>(modules.dmProcessoLic, &owner));
    dialogs.emplace_back("RelContrato", std::make_unique<TFrmRelContrato>(modules.dmContrato, &owner));
    for (const auto &[name, dialog] : dialogs) {
        dialog->show();
        test::saveFitShot(dialog.get(), QString::fromLatin1(name));
        EXPECT_EQ(test::partsOutside(dialog.get()).join(u'\n').toStdString(), "") << name;
        // Each dialog is hidden after its check, so only one is shown at a time.
        dialog->hide();
    }
}

} // namespace
} // namespace vqt

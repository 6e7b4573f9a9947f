/*
 * Drives the source screen built on the fixture's data module and checks how the close box, the
 * Fechar button and refused codes decide what the prompter shows, whether the form stays open and
 * what reaches the database. Each test builds its own form from f.dm, so the fixture must have run
 * start() first. Answers are queued on the prompter before the step that asks the question.
 */
#include "mapping_fixture.h"
#include "submission/registries/registry_fixture.h"

#include "core/screen/data_grid.h"
#include "submission/mappings/frm_fonte.h"
#include "submission/mappings/tdm_fonte.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt::test {
namespace {

// The constructor calls start(), so every test finds f.dm already made when it builds the form.
class FonteScreen : public ::testing::Test
{
protected:
    FonteScreen() { f.start(); }
    MappingFixture f;
};

// Code 121 is typed but never posted. Answering Yes to the leave-without-saving question closes
// the form, and FONCODIGOVQT of '0001' stays null, which text() reads back as an empty string.
TEST_F(FonteScreen, CloseBoxAsksAndLeavesTheTypedCodeUnsaved)
{
    Tfrmfonte form(f.dm->dm());
    form.show();
    RegistryFixture::typeInCell(*form.GridFonCodigo, 0, 0, QStringLiteral("121"));
    // The answer is queued before reject() because the question is asked during that call.
    f.prompter.answer(DialogButton::Yes);
    form.reject();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(f.prompter.texts().last().contains(QStringLiteral("Deseja sair sem gravá-las?")));
    EXPECT_EQ(f.text(QStringLiteral("SELECT FONCODIGOVQT FROM FONCODIGO WHERE FONCODIGO = '0001'")), QString());
}

// Answering No keeps the form open with the pending code; Fechar then posts it and closes, so
// '0001' reads back 121.
TEST_F(FonteScreen, CloseBoxAnsweredNoKeepsTheScreenAndFecharSaves)
{
    Tfrmfonte form(f.dm->dm());
    form.show();
    RegistryFixture::typeInCell(*form.GridFonCodigo, 0, 0, QStringLiteral("121"));
    f.prompter.answer(DialogButton::No);
    form.reject();
    EXPECT_TRUE(form.isVisible());
    form.Fechar->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(f.text(QStringLiteral("SELECT FONCODIGOVQT FROM FONCODIGO WHERE FONCODIGO = '0001'")), QStringLiteral("121"));
}

// A group posted with 2 throws and shows the group warning; 3 is written at once by post(), with
// no Fechar. A two-digit source code then makes Fechar refuse with the three-digit warning, and
// nothing is stored.
TEST_F(FonteScreen, RefusedCodeKeepsTheScreenOpenAndAGroupIsSavedAtOnce)
{
    Tfrmfonte form(f.dm->dm());
    form.show();
    TDMFonte &m = form.module();
    // A group is checked and applied as its row is posted.
    m.cdsfongrupo.edit();
    m.cdsfongrupo.fieldByName(QStringLiteral("FONGRUPOVQT")).setAsString(QStringLiteral("2"));
    EXPECT_ANY_THROW(m.cdsfongrupo.post());
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("Fonte inválida, consulte a tabela ao lado."));
    m.cdsfongrupo.fieldByName(QStringLiteral("FONGRUPOVQT")).setAsString(QStringLiteral("3"));
    m.cdsfongrupo.post();
    EXPECT_EQ(f.text(QStringLiteral("SELECT FONGRUPOVQT FROM FONGRUPO WHERE FONGRUPO = '01'")), QStringLiteral("3"));

    m.cdsfoncodigo.edit();
    m.cdsfoncodigo.fieldByName(QStringLiteral("FONCODIGOVQT")).setAsString(QStringLiteral("12"));
    form.Fechar->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("O código deve ter 3 digitos conforme tabela ao lado!"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT FONCODIGOVQT FROM FONCODIGO WHERE FONCODIGO = '0001'")), QString());
}

// A pending invalid group makes every Fechar show that one warning and go back to row 0 of the
// group grid, even with focus on the other grid. Escape in the group grid returns the table to
// Browse, after which Fechar closes silently and the stored group is unchanged.
TEST_F(FonteScreen, AnInvalidGroupIsShownAtEachFecharUntilEscInTheGridCancelsIt)
{
    const QString before = f.text(QStringLiteral("SELECT FONGRUPOVQT FROM FONGRUPO WHERE FONGRUPO = '01'"));
    Tfrmfonte form(f.dm->dm());
    RegistryFixture::showActive(form);
    TDMFonte &m = form.module();
    RegistryFixture::typeInCell(*form.GridFonGrupo, 0, 0, QStringLiteral("2"));
    ASSERT_EQ(m.cdsfongrupo.state(), MemTable::State::Edit);
    form.GridFonCodigo->setFocus();
    for (int i = 0; i < 2; ++i) {
        // Clearing on each round lets the comparison demand exactly one message per click.
        f.prompter.clear();
        form.Fechar->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(f.prompter.texts(), QStringList { QStringLiteral("Fonte inválida, consulte a tabela ao lado.") });
        EXPECT_EQ(form.GridFonGrupo->currentIndex().row(), 0);
    }
    QTest::keyClick(form.GridFonGrupo, Qt::Key_Escape);
    EXPECT_EQ(m.cdsfongrupo.state(), MemTable::State::Browse);
    EXPECT_TRUE(form.isVisible());
    f.prompter.clear();
    form.Fechar->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(f.prompter.texts().isEmpty());
    EXPECT_EQ(f.text(QStringLiteral("SELECT FONGRUPOVQT FROM FONGRUPO WHERE FONGRUPO = '01'")), before);
}

} // namespace
} // namespace vqt::test

#include "anexo8_packet.h"
#include "core/dialogs/frm_aguarde_vista.h"
#include "core/screen/screen_registry.h"
#include "resolution/frm_anexos_012_2016.h"
#include "resolution/resolution_screens.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "resolution_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

TEST(StatementsMenu, RowsAndRegistration)
{
    const auto &rows = StatementsMenu::rows();
    EXPECT_EQ(rows[0].caption, "Quadro 01");
    EXPECT_EQ(rows[9].caption, "Quadro 11"); // there is no Quadro 10
    EXPECT_EQ(rows[13].caption, "-----------------------");
    EXPECT_FALSE(rows[13].icon);
    EXPECT_EQ(rows[18].description, "Relação Consolidada de Restos a Pagar Processados e Não Processados");

    ScreenRegistry registry;
    registerResolutionScreens(registry);
    const ScreenEntry *entry = registry.find("AcAnResolucao");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, ScreenMode::MdiChild);
    const ScreenEntry *gerador = registry.find("AcExpGerXLS");
    ASSERT_NE(gerador, nullptr);
    EXPECT_EQ(gerador->mode, ScreenMode::MdiChild);
}

bool waitWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmAguardeVista *>(w) && w->isVisible())
            return true;
    return false;
}

// Marks: Quadro 01 (a message only) is marked; Quadro 06 refused for its missing packet
// is not, and is once printed; the separator is marked; Modelo 20 never is; a row this
// version lacks says so and is not marked.
TEST(StatementsMenu, ClicksAndMarks)
{
    ResolutionFixture f;
    ReportCapture capture;
    TFrmAnexos012_2016 menu;
    menu.show();
    ASSERT_EQ(menu.lstMensais->topLevelItemCount(), 19);

    menu.lstMensaisClick(0);
    EXPECT_TRUE(menu.rowMarked(0));
    ASSERT_EQ(f.prompter.shown().size(), 1);
    EXPECT_EQ(f.prompter.shown().last().caption, "AVISO");
    EXPECT_EQ(f.prompter.shown().last().text,
        "Realize a impressão através do módulo \r RA101 >> RREO >> ANEXO 07 - Restos a Pagar por Poder e Órgão.");

    menu.lstMensaisClick(5);
    EXPECT_FALSE(menu.rowMarked(5));
    EXPECT_EQ(capture.count(), 0);
    EXPECT_TRUE(f.prompter.shown().last().text.startsWith(
        "Primeiramente realize a impressão do último bimestre do relatório \r RA101 >> RREO >> ANEXO 08"));

    test::writeAnexo8Packet(f.dataFolder() + TDMQuadro06_012_2016::kPacote, { { 3, 3, "IPTU", "1000" } });
    menu.lstMensaisClick(5);
    EXPECT_TRUE(menu.rowMarked(5));
    EXPECT_EQ(capture.count(), 1);
    EXPECT_FALSE(waitWindowShown());

    menu.lstMensaisClick(13);
    EXPECT_TRUE(menu.rowMarked(13));

    // A row without an action (every row has one in this version) says so and is not marked.
    StatementsMenu bare(DM->CdsAux);
    const int shown = int(f.prompter.shown().size());
    EXPECT_FALSE(bare.click(12));
    ASSERT_EQ(f.prompter.shown().size(), shown + 1);
    EXPECT_EQ(f.prompter.shown().last().text, QStringLiteral("Quadro 14 ainda não está disponível nesta versão."));
    EXPECT_FALSE(bare.isMarked(12));
}

// Modelo 20 to 23 run but are never marked, even when their action is done.
TEST(StatementsMenu, ModelosAreNeverMarked)
{
    ResolutionFixture f;
    int runs = 0;
    StatementsMenu menu(DM->CdsAux);
    for (int row = 15; row < StatementsMenu::kRowCount; ++row)
        menu.setAction(row, [&runs](const StatementsMenuClick &) {
            ++runs;
            return RowOutcome::Done;
        });
    for (int row = 15; row < StatementsMenu::kRowCount; ++row)
        EXPECT_FALSE(menu.click(row));
    EXPECT_EQ(runs, 4);
    EXPECT_TRUE(f.prompter.texts().isEmpty());
}

// Every click reads the client row again, also one below the last row, which runs and
// marks nothing.
TEST(StatementsMenu, ClickBelowTheLastRow)
{
    ResolutionFixture f;
    TFrmAnexos012_2016 menu;
    menu.resize(900, 900);
    menu.show();
    DM->CdsAux.close();
    DM->CdsAux.setCommandText("SELECT 1 AS X FROM RDB$DATABASE");
    f.db.exec("UPDATE CADCLI SET EMPRESA = 7");
    QWidget *viewport = menu.lstMensais->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 3));
    EXPECT_TRUE(f.prompter.texts().isEmpty());
    ASSERT_TRUE(DM->CdsAux.isActive());
    EXPECT_EQ(DM->CdsAux.fieldByName("EMPRESA").asInteger(), 7);
    for (int row = 0; row < StatementsMenu::kRowCount; ++row)
        EXPECT_FALSE(menu.rowMarked(row));

    // A real click on a row runs it.
    const QRect first = menu.lstMensais->visualItemRect(menu.lstMensais->topLevelItem(13));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(menu.rowMarked(13));
}

// A print that raises leaves no wait window behind; its error goes to the handler and
// the row takes no mark.
TEST(StatementsMenu, FailingPrint)
{
    ResolutionFixture f;
    f.db.exec("DROP TABLE PARAMORC");
    ReportCapture capture;
    auto logic = std::make_unique<StatementsMenu>(DM->CdsAux);
    fillStatementsMenuActions(*logic);
    QStringList errors;
    logic->setErrorReporter([&errors](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            errors << QString::fromUtf8(e.what());
        }
        EXPECT_FALSE(waitWindowShown());
    });
    TFrmAnexos012_2016 menu(std::move(logic));
    menu.show();
    menu.lstMensaisClick(4);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(menu.rowMarked(4));
    EXPECT_EQ(capture.count(), 0);
    EXPECT_FALSE(waitWindowShown());
}

} // namespace
} // namespace vqt

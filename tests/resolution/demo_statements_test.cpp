#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "resolution/frm_anexos_012_2016.h"
#include "resolution/frm_modelo23.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "resolution/tdm_quadro4.h"
#include "resolution/tdm_quadro5.h"
#include "resolution/tdm_quadro7.h"
#include "resolution_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;

// The demo installation as scripts/run makes it: the menu prints Quadros 02, 04, 05, 06
// and 07 with figures.
TEST(DemoStatements, EveryStatementPrintsFigures)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        dm.loadProgramValues();
        ReportCapture capture;
        TFrmAnexos012_2016 menu;
        for (const int row : { 1, 3, 4, 5 }) {
            menu.lstMensaisClick(row);
            EXPECT_TRUE(menu.rowMarked(row)) << row << prompter.texts().join(u'\n').toStdString();
        }
        EXPECT_EQ(capture.count(), 4);
        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'\n').toStdString();

        TdmQuadro4 q4;
        q4.abrir();
        // Y-2 in one unit, Y-1 in two, the year's inscriptions in four.
        EXPECT_EQ(q4.cdsRPagar.recordCount(), 7);
        EXPECT_FALSE(q4.cdsDepositos.isEmpty());

        TdmQuadro5 q5;
        ASSERT_TRUE(q5.Imprimir());
        EXPECT_EQ(q5.tituloA, TdmQuadro5::kTituloA + " 2150");
        EXPECT_EQ(q5.varItem[1].toString(), "320000.00");

        TDMQuadro06_012_2016 q6;
        ASSERT_TRUE(q6.calcular());
        EXPECT_GT(TDMQuadro06_012_2016::valor(q6.CdsBlocoA, 13).toDouble(), 50e6);
        EXPECT_GT(q6.RESULTADO_TRANSFERENCIA_FUNDEB.toDouble(), 0);

        TdmQuadro7 q7;
        ASSERT_TRUE(q7.Imprimir());
        EXPECT_GT(q7.ImpostosTotal.toDouble(), 50e6);
        EXPECT_GT(q7.Item10.toDouble(), 0);

        imprimirQuadro02("1", "2021");
        EXPECT_TRUE(capture.printed("PAPELARIA E INFORMÁTICA VALE DO SOL LTDA"));
    }
    setProgramFolder(QString());
}

} // namespace
} // namespace vqt

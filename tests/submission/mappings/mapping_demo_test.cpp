// The mapping screens and the converter open from the menu's registry on the demo exercise,
// and the five matchings fill the demo's codes from its court tables.
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "core/screen/screen_registry.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "submission/mappings/tdm_receita_vqt.h"
#include "submission/mappings/tdm_tipo_catec.h"
#include "submission/submission_screens.h"
#include "support/scripted_prompter.h"

#include <QDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

TEST(MappingScreens, OpenAndMatchOnTheDemoExercise)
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
        const std::pair<const char *, const char *> screens[] = { { "AcParFonRecurso", "GridFonCodigo" },
            { "AcParClassDespesa", "DBG" }, { "AcParClassReceita", "DBG" }, { "AcPraxConv", nullptr } };
        for (const auto &[action, gridName] : screens) {
            const ScreenEntry *entry = registry.find(QString::fromLatin1(action));
            ASSERT_NE(entry, nullptr) << action;
            EXPECT_EQ(entry->mode, ScreenMode::Modal);
            std::unique_ptr<QWidget> screen(entry->factory(nullptr));
            auto *dialog = qobject_cast<QDialog *>(screen.get());
            ASSERT_NE(dialog, nullptr) << action;
            dialog->show();
            if (gridName) {
                auto *grid = dialog->findChild<QTableView *>(QString::fromLatin1(gridName));
                ASSERT_NE(grid, nullptr) << action;
                EXPECT_GT(grid->model()->rowCount(), 0) << action;
            }
            dialog->close();
        }

        TDMTipoCATEC despesa(dm);
        despesa.Show();
        TDMReceitaVQT receita(dm);
        for (int i = 0; i < 5; ++i)
            prompter.answer(DialogButton::Yes);
        despesa.AutomaticoDespesa();
        despesa.AutomaticoFuncao();
        despesa.AutomaticoSubFuncao();
        receita.AutomaticoReceita();
        receita.PageControl2(1);
        receita.AutomaticoRetencao();
        auto value = [&dm](const char *sql) {
            const SqlRows rows = dm.Conexao.select(QString::fromLatin1(sql));
            return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
        };
        EXPECT_EQ(value("SELECT COD_VQT FROM TABCATEC WHERE CATEC = '3.3.90.30.01'"), QStringLiteral("3.3.90.30.00"));
        EXPECT_EQ(value("SELECT FUNCAO_VQT FROM TABFUNCAO WHERE FUNCAO = '10'"), QStringLiteral("10"));
        EXPECT_EQ(value("SELECT SUBFUNCAO_VQT FROM TABSUBFUNCAO WHERE SUBFUNCAO = '361'"), QStringLiteral("361"));
        EXPECT_EQ(value("SELECT COD_VQT FROM RECTAB WHERE CODRE = '1112.50.0.1.01'"), QStringLiteral("1112.50.01"));
        EXPECT_EQ(value("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 201"), QStringLiteral("001"));
        EXPECT_EQ(value("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 202"), QStringLiteral("005"));
    }
    setProgramFolder({});
    // Questions and success messages only: no refusal, no unreadable table.
    for (const QString &t : prompter.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("Sucesso")) || t.startsWith(QStringLiteral("O Relacionamento Automático")))
            << t.toStdString();
}

} // namespace
} // namespace vqt

// The mapping screens and the converter open from the menu's registry on the demo exercise,
// and the five matchings fill the demo's codes from its court tables.
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "core/dialogs/edit_mask.h"
#include "core/path_codes.h"
#include "core/screen/screen_registry.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "submission/mappings/mapping_checks.h"
#include "submission/mappings/tdm_receita_vqt.h"
#include "submission/mappings/tdm_tipo_catec.h"
#include "submission/submission_screens.h"
#include "support/scripted_prompter.h"

#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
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

        // Every court code of the mapping columns, by table and own code.
        const auto courtCodes = [&dm] {
            QStringList all;
            for (const char *sql : { "SELECT 'CATEC', CATEC, COD_VQT FROM TABCATEC",
                     "SELECT 'FUNCAO', FUNCAO, FUNCAO_VQT FROM TABFUNCAO",
                     "SELECT 'SUBFUNCAO', SUBFUNCAO, SUBFUNCAO_VQT FROM TABSUBFUNCAO",
                     "SELECT 'RECTAB', CODRE, COD_VQT FROM RECTAB",
                     "SELECT 'RECDIS', FICHA, SUBTIPO_VQT FROM RECDIS WHERE EXTRA = 'S'" }) {
                const SqlRows rows = dm.Conexao.select(QString::fromLatin1(sql));
                for (int i = 0; i < rows.size(); ++i)
                    all << rows.value(i, 0).toString() + u'|' + rows.value(i, 1).toString() + u'|'
                            + rows.value(i, 2).toString();
            }
            all.sort();
            return all;
        };
        const QStringList demoCodes = courtCodes();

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
        // The demo comes with the codes the matchings give (the court's files carry them
        // from the start): running them changes none.
        EXPECT_EQ(courtCodes(), demoCodes);
        auto value = [&dm](const char *sql) {
            const SqlRows rows = dm.Conexao.select(QString::fromLatin1(sql));
            return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
        };
        EXPECT_EQ(value("SELECT COD_VQT FROM TABCATEC WHERE CATEC = '3.3.90.30.01'"), QStringLiteral("3.3.90.30.00"));
        EXPECT_EQ(value("SELECT FUNCAO_VQT FROM TABFUNCAO WHERE FUNCAO = '10'"), QStringLiteral("10"));
        EXPECT_EQ(value("SELECT SUBFUNCAO_VQT FROM TABSUBFUNCAO WHERE SUBFUNCAO = '361'"), QStringLiteral("361"));
        EXPECT_EQ(value("SELECT COD_VQT FROM RECTAB WHERE CODRE = '1118.01.1.1.01'"), QStringLiteral("1.1.1.8.01.1.1.01"));
        EXPECT_EQ(value("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 201"), QStringLiteral("001")); // IRRF
        EXPECT_EQ(value("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 202"), QStringLiteral("014")); // alimony

        // Every nature the demo's lines, commitments and budget use is in the registry, none
        // cut short, and each got the court code of its own element.
        const auto rows = [&dm](const char *sql) { return dm.Conexao.select(QString::fromLatin1(sql)); };
        EXPECT_TRUE(rows("SELECT C FROM (SELECT CATEC AS C FROM DESDIS UNION SELECT CATEC FROM DESPES "
                         "UNION SELECT CATEC_ANT FROM DESPES UNION SELECT CATEC FROM DESORC) X "
                         "WHERE C IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TABCATEC T WHERE T.CATEC = X.C)")
                        .isEmpty());
        const SqlRows natures = rows("SELECT CATEC, COD_VQT FROM TABCATEC WHERE CATEC LIKE '_._.%'");
        ASSERT_GE(natures.size(), 20);
        for (int i = 0; i < natures.size(); ++i) {
            const QString own = natures.text(i, "CATEC");
            EXPECT_EQ(own.size(), 12) << own.toStdString();
            EXPECT_EQ(natures.text(i, "COD_VQT").left(9), own.left(9)) << own.toStdString();
        }
        // Every function and subfunction of the lines is matched to itself.
        EXPECT_TRUE(rows("SELECT D.FICHA FROM DESDIS D LEFT JOIN TABFUNCAO F ON F.FUNCAO = D.FUNCAO "
                         "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = D.SUBFUNCAO WHERE D.FUNCAO IS NOT NULL "
                         "AND (F.FUNCAO_VQT IS DISTINCT FROM D.FUNCAO OR S.SUBFUNCAO_VQT IS DISTINCT FROM D.SUBFUNCAO)")
                        .isEmpty());
        // Every revenue the demo plans or receives has its court code, the same digits in
        // the court's 17-character form.
        EXPECT_TRUE(rows("SELECT R.FICHA FROM RECDIS R LEFT JOIN RECTAB T ON T.CODRE = R.CODRE "
                         "WHERE R.EXTRA = 'N' AND R.CODRE NOT LIKE '9%' AND T.COD_VQT IS NULL")
                        .isEmpty());
        const QRegularExpression courtForm(QStringLiteral("^\\d\\.\\d\\.\\d\\.\\d\\.\\d\\d\\.\\d\\.\\d\\.\\d\\d$"));
        const SqlRows revenues = rows("SELECT CODRENUMERO, COD_VQT FROM RECTAB WHERE COD_VQT IS NOT NULL");
        ASSERT_GE(revenues.size(), 30);
        for (int i = 0; i < revenues.size(); ++i) {
            const QString court = revenues.text(i, "COD_VQT");
            EXPECT_TRUE(courtForm.match(court).hasMatch()) << court.toStdString();
            EXPECT_EQ(QString(court).remove(u'.'), revenues.text(i, "CODRENUMERO")) << court.toStdString();
        }
        // Every source group and source of "Fonte Recurso" has the court's code, one that
        // the screen accepts and stores as it stands; and every budget line names one.
        const std::pair<const char *, CheckResult (*)(const QString &)> sourceTables[]
            = { { "SELECT FONGRUPO, FONGRUPOVQT FROM FONGRUPO", ChecaGrupoFonte },
                  { "SELECT FONCODIGO, FONCODIGOVQT FROM FONCODIGO", ChecaFonte } };
        for (const auto &[sql, check] : sourceTables) {
            const SqlRows sources = rows(sql);
            ASSERT_GE(sources.size(), 2) << sql;
            for (int i = 0; i < sources.size(); ++i) {
                const QString own = sources.value(i, 0).toString();
                const QString court = sources.value(i, 1).toString();
                const CheckResult accepted = check(court);
                EXPECT_TRUE(accepted.ok)
                    << sql << ": " << own.toStdString() << " '" << court.toStdString() << "'";
                EXPECT_EQ(accepted.value, court) << own.toStdString();
            }
        }
        EXPECT_TRUE(
            rows("SELECT D.FICHA FROM DESDIS D LEFT JOIN FONGRUPO G ON G.FONGRUPO = D.FONGRUPO "
                 "LEFT JOIN FONCODIGO C ON C.FONCODIGO = D.FONCODIGO "
                 "WHERE D.EXTRA = 'N' AND (G.FONGRUPO IS NULL OR C.FONCODIGO IS NULL OR D.FONINDUSO IS NULL)")
                .isEmpty());
    }
    setProgramFolder({});
    // Questions and success messages only: no refusal, no unreadable table.
    for (const QString &t : prompter.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("Sucesso")) || t.startsWith(QStringLiteral("O Relacionamento Automático")))
            << t.toStdString();
}

// A court code typed into the masks of "Classif. Receita" and "Classif. Despesa" is a
// code of the demo's court tables, stored as the table writes it: every code of the
// tables, its digits typed into the screen's mask, reads back unchanged.
TEST(MappingScreens, DemoCourtCodesTypedIntoTheMasksStayTheSame)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        const std::pair<const char *, const char *> tables[]
            = { { "VQTZQ_RECEITAS_2019.XML", "9.9.9.9.99.9.9.99;1;_" }, { "VQTZQ_DESPESAS_2018.XML", "9.9.99.99.99;1;_" } };
        for (const auto &[file, mask] : tables) {
            MemTable table;
            table.loadFromFile(RetornaCaminho(QStringLiteral("TD")) + QLatin1String(file));
            ASSERT_FALSE(table.isEmpty()) << file;
            QLineEdit edit;
            edit.setInputMask(qtInputMask(QLatin1String(mask)));
            for (table.first(); !table.eof(); table.next()) {
                const QString code = table.fieldByName(QStringLiteral("Codigo")).asString();
                edit.clear();
                edit.setCursorPosition(0);
                QTest::keyClicks(&edit, QString(code).remove(u'.'));
                EXPECT_EQ(edit.text(), code) << file;
            }
        }
    }
    setProgramFolder({});
}

} // namespace
} // namespace vqt

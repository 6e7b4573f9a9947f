#include "annexes/rreo/tdm_rreo_anexo3.h"
#include "platform/db/sql_script_runner.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// The demo revenue in both exercises gives a plausible annex: positive net current revenue,
// row 29 = row 1 - row 25, months of both exercises filled.
TEST(DemoRevenue, ComputesAPlausibleAnnex3)
{
    FixtureDb db(FixtureDb::Options { 2022, false, false });
    db.insertClient();
    Connection &previous = db.createPreviousExercise();
    previous.exec(QStringLiteral("INSERT INTO CADCLI (EMPRESA, MEXER, EST) VALUES (1, '2021', 'SP')"));
    const QString script = QStringLiteral(VQT_SOURCE_DIR "/db/demo/revenue.sql");
    SqlScriptRunner::runFile(db.connection(), script);
    SqlScriptRunner::runFile(previous, script);

    test::ScriptedPrompter prompter;
    TDM_RREO_ANEXO3 annex(db.connection(), &previous, QStringLiteral("06"), QStringLiteral("S"), true, 1);
    ASSERT_TRUE(annex.CALCULA_ANEXO3(false, QString(), false)) << annex.outcome().message.toStdString();
    const AnnexWorkTable &rows = annex.workTable();
    const double rcl = rows.valueOf(29, QStringLiteral("TOTAL"));
    EXPECT_GT(rcl, 50000000.0);
    EXPECT_LT(rcl, 90000000.0);
    EXPECT_DOUBLE_EQ(
        rcl, rows.valueOf(1, QStringLiteral("TOTAL")) - rows.valueOf(25, QStringLiteral("TOTAL")));
    EXPECT_EQ(rows.valueOf(16, QStringLiteral("MES12")), 2000000.0); // June's FPM
    EXPECT_GT(rows.valueOf(16, QStringLiteral("MES1")), 0.0); // July of the previous year
    EXPECT_GT(rows.valueOf(28, QStringLiteral("TOTAL")), 0.0);
    EXPECT_GT(rows.valueOf(33, QStringLiteral("TOTAL")), 0.0);
    EXPECT_TRUE(prompter.texts().isEmpty());
}

} // namespace
} // namespace vqt

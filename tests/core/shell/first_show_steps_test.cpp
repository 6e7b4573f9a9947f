/*
 * Runs the program's first-show steps over a fixture database and data module, with a scripted
 * prompter that records each message it is given. Each fixture test reads the outcome in three
 * places: the returned FirstShowResult, the globals vExercicio and vEstado, and whether the
 * current and previous-exercise connections are open. The migration tests seed NOTA rows and check
 * two things about MigraChavesNotas: how it moves the digits of CHAVE_NOTA into NFE_CHAVE_ACESSO,
 * and how many rows it reports as changed.
 */
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/shell/first_show_steps.h"
#include "core/shell/invoice_key_migration.h"
#include "platform/db/connection.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// The warning expected when the previous exercise's database is not found; its wording must match
// exactly.
const QString kNoPrevious
    = "Não foi encontrado a base de dados do ano anterior, algumas informações podem ficar "
      "incompletas. Verifique!";

class FirstShow : public testing::Test
{
protected:
    // Writes a minimal 2019 court revenue table definition so the first-show file check finds it.
    // The test that ends the program removes it again.
    void SetUp() override
    {
        QFile table(db.tabdefDir() + "VQTZQ_RECEITAS_2019.XML");
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"/>");
    }

    // Uses a fresh data module per call. The globals and the open state of both connections are
    // read before the module goes out of scope. The default argument list is the program name
    // alone.
    FirstShowResult run(const QStringList &arguments = { "vqtzq8" })
    {
        FixtureDm dm(db);
        const FirstShowResult r = runFirstShowSteps(dm.dm(), arguments);
        year = vExercicio;
        state = vEstado;
        previousConnected = dm->ConexaoAnt.isOpen();
        currentConnected = dm->Conexao.isOpen();
        return r;
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
    // -1 and "?" match no expected result, so a check passes only if run() set them.
    int year = -1;
    QString state = "?";
    bool previousConnected = false;
    bool currentConnected = false;
};

TEST_F(FirstShow, EmptyClientTableGivesYearZeroAndWarnsOfThePreviousExercise)
{
    db.createPreviousExercise(); // ZOLT2018.FDB exists, but year 0 looks for ZOLT-1.FDB
    const FirstShowResult r = run();
    EXPECT_FALSE(r.endProgram);
    // With no client row, the year and state fall back to 0 and an empty string.
    EXPECT_EQ(year, 0);
    EXPECT_EQ(state, "");
    EXPECT_FALSE(previousConnected);
    EXPECT_TRUE(currentConnected);
    // Exactly one prompt is shown: the warning, as a plain message. The display name is set all
    // the same.
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, test::ShownPrompt::Kind::Message);
    EXPECT_EQ(prompter.texts(), QStringList { kNoPrevious });
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), tituloAplicacao());
    EXPECT_TRUE(tituloAplicacao().startsWith("VQT/ZQ (Vrs: 8."));
}

TEST_F(FirstShow, ClientRowAndPreviousExerciseConnectWithoutWarning)
{
    // MEXER gives the year and EST the state. With the previous exercise's database present, the
    // previous connection opens and nothing is shown.
    db.insertClient({ { "MEXER", "2019" }, { "EST", "SP" } });
    db.createPreviousExercise();
    const FirstShowResult r = run();
    EXPECT_EQ(year, 2019);
    EXPECT_EQ(state, "SP");
    EXPECT_TRUE(previousConnected);
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_FALSE(r.designMode);
}

TEST_F(FirstShow, MissingCourtRevenueTableEndsTheProgramWithItsMessage)
{
    db.insertClient();
    QFile::remove(db.tabdefDir() + "VQTZQ_RECEITAS_2019.XML");
    // A two-character key of digits, which the migration tests show would be moved and emptied. It
    // is read back at the end of the test.
    db.exec("INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA) VALUES (1, 1, '12')");
    // "design" is given, yet the missing file still ends the program.
    const FirstShowResult r = run({ "vqtzq8", "design" });
    EXPECT_TRUE(r.endProgram);
    ASSERT_EQ(prompter.shown().size(), 2); // the previous exercise's warning first
    const test::ShownPrompt &box = prompter.shown()[1];
    EXPECT_EQ(box.kind, test::ShownPrompt::Kind::Box);
    EXPECT_EQ(box.caption, "Atenção");
    EXPECT_EQ(box.icon, MessageKind::Warning);
    // The message names the full path and joins its two lines with a carriage return.
    EXPECT_EQ(box.text,
        "Arquivo " + db.tabdefDir()
            + "VQTZQ_RECEITAS_2019.XML não Encontrado!!!\rO Sistema será Finalizado!!!");
    // Nothing after the check ran.
    EXPECT_EQ(db.query("SELECT CHAVE_NOTA FROM NOTA").first().text("CHAVE_NOTA"), "12");
}

TEST_F(FirstShow, DesignModeOnlyWithTheExactSecondArgument)
{
    db.insertClient();
    db.createPreviousExercise();
    // Only a second argument exactly equal to "design" counts; the same word as a third argument
    // does not.
    const std::pair<QStringList, bool> cases[] = {
        { { "vqtzq8", "design" }, true },
        { { "vqtzq8", "Design" }, false },
        { { "vqtzq8", "DESIGN" }, false },
        { { "vqtzq8" }, false },
        { { "vqtzq8", "x", "design" }, false },
    };
    // One data module serves every case.
    FixtureDm dm(db);
    for (const auto &[arguments, expected] : cases)
        EXPECT_EQ(runFirstShowSteps(dm.dm(), arguments).designMode, expected)
            << arguments.join(' ').toStdString();
}

TEST(InvoiceKeyMigration, MovesDigitsEmptiesTheOldKeyAndFindsNothingTheSecondTime)
{
    FixtureDb db;
    db.execScript(
        "INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO) VALUES (1, 1, '7', NULL);"
        "INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO) "
        "  VALUES (1, 2, '3519.0112-3456/7800 0199.55', NULL);"
        "INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO) VALUES (2, 1, 'NF-e -', '35190111');"
        "INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO) VALUES (2, 2, NULL, '999');"
        "INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO) VALUES (3, 1, '', '888');");
    // Two rows change. (1,2) has digits in its key. (2,1) has none, so its key is only emptied.
    // The one-character, null and empty keys are left alone.
    EXPECT_EQ(MigraChavesNotas(db.connection()), 2);

    const SqlRows rows
        = db.query("SELECT PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO FROM NOTA ORDER BY 1, 2");
    const auto at = [&rows](int i, const char *column) { return rows.value(i, column); };
    EXPECT_EQ(at(0, "CHAVE_NOTA"), "7"); // one character: untouched
    EXPECT_TRUE(at(0, "NFE_CHAVE_ACESSO").isNull());
    // Worked: '3519.0112-3456/7800 0199.55' keeps only its digits, 3519011234567800019955.
    EXPECT_EQ(at(1, "NFE_CHAVE_ACESSO"), "3519011234567800019955");
    EXPECT_EQ(at(1, "CHAVE_NOTA"), "");
    EXPECT_EQ(at(2, "NFE_CHAVE_ACESSO"), "35190111"); // no digits: the stored key stays
    EXPECT_EQ(at(2, "CHAVE_NOTA"), "");
    EXPECT_EQ(at(3, "NFE_CHAVE_ACESSO"), "999");
    EXPECT_EQ(at(4, "NFE_CHAVE_ACESSO"), "888");

    // The keys are now empty or one character long, so nothing is left to migrate.
    EXPECT_EQ(MigraChavesNotas(db.connection()), 0);
}

TEST(InvoiceKeyMigration, EachInvoiceOfOneLiquidationKeepsItsOwnKey)
{
    FixtureDb db;
    // Three invoices share PKEMP 1 and NUMSUB 1 and are told apart by NOTA.
    db.execScript(
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, CHAVE_NOTA) VALUES (1, 1, '10', '3519-0111');"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, CHAVE_NOTA) VALUES (1, 1, '11', '3519-0222');"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, CHAVE_NOTA, NFE_CHAVE_ACESSO) VALUES (1, 1, '12', NULL, '777');");
    // Only the two rows with a key change; the third has a null key.
    EXPECT_EQ(MigraChavesNotas(db.connection()), 2);
    const SqlRows rows = db.query("SELECT NOTA, CHAVE_NOTA, NFE_CHAVE_ACESSO FROM NOTA ORDER BY NOTA");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.value(0, "NFE_CHAVE_ACESSO"), "35190111");
    EXPECT_EQ(rows.value(1, "NFE_CHAVE_ACESSO"), "35190222");
    EXPECT_EQ(rows.value(2, "NFE_CHAVE_ACESSO"), "777");
    EXPECT_EQ(rows.value(0, "CHAVE_NOTA"), "");
    EXPECT_EQ(rows.value(1, "CHAVE_NOTA"), "");
    // A null key stays null; only migrated keys become empty strings.
    EXPECT_TRUE(rows.value(2, "CHAVE_NOTA").isNull());
}

} // namespace
} // namespace vqt

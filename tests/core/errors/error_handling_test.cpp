// The application hooks: TrataErroBanco and the exception handler over a real DM.
#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/program_end.h"
#include "platform/db/db_error.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/program_end_recorder.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// With a real database and data module, a deadlock message must roll back the open transaction,
// show exactly one box, and make exactly one program-end request, which the recorder counts.
TEST(TrataErroBanco, DeadlockRollsBackShowsAndEndsTheProgram)
{
    FixtureDb db;
    FixtureDm dm(db);
    test::ScriptedPrompter prompter;
    test::ProgramEndRecorder end;
    TransDesc.start();
    // The row is inserted inside TransDesc's transaction, so an empty TABEMPRESA afterwards proves
    // that the rollback undid it.
    DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));

    // Both the true result and the transaction being closed are expected after the call.
    EXPECT_TRUE(TrataErroBanco(QStringLiteral("deadlock - update conflicts with concurrent update")));
    EXPECT_FALSE(TransDesc.inTransaction());
    EXPECT_TRUE(db.query(QStringLiteral("SELECT * FROM TABEMPRESA")).isEmpty());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(prompter.shown()[0].text.startsWith(
        QString::fromUtf8("Ocorreram Problemas e o sistema será finalizado!")));
    EXPECT_EQ(end.requests(), 1);
}

// The lock fields go into the client row and the discount setting is stored with blanks around it,
// all before FixtureDm opens. The probe therefore reads them through the data module's connection,
// and the padded value still leads to the discount warning.
TEST(TrataErroBanco, ReadsTheLockAndTheDiscountSettingsThroughItsOwnConnection)
{
    FixtureDb db;
    db.insertClient({ { QStringLiteral("BLOQBANCO"), QStringLiteral("S") },
        { QStringLiteral("BLOQNOME"), QStringLiteral("ANA") },
        { QStringLiteral("BLOQMSG"), QString::fromUtf8("fechamento do mês") } });
    db.exec(QStringLiteral(
        "INSERT INTO CONFIG_ZOLT (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', 'RECEITA_DETALHE', ' N ')"));
    FixtureDm dm(db);
    test::ScriptedPrompter prompter;
    test::ProgramEndRecorder end;

    TrataErroBanco(QString::fromUtf8("Operação não permitida, banco de dados bloqueado!"));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(prompter.shown()[0].text.contains(QString::fromUtf8(
        "Usuário responsável pelo bloqueio: ANA\rMensagem do usuário: fechamento do mês\r")));

    // Spaces between the parts of the name still match the discount pattern.
    TrataErroBanco(QStringLiteral("UNQ1_DESCON_DETALHE _RECEIT_DESCON_DETALHE _DESCSUB _SUBORD"));
    ASSERT_EQ(prompter.shown().size(), 2);
    EXPECT_TRUE(
        prompter.shown()[1].text.startsWith(QString::fromUtf8("Violação de Chave Única de Detalhamento")));
    // Neither the lock box nor the discount box requests a program end.
    EXPECT_EQ(end.requests(), 0);
}

// Passing the DbError itself makes TrataErroBanco use the engine's text, so the shown text ends
// with that text uppercased, including its line and column.
TEST(TrataErroBanco, TakesTheEngineTextOfADatabaseError)
{
    FixtureDb db;
    FixtureDm dm(db);
    test::ScriptedPrompter prompter;
    try {
        DM->Conexao.select(QStringLiteral("SELECT NOPE FROM CADCLI"));
    } catch (const DbError &error) {
        TrataErroBanco(error);
    }
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(
        prompter.shown()[0].text.endsWith(QStringLiteral("COLUMN UNKNOWN\nNOPE\nAT LINE 1, COLUMN 8")));
}

// Without a handler, handleUncaughtException returns false. The handler is installed only because
// DiretorioIni calls the configuration lookup hook, which is cleared right after. A
// lost-connection error on a closed connection must leave it open again.
TEST(ExceptionHandler, InstalledThroughTheConfigurationLookupAndReconnects)
{
    FixtureDb db;
    FixtureDm dm(db);
    test::ScriptedPrompter prompter;
    removeExceptionHandler();
    EXPECT_FALSE(handleUncaughtException(std::make_exception_ptr(AppError(QStringLiteral("x")))));

    setConfigLookupHook(&InstalaTratadorExcecao);
    DiretorioIni();
    setConfigLookupHook({});
    EXPECT_TRUE(handleUncaughtException(std::make_exception_ptr(AppError(QStringLiteral("falhou")))));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text, QStringLiteral("O seguinte erro ocorreu...\rErro:falhou"));

    DM->Conexao.close();
    EXPECT_TRUE(handleUncaughtException(
        std::make_exception_ptr(std::runtime_error("Unable to complete network request to host \"srv\"."))));
    EXPECT_TRUE(DM->Conexao.isOpen());
    // Removed so that later tests do not inherit a global handler.
    removeExceptionHandler();
}

// reportException shows its explanation even when no handler is installed.
TEST(ExceptionHandler, ReportedExceptionsAreExplainedAlsoWithoutAnInstalledHandler)
{
    test::ScriptedPrompter prompter;
    removeExceptionHandler();
    reportException(std::make_exception_ptr(AppError(QStringLiteral("falhou"))));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text, QStringLiteral("O seguinte erro ocorreu...\rErro:falhou"));
}

} // namespace
} // namespace vqt

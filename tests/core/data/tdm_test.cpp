/*
 * Tests the data module that FixtureDm brings up over a FixtureDb. The tests cover which
 * connections it opens and with what settings, the client values it loads into the globals
 * vExercicio and vEstado, and how it reports a missing exercise database. Rows written before
 * FixtureDm is built are read at start-up. Rows written afterwards are read only through an
 * explicit loadProgramValues call. The rest covers the previous-exercise connection, the login
 * read from ZOLT.INI, familyConnectionSettings path handling, and the TransDesc descriptor, which
 * works on DM->Conexao.
 */
#include "core/conversion_error.h"
#include "core/data/family_login.h"
#include "core/data/tdm.h"
#include "core/errors/exception_translation.h"
#include "core/program_end.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction_guard.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/program_end_recorder.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(TDM, ConnectsTheExerciseFromZoltIniAndLoadsTheClient)
{
    FixtureDb db;
    // Inserted before FixtureDm, so the start-up load already sees this client row.
    db.insertClient({ { QStringLiteral("CLNT1"), QString::fromUtf8("CÂMARA MUNICIPAL") } });
    FixtureDm dm(db);

    // FixtureDm points the global DM at its own module, and the rest of the test reads through DM.
    EXPECT_EQ(DM, &dm.dm());
    EXPECT_TRUE(DM->Conexao.isOpen());
    EXPECT_EQ(DM->Conexao.settings().database, db.databasePath());
    // The current connection trims CHAR values, but the previous-exercise connection checked
    // further down does not.
    EXPECT_TRUE(DM->Conexao.settings().trimChar);
    EXPECT_EQ(DM->Conexao.settings().characterSet, QStringLiteral("UTF8"));
    // Only the current exercise is opened at start-up; the other two connections stay closed until
    // asked for.
    EXPECT_FALSE(DM->ConexaoAnt.isOpen());
    EXPECT_FALSE(DM->ConexaoPCASP.isOpen());
    // The client year is kept both as text here and as the integer vExercicio, 2019 in each.
    EXPECT_EQ(DM->CadCli->Exercicio(), QStringLiteral("2019"));
    EXPECT_EQ(DM->CadCli->CLNT1(), QString::fromUtf8("CÂMARA MUNICIPAL"));
    EXPECT_EQ(vExercicio, 2019);
    EXPECT_EQ(vEstado, QStringLiteral("SP"));
    // TransDesc is bound to the current connection, so its transactions cover what DM->Conexao
    // runs.
    EXPECT_EQ(TransDesc.connection(), &DM->Conexao);
}

TEST(TDM, EmptyClientTableGivesYearZero)
{
    FixtureDb db;
    FixtureDm dm(db);
    // An empty CADCLI raises no error: the year falls to 0 and the state and exercise text stay
    // empty.
    EXPECT_EQ(vExercicio, 0);
    EXPECT_EQ(vEstado, QString());
    EXPECT_EQ(DM->CadCli->Exercicio(), QString());
}

TEST(TDM, AClientYearThatIsNoNumberIsAConversionError)
{
    FixtureDb db;
    FixtureDm dm(db);
    // The row is inserted after start-up, so only the explicit loadProgramValues call below reads
    // "20x9".
    db.insertClient({ { QStringLiteral("MEXER"), QStringLiteral("20x9") } });
    try {
        DM->loadProgramValues();
        FAIL() << "no error";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("'20x9' não é um valor inteiro válido"));
    }
    // Explained by the application-wide handler as invalid data.
    const ErrorReport report = translateException(
        describeException(std::make_exception_ptr(ConversionError(QStringLiteral("'20x9'")))));
    // A ConversionError is turned into exactly one box, whose text opens with the invalid-data
    // heading and a carriage return.
    ASSERT_EQ(report.boxes.size(), 1);
    EXPECT_TRUE(report.boxes[0].text.startsWith(QString::fromUtf8("Data ou Número Inválido.\r")));
}

TEST(TDM, MissingDatabaseShowsTheMessageAndEndsTheProgram)
{
    struct Case
    {
        const char *name;
        std::function<void(FixtureDb &)> breakIt;
    };
    // Each case breaks the fixture before the module starts: the year in ZOLT.INI points to a year
    // other than the fixture's 2019, the year is removed, or the database file is renamed away.
    const Case cases[] = {
        { "another year",
            [](FixtureDb &db) {
                db.setIniValue(QStringLiteral("ZOLT"), QStringLiteral("Ano"), QStringLiteral("2030"));
            } },
        { "no year",
            [](FixtureDb &db) { db.removeIniValue(QStringLiteral("ZOLT"), QStringLiteral("Ano")); } },
        { "file gone",
            [](FixtureDb &db) {
                // The fixture's own connection is closed before the file is renamed.
                db.connection().close();
                ASSERT_TRUE(QFile::rename(db.databasePath(), db.databasePath() + u".old"));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDb db;
        c.breakIt(db);
        // The prompter and the recorder exist before FixtureDm, so they capture the box and the
        // end request raised during start-up.
        test::ScriptedPrompter prompter;
        test::ProgramEndRecorder end;
        FixtureDm dm(db);

        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].text,
            QString::fromUtf8("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
        EXPECT_EQ(prompter.shown()[0].caption, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(prompter.shown()[0].icon, MessageKind::Error);
        // The failure ends in one end request, the connection left closed and no client loaded.
        EXPECT_EQ(end.requests(), 1);
        EXPECT_TRUE(programEndRequested());
        EXPECT_FALSE(DM->Conexao.isOpen());
        EXPECT_EQ(DM->CadCli->Exercicio(), QString());
    }
}

TEST(TDM, PreviousExerciseConnectsBesideTheCurrentOneWhenPresent)
{
    FixtureDb db;
    FixtureDm dm(db);
    // With only the 2019 database present, the previous exercise is not found, and connecting to
    // it throws DbError.
    EXPECT_FALSE(TDM::TestaConexao(QStringLiteral("ZOLT2018.FDB"), QStringLiteral("DA")));
    EXPECT_THROW(DM->connectConexaoAnt(), DbError);
    EXPECT_FALSE(DM->ConexaoAnt.isOpen());

    // This row marks the previous database, so the later selects can tell the two connections
    // apart.
    db.createPreviousExercise().exec(
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'ANTERIOR')"));
    EXPECT_TRUE(TDM::TestaConexao(QStringLiteral("ZOLT2018.FDB"), QStringLiteral("DA")));
    // The second argument picks where the file is looked for: "DA" for the previous exercise's
    // file, "D" for the current one's.
    EXPECT_TRUE(TDM::TestaConexao(QStringLiteral("ZOLT2019.FDB"), QStringLiteral("D")));
    DM->connectConexaoAnt();
    EXPECT_TRUE(DM->ConexaoAnt.isOpen());
    EXPECT_TRUE(DM->Conexao.isOpen()); // separate connections: the current one stays
    EXPECT_EQ(DM->ConexaoAnt.settings().database, db.previousDatabasePath());
    EXPECT_FALSE(DM->ConexaoAnt.settings().trimChar);
    EXPECT_EQ(
        DM->ConexaoAnt.select(QStringLiteral("SELECT NOME FROM TABEMPRESA")).text(0, QStringLiteral("NOME")),
        QStringLiteral("ANTERIOR"));
    // The marker row is absent here, so the two connections reach different files.
    EXPECT_TRUE(DM->Conexao.select(QStringLiteral("SELECT NOME FROM TABEMPRESA")).isEmpty());
}

TEST(TDM, LoginComesFromZoltIniAndNeverShowsInErrors)
{
    FixtureDb db;
    const QString secret = QStringLiteral("s3nha-da-casa");
    // The password is read from this key of the ZOLT section, which is why the overridden value
    // shows up in the settings.
    db.setIniValue(QStringLiteral("ZOLT"), QString::fromLatin1(kLoginPasswordKey), secret);
    FixtureDm dm(db);
    EXPECT_EQ(DM->Conexao.settings().user, QStringLiteral("KWDZOLT8"));
    EXPECT_EQ(DM->Conexao.settings().password, secret);
    try {
        // The secret is written into the failing SQL text itself, so both the message and the
        // details are checked against a statement that contains it.
        DM->Conexao.select(QStringLiteral("SELECT '%1' FROM TABELA_QUE_NAO_EXISTE").arg(secret));
        FAIL() << "no error";
    } catch (const DbError &error) {
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(secret));
        EXPECT_FALSE(error.details().contains(secret));
    }
}

TEST(FamilyConnectionSettings, LocalPathsBecomeNativeServerPathsStayForTheServer)
{
    FixtureDb db;
    ScopedProgramFolder folder(db.programDir());
    const struct
    {
        const char *database;
        const char *expected;
    } cases[] = {
        { "/dados/ARQ2019/ZOLT2019.FDB", "/dados/ARQ2019/ZOLT2019.FDB" },
        { "\\dados\\ARQ2019\\ZOLT2019.FDB", "/dados/ARQ2019/ZOLT2019.FDB" },
        { "srv:/dados/ARQ2019/ZOLT2019.FDB", "srv:/dados/ARQ2019/ZOLT2019.FDB" },
        { "srv:C:\\ZOLT_8\\DADOS\\ARQ2019\\ZOLT2019.FDB", "srv:C:\\ZOLT_8\\DADOS\\ARQ2019\\ZOLT2019.FDB" },
    };
    for (const auto &c : cases) {
        // Local paths, with either separator, come out with forward slashes. A path prefixed with
        // "srv:" is kept as written, backslashes included. The user and a non-empty password are
        // set for every input.
        const ConnectionSettings settings = familyConnectionSettings(QString::fromLatin1(c.database));
        EXPECT_EQ(settings.database, QString::fromLatin1(c.expected)) << c.database;
        EXPECT_EQ(settings.user, QStringLiteral("KWDZOLT8"));
        EXPECT_FALSE(settings.password.isEmpty());
    }
}

TEST(TransDesc, StartsOnlyWhenNoneIsActiveAndEndsWhateverIsActive)
{
    FixtureDb db;
    FixtureDm dm(db);
    // count runs through the fixture's own query rather than DM->Conexao, and the expectations
    // show it sees only committed rows.
    auto count = [&] {
        return db.query(QStringLiteral("SELECT COUNT(*) AS N FROM TABEMPRESA")).value(0, 0).toInt();
    };
    EXPECT_FALSE(TransDesc.inTransaction());
    EXPECT_TRUE(TransDesc.start());
    // start returns false while a transaction is active and leaves that transaction running.
    EXPECT_FALSE(TransDesc.start()); // one is active: not started again
    EXPECT_TRUE(TransDesc.inTransaction());
    DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));
    {
        // The guard joins the active transaction, and its commit does not end it, so the rollback
        // below still discards rows 1 and 2.
        TransactionGuard inner(DM->Conexao); // joins instead of failing
        EXPECT_FALSE(inner.ownsTransaction());
        DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'B')"));
        inner.commit();
    }
    EXPECT_EQ(count(), 0); // nothing visible before the commit
    EXPECT_TRUE(TransDesc.rollback());
    EXPECT_FALSE(TransDesc.inTransaction());
    EXPECT_EQ(count(), 0);

    TransDesc.start();
    DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'C')"));
    TransDesc.commit();
    // Only row 3 is committed at this point.
    EXPECT_EQ(count(), 1);

    // A transaction someone else began is ended by the descriptor as well.
    {
        TransactionGuard outer(DM->Conexao);
        DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (4, 'D')"));
        // start refuses because the guard's transaction is active, yet TransDesc.commit ends it;
        // the guard's own commit then throws. Rows 3 and 4 make the count 2.
        EXPECT_FALSE(TransDesc.start());
        TransDesc.commit();
        EXPECT_THROW(outer.commit(), DbError); // its owner learns it was ended elsewhere
    }
    EXPECT_EQ(count(), 2);
}

TEST(TDM, ClientDatasetsReadTheClientRowAndItsEntity)
{
    FixtureDb db;
    // The default client row has MEXER 2019 and the CLNT1 value checked at the end.
    db.insertClient();
    db.exec(QString::fromUtf8("INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, BAIRRO) "
                              "VALUES (1, 'Prefeitura de São João', 'Rua A, 1', 'Centro')"));
    FixtureDm dm(db);
    DM->qrCliente.open();
    EXPECT_EQ(DM->qrCliente.fieldByName(QStringLiteral("MEXER")).asString(), QStringLiteral("2019"));
    EXPECT_EQ(DM->qrCliente.fieldByName(QStringLiteral("MEXER")).def().size, 4);
    DM->cdscliente.open();
    // ENTIDADENOME carries TABEMPRESA's NOME, so cdscliente combines the client row with its
    // entity.
    EXPECT_EQ(DM->cdscliente.fieldByName(QStringLiteral("ENTIDADENOME")).asString(),
        QString::fromUtf8("Prefeitura de São João"));
    EXPECT_EQ(DM->cdscliente.fieldByName(QStringLiteral("BAIRRO")).asString(), QStringLiteral("Centro"));
    EXPECT_EQ(DM->cdscliente.fieldByName(QStringLiteral("CLNT1")).asString(),
        QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
}

TEST(TDM, DeadlockRollbackEndsEveryOpenTransaction)
{
    FixtureDb db;
    FixtureDm dm(db);
    TransDesc.start();
    DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));
    // The transaction TransDesc started is rolled back, and the uncommitted insert with it.
    DM->rollbackOpenTransactions();
    EXPECT_FALSE(TransDesc.inTransaction());
    EXPECT_TRUE(DM->Conexao.select(QStringLiteral("SELECT * FROM TABEMPRESA")).isEmpty());
}

} // namespace
} // namespace vqt

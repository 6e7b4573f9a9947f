// The application-wide handler's translation, and the engine codes told from real engine
// errors of an exercise database.
#include "core/app_error.h"
#include "core/errors/engine_error_codes.h"
#include "core/errors/exception_translation.h"
#include "platform/db/db_error.h"
#include "platform/memtable/mem_table_error.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vqt {
namespace {

// Runs sql expecting the engine to reject it and returns the caught DbError; text starting with
// SELECT goes through query, anything else through exec. If nothing is thrown, the test is marked
// failed and an empty DbError is returned so the caller can carry on.
DbError engineError(FixtureDb &db, const QString &sql)
{
    try {
        if (sql.startsWith(QStringLiteral("SELECT")))
            db.query(sql);
        else
            db.exec(sql);
    } catch (const DbError &error) {
        return error;
    }
    ADD_FAILURE() << "no error from " << sql.toStdString();
    return DbError({}, {});
}

// Each statement fails in its own way against the schema made here or the fixture's CADCLI;
// engineErrorCode must give the listed code, or 0 where the error is not among the codes it knows.
TEST(EngineErrorCodes, AreToldFromTheEnginesMessages)
{
    FixtureDb db;
    db.execScript(QStringLiteral("CREATE TABLE PAI (ID INTEGER NOT NULL PRIMARY KEY);\n"
                                 "CREATE TABLE FILHO (ID INTEGER, PAI INTEGER, CONSTRAINT FK_FILHO_PAI "
                                 "FOREIGN KEY (PAI) REFERENCES PAI (ID));\n"
                                 "CREATE EXCEPTION E_REGRA 'regra violada';\n"));
    // Row 1 now exists, so inserting it again fails on the primary key, while FILHO's reference to
    // 9 has no parent row.
    db.exec(QStringLiteral("INSERT INTO PAI VALUES (1)"));
    const struct
    {
        const char *sql;
        qint64 code;
    } cases[] = {
        { "INSERT INTO FILHO VALUES (1, 9)", 335544466 },
        { "INSERT INTO PAI VALUES (1)", 335544665 },
        { "INSERT INTO CADCLI (EST) VALUES ('SPX')", 335544321 },
        { "EXECUTE BLOCK AS BEGIN EXCEPTION E_REGRA; END", 335544517 },
        { "SELECT * FROM TABELA_X", 0 }, // "Table unknown": not in the table
        { "SELECT 1/0 FROM RDB$DATABASE", 335544321 }, // its primary code, as the engine reports it
        { "SELECT CAST('abc' AS INTEGER) FROM RDB$DATABASE", 0 },
    };
    for (const auto &c : cases) {
        const DbError error = engineError(db, QString::fromLatin1(c.sql));
        // The statement and the engine's text are printed on failure to show which error actually
        // came back.
        EXPECT_EQ(engineErrorCode(error), c.code) << c.sql << "\n" << error.databaseText().toStdString();
    }
    // engineText keeps the whole engine message, with line feeds between the pieces and the
    // position at the end.
    EXPECT_EQ(engineText(engineError(db, QStringLiteral("SELECT * FROM TABELA_X"))),
        QStringLiteral("Table unknown\nTABELA_X\nAt line 1, column 15"));
}

// Every known code gets an information box captioned Atenção; some texts append the engine text
// passed in, and others leave it out.
TEST(MensagemErroIB, ExplainsTheCodesOfItsTable)
{
    const QString engine = QStringLiteral("[texto do motor]");
    const struct
    {
        qint64 code;
        QString text;
    } cases[] = {
        { 335544321, QString::fromUtf8("Expressão numérica inválida ou string truncada. Contate Suporte") },
        { 335544324,
            QString::fromUtf8("Endereço inválido para o Banco de dados. Conexão não está Ativa") + engine },
        { 335544402, QStringLiteral("Internal ERROR. ") + engine },
        { 335544415, QStringLiteral("Internal ERROR. ") + engine },
        { 335544451,
            QString::fromUtf8("A atualização atual conflita com outro processo na rede\rO Registro pode "
                              "estar sendo atualizado por outro Usuário") },
        { 335544466,
            QString::fromUtf8("Este registro não pode ser excluído porque\rExistem outros que dependem "
                              "dele e que não foram excluídos") },
        { 335544665, QString::fromUtf8("Chave Primária já existente. Regitro não pode ser duplicado") },
        { 335544741,
            QString::fromUtf8("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável "
                              "pela rede na \rlocalidade selecionada ou tente mais tarde.") },
        { 335544756, QString::fromUtf8("Erro deletando Usuário do Servidor Interbase") },
    };
    for (const auto &c : cases) {
        const auto box = MensagemErroIB(c.code, engine);
        ASSERT_TRUE(box) << c.code;
        EXPECT_EQ(box->caption, QString::fromUtf8("Atenção"));
        EXPECT_EQ(box->icon, MessageKind::Information);
        EXPECT_EQ(box->text, c.text) << c.code;
    }
    // A code outside the table gives an empty result, and the caller shows nothing.
    EXPECT_FALSE(MensagemErroIB(335544336, engine)); // not in the table: nothing is shown
    // The optional third argument supplies two contact lines, which end the text, each after a
    // carriage return.
    const auto corrupted = MensagemErroIB(
        335544404, engine, { QStringLiteral("Maria Suporte"), QStringLiteral("suporte@exemplo.gov.br") });
    ASSERT_TRUE(corrupted);
    EXPECT_TRUE(corrupted->text.endsWith(QStringLiteral("\rMaria Suporte\rsuporte@exemplo.gov.br")));
}

// Runs describeException and then translateException, so any exception_ptr can be checked end to
// end.
ErrorReport translate(const std::exception_ptr &error)
{
    return translateException(describeException(error));
}

// Database errors are translated either by engine code, as with the foreign-key insert, or by
// message. An unknown table or column becomes a structure error that quotes the extracted name;
// anything else gets the generic "O seguinte erro ocorreu" text.
TEST(AppExceptionTranslation, DatabaseErrorsByEngineCodeOrMessage)
{
    FixtureDb db;
    db.execScript(QStringLiteral("CREATE TABLE PAI (ID INTEGER NOT NULL PRIMARY KEY);\n"
                                 "CREATE TABLE FILHO (ID INTEGER, PAI INTEGER, CONSTRAINT FK_FILHO_PAI "
                                 "FOREIGN KEY (PAI) REFERENCES PAI (ID));\n"));
    // Shared by both structure texts; the tail after it differs between a missing table and a
    // missing field.
    const QString howTo = QString::fromUtf8(
        R"(Como: "Módulo Principal"- Menu "Utilitarios"-"Atualização da Base de Dados" !!!)");
    const struct
    {
        const char *sql;
        const char *caption;
        QString text;
    } cases[] = {
        { "INSERT INTO FILHO VALUES (1, 9)", "Atenção",
            QString::fromUtf8(
                "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que "
                "não foram excluídos") },
        { "SELECT * FROM TABELA_X", "ERRO DE ESTRUTURA",
            QString::fromUtf8("A Tabela \"TABELA_X\" não foi encontrada no banco de dados !! \rAtualize a "
                              "estrutura dos arquivos!!!\r")
                + howTo
                + QString::fromUtf8(
                    "\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
                    "tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site. ") },
        { "SELECT NOPE FROM CADCLI", "ERRO DE ESTRUTURA",
            QString::fromUtf8("O Campo \"NOPE\" não foi encontrado na tabela !! \rAtualize a estrutura dos "
                              "arquivos!!!\r")
                + howTo
                + QString::fromUtf8(
                    "\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
                    "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via "
                    "internet\" ou pelo site.") },
        { "SELECT CAST('abc' AS INTEGER) FROM RDB$DATABASE", "Atenção",
            QString::fromUtf8("O seguinte erro ocorreu...\rErro:conversion error from string \"abc\"") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const ErrorReport report
            = translate(std::make_exception_ptr(engineError(db, QString::fromLatin1(c.sql))));
        ASSERT_EQ(report.boxes.size(), 1);
        EXPECT_EQ(report.boxes[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(report.boxes[0].text, c.text);
        // No database error in this list asks for a reconnect.
        EXPECT_FALSE(report.reconnect);
    }
}

// Dataset errors are told apart by message: exactly "Key violation" versus a message that only
// contains it, a missing field whose dataset name is taken from before the colon, and a range
// error that turns PercConsumo into a readable label and adds percent signs.
TEST(AppExceptionTranslation, OtherExceptionsByClassAndMessage)
{
    const struct
    {
        const char *name;
        std::exception_ptr error;
        QString caption;
        QString text;
        // Defaults to false; only the lost-connection case expects a reconnect.
        bool reconnect = false;
    } cases[] = {
        { "whole key violation", std::make_exception_ptr(MemTableError(QStringLiteral("Key violation"))),
            QString::fromUtf8("Atenção"),
            QString::fromUtf8("Não foi possível inserir este Registro. Violação de Chave!!") },
        { "key violation inside",
            std::make_exception_ptr(MemTableError(QStringLiteral("Key violation in X"))),
            QString::fromUtf8("Atenção"),
            QString::fromUtf8(
                "Violação de chave primária! Código já existe! Verifique! \rKey violation in X") },
        { "field not found",
            std::make_exception_ptr(MemTableError(QStringLiteral("CdsAux: Field 'NOME' not found"))),
            QStringLiteral("ERRO DE ESTRUTURA"),
            QString::fromUtf8(
                "O Campo \"NOME\" não foi encontrado na tabela CdsAux!! \rAtualize a estrutura dos "
                "arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
                "de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a "
                "\"Definição das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela "
                "internet no site.") },
        { "required",
            std::make_exception_ptr(MemTableError(QStringLiteral("Field 'NOME' must have a value"))),
            QString::fromUtf8("Atenção"), QStringLiteral("O Campo 'NOME' deve ser preenchido!!") },
        { "range",
            std::make_exception_ptr(MemTableError(QStringLiteral(
                "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"))),
            QString::fromUtf8("Atenção"),
            QString::fromUtf8("O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de "
                              "Consumo>  deve estar entre  <0>  e  <100%>") },
        { "conversion", std::make_exception_ptr(std::invalid_argument("stoi")), QString::fromUtf8("Atenção"),
            QString::fromUtf8(
                "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                "permitida! O seguinte Erro Ocorreu:stoi") },
        { "program's own",
            std::make_exception_ptr(AppError(QString::fromUtf8("Não é possível criar o diretório: X"))),
            QString::fromUtf8("Atenção"),
            QString::fromUtf8("O seguinte erro ocorreu...\rErro:Não é possível criar o diretório: X") },
        { "lost connection",
            std::make_exception_ptr(std::runtime_error("Unable to complete network request")),
            QString::fromUtf8("Atenção"),
            QString::fromUtf8("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request"),
            true },
    };
    // Each case expects exactly one box; the two checks after the loop cover a table name with no
    // line feed and an empty dataset message.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ErrorReport report = translate(c.error);
        ASSERT_EQ(report.boxes.size(), 1);
        EXPECT_EQ(report.boxes[0].caption, c.caption);
        EXPECT_EQ(report.boxes[0].text, c.text);
        EXPECT_EQ(report.reconnect, c.reconnect);
    }
    // Without a line feed the table name runs to the end of the message.
    EXPECT_TRUE(translate(std::make_exception_ptr(std::runtime_error("Table unknown TABELA_X")))
                    .boxes[0]
                    .text.startsWith(QStringLiteral("A Tabela \"TABELA_X\" ")));
    // A dataset error with no text shows nothing.
    EXPECT_TRUE(translate(std::make_exception_ptr(MemTableError(QString()))).boxes.isEmpty());
}

} // namespace
} // namespace vqt

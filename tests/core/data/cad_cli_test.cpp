/*
 * Tests TCadCli against a fixture database. The constructor adds the CADCLI columns older
 * databases lack and loads the client row into typed getters. SetCampo and GetCampo write and read
 * single columns by name. FiltraDB builds the entity condition from the script number in VERSAO
 * and the entity passed to the constructor. Each test builds its own FixtureDb and fills CADCLI or
 * VERSAO before constructing TCadCli, because the checks read what the constructor loaded.
 */
#include "core/app_error.h"
#include "core/data/cad_cli.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Reads the CADCLI column names from the system table RDB$RELATION_FIELDS. TRIM is applied so that
// contains() can match plain names such as "SEMXML".
QStringList cadcliColumns(const FixtureDb &db)
{
    QStringList names;
    const SqlRows rows = db.query(QStringLiteral(
        "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CADCLI'"));
    for (const QVariantList &row : rows.data())
        names << row.at(0).toString();
    return names;
}

TEST(TCadCli, AddsTheColumnsOlderDatabasesLack)
{
    const QStringList newer = { QStringLiteral("SEMXML"), QStringLiteral("CICLO_PPA"),
        QStringLiteral("PCASP"), QStringLiteral("CIDADE_IBGE") };
    // Runs twice, once with all four newer columns dropped and once with only CIDADE_IBGE dropped.
    // Both runs must end with all four columns present.
    for (const QStringList &missing : { newer, QStringList { QStringLiteral("CIDADE_IBGE") } }) {
        SCOPED_TRACE(missing.join(u',').toStdString());
        FixtureDb db;
        for (const QString &column : missing)
            db.exec(QStringLiteral("ALTER TABLE CADCLI DROP ") + column);
        // Only these three columns get values, so the re-added columns read as NULL: Cidade_IBGE
        // comes back empty and PCASP false.
        db.exec(QStringLiteral("INSERT INTO CADCLI (MEXER, EST, CLNT1) VALUES ('2019', 'RO', 'ENTIDADE')"));

        // Nothing runs between the drops and the column checks except this constructor, so it
        // alone must add the missing columns.
        TCadCli client(db.connection(), -1);
        for (const QString &column : newer)
            EXPECT_TRUE(cadcliColumns(db).contains(column)) << column.toStdString();
        EXPECT_EQ(client.Exercicio(), QStringLiteral("2019"));
        EXPECT_EQ(client.Estado(), QStringLiteral("RO"));
        EXPECT_EQ(client.Cidade_IBGE(), QString());
        EXPECT_FALSE(client.PCASP());
    }
}

TEST(TCadCli, LoadsTheClientRowWithExactFlags)
{
    FixtureDb db;
    // SEMXML gets a lowercase "s" and PCASP an uppercase "S", so together they show that the flag
    // test is case-sensitive. CNPJ, CIDADE and Empresa are not passed here.
    db.insertClient({ { QStringLiteral("SEMXML"), QStringLiteral("s") },
        { QStringLiteral("PCASP"), QStringLiteral("S") }, { QStringLiteral("CICLO_PPA"), 2018 },
        { QStringLiteral("CONTROLE_RESERVA"), QStringLiteral("N") },
        { QStringLiteral("CIDADE_IBGE"), QStringLiteral("3550308") },
        { QStringLiteral("ENDERE"), QStringLiteral("Rua A") } });
    TCadCli client(db.connection(), -1);
    EXPECT_FALSE(client.SEMXML()); // only exactly "S" is true
    EXPECT_TRUE(client.PCASP());
    EXPECT_FALSE(client.CONTROLE_RESERVA());
    EXPECT_EQ(client.CICLO_PPA(), 2018);
    EXPECT_EQ(client.CNPJ(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(client.CIDADE(), QStringLiteral("CIDADE DE TESTE"));
    EXPECT_EQ(client.ENDERECO(), QStringLiteral("Rua A"));
    EXPECT_EQ(client.Cidade_IBGE(), QStringLiteral("3550308"));
    EXPECT_EQ(client.Empresa(), QStringLiteral("1"));
}

TEST(TCadCli, SetCampoBindsTheValueAndWritesNullForEmptyText)
{
    FixtureDb db;
    db.insertClient();
    TCadCli client(db.connection(), -1);
    // An apostrophe would break a value spliced into the SQL text, so reading it back unchanged
    // shows the value is bound.
    client.SetCampo(QStringLiteral("CLNT1"), QStringLiteral("O'Brien"));
    EXPECT_EQ(db.query(QStringLiteral("SELECT CLNT1 FROM CADCLI")).text(0, QStringLiteral("CLNT1")),
        QStringLiteral("O'Brien"));
    // The lowercase name still finds CLNT1, so the column lookup ignores case.
    EXPECT_EQ(client.GetCampo(QStringLiteral("clnt1")), QStringLiteral("O'Brien"));
    client.setTRAVA(QString());
    // An empty QString must be stored as NULL rather than as an empty string, which is what the
    // next check reads.
    client.SetCampo(QStringLiteral("CLNT1"), QString());
    EXPECT_TRUE(
        db.query(QStringLiteral("SELECT CLNT1 FROM CADCLI")).value(0, QStringLiteral("CLNT1")).isNull());
    // A name carrying extra SQL is refused with AppError instead of being run as part of the
    // UPDATE.
    EXPECT_THROW(client.SetCampo(QStringLiteral("CLNT1 = 'X', EST"), QStringLiteral("SP")), AppError);
}

TEST(TCadCli, GetCampoOfAMissingColumnNamesIt)
{
    FixtureDb db;
    db.insertClient();
    TCadCli client(db.connection(), -1);
    // FAIL is reached only when GetCampo returns instead of throwing.
    try {
        client.GetCampo(QStringLiteral("NAO_EXISTE"));
        FAIL() << "no error";
    } catch (const AppError &error) {
        // The whole message is compared, including the CRLF between its two sentences. It names
        // both the column and the table.
        EXPECT_EQ(error.message(),
            QString::fromUtf8("Campo: NAO_EXISTE não encontrado na tabela cadcli.\r\n"
                              "Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    }
}

TEST(TCadCli, FiltraDBGivesTheEntityConditionOfMultiEntityDatabases)
{
    const struct
    {
        int script;
        int entity;
        const char *alias;
        const char *conjunction;
        const char *expected;
    } cases[] = {
        { 15344, 3, "CADCLI", "WHERE", "  WHERE CADCLI.DB = 3 " },
        { 15344, 3, "", "AND", "  AND DB = 3 " },
        { 15344, 0, "A", "", " A.DB = 0 " },
        { 15343, 3, "CADCLI", "WHERE", "" },
        { 15344, -1, "CADCLI", "WHERE", "" },
    };
    // At script 15344, entity 3 gets a condition led by the conjunction and qualified by the alias
    // when one is given. Entity 0 is filtered too. Script 15343 or entity -1 gives an empty
    // string. The expected strings keep their exact spacing.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << " entity " << c.entity);
        FixtureDb db;
        // A fresh database per case leaves a single VERSAO row, which NROSCRIPT must echo back.
        db.exec(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (?)"), { c.script });
        TCadCli client(db.connection(), c.entity);
        EXPECT_EQ(client.FiltraDB(QString::fromLatin1(c.alias), QString::fromLatin1(c.conjunction)),
            QString::fromLatin1(c.expected));
        EXPECT_EQ(client.NROSCRIPT(), c.script);
    }
}

TEST(TCadCli, AnEntityOfAMultiEntityDatabaseReadsItsOwnRow)
{
    FixtureDb db;
    db.exec(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (16000)"));
    // Two client rows share the table, and entity 3 must read only the one with DB = 3.
    db.insertClient(
        { { QStringLiteral("DB"), 1 }, { QStringLiteral("CLNT1"), QStringLiteral("PREFEITURA") } });
    db.insertClient({ { QStringLiteral("DB"), 3 }, { QStringLiteral("CLNT1"), QStringLiteral("CÂMARA") },
        { QStringLiteral("EMPRESA"), 3 }, { QStringLiteral("TRAVA"), QStringLiteral("31/03") } });
    // EmpresaTipo is checked against this row, whose EMPRESA matches the client row's 3 and whose
    // TIPO is 2.
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'CÂMARA', 2)"));
    TCadCli client(db.connection(), 3);
    // At script 16000 with entity 3, the database counts as multi-entity.
    EXPECT_TRUE(client.EstruturaDB());
    EXPECT_EQ(client.CLNT1(), QString::fromUtf8("CÂMARA"));
    EXPECT_EQ(client.Empresa(), QStringLiteral("3"));
    EXPECT_EQ(client.EmpresaTipo(), QStringLiteral("2"));
    EXPECT_EQ(client.TRAVA(), QStringLiteral("31/03"));
    // The session context the multi-entity views read.
    EXPECT_EQ(db.query(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE"))
                  .value(0, 0)
                  .toString(),
        QStringLiteral("3"));
}

} // namespace
} // namespace vqt

// The generic tables (DM.CdsAux, DM.CdsAuxiliar) on a real exercise database.
#include "core/data/tdm.h"
#include "platform/db/db_error.h"
#include "platform/memtable/mem_table_error.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Seeds three TABEMPRESA rows of types 1, 2 and 11 before the FixtureDm is built from db. The
// queries below filter and sort on these rows.
class CdsAuxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"));
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (11, 'FUNDO', 11)"));
        dm = std::make_unique<FixtureDm>(db);
    }

    // Walks from first() to eof() collecting one field's text, so it leaves the cursor past the
    // last row.
    QStringList names(QueryTable &t, const char *field)
    {
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(QString::fromLatin1(field)).asString();
        return out;
    }

    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
};

TEST_F(CdsAuxTest, RunsRecursiveQueriesAndNamedParameters)
{
    QueryTable &t = DM->CdsAux;
    // The recursive query yields I = 1 through 5, so there are five records and the last one holds
    // 5.
    t.setCommandText(QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                                    "SELECT I + 1 FROM N WHERE I < 5) SELECT I FROM N"));
    t.open();
    EXPECT_EQ(t.recordCount(), 5);
    t.last();
    EXPECT_EQ(t.fieldByName(QStringLiteral("I")).asInteger(), 5);

    // Only :TIPO counts as a parameter. The text inside the quoted literal and after the line
    // comment does not, so open() succeeds with one value set.
    t.setCommandText(QStringLiteral("SELECT COALESCE(EMPRESA,0) ENTIDADE FROM TABEMPRESA WHERE TIPO = :TIPO "
                                    "AND NOME <> ':NAO_E_PARAMETRO' -- :NEM_ESTE\n"));
    // The lowercase name matches :TIPO. With TIPO 2, only the CÂMARA row (EMPRESA 2) is returned,
    // and it is read back through the lowercase alias.
    t.setParam(QStringLiteral("tipo"), 2);
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.fieldByName(QStringLiteral("entidade")).asInteger(), 2);

    // The table is closed before the value changes, so the next open() reruns the query. The
    // colon-prefixed name is accepted as well, and TIPO 11 returns EMPRESA 11.
    t.close();
    t.setParam(QStringLiteral(":TIPO"), 11);
    t.open();
    EXPECT_EQ(t.fieldByName(QStringLiteral("ENTIDADE")).asInteger(), 11);
}

TEST_F(CdsAuxTest, EachCommandTextStartsAFreshUse)
{
    QueryTable &t = DM->CdsAux;
    t.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA WHERE TIPO = :TIPO"));
    t.setParam(QStringLiteral("TIPO"), 1);
    t.open();
    t.setIndexFieldNames(QStringLiteral("NOME"));
    t.setFilter(QStringLiteral("EMPRESA = 1"));
    t.setFiltered(true);

    // Setting new command text must close the table and drop the index, filter and parameters that
    // the earlier use set.
    t.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.indexFieldNames(), QString());
    EXPECT_FALSE(t.filtered());
    EXPECT_FALSE(t.param(QStringLiteral("TIPO")).isValid());
    t.open();
    // Rows come back in ORDER BY EMPRESA order (1, 2, 11). The old NOME index would have given
    // CÂMARA, FUNDO, PREFEITURA, so this order shows the index is gone.
    EXPECT_EQ(names(t, "NOME"),
        (QStringList { QStringLiteral("PREFEITURA"), QString::fromUtf8("CÂMARA"), QStringLiteral("FUNDO") }));
}

TEST_F(CdsAuxTest, RefusedStatementsAndMissingParametersRaise)
{
    QueryTable &t = DM->CdsAux;
    t.setCommandText(QStringLiteral("SELECT * FROM TABELA_INEXISTENTE"));
    // A statement the database refuses raises DbError, and the table stays closed.
    EXPECT_THROW(t.open(), DbError);
    EXPECT_FALSE(t.isActive());
    t.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA WHERE TIPO = :TIPO"));
    try {
        t.open();
        FAIL() << "opened without a value for TIPO";
    } catch (const DbError &error) {
        // Opening without a value for :TIPO raises DbError, and the database's own text must name
        // the parameter.
        EXPECT_TRUE(error.databaseText().contains(QStringLiteral("TIPO"))) << error.what();
    }
}

TEST_F(CdsAuxTest, CharValuesAreTrimmedOnTheCurrentConnection)
{
    // CHAR(10) pads 'ab' to ten characters in the database, so reading back "ab" shows the value
    // is trimmed.
    db.exec(QStringLiteral("CREATE TABLE T_CHAR (C CHAR(10))"));
    db.exec(QStringLiteral("INSERT INTO T_CHAR VALUES ('ab')"));
    DM->CdsAuxiliar.setCommandText(QStringLiteral("SELECT C FROM T_CHAR"));
    DM->CdsAuxiliar.open();
    EXPECT_EQ(DM->CdsAuxiliar.fieldByName(QStringLiteral("C")).asString(), QStringLiteral("ab"));
}

// A query opened again types its fields from the layout kept for its text, the same as
// the first time; once a column's scale changes (here on another connection to the same
// database) it types them as the database has them now.
TEST_F(CdsAuxTest, ReopenedQueriesTypeTheirFieldsAsTheDatabaseHasThem)
{
    db.exec(QStringLiteral("CREATE TABLE T_SCALE (ID INTEGER NOT NULL, V NUMERIC(15,2), C CHAR(4))"));
    db.exec(QStringLiteral("INSERT INTO T_SCALE VALUES (1, 1234.56, 'x')"));
    QueryTable &t = DM->CdsAuxiliar;
    // Each call closes the table, sets the same text and reopens it, returning the field layout of
    // that open.
    const auto opened = [&t] {
        t.close();
        t.setCommandText(QStringLiteral("SELECT ID, V, C FROM T_SCALE"));
        t.open();
        return t.fieldDefs();
    };
    const std::vector<FieldDef> first = opened();
    const std::vector<FieldDef> again = opened();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name.toStdString());
        EXPECT_EQ(again[i].name, first[i].name);
        EXPECT_EQ(again[i].type, first[i].type);
        EXPECT_EQ(again[i].size, first[i].size);
        EXPECT_EQ(again[i].decimals, first[i].decimals);
        EXPECT_EQ(again[i].required, first[i].required);
    }
    // ID is NOT NULL, so it is required. V is NUMERIC(15,2), so it has two decimals.
    EXPECT_TRUE(again[0].required);
    EXPECT_EQ(again[1].decimals, 2);
    EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("V")).asFloat(), 1234.56);
    EXPECT_EQ(t.fieldByName(QStringLiteral("C")).asString(), QStringLiteral("x"));

    t.close();
    // The schema change is made through db, not through DM's connection, so the next open must see
    // the new scale rather than a layout kept from before.
    db.exec(QStringLiteral("ALTER TABLE T_SCALE ALTER COLUMN V TYPE NUMERIC(18,4)"));
    db.exec(QStringLiteral("UPDATE T_SCALE SET V = 1234.5678"));
    const std::vector<FieldDef> after = opened();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1].decimals, 4);
    // The value keeps all four decimals instead of being cut to the earlier two.
    EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("V")).asFloat(), 1234.5678);
}

// The invoice-key migration of start-up: index on the key, edit by findKey, apply.
TEST_F(CdsAuxTest, AppliesEditsToTheTableItReadsByItsPrimaryKey)
{
    db.exec(QStringLiteral("INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA) VALUES (10, 1, '35.19-01')"));
    db.exec(QStringLiteral("INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA) VALUES (10, 2, 'x')"));
    db.exec(QStringLiteral("INSERT INTO NOTA (PKEMP, NUMSUB, CHAVE_NOTA) VALUES (20, 1, '4-2')"));
    QueryTable &t = DM->CdsAux;
    t.setCommandText(QStringLiteral("select * from nota"));
    t.open();
    // Key fields are given lowercase and separated by a semicolon. findKey takes values in the
    // same order, pkemp then numsub.
    t.setIndexFieldNames(QStringLiteral("pkemp;numsub"));
    for (const auto &[pkemp, numsub, digits] :
        { std::tuple { 10, 1, "351901" }, std::tuple { 20, 1, "42" } }) {
        // Rows (10,1) and (20,1) are edited. Row (10,2) is left alone and keeps CHAVE_NOTA 'x'.
        ASSERT_TRUE(t.findKey({ pkemp, numsub }));
        t.edit();
        t.fieldByName(QStringLiteral("nfe_chave_acesso")).setAsString(QString::fromLatin1(digits));
        t.fieldByName(QStringLiteral("chave_nota")).setAsString(QString());
        t.post();
    }
    // With no error limit, the apply reports 0 failures, and afterwards no change is left pending.
    EXPECT_EQ(t.applyUpdates(-1), 0);
    EXPECT_EQ(t.changeCount(), 0);
    t.setIndexFieldNames(QString());
    t.close();

    const SqlRows rows = db.query(QStringLiteral(
        "SELECT PKEMP, NUMSUB, CHAVE_NOTA, NFE_CHAVE_ACESSO FROM NOTA ORDER BY PKEMP, NUMSUB"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.text(0, QStringLiteral("NFE_CHAVE_ACESSO")), QStringLiteral("351901"));
    // Setting CHAVE_NOTA to an empty string was written as NULL.
    EXPECT_TRUE(rows.value(0, QStringLiteral("CHAVE_NOTA")).isNull());
    EXPECT_EQ(rows.text(1, QStringLiteral("CHAVE_NOTA")), QStringLiteral("x"));
    EXPECT_EQ(rows.text(2, QStringLiteral("NFE_CHAVE_ACESSO")), QStringLiteral("42"));
}

TEST_F(CdsAuxTest, JoinedAndComputedFieldsAreNeverWritten)
{
    db.insertClient();
    QueryTable &t = DM->CdsAux;
    // NOME belongs to TABEMPRESA, CLNT1 comes from the joined CADCLI, and DEZ is computed, so only
    // NOME may reach the database.
    t.setCommandText(QStringLiteral("SELECT T.*, C.CLNT1, T.EMPRESA * 10 AS DEZ FROM TABEMPRESA T "
                                    "LEFT JOIN CADCLI C ON C.EMPRESA = T.EMPRESA"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("EMPRESA"), 1));
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("PREFEITURA MUNICIPAL"));
    t.fieldByName(QStringLiteral("CLNT1")).setAsString(QStringLiteral("OUTRO"));
    t.fieldByName(QStringLiteral("DEZ")).setAsInteger(99);
    t.post();
    EXPECT_EQ(t.applyUpdates(0), 0);
    EXPECT_EQ(db.query(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"))
                  .text(0, QStringLiteral("NOME")),
        QStringLiteral("PREFEITURA MUNICIPAL"));
    // The CADCLI row still holds the value it was inserted with, although CLNT1 was edited in the
    // table.
    EXPECT_EQ(db.query(QStringLiteral("SELECT CLNT1 FROM CADCLI")).text(0, QStringLiteral("CLNT1")),
        QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
}

TEST_F(CdsAuxTest, FailingRowsRollBackOrStayPendingByTheErrorLimit)
{
    QueryTable &t = DM->CdsAux;
    t.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("EMPRESA"), 1));
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO NOME"));
    t.post();
    t.append();
    // EMPRESA 2 already exists from SetUp, so this insert fails when applied.
    t.fieldByName(QStringLiteral("EMPRESA")).setAsInteger(2); // the key exists: refused
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("DUPLICADA"));
    t.post();
    auto nameOf1 = [&] {
        return db.query(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"))
            .text(0, QStringLiteral("NOME"));
    };

    // With an error limit of 0, the one failure throws and nothing is written, so both changes
    // stay pending.
    EXPECT_THROW(t.applyUpdates(0), MemTableError);
    EXPECT_EQ(nameOf1(), QStringLiteral("PREFEITURA")); // nothing written
    EXPECT_EQ(t.changeCount(), 2);

    // With no limit (-1), the good edit is written and the return value counts the one failure.
    EXPECT_EQ(t.applyUpdates(-1), 1);
    EXPECT_EQ(t.lastApplyErrors().size(), 1);
    EXPECT_EQ(nameOf1(), QStringLiteral("NOVO NOME")); // the good row is written
    EXPECT_EQ(t.changeCount(), 1); // the refused one stays pending
}

// The registries apply inside TransDesc: a rolled-back apply must leave every change
// pending, so the next save writes them all; a committed one makes them the baseline.
TEST_F(CdsAuxTest, WrittenRowsBecomeTheBaselineOnlyWhenTheirTransactionCommits)
{
    QueryTable &t = DM->CdsAux;
    t.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    t.open();
    // Editing right after open() changes the first row, which is EMPRESA 1 because of the ORDER
    // BY.
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("PREFEITURA NOVA"));
    t.post();
    auto nameOf1 = [&] {
        return db.query(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"))
            .text(0, QStringLiteral("NOME"));
    };

    ASSERT_TRUE(TransDesc.start());
    EXPECT_EQ(t.applyUpdates(-1), 0);
    EXPECT_EQ(t.changeCount(), 1); // written, but not final yet
    // After the rollback, the database holds the old name and the change is still pending, so the
    // next apply writes it again.
    TransDesc.rollback();
    EXPECT_EQ(nameOf1(), QStringLiteral("PREFEITURA"));
    EXPECT_EQ(t.changeCount(), 1);

    ASSERT_TRUE(TransDesc.start());
    EXPECT_EQ(t.applyUpdates(-1), 0);
    // Only the commit clears the pending change.
    TransDesc.commit();
    EXPECT_EQ(nameOf1(), QStringLiteral("PREFEITURA NOVA"));
    EXPECT_EQ(t.changeCount(), 0);

    // Without a transaction the apply is its own and final at once.
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("PREFEITURA"));
    t.post();
    EXPECT_EQ(t.applyUpdates(-1), 0);
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(nameOf1(), QStringLiteral("PREFEITURA"));
}

TEST_F(CdsAuxTest, InsertedRowsTellTheKeyTheirTriggerGave)
{
    // With the generator at 40, the trigger gives the inserted row key 41, whatever value the
    // record carries for CODIGO.
    db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, EMPRESA, MES, ANO) VALUES (7, 1, '01', '2019')"));
    db.exec(QStringLiteral("SET GENERATOR GEN_VQTZQ_OBRA TO 40"));
    QueryTable &t = DM->CdsAux;
    t.setCommandText(QStringLiteral("SELECT * FROM VQTZQ_OBRA"));
    t.open();
    t.edit();
    t.fieldByName(QStringLiteral("OBJETIVO")).setAsString(QStringLiteral("ALTERADA"));
    t.post();
    // Bookmarks are taken after each post, so changed marks the edited row and added marks the
    // appended one.
    const qint64 changed = t.bookmark();
    // Values go in column order. The 0 in the first position is replaced by the trigger's key.
    t.appendRecord({ 0, QStringLiteral("NOVA"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 1,
        QStringLiteral("03"), QStringLiteral("2019") });
    const qint64 added = t.bookmark();
    EXPECT_EQ(t.applyUpdates(0), 0);
    EXPECT_EQ(t.insertedKey(added), QVariantList({ 41 }));
    // An edited row has no inserted key, so the list is empty.
    EXPECT_TRUE(t.insertedKey(changed).isEmpty());
}

} // namespace
} // namespace vqt

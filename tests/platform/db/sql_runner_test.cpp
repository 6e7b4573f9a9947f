/*
 * Tests running SQL through the fixture's query and exec calls and through SqlPreparedSelect,
 * against a seeded TABEMPRESA. It covers positional and named binding (one name reused, given with
 * or without its colon), null binds and affected-row counts, and errors for absent columns or
 * rows. It also covers a WITH RECURSIVE that never recurses, a selectable procedure and date
 * columns fed both date literal forms, blob round trips, and one prepared select rerun with new
 * values. The last test builds SqlRows by hand to check that column lookup ignores case and
 * matches whole names only.
 */
#include "platform/db/db_error.h"
#include "platform/db/sql_prepared_select.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Seeds three companies: 1 and 2 with TIPO equal to their number, and 8, an RPPS with
// TIPO_PLANO_PREV 'P'. The tests count rows against these.
class SqlRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"));
        db.exec(QStringLiteral(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_PLANO_PREV) VALUES (8, 'RPPS', 8, 'P')"));
    }

    FixtureDb db;
};

TEST_F(SqlRunnerTest, BindsPositionalAndNamedValues)
{
    // TIPO = 8 matches company 8 and the NOME matches company 2, so ordered by EMPRESA the rows
    // are 2 then 8.
    const SqlRows positional = db.query(
        QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = ? OR NOME = ? ORDER BY EMPRESA"),
        { 8, QString::fromUtf8("CÂMARA") });
    ASSERT_EQ(positional.size(), 2);
    EXPECT_EQ(positional.value(0, 0).toInt(), 2);
    EXPECT_EQ(positional.value(1, 0).toInt(), 8);

    // Named, one name used twice, with and without the colon.
    const SqlRows named = db.query(
        QStringLiteral(
            "SELECT COALESCE(EMPRESA, 0) ENTIDADE FROM TABEMPRESA WHERE TIPO = :TIPO OR EMPRESA = :TIPO "
            "OR TIPO_PLANO_PREV = :PLANO ORDER BY 1"),
        { { QStringLiteral("TIPO"), 1 }, { QStringLiteral(":PLANO"), QStringLiteral("P") } });
    // TIPO bound to 1 matches company 1 both by TIPO and by EMPRESA, yet that is one row; PLANO
    // 'P' adds company 8, giving two rows.
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(named.columns(), QStringList({ QStringLiteral("ENTIDADE") }));
    // Looking up the alias in lowercase shows that row lookup ignores case.
    EXPECT_EQ(named.row(0).value(QStringLiteral("entidade")).toInt(), 1);
    EXPECT_EQ(named.row(1).value(QStringLiteral("ENTIDADE")).toInt(), 8);
}

TEST_F(SqlRunnerTest, NullBindsAndAffectedRows)
{
    // TIPO <> 8 leaves companies 1 and 2, so exec returns 2 affected rows; all three rows then
    // count as null, company 8's COD_VQT included.
    EXPECT_EQ(
        db.exec(QStringLiteral("UPDATE TABEMPRESA SET COD_VQT = ? WHERE TIPO <> ?"), { QVariant(), 8 }), 2);
    EXPECT_EQ(
        db.query(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE COD_VQT IS NULL")).value(0, 0).toInt(),
        3);
    // A delete that matches nothing returns 0 affected rows.
    EXPECT_EQ(db.exec(QStringLiteral("DELETE FROM TABEMPRESA WHERE EMPRESA = 99")), 0);
}

TEST_F(SqlRunnerTest, AskingForAColumnTheSelectHasNotIsAnError)
{
    const SqlRows rows = db.query(QStringLiteral("SELECT NOME FROM TABEMPRESA"));
    // columnIndex reports an absent column as -1, while value throws DbError for that column and
    // for row 5, past the three rows.
    EXPECT_EQ(rows.columnIndex(QStringLiteral("TIPO")), -1);
    EXPECT_THROW(rows.value(0, QStringLiteral("TIPO")), DbError);
    EXPECT_THROW(rows.value(5, 0), DbError);
}

TEST_F(SqlRunnerTest, NonRecursiveWithRecursiveRuns)
{
    // Adds one CADCLI row; its MEXER reads as 2019, the fixture's default year, as the ANO check
    // below shows.
    db.insertClient();
    // The CTE never refers to itself, yet RECURSIVE must still be accepted; it yields one row with
    // an RPPS count of 1 and the year 2019.
    const SqlRows rows
        = db.query(QStringLiteral("WITH RECURSIVE CONTAS AS (SELECT '' TIPO, (SELECT COUNT(*) FROM "
                                  "TABEMPRESA T WHERE T.TIPO = 8) AS RPPS, "
                                  "CAST(MEXER AS INTEGER) AS ANO FROM CADCLI) "
                                  "SELECT COALESCE(SUM(RPPS), 0) AS RPPS, MAX(ANO) AS ANO FROM CONTAS"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.value(0, QStringLiteral("RPPS")).toInt(), 1);
    EXPECT_EQ(rows.value(0, QStringLiteral("ANO")).toInt(), 2019);
}

TEST_F(SqlRunnerTest, SelectableProcedureTakesBothDateLiteralForms)
{
    // SET TERM switches the terminator to ^ so the semicolons inside the procedure body do not
    // split the statement.
    db.execScript(QStringLiteral(R"(
        SET TERM ^ ;
        CREATE PROCEDURE DIAS_ENTRE (INICIO DATE, FIM DATE)
        RETURNS (DIA DATE, ORDEM INTEGER)
        AS
        BEGIN
            ORDEM = 0;
            DIA = :INICIO;
            WHILE (DIA <= :FIM) DO
            BEGIN
                ORDEM = ORDEM + 1;
                SUSPEND;
                DIA = DIA + 1;
            END
        END^
        SET TERM ; ^
    )"));

    // The family's texts write dates as 'dd.mm.yyyy ' (trailing blank) and 'MM/DD/YYYY'.
    const SqlRows literal = db.query(
        QStringLiteral("SELECT DIA, ORDEM FROM DIAS_ENTRE('30.12.2019 ', '01/02/2020') ORDER BY ORDEM"));
    // 30 December 2019 to 2 January 2020 inclusive gives four days, ORDEM 1 to 4; the first and
    // last dates are checked.
    ASSERT_EQ(literal.size(), 4);
    EXPECT_EQ(literal.value(0, QStringLiteral("DIA")).toDate(), QDate(2019, 12, 30));
    EXPECT_EQ(literal.value(3, QStringLiteral("DIA")).toDate(), QDate(2020, 1, 2));

    // Here the dates are bound by name as QDate values: 27 February to 1 March 2019 spans three
    // days because 2019 is not a leap year.
    const SqlRows bound = db.query(QStringLiteral("SELECT MAX(ORDEM) AS N FROM DIAS_ENTRE(:INICIO, :FIM)"),
        { { QStringLiteral("INICIO"), QDate(2019, 2, 27) }, { QStringLiteral("FIM"), QDate(2019, 3, 1) } });
    EXPECT_EQ(bound.value(0, 0).toInt(), 3);
}

TEST_F(SqlRunnerTest, DateLiteralsCompareAgainstDateColumns)
{
    // One row is stored with each literal form: 31 December 2019 and 15 January 2020.
    db.exec(QStringLiteral("INSERT INTO NOTA (PKEMP, NUMSUB, DATA) VALUES (1, 1, '31.12.2019 ')"));
    db.exec(QStringLiteral("INSERT INTO NOTA (PKEMP, NUMSUB, DATA) VALUES (1, 2, '01/15/2020')"));
    // Only the first row lies after 30 December 2019 and on or before 31 December 2019.
    const SqlRows rows = db.query(QStringLiteral(
        "SELECT NUMSUB FROM NOTA WHERE DATA <= '31.12.2019 ' AND DATA > '12/30/2019' ORDER BY NUMSUB"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.value(0, 0).toInt(), 1);
    EXPECT_EQ(db.query(QStringLiteral("SELECT DATA FROM NOTA WHERE NUMSUB = 2")).value(0, 0).toDate(),
        QDate(2020, 1, 15));
}

TEST_F(SqlRunnerTest, BlobsRoundTripAsBytes)
{
    // The explicit length keeps the embedded zero byte and the bytes after it, which a length
    // taken from the C string would drop.
    QByteArray packet("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"/>\0\xFF", 51);
    db.exec(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (:NOME, :ARQUIVO)"),
        { { QStringLiteral("NOME"), QStringLiteral("TESTE.XML") }, { QStringLiteral("ARQUIVO"), packet } });
    const SqlRows rows = db.query(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?"),
        { QStringLiteral("TESTE.XML") });
    EXPECT_EQ(rows.value(0, 0).toByteArray(), packet);
}

TEST_F(SqlRunnerTest, APreparedSelectRunsAgainWithOtherValues)
{
    // Prepared once, a name used twice, each run bound anew and read whole.
    SqlPreparedSelect select(db.database(),
        QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = :TIPO OR EMPRESA = :TIPO ORDER BY 1"),
        true);
    // The same prepared statement serves three runs, each binding TIPO anew; 5 matches no company,
    // yet the empty result still names its columns.
    const SqlRows first = select.select({ { QStringLiteral("TIPO"), 1 } });
    const SqlRows second = select.select({ { QStringLiteral("TIPO"), 8 } });
    const SqlRows none = select.select({ { QStringLiteral("TIPO"), 5 } });
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.text(0, QStringLiteral("NOME")), QStringLiteral("PREFEITURA"));
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.text(0, QStringLiteral("NOME")), QStringLiteral("RPPS"));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.columns(), QStringList({ QStringLiteral("EMPRESA"), QStringLiteral("NOME") }));
    // runs() counts how many times this prepared statement was executed.
    EXPECT_EQ(select.runs(), 3);

    // A statement the engine refuses fails when prepared, before any run.
    EXPECT_THROW(SqlPreparedSelect(db.database(), QStringLiteral("SELECT X FROM NAO_EXISTE WHERE A = :A")),
        DbError);
}

// Columns are found without regard to case, the first of two equal names wins, and a name
// that only begins like a column (or a column that only begins like it) is no match.
TEST(SqlRowsColumnLookup, FindsColumnsByNameWithoutRegardToCase)
{
    // Rows are built directly from column names, per-column scales and one row of values, with no
    // database. PROC and proc are two columns whose names differ only in case.
    const SqlRows rows({ QStringLiteral("CODLO"), QStringLiteral("Codlo_Ant"), QStringLiteral("PROC"),
                           QStringLiteral("proc"), QStringLiteral("NOMEÇÃO") },
        { 0, 0, 0, 0, 0 }, { { 1, 2, 3, 4, 5 } });
    const struct
    {
        const char *name;
        int column;
    } cases[] = { { "CODLO", 0 }, { "codlo", 0 }, { "CODLO_ANT", 1 }, { "codlo_ant", 1 }, { "Proc", 2 },
        { "PROC", 2 }, { "COD", -1 }, { "CODLO_", -1 }, { "PROCS", -1 }, { "", -1 }, { "nomeção", 4 } };
    // Prefixes and extensions of a name give -1, as does the empty name. Lowercase ç and ã match
    // their uppercase forms, and Proc finds the first of PROC and proc.
    for (const auto &c : cases)
        EXPECT_EQ(rows.columnIndex(QString::fromUtf8(c.name)), c.column) << c.name;
    // proc resolves to column 2, whose value is 3, not to the later column whose name is spelled
    // exactly proc.
    EXPECT_EQ(rows.value(0, QStringLiteral("proc")).toInt(), 3);
}

} // namespace
} // namespace vqt

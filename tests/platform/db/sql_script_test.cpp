/*
 * Tests SqlScript::split, which cuts a script into the statements the engine runs, each with its
 * text and starting line. A table of named cases, run as a parameterised suite, checks terminators
 * inside strings, quoted names and comments, and SET TERM with one- or multi-character
 * terminators. It also checks that isql-only commands are dropped, that CRLF line ends are
 * handled, and that comment-only input gives no statements. Two further tests check starting lines
 * and the DbError raised for an unterminated string or comment.
 */
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Each parameter holds a readable name, the script, and the statement texts expected in order.
struct SplitCase
{
    const char *name;
    const char *script;
    QStringList statements;
};

// gtest finds this by argument-dependent lookup, so failure messages show the case name instead of
// the struct's raw bytes.
void PrintTo(const SplitCase &splitCase, std::ostream *out)
{
    *out << splitCase.name;
}

class SqlScriptSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SqlScriptSplit, GivesTheEngineItsStatements)
{
    QStringList texts;
    // Only the texts are compared, without terminators or surrounding blanks; starting lines are
    // checked in a separate test.
    for (const SqlStatement &statement : SqlScript::split(QString::fromUtf8(GetParam().script)))
        texts << statement.text;
    EXPECT_EQ(texts, GetParam().statements);
}

// Session commands such as SET SQL DIALECT, SET NAMES, SET AUTODDL and COMMIT must vanish, while
// SET GENERATOR stays as a statement for the engine. The procedure cases keep the inner semicolons
// and newlines of the body.
const SplitCase kSplitCases[] = {
    { "PlainStatements", "CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1) ;\n\n",
        { "CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)" } },
    { "LastStatementWithoutTerminator", "SELECT 1 FROM RDB$DATABASE;\nSELECT 2 FROM RDB$DATABASE\n",
        { "SELECT 1 FROM RDB$DATABASE", "SELECT 2 FROM RDB$DATABASE" } },
    { "SemicolonsInsideStrings", "INSERT INTO A VALUES ('a;b', 'it''s; fine');\nSELECT ';' FROM B;",
        { "INSERT INTO A VALUES ('a;b', 'it''s; fine')", "SELECT ';' FROM B" } },
    { "SemicolonsInsideQuotedNames", "CREATE TABLE \"A;B\" (\"X;\" INTEGER);",
        { "CREATE TABLE \"A;B\" (\"X;\" INTEGER)" } },
    { "CommentsWithSemicolons",
        "-- heading; with a semicolon\n/* block; comment\n over lines */\nSELECT 1 /* inner; */ FROM T; -- "
        "tail;\n",
        { "SELECT 1 /* inner; */ FROM T" } },
    { "SetTermAroundProcedure",
        "SET TERM ^ ;\nCREATE PROCEDURE P AS\nDECLARE VARIABLE X INTEGER;\nBEGIN\n  X = 1;\nEND^\nSET TERM ; "
        "^\n"
        "SELECT 1 FROM RDB$DATABASE;",
        { "CREATE PROCEDURE P AS\nDECLARE VARIABLE X INTEGER;\nBEGIN\n  X = 1;\nEND",
            "SELECT 1 FROM RDB$DATABASE" } },
    { "MultiCharacterTerminator",
        "set term !! ;\nEXECUTE BLOCK AS BEGIN END!!\nset term ; !!\nSELECT 1 FROM T;",
        { "EXECUTE BLOCK AS BEGIN END", "SELECT 1 FROM T" } },
    { "TerminatorInsideProcedureString",
        "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXCEPTION E '^ not the end'; END^\nSET TERM ; ^",
        { "CREATE PROCEDURE P AS BEGIN EXCEPTION E '^ not the end'; END" } },
    { "IsqlCommandsLeftOut",
        "SET SQL DIALECT 3;\nSET NAMES WIN1252;\nSET AUTODDL ON;\nCREATE TABLE A (X INTEGER);\nCOMMIT "
        "WORK;\nCOMMIT;\n"
        "SET GENERATOR G TO 5;",
        { "CREATE TABLE A (X INTEGER)", "SET GENERATOR G TO 5" } },
    { "CrlfLineEnds", "SELECT 1 FROM A;\r\nSELECT 2 FROM A;\r\n", { "SELECT 1 FROM A", "SELECT 2 FROM A" } },
    { "OnlyComments", "-- nothing\n/* at all */\n;\n", {} },
};

// Each case's name becomes the test name suffix, so the names must be unique and valid as
// identifiers.
std::string splitCaseName(const ::testing::TestParamInfo<SplitCase> &testCase)
{
    return testCase.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlScriptSplit, ::testing::ValuesIn(kSplitCases), splitCaseName);

TEST(SqlScript, StatementsKnowTheirStartingLine)
{
    const auto statements
        = SqlScript::split(QStringLiteral("-- header\n\nSELECT 1\n  FROM A;\n/* c */ SELECT 2 FROM A;"));
    ASSERT_EQ(statements.size(), 2);
    EXPECT_EQ(statements[0].line, 3);
    EXPECT_EQ(statements[1].line, 5);
}

TEST(SqlScript, UnterminatedStringOrCommentIsAnError)
{
    // An open quote swallows the rest of the script and an open block comment runs to the end;
    // both must throw instead of returning a partial list.
    for (const char *script :
        { "SELECT 'abc FROM A;\nSELECT 1 FROM A;", "SELECT 1 FROM A;\n/* open comment" }) {
        try {
            SqlScript::split(QString::fromUtf8(script));
            ADD_FAILURE() << "no error for: " << script;
        } catch (const DbError &error) {
            // Only the start of the message is fixed, so both scripts pass as long as the text
            // begins with "unterminated".
            EXPECT_TRUE(error.databaseText().startsWith(QStringLiteral("unterminated"))) << error.what();
        }
    }
}

} // namespace
} // namespace vqt

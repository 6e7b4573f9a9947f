// The annual accounts read the budget execution procedures once per run and merge their rows
// in memory: the rows must be the ones the statements that called the procedure gave, on
// the budget's edge rows (names and codes that differ only by trailing blanks, intra-budget
// groups 7 and 8, two entities, annulments, lines and items without a registry row).
#include "contas_anuais_budget.h"
#include "platform/db/scaled_integer.h"
#include "platform/db/sql_grouping.h"
#include "platform/db/sql_prepared_select.h"
#include "support/qt_printers.h"
#include "xml/annual_accounts/annual_budget_nests.h"
#include "xml/xml_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace vqt::xml::test {
namespace {

// Beside the annual accounts' budget (contas_anuais_budget.h):
// - revenue: group 14 named "AGRO" in its level-2 row and "AGRO " in the row the items'
//   N2 names (one group for the engine), an item of another entity, a code that differs
//   from item 1's by a trailing blank (one anexo10 code), an intra-budget item of group 8
//   without a level-2 row, a receipt and its annulment;
// - expense: a line of another entity under unit "001 " (the same unit and nature as line
//   3), a line without unit, a line whose action has no registry row, commitments with an
//   annulment, liquidations, an appropriation change, and the plan's actions of programme
//   "0002" (the lines say "0002 ") with an action code "2001 ", one without its target.
const char *const kExecutionReadsRows = R"(
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('14.0', 'AGRO', 2, '14');
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('14', 'AGRO ', 1, NULL);
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL, N2) VALUES ('1400.01', 'CULTIVO', 5, '14');
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR) VALUES (20, '1400.01', 2, 'N', 70.35);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR) VALUES (21, '1112.50.0.1.01 ', 1, 'N', 0.65);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR) VALUES (22, '8100.01.0.1.01', 2, 'N', 12.12);
    INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (20, 20, '2019-03-01', 40.00);
    INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (21, 21, '2019-04-01', 7.77);
    INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (22, 21, '2019-05-01', -2.22);

    INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO, PROGRAMA, PROJATIV)
        VALUES (20, 2, '2', '05', '001 ', '3.3.90.30.01', 10.10, 'N', NULL, '0002 ', '2001');
    INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO, PROGRAMA, PROJATIV)
        VALUES (21, 1, '2', '05', NULL, '3.3.90.30.01', 5.00, 'N', NULL, '0002', '2002');
    INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO, PROGRAMA, PROJATIV)
        VALUES (22, 1, '1', '02', '003', '3.1.90.11.01', 3.00, 'N', NULL, '0002', '9999');
    INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO, PROGRAMA, PROJATIV)
        VALUES (23, 1, '1', '02', '003', '3.1.90.11.01', 8.00, 'N', NULL, NULL, '2001');
    INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (20, 20, 2, '2019-06-10', 4.40, 1);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (20, 20, 20, '2019-07-01', 'OR', 9.99);
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (21, 20, 20, 20, '2019-08-01', 'AN', -1.11);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (22, 21, 21, '2019-07-01', 'OR', 2.50);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (23, 22, 22, '2019-07-01', 'OR', 1.25);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (24, 23, 3, '2019-09-01', 'OR', 6.60);
    INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (20, 1, '2019-09-10', 5.55);
    INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (22, 1, '2019-09-10', 2.50);
    INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM) VALUES (20, 'PPA', 'NV', 2018, 2021);
    INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (20, '0002', 'S');
    INSERT INTO PPA_ACOES (CODACAO, CODLEI, CODPROG, PROJATIV) VALUES (20, 20, 20, '2001 ');
    INSERT INTO PPA_ACOES (CODACAO, CODLEI, CODPROG, PROJATIV) VALUES (21, 20, 20, '2002');
    INSERT INTO PPA_ACOES_EXEC (CODACAO, INDICEDEZ) VALUES (20, 75.5);
)";

// The statements as they called the procedures before the run read them once.
QString quadro12ActionsStatement()
{
    return QStringLiteral(
        "WITH RECURSIVE TABELA AS (SELECT B.PROGRAMA, D.PROJATIV, D.NOME AS ACAO, "
        "SUM(A.DOTAC) + SUM(A.ALTDO) AS DOTAC_ATUAL, SUM(A.LIQATUAL) AS LIQUIDADO, "
        "0 AS META_REALIZADA FROM DESPESA_NIVEL('01.01.2019 ','31.12.2019') A "
        "INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN TABPROJATIV D ON D.PROJATIV = B.PROJATIV "
        "WHERE B.PROGRAMA IS NOT NULL GROUP BY 1, 2, 3 UNION ALL "
        "SELECT Z.PROGRAMA, Z.PROJATIV, Z.NOMEPROJATIV AS ACAO, 0 AS DOTAC_ATUAL, 0 AS LIQUIDADO, "
        "COALESCE(F.INDICEDEZ, 0) AS META_REALIZADA FROM PPA_LISTA_ACOES('A', '31.12.2019') Z "
        "INNER JOIN TABPROJATIV D ON D.PROJATIV = Z.PROJATIV LEFT JOIN PPA_ACOES_EXEC F ON F.CODACAO = Z.CODACAO "
        "LEFT JOIN PPA_CADUNIMEDIDA G ON G.CODIGO = D.CODCADUNIMEDIDA "
        "WHERE Z.PROGRAMA IS NOT NULL AND EXISTS (SELECT 1 FROM PPA_CADASTRO E "
        "WHERE E.TIPO_LANC = 'NV' AND E.MODULO = 'PPA')) "
        "SELECT PROGRAMA, PROJATIV, ACAO, SUM(DOTAC_ATUAL) AS DOTAC_ATUAL, SUM(LIQUIDADO) AS LIQUIDADO, "
        "SUM(META_REALIZADA) AS META_REALIZADA FROM TABELA GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
}

SqlRows execStatementRows(const QSqlDatabase &db, const QString &sql)
{
    return SqlPreparedSelect(db, sql, true).select();
}

// Same rows in the same order: the first `keys` cells equal as the engine compares them
// (a group's key may be any of its rows'), the amounts exactly, NULL where it was.
void expectSameExecutionRows(const SqlRows &now, const SqlRows &before, int keys, const char *what)
{
    ASSERT_EQ(now.columns().size(), before.columns().size()) << what;
    for (int c = 0; c < now.columns().size(); ++c)
        EXPECT_EQ(now.columns().at(c).toUpper(), before.columns().at(c).toUpper()) << what;
    ASSERT_EQ(now.size(), before.size()) << what;
    for (qsizetype r = 0; r < now.size(); ++r) {
        for (int c = 0; c < now.columns().size(); ++c) {
            const QVariant &a = now.value(r, c);
            const QVariant &b = before.value(r, c);
            const std::string where = QStringLiteral("%1 row %2 column %3: \"%4\" / \"%5\"")
                                      .arg(QString::fromUtf8(what))
                                      .arg(r)
                                      .arg(now.columns().at(c), a.toString(), b.toString())
                                      .toStdString();
            EXPECT_EQ(a.isNull(), b.isNull()) << where;
            if (c < keys)
                EXPECT_EQ(compareAsEngine(a, b), 0) << where;
            else
                EXPECT_EQ(scaledInteger(a, 4), scaledInteger(b, 4)) << where;
        }
    }
}

class AnnualExecutionReads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.db.execScript(QString::fromUtf8(kContasBudget));
        fx.db.execScript(QString::fromUtf8(kExecutionReadsRows));
        execution = std::make_shared<AnnualExecution>(fx.db.database(), QStringLiteral("2019"));
    }
    SqlRows rowsOf(const QString &sql) const { return execStatementRows(fx.db.database(), sql); }

    XmlFixture fx;
    std::shared_ptr<AnnualExecution> execution;
};

TEST_F(AnnualExecutionReads, RevenueSectionsGetTheRowsTheirStatementsGave)
{
    // anexo01: the items the procedure gave once, placed as the budget law places the rows
    // of its own statement (one revenue side for one law).
    const SqlRows expense = rowsOf(loaAnexo01ExpenseSql());
    const QList<std::pair<QString, qint64>> anexo01
        = anexo01WholeAmounts(contasAnexo01Elements(), contasAnexo01RevenueItems(*execution), expense);
    EXPECT_EQ(
        anexo01, anexo01WholeAmounts(contasAnexo01Elements(), rowsOf(loaAnexo01RevenueSql(2019)), expense));
    // The fixture reaches what it is for: "AGRO" and "AGRO " one group, the intra-budget
    // revenue the items of groups 7 and 8 of both entities, the code with a trailing blank
    // in its group.
    const auto amount = [&anexo01](const char *element) {
        for (const auto &[name, value] : anexo01)
            if (name == QLatin1String(element))
                return value;
        return qint64(-1);
    };
    EXPECT_EQ(amount("receitaAgropecuaria"), 70);
    EXPECT_EQ(amount("receitasIntraorcamentarias"), 900);
    EXPECT_EQ(amount("receitaTributaria"), 1500001);
    EXPECT_EQ(amount("deducaoTransferenciasFundeb"), 1200);

    const DocumentLevel anexo10 = anexo10Nest(QStringLiteral("2019"), execution);
    ASSERT_TRUE(anexo10.computedRows);
    const SqlRows now = anexo10.computedRows();
    expectSameExecutionRows(now, rowsOf(anexo10.sql), 1, "anexo10");
    EXPECT_EQ(now.text(0, QStringLiteral("ARRECADADO")).left(8), QStringLiteral("90005.65"));

    // One read of the procedure and of the items' codes for both sections and the document.
    EXPECT_EQ(&execution->revenueByItem(), &execution->revenueByItem());
    EXPECT_EQ(&execution->revenueItemCodes(), &execution->revenueItemCodes());
}

TEST_F(AnnualExecutionReads, ExpenseSectionsGetTheRowsTheirStatementsGave)
{
    const DocumentLevel anexo11 = anexo11Nest(QStringLiteral("2019"), execution);
    const DocumentLevel &natures = anexo11.children.at(0);
    ASSERT_TRUE(natures.computedRows);
    expectSameExecutionRows(natures.computedRows(), rowsOf(natures.wholeSql), 4, "anexo11");

    const SqlRows actions = quadro12ActionRows(rowsOf(quadro12PlanActionsSql(QStringLiteral("31.12.2019"))),
        rowsOf(quadro12LineActionsSql()), execution->expenseByLine());
    expectSameExecutionRows(actions, rowsOf(quadro12ActionsStatement()), 3, "quadro12");
    EXPECT_FALSE(actions.isEmpty());
}

// The merge itself against the engine's GROUP BY and ORDER BY: NULL keys first and one
// group, trailing blanks not telling texts apart, Windows-1252 byte order ("€" 0x80 before
// "ÿ" 0xFF, the other way round in Unicode), case told apart, numbers by value, a group of
// NULL amounts NULL, and a member without the amount column adding 0 (as a literal 0 does).
TEST(AnnualExecutionGrouping, MergesAsTheEnginesGroupByAndOrderBy)
{
    XmlFixture fx;
    struct Case
    {
        const char *key;
        int number;
        const char *amount;
    };
    const Case cases[] = {
        { "'B '", 2, "1.10" }, { "'B'", 2, "2.20" }, { "NULL", 2, "0.01" }, { "NULL", 2, "NULL" },
        { "'ÿ'", 1, "3.00" }, { "'€'", 1, "4.00" }, { "'b'", 1, "5.00" }, { "'A'", -10, "NULL" },
        { "'A'", 9, "-6.60" }, { "'A'", 9, "6.61" }, { "'Z'", 3, "NULL" }, { "'Z'", 3, "NULL" },
        { "'A  '", 9, "0.02" },
    };
    QStringList selects;
    for (const Case &c : cases)
        selects << QStringLiteral("SELECT CAST(%1 AS VARCHAR(10) CHARACTER SET WIN1252) AS K, CAST(%2 AS INTEGER) AS N, "
                                  "CAST(%3 AS NUMERIC(15,2)) AS V FROM RDB$DATABASE")
                       .arg(QString::fromUtf8(c.key))
                       .arg(c.number)
                       .arg(QString::fromUtf8(c.amount));
    const QString raw = selects.join(QStringLiteral(" UNION ALL "));
    const QString zeros = QStringLiteral("SELECT CAST('Z' AS VARCHAR(10) CHARACTER SET WIN1252) AS K, CAST(3 AS INTEGER) AS N FROM RDB$DATABASE");
    // The engine's columns are of the database's character set, Windows-1252.
    const QString kNoRows = QStringLiteral("SELECT CAST(NULL AS VARCHAR(10) CHARACTER SET WIN1252) AS K, "
                                           "CAST(NULL AS INTEGER) AS N, CAST(NULL AS NUMERIC(15,2)) AS V "
                                           "FROM RDB$DATABASE WHERE 1 = 0");
    const QString engine = QStringLiteral("SELECT K, N, SUM(V) AS V FROM (%1 UNION ALL %2) GROUP BY 1, 2 ORDER BY 1, 2");

    const SqlRows merged = groupedAsEngine({ execStatementRows(fx.db.database(), raw) },
        { QStringLiteral("K"), QStringLiteral("N") }, { QStringLiteral("V") });
    expectSameExecutionRows(merged, execStatementRows(fx.db.database(), engine.arg(raw, kNoRows)),
        2, "without the member");
    const SqlRows withZeros = groupedAsEngine({ execStatementRows(fx.db.database(), raw), execStatementRows(fx.db.database(), zeros) },
        { QStringLiteral("K"), QStringLiteral("N") }, { QStringLiteral("V") });
    expectSameExecutionRows(withZeros,
        execStatementRows(fx.db.database(),
            engine.arg(raw, QStringLiteral("SELECT CAST('Z' AS VARCHAR(10) CHARACTER SET WIN1252) AS K, CAST(3 AS INTEGER) AS N, "
                                           "CAST(0 AS NUMERIC(15,2)) AS V FROM RDB$DATABASE"))),
        2, "with the member");
    EXPECT_EQ(merged.size(), 8);
}

} // namespace
} // namespace vqt::xml::test

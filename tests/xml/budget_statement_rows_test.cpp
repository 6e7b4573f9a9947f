// The budget documents' statements that join a registry to DESORC's lines grouped by key
// first give the rows the statements joining it to every line gave, on the budget's edge
// rows (kept here as they were written before, as the reference).
#include "xml/annual_accounts/contas_anuais_budget.h"
#include "platform/db/sql_runner.h"
#include "xml/annual_accounts/annual_budget_nests.h"
#include "xml/export/loa_annexes.h"
#include "xml/xml_fixture.h"

#include <gtest/gtest.h>

namespace vqt::xml::test {
namespace {

// Besides the annual accounts' budget: an organ whose only line is of the reserve, a
// second line of the same keys (summed), lines of another entity, without function, group,
// organ registry or tie registry, an expense group without lines and a group of no registry.
const char *const kBudgetRowsExtra = R"(
    INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '07', 'RESERVA SÓ');
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '07', '001', '99', '999', '0001', '2001', '9.9.99.99.99', '9', '01', '0001', 7.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '10', '301', '0003', '2002', '3.3.90.30.00', '3', '03', '0003', 0.30);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (2, '2', '05', '001', '12', '365', '0003', '1001', '3.3.90.39.00', NULL, '02', '0002', 40.10);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', NULL, '361', '0002', '2001', '3.3.90.39.00', '8', '01', '0001', 10.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '4', '44', '001', '12', '361', '0002', '2001', '3.3.90.39.00', '3', '77', '0077', 3.00);
)";

QStringList rowTexts(const QSqlDatabase &db, const QString &sql)
{
    const SqlRows rows = SqlRunner(db, true).select(sql);
    QStringList out;
    for (const QVariantList &row : rows.data()) {
        QStringList cells;
        for (const QVariant &cell : row)
            cells << (cell.isNull() ? QStringLiteral("NULL") : cell.toString());
        out << cells.join(u'|');
    }
    return out;
}

struct BudgetStatementCase
{
    const char *name;
    const char *before;
    std::function<QString()> now;
};

void PrintTo(const BudgetStatementCase &c, std::ostream *os)
{
    *os << c.name;
}

class BudgetStatementRows : public ::testing::TestWithParam<BudgetStatementCase>
{
};

TEST_P(BudgetStatementRows, AreTheRowsOfTheStatementJoiningEveryLine)
{
    XmlFixture fx;
    fx.db.execScript(QString::fromUtf8(kContasBudget));
    fx.db.execScript(QString::fromUtf8(kBudgetRowsExtra));
    const QStringList before = rowTexts(fx.db.database(), QString::fromUtf8(GetParam().before));
    const QStringList now = rowTexts(fx.db.database(), GetParam().now());
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(now, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, BudgetStatementRows,
    ::testing::Values(
        BudgetStatementCase { "LoaOrgans",
            "SELECT DISTINCT A.PODER, A.ORGAO, B.NOME AS ORGAONOME FROM DESORC A "
            "INNER JOIN TABORGAO B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO ORDER BY 1, 2",
            [] { return loaWalkedAnnexes().at(1).levels.at(0).sql; } },
        BudgetStatementCase { "AnnualOrgansWithoutReserve",
            "SELECT DISTINCT A.PODER, A.ORGAO, B.NOME AS ORGAONOME FROM DESORC A "
            "INNER JOIN TABORGAO B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO WHERE A.FUNCAO <> '99' ORDER BY 1, 2",
            [] { return contasAnexo06Nest().at(0).sql; } },
        BudgetStatementCase { "Anexo01ExpenseGroups",
            "WITH RECURSIVE TABELA AS ( SELECT B.GRUPO, B.NOME, 0 AS ORCADO FROM TABGRUPO B UNION ALL "
            "SELECT B.GRUPO, D.NOME, SUM(DOTAC) AS ORCADO FROM DESORC B INNER JOIN TABGRUPO D ON D.GRUPO = B.GRUPO "
            "GROUP BY 1, 2 ) SELECT GRUPO, NOME, SUM(ORCADO) AS ORCADO FROM TABELA GROUP BY 1, 2",
            [] { return loaAnexo01ExpenseSql(); } }),
    [](const testing::TestParamInfo<BudgetStatementCase> &c) { return std::string(c.param.name); });

} // namespace
} // namespace vqt::xml::test

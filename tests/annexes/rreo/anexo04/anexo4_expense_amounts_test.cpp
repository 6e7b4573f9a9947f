#include "anexo4_fixture.h"
#include "annexes/engine/annex_amount.h"
#include "annexes/rreo/anexo04/anexo4_context.h"
#include "annexes/rreo/anexo04/anexo4_expense_amounts.h"
#include "annexes/rreo/anexo04/tdm_monta_anexo4.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;
using test::Anexo4Fixture;

// The sources a year tells the capitalised fund, the pay-as-you-go fund and the
// administration apart by.
struct PensionSources
{
    QString planP;
    QString planF;
    QString administration;
};

// Budget lines and commitments of every kind the expense rows meet: annulments, a line
// whose commitments are all dated after the end date (its liquidations before it must not
// count), liquidations and payments after the end date, a liquidation of a later commitment on a counted line (it counts), null natures
// and dotations, an extra-budgetary line, a line of an unknown entity, both plans, the
// administration and the treasury's benefits, a line and a commitment whose court nature
// and budget nature tell different rows.
void pensionExpenses(AccountingRows &r, const PensionSources &s)
{
    const int retirements = r.budgetLine({ .empresa = 8, .catec = "3.1.90.01.00", .fonteStn = s.planP, .dotac = 5000 });
    r.dotationChange(retirements, r.day(2, 1), 100);
    r.dotationChange(retirements, r.day(2, 5), -30);
    r.dotationChange(retirements, r.day(5, 1), 7); // after the end date
    r.commitment({ .ficha = retirements, .date = r.day(2, 1), .amount = 250, .catecStn = "3.1.90.01.01", .liquidated = 200, .paid = 150 });
    r.commitment({ .ficha = retirements, .date = r.day(2, 3), .amount = -20, .catecStn = "3.1.90.01.01" }); // annulment
    r.commitment({ .ficha = retirements, .date = r.day(5, 2), .amount = 999, .catecStn = "3.1.90.01.01", .liquidated = 99, .liquidatedOn = r.day(4, 20), .paid = 9, .paidOn = r.day(4, 21) });
    r.commitment({ .ficha = retirements, .date = r.day(2, 2), .amount = 40, .catec = "3.1.90.03.01" }); // court nature null
    r.commitment({ .ficha = retirements, .date = r.day(2, 4), .amount = 5 }); // no nature at all
    // Liquidated and paid after the end date: neither counts.
    r.commitment({ .ficha = retirements, .date = r.day(2, 6), .amount = 80, .catecStn = "3.1.90.01.01", .liquidated = 80, .liquidatedOn = r.day(5, 3), .paid = 60, .paidOn = r.day(5, 4) });

    const int pensions = r.budgetLine({ .empresa = 8, .catec = "3.1.90.03.00", .fonteStn = s.planP, .columns = { { "DOTAC", QVariant() } } });
    r.dotationChange(pensions, r.day(1, 15), 60);
    r.commitment({ .ficha = pensions, .date = r.day(5, 2), .amount = 70, .catecStn = "3.1.90.03.01", .liquidated = 70, .liquidatedOn = r.day(2, 1), .paid = 10, .paidOn = r.day(2, 1) });

    const int planF = r.budgetLine({ .empresa = 9, .catec = "3.1.90.01.00", .fonteStn = s.planF, .dotac = 3000 });
    const int pkemp = r.commitment({ .ficha = planF, .date = r.day(1, 20), .amount = 120, .catecStn = "3.1.90.01.01", .liquidated = 100, .paid = 80 });
    r.liquidation(pkemp, r.day(2, 15), -30); // a liquidation annulled in part
    r.commitment({ .ficha = planF, .date = r.day(3, 1), .amount = 15, .catecStn = "3.1.90.92.99", .liquidated = 15 });

    const int services = r.budgetLine({ .empresa = 8, .catec = "3.3.90.39.00", .fonteStn = s.administration, .dotac = 800 });
    r.commitment({ .ficha = services, .date = r.day(2, 10), .amount = 60, .catecStn = "3.3.90.39.01", .liquidated = 60, .paid = 60 });
    const int staff = r.budgetLine({ .empresa = 8, .catec = "3.1.90.11.00", .fonteStn = s.administration, .dotac = 400 });
    r.commitment({ .ficha = staff, .date = r.day(4, 30), .amount = 30, .catecStn = "3.1.90.11.01", .liquidated = 30 });

    const int treasury = r.budgetLine({ .empresa = 1, .catec = "3.1.90.01.00", .fonteStn = "1.500", .subfuncao = "274", .dotac = 900 });
    r.commitment({ .ficha = treasury, .date = r.day(3, 10), .amount = 90, .catecStn = "3.1.90.01.01", .liquidated = 45 });

    // Both natures set and telling different rows: the court's one decides, on the line as
    // on the commitment.
    const int mixed = r.budgetLine({ .empresa = 8, .catec = "3.3.90.39.00", .catecStn = "3.1.90.01.00", .fonteStn = s.planP, .dotac = 700 });
    r.commitment({ .ficha = mixed, .date = r.day(2, 8), .amount = 33, .catec = "3.1.90.01.01", .catecStn = "3.1.90.03.01", .liquidated = 30, .paid = 20 });

    const int extra = r.budgetLine({ .empresa = 8, .catec = "3.1.90.01.00", .fonteStn = s.planP, .dotac = 111, .extra = "S" });
    r.commitment({ .ficha = extra, .date = r.day(2, 1), .amount = 11, .catecStn = "3.1.90.01.01", .liquidated = 11 });
    const int unknown = r.budgetLine({ .empresa = 77, .catec = "3.1.90.01.00", .fonteStn = s.planP, .dotac = 222 });
    r.commitment({ .ficha = unknown, .date = r.day(2, 1), .amount = 13, .catecStn = "3.1.90.01.01", .liquidated = 13 });
}

void auxiliarySplit(AccountingRows &r)
{
    r.insert(QStringLiteral("ANEXO_RREO_04_AUXILIAR"),
        { { "CATEC", "3.1.90.91.00" }, { "CATEC_DESDOBRO", "3.1.90.01.01" }, { "DOT_INICIAL", 500.25 },
            { "DOT_ALTER_1", 5 }, { "DOT_ALTER_2", 7 }, { "TIPO_PLANO", "P" } });
    r.insert(QStringLiteral("ANEXO_RREO_04_AUXILIAR"),
        { { "CATEC", "3.1.90.91.00" }, { "CATEC_DESDOBRO", "3.1.90.03.01" }, { "DOT_INICIAL", 200 },
            { "DOT_ALTER_1", 3 }, { "DOT_ALTER_2", QVariant() }, { "TIPO_PLANO", "F" } });
}

Anexo4Context expenseContext(int year, const QString &plan, const QString &bimester)
{
    Anexo4Context c;
    c.year = year;
    c.state = QStringLiteral("MG");
    c.period = bimester;
    c.plano = plan;
    const bool p = plan == QLatin1String("P");
    if (year == 2019) // on the pension entity of the plan
        c.filtroPrevidencia = QStringLiteral("AND (TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = '%1') ").arg(plan);
    else
        c.filtroPrevidencia = p ? QStringLiteral(" AND (D.FONTE_STN LIKE '_.410%') ") : QStringLiteral(" AND (D.FONTE_STN LIKE '_.420%') ");
    c.sqlRpNaoProcessado = c.sixthBimester() ? Anexo4Queries::unprocessedColumn() : QString();
    c.filtroDotacaoAltAuxiliar = year >= 2021 ? QStringLiteral("+ Y.DOT_ALTER_") + bimester : QStringLiteral("+ Y.DOT_ALTER_1 + Y.DOT_ALTER_2");
    return c;
}

// Every expense row of sections 2, 7 and 10 of a year, plan, bimester and exercise, read
// merged and read one statement at a time: the same columns, the same exact amounts.
struct ExpenseMergeCase
{
    int year;
    bool ant;
    QString plan;
    QString bimester;
    QString endDate;
};

// Every expense row of sections 2, 7 and 10 of the case, each with `extraTerm` added to its
// element condition.
QList<Anexo4Queries::Expense> expenseRows(const ExpenseMergeCase &k, QStringList &names, const QString &extraTerm = {})
{
    const Anexo4Context c = expenseContext(k.year, k.plan, k.bimester);
    QList<Anexo4Queries::Expense> statements;
    for (const int section : { 2, 7, 10 })
        for (int code = 1; code <= 45; ++code)
            if (auto s = TDmMontaAnexo4::expenseStatement(c, code, section, k.ant, k.endDate)) {
                s->commitment += extraTerm;
                statements << *s;
                names << QStringLiteral("%1/%2").arg(section).arg(code);
            }
    return statements;
}

// Reads the statements merged, then each on its own, and compares every amount. Gives how
// many statements the merge ran and how many amounts were not zero.
std::pair<int, int> expectMergedEqualOwn(
    Connection &conn, const QList<Anexo4Queries::Expense> &statements, const QStringList &names)
{
    int selects = 0;
    int nonZero = 0;
    Anexo4ExpenseAmounts amounts([&](const QString &sql) {
        ++selects;
        return conn.select(sql);
    });
    const QList<SqlRows> merged = amounts.totals(statements);
    EXPECT_EQ(merged.size(), statements.size());
    for (int i = 0; i < statements.size() && i < merged.size(); ++i) {
        SCOPED_TRACE(names.at(i).toStdString());
        const SqlRows own = conn.select(Anexo4Queries::expense(statements.at(i)));
        EXPECT_EQ(merged.at(i).columns(), own.columns());
        EXPECT_EQ(merged.at(i).size(), 1);
        if (merged.at(i).columns() != own.columns() || merged.at(i).size() != 1)
            continue;
        for (int col = 0; col < own.columns().size(); ++col) {
            const DecimalDigits expected = AnnexAmount::exact(own.value(0, col));
            const DecimalDigits actual = AnnexAmount::exact(merged.at(i).value(0, col));
            EXPECT_TRUE((expected - actual).isZero()) << own.columns().at(col).toStdString() << ": "
                                                     << actual.toString().toStdString() << " instead of "
                                                     << expected.toString().toStdString();
            if (!expected.isZero())
                ++nonZero;
        }
    }
    return { selects, nonZero };
}

TEST(Anexo4ExpenseAmounts, MergedRowsEqualTheirOwnStatements)
{
    Anexo4Fixture f(2022);
    pensionExpenses(f.rows, { "1.800", "1.801", "1.802" });
    auxiliarySplit(f.rows);
    // The previous exercise holds the 2021 sources too, for 2021's own conditions.
    pensionExpenses(*f.previous, { "1.800", "1.801", "1.802" });
    pensionExpenses(*f.previous, { "1.410", "1.420", "1.430" });
    auxiliarySplit(*f.previous);

    const QList<ExpenseMergeCase> cases {
        { 2022, false, "P", "2", "30.04.2022" },
        { 2022, false, "F", "2", "30.04.2022" },
        { 2022, false, "P", "6", "30.04.2022" },
        { 2022, true, "P", "2", "30.04.2021" },
        { 2022, true, "F", "6", "30.04.2021" },
        { 2021, false, "P", "2", "30.04.2021" },
        { 2021, false, "F", "6", "30.04.2021" },
        { 2021, true, "P", "2", "30.04.2020" },
        { 2020, false, "P", "6", "30.04.2021" },
        { 2019, false, "P", "2", "30.04.2021" },
        { 2019, false, "F", "6", "30.04.2021" },
    };
    int nonZero = 0;
    for (const ExpenseMergeCase &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(k.year).arg(k.ant).arg(k.plan, k.bimester).toStdString());
        Connection &conn = k.year == 2022 && !k.ant ? f.db.connection() : *f.db.previous();
        QStringList names;
        const QList<Anexo4Queries::Expense> statements = expenseRows(k, names);
        ASSERT_GE(statements.size(), 6);
        const auto [selects, amounts] = expectMergedEqualOwn(conn, statements, names);
        // The grouped passes once (commitments, liquidations, payments, changes), then one
        // statement for the lines and one per plan for the auxiliary split: not one per row.
        // The element conditions are tested in memory.
        EXPECT_LE(selects, 7);
        nonZero += amounts;
    }
    // The fixture reaches the amounts, not only zeros.
    EXPECT_GT(nonZero, 60);
}

// Element conditions that cannot be tested in memory (an ordering comparison; a LIKE whose
// pattern makes trailing blanks count, on natures read through a grouping) are tested by
// the database once per pair of natures: the same records.
TEST(Anexo4ExpenseAmounts, ElementConditionsTheDatabaseTestsGiveTheSameRecords)
{
    Anexo4Fixture f(2022);
    pensionExpenses(f.rows, { "1.800", "1.801", "1.802" });
    auxiliarySplit(f.rows);
    const ExpenseMergeCase k { 2022, false, "P", "2", "30.04.2022" };
    int nonZero = 0;
    for (const QString &term : { QStringLiteral(" AND (COALESCE(Y.CATEC_STN, Y.CATEC) >= '3.1.90.01')"),
             QStringLiteral(" AND ((Y.CATEC_STN LIKE '3.1.90.01.01') OR (Y.CATEC LIKE '3.1.90.0_.01'))") }) {
        SCOPED_TRACE(term.toStdString());
        QStringList names;
        const QList<Anexo4Queries::Expense> statements = expenseRows(k, names, term);
        const auto [selects, amounts] = expectMergedEqualOwn(f.db.connection(), statements, names);
        EXPECT_LE(selects, 8); // the natures' statement besides
        nonZero += amounts;
    }
    EXPECT_GT(nonZero, 10);
}

} // namespace
} // namespace vqt

#pragma once

#include "annexes/engine/expense_statement.h"
#include "platform/db/sql_rows.h"
#include "platform/text/decimal_digits.h"

#include <QHash>
#include <QString>
#include <functional>

namespace vqt {

class Connection;

// The budget-expense statement of many rows of one run, read set-based: the commitments,
// liquidations and payments are summed once per run by budget line and commitment nature
// (one grouped pass over each entry table), the appropriations and their changes once by
// line; each row then asks the database only which lines, and which (line, nature) keys,
// meet its condition, and the amounts of those keys are added in memory. The record is
// the one ExpenseStatement::sql() gives, column for column (amounts as exact texts).
//
//   ExpenseAmounts amounts(connection);          // one per run
//   for (each row) rows = amounts.totals(statementOfTheRow);
//
// A statement it cannot merge (Totals shape, earlier years' columns, a condition that reads
// a commitment column other than the nature, extra columns other than kUnprocessed) is run
// as it stands.
class ExpenseAmounts
{
public:
    // `select` runs a statement (the module's timed query); empty: the connection's select.
    explicit ExpenseAmounts(Connection &connection, std::function<SqlRows(const QString &)> select = {});

    SqlRows totals(const ExpenseStatement &statement);
    static bool mergeable(const ExpenseStatement &statement);

    // The statement that tells which lines (KIND 0) and which commitment keys (KIND 1, the
    // line and the nature N) meet the statement's condition.
    static QString matchingKeys(const ExpenseStatement &statement);

private:
    struct KeyAmounts
    {
        DecimalDigits committed = DecimalDigits::fromInteger(0);
        DecimalDigits committedInPeriod = DecimalDigits::fromInteger(0);
        DecimalDigits liquidated = DecimalDigits::fromInteger(0);
        DecimalDigits liquidatedInPeriod = DecimalDigits::fromInteger(0);
        DecimalDigits paid = DecimalDigits::fromInteger(0);
    };
    struct LineAmounts
    {
        bool hasAllocation = false; // DOTAC not null
        DecimalDigits allocation = DecimalDigits::fromInteger(0);
        DecimalDigits changes = DecimalDigits::fromInteger(0);
    };
    // The grouped passes of one end date, period and commitment nature/exclusion.
    struct Passes
    {
        QHash<int, LineAmounts> lines;
        QHash<QString, KeyAmounts> keys; // "line|nature"
    };

    Passes &passesFor(const ExpenseStatement &statement);
    static QString natureKey(const QVariant &nature);

    Connection &m_connection;
    std::function<SqlRows(const QString &)> m_select;
    QHash<QString, Passes> m_passes;
};

} // namespace vqt

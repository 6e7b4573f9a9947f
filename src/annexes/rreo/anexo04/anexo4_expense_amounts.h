#pragma once

#include "annexes/rreo/anexo04/anexo4_queries.h"
#include "platform/db/sql_rows.h"
#include "platform/text/decimal_digits.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace vqt {

// RREO annex 4's budget-expense statements of many rows, read set-based: the commitments,
// liquidations and payments are summed once per end date by budget line and commitment
// nature (one grouped pass over each entry table), the dotation changes once by line; the
// rows' fund and dotation conditions are evaluated together in one statement over the
// budget lines, their element conditions once per pair of natures the keys hold (in memory,
// else in one statement), and the amounts of the keys each row selects are added in memory. Each result is the record Anexo4Queries::expense(statement) gives,
// column for column (amounts as exact texts).
//
//   Anexo4ExpenseAmounts amounts(select);            // one per connection and run
//   const QList<SqlRows> results = amounts.totals(statementsOfTheSection);
//
// A statement it cannot merge (extra columns other than the unprocessed commitments) is
// run as it stands.
class Anexo4ExpenseAmounts
{
public:
    using Select = std::function<SqlRows(const QString &sql)>;
    explicit Anexo4ExpenseAmounts(Select select);

    QList<SqlRows> totals(const QList<Anexo4Queries::Expense> &statements);
    static bool mergeable(const Anexo4Queries::Expense &statement);

private:
    // A commitment key (budget line, court's nature, budget nature) and its amounts up to
    // one end date.
    struct KeyAmounts
    {
        bool hasLine = false; // FICHA not null
        int line = 0;
        QVariant courtNature; // CATEC_STN
        QVariant budgetNature; // CATEC
        DecimalDigits committed = DecimalDigits::fromInteger(0); // dated up to the end date
        bool committedUpToEnd = false; // a commitment of the key is dated up to the end date
        DecimalDigits liquidated = DecimalDigits::fromInteger(0);
        DecimalDigits paid = DecimalDigits::fromInteger(0);
    };
    // The grouped passes of one end date.
    struct Passes
    {
        QHash<QString, KeyAmounts> keys; // keyText(FICHA, CATEC_STN, CATEC)
        QHash<int, DecimalDigits> changes; // by line
    };
    Passes &passesFor(const QString &endDate);
    // Whether each pair of natures of the keys (naturesText(CATEC_STN, CATEC))
    // meets each element condition, in the order given.
    QHash<QString, QList<bool>> natureFlags(const QStringList &conditions, const Passes &passes);
    QList<SqlRows> mergedChunk(const QList<Anexo4Queries::Expense> &statements, const QString &endDate);

    Select m_select;
    QHash<QString, Passes> m_passes; // by end date
};

} // namespace vqt

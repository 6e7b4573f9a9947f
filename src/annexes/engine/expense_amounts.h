#pragma once

#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "platform/db/sql_rows.h"
#include "platform/text/decimal_digits.h"

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vqt {

class Connection;

// The budget statements of many rows of one run, read set-based.
//
// Expense: the commitments, liquidations and payments are summed once per run by budget
// line and commitment nature (one grouped pass over each entry table), the appropriations
// and their changes once by line, the earlier years' commitments (lines BALCO '3211...')
// paid and liquidated once by line and carried nature; each row then asks the database
// only which lines, and which (line, nature) keys, meet its condition, and the amounts of
// those keys are added in memory. PerBudgetLine counts a key only on a line meeting the
// condition, Totals every key meeting it.
//
// Revenue: the changes (RECALP) and collections (RECEIT) are summed once per run by item
// and deducted item; each row asks the database only for its items with their forecast
// and its (deduction item, planned deduction) pairs with the planned amount, and adds the
// movements of those keys in memory.
//
// The record is the one the statement's sql() gives, column for column (amounts as exact
// texts).
//
//   ExpenseAmounts amounts(connection);          // one per run
//   for (each row) rows = amounts.totals(statementOfTheRow);
//
// A statement it cannot merge (a condition that reads a commitment column other than the
// nature, extra columns other than kUnprocessed, a revenue line join other than a look-up
// by key) is run as it stands.
class ExpenseAmounts
{
public:
    // `select` runs a statement (the module's timed query); empty: the connection's select.
    explicit ExpenseAmounts(Connection &connection, std::function<SqlRows(const QString &)> select = {});

    SqlRows totals(const ExpenseStatement &statement);
    static bool mergeable(const ExpenseStatement &statement);
    // Asks which keys meet the condition of every mergeable statement of a section at
    // once (one statement per kind of nature, a CASE column per row statement); totals()
    // then reads those keys instead of asking per row. The same rows either way.
    void prepare(const QList<ExpenseStatement> &statements);

    // The statement that tells which lines (KIND 0), which commitment keys (KIND 1, the
    // line and the nature N) and, for the earlier years' columns, which carried keys (KIND
    // 2, the line and the carried nature N) meet the statement's condition.
    static QString matchingKeys(const ExpenseStatement &statement);

    // Tests each row's condition in memory on the run's budget lines (read once) and on the
    // keys of the grouped passes, instead of asking the database per row which keys meet
    // it: the same keys (SqlCondition follows the database's rules). So too the revenue
    // rows' items and planned deductions (with their entity when the row joins it). A
    // condition it cannot read, another revenue line join and the earlier years' keys are
    // asked of the database as before.
    void setKeysInMemory(bool inMemory) { m_keysInMemory = inMemory; }

    SqlRows totals(const RevenueStatement &statement);
    static bool mergeable(const RevenueStatement &statement);

    // The statement that gives the items meeting the row's condition with their forecast
    // (KIND 0: FICHA, V) and the deduction part's (deduction item, planned deduction) pairs
    // with the planned amount (KIND 1: FICHA, DEDUZ, V).
    static QString matchingItems(const RevenueStatement &statement);
    // The receipts the revenue rows like `statement` read, summed once per run by item and
    // deducted item (FICHA, DEDUZ, A1 up to the end date, A2 in the period), for a row of
    // the run that sums receipts its own way.
    const SqlRows &collections(const RevenueStatement &statement);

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
    // Earlier years' commitments by line and carried nature, up to one end date.
    struct CarriedAmounts
    {
        DecimalDigits processedPaid = DecimalDigits::fromInteger(0);
        DecimalDigits unprocessedLiquidated = DecimalDigits::fromInteger(0);
        DecimalDigits unprocessedPaid = DecimalDigits::fromInteger(0);
    };
    // The grouped passes of one end date, period and commitment nature/exclusion.
    struct Passes
    {
        QHash<int, LineAmounts> lines;
        QHash<QString, KeyAmounts> keys; // "line|nature"
        QHash<QString, CarriedAmounts> carried; // "line|carried nature", when asked
        QHash<QString, QVariant> natures; // each key's nature as read, for the keys in memory
        QList<std::pair<int, QVariant>> natureKeys; // the same keys: line and nature
    };
    // The budget lines' columns the conditions tested in memory read, by line.
    struct LineColumns
    {
        QStringList columns; // "D.CFPRO"...
        QHash<int, QVariantList> byLine;
        QList<int> lines; // in the order read
        QHash<QString, QVariantList> natures; // a nature expression's value on each line, in order
    };

    // Revenue movements of one item, or of one item deducting another.
    struct Movements
    {
        DecimalDigits changes = DecimalDigits::fromInteger(0);
        DecimalDigits collected = DecimalDigits::fromInteger(0);
        DecimalDigits collectedInPeriod = DecimalDigits::fromInteger(0);
    };
    struct RevenuePasses
    {
        QHash<int, Movements> items; // every movement of the item
        QHash<QString, Movements> deducting; // "item|deducted item"
        SqlRows collections; // the receipts' grouped pass as read
    };

    // `withCarried`: the earlier years' amounts too, read in the same passes.
    Passes &passesFor(const ExpenseStatement &statement, bool withCarried);
    RevenuePasses &revenuePassesFor(const RevenueStatement &statement);
    static QString natureKey(const QVariant &nature);
    // matchingItems' rows found in memory; none when the statement must ask the database.
    std::optional<SqlRows> matchingItemsInMemory(const RevenueStatement &statement);
    // The revenue items' columns (FICHA, TOTOR, CODRE and those asked), by item.
    struct ItemColumns
    {
        QStringList columns; // without the alias: "CODRE", "FONTE_STN"...
        QList<int> items; // in the order read
        QList<QVariantList> values; // each item's columns
        QStringList codes; // each item's CODRE without trailing blanks (null: none)
        QHash<int, qsizetype> at; // an item's place in `items`
        int generation = 0; // which reading
    };
    const ItemColumns &itemColumns(const QStringList &columns);
    // The entities' columns (TABEMPRESA, without the alias) by entity, for the items' join.
    struct EntityColumns
    {
        QStringList columns;
        QHash<qint64, QVariantList> byEntity;
        int generation = 0; // which reading; 0: none yet
    };
    const EntityColumns &entityColumns(const QStringList &columns);
    // What the items read link to: each one's entity and planned deductions, for one
    // reading of the items and of the entities.
    struct ItemLinks
    {
        int items = -1;
        int entities = -1;
        std::vector<const QVariantList *> entity; // by place in the items; none: no known entity
        bool plannedRead = false;
        std::vector<std::vector<std::pair<qsizetype, QVariant>>> planned; // (deduction item's place, amount)
    };
    // The planned deductions (RECORC_DEDUCOES): item and amount by the code they refer to.
    const QMultiHash<QString, std::pair<int, QVariant>> &plannedDeductions();
    // matchingKeys' rows found in memory; none when the statement must ask the database.
    std::optional<SqlRows> matchingInMemory(const ExpenseStatement &statement, const Passes &passes);
    // The budget lines with at least `columns` read.
    const LineColumns &lineColumns(const QStringList &columns);

    Connection &m_connection;
    std::function<SqlRows(const QString &)> m_select;
    QHash<QString, Passes> m_passes;
    QHash<QString, RevenuePasses> m_revenue; // by end and start date
    QHash<QString, SqlRows> m_prepared; // matchingKeys' rows, by its text
    bool m_keysInMemory = false;
    LineColumns m_lineColumns;
    ItemColumns m_itemColumns;
    EntityColumns m_entityColumns;
    ItemLinks m_itemLinks;
    std::optional<QMultiHash<QString, std::pair<int, QVariant>>> m_plannedDeductions;
};

} // namespace vqt

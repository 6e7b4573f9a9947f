#pragma once

#include "platform/db/sql_row.h"
#include "platform/db/sql_rows.h"
#include "platform/text/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vqt {
class SqlPreparedSelect;
class SqlRows;
} // namespace vqt

namespace vqt::xml {

// Documents that break the budget down along its structure (organ, unit, function,
// subfunction, program, action) are nests of levels: a level's statement runs once per
// row of the level around it, filtered on that row's keys, and each of its rows becomes
// one item of a list inside the enclosing item. The LOA and the annual accounts write
// the same nests with other statements and other element forms, so a nest is data
// (DocumentLevel), walked by one LevelWalker into a LevelSink that knows the document's
// form (a schema-bound document: XmlElementLevelSink; a streamed one: SaxLevelSink).

// A value a level writes: a text, or an amount read exactly from its cell, which each
// document turns into its own form (the LOA a whole number, the annual accounts "#0.00").
struct LevelValue
{
    enum class Kind { Text, Amount };
    Kind kind = Kind::Text;
    QString text;
    Money amount;

    static LevelValue ofText(QString text) { return { Kind::Text, std::move(text), {} }; }
    static LevelValue ofAmount(Money amount) { return { Kind::Amount, {}, amount }; }
};

// A simple element an item gets, with how its value is read from the level's row.
struct LevelElement
{
    QString name;
    std::function<LevelValue(const SqlRow &row)> value;
};

// The columns' texts joined with nothing between them ("PODER", "ORGAO" -> "102");
// NULL reads as "".
LevelElement textOf(const QString &element, const QStringList &columns);
LevelElement textOf(const QString &element, const QString &column);
// The column's amount (NULL: 0).
LevelElement amountOf(const QString &element, const QString &column);
// Its absolute value.
LevelElement absoluteAmountOf(const QString &element, const QString &column);
// The column's amount when `when` holds for the row, else 0.
LevelElement amountWhen(
    const QString &element, const QString &column, std::function<bool(const SqlRow &row)> when);

// Rows spread over fixed elements instead of becoming items: the enclosing item gets one
// amount element per entry, in the entries' order, holding the amount of the row whose
// key column equals the entry's code (the sum, should several rows carry it) or 0; rows
// of codes outside the entries reach nothing.
struct LevelSpread
{
    QString keyColumn;
    QString amountColumn;
    QList<std::pair<QString, QString>> entries; // code, element
};

struct DocumentLevel
{
    // The statement, with a named parameter for each key (":PODER"). An ORDER BY keeps
    // the document the same on every run.
    QString sql;
    // Bound from the enclosing rows: each key from the innermost enclosing row that has a
    // column of that name.
    QStringList keys;
    // Where the items go, under the enclosing item: the elements down to the list
    // ("anexo06", "orgaosA06"), and the item's own element ("orgaoA06").
    QStringList list;
    QString item;
    // The item's simple elements, in the document's order; then the children's lists.
    QList<LevelElement> elements;
    QList<DocumentLevel> children;
    // Set: the level writes no items but spreads its rows into the enclosing item, after
    // that item's elements (list, item, elements and children are then unused).
    std::optional<LevelSpread> spread;
    // The same rows for every enclosing row at once: `sql` without the key filter, each row
    // carrying the key columns, ordered by the keys and then as `sql` orders. Set, the
    // walker runs it once per document run and hands each enclosing row the rows whose keys
    // equal its own (a NULL key equals nothing, as in `sql`), so a level costs one pass
    // over its tables instead of one statement per enclosing row.
    QString wholeSql;
    // Set: the rows for every enclosing row at once, in wholeSql's shape, computed in memory
    // (from rows a document run reads once for several sections) instead of read with
    // wholeSql; the walker calls it once per run. `sql` stays the level's meaning.
    std::function<SqlRows()> computedRows;
};

// A level from its parts (the nests' data files read better so).
DocumentLevel nestLevel(QString sql, QStringList keys, QStringList list, QString item,
    QList<LevelElement> elements, QList<DocumentLevel> children = {});
// The level with its statement for every enclosing row at once (DocumentLevel::wholeSql).
DocumentLevel readOnce(DocumentLevel level, QString wholeSql);

// The keys of a nested level as bound parameters on the table aliased A:
// " WHERE A.PODER = :PODER AND A.ORGAO = :ORGAO " (`joiner` " AND " continues a WHERE).
QString keyFilter(const QStringList &keys, const QString &joiner = QStringLiteral(" WHERE "));

// Where a walk writes. Calls nest as the document does: for each enclosing item,
// beginList, then per row beginItem, its values, the children's lists, endItem; then
// endList. A spread level only writes values into the enclosing item.
class LevelSink
{
public:
    virtual ~LevelSink() = default;
    // `rows` may be 0: a form that writes empty lists writes it here, one that leaves
    // them out waits for the first item.
    virtual void beginList(const DocumentLevel &level, qsizetype rows) = 0;
    virtual void beginItem(const DocumentLevel &level) = 0;
    virtual void value(const QString &element, const LevelValue &value) = 0;
    virtual void endItem(const DocumentLevel &level) = 0;
    virtual void endList(const DocumentLevel &level, qsizetype rows) = 0;
};

// Walks nests. Each level's statement is prepared the first time it runs and then run
// once per enclosing row with the keys bound (a level with a wholeSql runs that once and
// its rows are shared out by key); every run's rows are read whole, so the enclosing rows
// stay where they are. A walker serves one document run: its prepared
// statements live as long as it does (levels are told apart by address, so the levels
// walked must outlive the walker).
class LevelWalker
{
public:
    explicit LevelWalker(QSqlDatabase db);
    ~LevelWalker();
    LevelWalker(const LevelWalker &) = delete;
    LevelWalker &operator=(const LevelWalker &) = delete;

    // Runs the level (without keys, or with keys found in `enclosing`) and its children.
    // Database errors are raised (DbError); a key no enclosing row carries is a fault of
    // the nest (std::logic_error).
    void walk(const DocumentLevel &level, LevelSink &sink, const std::vector<const SqlRow *> &enclosing = {});

    // Statement runs so far, all levels together.
    qint64 statementsRun() const;

private:
    struct WholeRows;
    SqlPreparedSelect &statement(const DocumentLevel &level);
    const WholeRows &wholeRows(const DocumentLevel &level);
    void spreadRows(
        const DocumentLevel &level, const SqlRows &rows, const QList<qsizetype> &picked, LevelSink &sink) const;

    QSqlDatabase m_db;
    std::map<const DocumentLevel *, std::unique_ptr<SqlPreparedSelect>> m_statements;
    std::map<const DocumentLevel *, std::unique_ptr<WholeRows>> m_whole;
};

} // namespace vqt::xml

/*
 * Turns DocumentLevel trees into calls on a LevelSink. The builders make levels and their element
 * readers. LevelWalker binds each level's keys from the enclosing rows, writes its rows, and
 * recurses into the children for each row. A level with a whole statement or computed rows is read
 * once per walker and indexed by key; one without is selected again for each enclosing row. Both
 * caches are keyed by the level's address, so the same DocumentLevel object must be walked for
 * them to be reused.
 */
#include "xml/export/document_levels.h"

#include "platform/db/sql_prepared_select.h"
#include "platform/db/sql_rows.h"
#include "platform/text/engine_text.h"

#include <QHash>

#include <numeric>
#include <stdexcept>

namespace vqt::xml {
namespace {

Money amountCell(const SqlRow &row, const QString &column)
{
    // Read as scaled units at Money's decimals, keeping amounts in exact fixed point.
    return Money::fromUnits(row.scaled(column, Money::kDecimals));
}

// The keys' values as one text, compared as the engine compares them (trailing blanks do
// not count); none when one is NULL, which equals nothing.
std::optional<QString> keyText(const QVariantList &values)
{
    QString text;
    for (const QVariant &v : values) {
        if (v.isNull())
            return std::nullopt;
        text += withoutTrailingBlanks(v.toString());
        // The separator after each value keeps ("1", "23") and ("12", "3") apart.
        text += QChar(0x1f);
    }
    return text;
}

} // namespace

LevelElement textOf(const QString &element, const QStringList &columns)
{
    return { element, [columns](const SqlRow &row) {
                QString text;
                // Columns are concatenated in the order given, with no separator.
                for (const QString &c : columns)
                    text += row.value(c).toString();
                return LevelValue::ofText(text);
            } };
}

LevelElement textOf(const QString &element, const QString &column)
{
    return textOf(element, QStringList { column });
}

LevelElement amountOf(const QString &element, const QString &column)
{
    return { element, [column](const SqlRow &row) { return LevelValue::ofAmount(amountCell(row, column)); } };
}

LevelElement absoluteAmountOf(const QString &element, const QString &column)
{
    return { element, [column](const SqlRow &row) {
                const Money amount = amountCell(row, column);
                // A negative amount is written positive: -12.50 becomes 12.50.
                return LevelValue::ofAmount(amount < Money() ? -amount : amount);
            } };
}

LevelElement amountWhen(
    const QString &element, const QString &column, std::function<bool(const SqlRow &row)> when)
{
    return { element, [column, when = std::move(when)](const SqlRow &row) {
                // When the predicate fails, the element is still written, with zero.
                return LevelValue::ofAmount(when(row) ? amountCell(row, column) : Money());
            } };
}

DocumentLevel nestLevel(QString sql, QStringList keys, QStringList list, QString item,
    QList<LevelElement> elements, QList<DocumentLevel> children)
{
    DocumentLevel l;
    l.sql = std::move(sql);
    l.keys = std::move(keys);
    l.list = std::move(list);
    l.item = std::move(item);
    l.elements = std::move(elements);
    l.children = std::move(children);
    return l;
}

DocumentLevel readOnce(DocumentLevel level, QString wholeSql)
{
    level.wholeSql = std::move(wholeSql);
    return level;
}

QString keyFilter(const QStringList &keys, const QString &joiner)
{
    QString where;
    for (const QString &key : keys)
        where += (where.isEmpty() ? joiner : QStringLiteral(" AND ")) + QStringLiteral("A.") + key
            + QStringLiteral(" = :") + key;
    return where + u' ';
}

struct LevelWalker::WholeRows
{
    // Kept so its runs count in statementsRun; computed rows leave it null.
    std::unique_ptr<SqlPreparedSelect> statement;
    SqlRows rows;
    // Maps key text to row indexes in the statement's order, so each picked list keeps the ORDER
    // BY.
    QHash<QString, QList<qsizetype>> byKey;
};

LevelWalker::LevelWalker(QSqlDatabase db)
    : m_db(std::move(db))
{ }

LevelWalker::~LevelWalker() = default;

qint64 LevelWalker::statementsRun() const
{
    qint64 runs = 0;
    for (const auto &[level, statement] : m_statements)
        runs += statement->runs();
    for (const auto &[level, whole] : m_whole) {
        if (whole->statement)
            runs += whole->statement->runs();
    }
    return runs;
}

SqlPreparedSelect &LevelWalker::statement(const DocumentLevel &level)
{
    // Prepared on first use for this level and reused, with new binds, for each enclosing row.
    std::unique_ptr<SqlPreparedSelect> &prepared = m_statements[&level];
    if (!prepared)
        prepared = std::make_unique<SqlPreparedSelect>(m_db, level.sql, true);
    return *prepared;
}

const LevelWalker::WholeRows &LevelWalker::wholeRows(const DocumentLevel &level)
{
    std::unique_ptr<WholeRows> &whole = m_whole[&level];
    if (!whole) {
        auto read = std::make_unique<WholeRows>();
        // computedRows takes precedence when both forms are set.
        if (level.computedRows) {
            read->rows = level.computedRows();
        } else {
            read->statement = std::make_unique<SqlPreparedSelect>(m_db, level.wholeSql, true);
            read->rows = read->statement->select();
        }
        QList<int> keyColumns;
        for (const QString &key : level.keys) {
            const int column = read->rows.columnIndex(key);
            // A whole statement without a key column could never be split by key.
            if (column < 0)
                throw std::logic_error("nested level: the whole statement lacks the key " + key.toStdString());
            keyColumns.append(column);
        }
        for (qsizetype i = 0; i < read->rows.size(); ++i) {
            QVariantList values;
            for (const int column : keyColumns)
                values.append(read->rows.value(i, column));
            // A row with a NULL key is not indexed, so no enclosing row ever picks it.
            if (const std::optional<QString> key = keyText(values))
                read->byKey[*key].append(i);
        }
        whole = std::move(read);
    }
    return *whole;
}

void LevelWalker::walk(
    const DocumentLevel &level, LevelSink &sink, const std::vector<const SqlRow *> &enclosing)
{
    SqlBinds binds;
    QVariantList keyValues;
    for (const QString &key : level.keys) {
        const SqlRow *source = nullptr;
        // The innermost enclosing row that carries the column wins, so a nearer key shadows an
        // outer one of the same name.
        for (auto it = enclosing.rbegin(); it != enclosing.rend() && !source; ++it) {
            if ((*it)->has(key))
                source = *it;
        }
        if (!source)
            throw std::logic_error("nested level: no enclosing row carries the key " + key.toStdString());
        binds.add(key, source->value(key));
        keyValues.append(source->value(key));
    }
    SqlRows ownRows;
    const SqlRows *rows = &ownRows;
    QList<qsizetype> picked;
    if (!level.wholeSql.isEmpty() || level.computedRows) {
        const WholeRows &whole = wholeRows(level);
        rows = &whole.rows;
        // A NULL key value leaves picked empty, which gives an empty list.
        if (const std::optional<QString> key = keyText(keyValues))
            picked = whole.byKey.value(*key);
    } else {
        ownRows = statement(level).select(binds);
        picked.resize(ownRows.size());
        std::iota(picked.begin(), picked.end(), qsizetype(0));
    }

    if (level.spread) {
        spreadRows(level, *rows, picked, sink);
        return;
    }

    // The list is begun even with no rows; the sink gets the count and decides what an empty list
    // writes.
    sink.beginList(level, picked.size());
    std::vector<const SqlRow *> path = enclosing;
    for (const qsizetype i : picked) {
        const SqlRow row = rows->row(i);
        sink.beginItem(level);
        for (const LevelElement &e : level.elements)
            sink.value(e.name, e.value(row));
        // path points at the local copy, which lives until pop_back. Children bind their keys from
        // it only during this recursion.
        path.push_back(&row);
        for (const DocumentLevel &child : level.children)
            walk(child, sink, path);
        path.pop_back();
        sink.endItem(level);
    }
    sink.endList(level, picked.size());
}

void LevelWalker::spreadRows(
    const DocumentLevel &level, const SqlRows &rows, const QList<qsizetype> &picked, LevelSink &sink) const
{
    const LevelSpread &spread = *level.spread;
    std::vector<Money> amounts(size_t(spread.entries.size()));
    // A row is matched to entries by exact code. A row matching no entry adds nothing; a code
    // listed in two entries adds into both.
    for (const qsizetype i : picked) {
        const SqlRow row = rows.row(i);
        const QString code = row.text(spread.keyColumn);
        for (qsizetype e = 0; e < spread.entries.size(); ++e) {
            if (spread.entries.at(e).first == code)
                amounts[size_t(e)] += amountCell(row, spread.amountColumn);
        }
    }
    // One element per entry, in the entries' order, written even when it is zero.
    for (qsizetype e = 0; e < spread.entries.size(); ++e)
        sink.value(spread.entries.at(e).second, LevelValue::ofAmount(amounts[size_t(e)]));
}

} // namespace vqt::xml

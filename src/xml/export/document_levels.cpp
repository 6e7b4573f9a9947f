#include "xml/export/document_levels.h"

#include "platform/db/sql_prepared_select.h"
#include "platform/db/sql_rows.h"

#include <stdexcept>

namespace vqt::xml {
namespace {

Money amountCell(const SqlRow &row, const QString &column)
{
    return Money::fromUnits(row.scaled(column, Money::kDecimals));
}

} // namespace

LevelElement textOf(const QString &element, const QStringList &columns)
{
    return { element, [columns](const SqlRow &row) {
                QString text;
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
                return LevelValue::ofAmount(amount < Money() ? -amount : amount);
            } };
}

LevelElement amountWhen(
    const QString &element, const QString &column, std::function<bool(const SqlRow &row)> when)
{
    return { element, [column, when = std::move(when)](const SqlRow &row) {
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

QString keyFilter(const QStringList &keys, const QString &joiner)
{
    QString where;
    for (const QString &key : keys)
        where += (where.isEmpty() ? joiner : QStringLiteral(" AND ")) + QStringLiteral("A.") + key
            + QStringLiteral(" = :") + key;
    return where + u' ';
}

LevelWalker::LevelWalker(QSqlDatabase db)
    : m_db(std::move(db))
{ }

LevelWalker::~LevelWalker() = default;

qint64 LevelWalker::statementsRun() const
{
    qint64 runs = 0;
    for (const auto &[level, statement] : m_statements)
        runs += statement->runs();
    return runs;
}

SqlPreparedSelect &LevelWalker::statement(const DocumentLevel &level)
{
    std::unique_ptr<SqlPreparedSelect> &prepared = m_statements[&level];
    if (!prepared)
        prepared = std::make_unique<SqlPreparedSelect>(m_db, level.sql, true);
    return *prepared;
}

void LevelWalker::walk(
    const DocumentLevel &level, LevelSink &sink, const std::vector<const SqlRow *> &enclosing)
{
    SqlBinds binds;
    for (const QString &key : level.keys) {
        const SqlRow *source = nullptr;
        for (auto it = enclosing.rbegin(); it != enclosing.rend() && !source; ++it) {
            if ((*it)->has(key))
                source = *it;
        }
        if (!source)
            throw std::logic_error("nested level: no enclosing row carries the key " + key.toStdString());
        binds.add(key, source->value(key));
    }
    const SqlRows rows = statement(level).select(binds);

    if (level.spread) {
        spreadRows(level, rows, sink);
        return;
    }

    sink.beginList(level, rows.size());
    std::vector<const SqlRow *> path = enclosing;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        sink.beginItem(level);
        for (const LevelElement &e : level.elements)
            sink.value(e.name, e.value(row));
        path.push_back(&row);
        for (const DocumentLevel &child : level.children)
            walk(child, sink, path);
        path.pop_back();
        sink.endItem(level);
    }
    sink.endList(level, rows.size());
}

void LevelWalker::spreadRows(const DocumentLevel &level, const SqlRows &rows, LevelSink &sink) const
{
    const LevelSpread &spread = *level.spread;
    std::vector<Money> amounts(size_t(spread.entries.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        const QString code = row.text(spread.keyColumn);
        for (qsizetype e = 0; e < spread.entries.size(); ++e) {
            if (spread.entries.at(e).first == code)
                amounts[size_t(e)] += amountCell(row, spread.amountColumn);
        }
    }
    for (qsizetype e = 0; e < spread.entries.size(); ++e)
        sink.value(spread.entries.at(e).second, LevelValue::ofAmount(amounts[size_t(e)]));
}

} // namespace vqt::xml

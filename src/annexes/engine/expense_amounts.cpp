/*
 * Computes the totals that expense and revenue statements would get from their own SQL. It does
 * this from a few shared passes over the ledger tables, cached by date range and nature, so many
 * statements of a run reuse them. For an expense statement, totals() checks mergeable and takes
 * the per-line and per-(line, nature) amounts from passesFor. It finds the matching keys from
 * prepare's batched cache, from an in-memory evaluation, or from matchingKeys' SQL, then sums the
 * cached amounts over those keys. Revenue statements follow the same path through revenuePassesFor
 * and matchingItems. A statement that cannot be merged runs its own sql().
 */
#include "annexes/engine/expense_amounts.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/sql_condition.h"
#include "platform/db/connection.h"
#include "platform/text/engine_text.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace vqt {

namespace {

using Column = ExpenseStatement::Column;
using Shape = ExpenseStatement::Shape;

// The lines read by the allocation and commitment passes; the carried passes use kCarriedLine
// instead.
const QString kBudget = QStringLiteral("D.EXTRA = 'N'");

// Columns that need a start date; mergeable rejects them when the statement has none.
bool periodColumn(Column c)
{
    return c == Column::CommittedInPeriod || c == Column::LiquidatedInPeriod;
}

// The earlier-years columns: only these make the passes read the carried lines.
bool carried(Column c)
{
    return c == Column::CarriedProcessedPaid || c == Column::CarriedUnprocessedLiquidated
        || c == Column::CarriedUnprocessedPaid;
}

// Columns taken from the lines' allocations rather than from commitments.
bool allocation(Column c)
{
    return c == Column::InitialAllocation || c == Column::UpdatedAllocation;
}

// What a statement's outputs (and extra columns) read: appropriations, this year's
// commitments, earlier years' ones.
struct Reads
{
    bool lines = false;
    bool commitments = false;
    bool carried = false;
};

// Any output that is neither an allocation nor a carried column needs this year's commitments, and
// so do extra columns. For example, outputs {InitialAllocation, Paid} read lines and commitments
// but not carried amounts.
Reads readsOf(const ExpenseStatement &s)
{
    Reads r;
    for (const ExpenseStatement::Output &o : s.outputs) {
        r.lines = r.lines || allocation(o.column);
        r.carried = r.carried || carried(o.column);
        r.commitments = r.commitments || (!allocation(o.column) && !carried(o.column));
    }
    r.commitments = r.commitments || !s.extraColumns.trimmed().isEmpty();
    return r;
}

// The lines whose liquidations and payments feed the carried columns.
const QString kCarriedLine = QStringLiteral("D.BALCO LIKE '3211%'");

// The carried condition is the statement's condition with the nature token bound to carriedNature.
QString onCarried(const ExpenseStatement &s)
{
    return QString(s.condition).replace(ExpenseStatement::kNature, s.carriedNature);
}

// The condition for the line pass binds the nature token to lineNature and moves Y-qualified
// columns onto D, so the condition is tested on the line alone.
QString onLine(const ExpenseStatement &s)
{
    return AnnexSql::onAlias(
        QString(s.condition).replace(ExpenseStatement::kNature, s.lineNature), QStringLiteral("Y"), QStringLiteral("D"));
}

// An item and the item it deducts.
QString pairKey(const QVariant &item, const QVariant &deducted)
{
    // Both values go through toLongLong, so a null deducted item gives 0 in the key.
    return QString::number(item.toLongLong()) + u'|' + QString::number(deducted.toLongLong());
}

DecimalDigits exactCell(const SqlRows &rows, qsizetype row, int column)
{
    return AnnexAmount::exact(rows.value(row, column));
}

} // namespace

// A caller may pass its own select function; without one, every query goes to the connection
// captured by reference, which must outlive this object.
ExpenseAmounts::ExpenseAmounts(Connection &connection, std::function<SqlRows(const QString &)> select)
    : m_connection(connection)
    , m_select(std::move(select))
{
    if (!m_select)
        m_select = [this](const QString &sql) { return m_connection.select(sql); };
}

bool ExpenseAmounts::mergeable(const ExpenseStatement &s)
{
    // Without an end date or any output, a statement cannot be answered from the passes and falls
    // back to its own SQL in totals().
    if (!s.endDate.isValid() || s.outputs.isEmpty())
        return false;
    const QString extra = s.extraColumns.trimmed();
    // The only extra column understood is the unprocessed one, which totals() computes itself as
    // NPROCESSADA.
    if (!extra.isEmpty() && extra != ExpenseStatement::kUnprocessed.trimmed())
        return false;
    for (const ExpenseStatement::Output &o : s.outputs) {
        // Earlier years' columns belong to the Totals shape (sql() refuses them otherwise).
        if ((carried(o.column) && s.shape != Shape::Totals) || (periodColumn(o.column) && !s.startDate.isValid()))
            return false;
    }
    // The key holds the line and the commitment's nature: a condition reading any other
    // commitment column is run as it stands.
    static const QRegularExpression commitmentColumn(QStringLiteral("\\bY\\."));
    // The nature token is removed before the check, so a condition is mergeable only if its sole
    // Y. references come through that token.
    return !QString(s.condition).replace(ExpenseStatement::kNature, QString()).contains(commitmentColumn);
}

// For example, a null nature gives "-", while "A  " and "A" both give "+A", and an empty text
// gives "+".
QString ExpenseAmounts::natureKey(const QVariant &nature)
{
    // A null nature and an empty one meet a condition differently.
    // Trailing blanks: a padded text reads the same from every statement.
    return nature.isNull() ? QStringLiteral("-") : u'+' + withoutTrailingBlanks(nature.toString());
}

// Builds the SQL whose rows (FICHA, N, KIND) name what a statement sums: KIND 0 lines for
// allocations, KIND 1 (line, nature) keys for this year's commitments, and KIND 2 carried keys.
// The text also serves as the cache key in m_prepared.
QString ExpenseAmounts::matchingKeys(const ExpenseStatement &s)
{
    static const QRegularExpression onCommitment(QStringLiteral("\\bY\\."));
    const QString nature = s.commitmentNature;
    const bool totals = s.shape == Shape::Totals;
    const Reads reads = readsOf(s);
    QStringList parts;
    // PerBudgetLine always reads the lines: a commitment counts only on one of them.
    if (!totals || reads.lines)
        parts << QStringLiteral("SELECT D.FICHA, CAST(NULL AS VARCHAR(60)) AS N, 0 AS KIND FROM DESDIS D")
                + AnnexSql::where({ kBudget, onLine(s) });
    if (reads.commitments) {
        // The nature expression is substituted into the condition, so the key rows are filtered by
        // the condition as it reads that nature.
        const QString onKey = QString(s.condition).replace(ExpenseStatement::kNature, nature);
        if (!nature.contains(onCommitment)) {
            // A nature read on the line: the keys are the lines themselves, no commitment read.
            parts << QStringLiteral("SELECT D.FICHA, %1 AS N, 1 AS KIND FROM DESDIS D").arg(nature)
                    + AnnexSql::where({ kBudget, onKey });
        } else {
            // The distinct natures of the commitments of the lines: read from the lines,
            // through the commitments of each. PerBudgetLine counts only the keys of the
            // lines meeting the line's condition: totals() keeps those of the lines read
            // above, so the condition is not written (and compiled) a third time here.
            parts << QStringLiteral("SELECT DISTINCT Y.FICHA, %1 AS N, 1 AS KIND FROM DESDIS D INNER JOIN DESPES Y "
                                    "ON Y.FICHA = D.FICHA")
                        .arg(nature)
                    + AnnexSql::where({ kBudget, onKey });
        }
    }
    // Carried keys come from the kCarriedLine lines joined to their commitments, with the
    // condition bound to carriedNature.
    if (reads.carried)
        parts << QStringLiteral("SELECT DISTINCT Y.FICHA, %1 AS N, 2 AS KIND FROM DESDIS D INNER JOIN DESPES Y ON "
                                "Y.FICHA = D.FICHA")
                    .arg(s.carriedNature)
                + AnnexSql::where({ kCarriedLine, onCarried(s) });
    return parts.join(QStringLiteral(" UNION ALL "));
}

// Answers many statements' matching-key queries in one UNION. Statements sharing shape and nature
// expressions form a group, and each member's condition becomes a CASE mark column M<i>. The rows
// marked 1 for a member are cached under that member's matchingKeys text, so totals() later finds
// them without a query.
void ExpenseAmounts::prepare(const QList<ExpenseStatement> &statements)
{
    // Statements reading the same natures share one statement.
    QHash<QString, QList<ExpenseStatement>> groups;
    QStringList order;
    for (const ExpenseStatement &s : statements) {
        // Unmergeable statements and those already cached are skipped, so a second prepare with
        // the same statements issues no query.
        if (!mergeable(s) || m_prepared.contains(matchingKeys(s)))
            continue;
        // Groups by shape and the three nature expressions joined with a unit separator; `order`
        // keeps groups in first-seen order.
        const QString id = QStringList { QString::number(int(s.shape)), s.commitmentNature, s.lineNature,
            s.carriedNature }.join(u'\x1f');
        if (!groups.contains(id))
            order << id;
        groups[id] << s;
    }
    static const QRegularExpression onCommitment(QStringLiteral("\\bY\\."));
    // An empty condition meets every key.
    const QString always = QStringLiteral("1 = 1");
    // A statement that reads a kind but has no condition still needs a true mark; otherwise its
    // rows would never be selected.
    const auto orAlways = [&](const QString &c) {
        const QString t = AnnexSql::conjunction({ c });
        return t.isEmpty() ? always : t;
    };
    for (const QString &id : order) {
        const QList<ExpenseStatement> &group = groups[id];
        const ExpenseStatement &first = group.first();
        const bool totals = first.shape == Shape::Totals;
        const QString nature = first.commitmentNature;
        // Per kind: each statement's condition (empty: it does not read that kind).
        QStringList lineTerms, keyTerms, carriedTerms;
        for (const ExpenseStatement &s : group) {
            const Reads reads = readsOf(s);
            // Keys read through the commitments are asked of their distinct keys K.
            const bool throughCommitments = nature.contains(onCommitment);
            const QString onKey
                = QString(s.condition).replace(ExpenseStatement::kNature, throughCommitments ? QStringLiteral("K.N") : nature);
            // An empty term means the statement does not read that kind, and build() then writes a
            // constant 0 mark for it.
            lineTerms << ((!totals || reads.lines) ? orAlways(onLine(s)) : QString());
            QString key;
            if (reads.commitments)
                key = throughCommitments && !totals ? orAlways(AnnexSql::conjunction({ onLine(s), onKey }))
                                                    : orAlways(onKey);
            keyTerms << key;
            carriedTerms << (reads.carried
                    ? orAlways(QString(s.condition).replace(ExpenseStatement::kNature, QStringLiteral("K.N")))
                    : QString());
        }
        QStringList parts;
        // Writes one SELECT per kind, with one mark column per member, keeping the rows that meet
        // at least one member's term. For example, terms {"", "X"} give "0 AS M0, CASE WHEN X THEN
        // 1 ELSE 0 END AS M1" and a WHERE of fixed AND (X). A kind that no member reads adds no
        // SELECT.
        const auto build = [&](const QString &select, const QString &from, const QString &fixed,
                               const QStringList &terms) {
            QStringList marks, alternatives;
            for (qsizetype i = 0; i < terms.size(); ++i) {
                marks << (terms[i].isEmpty() ? QStringLiteral("0")
                                             : QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(terms[i]))
                        + QStringLiteral(" AS M%1").arg(i);
                if (!terms[i].isEmpty())
                    alternatives << u'(' + terms[i] + u')';
            }
            if (alternatives.isEmpty())
                return;
            parts << select + u',' + u' ' + marks.join(QStringLiteral(", ")) + u' ' + from
                    + AnnexSql::where({ fixed, alternatives.join(QStringLiteral(" OR ")) });
        };
        build(QStringLiteral("SELECT D.FICHA, CAST(NULL AS VARCHAR(60)) AS N, 0 AS KIND"), QStringLiteral("FROM DESDIS D"),
            kBudget, lineTerms);
        // The distinct (line, nature) keys of the commitments, each condition then read once
        // per key rather than once per commitment. A nature of the commitment alone is read
        // in one pass over the commitments (the lines' filter then applies to each key):
        // reaching the commitments line by line through the index reads their pages over
        // and over once they outgrow the page cache.
        static const QRegularExpression onLineColumn(QStringLiteral("\\bD\\."));
        const auto distinctKeys = [](const QString &keyNature, const QString &lines) {
            if (!keyNature.contains(onLineColumn))
                return QStringLiteral("FROM (SELECT DISTINCT Y.FICHA, %1 AS N FROM DESPES Y) K INNER JOIN DESDIS D ON "
                                      "D.FICHA = K.FICHA")
                    .arg(keyNature);
            return QStringLiteral("FROM (SELECT DISTINCT D.FICHA, %1 AS N FROM DESDIS D INNER JOIN DESPES Y ON Y.FICHA = "
                                  "D.FICHA WHERE %2) K INNER JOIN DESDIS D ON D.FICHA = K.FICHA")
                .arg(keyNature, lines);
        };
        if (nature.contains(onCommitment))
            build(QStringLiteral("SELECT K.FICHA, K.N, 1 AS KIND"), distinctKeys(nature, kBudget), kBudget, keyTerms);
        else
            build(QStringLiteral("SELECT D.FICHA, %1 AS N, 1 AS KIND").arg(nature), QStringLiteral("FROM DESDIS D"), kBudget,
                keyTerms);
        // build() drops this SELECT when no member reads carried columns.
        build(QStringLiteral("SELECT K.FICHA, K.N, 2 AS KIND"), distinctKeys(first.carriedNature, kCarriedLine),
            kCarriedLine, carriedTerms);
        // Every SELECT in the union has the columns FICHA, N, KIND and then one mark per group
        // member, so the column counts agree.
        const SqlRows all = m_select(parts.join(QStringLiteral(" UNION ALL ")));
        for (qsizetype i = 0; i < group.size(); ++i) {
            QList<QVariantList> rows;
            for (qsizetype r = 0; r < all.size(); ++r) {
                // Column 3 + i is member i's mark, so a row shared by several members is copied
                // into each member's cached result.
                if (all.value(r, 3 + int(i)).toInt() == 1)
                    rows << QVariantList { all.value(r, 0), all.value(r, 1), all.value(r, 2) };
            }
            m_prepared.insert(matchingKeys(group[i]),
                SqlRows({ QStringLiteral("FICHA"), QStringLiteral("N"), QStringLiteral("KIND") }, { 0, 0, 0 }, rows));
        }
    }
}

// Reads and caches every amount a statement with these dates and natures could sum: allocations
// and changes per line, committed, liquidated and paid amounts per (line, nature) key, and carried
// amounts per (line, carried nature). The id includes carriedNature only when withCarried is set,
// so statements that differ only in their conditions share one Passes.
ExpenseAmounts::Passes &ExpenseAmounts::passesFor(const ExpenseStatement &s, bool withCarried)
{
    const QString end = AnnexSql::date(s.endDate);
    const QString start = s.startDate.isValid() ? AnnexSql::date(s.startDate) : QString();
    const QString id = QStringList { end, start, s.commitmentNature, s.commitmentExclusion,
        withCarried ? s.carriedNature : QStringLiteral("-") }.join(u'\x1f');
    auto found = m_passes.find(id);
    if (found != m_passes.end())
        return *found;
    Passes p;

    // The lines: appropriation and its changes up to the end date.
    const SqlRows lines = m_select(QStringLiteral("SELECT D.FICHA, D.DOTAC, COALESCE(C.VALOR, 0) AS ALTERACAO FROM "
                                                  "DESDIS D LEFT JOIN (SELECT Z.FICHA, SUM(Z.VALOR) AS VALOR FROM "
                                                  "DESALD Z WHERE Z.DTLAN <= %1 GROUP BY Z.FICHA) C ON C.FICHA = "
                                                  "D.FICHA WHERE %2")
                                      .arg(end, kBudget));
    for (qsizetype r = 0; r < lines.size(); ++r) {
        // operator[] creates the entry; a line with a null DOTAC keeps hasAllocation false, which
        // totals() uses to skip it as SQL SUM skips nulls.
        LineAmounts &l = p.lines[lines.value(r, 0).toInt()];
        l.hasAllocation = !lines.value(r, 1).isNull();
        l.allocation = exactCell(lines, r, 1);
        l.changes = exactCell(lines, r, 2);
    }

    // Commitments, liquidations and payments by line and commitment nature.
    const QString between = start.isEmpty() ? QString() : QStringLiteral(" BETWEEN %1 AND %2").arg(start, end);
    // An empty exclusion becomes 1 = 1, so the CASE expressions below stay valid.
    const QString exclusion
        = s.commitmentExclusion.trimmed().isEmpty() ? QStringLiteral("1 = 1") : u'(' + s.commitmentExclusion + u')';
    // Without a start date, the in-period amounts are the constant 0.
    const QString committedInPeriod = between.isEmpty()
        ? QStringLiteral("0")
        : QStringLiteral("CASE WHEN %1 AND Y.DATAE%2 THEN Y.VADEM ELSE 0 END").arg(exclusion, between);
    const QString liquidatedInPeriod
        = between.isEmpty() ? QStringLiteral("0") : QStringLiteral("CASE WHEN V.DATAE%1 THEN V.VADEM ELSE 0 END").arg(between);
    // With the earlier years' columns, the liquidations and payments of their lines (BALCO
    // '3211...') come in the same pass, by carried nature and processed flag: B marks a
    // budget line's row, C a carried line's.
    const auto grouped = [&](const QString &amounts, const QString &from, const QString &limit, bool carriedToo) {
        // The plain form sums A1 and A2 per (line, nature) over the kBudget lines up to the limit.
        // The carried form also groups by B, C, N2 and P, so columns 4 to 7 of each row carry
        // those values.
        if (!carriedToo)
            return QStringLiteral("SELECT G.FICHA, G.N, SUM(G.A1) AS A1, SUM(G.A2) AS A2 FROM (SELECT Y.FICHA, %1 AS N, "
                                  "%2 %3 WHERE %4 AND %5) G GROUP BY G.FICHA, G.N")
                .arg(s.commitmentNature, amounts, from, kBudget, limit);
        return QStringLiteral("SELECT G.FICHA, G.N, SUM(G.A1) AS A1, SUM(G.A2) AS A2, G.B, G.C, G.N2, G.P FROM (SELECT "
                              "Y.FICHA, %1 AS N, %2, CASE WHEN %4 THEN 1 ELSE 0 END AS B, CASE WHEN %5 THEN 1 ELSE 0 END "
                              "AS C, %6 AS N2, CASE WHEN COALESCE(D.RPROC, 'N') = 'S' THEN 1 ELSE 0 END AS P %3 WHERE "
                              "(%4 OR %5) AND %7) G GROUP BY G.FICHA, G.N, G.B, G.C, G.N2, G.P")
            .arg(s.commitmentNature, amounts, from, kBudget, kCarriedLine, s.carriedNature, limit);
    };
    const QString viaCommitment
        = QStringLiteral("INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
    // The committed pass never reads carried lines. A1 counts only the commitments meeting the
    // exclusion, and A2 counts the part of those within the period.
    const SqlRows committed = m_select(grouped(
        QStringLiteral("CASE WHEN %1 THEN Y.VADEM ELSE 0 END AS A1, %2 AS A2").arg(exclusion, committedInPeriod),
        QStringLiteral("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA"), QStringLiteral("Y.DATAE <= ") + end,
        false));
    const SqlRows liquidated = m_select(grouped(QStringLiteral("V.VADEM AS A1, %1 AS A2").arg(liquidatedInPeriod),
        QStringLiteral("FROM VIEWLIQ V ") + viaCommitment, QStringLiteral("V.DATAE <= ") + end, withCarried));
    // The payments are summed by commitment before their commitment is looked up: one
    // look-up per commitment in key order, where one per payment in date order read the
    // commitments' pages over and over once they outgrew the page cache.
    const SqlRows paid = m_select(grouped(QStringLiteral("V.VALOR AS A1, 0 AS A2"),
        QStringLiteral("FROM (SELECT V.PKEMP, SUM(V.VALOR) AS VALOR FROM RATEIO_PAGAMENTO V WHERE V.DTLAN <= %1 "
                       "GROUP BY V.PKEMP) V ")
                .arg(end)
            + viaCommitment,
        QStringLiteral("1 = 1"), withCarried));
    const auto key = [](const SqlRows &rows, qsizetype r) -> QString {
        return rows.value(r, 0).toString() + u'|' + natureKey(rows.value(r, 1));
    };
    // Only when keys are worked out in memory: records each distinct key once, in first-seen
    // order, so matchingInMemory can test every (line, nature) the passes saw.
    const auto nature = [&](const QString &k, const SqlRows &rows, qsizetype r) {
        if (m_keysInMemory && !p.natures.contains(k)) {
            p.natures.insert(k, rows.value(r, 1));
            p.natureKeys.append({ rows.value(r, 0).toInt(), rows.value(r, 1) });
        }
    };
    for (qsizetype r = 0; r < committed.size(); ++r) {
        nature(key(committed, r), committed, r);
        KeyAmounts &k = p.keys[key(committed, r)];
        k.committed = k.committed + exactCell(committed, r, 2);
        k.committedInPeriod = k.committedInPeriod + exactCell(committed, r, 3);
    }
    // Without carried columns every row is a budget row; with them, B in column 4 and C in column
    // 5 say which kind of line the row came from.
    const auto budgetRow = [&](const SqlRows &rows, qsizetype r) { return !withCarried || rows.value(r, 4).toInt() == 1; };
    const auto carriedRow = [&](const SqlRows &rows, qsizetype r) { return withCarried && rows.value(r, 5).toInt() == 1; };
    const auto carriedKey = [](const SqlRows &rows, qsizetype r) -> QString {
        return rows.value(r, 0).toString() + u'|' + natureKey(rows.value(r, 6));
    };
    for (qsizetype r = 0; r < liquidated.size(); ++r) {
        if (budgetRow(liquidated, r)) {
            nature(key(liquidated, r), liquidated, r);
            KeyAmounts &k = p.keys[key(liquidated, r)];
            k.liquidated = k.liquidated + exactCell(liquidated, r, 2);
            k.liquidatedInPeriod = k.liquidatedInPeriod + exactCell(liquidated, r, 3);
        }
        // Only the unprocessed ones' liquidations are a column.
        if (carriedRow(liquidated, r) && liquidated.value(r, 7).toInt() != 1) {
            CarriedAmounts &c = p.carried[carriedKey(liquidated, r)];
            c.unprocessedLiquidated = c.unprocessedLiquidated + exactCell(liquidated, r, 2);
        }
    }
    for (qsizetype r = 0; r < paid.size(); ++r) {
        if (budgetRow(paid, r)) {
            nature(key(paid, r), paid, r);
            KeyAmounts &k = p.keys[key(paid, r)];
            k.paid = k.paid + exactCell(paid, r, 2);
        }
        if (carriedRow(paid, r)) {
            CarriedAmounts &c = p.carried[carriedKey(paid, r)];
            // P chooses the bucket: 1 adds to processedPaid, anything else to unprocessedPaid.
            DecimalDigits &to = paid.value(r, 7).toInt() == 1 ? c.processedPaid : c.unprocessedPaid;
            to = to + exactCell(paid, r, 2);
        }
    }
    return *m_passes.insert(id, std::move(p));
}

// Sums a mergeable statement's outputs over its matching keys from the cached passes. It returns
// one record whose columns are the output names upper-cased and whose values are decimal texts.
SqlRows ExpenseAmounts::totals(const ExpenseStatement &s)
{
    if (!mergeable(s))
        return m_select(s.sql());
    const bool totalsShape = s.shape == Shape::Totals;
    const Reads reads = readsOf(s);
    Passes &p = passesFor(s, reads.carried);
    const QHash<QString, CarriedAmounts> *carriedKeys = &p.carried;
    const QString matchingSql = matchingKeys(s);
    const auto prepared = m_prepared.constFind(matchingSql);
    std::optional<SqlRows> inMemory;
    if (prepared == m_prepared.constEnd() && m_keysInMemory)
        inMemory = matchingInMemory(s, p);
    const SqlRows matching
        = prepared != m_prepared.constEnd() ? *prepared : (inMemory ? *inMemory : m_select(matchingSql));

    const DecimalDigits zero = DecimalDigits::fromInteger(0);
    DecimalDigits initial = zero, updated = zero, changes = zero;
    bool anyAllocation = false;
    KeyAmounts sum;
    CarriedAmounts carriedSum;
    QSet<int> lines;
    // The first pass, over the KIND 0 rows, gathers the allocations and the set of the statement's
    // lines used in the second pass.
    for (qsizetype r = 0; r < matching.size(); ++r) {
        if (matching.value(r, 2).toInt() != 0)
            continue;
        const int line = matching.value(r, 0).toInt();
        lines.insert(line);
        const LineAmounts l = p.lines.value(line);
        if (totalsShape) {
            // COALESCE(SUM(DOTAC) + SUM(changes), 0) over all the lines at once.
            anyAllocation = anyAllocation || l.hasAllocation;
            changes = changes + l.changes;
            if (l.hasAllocation)
                initial = initial + l.allocation;
        } else if (l.hasAllocation) {
            // COALESCE(SUM(DOTAC) + changes, 0) per line: a line without an appropriation adds nothing.
            initial = initial + l.allocation;
            updated = updated + l.allocation + l.changes;
        }
    }
    // For example, lines with DOTAC 100 and null and with changes 5 and 3 give initial 100 and,
    // for Totals, updated 108. PerBudgetLine gives 105, because there the null line's changes are
    // skipped.
    if (totalsShape && anyAllocation)
        updated = initial + changes;
    for (qsizetype r = 0; r < matching.size(); ++r) {
        const int kind = matching.value(r, 2).toInt();
        if (kind == 0)
            continue;
        const int line = matching.value(r, 0).toInt();
        const QString key = QString::number(line) + u'|' + natureKey(matching.value(r, 1));
        // A carried key that the passes never saw adds nothing.
        if (kind == 2) {
            const auto found = carriedKeys->constFind(key);
            if (found == carriedKeys->constEnd())
                continue;
            carriedSum.processedPaid = carriedSum.processedPaid + found->processedPaid;
            carriedSum.unprocessedLiquidated = carriedSum.unprocessedLiquidated + found->unprocessedLiquidated;
            carriedSum.unprocessedPaid = carriedSum.unprocessedPaid + found->unprocessedPaid;
            continue;
        }
        // PerBudgetLine: a commitment counts only on a line of the record.
        if (!totalsShape && !lines.contains(line))
            continue;
        const auto found = p.keys.constFind(key);
        // A matching key with no entries up to the end date adds nothing.
        if (found == p.keys.constEnd())
            continue;
        sum.committed = sum.committed + found->committed;
        sum.committedInPeriod = sum.committedInPeriod + found->committedInPeriod;
        sum.liquidated = sum.liquidated + found->liquidated;
        sum.liquidatedInPeriod = sum.liquidatedInPeriod + found->liquidatedInPeriod;
        sum.paid = sum.paid + found->paid;
    }

    QStringList columns;
    QVariantList record;
    for (const ExpenseStatement::Output &o : s.outputs) {
        DecimalDigits v = zero;
        switch (o.column) {
        case Column::InitialAllocation: v = initial; break;
        case Column::UpdatedAllocation: v = updated; break;
        case Column::CommittedInPeriod: v = sum.committedInPeriod; break;
        case Column::Committed: v = sum.committed; break;
        case Column::LiquidatedInPeriod: v = sum.liquidatedInPeriod; break;
        case Column::Liquidated: v = sum.liquidated; break;
        case Column::Paid: v = sum.paid; break;
        case Column::CarriedProcessedPaid: v = carriedSum.processedPaid; break;
        case Column::CarriedUnprocessedLiquidated: v = carriedSum.unprocessedLiquidated; break;
        case Column::CarriedUnprocessedPaid: v = carriedSum.unprocessedPaid; break;
        }
        columns << o.name.toUpper(); // as the database names an unquoted alias
        record << v.toString();
    }
    if (!s.extraColumns.trimmed().isEmpty()) {
        // SQL_RPNAOPROCESSADO: (committed - paid) - (liquidated - paid).
        columns << QStringLiteral("NPROCESSADA");
        // For example, committed 100, liquidated 70 and paid 50 give (100 - 50) - (70 - 50) = 30.
        record << ((sum.committed - sum.paid) - (sum.liquidated - sum.paid)).toString();
    }
    return SqlRows(columns, QList<int>(columns.size(), 2), { record });
}

// Caches chosen DESDIS columns for every kBudget line. The set of columns only grows: asking for a
// new column re-reads them all together, which also drops the natures cached with the previous
// read.
const ExpenseAmounts::LineColumns &ExpenseAmounts::lineColumns(const QStringList &columns)
{
    QStringList wanted = m_lineColumns.columns;
    for (const QString &c : columns) {
        if (!wanted.contains(c))
            wanted << c;
    }
    // A cache that holds no lines is read again even when no new column is asked.
    if (wanted.size() == m_lineColumns.columns.size() && !m_lineColumns.lines.isEmpty())
        return m_lineColumns;
    // Read again with every column asked so far: a run's conditions read the same few.
    LineColumns l;
    l.columns = wanted;
    QString select = QStringLiteral("SELECT D.FICHA");
    for (const QString &c : wanted)
        select += QStringLiteral(", ") + c;
    const SqlRows rows = m_select(select + QStringLiteral(" FROM DESDIS D WHERE ") + kBudget);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QVariantList values;
        values.reserve(wanted.size());
        // Column 0 is FICHA, so wanted column c sits at result column c + 1.
        for (int c = 0; c < wanted.size(); ++c)
            values << rows.value(r, c + 1);
        const int line = rows.value(r, 0).toInt();
        l.lines << line;
        l.byLine.insert(line, values);
    }
    m_lineColumns = std::move(l);
    return m_lineColumns;
}

// Produces the same (FICHA, N, KIND) rows as matchingKeys without a query, by parsing the
// condition and the nature expressions and testing them on cached line columns. It returns
// nullopt, sending the statement to the database, when it reads carried columns, an expression
// does not parse, a column is not a D. column, or any test gives an error.
std::optional<SqlRows> ExpenseAmounts::matchingInMemory(const ExpenseStatement &s, const Passes &p)
{
    static const QRegularExpression onCommitment(QStringLiteral("\\bY\\."));
    const Reads reads = readsOf(s);
    if (reads.carried)
        return std::nullopt;
    const bool totals = s.shape == Shape::Totals;
    // A leading AND is dropped, and an empty condition is parsed as 1 = 1, which every line meets.
    const QString text = AnnexSql::withoutLeadingAnd(s.condition);
    // The nature token stays a column of its own, bound to the nature each place reads.
    const std::optional<SqlCondition> condition = SqlCondition::parse(text.isEmpty() ? QStringLiteral("1 = 1") : text);
    const std::optional<SqlCondition> lineNature
        = SqlCondition::parseValue(AnnexSql::onAlias(s.lineNature, QStringLiteral("Y"), QStringLiteral("D")));
    const bool throughCommitments = s.commitmentNature.contains(onCommitment);
    const std::optional<SqlCondition> keyNature = throughCommitments
        ? std::optional<SqlCondition>(SqlCondition::parse(QStringLiteral("1 = 1")))
        : SqlCondition::parseValue(s.commitmentNature);
    if (!condition || !lineNature || !keyNature)
        return std::nullopt;
    const QString token = ExpenseStatement::kNature.toUpper();
    // The passes group the natures, "a" and "a " as one: a condition telling them apart is
    // asked of the database, commitment by commitment.
    if (throughCommitments && !condition->blankBlind(token))
        return std::nullopt;
    QStringList columns;
    // Collects every column the three expressions read; the nature token in the main condition is
    // skipped because it is bound per key.
    for (const SqlCondition *c : { &*condition, &*lineNature, &*keyNature }) {
        for (const QString &column : c->columns()) {
            if (c == &*condition && column == token)
                continue;
            // Only line columns can be evaluated from the cache.
            if (!column.startsWith(QLatin1String("D.")))
                return std::nullopt;
            columns << column;
        }
    }
    const LineColumns &lines = lineColumns(columns);
    const auto indexes = [&](const SqlCondition &c) {
        QList<int> at;
        for (const QString &column : c.columns())
            at << (column == token && &c == &*condition ? -1 : int(lines.columns.indexOf(column)));
        return at;
    };
    const QList<int> conditionAt = indexes(*condition);
    bool failed = false;
    // values is reused by every call to meets and points into the line's cells, or at the nature,
    // for that one test.
    std::vector<const QVariant *> values(size_t(conditionAt.size()));
    const auto meets = [&](const QVariantList &line, const QVariant &nature) {
        for (qsizetype i = 0; i < conditionAt.size(); ++i)
            values[size_t(i)] = conditionAt[i] < 0 ? &nature : &line.at(conditionAt[i]);
        const SqlCondition::Truth t = condition->test(values.data());
        failed = failed || t == SqlCondition::Truth::Error;
        return t == SqlCondition::Truth::True;
    };
    // A nature expression's value on every line, worked out once per run.
    const auto naturesOn = [&](const QString &expression, const SqlCondition &value) -> const QVariantList & {
        // Cached per expression with an L: or K: prefix, so the same text used as a line nature
        // and as a key nature is worked out separately.
        auto found = m_lineColumns.natures.constFind(expression);
        if (found != m_lineColumns.natures.constEnd())
            return *found;
        const QList<int> at = indexes(value);
        QVariantList byLine;
        byLine.reserve(lines.lines.size());
        for (const int line : lines.lines) {
            const QVariantList &l = *lines.byLine.constFind(line);
            QVariantList own;
            for (const int i : at)
                own << l.at(i);
            const std::optional<QVariant> v = value.value(own);
            failed = failed || !v;
            byLine << v.value_or(QVariant());
        }
        static const QVariantList none;
        if (failed)
            return none; // not kept: the statement asks the database
        return *m_lineColumns.natures.insert(expression, byLine);
    };

    QList<QVariantList> rows;
    if (!totals || reads.lines) {
        const QVariantList &natures = naturesOn(QStringLiteral("L:") + s.lineNature, *lineNature);
        // failed here means a nature expression gave an error on some line, so the database is
        // asked instead.
        if (failed)
            return std::nullopt;
        for (qsizetype i = 0; i < lines.lines.size(); ++i) {
            const int line = lines.lines[i];
            // natures is indexed like lines.lines, so natures[i] belongs to line i.
            if (meets(*lines.byLine.constFind(line), natures[i]))
                rows << QVariantList { line, QVariant(), 0 };
        }
    }
    if (reads.commitments) {
        if (!throughCommitments) {
            // A nature read on the line: the keys are the lines themselves.
            const QVariantList &natures = naturesOn(QStringLiteral("K:") + s.commitmentNature, *keyNature);
            if (failed)
                return std::nullopt;
            for (qsizetype i = 0; i < lines.lines.size(); ++i) {
                const int line = lines.lines[i];
                if (meets(*lines.byLine.constFind(line), natures[i]))
                    rows << QVariantList { line, natures[i], 1 };
            }
        } else {
            // The keys the passes read (a key without entries adds nothing), each with the
            // nature as its commitments hold it.
            for (const auto &[line, nature] : p.natureKeys) {
                const auto found = lines.byLine.constFind(line);
                if (found != lines.byLine.constEnd() && meets(*found, nature))
                    rows << QVariantList { line, nature, 1 };
            }
        }
    }
    // A test that gave an error on any line or key discards the whole result.
    if (failed)
        return std::nullopt;
    return SqlRows({ QStringLiteral("FICHA"), QStringLiteral("N"), QStringLiteral("KIND") }, { 0, 0, 0 }, rows);
}

bool ExpenseAmounts::mergeable(const RevenueStatement &s)
{
    if (!s.endDate.isValid() || s.outputs.isEmpty())
        return false;
    // A join on the items may repeat them: run as it stands, unless it is a look-up by key.
    if (!s.lineJoin.trimmed().isEmpty() && !s.lineJoinByKey)
        return false;
    // In-period collections need a start date; without one, the passes' in-period amounts would be
    // a constant 0.
    for (const RevenueStatement::Output &o : s.outputs) {
        if (o.column == RevenueStatement::Column::CollectedInPeriod && !s.startDate.isValid())
            return false;
    }
    return true;
}

// Builds the SQL listing what a revenue statement sums. KIND 0 rows give each matching item's
// forecast sum V, negated when grossSign is negative. KIND 1 rows give the planned deduction
// amount per (item, deduction item) whose condition holds.
QString ExpenseAmounts::matchingItems(const RevenueStatement &s)
{
    const QString sign = s.grossSign < 0 ? QStringLiteral(" * -1") : QString();
    const QString joinA = s.lineJoin.trimmed().isEmpty()
        ? QString()
        : u' ' + AnnexSql::onAlias(s.lineJoin.trimmed(), QStringLiteral("Y"), QStringLiteral("A"));
    QString sql = QStringLiteral("SELECT A.FICHA, CAST(NULL AS INTEGER) AS DEDUZ, SUM(A.TOTOR)%1 AS V, 0 AS KIND "
                                 "FROM RECDIS A")
                      .arg(sign)
        + joinA
        + AnnexSql::where(
            { QStringLiteral("A.EXTRA = 'N'"), AnnexSql::onAlias(s.lineCondition, QStringLiteral("Y"), QStringLiteral("A")) })
        + QStringLiteral(" GROUP BY A.FICHA");
    if (s.deductionCondition) {
        // The deduction condition's Y alias is mapped onto A, the item, and its X alias onto C,
        // the deduction item.
        const QString onAC = AnnexSql::onAlias(AnnexSql::onAlias(*s.deductionCondition, QStringLiteral("Y"),
                                                   QStringLiteral("A")),
            QStringLiteral("X"), QStringLiteral("C"));
        sql += QStringLiteral(" UNION ALL SELECT A.FICHA, B.FICHA AS DEDUZ, SUM(B.VALOR) AS V, 1 AS KIND FROM RECDIS A "
                              "INNER JOIN RECORC_DEDUCOES B ON B.CODRE_REF = A.CODRE INNER JOIN RECDIS C ON C.FICHA = "
                              "B.FICHA")
            + joinA + AnnexSql::where({ QStringLiteral("A.EXTRA = 'N'"), onAC }) + QStringLiteral(" GROUP BY A.FICHA, B.FICHA");
    }
    return sql;
}

// Caches chosen RECDIS columns for every item, always including TOTOR and CODRE. Asking for a new
// column re-reads them all and raises generation, which makes matchingItemsInMemory rebuild the
// links built on the previous read.
const ExpenseAmounts::ItemColumns &ExpenseAmounts::itemColumns(const QStringList &columns)
{
    QStringList wanted = m_itemColumns.columns;
    if (wanted.isEmpty())
        wanted << QStringLiteral("TOTOR") << QStringLiteral("CODRE");
    for (const QString &c : columns) {
        if (!wanted.contains(c))
            wanted << c;
    }
    // On the first call, wanted already holds two columns while the cache holds none, so the read
    // always happens then.
    if (wanted.size() == m_itemColumns.columns.size())
        return m_itemColumns;
    ItemColumns l;
    l.columns = wanted;
    QString select = QStringLiteral("SELECT R.FICHA");
    for (const QString &c : wanted)
        select += QStringLiteral(", R.") + c;
    const SqlRows rows = m_select(select + QStringLiteral(" FROM RECDIS R"));
    const int codre = int(wanted.indexOf(QStringLiteral("CODRE")));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QVariantList values;
        values.reserve(wanted.size());
        for (int c = 0; c < wanted.size(); ++c)
            values << rows.value(r, c + 1);
        const int item = rows.value(r, 0).toInt();
        // at maps an item's FICHA to its position in items, codes and values.
        l.at.insert(item, l.items.size());
        l.items << item;
        // Codes lose trailing blanks so they match plannedDeductions' keys, which are trimmed the
        // same way.
        l.codes << (values.at(codre).isNull() ? QString() : withoutTrailingBlanks(values.at(codre).toString()));
        l.values << std::move(values);
    }
    l.generation = m_itemColumns.generation + 1;
    m_itemColumns = std::move(l);
    return m_itemColumns;
}

// Reads the planned deductions once per object and keeps them as a multi-map from the referenced
// code to (deduction item, amount).
const QMultiHash<QString, std::pair<int, QVariant>> &ExpenseAmounts::plannedDeductions()
{
    if (!m_plannedDeductions) {
        QMultiHash<QString, std::pair<int, QVariant>> d;
        const SqlRows rows = m_select(QStringLiteral("SELECT B.CODRE_REF, B.FICHA, B.VALOR FROM RECORC_DEDUCOES B"));
        // Joined by "=": trailing blanks do not count.
        for (qsizetype r = 0; r < rows.size(); ++r)
            d.insert(withoutTrailingBlanks(rows.value(r, 0).toString()), { rows.value(r, 1).toInt(), rows.value(r, 2) });
        m_plannedDeductions = std::move(d);
    }
    return *m_plannedDeductions;
}

// Works like itemColumns for TABEMPRESA rows keyed by EMPRESA. Generation 0 means the table was
// never read, so the first call reads it even when no column is asked.
const ExpenseAmounts::EntityColumns &ExpenseAmounts::entityColumns(const QStringList &columns)
{
    QStringList wanted = m_entityColumns.columns;
    for (const QString &c : columns) {
        if (!wanted.contains(c))
            wanted << c;
    }
    if (m_entityColumns.generation > 0 && wanted.size() == m_entityColumns.columns.size())
        return m_entityColumns;
    EntityColumns e;
    e.columns = wanted;
    QString select = QStringLiteral("SELECT T.EMPRESA");
    for (const QString &c : wanted)
        select += QStringLiteral(", T.") + c;
    const SqlRows rows = m_select(select + QStringLiteral(" FROM TABEMPRESA T"));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QVariantList values;
        values.reserve(wanted.size());
        for (int c = 0; c < wanted.size(); ++c)
            values << rows.value(r, c + 1);
        e.byEntity.insert(rows.value(r, 0).toLongLong(), values);
    }
    e.generation = m_entityColumns.generation + 1;
    m_entityColumns = std::move(e);
    return m_entityColumns;
}

// Computes matchingItems' rows without SQL. It parses the item and deduction conditions, reads the
// columns they need from the cached items and entities, and tests each item and each planned
// deduction in memory. It returns nullopt when the join is anything other than the entity look-up,
// a condition does not parse, a column has another alias, or a test gives an error.
std::optional<SqlRows> ExpenseAmounts::matchingItemsInMemory(const RevenueStatement &s)
{
    // The one join read here: the item's entity, looked up by its key (an item of no known
    // entity meets nothing; the entity's columns may be named as TABEMPRESA's).
    static const QString entityJoin = QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = Y.EMPRESA");
    const QString join = s.lineJoin.simplified();
    const bool byEntity = !join.isEmpty();
    // simplified() collapses the whitespace and the comparison ignores case, so only those
    // differences from the entity join are accepted.
    if (byEntity && join.compare(entityJoin, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The same filter matchingItems writes, here made part of the parsed condition.
    const QString budget = QStringLiteral("A.EXTRA = 'N'");
    const std::optional<SqlCondition> items = SqlCondition::parse(
        AnnexSql::conjunction({ budget, AnnexSql::onAlias(s.lineCondition, QStringLiteral("Y"), QStringLiteral("A")) }));
    std::optional<SqlCondition> deductions;
    if (s.deductionCondition) {
        deductions = SqlCondition::parse(AnnexSql::conjunction({ budget,
            AnnexSql::onAlias(AnnexSql::onAlias(*s.deductionCondition, QStringLiteral("Y"), QStringLiteral("A")),
                QStringLiteral("X"), QStringLiteral("C")) }));
        if (!deductions)
            return std::nullopt;
    }
    if (!items)
        return std::nullopt;
    static const QLatin1String entityAlias("TABEMPRESA.");
    QStringList columns;
    QStringList ofEntity;
    // EMPRESA is read with each item so it can be linked to its entity row.
    if (byEntity)
        columns << QStringLiteral("EMPRESA");
    const SqlCondition *onDeductions = deductions ? &*deductions : nullptr;
    for (const SqlCondition *c : std::initializer_list<const SqlCondition *> { &*items, onDeductions }) {
        for (const QString &column : c ? c->columns() : QStringList()) {
            // The item A, its entity; the deduction item C only in the deductions' condition.
            if (byEntity && column.startsWith(entityAlias))
                ofEntity << column.mid(entityAlias.size());
            else if (column.startsWith(QLatin1String("A.")) || (c == onDeductions && column.startsWith(QLatin1String("C."))))
                columns << column.mid(2);
            else
                return std::nullopt;
        }
    }
    const ItemColumns &all = itemColumns(columns);
    const EntityColumns *entities = byEntity ? &entityColumns(ofEntity) : nullptr;
    // Where each column of a condition is read: the item A, the deduction item C or A's entity.
    enum class From { A, C, Entity };
    // Maps each condition column to its source and index: entity columns by their TABEMPRESA name,
    // a column starting with C to the deduction item, and any other to the item.
    const auto at = [&](const SqlCondition &c) {
        QList<std::pair<From, int>> to;
        for (const QString &column : c.columns()) {
            if (byEntity && column.startsWith(entityAlias))
                to << std::pair { From::Entity, int(entities->columns.indexOf(column.mid(entityAlias.size()))) };
            else
                to << std::pair { column.startsWith(u'C') ? From::C : From::A, int(all.columns.indexOf(column.mid(2))) };
        }
        return to;
    };
    const QList<std::pair<From, int>> itemsAt = at(*items);
    const QList<std::pair<From, int>> deductionsAt = deductions ? at(*deductions) : QList<std::pair<From, int>>();
    // Read only when byEntity is set, in which case EMPRESA was added to the columns above.
    const int empresa = int(all.columns.indexOf(QStringLiteral("EMPRESA")));
    bool failed = false;
    std::vector<const QVariant *> values;
    const auto meets = [&](const SqlCondition &c, const QList<std::pair<From, int>> &to, const QVariantList &a,
                           const QVariantList &other, const QVariantList *entity) {
        values.resize(size_t(to.size()));
        for (qsizetype k = 0; k < to.size(); ++k) {
            // Each slot points into the item's, the deduction item's or the entity's row.
            const QVariantList &from = to[k].first == From::Entity ? *entity : to[k].first == From::C ? other : a;
            values[size_t(k)] = &from.at(to[k].second);
        }
        const SqlCondition::Truth t = c.test(values.data());
        failed = failed || t == SqlCondition::Truth::Error;
        return t == SqlCondition::Truth::True;
    };
    // Each item's entity row (none: the join leaves the item out) and planned deductions
    // (on the items read), worked out once for the items and entities read.
    ItemLinks &links = m_itemLinks;
    // The links point into the cached rows, so they are rebuilt when either cache was read again;
    // resetting them also clears plannedRead, so the deductions are linked again.
    if (links.items != all.generation || links.entities != (entities ? entities->generation : 0)) {
        links = ItemLinks();
        links.items = all.generation;
        links.entities = entities ? entities->generation : 0;
        links.entity.assign(size_t(all.items.size()), nullptr);
        for (qsizetype i = 0; byEntity && i < all.items.size(); ++i) {
            const QVariant &e = all.values.at(i).at(empresa);
            // A null EMPRESA finds no entity.
            const auto found = e.isNull() ? entities->byEntity.constEnd() : entities->byEntity.constFind(e.toLongLong());
            if (found != entities->byEntity.constEnd())
                links.entity[size_t(i)] = &*found;
        }
    }
    // Planned deductions are linked once per set of item positions, and only when some statement
    // reads deductions.
    if (deductions && !links.plannedRead) {
        const QMultiHash<QString, std::pair<int, QVariant>> &planned = plannedDeductions();
        links.planned.assign(size_t(all.items.size()), {});
        for (qsizetype i = 0; i < all.items.size(); ++i) {
            if (all.codes.at(i).isNull())
                continue;
            // Walks every deduction planned for this item's code and keeps, by position, those
            // whose deduction item is a cached RECDIS item.
            for (auto d = planned.constFind(all.codes.at(i)); d != planned.constEnd() && d.key() == all.codes.at(i); ++d) {
                const auto c = all.at.constFind(d->first);
                if (c != all.at.constEnd())
                    links.planned[size_t(i)].push_back({ *c, d->second });
            }
        }
        links.plannedRead = true;
    }
    const int totor = int(all.columns.indexOf(QStringLiteral("TOTOR")));
    QList<QVariantList> rows;
    for (qsizetype i = 0; i < all.items.size(); ++i) {
        const QVariantList &a = all.values.at(i);
        const QVariantList *entity = links.entity[size_t(i)];
        // An item without an entity row is dropped under the join, as the inner join does; the
        // item is passed as both A and C because the item condition reads no C columns.
        if ((byEntity && !entity) || !meets(*items, itemsAt, a, a, entity))
            continue;
        // SUM over the one row of the item: null stays null.
        const QVariant forecast = a.value(totor);
        // The forecast goes out as decimal text, negated for a negative grossSign, as the SQL's "*
        // -1" does.
        rows << QVariantList { all.items.at(i), QVariant(),
            forecast.isNull() ? QVariant() : QVariant((s.grossSign < 0 ? -AnnexAmount::exact(forecast) : AnnexAmount::exact(forecast)).toString()),
            0 };
    }
    if (deductions) {
        // Each item's planned deductions (by its code) on deduction items C meeting the
        // condition, summed by (item, deduction item).
        for (qsizetype i = 0; i < all.items.size(); ++i) {
            const std::vector<std::pair<qsizetype, QVariant>> &planned = links.planned[size_t(i)];
            const QVariantList *entity = links.entity[size_t(i)];
            // An item with no planned deductions, or one the entity join drops, adds no deduction
            // rows.
            if (planned.empty() || (byEntity && !entity))
                continue;
            const QVariantList &a = all.values.at(i);
            QHash<int, DecimalDigits> byDeduction;
            QList<int> order;
            for (const auto &[c, amount] : planned) {
                if (!meets(*deductions, deductionsAt, a, all.values.at(c), entity))
                    continue;
                const int deduction = all.items.at(c);
                if (!byDeduction.contains(deduction)) {
                    order << deduction;
                    byDeduction.insert(deduction, DecimalDigits::fromInteger(0));
                }
                // For example, planned rows of 10 and 5 on deduction item 7 give one row (item, 7,
                // 15).
                byDeduction[deduction] = byDeduction[deduction] + AnnexAmount::exact(amount);
            }
            // order keeps deduction items in first-seen order, so the rows come out in a stable
            // order.
            for (const int deduction : order)
                rows << QVariantList { all.items.at(i), deduction, byDeduction.value(deduction).toString(), 1 };
        }
    }
    if (failed)
        return std::nullopt;
    return SqlRows({ QStringLiteral("FICHA"), QStringLiteral("DEDUZ"), QStringLiteral("V"), QStringLiteral("KIND") },
        { 0, 0, 2, 0 }, rows);
}

// Reads and caches, per date range and changes setting, each item's changes and collections, also
// summed per (item, deducted item) pair, together with the grouped collection rows that
// collections() returns.
ExpenseAmounts::RevenuePasses &ExpenseAmounts::revenuePassesFor(const RevenueStatement &s)
{
    const QString end = AnnexSql::date(s.endDate);
    const QString start = s.startDate.isValid() ? AnnexSql::date(s.startDate) : QString();
    // Statements counting changes only up to the end date and statements counting all changes get
    // separate passes.
    const QString id = end + u'\x1f' + start + (s.changesToEndDate ? QString() : QStringLiteral("\x1f" "all changes"));
    auto found = m_revenue.find(id);
    if (found != m_revenue.end())
        return *found;
    RevenuePasses p;
    // Every movement by the item and the item it deducts (none: null); only the budget
    // items a row names are read from it.
    const auto grouped = [&](const QString &amounts, const QString &table, const QString &deducted, bool toEnd) {
        // Grouping by the deducted column keeps each deduction's movements apart. For example, a
        // row with FICHA 3 and deducted 9 adds to items[3] and to deducting["3|9"].
        return QStringLiteral("SELECT Z.FICHA, %1 AS DEDUZ, %2 FROM %3 Z%4 GROUP BY Z.FICHA, %1")
            .arg(deducted, amounts, table, toEnd ? QStringLiteral(" WHERE Z.DTLAN <= ") + end : QString());
    };
    const auto add = [&](const SqlRows &rows, qsizetype r, const std::function<void(Movements &)> &to) {
        to(p.items[rows.value(r, 0).toInt()]);
        if (!rows.value(r, 1).isNull())
            to(p.deducting[pairKey(rows.value(r, 0), rows.value(r, 1))]);
    };
    // Changes are limited to the end date only when the statement asks for it; collections always
    // are.
    const SqlRows changes = m_select(
        grouped(QStringLiteral("SUM(Z.VALOR) AS A1"), QStringLiteral("RECALP"), QStringLiteral("Z.FICHA_DEDUZ"),
            s.changesToEndDate));
    for (qsizetype r = 0; r < changes.size(); ++r) {
        const DecimalDigits v = exactCell(changes, r, 2);
        add(changes, r, [&](Movements &m) { m.changes = m.changes + v; });
    }
    // Without a start date, the in-period collections are 0 for every item.
    const QString inPeriod = start.isEmpty()
        ? QStringLiteral("0")
        : QStringLiteral("SUM(CASE WHEN Z.DTLAN BETWEEN %1 AND %2 THEN Z.VAREC ELSE 0 END)").arg(start, end);
    const SqlRows collections = m_select(grouped(QStringLiteral("SUM(Z.VAREC) AS A1, %1 AS A2").arg(inPeriod),
        QStringLiteral("RECEIT"), QStringLiteral("Z.FICHADEDUZ"), true));
    for (qsizetype r = 0; r < collections.size(); ++r) {
        const DecimalDigits all = exactCell(collections, r, 2);
        const DecimalDigits period = exactCell(collections, r, 3);
        add(collections, r, [&](Movements &m) {
            m.collected = m.collected + all;
            m.collectedInPeriod = m.collectedInPeriod + period;
        });
    }
    // The grouped collection rows are kept whole for collections().
    p.collections = collections;
    return *m_revenue.insert(id, std::move(p));
}

const SqlRows &ExpenseAmounts::collections(const RevenueStatement &s)
{
    return revenuePassesFor(s).collections;
}

// Sums the forecast, the updated forecast and the collections over the matching rows. A KIND 0 row
// uses its item's movements, and a KIND 1 row uses the movements of its (item, deduction item)
// pair.
SqlRows ExpenseAmounts::totals(const RevenueStatement &s)
{
    if (!mergeable(s))
        return m_select(s.sql());
    const RevenuePasses &p = revenuePassesFor(s);
    std::optional<SqlRows> inMemory;
    if (m_keysInMemory)
        inMemory = matchingItemsInMemory(s);
    // In-memory items are used when they can be worked out; otherwise the matching SQL runs.
    const SqlRows matching = inMemory ? *inMemory : m_select(matchingItems(s));

    // Each record of the statement: its forecast (a null one leaves the record out of the
    // forecast columns, changes included, as SUM skips a null VALORINICIAL + ALTERACAO)
    // and its movements.
    const DecimalDigits zero = DecimalDigits::fromInteger(0);
    DecimalDigits forecast = zero, updated = zero, collected = zero, collectedInPeriod = zero;
    bool anyForecast = false; // else SUM gives the forecast columns null
    for (qsizetype r = 0; r < matching.size(); ++r) {
        const bool deduction = matching.value(r, 3).toInt() == 1;
        const Movements m = deduction
            ? p.deducting.value(pairKey(matching.value(r, 0), matching.value(r, 1)))
            : p.items.value(matching.value(r, 0).toInt());
        // The gross part's sign reverses its movements (the forecast comes signed).
        const bool reversed = !deduction && s.grossSign < 0;
        const auto signedAmount = [&](const DecimalDigits &v) { return reversed ? -v : v; };
        if (!matching.value(r, 2).isNull()) {
            const DecimalDigits f = exactCell(matching, r, 2);
            forecast = forecast + f;
            // For example, with grossSign -1, a signed forecast of -100 and changes of 20, updated
            // adds -100 + -20 = -120, and a collection of 80 adds -80.
            updated = updated + f + signedAmount(m.changes);
            anyForecast = true;
        }
        collected = collected + signedAmount(m.collected);
        collectedInPeriod = collectedInPeriod + signedAmount(m.collectedInPeriod);
    }

    QStringList columns;
    QVariantList record;
    for (const RevenueStatement::Output &o : s.outputs) {
        DecimalDigits v = zero;
        // Collection columns become null only when nothing matched; forecast columns also become
        // null when no matching row had a forecast. Either applies only with nullWhenNothing set.
        bool nothing = matching.isEmpty(); // no record to sum
        switch (o.column) {
        case RevenueStatement::Column::Forecast: v = forecast; nothing = !anyForecast; break;
        case RevenueStatement::Column::Updated: v = updated; nothing = !anyForecast; break;
        case RevenueStatement::Column::CollectedInPeriod: v = collectedInPeriod; break;
        case RevenueStatement::Column::Collected: v = collected; break;
        }
        columns << o.name.toUpper(); // as the database names an unquoted alias
        record << (s.nullWhenNothing && nothing ? QVariant() : QVariant(v.toString()));
    }
    return SqlRows(columns, QList<int>(columns.size(), 2), { record });
}

} // namespace vqt

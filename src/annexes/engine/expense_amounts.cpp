#include "annexes/engine/expense_amounts.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "platform/db/connection.h"
#include "platform/text/engine_text.h"

#include <QRegularExpression>
#include <QSet>

namespace vqt {

namespace {

using Column = ExpenseStatement::Column;

const QString kBudget = QStringLiteral("D.EXTRA = 'N'");

bool periodColumn(Column c)
{
    return c == Column::CommittedInPeriod || c == Column::LiquidatedInPeriod;
}

bool supported(Column c)
{
    switch (c) {
    case Column::InitialAllocation:
    case Column::UpdatedAllocation:
    case Column::CommittedInPeriod:
    case Column::Committed:
    case Column::LiquidatedInPeriod:
    case Column::Liquidated:
    case Column::Paid:
        return true;
    default:
        return false;
    }
}

QString onLine(const ExpenseStatement &s)
{
    return AnnexSql::onAlias(
        QString(s.condition).replace(ExpenseStatement::kNature, s.lineNature), QStringLiteral("Y"), QStringLiteral("D"));
}

DecimalDigits exactCell(const SqlRows &rows, qsizetype row, int column)
{
    return AnnexAmount::exact(rows.value(row, column));
}

} // namespace

ExpenseAmounts::ExpenseAmounts(Connection &connection, std::function<SqlRows(const QString &)> select)
    : m_connection(connection)
    , m_select(std::move(select))
{
    if (!m_select)
        m_select = [this](const QString &sql) { return m_connection.select(sql); };
}

bool ExpenseAmounts::mergeable(const ExpenseStatement &s)
{
    if (s.shape != ExpenseStatement::Shape::PerBudgetLine || !s.endDate.isValid() || s.outputs.isEmpty())
        return false;
    const QString extra = s.extraColumns.trimmed();
    if (!extra.isEmpty() && extra != ExpenseStatement::kUnprocessed.trimmed())
        return false;
    for (const ExpenseStatement::Output &o : s.outputs) {
        if (!supported(o.column) || (periodColumn(o.column) && !s.startDate.isValid()))
            return false;
    }
    // The key holds the line and the commitment's nature: a condition reading any other
    // commitment column is run as it stands.
    static const QRegularExpression commitmentColumn(QStringLiteral("\\bY\\."));
    return !QString(s.condition).replace(ExpenseStatement::kNature, QString()).contains(commitmentColumn);
}

QString ExpenseAmounts::natureKey(const QVariant &nature)
{
    // A null nature and an empty one meet a condition differently.
    // Trailing blanks: a padded text reads the same from every statement.
    return nature.isNull() ? QStringLiteral("-") : u'+' + withoutTrailingBlanks(nature.toString());
}

QString ExpenseAmounts::matchingKeys(const ExpenseStatement &s)
{
    static const QRegularExpression onCommitment(QStringLiteral("\\bY\\."));
    const QString nature = s.commitmentNature;
    const QString lines = QStringLiteral("SELECT D.FICHA, CAST(NULL AS VARCHAR(60)) AS N, 0 AS KIND FROM DESDIS D")
        + AnnexSql::where({ kBudget, onLine(s) });
    if (!nature.contains(onCommitment)) {
        // A nature read on the line: the keys are the lines themselves, no commitment read.
        return lines
            + QStringLiteral(" UNION ALL SELECT D.FICHA, %1 AS N, 1 AS KIND FROM DESDIS D").arg(nature)
            + AnnexSql::where({ kBudget, QString(s.condition).replace(ExpenseStatement::kNature, nature) });
    }
    // The distinct natures of the commitments of the lines that meet the line's condition
    // (only they count): read from the lines, through the commitments of each, not by a
    // pass over every commitment of the year.
    return lines
        + QStringLiteral(" UNION ALL SELECT DISTINCT Y.FICHA, %1 AS N, 1 AS KIND FROM DESDIS D INNER JOIN DESPES Y "
                         "ON Y.FICHA = D.FICHA")
              .arg(nature)
        + AnnexSql::where({ kBudget, onLine(s), QString(s.condition).replace(ExpenseStatement::kNature, nature) });
}

ExpenseAmounts::Passes &ExpenseAmounts::passesFor(const ExpenseStatement &s)
{
    const QString end = AnnexSql::date(s.endDate);
    const QString start = s.startDate.isValid() ? AnnexSql::date(s.startDate) : QString();
    const QString id = QStringList { end, start, s.commitmentNature, s.commitmentExclusion }.join(u'\x1f');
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
        LineAmounts &l = p.lines[lines.value(r, 0).toInt()];
        l.hasAllocation = !lines.value(r, 1).isNull();
        l.allocation = exactCell(lines, r, 1);
        l.changes = exactCell(lines, r, 2);
    }

    // Commitments, liquidations and payments by line and commitment nature.
    const QString between = start.isEmpty() ? QString() : QStringLiteral(" BETWEEN %1 AND %2").arg(start, end);
    const QString exclusion
        = s.commitmentExclusion.trimmed().isEmpty() ? QStringLiteral("1 = 1") : u'(' + s.commitmentExclusion + u')';
    const QString committedInPeriod = between.isEmpty()
        ? QStringLiteral("0")
        : QStringLiteral("CASE WHEN %1 AND Y.DATAE%2 THEN Y.VADEM ELSE 0 END").arg(exclusion, between);
    const QString liquidatedInPeriod
        = between.isEmpty() ? QStringLiteral("0") : QStringLiteral("CASE WHEN V.DATAE%1 THEN V.VADEM ELSE 0 END").arg(between);
    const auto grouped = [&](const QString &amounts, const QString &from, const QString &limit) {
        return QStringLiteral("SELECT G.FICHA, G.N, SUM(G.A1) AS A1, SUM(G.A2) AS A2 FROM (SELECT Y.FICHA, %1 AS N, %2 "
                              "%3 WHERE %4 AND %5) G GROUP BY G.FICHA, G.N")
            .arg(s.commitmentNature, amounts, from, kBudget, limit);
    };
    const QString viaCommitment
        = QStringLiteral("INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
    const SqlRows committed = m_select(grouped(
        QStringLiteral("CASE WHEN %1 THEN Y.VADEM ELSE 0 END AS A1, %2 AS A2").arg(exclusion, committedInPeriod),
        QStringLiteral("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA"), QStringLiteral("Y.DATAE <= ") + end));
    const SqlRows liquidated = m_select(grouped(QStringLiteral("V.VADEM AS A1, %1 AS A2").arg(liquidatedInPeriod),
        QStringLiteral("FROM VIEWLIQ V ") + viaCommitment, QStringLiteral("V.DATAE <= ") + end));
    const SqlRows paid = m_select(grouped(QStringLiteral("V.VALOR AS A1, 0 AS A2"),
        QStringLiteral("FROM RATEIO_PAGAMENTO V ") + viaCommitment, QStringLiteral("V.DTLAN <= ") + end));
    const auto key = [](const SqlRows &rows, qsizetype r) -> QString {
        return rows.value(r, 0).toString() + u'|' + natureKey(rows.value(r, 1));
    };
    for (qsizetype r = 0; r < committed.size(); ++r) {
        KeyAmounts &k = p.keys[key(committed, r)];
        k.committed = k.committed + exactCell(committed, r, 2);
        k.committedInPeriod = k.committedInPeriod + exactCell(committed, r, 3);
    }
    for (qsizetype r = 0; r < liquidated.size(); ++r) {
        KeyAmounts &k = p.keys[key(liquidated, r)];
        k.liquidated = k.liquidated + exactCell(liquidated, r, 2);
        k.liquidatedInPeriod = k.liquidatedInPeriod + exactCell(liquidated, r, 3);
    }
    for (qsizetype r = 0; r < paid.size(); ++r) {
        KeyAmounts &k = p.keys[key(paid, r)];
        k.paid = k.paid + exactCell(paid, r, 2);
    }
    return *m_passes.insert(id, std::move(p));
}

SqlRows ExpenseAmounts::totals(const ExpenseStatement &s)
{
    if (!mergeable(s))
        return m_select(s.sql());
    Passes &p = passesFor(s);
    const SqlRows matching = m_select(matchingKeys(s));

    const DecimalDigits zero = DecimalDigits::fromInteger(0);
    DecimalDigits initial = zero, updated = zero;
    KeyAmounts sum;
    QSet<int> lines;
    for (qsizetype r = 0; r < matching.size(); ++r) {
        if (matching.value(r, 2).toInt() != 0)
            continue;
        const int line = matching.value(r, 0).toInt();
        lines.insert(line);
        const LineAmounts l = p.lines.value(line);
        // COALESCE(SUM(DOTAC) + changes, 0): a line without an appropriation adds nothing.
        if (l.hasAllocation) {
            initial = initial + l.allocation;
            updated = updated + l.allocation + l.changes;
        }
    }
    for (qsizetype r = 0; r < matching.size(); ++r) {
        if (matching.value(r, 2).toInt() != 1)
            continue;
        const int line = matching.value(r, 0).toInt();
        // A commitment counts only on a line of the record.
        if (!lines.contains(line))
            continue;
        const auto found = p.keys.constFind(QString::number(line) + u'|' + natureKey(matching.value(r, 1)));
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
        default: break;
        }
        columns << o.name;
        record << v.toString();
    }
    if (!s.extraColumns.trimmed().isEmpty()) {
        // SQL_RPNAOPROCESSADO: (committed - paid) - (liquidated - paid).
        columns << QStringLiteral("NPROCESSADA");
        record << ((sum.committed - sum.paid) - (sum.liquidated - sum.paid)).toString();
    }
    return SqlRows(columns, QList<int>(columns.size(), 2), { record });
}

} // namespace vqt

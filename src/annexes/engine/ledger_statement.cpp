#include "annexes/engine/ledger_statement.h"

#include "annexes/engine/annex_sql.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace vqt {

QString LedgerStatement::openingBalance()
{
    return QStringLiteral("CAST(COALESCE(P.IE, '0') AS NUMERIC(8,2)) <= 3");
}

QString LedgerStatement::upTo(const QDate &date)
{
    return QStringLiteral("P.DATAE <= ") + AnnexSql::date(date);
}

QString LedgerStatement::monthsBetween(int first, int last)
{
    return QStringLiteral("EXTRACT(MONTH FROM P.DATAE) BETWEEN %1 AND %2").arg(first).arg(last);
}

QString LedgerStatement::joins() const
{
    QString joins;
    if (chartJoin)
        joins += QStringLiteral(" INNER JOIN CONPLA_VQT C ON C.BALCO = P.BALCO");
    if (entityJoin)
        joins += QStringLiteral(" INNER JOIN TABEMPRESA T ON T.EMPRESA = P.UG");
    if (!extraJoins.trimmed().isEmpty())
        joins += u' ' + extraJoins.trimmed();
    return joins;
}

QStringList LedgerStatement::mappedAccounts() const
{
    if (!mapping)
        return {};
    return { QStringLiteral("STN_SQL.ANEXO = '%1'").arg(AnnexSql::quoted(mapping->annex)),
        QStringLiteral("STN_SQL.EXERCICIO = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)"),
        QStringLiteral("STN_SQL.ITEM = %1").arg(mapping->item), QStringLiteral("STN_SQL.TIPO IN ('U', 'S')"),
        QStringLiteral("STN_SQL.SUBTRAIR IS NULL"), mapping->condition };
}

QString LedgerStatement::sql() const
{
    if (columns.isEmpty())
        throw AppError(QStringLiteral("Consulta do razão sem colunas."));
    const QString joins = this->joins();

    QStringList values { QStringLiteral("'' AS TIPO") };
    for (const Column &c : columns) {
        if (c.constant) {
            values << QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS %2").arg(*c.constant, c.name);
            continue;
        }
        const Balance b = c.balance.value_or(balance);
        QString expression = b == Balance::CreditMinusDebit ? QStringLiteral("SUM(P.CREDI) - SUM(P.DEBIT)")
                                                            : QStringLiteral("SUM(P.DEBIT) - SUM(P.CREDI)");
        if (sign != 1)
            expression = QStringLiteral("(%1) * %2").arg(expression).arg(sign);
        values << QStringLiteral("COALESCE((SELECT CAST(COALESCE(%1, 0) AS NUMERIC(14,2)) FROM CONDIA_VQT P%2%3), 0) AS %4")
                      .arg(expression, joins,
                          AnnexSql::where({ mapping ? QStringLiteral("STN_SQL.BALCO = P.BALCO") : QString(), rowCondition,
                              c.condition }),
                          c.name);
    }
    QString source = QStringLiteral(" FROM CADCLI");
    if (mapping)
        source = QStringLiteral(" FROM STN_SQL") + AnnexSql::where(mappedAccounts());

    QStringList sums;
    for (const Column &c : columns)
        sums << QStringLiteral("COALESCE(SUM(%1), 0) AS %1").arg(c.name);
    return QStringLiteral("WITH RECURSIVE CONTAS AS (SELECT ") + values.join(QStringLiteral(", ")) + source
        + QStringLiteral(") SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM CONTAS");
}

namespace {

// Firebird 3 refuses a statement text over 64 KB: a pass takes statements up to this size.
constexpr qsizetype kPassTextLimit = 30000;

// The aliases a pass's FROM names: P and the alias of every joined table (its name when
// it has none).
QStringList passAliases(const QString &joins)
{
    QStringList aliases { QStringLiteral("P") };
    static const QRegularExpression join(QStringLiteral("\\bJOIN\\s+(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto m = join.globalMatch(joins); m.hasNext();) {
        const QRegularExpressionMatch one = m.next();
        const QString alias = one.captured(2);
        aliases << (alias.isEmpty() || alias.compare(QStringLiteral("ON"), Qt::CaseInsensitive) == 0
                ? one.captured(1)
                : alias)
                       .toUpper();
    }
    return aliases;
}

// A pass's conditions rewritten over the entries grouped by what they read. Every column
// of the pass's tables a condition names (and the entry's month, the one expression the
// periods use) becomes a key of the grouping, so a condition has one value over a group
// and is tested once per distinct key instead of once per entry. Quoted texts are kept.
class GroupingKeys
{
public:
    explicit GroupingKeys(QStringList aliases) : m_aliases(std::move(aliases)) {}

    QString rewrite(const QString &condition)
    {
        QString out;
        qsizetype from = 0;
        while (from < condition.size()) {
            const qsizetype quote = condition.indexOf(u'\'', from);
            const qsizetype codeEnd = quote < 0 ? condition.size() : quote;
            out += rewriteCode(condition.mid(from, codeEnd - from));
            if (quote < 0)
                break;
            // A doubled quote inside a text ends one literal and opens the next: both kept.
            const qsizetype close = condition.indexOf(u'\'', quote + 1);
            const qsizetype literalEnd = close < 0 ? condition.size() : close + 1;
            out += condition.mid(quote, literalEnd - quote);
            from = literalEnd;
        }
        return out;
    }

    const QStringList &expressions() const { return m_expressions; }

private:
    QString rewriteCode(const QString &code)
    {
        static const QRegularExpression term(
            QStringLiteral("(EXTRACT\\s*\\(\\s*MONTH\\s+FROM\\s+P\\.DATAE\\s*\\))|(?<![\\w.$])([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)"),
            QRegularExpression::CaseInsensitiveOption);
        QString out;
        qsizetype last = 0;
        for (auto m = term.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            QString expression;
            if (!one.captured(1).isEmpty())
                expression = QStringLiteral("EXTRACT(MONTH FROM P.DATAE)");
            else if (m_aliases.contains(one.captured(2).toUpper()))
                expression = one.captured(2).toUpper() + u'.' + one.captured(3).toUpper();
            else
                continue; // a column of a sub-select's own table
            out += code.mid(last, one.capturedStart() - last) + key(expression);
            last = one.capturedEnd();
        }
        return out + code.mid(last);
    }

    QString key(const QString &expression)
    {
        qsizetype k = m_expressions.indexOf(expression);
        if (k < 0) {
            k = m_expressions.size();
            m_expressions << expression;
        }
        return QStringLiteral("GRP.K%1").arg(k);
    }

    QStringList m_aliases;
    QStringList m_expressions;
};

// One pass over the entries grouped by the keys, CREDI - DEBIT summed per key, and the
// values summed over the groups.
QString groupedPass(const QStringList &values, const QStringList &keys, const QString &joins, const QString &where)
{
    QStringList selected;
    for (int k = 0; k < keys.size(); ++k)
        selected << QStringLiteral("%1 AS K%2").arg(keys.at(k)).arg(k);
    return QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM (SELECT ")
        + selected.join(QStringLiteral(", ")) + QStringLiteral(", SUM(P.CREDI - P.DEBIT) AS A FROM CONDIA_VQT P") + joins
        + where + QStringLiteral(" GROUP BY ") + keys.join(QStringLiteral(", ")) + QStringLiteral(") GRP");
}

} // namespace

QList<SqlRows> LedgerStatement::readAll(
    const QList<LedgerStatement> &statements, const std::function<SqlRows(const QString &sql)> &run)
{
    QList<SqlRows> results(statements.size());
    QMap<QString, QList<int>> byJoins; // the unmapped statements by the tables they join
    for (int i = 0; i < statements.size(); ++i) {
        const LedgerStatement &s = statements.at(i);
        if (s.columns.isEmpty())
            throw AppError(QStringLiteral("Consulta do razão sem colunas."));
        // A mapped statement reads only its map's accounts, through the account index:
        // measured, that is cheaper than a pass over the ledger grouped by account.
        if (s.mapping)
            results[i] = run(s.sql());
        else
            byJoins[s.joins()] << i;
    }
    if (byJoins.isEmpty())
        return results;
    // CONTAS holds one record per client row: each value counts that many times.
    const qint64 clientRows = run(QStringLiteral("SELECT COUNT(*) AS N FROM CADCLI")).scaled(0, QStringLiteral("N"), 0);

    for (auto group = byJoins.cbegin(); group != byJoins.cend(); ++group) {
        const QList<int> &members = group.value();
        int next = 0;
        while (next < members.size()) {
            // One pass: the values of as many statements as fit, each column a named sum.
            QStringList values;
            QStringList grouped; // the same values over the grouped entries
            GroupingKeys keys(passAliases(group.key()));
            QStringList rows;
            bool everyEntry = false;
            QList<int> taken;
            qsizetype length = 0;
            while (next < members.size()) {
                const LedgerStatement &s = statements.at(members.at(next));
                const GroupingKeys keysBefore = keys; // restored when the statement waits for the next pass
                QStringList own;
                QStringList ownGrouped;
                for (const Column &c : s.columns) {
                    const QString alias = QStringLiteral("V%1").arg(values.size() + own.size());
                    if (c.constant) {
                        own << QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS %2").arg(*c.constant, alias);
                        ownGrouped << own.constLast();
                        continue;
                    }
                    const bool debitMinusCredit = c.balance.value_or(s.balance) == Balance::DebitMinusCredit;
                    QString amount
                        = debitMinusCredit ? QStringLiteral("P.DEBIT - P.CREDI") : QStringLiteral("P.CREDI - P.DEBIT");
                    if (s.sign != 1)
                        amount = QStringLiteral("(%1) * %2").arg(amount).arg(s.sign);
                    // The column's terms (dates, entry kinds) first: they are cheap and
                    // leave most entries out before the row's code patterns are matched.
                    const QString terms = AnnexSql::conjunction({ c.condition, s.rowCondition });
                    own << QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END) AS %3")
                               .arg(terms.isEmpty() ? QStringLiteral("1 = 1") : terms, amount, alias);
                    const int factor = (debitMinusCredit ? -1 : 1) * s.sign;
                    const QString groupAmount
                        = factor == 1 ? QStringLiteral("GRP.A") : QStringLiteral("GRP.A * %1").arg(factor);
                    ownGrouped << QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END) AS %3")
                                      .arg(terms.isEmpty() ? QStringLiteral("1 = 1") : keys.rewrite(terms), groupAmount, alias);
                }
                const QString row = AnnexSql::conjunction({ s.rowCondition });
                const qsizetype size = own.join(QStringLiteral(", ")).size() + row.size() + 8;
                if (!taken.isEmpty() && length + size > kPassTextLimit) {
                    keys = keysBefore;
                    break;
                }
                length += size;
                values << own;
                grouped << ownGrouped;
                if (row.isEmpty())
                    everyEntry = true;
                else
                    rows << row;
                taken << members.at(next);
                ++next;
            }
            const QString where = everyEntry ? QString() : QStringLiteral(" WHERE ") + rows.join(QStringLiteral(" OR "));
            // Grouped by the day (a column up to a date), the keys are nearly as many as the
            // entries: measured, the sort then costs more than the conditions it saves.
            const bool grouping
                = !keys.expressions().isEmpty() && !keys.expressions().contains(QStringLiteral("P.DATAE"));
            const SqlRows pass = run(!grouping
                    ? QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM CONDIA_VQT P")
                        + group.key() + where
                    : groupedPass(grouped, keys.expressions(), group.key(), where));
            int v = 0;
            for (const int i : taken) {
                const LedgerStatement &s = statements.at(i);
                QStringList names;
                QVariantList cells;
                for (const Column &c : s.columns) {
                    names << c.name;
                    const qint64 cents
                        = pass.isEmpty() ? 0 : pass.cents(0, QStringLiteral("V%1").arg(v)) * clientRows;
                    cells << QVariant(double(cents) / 100.0);
                    ++v;
                }
                results[i] = SqlRows(names, QList<int>(names.size(), 2), { cells });
            }
        }
    }
    return results;
}

} // namespace vqt

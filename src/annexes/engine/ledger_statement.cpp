#include "annexes/engine/ledger_statement.h"

#include "annexes/engine/annex_sql.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"

#include <QMap>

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
            QStringList rows;
            bool everyEntry = false;
            QList<int> taken;
            qsizetype length = 0;
            while (next < members.size()) {
                const LedgerStatement &s = statements.at(members.at(next));
                QStringList own;
                for (const Column &c : s.columns) {
                    const QString alias = QStringLiteral("V%1").arg(values.size() + own.size());
                    if (c.constant) {
                        own << QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS %2").arg(*c.constant, alias);
                        continue;
                    }
                    QString amount = c.balance.value_or(s.balance) == Balance::CreditMinusDebit
                        ? QStringLiteral("P.CREDI - P.DEBIT")
                        : QStringLiteral("P.DEBIT - P.CREDI");
                    if (s.sign != 1)
                        amount = QStringLiteral("(%1) * %2").arg(amount).arg(s.sign);
                    // The column's terms (dates, entry kinds) first: they are cheap and
                    // leave most entries out before the row's code patterns are matched.
                    const QString terms = AnnexSql::conjunction({ c.condition, s.rowCondition });
                    own << QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END) AS %3")
                               .arg(terms.isEmpty() ? QStringLiteral("1 = 1") : terms, amount, alias);
                }
                const QString row = AnnexSql::conjunction({ s.rowCondition });
                const qsizetype size = own.join(QStringLiteral(", ")).size() + row.size() + 8;
                if (!taken.isEmpty() && length + size > kPassTextLimit)
                    break;
                length += size;
                values << own;
                if (row.isEmpty())
                    everyEntry = true;
                else
                    rows << row;
                taken << members.at(next);
                ++next;
            }
            QString sql = QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM CONDIA_VQT P")
                + group.key();
            if (!everyEntry)
                sql += QStringLiteral(" WHERE ") + rows.join(QStringLiteral(" OR "));
            const SqlRows pass = run(sql);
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

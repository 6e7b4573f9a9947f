#include "annexes/engine/ledger_statement.h"

#include "annexes/engine/annex_sql.h"
#include "core/app_error.h"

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

QString LedgerStatement::sql() const
{
    if (columns.isEmpty())
        throw AppError(QStringLiteral("Consulta do razão sem colunas."));
    QString joins;
    if (chartJoin)
        joins += QStringLiteral(" INNER JOIN CONPLA_VQT C ON C.BALCO = P.BALCO");
    if (entityJoin)
        joins += QStringLiteral(" INNER JOIN TABEMPRESA T ON T.EMPRESA = P.UG");
    if (!extraJoins.trimmed().isEmpty())
        joins += u' ' + extraJoins.trimmed();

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
        source = QStringLiteral(" FROM STN_SQL")
            + AnnexSql::where({ QStringLiteral("STN_SQL.ANEXO = '%1'").arg(AnnexSql::quoted(mapping->annex)),
                QStringLiteral("STN_SQL.EXERCICIO = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)"),
                QStringLiteral("STN_SQL.ITEM = %1").arg(mapping->item), QStringLiteral("STN_SQL.TIPO IN ('U', 'S')"),
                QStringLiteral("STN_SQL.SUBTRAIR IS NULL"), mapping->condition });

    QStringList sums;
    for (const Column &c : columns)
        sums << QStringLiteral("COALESCE(SUM(%1), 0) AS %1").arg(c.name);
    return QStringLiteral("WITH RECURSIVE CONTAS AS (SELECT ") + values.join(QStringLiteral(", ")) + source
        + QStringLiteral(") SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM CONTAS");
}

} // namespace vqt

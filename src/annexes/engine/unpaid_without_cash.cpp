/*
 * Builds one statement that returns the amount still to pay, the cash balance and the shortfall
 * between them. Both amounts are scalar sub-selects placed in the derived table U over the one-row
 * RDB$DATABASE, so the outer CASE can name them.
 */
#include "annexes/engine/unpaid_without_cash.h"

#include "annexes/engine/annex_sql.h"

namespace vqt {

QString UnpaidWithoutCash::sql() const
{
    // The date literal is built once and used by both sub-selects.
    const QString day = AnnexSql::date(date);
    QStringList unpaid { commitmentCondition };
    if (!lineExtra.isEmpty())
        unpaid << QStringLiteral("D.EXTRA = '%1'").arg(AnnexSql::quoted(lineExtra));
    if (commitmentYear > 0)
        unpaid << QStringLiteral("EXTRACT(YEAR FROM E.DATAE) = %1").arg(commitmentYear);
    // The outer COALESCE turns an empty sum into 0, so the CASE always compares two numbers.
    const QString toPay = QStringLiteral("COALESCE((SELECT SUM(COALESCE(%1, 0)) FROM CALCULA_APAGAR(%2) A "
                                         "INNER JOIN DESDIS D ON D.FICHA = A.FICHA "
                                         "INNER JOIN DESPES E ON E.PKEMP = A.PKEMP%3), 0)")
                              .arg(amount, day, AnnexSql::where(unpaid));
    const QString balance = QStringLiteral("COALESCE((SELECT SUM(OD.CREDI - OD.DEBIT) FROM ORDCAI OD "
                                           "INNER JOIN DESCON_DETALHE D ON D.CONTAD = OD.CONTAD AND D.CONTA = OD.CONTA%1), 0)")
                                .arg(AnnexSql::where({ QStringLiteral("OD.DTLAN <= ") + day, accountCondition }));
    // APAGAR 100 with SALDO 40 gives 60; with SALDO 150 it gives 0.
    return QStringLiteral("SELECT U.APAGAR, U.SALDO, CASE WHEN U.APAGAR > U.SALDO THEN U.APAGAR - U.SALDO ELSE 0 END "
                          "AS SEM_DISPONIBILIDADE FROM (SELECT %1 AS APAGAR, %2 AS SALDO FROM RDB$DATABASE) U")
        .arg(toPay, balance);
}

} // namespace vqt

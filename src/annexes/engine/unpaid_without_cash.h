#pragma once

#include <QDate>
#include <QString>

namespace vqt {

// The commitments left to pay at a date beyond the cash of their sources (restos a pagar
// inscritos sem disponibilidade financeira), RREO annexes 8 and 12: E, what the procedure
// CALCULA_APAGAR(date) still has to pay for the commitments meeting the condition, and S,
// the balance up to the date of the bank sub-accounts meeting the account condition.
//
//   UnpaidWithoutCash u;                                   // RREO 8, rows 58/59 of 2020
//   u.date = QDate(2020, 12, 31);
//   u.commitmentCondition = "(D.FONTE_STN LIKE '1.112%')"; // D the budget line, E the commitment
//   u.accountCondition = "(D.FONTE_STN LIKE '1.112%')";    // D the sub-account (DESCON_DETALHE)
//   u.commitmentYear = 2020;
//   connection.select(u.sql());   // one record: APAGAR, SALDO, SEM_DISPONIBILIDADE
//
// SEM_DISPONIBILIDADE is E - S when E is above S, else 0, computed by the database on the
// exact amounts. A caller with its own rule reads APAGAR and SALDO (RREO 8's rows 61/62
// of 2020: the surplus paid counts only when S covers E).
class UnpaidWithoutCash
{
public:
    QDate date; // CALCULA_APAGAR's date, and the last day of the balance
    // On the budget line D (DESDIS) and the commitment E (DESPES, joined by PKEMP).
    QString commitmentCondition;
    // On the bank sub-account D (DESCON_DETALHE) of the entries ORDCAI OD.
    QString accountCondition;
    int commitmentYear = 0; // above 0: only commitments dated in that year
    QString lineExtra = QStringLiteral("N"); // D.EXTRA of the commitments' lines; empty: any
    // What is summed of each commitment: "A.APAGAR", or "A.APAGAR - A.NPROCESSADO" for the
    // processed part only.
    QString amount = QStringLiteral("A.APAGAR");

    // The statement. Throws AppError for a missing date.
    QString sql() const;
};

} // namespace vqt

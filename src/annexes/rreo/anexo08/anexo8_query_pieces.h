#pragma once

#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace vqt {
struct Anexo8Context;
}

namespace vqt::anexo8 {

// Pieces both layouts of RREO annex 8 build their cash and earlier-years' statements from.

QStringList list(std::initializer_list<const char *> items);

// The revenue statement of a type-1 row (VlPrevisto, VlAtualizado, VlAcumulado up to the
// period's end); the caller puts in the row's conditions.
RevenueStatement revenueStatement(const Anexo8Context &context);
// The expense statement of a type-2 row with `condition` (DOT_INICIAL, DOT_ATUAL,
// DEMP_, DLIQ_, DPAG_ACUMULADA, without "RD" commitments, with SQL_RPNAOPROCESSADO).
ExpenseStatement expenseStatement(const Anexo8Context &context, const QString &condition);

// "(R.CODRE LIKE '9%') AND NOT 95 AND NOT 97": an ordinary deduction item of alias `alias`.
QString ordinaryDeduction(const char *alias);

// The balance SUM(OD.CREDI - OD.DEBIT) of the bank entries (ORDCAI OD) up to `upTo` (a
// quoted date) of the sub-accounts D (DESCON_DETALHE) meeting `accountCondition`; 0 for none.
QString accountBalance(const QString &accountCondition, const QString &upTo);

// Collections (RECEIT A of item R, up to `end`) of the items with `codes` and `sources`,
// or of the ordinary deductions of such an item X when `withDeductions`; `budgetOnly`
// leaves out R flagged extra-budgetary. Empty sources: any source.
QString collections(const QStringList &codes, const QStringList &sources, const QString &end, bool budgetOnly,
    bool withDeductions = true);
// Which receipt groups `collections` sums: its condition on the item R and the deducted
// item X (null columns when the receipt deducts none).
QString collectionsCondition(
    const QStringList &codes, const QStringList &sources, bool budgetOnly, bool withDeductions = true);

// Payments (RATEIO_PAGAMENTO R, up to `end`) from the sub-accounts DE with `sources`, of
// commitments E on lines F meeting `lineCondition`; as DOUBLE PRECISION, 0 for none.
QString paymentsFrom(const QStringList &sources, const QString &end, const QString &lineCondition);

// PREVISAO_RESTOS: the earlier years' commitments DE (lines X with BALCO 3211) meeting `r`
// (written on the commitment Y and its line D), up to `end`: INICIAL, EMPENHADA,
// LIQUIDADA, PAGA, CANCELADA and VALOR1 (EMPENHADA - PAGA). `withoutAnnulments` leaves the
// annulments ("AN") out of the committed amounts.
QString carriedCommitments(const QString &r, const QString &end, bool withoutAnnulments);

} // namespace vqt::anexo8

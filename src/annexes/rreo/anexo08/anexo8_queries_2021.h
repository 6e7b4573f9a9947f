#pragma once

#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "platform/db/sql_rows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace vqt {

struct Anexo8Context;

// The row queries of RREO annex 8's national layout from 2021 (2021, 2022, and 2022 for a
// client in RS), one builder per row type. Each returns the statement of one of its "SQL"
// rows, or an empty text for a code that is not one of them.
//
//   1 revenue (PREVISAO_RECEITA)        VlPrevisto, VlAtualizado, VlAcumulado
//   2 expense (PREVISAO_DESPESA)        DOT_INICIAL, DOT_ATUAL, DEMP_, DLIQ_, DPAG_ACUMULADA [, NPROCESSADA]
//   3 earlier years' commitments        INICIAL, EMPENHADA, LIQUIDADA, PAGA, CANCELADA
//   4 cash of the fund and the          FUNDEB, SALARIO_EDUCACAO
//     education-salary contribution
//   5 surplus of previous years         DESPESA_EMP_ACUMULADA, SALDO
//   6 fund surplus applied              VLATUALIZADO, VLACUMULADO (DESPESA_NIVEL)
class Anexo8Queries2021
{
public:
    static QString revenue(const Anexo8Context &context, int code);
    // The revenue row's statement (what `revenue` writes out), for a run that merges the
    // rows' amounts; none for a code that is not a revenue row.
    static std::optional<RevenueStatement> revenueStatement(const Anexo8Context &context, int code);
    static QString expense(const Anexo8Context &context, int code);
    // The expense row's statement (what `expense` writes out), for a run that reads the
    // rows' amounts set-based; none for a code that is not an expense row.
    static std::optional<ExpenseStatement> expenseStatement(const Anexo8Context &context, int code);
    static QString restos(const Anexo8Context &context, int code);
    // The condition of an earlier-years' row (on the commitment Y and its line D) that
    // `restos` writes out; empty for a code that is not one of them.
    static QString restosCondition(const Anexo8Context &context, int code);
    static QString cash(const Anexo8Context &context, int code);
    // Rows 106 and 107 of `cash` (the retentions and the amounts to recover) read together:
    // one pass over the receipts, one over the payments and one over the bank statement
    // lines, each summed by kind of account (the fund's, the education salary's) and
    // ledger account; `adjustment` then gives a row's FUNDEB and SALARIO_EDUCACAO from it,
    // exactly as `cash` does. None for another code.
    static QString adjustmentsTogether(const Anexo8Context &context);
    static std::optional<SqlRows> adjustment(const SqlRows &together, int code);
    // Row 103 of `cash` (the receipts of the fund and of the education salary): the
    // conditions its two sums put on the receipts grouped by item R and deducted item X
    // (`anexo8::collectionsCondition`), for a run that merges the receipts it already read.
    // None for another code.
    struct Received
    {
        QString fundeb, salary;
    };
    static std::optional<Received> received(const Anexo8Context &context, int code);
    static QString surplus(const Anexo8Context &context, int code);
    static QString surplusApplied(const Anexo8Context &context, int code);
    // What `surplusApplied` reads: the liquidations (DESPESA_NIVEL's LIQMES) of two windows
    // over the lines meeting `lines` (on D); the same windows for both rows, so a run reads
    // each window once (`liquidatedByLine`, FICHA, LIQMES and LIQATUAL) and sums the lines in
    // memory.
    struct SurplusApplied
    {
        QDate firstFrom, firstTo, secondFrom, secondTo;
        QString lines;
    };
    static std::optional<SurplusApplied> surplusAppliedParts(const Anexo8Context &context, int code);
    static QString liquidatedByLine(const QDate &from, const QDate &to);
    // How a run reads the two windows of `p` from `liquidatedByLine` calls: a window that ends
    // before it starts liquidates nothing and is not read; a first window from the second's
    // year start up to the day before the second is LIQATUAL less LIQMES of the second's call.
    struct WindowReads
    {
        bool readFirst = true; // a call of its own for the first window
        bool readSecond = true; // a call for the second window
        bool firstFromSecond = false; // the first window is the second's LIQATUAL - LIQMES
    };
    static WindowReads windowReads(const SurplusApplied &p);

    // The 25 natures of inactive personnel and pensions (EXCETO_CATEC / INATIVOS_CATEC).
    static const QStringList &inactiveNatures();
};

} // namespace vqt

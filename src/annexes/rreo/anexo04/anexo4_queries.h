#pragma once

#include "annexes/engine/revenue_statement.h"

#include <QString>
#include <optional>

namespace vqt {

// The SQL shapes of RREO annex 4's row queries. The conditions come from Anexo4Conditions
// and the fund filters from the context: all of them the program's own text. Dates are the
// "dd.mm.yyyy" texts the module formats itself.
class Anexo4Queries
{
public:
    // The budget-revenue query PREVISAO_RECEITA: the lines of the row condition (member 1)
    // and the deductions tied to such lines (member 2), each with its forecast changes and
    // its receipts up to the end date. Columns VlPrevisto, VlAtualizado, VlAcumulado.
    struct Revenue
    {
        QString rowCondition; // over RECDIS alias Y, " AND ..."
        QString deductionCondition; // over Y (the deduction line) and X (the deducted line)
        QString fundOverY; // the fund filter as the subqueries read it
        QString fundMember1; // ... as member 1's outer condition reads it (alias A)
        QString fundMember2; // ... as member 2's outer condition reads it (A, or TB)
        QString endDate;
        bool coalesceTotals = false; // an empty selection gives zeros, not nulls
        // Member 2 joins the entity table without alias (its conditions name TABEMPRESA).
        bool member2PlainEntity = false;
        // The change subquery of member 2 repeats the deduction-code condition.
        bool repeatDeductionCode = false;
    };
    static QString revenue(const Revenue &parts);
    // The same statement as the engine's budget-revenue statement, whose rows the run's merged
    // movements give: the row's and the deduction's conditions with the fund, the entity
    // joined by its key, the changes of every date, sums of nothing null unless
    // `coalesceTotals`. None for a shape it does not hold (the deduction code repeated in the
    // changes without being in the deduction condition), or an end date it cannot read.
    static std::optional<RevenueStatement> revenueStatement(const Revenue &parts);

    // The budget-expense query PREVISAO_DESPESA: commitments with their liquidations and
    // payments up to the end date (member 1), the dotations with their changes (member 2)
    // and, when asked, the auxiliary table's split of the benefit elements (member 3).
    // Columns DOT_INICIAL, DOT_ATUAL, DEMP_ACUMULADA, DLIQ_ACUMULADA, optionally
    // DPAG_ACUMULADA and the text of `extraColumns` (NPROCESSADA).
    struct Expense
    {
        QString commitment; // over DESPES alias Y
        QString dotation; // over DESDIS alias D (or Y, replaced)
        QString fund; // over D, or over TABEMPRESA (2019)
        QString endDate;
        bool auxiliary = false;
        QString plan; // the auxiliary rows' TIPO_PLANO
        QString auxiliaryAlterations; // "+ Y.DOT_ALTER_1 ..."
        bool paid = false; // DPAG_ACUMULADA
        QString extraColumns; // SQL_RPNAOPROCESSADO
    };
    static QString expense(const Expense &parts);
    // The extra column of the year's last bimester (SQL_RPNAOPROCESSADO): NPROCESSADA, the
    // commitments not yet liquidated.
    static const QString &unprocessedColumn();
    // 2019's previous-exercise text: one member over the budget lines with one condition on
    // CATEC over Y.
    static QString expense2019Previous(const QString &condition, const QString &fund, const QString &endDate,
        const QString &extraColumns);

    // Contributions ("APORTE"): credits minus debits of the accounts up to the end date.
    static QString contribution(const QString &accounts, const QString &fund, const QString &endDate);
    // The receipts of the periodic contributions (no COALESCE: none gives null).
    static QString contributionReceipts(const QString &fund, const QString &endDate);
    // The RPPS budget reserve: its dotation, and the forecast of its revenue; 2019 limits
    // both to the pension entity of plan "P".
    static QString reserveDotation(bool entity2019);
    static QString reserveForecast(bool entity2019);
    // Assets: debits minus credits of the accounts up to `date`; `prefix` goes before the
    // account condition and `fund` after it.
    static QString assets(const QString &prefix, const QString &accounts, const QString &fund, const QString &date);
    // The condition of assets() without its date (prefix, accounts and fund).
    static QString assetsCondition(const QString &prefix, const QString &accounts, const QString &fund);
    // Several asset sums up to one date in one statement: the record of K = i holds in
    // ACUMULADA what assets() gives for `conditions[i]`.
    static QString assetsTogether(const QStringList &conditions, const QString &date);

    // The SP layout of 2022: ledger movements of the pension entity of plan "P".
    // Revenue: VLPREVISTO, VLATUALIZADO, VLPREVISTOBIM, VLACUMULADO; `codes` the row
    // condition on the revenue code without points, or empty for rows 26 to 28 (`ownRow`).
    static QString spRevenue(int ownRow, const QString &codes, const QString &endDate);
    // Expense: DOT_INICIAL, DOT_ATUAL, DEMP_ACUMULADA, DLIQ_ACUMULADA, DPAG_ACUMULADA (0)
    // and, with `unprocessed`, NPROCESSADA = committed − liquidated.
    static QString spExpense(const QString &elements, const QString &endDate, bool unprocessed);

    // A date quoted for the SQL text.
    static QString quoted(const QString &date) { return u'\'' + date + u'\''; }
};

} // namespace vqt

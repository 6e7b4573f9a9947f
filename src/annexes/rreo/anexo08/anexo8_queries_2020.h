#pragma once

#include "annexes/engine/revenue_statement.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vqt {

struct Anexo8Context;

// The row queries of RREO annex 8's layout up to 2020 (national 2019 and 2020; the PI
// court's layout reads the 2020 ones). Each returns the statement of one of its "SQL" rows,
// or an empty text for a code that is not one of them.
//
//   1 revenue (PREVISAO_RECEITA)            VlPrevisto, VlAtualizado, VlAcumulado
//   2 expense (PREVISAO_DESPESA)            DOT_INICIAL, DOT_ATUAL, DEMP_, DLIQ_, DPAG_ACUMULADA [, NPROCESSADA]
//   3 FUNDEB deductions (58, 59, 61, 62)    VALOR, the exact amount
//   4 resources not used (68, 69)           VALOR, the exact amount
//   5 earlier years' commitments of MDE     VALOR1 (committed less paid), CANCELADA
//   6 financial availability                FUNDEB, SALARIO_EDUCACAO
//
// and the statements of the special lines of the limit's deductions (rows 86, 88, 89 and
// 90), each giving one VALOR.
class Anexo8Queries2020
{
public:
    static QString revenue(const Anexo8Context &context, int code);
    // The revenue row's statement (what `revenue` writes out), for a run that merges the
    // rows' amounts; none for a code that is not a revenue row.
    static std::optional<RevenueStatement> revenueStatement(const Anexo8Context &context, int code);
    static QString expense(const Anexo8Context &context, int code);
    static QString fundebDeduction(const Anexo8Context &context, int code);
    static QString unusedResources(const Anexo8Context &context, int code);
    static QString restos(const Anexo8Context &context, int code);
    static QString availability(const Anexo8Context &context, int code);

    // GO's court layout (119 rows): its own rows, and the national ones under its codes.
    static QString expenseGO(const Anexo8Context &context, int code);
    static QString fundebDeductionGO(const Anexo8Context &context, int code);
    static QString unusedResourcesGO(const Anexo8Context &context, int code);
    static QString restosGO(const Anexo8Context &context, int code);
    static QString availabilityGO(const Anexo8Context &context, int code);

    // CALCULA_DEDUCAO_LIMITE's own amounts.
    static QString complementExpense(const Anexo8Context &context); // row 86
    // Row 88; PI's court counts the payments without their payment order.
    static QString previousTaxPayments(const Anexo8Context &context, bool withPaymentOrder);
    static QString unpaidWithoutCash(const Anexo8Context &context); // row 89, bimester 6
    static QString cancelledRestos(const Anexo8Context &context); // row 90
    // CALCULA_DEDUCAO_LIMITE_GO's: the previous exercise's FUNDEB (rows 90, 91: source
    // groups "218"/"219" or "201"/"200") liquidated, the unpaid commitments without cash of
    // the fund and of the municipality's own money (row 92), the LDB's deductions (row 94).
    static QString previousFundebExpenseGO(const Anexo8Context &context, const QStringList &groups);
    static QString unpaidWithoutCashGO(const Anexo8Context &context);
    static QString ldbDeductionsGO(const Anexo8Context &context);
};

} // namespace vqt

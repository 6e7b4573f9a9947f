#pragma once

#include <QString>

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
    static QString expense(const Anexo8Context &context, int code);
    static QString fundebDeduction(const Anexo8Context &context, int code);
    static QString unusedResources(const Anexo8Context &context, int code);
    static QString restos(const Anexo8Context &context, int code);
    static QString availability(const Anexo8Context &context, int code);

    // CALCULA_DEDUCAO_LIMITE's own amounts.
    static QString complementExpense(const Anexo8Context &context); // row 86
    // Row 88; PI's court counts the payments without their payment order.
    static QString previousTaxPayments(const Anexo8Context &context, bool withPaymentOrder);
    static QString unpaidWithoutCash(const Anexo8Context &context); // row 89, bimester 6
    static QString cancelledRestos(const Anexo8Context &context); // row 90
};

} // namespace vqt

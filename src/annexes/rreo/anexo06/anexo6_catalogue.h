#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>
#include <utility>

namespace vqt {

// The rows and sum formulas of RREO annex 6, by exercise year (2019 to 2022): the national
// statement (also the RO layout's) and São Paulo's own. Another year has none.
class Anexo6Catalogue
{
public:
    using Section = AnnexSection;

    // The sections in catalogue order, each with its rows in insertion order.
    static QList<Section> national(int year);
    static QList<Section> saoPaulo(int year);

    // The formulas of a formula section (1 revenue, 2 expense; the national statement has
    // no others), in the order they run.
    static QList<AnnexSumFormula> nationalFormulas(int section);
    // São Paulo's: sections 1 (FAZ_SOMA), 2 (FAZ_SOMA_DESPESA) and 3 (FAZ_SOMA_DIVIDA).
    static QList<AnnexSumFormula> saoPauloFormulas(int year, int section);

    // Codes the run's special rows address.
    // The additional-information row whose query's SALDO_BIM goes to SALDO_ANT (linhaSuperavit).
    static int surplusRow(int year) { return year == 2019 ? 80 : (year >= 2020 && year <= 2022 ? 81 : 0); }
    // São Paulo's deductions row (its own account filters, sign -1).
    static int saoPauloDeductions(int year) { return year == 2019 ? 21 : 24; }
    // São Paulo's row 54 (2022): no opening balance, none at the end of bimester 1.
    static constexpr int kSaoPauloDeposits = 54;
};

} // namespace vqt

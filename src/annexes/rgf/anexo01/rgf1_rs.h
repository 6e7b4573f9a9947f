#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/rgf/anexo01/rgf1_context.h"

#include <QList>
#include <QString>

namespace vqt {

// The Rio Grande do Sul court's statement of RGF annex 1: the personnel expense of natures
// 3.1 less thirty deductions by nature and sub-item, the income tax withheld on labour
// income (a revenue row), the unprocessed payables of personnel and the consortium's
// control accounts; the same rows, formulas and month-header-less list in 2019 to 2022.
class Rgf1Rs
{
public:
    static QList<AnnexRowEntry> expenseRows();
    static QList<AnnexRowEntry> rclRows();
    static QList<AnnexSumFormula> formulas();
    // The statement of value row `codigo` (MES, VALORMES; an "RE" line where the row has
    // payables); empty for a code without one. `current` matters to row 51 from 2021 only.
    static QString statement(const Rgf1Context &ctx, int codigo, bool current, const QString &filtroAno,
        const QString &mesReferencia);
    // FILTRO_PERIODO_ANEXOII_RS: the debt annex's period of the reference month ("1 - Janeiro
    // a Abril"...), in quadrimesters or semesters; it picks row 53's control accounts.
    static QString periodo(int month, bool semestral);
};

} // namespace vqt

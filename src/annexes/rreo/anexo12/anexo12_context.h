#pragma once

#include "annexes/engine/annex_run_context.h"
#include "annexes/engine/applied_expense.h"

#include <QDate>
#include <QString>

namespace vqt {

// The context of one RREO annex 12 run: the common one (its `period` is the bimester digit)
// plus what the assembler's unit variables held (MontaAno, MontaLayout, MontaUF are the
// common year, layout and state) and what PREPARA_CALCULO prepares for the row queries.
struct Anexo12Context : AnnexRunContext, AppliedExpense
{
    QDate dataFim; // TRREO_ANX12_DATAFIM: the closing date of every row query
    bool layout1506 = false; // LAYOUT1506: 2022's alternative revenue and expense rows
    // The opening balances of the control rows, already divided by the divisor.
    double controlePercentualAnoAnterior = 0;
    double controlePercentualAnosAnteriores = 0;
    double controleRestosAnoAnterior = 0;
    double controleRestosAnosAnteriores = 0;
    double controleTotalRestosAnoAnterior = 0;

    // GO's court layout ("N"): the 2019 rows in every year.
    bool goias() const { return !national() && state == QLatin1String("GO"); }
    bool rondonia() const { return !national() && state == QLatin1String("RO"); }
    // Whether the annex has rows for the year, layout and state: 2019 to 2022, national
    // layout (any state), GO's layout "N" or RO's court layout.
    bool hasVariant() const
    {
        if (year < 2019 || year > 2022)
            return false;
        if (national() || rondonia())
            return true;
        return goias() && layout == QLatin1String("N");
    }
    // The 2019 family: 2019 itself and GO's layout "N" in every year.
    bool family2019() const { return year == 2019 || (goias() && layout == QLatin1String("N")); }
    // Bimester 6, or GO with layout "N": committed expense stands for applied and the
    // unprocessed commitments are read.
    bool yearEnd() const { return AppliedExpense::yearEnd(*this); }
};

} // namespace vqt

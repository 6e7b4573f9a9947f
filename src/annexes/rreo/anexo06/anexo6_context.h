#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QDate>

namespace vqt {

// The context of one RREO annex 6 run: the common one (its `period` is the bimester digit)
// plus the dates the row queries read (MontaDataFim, DTF).
struct Anexo6Context : AnnexRunContext
{
    // Which statement the layout flag and the client's state choose.
    enum class Layout {
        None, // a state court's layout the annex does not have
        National, // "S", whatever the state
        RO, // the national statement with Rondônia's row queries
        SP, // São Paulo's own statement, read from the ledger
    };

    QDate dataIni; // TRREO_ANX6_DATAINI
    QDate dataFim; // TRREO_ANX6_DATAFIM: the closing date of every row query
    QDate dtf; // DTF: the previous bimester's last day (SP layout)

    Layout statement() const
    {
        if (national())
            return Layout::National;
        if (state == QLatin1String("RO"))
            return Layout::RO;
        if (state == QLatin1String("SP"))
            return Layout::SP;
        return Layout::None;
    }
    int bimester() const { return period.toInt(); }
};

} // namespace vqt

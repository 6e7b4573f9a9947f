#pragma once

#include "annexes/engine/rgf_period_key.h"

#include <QString>

namespace vqt {

// What RGF annex 2's assembler reads of a run besides year, layout, state, period and
// semester flag: the end months of the periods.
struct Rgf2Context : RgfPeriodContext
{
    QString filtroMes1; // FILTRO_MES1: "04" or "06"
    QString filtroMes2; // FILTRO_MES2: "08" or "12", period 2 only

    // São Paulo's court statement: a layout other than "S" for a client of SP.
    bool saoPaulo() const { return !national() && state == QLatin1String("SP"); }
};

} // namespace vqt

#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QString>

namespace vqt {

// What RGF annex 2's assembler reads of a run besides year, layout, state and period
// (QUADRIMESTRE "1".."3"): the semester flag and the end months of the periods.
struct Rgf2Context : AnnexRunContext
{
    QString semestral = QStringLiteral("N"); // "S": the periods are semesters
    QString filtroMes1; // FILTRO_MES1: "04" or "06"
    QString filtroMes2; // FILTRO_MES2: "08" or "12", period 2 only

    int quadrimester() const { return period.toInt(); }
    bool semesters() const { return semestral == QLatin1String("S"); }
    // São Paulo's court statement: a layout other than "S" for a client of SP.
    bool saoPaulo() const { return !national() && state == QLatin1String("SP"); }
};

} // namespace vqt

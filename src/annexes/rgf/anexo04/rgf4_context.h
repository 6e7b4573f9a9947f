#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QString>

namespace vqt {

// What RGF annex 4's assembler reads of a run besides year, layout, state and period
// (QUADRIMESTRE "1".."3"): the semester flag and the period's months.
struct Rgf4Context : AnnexRunContext
{
    QString semestral = QStringLiteral("N"); // "S": the periods are semesters
    int mesIni = 0; // MES_INI, first month of the period
    int mesFim = 0; // MES_FIM, its last month

    bool semesters() const { return semestral != QLatin1String("N"); }

    // The period's months: quadrimesters 01-04, 05-08, 09-12; semesters 01-06, 07-12; period
    // 3 is 09-12 whatever the flag.
    void setMonths()
    {
        const int q = period.toInt();
        if (q == 3) {
            mesIni = 9;
            mesFim = 12;
        } else {
            const int length = semesters() ? 6 : 4;
            mesIni = (q - 1) * length + 1;
            mesFim = q * length;
        }
    }
};

} // namespace vqt

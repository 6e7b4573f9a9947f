#pragma once

#include "annexes/engine/rgf_period_key.h"

namespace vqt {

// What RGF annex 4's assembler reads of a run besides year, layout, state, period and
// semester flag: the period's months.
struct Rgf4Context : RgfPeriodContext
{
    int mesIni = 0; // MES_INI, first month of the period
    int mesFim = 0; // MES_FIM, its last month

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

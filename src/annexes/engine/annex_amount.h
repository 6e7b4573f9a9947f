#pragma once

#include <QVariant>

namespace vqt {

// Amounts as the annexes store them: a query value divided by the run's divisor and
// rounded to 2 decimals (halves away from zero). The value is read exactly first (the
// driver hands NUMERIC sums over as doubles such as 1234567.8900000001), divided in whole
// numbers and rounded once, so no binary residue and no double rounding reach the stored
// double: 1234567.891 / 1000 gives 1234.57, 1234.995 / 1000 gives 1.23.
class AnnexAmount
{
public:
    // A null or empty cell reads 0. Doubles, integers and decimal text ("12.5") are accepted;
    // anything else throws AppError. `divisor` must be above 0.
    static double divided(const QVariant &cell, int divisor);
    // The cell's value rounded to 2 decimals, not divided.
    static double rounded(const QVariant &cell) { return divided(cell, 1); }
};

} // namespace vqt

#pragma once

#include <QVariant>

namespace vqt {

// The exact scaled integer of a numeric cell: cents for scale 2. The driver hands
// NUMERIC(15,2) over as a double (1234567.89 arrives as 1234567.8900000001), so amounts
// are turned into integers as they are read and summed exactly. Accepts doubles,
// integers and decimal text ("-1234.5"); a null cell gives 0. Digits beyond `scale` are
// rounded half away from zero. A value too large to be exact in a double, or text that is
// not a number, raises DbError.
qint64 scaledInteger(const QVariant &cell, int scale);

} // namespace vqt

#pragma once

#include <QString>

namespace vqt {

// The program's table of month names, "Janeiro" to "Dezembro", indexed 1 to 12; another
// index gives an empty text. Reports read whole names for period texts and their first
// three letters for column headings ("Jan a Jun", "MAI/2021").
QString MesesExtenso(int month);

} // namespace vqt

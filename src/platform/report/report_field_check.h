#pragma once

#include <QStringList>

namespace vqt {

class Report;

// What a report's model asks of its data that the data does not have: a field, sum or image
// naming a column its band's rows lack (a misspelt name would print blanks and zero totals
// without a word), and a text element with no width (its figures would print at a point).
QStringList reportFieldErrors(const Report &report);

} // namespace vqt

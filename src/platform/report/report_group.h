#pragma once

#include "platform/report/report_band.h"

namespace vqt {

// Rows with the same value in `column` (and in the columns of the groups around it)
// form a group; its header prints before them and its footer after. Sums in either band
// run over the group's rows, so a header can show the group's totals above its lines.
// A group kept together moves whole to the next page rather than being split.
struct ReportGroup
{
    QString column;
    ReportBand header;
    ReportBand footer;
    // The group starts on a new page when it does not fit in what is left of the page
    // (and would fit on a page of its own).
    bool keepTogether = false;
};

} // namespace vqt

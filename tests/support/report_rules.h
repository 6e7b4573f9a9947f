#pragma once

#include "platform/report/report.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace vqt::test {

// A caption whose printed text a rule of its band runs through or touches.
struct CaptionOverRule
{
    QString band;
    QString text;
    QRectF textRect; // where the text falls when printed, mm from the band's top-left
    QRectF rule; // the line, or the side of a box, as wide as its pen
};

// Every visible caption (label) of the report, in every band, region and sub-report, whose
// printed text meets a rule of its own band (a line, or a side of an outlined box) or comes
// nearer to it than `clearance` mm: a caption that needs more lines than its cell holds, or
// a word wider than its column. Texts are measured as a device of `dpi` dots per inch lays
// them out (0: as the layout engine measures them).
std::vector<CaptionOverRule> captionsOverRules(const Report &report, double clearance, int dpi = 0);

// One line per caption: band, text, where it falls and the rule it meets.
QString describe(const std::vector<CaptionOverRule> &found);

} // namespace vqt::test

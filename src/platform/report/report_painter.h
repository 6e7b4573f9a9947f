#pragma once

#include "platform/report/laid_out_report.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace vqt {

// Paints laid-out pages on any paged device (PDF writer, printer, preview), so every
// output shows the same pages.
class ReportPainter
{
public:
    // Sets each page's layout on the device, begins a painter, paints every page.
    static bool paint(const LaidOutReport &report, QPagedPaintDevice &device, QString *error = nullptr);
    // One page on a painter already begun on `device`.
    static void paintPage(QPainter &painter, const LaidOutPage &page, const QPaintDevice &device);
    // Where a text item's lines fall on its page when painted on a device of `dpi` dots per
    // inch (0: as the layout measures), in millimetres: beyond the item's rectangle when a
    // line is wider than it or the lines are more than it is tall.
    static QRectF textRect(const LaidOutItem &item, int dpi = 0);
};

} // namespace vqt

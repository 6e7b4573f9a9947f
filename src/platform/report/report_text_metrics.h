#pragma once

#include "platform/report/report_element.h"

#include <QFont>
#include <QSizeF>

namespace vqt {

// Text measured the same way whatever device paints it later: fonts without hinting,
// measured at a fixed high resolution, sizes in millimetres.
class ReportTextMetrics
{
public:
    static QFont font(const ReportFont &font);
    // Height the text needs within `widthMm`, wrapped at word boundaries when `wordWrap`.
    static double textHeight(const QString &text, const ReportFont &font, double widthMm, bool wordWrap);
};

} // namespace vqt

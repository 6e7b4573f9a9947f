#pragma once

#include "platform/report/report_element.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QTextOption>

namespace vqt {

// Text measured the same way whatever device paints it later: fonts without hinting,
// measured at a fixed high resolution, sizes in millimetres.
class ReportTextMetrics
{
public:
    static QFont font(const ReportFont &font);

    // Sizes below are measured at the fixed resolution (`dpi` 0) or as a device of `dpi` dots
    // per inch lays the text out: the preview, painted at the screen's, rounds lines taller.

    // The distance from one line of the font to the next, in millimetres.
    static double lineSpacing(const ReportFont &font, int dpi = 0);
    // Height the text needs within `widthMm`, wrapped at word boundaries when `wordWrap`
    // (each line at least the font's line spacing); `breakWords` wraps as breakingOption does.
    static double textHeight(const QString &text, const ReportFont &font, double widthMm, bool wordWrap,
        int dpi = 0, bool breakWords = false);
    // Where the text falls when drawn in `rectMm` with `flags` (Qt alignment and text flags),
    // in millimetres; it may reach beyond the rectangle when it does not fit. With
    // `breakWords` it is wrapped as breakingOption(flags) wraps it.
    static QRectF textRect(const QString &text, const ReportFont &font, const QRectF &rectMm, int flags,
        int dpi = 0, bool breakWords = false);
    // Drawing options for a text wrapped at word boundaries only (a word wider than the line
    // reaches past it), aligned as `flags` say.
    static QTextOption breakingOption(int flags);
    // The resolution the preview lays its pages out at.
    static int screenDpi();
};

} // namespace vqt

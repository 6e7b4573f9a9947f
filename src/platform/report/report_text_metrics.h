#pragma once

#include "platform/report/report_element.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

namespace vqt {

// Text measured the same way whatever device paints it later: fonts without hinting,
// measured at a fixed high resolution, sizes in millimetres. The layout breaks each text
// into its lines once (breakLines) and every output draws those lines, one below the other
// a line spacing apart, so the preview, the PDF and the printer show the same lines.
class ReportTextMetrics
{
public:
    static QFont font(const ReportFont &font);

    // Sizes below are measured at the fixed resolution (`dpi` 0) or as a device of `dpi` dots
    // per inch lays the text out (the preview paints at the screen's).

    // The distance from one line of the font to the next, in millimetres.
    static double lineSpacing(const ReportFont &font, int dpi = 0);
    // The width one line of text takes, in millimetres.
    static double lineWidth(const QString &line, const ReportFont &font, int dpi = 0);
    // The lines a text prints on: one per line break, and, when `wrap`, broken between words
    // to stay within `widthMm`. A word wider than the width reaches past it, or, with
    // `breakWords`, is broken inside at the width's edge: a word on two lines reads better
    // than one with letters lost.
    static QStringList breakLines(
        const QString &text, const ReportFont &font, double widthMm, bool wrap, bool breakWords = false);
    // The point size at which every line fits `widthMm` (the font's own when they fit).
    static double fittingPointSize(const QStringList &lines, const ReportFont &font, double widthMm);
    // Height the text needs within `widthMm`, wrapped as breakLines wraps it when `wordWrap`
    // (a word wider than the width on a line of its own):
    // a line spacing per line (the wider of the layout's and the device's).
    static double textHeight(
        const QString &text, const ReportFont &font, double widthMm, bool wordWrap, int dpi = 0);
    // Where lines fall when drawn from the top of `rectMm`, aligned in it as `flags` say
    // (Qt alignment flags), a line spacing apart; they may reach beyond the rectangle's sides
    // when wider than it.
    static QRectF linesRect(
        const QStringList &lines, const ReportFont &font, const QRectF &rectMm, int flags, int dpi = 0);
    // Where a text falls when drawn in `rectMm` with `flags` (Qt alignment flags, and
    // Qt::TextWordWrap to wrap it as breakLines does, words whole), in millimetres.
    static QRectF textRect(
        const QString &text, const ReportFont &font, const QRectF &rectMm, int flags, int dpi = 0);
    // The resolution the preview lays its pages out at.
    static int screenDpi();
};

} // namespace vqt

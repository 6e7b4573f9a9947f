#pragma once

#include "platform/report/laid_out_report.h"

#include <QStringList>
#include <vector>

namespace vqt::test {

// The texts each page's painting draws, in the order drawn, on a device of `dpi` dots per
// inch as every output paints it (ReportPainter::paintPage): what the preview (at the
// screen's resolution), the PDF and the printer show of the page, line by line.
std::vector<QStringList> drawnLines(const LaidOutReport &report, int dpi);

// The lines drawn on each page (drawnLines) that the page's text of the PDF, read in drawing
// order (pdfText's `streamOrder`, pages apart by form feeds), lacks or holds out of the order
// drawn: "page N: line" each.
QStringList linesMissingFromPdf(const QString &pdfText, const std::vector<QStringList> &drawn);

// Every text of the page with its blanks taken out, to find a printed line in a PDF's text
// (pdftotext may space the glyphs of a line apart).
QString withoutBlanks(const QString &text);

} // namespace vqt::test

#pragma once

#include "platform/report/report.h"

#include <QRectF>
#include <QString>
#include <memory>

namespace vqt {

class MemTable;
class ReportDataSource;

// Layout pieces the statements' report models share: the A4 landscape page, centred
// heading lines, amount cells in the statements' format and table rows as report data.
// Sizes are millimetres inside the margins.
namespace StatementLayout {

// Width of the area inside the margins of an A4 landscape page with 10 mm margins.
inline constexpr double kWidth = 277;
inline constexpr double kLineHeight = 4.5;

// A new report on A4 landscape with 10 mm margins.
Report landscapeReport(const QString &name);

// A centred bold text across the given width.
ReportElement &centred(ReportBand &band, double top, double width, const QString &text, double pointSize = 9,
    bool bold = true);
// A caption in a cell with its frame.
ReportElement &headCell(ReportBand &band, const QRectF &rect, const QString &text, double pointSize = 7);
// A field or variable printed as an amount ("#,0.00;-#,0.00"), right-aligned.
ReportElement &amountField(ReportBand &band, const QRectF &rect, const QString &column);
ReportElement &amountVariable(ReportBand &band, const QRectF &rect, const QString &variable);
ReportElement &amountSum(ReportBand &band, const QRectF &rect, const QString &column);

// The rows of an in-memory table (its filter and order) as a report reads them.
std::shared_ptr<const ReportDataSource> rowsOf(MemTable &table);

} // namespace StatementLayout

} // namespace vqt

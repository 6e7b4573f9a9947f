#pragma once

#include "platform/report/report.h"

#include <QRectF>
#include <QString>
#include <memory>
#include <utility>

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

// A field of a table's row whose text wraps between words within its column (a word wider
// than the column broken at its edge, a last resort) and grows the row: a long name never
// runs over the next column.
ReportElement &textField(
    ReportBand &band, const QRectF &rect, const QString &column, const QString &format = {});
// The width a text takes on one line, the wider of the PDF's and the preview's at 100 %:
// where a caption ends and its value may start.
double textWidth(const QString &text, double pointSize, bool bold = false);

// The rows of an in-memory table (its filter and order) as a report reads them.
std::shared_ptr<const ReportDataSource> rowsOf(MemTable &table);

// A column of a statement printed as a table: its caption (a `group` caption spans the
// consecutive columns that share it), its field (none: a column left blank) and width.
struct TableColumn
{
    TableColumn(QString groupCaption, QString columnCaption, QString fieldName, double columnWidth,
        bool isAmount = false, ReportAlignment columnAlignment = ReportAlignment::Left, QString displayFormat = {})
        : group(std::move(groupCaption))
        , caption(std::move(columnCaption))
        , field(std::move(fieldName))
        , width(columnWidth)
        , amount(isAmount)
        , alignment(columnAlignment)
        , format(std::move(displayFormat))
    { }

    QString group;
    QString caption;
    QString field;
    double width;
    bool amount; // "#,0.00;-#,0.00", right-aligned
    ReportAlignment alignment;
    QString format;
};

// The heading line that shows the entity's name (variable "nomeEnt").
inline const QString kEntityLine = QStringLiteral("{{nomeEnt}}");
// The room a caption keeps to its cell's side rules.
inline constexpr double kCaptionInset = 1.0;
// The room a table's row keeps at either side of each cell's text.
inline constexpr double kCellInset = 0.6;
// The least height of the captions' row (half of it for each row under and over a group).
inline constexpr double kCaptionHeight = 12;

// A statement printed as a table of `table`'s rows: centred heading lines (kEntityLine
// shows the entity's name), one row of captions in the page header, as tall as the
// captions need to stay clear of the cells' rules, and one line per row, texts wrapped
// within their columns (textField) so the line grows. The caller adds groups and a summary.
Report tableReport(const QString &name, const ReportPageSetup &page, const QStringList &heading,
    const QList<TableColumn> &columns, MemTable &table, double fontSize = 6);
// The left edge of a column of such a report.
double columnLeft(const QList<TableColumn> &columns, const QString &field);
// Where a column's value prints in a row of such a report: the column less the cells' insets,
// from `top`, `height` tall. Totals placed by hand under a column use it, so they line up
// with the figures above them.
QRectF columnCell(const QList<TableColumn> &columns, const QString &field, double top, double height);

} // namespace StatementLayout

} // namespace vqt

#include "resolution/statement_layout.h"

#include "platform/report/mem_table_data_source.h"
#include "platform/report/report_text_metrics.h"
#include "resolution/statement_module.h"

#include <algorithm>

namespace vqt::StatementLayout {

namespace {

// The height a head cell of `width` needs for its caption: the wrapped lines as the PDF
// lays them out and as the preview at 100 % does (whose pixels round lines taller), and
// the cell's insets.
double captionNeed(const QString &text, double width, double pointSize)
{
    ReportFont font;
    font.pointSize = pointSize;
    font.bold = true;
    double lines = 0;
    for (const int dpi : { 0, ReportTextMetrics::screenDpi() })
        lines = std::max(
            lines, ReportTextMetrics::textHeight(text, font, width - 2 * kCaptionInset, true, dpi));
    return lines + 1;
}

// The width of the columns from `first` on that share its group.
double groupSpan(const QList<TableColumn> &columns, qsizetype first)
{
    double span = 0;
    for (qsizetype j = first; j < columns.size() && columns[j].group == columns[first].group; ++j)
        span += columns[j].width;
    return span;
}

bool opensGroup(const QList<TableColumn> &columns, qsizetype i)
{
    return !columns[i].group.isEmpty() && (i == 0 || columns[i - 1].group != columns[i].group);
}

// The captions' rows: the groups' row (0 without groups) and the whole height, each row at
// least as tall as the statements' usual one and as its tallest caption needs; a column
// without a group spans both rows.
std::pair<double, double> captionRows(const QList<TableColumn> &columns, double fontSize)
{
    double group = 0;
    double below = kCaptionHeight / 2;
    double whole = kCaptionHeight;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const TableColumn &c = columns[i];
        if (c.group.isEmpty()) {
            whole = std::max(whole, captionNeed(c.caption, c.width, fontSize));
            continue;
        }
        if (opensGroup(columns, i))
            group = std::max(
                { group, kCaptionHeight / 2, captionNeed(c.group, groupSpan(columns, i), fontSize) });
        below = std::max(below, captionNeed(c.caption, c.width, fontSize));
    }
    return { group, group > 0 ? std::max(whole, group + below) : whole };
}

} // namespace

Report landscapeReport(const QString &name)
{
    Report report(name);
    report.page = ReportPageSetup::a4Landscape({ 10, 10, 10, 10 });
    return report;
}

ReportElement &centred(
    ReportBand &band, double top, double width, const QString &text, double pointSize, bool bold)
{
    return band.addLabel(QRectF(0, top, width, kLineHeight), text)
        .setFont(pointSize, bold)
        .setAlignment(ReportAlignment::Center);
}

ReportElement &headCell(ReportBand &band, const QRectF &rect, const QString &text, double pointSize)
{
    band.addBox(rect).setLineWidth(0.2);
    // A clear gap between the caption and the cell's side rules.
    return band.addLabel(rect.adjusted(kCaptionInset, 0.5, -kCaptionInset, -0.5), text)
        .setFont(pointSize, true)
        .setAlignment(ReportAlignment::Center)
        .setWordWrap(true, false);
}

ReportElement &amountField(ReportBand &band, const QRectF &rect, const QString &column)
{
    return band.addField(rect, column, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
}

ReportElement &amountVariable(ReportBand &band, const QRectF &rect, const QString &variable)
{
    return band.addVariable(rect, variable, StatementModule::kAmountFormat)
        .setAlignment(ReportAlignment::Right);
}

ReportElement &amountSum(ReportBand &band, const QRectF &rect, const QString &column)
{
    return band.addSum(rect, column, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
}

ReportElement &textField(ReportBand &band, const QRectF &rect, const QString &column, const QString &format)
{
    return band.addField(rect, column, format).setWordWrap(true, true).setConfined();
}

double textWidth(const QString &text, double pointSize, bool bold)
{
    ReportFont font;
    font.pointSize = pointSize;
    font.bold = bold;
    double width = 0;
    for (const int dpi : { 0, ReportTextMetrics::screenDpi() }) {
        const QRectF line(0, 0, 1000, 100);
        width = std::max(width, ReportTextMetrics::textRect(text, font, line, Qt::AlignLeft, dpi).width());
    }
    return width;
}

std::shared_ptr<const ReportDataSource> rowsOf(MemTable &table)
{
    return std::make_shared<MemTableDataSource>(table);
}

Report tableReport(const QString &name, const ReportPageSetup &page, const QStringList &heading,
    const QList<TableColumn> &columns, MemTable &table, double fontSize)
{
    Report report(name);
    report.page = page;
    report.setVariable(QStringLiteral("nomeEnt"), StatementModule::nomeCliente());
    report.data = rowsOf(table);
    const double width = page.printableSize().width();

    ReportBand &h = report.pageHeader;
    // Heading lines a line of their font apart at least, whatever font prints them.
    ReportFont headingFont;
    headingFont.pointSize = 10;
    headingFont.bold = true;
    const double step = std::max(5.0, ReportTextMetrics::lineSpacing(headingFont) + 0.5);
    double top = 0;
    for (const QString &line : heading) {
        if (line == kEntityLine) {
            h.addVariable(QRectF(0, top, width, kLineHeight), QStringLiteral("nomeEnt"))
                .setName(QStringLiteral("nomeEnt"))
                .setFont(10, true)
                .setAlignment(ReportAlignment::Center);
        } else {
            centred(h, top, width, line, 10);
        }
        top += step;
    }
    const double captionTop = top + 2;
    const auto [groupRow, captionHeight] = captionRows(columns, fontSize);
    h.height = captionTop + captionHeight + 1;

    ReportBand &d = report.detail;
    ReportFont rowFont;
    rowFont.pointSize = fontSize;
    d.height = std::max(fontSize * 0.6, ReportTextMetrics::lineSpacing(rowFont) + 0.6);
    double left = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const TableColumn &c = columns[i];
        if (opensGroup(columns, i))
            headCell(h, QRectF(left, captionTop, groupSpan(columns, i), groupRow), c.group, fontSize);
        const double captionAt = c.group.isEmpty() ? captionTop : captionTop + groupRow;
        headCell(
            h, QRectF(left, captionAt, c.width, captionTop + captionHeight - captionAt), c.caption, fontSize);
        if (!c.field.isEmpty()) {
            // Texts of neighbouring columns keep a clear gap between them (an amount and the
            // next column's name would read as one phrase).
            const QRectF cell = columnCell(columns, c.field, 0.3, d.height - 0.6);
            if (c.amount)
                amountField(d, cell, c.field).setFont(fontSize);
            else
                textField(d, cell, c.field, c.format).setFont(fontSize).setAlignment(c.alignment);
        }
        left += c.width;
    }
    return report;
}

double columnLeft(const QList<TableColumn> &columns, const QString &field)
{
    double left = 0;
    for (const TableColumn &c : columns) {
        if (c.field == field)
            return left;
        left += c.width;
    }
    return left;
}

QRectF columnCell(const QList<TableColumn> &columns, const QString &field, double top, double height)
{
    double left = 0;
    for (const TableColumn &c : columns) {
        if (c.field == field)
            return { left + kCellInset, top, c.width - 2 * kCellInset, height };
        left += c.width;
    }
    return { left, top, 0, height };
}

} // namespace vqt::StatementLayout

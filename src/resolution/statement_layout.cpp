#include "resolution/statement_layout.h"

#include "platform/report/mem_table_data_source.h"
#include "resolution/statement_module.h"

namespace vqt::StatementLayout {

Report landscapeReport(const QString &name)
{
    Report report(name);
    report.page = ReportPageSetup::a4Landscape({ 10, 10, 10, 10 });
    return report;
}

ReportElement &centred(ReportBand &band, double top, double width, const QString &text, double pointSize, bool bold)
{
    return band.addLabel(QRectF(0, top, width, kLineHeight), text)
        .setFont(pointSize, bold)
        .setAlignment(ReportAlignment::Center);
}

ReportElement &headCell(ReportBand &band, const QRectF &rect, const QString &text, double pointSize)
{
    band.addBox(rect).setLineWidth(0.2);
    return band.addLabel(rect.adjusted(0.5, 0.5, -0.5, -0.5), text)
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
    return band.addVariable(rect, variable, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
}

ReportElement &amountSum(ReportBand &band, const QRectF &rect, const QString &column)
{
    return band.addSum(rect, column, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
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
        top += 5;
    }
    const double captionTop = top + 2;
    h.height = captionTop + kCaptionHeight + 1;

    ReportBand &d = report.detail;
    d.height = fontSize * 0.6;
    double left = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const TableColumn &c = columns[i];
        const bool grouped = !c.group.isEmpty();
        if (grouped && (i == 0 || columns[i - 1].group != c.group)) {
            double span = 0;
            for (qsizetype j = i; j < columns.size() && columns[j].group == c.group; ++j)
                span += columns[j].width;
            headCell(h, QRectF(left, captionTop, span, kCaptionHeight / 2), c.group, fontSize);
        }
        const double captionAt = grouped ? captionTop + kCaptionHeight / 2 : captionTop;
        headCell(h, QRectF(left, captionAt, c.width, captionTop + kCaptionHeight - captionAt), c.caption, fontSize);
        if (!c.field.isEmpty()) {
            const QRectF cell(left + 0.3, 0.3, c.width - 0.6, d.height - 0.6);
            if (c.amount)
                amountField(d, cell, c.field).setFont(fontSize);
            else
                d.addField(cell, c.field, c.format).setFont(fontSize).setAlignment(c.alignment).setWordWrap(true, true);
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

} // namespace vqt::StatementLayout

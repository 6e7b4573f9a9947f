/*
 * Builds the layout pieces, all in millimetres, that the RGF period statements share: the A4 page
 * with header and footer, the period line and captions, each section's sub-report, and the
 * signatures and note after the last one. statement gives a report with no detail band of its own.
 * The sections added with addSection carry the rows, and close finishes the last of them.
 */
#include "annexes/engine/rgf_period_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

Report RgfPeriodReport::statement(const AnnexReportHeader &header, bool landscape)
{
    Report report(QStringLiteral("Relatorio"));
    const QMarginsF margins(6.35, 6.35, 6.35, 6.35);
    report.page = landscape ? ReportPageSetup::a4Landscape(margins) : ReportPageSetup::a4Portrait(margins);
    AnnexReportSetup::addPageHeader(report.pageHeader, header);
    AnnexReportSetup::addPageFooter(report.pageFooter, header.width, true);
    // Zero height: the report's own detail prints nothing, and all rows come from the section
    // sub-reports.
    report.detail.height = 0;
    return report;
}

void RgfPeriodReport::close(SubReport &last, double width)
{
    last.summary.height = 2;
    AnnexReportSetup::addSignatureRegions(last.summary, width, { 5 });
    AnnexReportSetup::addNoteRegion(last.summary, width);
}

QString RgfPeriodReport::periodText(int lastMonth, int year)
{
    // The year fills both %1 places; the month abbreviation is upper-cased.
    return QStringLiteral("JANEIRO/%1 A %2/%1").arg(year).arg(AnnexPeriodText::monthAbbreviation(lastMonth).toUpper());
}

QString RgfPeriodReport::periodName(bool semesters)
{
    return semesters ? QStringLiteral("Semestre") : QStringLiteral("Quadrimestre");
}

ReportElement &RgfPeriodReport::centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

SubReport &RgfPeriodReport::addSection(ReportBand &summary, const Section &s,
    std::shared_ptr<const ReportDataSource> data, const std::function<void(ReportBand &title)> &headings)
{
    const double width = s.width;
    // For example, a portrait width of 197.3 with three fields of 25 leaves 122.3 for the
    // description.
    const double description = descriptionWidth(s);
    SubReport &sub = summary.addSubReport(s.name, std::move(data));
    ReportBand &t = sub.title;
    // The fixed 12 mm band is where `headings` must draw, because the closing rule is placed from
    // its height.
    t.height = 12;
    t.addLine(QRectF(0, 0.5, width, 0));
    centred(t, QRectF(0, 4, description, 4), s.title, 7);
    headings(t);
    // Drawn after `headings`, 0.5 mm above the band's bottom.
    t.addLine(QRectF(0, t.height - 0.5, width, 0));

    ReportBand &d = sub.detail;
    d.height = kRowHeight;
    // The text is inset 0.5 mm horizontally and 0.3 mm vertically so it stays clear of the rules.
    d.addField(QRectF(0.5, 0.3, description - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + s.name)
        .setFont(6.5)
        .setWordWrap();
    for (int c = 0; c < s.fields.size(); ++c) {
        // Columns follow the description left to right: with a description of 122.3, column 1
        // starts at 147.3.
        const double left = description + c * s.columnWidth;
        d.addField(QRectF(left + 0.5, 0.3, s.columnWidth - 1.5, kRowHeight - 0.6), s.fields.at(c), s.format)
            .setName(s.fields.at(c) + u'_' + s.name)
            .setFont(6.5)
            .setAlignment(ReportAlignment::Right);
        // A vertical rule on each value column's left edge separates it from the column before.
        d.addLine(QRectF(left, 0, 0, kRowHeight));
    }
    if (s.grouped) {
        // The footer of each TIPO_IMPRESSAO group draws a full-width rule under the group's rows.
        ReportGroup &g = sub.addGroup(QStringLiteral("TIPO_IMPRESSAO"), 0, 0.6);
        g.footer.addLine(QRectF(0, 0.3, width, 0));
    }
    sub.summary.height = s.summaryHeight;
    sub.summary.addLine(QRectF(0, 0.3, width, 0));
    return sub;
}

} // namespace vqt

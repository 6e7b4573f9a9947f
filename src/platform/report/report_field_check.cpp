/*
 * Checks a report's model: it walks the page header and footer, the body bands, the groups, the
 * regions and the sub-reports. It lists each visible text element with no width, and each
 * column-reading element whose column is missing from the rows it reads. Those rows are the
 * nearest body's own data, or else its parent's. The messages are in Portuguese, and the list is
 * empty when nothing is found.
 */
#include "platform/report/report_field_check.h"

#include "platform/report/report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

#include <algorithm>

namespace vqt {

namespace {

bool hasColumn(const ReportDataSource &data, const QString &column)
{
    const QStringList columns = data.columnNames();
    // Column names compare case-insensitively, as ReportDataSource's columns do.
    return std::any_of(columns.begin(), columns.end(),
        [&](const QString &c) { return c.compare(column, Qt::CaseInsensitive) == 0; });
}

class FieldCheck
{
public:
    explicit FieldCheck(const QString &report)
        : m_report(report)
    { }

    QStringList errors;

    // A band's elements read the rows of `data`, the body's they print in (none: a body
    // printed once, like a form).
    void band(const ReportBand &band, const ReportDataSource *data)
    {
        for (const ReportElement &element : band.elements)
            this->element(element, band.name, data);
        for (const ReportBlock &block : band.blocks) {
            // A region reads the same rows as the band that holds it.
            if (block.region)
                this->band(*block.region, data);
            else if (block.subReport)
                subReport(*block.subReport, data);
        }
    }

    // A body without rows of its own prints with its parent's row.
    void body(const ReportBody &body, const ReportDataSource *parentData)
    {
        // For example, a sub-report with no data inside the detail of a report with data has its
        // columns checked against the report's data.
        const ReportDataSource *data = body.data ? body.data.get() : parentData;
        band(body.title, data);
        for (const ReportGroup &group : body.groups) {
            band(group.header, data);
            band(group.footer, data);
        }
        band(body.detail, data);
        band(body.summary, data);
    }

    // A section's own page header and footer show its rows.
    void subReport(const SubReport &sub, const ReportDataSource *parentData)
    {
        body(sub, parentData);
        // The same fallback is repeated here because body() does not return the rows it chose.
        const ReportDataSource *data = sub.data ? sub.data.get() : parentData;
        if (sub.pageHeader)
            band(*sub.pageHeader, data);
        if (sub.pageFooter)
            band(*sub.pageFooter, data);
    }

private:
    void element(const ReportElement &element, const QString &bandName, const ReportDataSource *data)
    {
        // Only the visible flag is tested; an element hidden by it is not checked at all, and
        // visibleWhen is not consulted.
        if (!element.visible)
            return;
        // A text element with a width of 0 or less is reported, and the check still goes on to its
        // column.
        if (element.isText() && element.rect.width() <= 0)
            errors << QStringLiteral("Relatório \"%1\", faixa \"%2\": o texto \"%3\" não tem largura.")
                          .arg(m_report, bandName, element.name.isEmpty() ? element.text : element.name);
        // An image with a fixed image reads no column; only an image field does.
        const bool readsColumn = element.kind == ReportElementKind::Field
            || element.kind == ReportElementKind::Sum
            || (element.kind == ReportElementKind::Image && element.image.isNull());
        // An element that names no column is not reported.
        if (!readsColumn || element.text.isEmpty())
            return;
        const ReportDataSource *rows = element.source ? element.source.get() : data;
        // With no rows at all (a body with no data under a parent with none), columns cannot be
        // checked, so none are reported.
        if (rows && !hasColumn(*rows, element.text))
            errors << QStringLiteral("Relatório \"%1\", faixa \"%2\": a coluna \"%3\" não está nos dados.")
                          .arg(m_report, bandName, element.text);
    }

    QString m_report;
};

} // namespace

QStringList reportFieldErrors(const Report &report)
{
    FieldCheck check(report.name);
    // The page header and footer read the report's own rows.
    check.band(report.pageHeader, report.data.get());
    check.band(report.pageFooter, report.data.get());
    // Report derives from ReportBody, so this checks its title, groups, detail and summary;
    // passing nullptr as the parent leaves report.data as the only rows.
    check.body(report, nullptr);
    return check.errors;
}

} // namespace vqt

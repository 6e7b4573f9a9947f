#pragma once

#include "platform/report/report_body.h"
#include "platform/report/report_page_setup.h"

#include <QVariantHash>

namespace vqt {

// Where the report goes when printed: the preview (where the user prints, saves a PDF or
// exports a spreadsheet) or straight to the printer.
enum class ReportDevice { Preview, Printer };

// A report as a model: the page set-up, the page header and footer printed on every
// page, the body (title, groups, detail, summary) over the main data, and the
// variables that set-up code fills before printing (entity name, period texts, units).
// One layout engine turns it into pages that the PDF writer, the printer, the preview
// and the spreadsheet exporter share.
class Report : public ReportBody
{
public:
    explicit Report(const QString &reportName = {});

    QString name; // also the document title of the PDF
    ReportPageSetup page;
    ReportDevice device = ReportDevice::Preview;
    ReportBand pageHeader { QStringLiteral("pageHeader") };
    ReportBand pageFooter { QStringLiteral("pageFooter") };

    void setVariable(const QString &variableName, const QVariant &value);
    QVariant variable(const QString &variableName) const;
    const QVariantHash &variables() const { return m_variables; }

    // Searches every band of the report, its regions and sub-reports.
    ReportElement *findElement(const QString &elementName);
    ReportBand *findBand(const QString &bandName);

private:
    QVariantHash m_variables;
};

} // namespace vqt

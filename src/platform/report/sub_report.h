#pragma once

#include "platform/report/report_body.h"
#include "platform/report/report_page_setup.h"

#include <memory>
#include <optional>

namespace vqt {

// A report body printed inside a band of its parent, below what precedes it there.
// Linked to the parent's rows it prints, for each parent row, only its own rows whose
// `linkColumn` equals the parent row's `masterColumn` (the payments of one plan).
// As a section it starts on a new page with its own page set-up and, when given, its own
// page header and footer (revenue pages portrait, expense pages landscape); the parent's
// next band then starts a new page in the parent's set-up.
class SubReport : public ReportBody
{
public:
    explicit SubReport(const QString &subReportName = {});
    ~SubReport();

    QString name;
    bool visible = true;
    QString linkColumn;
    QString masterColumn;
    bool section = false;
    std::optional<ReportPageSetup> pageSetup;
    std::unique_ptr<ReportBand> pageHeader;
    std::unique_ptr<ReportBand> pageFooter;

    SubReport &linkTo(const QString &parentColumn, const QString &ownColumn);
    SubReport &printAsSection(const ReportPageSetup &setup);
    ReportBand &addPageHeader(double height);
    ReportBand &addPageFooter(double height);

    ReportElement *findElement(const QString &elementName);
    ReportBand *findBand(const QString &bandName);
};

} // namespace vqt

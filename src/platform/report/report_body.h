#pragma once

#include "platform/report/report_group.h"

#include <memory>
#include <vector>

namespace vqt {

class ReportDataSource;

// The data-driven part shared by a report and its sub-reports: the title prints once,
// then the groups and one detail band per row, then the summary. With no rows the title
// and summary still print (a blank report, never a "no data" message); with no data set
// at all the detail band prints once.
class ReportBody
{
public:
    ReportBody();
    ~ReportBody();
    ReportBody(ReportBody &&) noexcept;
    ReportBody &operator=(ReportBody &&) noexcept;

    std::shared_ptr<const ReportDataSource> data;
    ReportBand title { QStringLiteral("title") };
    std::vector<ReportGroup> groups; // outermost first
    ReportBand detail { QStringLiteral("detail") };
    ReportBand summary { QStringLiteral("summary") };

    ReportGroup &addGroup(const QString &column, double headerHeight = 0, double footerHeight = 0);

    ReportElement *findElement(const QString &elementName);
    ReportBand *findBand(const QString &bandName);
    SubReport *findSubReport(const QString &subReportName);
};

} // namespace vqt

/*
 * Configures a SubReport through chained builders: linkTo sets the pair of columns that match
 * parent rows to its own rows, printAsSection marks it as a section with its page set-up, and the
 * page bands are created on demand. The lookups search the page header, then the page footer, and
 * then the body.
 */
#include "platform/report/sub_report.h"

#include "platform/report/report_data_source.h"

namespace vqt {

SubReport::SubReport(const QString &subReportName)
    : name(subReportName)
{ }

SubReport::~SubReport() = default;

SubReport &SubReport::linkTo(const QString &parentColumn, const QString &ownColumn)
{
    masterColumn = parentColumn;
    linkColumn = ownColumn;
    return *this;
}

SubReport &SubReport::printAsSection(const ReportPageSetup &setup)
{
    section = true;
    pageSetup = setup;
    return *this;
}

ReportBand &SubReport::addPageHeader(double height)
{
    // Calling it again replaces and destroys the earlier band, so a reference returned before no
    // longer refers to a live band. The band's name is the sub-report's name with a suffix.
    pageHeader = std::make_unique<ReportBand>(name + QStringLiteral(":pageHeader"), height);
    return *pageHeader;
}

ReportBand &SubReport::addPageFooter(double height)
{
    pageFooter = std::make_unique<ReportBand>(name + QStringLiteral(":pageFooter"), height);
    return *pageFooter;
}

ReportElement *SubReport::findElement(const QString &elementName)
{
    for (ReportBand *band : { pageHeader.get(), pageFooter.get() }) {
        if (band) {
            if (ReportElement *e = band->findElement(elementName))
                return e;
        }
    }
    return ReportBody::findElement(elementName);
}

ReportBand *SubReport::findBand(const QString &bandName)
{
    for (ReportBand *band : { pageHeader.get(), pageFooter.get() }) {
        if (band) {
            if (ReportBand *b = band->findBand(bandName))
                return b;
        }
    }
    return ReportBody::findBand(bandName);
}

} // namespace vqt

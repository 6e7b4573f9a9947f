/*
 * Adds groups to a body and searches its bands in a fixed order: title, detail and summary, then
 * each group's header and footer, starting with the outermost group. The first match wins, and
 * nullptr means nothing matched.
 */
#include "platform/report/report_body.h"

#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

ReportBody::ReportBody() = default;
ReportBody::~ReportBody() = default;
ReportBody::ReportBody(ReportBody &&) noexcept = default;
ReportBody &ReportBody::operator=(ReportBody &&) noexcept = default;

ReportGroup &ReportBody::addGroup(const QString &column, double headerHeight, double footerHeight)
{
    // emplace_back may reallocate the groups, so a reference from an earlier addGroup goes stale.
    ReportGroup &g = groups.emplace_back();
    g.column = column;
    // Band names carry the group's column: a group on "year" gets "groupHeader:year" and
    // "groupFooter:year", which findBand can then find.
    g.header = ReportBand(QStringLiteral("groupHeader:") + column, headerHeight);
    g.footer = ReportBand(QStringLiteral("groupFooter:") + column, footerHeight);
    return g;
}

ReportElement *ReportBody::findElement(const QString &elementName)
{
    // The search order is not the print order: groups come after detail and summary, so a name
    // shared with a group band finds the element in title, detail or summary.
    for (ReportBand *band : { &title, &detail, &summary }) {
        if (ReportElement *e = band->findElement(elementName))
            return e;
    }
    for (ReportGroup &g : groups) {
        if (ReportElement *e = g.header.findElement(elementName))
            return e;
        if (ReportElement *e = g.footer.findElement(elementName))
            return e;
    }
    return nullptr;
}

ReportBand *ReportBody::findBand(const QString &bandName)
{
    for (ReportBand *band : { &title, &detail, &summary }) {
        if (ReportBand *b = band->findBand(bandName))
            return b;
    }
    for (ReportGroup &g : groups) {
        if (ReportBand *b = g.header.findBand(bandName))
            return b;
        if (ReportBand *b = g.footer.findBand(bandName))
            return b;
    }
    return nullptr;
}

SubReport *ReportBody::findSubReport(const QString &subReportName)
{
    for (ReportBand *band : { &title, &detail, &summary }) {
        if (SubReport *s = band->findSubReport(subReportName))
            return s;
    }
    for (ReportGroup &g : groups) {
        if (SubReport *s = g.header.findSubReport(subReportName))
            return s;
        if (SubReport *s = g.footer.findSubReport(subReportName))
            return s;
    }
    return nullptr;
}

} // namespace vqt

/*
 * Keeps the report's variables in a hash and widens the body's searches to the page header and
 * footer, which are searched first.
 */
#include "platform/report/report.h"

#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

Report::Report(const QString &reportName)
    : name(reportName)
{ }

void Report::setVariable(const QString &variableName, const QVariant &value)
{
    // Setting a name again replaces its earlier value.
    m_variables.insert(variableName, value);
}

QVariant Report::variable(const QString &variableName) const
{
    // An unknown name gives a null QVariant.
    return m_variables.value(variableName);
}

ReportElement *Report::findElement(const QString &elementName)
{
    // The search stops at the first match, so a name used in both the page header and the body
    // finds the header's element.
    if (ReportElement *e = pageHeader.findElement(elementName))
        return e;
    if (ReportElement *e = pageFooter.findElement(elementName))
        return e;
    return ReportBody::findElement(elementName);
}

ReportBand *Report::findBand(const QString &bandName)
{
    if (ReportBand *b = pageHeader.findBand(bandName))
        return b;
    if (ReportBand *b = pageFooter.findBand(bandName))
        return b;
    return ReportBody::findBand(bandName);
}

} // namespace vqt

#pragma once

#include "platform/report/report_element.h"

#include <QString>
#include <memory>
#include <vector>

namespace vqt {

class ReportBand;
class SubReport;

// What prints below a band's own elements, in order: a region (a band of its own that
// set-up code shows or hides as one, such as a signature block or an explanatory note)
// or a sub-report. Exactly one of the two is set.
struct ReportBlock
{
    ReportBlock();
    ~ReportBlock();
    ReportBlock(ReportBlock &&) noexcept;
    ReportBlock &operator=(ReportBlock &&) noexcept;

    std::unique_ptr<ReportBand> region;
    std::unique_ptr<SubReport> subReport;
};

// A horizontal strip of a report: its elements at fixed places within `height` mm, then
// its blocks one below the other. A band that does not fit in what is left of a page moves
// whole to the next page; one taller than a page's body goes on over the next pages between
// the lines of its wrapped texts.
class ReportBand
{
public:
    explicit ReportBand(const QString &name = {}, double height = 0);
    ~ReportBand();
    ReportBand(ReportBand &&) noexcept;
    ReportBand &operator=(ReportBand &&) noexcept;

    QString name;
    double height = 0;
    // Millimetres of what follows the band kept on its page with it: a heading moves to the
    // next page with its table's captions and first rows rather than stand alone at a foot.
    double keepWithNext = 0;
    bool visible = true;
    ReportCondition visibleWhen; // tested per print (per row in a detail band) when set
    std::vector<ReportElement> elements;
    std::vector<ReportBlock> blocks;

    // Rectangles are left, top, width, height in mm from the band's top-left.
    ReportElement &addLabel(const QRectF &rect, const QString &caption);
    ReportElement &addField(const QRectF &rect, const QString &column, const QString &format = {});
    ReportElement &addVariable(const QRectF &rect, const QString &variable, const QString &format = {});
    ReportElement &addSum(const QRectF &rect, const QString &column, const QString &format = {});
    ReportElement &addCount(const QRectF &rect);
    ReportElement &addSystem(const QRectF &rect, ReportSystemValue value);
    ReportElement &addComputed(const QRectF &rect, ReportValueFunction function, const QString &format = {});
    ReportElement &addLine(const QRectF &rect);
    ReportElement &addBox(const QRectF &rect);
    ReportElement &addImage(const QRectF &rect, const QImage &image);
    ReportElement &addImageField(const QRectF &rect, const QString &column);
    ReportBand &addRegion(const QString &regionName, double regionHeight);
    SubReport &addSubReport(const QString &subReportName, std::shared_ptr<const ReportDataSource> data = {});

    // Searches this band, its regions and its sub-reports.
    ReportElement *findElement(const QString &elementName);
    ReportBand *findBand(const QString &bandName);
    SubReport *findSubReport(const QString &subReportName);

private:
    ReportElement &add(ReportElementKind kind, const QRectF &rect, const QString &text);
};

} // namespace vqt

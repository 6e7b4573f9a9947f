/*
 * Builds a band's elements and blocks, and searches them. Each add method appends an element of
 * one kind with its rect and text (the caption, the column or the variable name) and returns a
 * reference for chained set-up. Regions and sub-reports go into blocks that own them through
 * unique_ptr. The find methods search depth-first, this band before its blocks in order, and
 * return the first match or nullptr.
 */
#include "platform/report/report_band.h"

#include "platform/report/sub_report.h"

#include <utility>

namespace vqt {

// These special members are defaulted here, where SubReport is a complete type, because
// unique_ptr<SubReport> needs the full type to destroy it.
ReportBlock::ReportBlock() = default;
ReportBlock::~ReportBlock() = default;
ReportBlock::ReportBlock(ReportBlock &&) noexcept = default;
ReportBlock &ReportBlock::operator=(ReportBlock &&) noexcept = default;

ReportBand::ReportBand(const QString &name, double height)
    : name(name)
    , height(height)
{ }

// ReportBand holds ReportBlocks, so its special members are defaulted here for the same reason.
ReportBand::~ReportBand() = default;
ReportBand::ReportBand(ReportBand &&) noexcept = default;
ReportBand &ReportBand::operator=(ReportBand &&) noexcept = default;

ReportElement &ReportBand::add(ReportElementKind kind, const QRectF &rect, const QString &text)
{
    // emplace_back may reallocate the vector, which is why a reference handed out earlier goes
    // stale once another element is added.
    ReportElement &e = elements.emplace_back();
    e.kind = kind;
    e.rect = rect;
    e.text = text;
    return e;
}

ReportElement &ReportBand::addLabel(const QRectF &rect, const QString &caption)
{
    return add(ReportElementKind::Label, rect, caption);
}

ReportElement &ReportBand::addField(const QRectF &rect, const QString &column, const QString &format)
{
    // setFormat returns the same element, so the reference handed back is still the new field.
    return add(ReportElementKind::Field, rect, column).setFormat(format);
}

ReportElement &ReportBand::addVariable(const QRectF &rect, const QString &variable, const QString &format)
{
    return add(ReportElementKind::Variable, rect, variable).setFormat(format);
}

ReportElement &ReportBand::addSum(const QRectF &rect, const QString &column, const QString &format)
{
    return add(ReportElementKind::Sum, rect, column).setFormat(format);
}

ReportElement &ReportBand::addCount(const QRectF &rect)
{
    // Count reads no column, so its text stays empty.
    return add(ReportElementKind::Count, rect, {});
}

ReportElement &ReportBand::addSystem(const QRectF &rect, ReportSystemValue value)
{
    ReportElement &e = add(ReportElementKind::System, rect, {});
    e.system = value;
    return e;
}

ReportElement &ReportBand::addComputed(
    const QRectF &rect, ReportValueFunction function, const QString &format)
{
    ReportElement &e = add(ReportElementKind::Computed, rect, {});
    // The function is moved into the element rather than copied.
    e.compute = std::move(function);
    e.format = format;
    return e;
}

ReportElement &ReportBand::addLine(const QRectF &rect)
{
    return add(ReportElementKind::Line, rect, {});
}

ReportElement &ReportBand::addBox(const QRectF &rect)
{
    return add(ReportElementKind::Box, rect, {});
}

ReportElement &ReportBand::addImage(const QRectF &rect, const QImage &image)
{
    ReportElement &e = add(ReportElementKind::Image, rect, {});
    e.image = image;
    return e;
}

ReportElement &ReportBand::addImageField(const QRectF &rect, const QString &column)
{
    // An image field keeps a null image and names its column in text; the field check uses the
    // null image to tell it from a fixed image.
    return add(ReportElementKind::Image, rect, column);
}

ReportBand &ReportBand::addRegion(const QString &regionName, double regionHeight)
{
    ReportBlock &block = blocks.emplace_back();
    // The block owns the region on the heap, so the returned reference stays valid as more blocks
    // are added, unlike element references.
    block.region = std::make_unique<ReportBand>(regionName, regionHeight);
    return *block.region;
}

SubReport &ReportBand::addSubReport(
    const QString &subReportName, std::shared_ptr<const ReportDataSource> data)
{
    ReportBlock &block = blocks.emplace_back();
    block.subReport = std::make_unique<SubReport>(subReportName);
    // With no data set, the field check reads the sub-report's columns against its parent's rows.
    block.subReport->data = std::move(data);
    return *block.subReport;
}

ReportElement *ReportBand::findElement(const QString &elementName)
{
    for (ReportElement &e : elements) {
        if (e.name == elementName)
            return &e;
    }
    for (ReportBlock &block : blocks) {
        // Relies on each block holding one of the two: when there is no region, the sub-report is
        // searched.
        ReportElement *found = block.region ? block.region->findElement(elementName)
                                            : block.subReport->findElement(elementName);
        if (found)
            return found;
    }
    return nullptr;
}

ReportBand *ReportBand::findBand(const QString &bandName)
{
    // A band matches by its own name before any of its blocks is searched.
    if (name == bandName)
        return this;
    for (ReportBlock &block : blocks) {
        ReportBand *found
            = block.region ? block.region->findBand(bandName) : block.subReport->findBand(bandName);
        if (found)
            return found;
    }
    return nullptr;
}

SubReport *ReportBand::findSubReport(const QString &subReportName)
{
    for (ReportBlock &block : blocks) {
        // A sub-report matches by its name before the blocks nested inside it are searched.
        if (block.subReport && block.subReport->name == subReportName)
            return block.subReport.get();
        SubReport *found = block.region ? block.region->findSubReport(subReportName)
                                        : block.subReport->findSubReport(subReportName);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace vqt

#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

namespace vqt {

// Paper, orientation and margins of a report's pages, in millimetres.
struct ReportPageSetup
{
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins { 10, 10, 10, 10 }; // left, top, right, bottom
    QSizeF customSize; // mm, portrait; when valid it replaces `paper` (a 210 x 210 mm page)

    static ReportPageSetup a4Portrait(const QMarginsF &margins = { 10, 10, 10, 10 });
    static ReportPageSetup a4Landscape(const QMarginsF &margins = { 10, 10, 10, 10 });

    QPageLayout pageLayout() const;
    // The area inside the margins, where the bands print.
    QSizeF printableSize() const;

    bool operator==(const ReportPageSetup &) const = default;

private:
    QPageSize pageSize() const;
};

} // namespace vqt

/*
 * Turns a report's paper, orientation and margins into Qt page objects. pageSize prefers a valid,
 * non-empty custom millimetre size over the standard paper. pageLayout and printableSize both
 * build on it.
 */
#include "platform/report/report_page_setup.h"

namespace vqt {

ReportPageSetup ReportPageSetup::a4Portrait(const QMarginsF &margins)
{
    return { QPageSize::A4, QPageLayout::Portrait, margins, {} };
}

ReportPageSetup ReportPageSetup::a4Landscape(const QMarginsF &margins)
{
    return { QPageSize::A4, QPageLayout::Landscape, margins, {} };
}

QPageSize ReportPageSetup::pageSize() const
{
    if (customSize.isValid() && !customSize.isEmpty())
        return QPageSize(customSize, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    return QPageSize(paper);
}

QPageLayout ReportPageSetup::pageLayout() const
{
    return QPageLayout(pageSize(), orientation, margins, QPageLayout::Millimeter);
}

QSizeF ReportPageSetup::printableSize() const
{
    QSizeF paperSize = pageSize().size(QPageSize::Millimeter);
    // Page sizes are portrait, so landscape swaps width and height before the margins come off. A4
    // landscape with 10 mm margins gives 297 − 20 by 210 − 20, that is 277 x 190 mm.
    if (orientation == QPageLayout::Landscape)
        paperSize.transpose();
    return { paperSize.width() - margins.left() - margins.right(),
        paperSize.height() - margins.top() - margins.bottom() };
}

} // namespace vqt

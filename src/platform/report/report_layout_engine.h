#pragma once

#include "platform/report/band_splitter.h"
#include "platform/report/laid_out_report.h"
#include "platform/report/report.h"

#include <QDateTime>
#include <vector>

namespace vqt {

class SubReport;

// Turns a report model into pages: walks the bodies and groups, formats every value,
// grows bands whose text wraps, moves a band that does not fit to the next page with the
// page header and footer around it, splits a band taller than a page's body between the
// lines of its texts, and numbers the pages at the end.
class ReportLayoutEngine
{
public:
    explicit ReportLayoutEngine(const Report &report);

    // The time printed by date elements; the current time when not set.
    void setPrintTime(const QDateTime &time) { m_printedAt = time; }
    LaidOutReport run();

private:
    struct PageFrame
    {
        ReportPageSetup setup;
        const ReportBand *header = nullptr;
        const ReportBand *footer = nullptr;
        const ReportBody *owner = nullptr;
    };

    void layoutBody(const ReportBody &body, const std::vector<int> &rows, const ReportRowContext &parent);
    void placeBand(const ReportBand &band, const ReportRowContext &context);
    void placeSubReport(const SubReport &subReport, const ReportRowContext &parent);
    std::vector<int> subReportRows(const SubReport &subReport, const ReportRowContext &parent) const;

    // Places a band's items at the cursor: on this page when they fit, else whole on a fresh
    // page, or, taller than a page's body, split between pages.
    void placeItems(
        std::vector<LaidOutItem> items, std::vector<BandItemRole> roles, double height, double baseHeight);
    bool pageIsFresh() const;
    // The height a band (and its regions) takes for the row; sub-reports are not counted.
    double bandHeight(const ReportBand &band, const ReportRowContext &context) const;
    // A new page when `height` does not fit in what is left of the page but fits on one.
    void keepTogether(double height);
    void openPage();
    void closePage();
    // A page band and its visible regions, stacked; returns the height used.
    double placePageBand(const ReportBand *band, double top, ReportArea area, bool measureOnly);

    bool bandVisible(const ReportBand &band, const ReportRowContext &context) const;
    // The band's own elements relative to its top; `height` gets the band's height with
    // any stretched text, and `roles` (when given) how each item follows the band.
    std::vector<LaidOutItem> bandItems(const ReportBand &band, const ReportRowContext &context,
        ReportArea area, double *height, std::vector<BandItemRole> *roles = nullptr) const;
    bool elementItem(const ReportElement &element, const ReportRowContext &context, LaidOutItem *item) const;
    // The height a stretching element needs for its item's lines.
    static double textNeed(const LaidOutItem &item);
    // Breaks the item's text into the lines every output draws, and fits a figure (or a
    // confined line) to its place.
    static void breakLines(LaidOutItem *item, bool figure);
    QVariant elementValue(const ReportElement &element, const ReportRowContext &context) const;
    void numberPages();

    const Report &m_report;
    QDateTime m_printedAt;
    LaidOutReport m_out;
    PageFrame m_frame;
    ReportRowContext m_pageContext;
    ReportRowContext m_footerContext;
    bool m_pageOpen = false;
    double m_cursor = 0;
    double m_bodyTop = 0;
    double m_bottom = 0;
};

} // namespace vqt

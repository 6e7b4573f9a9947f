#include "platform/report/report_layout_engine.h"

#include "platform/report/report_data_source.h"
#include "platform/report/report_field_check.h"
#include "platform/report/report_text_metrics.h"
#include "platform/report/report_value_format.h"
#include "platform/report/sub_report.h"

#include <QDebug>
#include <algorithm>
#include <numeric>

namespace vqt {

namespace {

// Sub-millimetre slack so rounding never pushes a band that fits onto the next page.
constexpr double kEpsilon = 0.001;

// A rule down the band's whole height or a box as tall as it (a column rule, a row's frame
// or shading): it grows with the band, so the table stays closed beside a wrapped text.
bool spansBand(const ReportElement &element, double bandHeight)
{
    const bool rule = (element.kind == ReportElementKind::Line && element.rect.width() == 0)
        || element.kind == ReportElementKind::Box;
    return rule && element.rect.height() > 0 && element.rect.top() <= kEpsilon
        && element.rect.bottom() >= bandHeight - kEpsilon;
}

QImage imageFrom(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QImage)
        return value.value<QImage>();
    if (value.metaType().id() == QMetaType::QByteArray)
        return QImage::fromData(value.toByteArray());
    return {};
}

} // namespace

ReportLayoutEngine::ReportLayoutEngine(const Report &report)
    : m_report(report)
{ }

LaidOutReport ReportLayoutEngine::run()
{
    if (!m_printedAt.isValid())
        m_printedAt = QDateTime::currentDateTime();
    m_out = LaidOutReport();
    m_out.title = m_report.name;
    m_out.errors = reportFieldErrors(m_report);
    m_frame = PageFrame { m_report.page, &m_report.pageHeader, &m_report.pageFooter, &m_report };
    m_pageOpen = false;

    std::vector<int> rows;
    if (m_report.data) {
        rows.resize(std::max(0, m_report.data->rowCount()));
        std::iota(rows.begin(), rows.end(), 0);
    }
    m_pageContext = ReportRowContext(m_report.data.get(), &rows, -1, 0, 0, &m_report.variables());
    m_footerContext = m_pageContext;
    layoutBody(m_report, rows, m_pageContext);

    // Nothing printed at all still gives one page with the page header and footer.
    if (m_out.pages.empty())
        openPage();
    if (m_pageOpen)
        closePage();
    numberPages();
    // Never expected of a finished report; said on the console so a run that met one shows it.
    for (const QString &error : std::as_const(m_out.errors))
        qWarning().noquote() << error;
    return std::move(m_out);
}

void ReportLayoutEngine::layoutBody(
    const ReportBody &body, const std::vector<int> &rows, const ReportRowContext &parent)
{
    const ReportDataSource *data = body.data.get();
    const int n = int(rows.size());
    const ReportRowContext all(data, &rows, n > 0 ? 0 : -1, 0, n, &m_report.variables());
    const bool ownsPages = &body == m_frame.owner;
    auto place = [&](const ReportBand &band, const ReportRowContext &context) {
        // A page header shows the row that opens the page, a footer the last row on it.
        if (ownsPages)
            m_pageContext = context;
        placeBand(band, context);
        if (ownsPages)
            m_footerContext = context;
    };

    place(body.title, all);
    if (!data) {
        // A body without data prints its detail once, like a form.
        place(body.detail, parent.data() ? parent : all.withRow(-1));
        place(body.summary, all.withRow(-1));
        return;
    }

    const int groupCount = int(body.groups.size());
    auto startsGroup = [&](int level, int i) {
        if (i == 0)
            return true;
        for (int g = 0; g <= level; ++g) {
            const QString &column = body.groups[g].column;
            if (data->value(rows[i], column) != data->value(rows[i - 1], column))
                return true;
        }
        return false;
    };
    std::vector<int> groupFirst(groupCount, 0);
    std::vector<int> groupEnd(groupCount, 0);
    // The height the rows first..end of group `level` take with their headers and footers
    // (and those of the groups inside it), as they would print.
    auto groupHeight = [&](int level, int first, int end) {
        double height = 0;
        for (int r = first; r < end; ++r) {
            for (int g = level; g < groupCount; ++g) {
                if (r == first ? g >= level : startsGroup(g, r)) {
                    int groupLast = r + 1;
                    while (groupLast < end && !startsGroup(g, groupLast))
                        ++groupLast;
                    height += bandHeight(body.groups[g].header, all.withRow(r).withScope(r, groupLast));
                }
            }
            height += bandHeight(body.detail, all.withRow(r).withScope(0, r + 1));
            for (int g = groupCount - 1; g >= level; --g) {
                if (r + 1 == end || startsGroup(g, r + 1))
                    height += bandHeight(body.groups[g].footer, all.withRow(r).withScope(first, r + 1));
            }
        }
        return height;
    };

    for (int i = 0; i < n; ++i) {
        int firstNew = groupCount;
        for (int g = 0; g < groupCount; ++g) {
            if (startsGroup(g, i)) {
                firstNew = g;
                break;
            }
        }
        for (int g = firstNew; g < groupCount; ++g) {
            int end = i + 1;
            while (end < n && !startsGroup(g, end))
                ++end;
            groupFirst[g] = i;
            groupEnd[g] = end;
            if (body.groups[g].keepTogether) {
                // A page the group opens shows the group's first row in its header.
                if (ownsPages)
                    m_pageContext = all.withRow(i).withScope(i, end);
                keepTogether(groupHeight(g, i, end));
            }
            // Sums in a group header look ahead over the whole group.
            place(body.groups[g].header, all.withRow(i).withScope(i, end));
        }
        place(body.detail, all.withRow(i).withScope(0, i + 1));
        for (int g = groupCount - 1; g >= 0; --g) {
            if (groupEnd[g] == i + 1)
                place(body.groups[g].footer, all.withRow(i).withScope(groupFirst[g], groupEnd[g]));
        }
    }
    place(body.summary, all.withRow(n > 0 ? n - 1 : -1));
}

double ReportLayoutEngine::bandHeight(const ReportBand &band, const ReportRowContext &context) const
{
    if (!bandVisible(band, context))
        return 0;
    double height = 0;
    bandItems(band, context, ReportArea::Body, &height);
    for (const ReportBlock &block : band.blocks) {
        if (block.region)
            height += bandHeight(*block.region, context);
    }
    return height;
}

void ReportLayoutEngine::keepTogether(double height)
{
    // Only a page already holding something gives way, and only for what fits on a page.
    if (!m_pageOpen || m_cursor <= m_bodyTop + kEpsilon)
        return;
    if (m_cursor + height > m_bottom + kEpsilon && height <= m_bottom - m_bodyTop + kEpsilon) {
        closePage();
        openPage();
    }
}

bool ReportLayoutEngine::bandVisible(const ReportBand &band, const ReportRowContext &context) const
{
    return band.visible && (!band.visibleWhen || band.visibleWhen(context));
}

void ReportLayoutEngine::placeBand(const ReportBand &band, const ReportRowContext &context)
{
    if (!bandVisible(band, context))
        return;
    double height = 0;
    std::vector<BandItemRole> roles;
    std::vector<LaidOutItem> items = bandItems(band, context, ReportArea::Body, &height, &roles);
    if (height > 0 || !items.empty()) {
        if (band.keepWithNext > 0)
            keepTogether(height + band.keepWithNext);
        placeItems(std::move(items), std::move(roles), height, band.height);
    }
    for (const ReportBlock &block : band.blocks) {
        if (block.region)
            placeBand(*block.region, context);
        else if (block.subReport)
            placeSubReport(*block.subReport, context);
    }
}

std::vector<int> ReportLayoutEngine::subReportRows(
    const SubReport &subReport, const ReportRowContext &parent) const
{
    std::vector<int> rows;
    const ReportDataSource *data = subReport.data.get();
    if (!data)
        return rows;
    const bool linked = !subReport.linkColumn.isEmpty() && !subReport.masterColumn.isEmpty();
    const QVariant key = linked ? parent.value(subReport.masterColumn) : QVariant();
    if (linked && !parent.hasRow())
        return rows;
    for (int i = 0; i < data->rowCount(); ++i) {
        if (!linked || data->value(i, subReport.linkColumn) == key)
            rows.push_back(i);
    }
    return rows;
}

void ReportLayoutEngine::placeSubReport(const SubReport &subReport, const ReportRowContext &parent)
{
    if (!subReport.visible)
        return;
    const std::vector<int> rows = subReportRows(subReport, parent);
    if (!subReport.section) {
        layoutBody(subReport, rows, parent);
        return;
    }
    if (m_pageOpen)
        closePage();
    const PageFrame saved = m_frame;
    const ReportRowContext savedContext = m_pageContext;
    const ReportRowContext savedFooterContext = m_footerContext;
    m_frame.setup = subReport.pageSetup.value_or(saved.setup);
    if (subReport.pageHeader)
        m_frame.header = subReport.pageHeader.get();
    if (subReport.pageFooter)
        m_frame.footer = subReport.pageFooter.get();
    m_frame.owner = &subReport;
    layoutBody(subReport, rows, parent);
    if (m_pageOpen)
        closePage();
    m_frame = saved;
    m_pageContext = savedContext;
    m_footerContext = savedFooterContext;
}

bool ReportLayoutEngine::pageIsFresh() const
{
    return m_cursor <= m_bodyTop + kEpsilon;
}

void ReportLayoutEngine::placeItems(
    std::vector<LaidOutItem> items, std::vector<BandItemRole> roles, double height, double baseHeight)
{
    if (!m_pageOpen)
        openPage();
    if (m_cursor + height > m_bottom + kEpsilon && !pageIsFresh()
        && height <= m_bottom - m_bodyTop + kEpsilon) {
        closePage();
        openPage();
    }
    // Items placed from the cursor on the current page.
    auto put = [this](std::vector<LaidOutItem> &placed, double placedHeight) {
        for (LaidOutItem &item : placed) {
            item.rect.translate(0, m_cursor);
            m_out.pages.back().items.push_back(std::move(item));
        }
        m_cursor += placedHeight;
    };
    if (m_cursor + height <= m_bottom + kEpsilon) {
        put(items, height);
        return;
    }
    // Taller than a page's body: it starts here when its one-line cells and a line of each
    // text fit, else on a fresh page, and goes on over as many pages as it needs, the page
    // header (and the table's captions in it) repeated on each.
    BandSplitter splitter(std::move(items), std::move(roles), height, baseHeight);
    if (!splitter.startsIn(m_bottom - m_cursor) && !pageIsFresh()) {
        closePage();
        openPage();
    }
    for (;;) {
        BandSplitter::Part part = splitter.next(m_bottom - m_cursor, &m_out.errors);
        put(part.items, part.height);
        if (part.last)
            break;
        // The page ends inside the row: its footer shows that row, as the next page's header does.
        m_footerContext = m_pageContext;
        closePage();
        openPage();
    }
}

void ReportLayoutEngine::openPage()
{
    LaidOutPage &page = m_out.pages.emplace_back();
    page.layout = m_frame.setup.pageLayout();
    m_pageOpen = true;
    const double footerHeight = placePageBand(m_frame.footer, 0, ReportArea::PageFooter, true);
    m_bottom = m_frame.setup.printableSize().height() - footerHeight;
    page.bodyBottom = m_bottom;
    m_cursor = placePageBand(m_frame.header, 0, ReportArea::PageHeader, false);
    m_bodyTop = m_cursor;
}

void ReportLayoutEngine::closePage()
{
    placePageBand(m_frame.footer, m_bottom, ReportArea::PageFooter, false);
    m_pageOpen = false;
}

double ReportLayoutEngine::placePageBand(
    const ReportBand *band, double top, ReportArea area, bool measureOnly)
{
    const ReportRowContext &context = area == ReportArea::PageFooter ? m_footerContext : m_pageContext;
    if (!band || !bandVisible(*band, context))
        return 0;
    double height = 0;
    std::vector<LaidOutItem> items = bandItems(*band, context, area, &height);
    if (!measureOnly) {
        for (LaidOutItem &item : items) {
            item.rect.translate(0, top);
            m_out.pages.back().items.push_back(std::move(item));
        }
    }
    // Regions of a page band (an errata block in the footer) stack below it; sub-reports
    // do not belong in page bands.
    for (const ReportBlock &block : band->blocks) {
        if (block.region)
            height += placePageBand(block.region.get(), top + height, area, measureOnly);
    }
    return height;
}

std::vector<LaidOutItem> ReportLayoutEngine::bandItems(const ReportBand &band,
    const ReportRowContext &context, ReportArea area, double *height, std::vector<BandItemRole> *roles) const
{
    std::vector<LaidOutItem> items;
    std::vector<BandItemRole> itemRoles;
    double bandHeight = band.height;
    for (const ReportElement &element : band.elements) {
        LaidOutItem item;
        if (!elementItem(element, context, &item))
            continue;
        item.area = area;
        BandItemRole role;
        if (element.followsBottom) {
            role.kind = BandItemRole::Kind::Bottom;
        } else if (element.stretch && element.isText()) {
            role.kind = BandItemRole::Kind::Flowing;
            role.pad = std::max(0.0, band.height - element.rect.bottom());
        } else if (spansBand(element, band.height)) {
            role.kind = BandItemRole::Kind::Spanning;
        }
        if (element.stretch && element.isText()) {
            const double needed = textNeed(item);
            if (needed > item.rect.height()) {
                bandHeight = std::max(bandHeight, band.height + needed - item.rect.height());
                item.rect.setHeight(needed);
            }
        } else if (element.isText() && !element.wordWrap) {
            // A line takes at least its font's line spacing: a font taller than the one a
            // row was drawn for grows the row rather than touching the next one.
            bandHeight = std::max(bandHeight, item.rect.top() + ReportTextMetrics::lineSpacing(element.font));
        }
        items.push_back(std::move(item));
        itemRoles.push_back(role);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (itemRoles[i].kind == BandItemRole::Kind::Bottom)
            items[i].rect.translate(0, bandHeight - band.height);
        else if (itemRoles[i].kind == BandItemRole::Kind::Spanning)
            items[i].rect.setBottom(items[i].rect.bottom() + bandHeight - band.height);
    }
    *height = bandHeight;
    if (roles)
        *roles = std::move(itemRoles);
    return items;
}

double ReportLayoutEngine::textNeed(const LaidOutItem &item)
{
    // The lines the layout broke the text into, as every output draws them, a line spacing
    // apart; the last as tall as the screen, whose pixels round lines taller, draws it too.
    const ReportFont font = item.paintedFont();
    const double spacing = ReportTextMetrics::lineSpacing(font);
    return double(std::max<qsizetype>(1, item.lines.size()) - 1) * spacing
        + std::max(spacing, ReportTextMetrics::lineSpacing(font, ReportTextMetrics::screenDpi()));
}

void ReportLayoutEngine::breakLines(LaidOutItem *item, bool figure)
{
    // A figure is never broken: it prints on one line, smaller where its place cannot hold it
    // at its size. A confined text wraps within its place, a word too wide broken inside, or,
    // on one line, prints smaller: it is never cut.
    item->lines = ReportTextMetrics::breakLines(
        item->text, item->font, item->rect.width(), item->wordWrap && !figure, item->confined);
    if (figure || (item->confined && !item->wordWrap)) {
        const double size = ReportTextMetrics::fittingPointSize(item->lines, item->font, item->rect.width());
        item->fittedPointSize = size < item->font.pointSize ? size : 0;
    }
}

bool ReportLayoutEngine::elementItem(
    const ReportElement &element, const ReportRowContext &context, LaidOutItem *item) const
{
    if (!element.visible || (element.visibleWhen && !element.visibleWhen(context)))
        return false;
    item->elementName = element.name;
    item->rect = element.rect;
    item->color = element.color;
    item->fill = element.fill;
    item->lineWidth = element.lineWidth;
    switch (element.kind) {
    case ReportElementKind::Line:
        item->kind = LaidOutItem::Kind::Line;
        return true;
    case ReportElementKind::Box:
        item->kind = LaidOutItem::Kind::Box;
        return true;
    case ReportElementKind::Image:
        item->kind = LaidOutItem::Kind::Image;
        item->image = element.image.isNull() ? imageFrom(elementValue(element, context)) : element.image;
        return !item->image.isNull();
    default:
        break;
    }
    item->kind = LaidOutItem::Kind::Text;
    item->font = element.font;
    item->alignment = element.alignment;
    item->wordWrap = element.wordWrap;
    item->format = element.format;
    if (element.kind == ReportElementKind::System && element.system != ReportSystemValue::PrintDate
        && element.system != ReportSystemValue::PrintDateTime) {
        item->pageText = element.system;
        return true;
    }
    const QVariant value = elementValue(element, context);
    item->text
        = element.kind == ReportElementKind::Label ? element.text : formatReportValue(value, element.format);
    const bool figure = isSheetNumber(value) || isSheetDate(value);
    if (!value.isNull() && figure)
        item->value = value;
    item->confined = element.confined && !figure;
    breakLines(item, figure);
    return true;
}

QVariant ReportLayoutEngine::elementValue(const ReportElement &element, const ReportRowContext &context) const
{
    switch (element.kind) {
    case ReportElementKind::Field:
    case ReportElementKind::Image:
        if (element.source)
            return element.source->rowCount() > 0 ? element.source->value(0, element.text) : QVariant();
        return context.value(element.text);
    case ReportElementKind::Variable:
        return context.variable(element.text);
    case ReportElementKind::Sum:
        return double(context.sumScaled(element.text)) / 10000.0;
    case ReportElementKind::Count:
        return context.count();
    case ReportElementKind::Computed:
        return element.compute ? element.compute(context) : QVariant();
    case ReportElementKind::System:
        if (element.system == ReportSystemValue::PrintDate)
            return m_printedAt.date();
        return m_printedAt;
    default:
        return element.text;
    }
}

void ReportLayoutEngine::numberPages()
{
    const int total = int(m_out.pages.size());
    for (int i = 0; i < total; ++i) {
        for (LaidOutItem &item : m_out.pages[i].items) {
            if (!item.pageText)
                continue;
            switch (*item.pageText) {
            case ReportSystemValue::PageNumber:
                item.text = QString::number(i + 1);
                break;
            case ReportSystemValue::PageCount:
                item.text = QString::number(total);
                break;
            default:
                item.text = QStringLiteral("Página %1 de %2").arg(i + 1).arg(total);
                break;
            }
            breakLines(&item, false);
        }
    }
}

} // namespace vqt

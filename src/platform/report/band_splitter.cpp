/*
 * Cuts a laid-out band taller than a page into parts. The constructor turns each Flowing item of
 * more than one line into a Flow that remembers its next unplaced line, and lets Fixed items set
 * the bottom the first part must reach. Each call of next takes as many lines of every flow as the
 * room holds and advances the flows; it places Fixed items on the first part only, stretches
 * Spanning items to the part's height and moves Bottom items to its foot. A part with last set
 * means no lines remain.
 */
#include "platform/report/band_splitter.h"

#include "platform/report/report_text_metrics.h"

#include <algorithm>
#include <cmath>

namespace vqt {

namespace {

// Sub-millimetre slack so rounding never pushes a line that fits onto the next part.
constexpr double kEpsilon = 0.001;

// A one-line preview of a text for messages: line breaks and runs of spaces collapse, and a text
// over 40 characters is cut and ends in an ellipsis.
QString opening(const QString &text)
{
    constexpr qsizetype kShown = 40;
    const QString line = QString(text).replace(u'\n', u' ').simplified();
    return line.size() > kShown ? line.left(kShown) + QStringLiteral("…") : line;
}

} // namespace

BandSplitter::BandSplitter(
    std::vector<LaidOutItem> items, std::vector<BandItemRole> roles, double height, double baseHeight)
    : m_items(std::move(items))
    , m_roles(std::move(roles))
    , m_height(height)
    , m_baseHeight(baseHeight)
{
    // Entries of items that are not Flowing stay 0 and are never read.
    m_flowOf.assign(m_items.size(), 0);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const LaidOutItem &item = m_items[i];
        BandItemRole &role = m_roles[i];
        // A text of one line has nothing to go on with: it prints whole on the first part.
        if (role.kind == BandItemRole::Kind::Flowing && item.lines.size() <= 1)
            role.kind = BandItemRole::Kind::Fixed;
        if (role.kind == BandItemRole::Kind::Flowing) {
            const ReportFont font = item.paintedFont();
            const double spacing = ReportTextMetrics::lineSpacing(font);
            const double screen = ReportTextMetrics::lineSpacing(font, ReportTextMetrics::screenDpi());
            m_flowOf[i] = m_flows.size();
            // lastLine takes the larger of the printed and the screen line spacing, so each part's
            // last line also has room as the screen draws it.
            m_flows.push_back({ i, 0, item.rect.top(), spacing, std::max(spacing, screen), role.pad });
        } else if (role.kind == BandItemRole::Kind::Fixed) {
            // A Fixed text reaches at least one screen line below its top even when its rect is
            // shorter; the lowest bottom and its text are kept for the message when they do not
            // fit.
            double bottom = item.rect.bottom();
            if (item.kind == LaidOutItem::Kind::Text)
                bottom = std::max(bottom,
                    item.rect.top()
                        + ReportTextMetrics::lineSpacing(item.paintedFont(), ReportTextMetrics::screenDpi()));
            if (bottom > m_fixedBottom) {
                m_fixedBottom = bottom;
                m_fixedText = item.kind == LaidOutItem::Kind::Text ? item.text : QString();
            }
        }
    }
}

double BandSplitter::need(const Flow &flow, qsizetype lines) const
{
    return double(lines - 1) * flow.spacing + flow.lastLine;
}

qsizetype BandSplitter::rest(const Flow &flow) const
{
    return m_items[flow.item].lines.size() - flow.next;
}

qsizetype BandSplitter::fit(const Flow &flow, double room) const
{
    const qsizetype rest = this->rest(flow);
    // free is the room under the first line, and each further spacing holds one more line: room
    // 30, top 5, pad 1, lastLine 4.5 and spacing 4 give free 19.5 and floor(19.5 / 4) + 1 = 5
    // lines, capped by the lines left.
    const double free = room - flow.top - flow.pad - flow.lastLine;
    if (rest <= 0 || free < -kEpsilon)
        return 0;
    return std::min(rest, qsizetype(std::floor((free + kEpsilon) / flow.spacing)) + 1);
}

bool BandSplitter::startsIn(double room) const
{
    // The first part needs the fixed cells within the room and at least one line of every flow.
    if (m_fixedBottom > room + kEpsilon)
        return false;
    return std::all_of(m_flows.begin(), m_flows.end(), [&](const Flow &f) { return fit(f, room) > 0; });
}

LaidOutItem BandSplitter::flowPart(Flow &flow, qsizetype lines) const
{
    const LaidOutItem &whole = m_items[flow.item];
    LaidOutItem part = whole;
    // A part that holds fewer lines than the whole item loses its value and gets its text from its
    // own lines; the first such part keeps the whole text, later ones are marked continued.
    part.lines = whole.lines.mid(flow.next, lines);
    part.rect.setHeight(need(flow, lines));
    if (lines < whole.lines.size()) {
        part.text = part.lines.join(u'\n');
        part.value = QVariant();
        if (flow.next == 0)
            part.wholeText = whole.text;
        else
            part.continued = true;
    }
    flow.next += lines;
    return part;
}

BandSplitter::Part BandSplitter::next(double room, QStringList *errors)
{
    // Only the first call places Fixed items and must reach m_fixedBottom.
    const bool first = !m_started;
    m_started = true;
    std::vector<qsizetype> take(m_flows.size(), 0);
    bool any = false;
    for (std::size_t f = 0; f < m_flows.size(); ++f) {
        take[f] = fit(m_flows[f], room);
        any = any || take[f] > 0;
    }
    if (!any) {
        // Not one line fits the room: a line taller than a page's body. It prints all the
        // same, past the body, and is reported rather than lost without a word.
        for (std::size_t f = 0; f < m_flows.size(); ++f) {
            if (rest(m_flows[f]) > 0) {
                take[f] = 1;
                if (errors)
                    errors->append(QStringLiteral("Uma linha de \"%1\" é mais alta que a página.")
                                       .arg(opening(m_items[m_flows[f].item].text)));
            }
        }
    }
    // Said only once, on the first part, since fixed items print only there.
    if (first && m_fixedBottom > room + kEpsilon && errors)
        errors->append(m_fixedText.isEmpty()
                ? QStringLiteral("Uma faixa do relatório é mais alta que a página.")
                : QStringLiteral("Uma linha de \"%1\" é mais alta que a página.").arg(opening(m_fixedText)));

    Part part;
    part.last = true;
    // The part is as tall as the lowest of the fixed bottom (first part only) and each flow's top,
    // lines taken and pad.
    part.height = first ? m_fixedBottom : 0;
    for (std::size_t f = 0; f < m_flows.size(); ++f) {
        if (take[f] < rest(m_flows[f]))
            part.last = false;
        if (take[f] > 0)
            part.height = std::max(part.height, m_flows[f].top + need(m_flows[f], take[f]) + m_flows[f].pad);
    }
    // The last part is never shorter than the band was before its texts grew.
    if (part.last)
        part.height = std::max(part.height, m_baseHeight);

    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const LaidOutItem &item = m_items[i];
        switch (m_roles[i].kind) {
        case BandItemRole::Kind::Fixed:
            if (first)
                part.items.push_back(item);
            break;
        case BandItemRole::Kind::Flowing: {
            const std::size_t f = m_flowOf[i];
            if (take[f] > 0)
                part.items.push_back(flowPart(m_flows[f], take[f]));
            break;
        }
        case BandItemRole::Kind::Spanning: {
            // As tall as the part, keeping its distance to the band's bottom.
            LaidOutItem spanning = item;
            // E.g. a band 40 tall, an item ending at 39 and a part 25 tall give the item a bottom
            // at 25 − 1 = 24.
            spanning.rect.setBottom(part.height - (m_height - item.rect.bottom()));
            part.items.push_back(std::move(spanning));
            break;
        }
        case BandItemRole::Kind::Bottom:
            // A rule under the row closes each part of it on its page.
            if (part.last || item.kind == LaidOutItem::Kind::Line || item.kind == LaidOutItem::Kind::Box) {
                LaidOutItem below = item;
                // Shifting by the part's height minus the band's keeps the item as far from the
                // part's foot as it was from the band's.
                below.rect.translate(0, part.height - m_height);
                part.items.push_back(std::move(below));
            }
            break;
        }
    }
    return part;
}

} // namespace vqt

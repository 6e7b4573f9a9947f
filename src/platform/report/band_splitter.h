#pragma once

#include "platform/report/laid_out_report.h"

#include <QStringList>
#include <vector>

namespace vqt {

// How an item of a band follows the band when its wrapped text grows it, or when the band,
// taller than a page, is split between pages.
struct BandItemRole
{
    enum class Kind {
        Fixed, // stays where it was placed; on a split band, on its first part
        Flowing, // a text that grows the band: its lines go on from part to part
        Spanning, // a rule or box as tall as the band (a column rule, a row's frame or
                  // shading): as tall as the grown band, and as each part
        Bottom, // keeps its distance to the band's bottom: a rule under every part, any other
                // item under the last
    };
    Kind kind = Kind::Fixed;
    // Flowing: the room the band keeps below the text's lines.
    double pad = 0;
};

// A band taller than a page's body, cut into parts between the lines of its wrapped texts:
// each part takes as many lines of each text as its room holds, every text going on in its
// own column on the next part; the one-line cells print once, on the first part.
class BandSplitter
{
public:
    struct Part
    {
        std::vector<LaidOutItem> items; // mm from the part's top
        double height = 0;
        bool last = false;
    };

    // The band's items as laid out whole, `height` tall (`baseHeight` before its texts grew),
    // with their roles.
    BandSplitter(
        std::vector<LaidOutItem> items, std::vector<BandItemRole> roles, double height, double baseHeight);

    // Whether the first part fits in `room`: the one-line cells and a line of every text.
    bool startsIn(double room) const;
    // The next part, as much of the rest as `room` holds. A part always takes a line of some
    // text, so the band ends: a line (or the one-line cells) taller than the room is placed
    // all the same and said in `errors`.
    Part next(double room, QStringList *errors);

private:
    struct Flow
    {
        std::size_t item;
        qsizetype next = 0; // the first line not placed yet
        double top;
        double spacing;
        double lastLine; // the height of a part's last line: the screen's rounding too
        double pad;
    };

    // The lines of the flow not placed yet, and how many of them `room` holds.
    qsizetype rest(const Flow &flow) const;
    qsizetype fit(const Flow &flow, double room) const;
    double need(const Flow &flow, qsizetype lines) const;
    LaidOutItem flowPart(Flow &flow, qsizetype lines) const;

    std::vector<LaidOutItem> m_items;
    std::vector<BandItemRole> m_roles;
    std::vector<Flow> m_flows;
    // The flow of each Flowing item.
    std::vector<std::size_t> m_flowOf;
    double m_height;
    double m_baseHeight;
    // Where the one-line cells of the first part end, and the text that ends lowest.
    double m_fixedBottom = 0;
    QString m_fixedText;
    bool m_started = false;
};

} // namespace vqt

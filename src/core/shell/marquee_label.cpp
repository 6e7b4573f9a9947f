/*
 * Scrolls the text one character every 200 ms by rotating the text plus five trailing blanks, so
 * its end wraps round to its start.
 */
#include "core/shell/marquee_label.h"

namespace vqt {

MarqueeLabel::MarqueeLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , m_text(text)
{
    setMinimumWidth(fontMetrics().horizontalAdvance(text) / 2);
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &MarqueeLabel::step);
    m_timer.start();
}

void MarqueeLabel::step()
{
    const QString spaced = m_text + QStringLiteral("     ");
    m_offset = (m_offset + 1) % int(spaced.size());
    setText(spaced.mid(m_offset) + spaced.left(m_offset));
}

} // namespace vqt

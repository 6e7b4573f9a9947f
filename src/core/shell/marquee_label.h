#pragma once

#include <QLabel>
#include <QTimer>

namespace vqt {

// A status-bar pane whose text scrolls from right to left.
class MarqueeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MarqueeLabel(const QString &text, QWidget *parent = nullptr);

    const QString &fullText() const { return m_text; }

private:
    void step();

    QString m_text;
    int m_offset = 0;
    QTimer m_timer;
};

} // namespace vqt

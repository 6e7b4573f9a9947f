/*
 * Gives an element its test for text kinds and its chainable setters. Each setter changes one or a
 * few fields and returns the element itself, so set-up code can chain calls on the reference a
 * band hands out.
 */
#include "platform/report/report_element.h"

#include <utility>

namespace vqt {

bool ReportElement::isText() const
{
    // Lines, boxes and images are the only kinds that are not text. Every other kind, System and
    // Computed included, counts as text, so the field check requires it to have a width.
    switch (kind) {
    case ReportElementKind::Line:
    case ReportElementKind::Box:
    case ReportElementKind::Image:
        return false;
    default:
        return true;
    }
}

ReportElement &ReportElement::setName(const QString &value)
{
    name = value;
    return *this;
}

ReportElement &ReportElement::setFormat(const QString &value)
{
    format = value;
    return *this;
}

ReportElement &ReportElement::setFont(double pointSize, bool bold, bool italic)
{
    // The family and underline stay as they are; leaving out bold and italic sets both to false.
    font.pointSize = pointSize;
    font.bold = bold;
    font.italic = italic;
    return *this;
}

ReportElement &ReportElement::setBold(bool value)
{
    font.bold = value;
    return *this;
}

ReportElement &ReportElement::setAlignment(ReportAlignment value)
{
    alignment = value;
    return *this;
}

// With its defaults, setWordWrap() turns on both wrapping and stretching; setWordWrap(true, false)
// wraps with stretch off.
ReportElement &ReportElement::setWordWrap(bool wrap, bool stretchToFit)
{
    wordWrap = wrap;
    stretch = stretchToFit;
    return *this;
}

ReportElement &ReportElement::setVisible(bool value)
{
    visible = value;
    return *this;
}

ReportElement &ReportElement::setVisibleWhen(ReportCondition condition)
{
    visibleWhen = std::move(condition);
    return *this;
}

ReportElement &ReportElement::setSource(std::shared_ptr<const ReportDataSource> data)
{
    source = std::move(data);
    return *this;
}

ReportElement &ReportElement::setFill(const QColor &value)
{
    fill = value;
    return *this;
}

ReportElement &ReportElement::setLineWidth(double value)
{
    lineWidth = value;
    return *this;
}

ReportElement &ReportElement::setConfined(bool value)
{
    confined = value;
    return *this;
}

ReportElement &ReportElement::setFollowsBottom(bool value)
{
    followsBottom = value;
    return *this;
}

ReportElement &ReportElement::moveLeft(double left)
{
    // QRectF::moveLeft keeps the width, so the whole rectangle shifts.
    rect.moveLeft(left);
    return *this;
}

} // namespace vqt

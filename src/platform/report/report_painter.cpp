#include "platform/report/report_painter.h"

#include "platform/report/report_text_metrics.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace vqt {

namespace {

constexpr double kMmPerInch = 25.4;

struct MmScale
{
    double x;
    double y;

    QRectF rect(const QRectF &mm) const
    {
        return { mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y };
    }
    QPointF point(const QPointF &mm) const { return { mm.x() * x, mm.y() * y }; }
};

QPen penFor(const LaidOutItem &item, const MmScale &scale)
{
    if (item.lineWidth <= 0)
        return Qt::NoPen;
    QPen pen(item.color);
    pen.setWidthF(item.lineWidth * scale.x);
    return pen;
}

int textFlags(const LaidOutItem &item)
{
    // A line wider than its place still shows whole: the layout broke and fitted the texts
    // that must stay in their places, and a cut letter would be worse than one reaching into
    // the margin. Qt never wraps a line again: the device's own measurements would break it
    // elsewhere than the layout did.
    int flags = Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    switch (item.alignment) {
    case ReportAlignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case ReportAlignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    case ReportAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    }
    return flags;
}

// The lines of a text item: the layout's, or, for an item made by hand, its text's lines.
QStringList linesOf(const LaidOutItem &item)
{
    if (!item.lines.isEmpty() || item.text.isEmpty())
        return item.lines;
    return ReportTextMetrics::breakLines(
        item.text, item.paintedFont(), item.rect.width(), item.wordWrap, item.confined);
}

} // namespace

void ReportPainter::paintPage(QPainter &painter, const LaidOutPage &page, const QPaintDevice &device)
{
    const MmScale scale { device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch };
    for (const LaidOutItem &item : page.items) {
        painter.save();
        const QRectF r = scale.rect(item.rect);
        switch (item.kind) {
        case LaidOutItem::Kind::Text: {
            const ReportFont font = item.paintedFont();
            painter.setFont(ReportTextMetrics::font(font));
            painter.setPen(item.color);
            // Each line where the layout put it, a line spacing of the layout below the last.
            const double spacing = ReportTextMetrics::lineSpacing(font) * scale.y;
            const int flags = textFlags(item);
            QRectF line(r.left(), r.top(), r.width(), spacing);
            for (const QString &text : linesOf(item)) {
                painter.drawText(line, flags, text);
                line.translate(0, spacing);
            }
            break;
        }
        case LaidOutItem::Kind::Line:
            painter.setPen(penFor(item, scale));
            painter.drawLine(scale.point(item.rect.topLeft()), scale.point(item.rect.bottomRight()));
            break;
        case LaidOutItem::Kind::Box:
            painter.setPen(penFor(item, scale));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            break;
        case LaidOutItem::Kind::Image:
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(r, item.image);
            break;
        }
        painter.restore();
    }
}

QRectF ReportPainter::textRect(const LaidOutItem &item, int dpi)
{
    return ReportTextMetrics::linesRect(linesOf(item), item.paintedFont(), item.rect, textFlags(item), dpi);
}

bool ReportPainter::paint(const LaidOutReport &report, QPagedPaintDevice &device, QString *error)
{
    if (!report.pages.empty())
        device.setPageLayout(report.pages.front().layout);
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("Não foi possível iniciar a impressão do relatório.");
        return false;
    }
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            // A printer being painted takes no new layout (it says so on the console): only a
            // page that really changes it sets it.
            if (!device.pageLayout().isEquivalentTo(report.pages[i].layout))
                device.setPageLayout(report.pages[i].layout);
            if (!device.newPage()) {
                painter.end();
                if (error)
                    *error = QStringLiteral("Não foi possível iniciar a página %1 do relatório.").arg(i + 1);
                return false;
            }
        }
        paintPage(painter, report.pages[i], device);
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("Não foi possível concluir a impressão do relatório.");
        return false;
    }
    return true;
}

} // namespace vqt

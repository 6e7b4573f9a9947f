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
    // A text wider than its place still shows whole: a cut figure would be worse than one
    // reaching into the margin.
    int flags = Qt::AlignTop | Qt::TextDontClip;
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
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

void ReportPainter::paintPage(QPainter &painter, const LaidOutPage &page, const QPaintDevice &device)
{
    const MmScale scale { device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch };
    for (const LaidOutItem &item : page.items) {
        painter.save();
        const QRectF r = scale.rect(item.rect);
        switch (item.kind) {
        case LaidOutItem::Kind::Text:
            painter.setFont(ReportTextMetrics::font(item.font));
            painter.setPen(item.color);
            if (!item.confined) {
                painter.drawText(r, textFlags(item), item.text);
                break;
            }
            // Cut at the left and right edges only: the lines below the first still show.
            painter.setClipRect(
                QRectF(r.left(), -device.height(), r.width(), 3.0 * device.height()), Qt::IntersectClip);
            if (item.wordWrap)
                painter.drawText(r, item.text, ReportTextMetrics::breakingOption(textFlags(item)));
            else
                painter.drawText(r, textFlags(item), item.text);
            break;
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
    QRectF text = ReportTextMetrics::textRect(
        item.text, item.font, item.rect, textFlags(item), dpi, item.confined && item.wordWrap);
    if (item.confined) {
        text.setLeft(std::max(text.left(), item.rect.left()));
        text.setRight(std::min(text.right(), item.rect.right()));
    }
    return text;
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

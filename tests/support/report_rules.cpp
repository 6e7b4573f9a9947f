#include "support/report_rules.h"

#include "platform/report/report_painter.h"
#include "platform/report/sub_report.h"

namespace vqt::test {

namespace {

// The rules an element draws: a line, or the four sides of an outlined box, each as the
// area its pen covers.
QList<QRectF> rulesOf(const ReportElement &element)
{
    if (!element.visible || element.lineWidth <= 0)
        return {};
    const double w = element.lineWidth;
    const QRectF &r = element.rect;
    if (element.kind == ReportElementKind::Line)
        return { QRectF(r.topLeft(), r.bottomRight()).normalized().adjusted(-w / 2, -w / 2, w / 2, w / 2) };
    if (element.kind != ReportElementKind::Box)
        return {};
    return {
        QRectF(r.left() - w / 2, r.top() - w / 2, r.width() + w, w),
        QRectF(r.left() - w / 2, r.bottom() - w / 2, r.width() + w, w),
        QRectF(r.left() - w / 2, r.top() - w / 2, w, r.height() + w),
        QRectF(r.right() - w / 2, r.top() - w / 2, w, r.height() + w),
    };
}

// Where a label's text falls, painted as every output paints it.
QRectF printedText(const ReportElement &label, int dpi)
{
    LaidOutItem item;
    item.kind = LaidOutItem::Kind::Text;
    item.rect = label.rect;
    item.text = label.text;
    item.font = label.font;
    item.alignment = label.alignment;
    item.wordWrap = label.wordWrap;
    return ReportPainter::textRect(item, dpi);
}

struct Walk
{
    double clearance;
    int dpi;
    std::vector<CaptionOverRule> found;

    void band(const ReportBand &b, const QString &path)
    {
        const QString here = path.isEmpty() ? b.name : path + u'/' + b.name;
        QList<QRectF> rules;
        for (const ReportElement &e : b.elements)
            rules += rulesOf(e);
        for (const ReportElement &e : b.elements) {
            if (e.kind != ReportElementKind::Label || !e.visible || e.text.trimmed().isEmpty())
                continue;
            const QRectF text = printedText(e, dpi);
            const QRectF near = text.adjusted(-clearance, -clearance, clearance, clearance);
            for (const QRectF &rule : rules) {
                if (near.intersects(rule))
                    found.push_back({ here, e.text, text, rule });
            }
        }
        for (const ReportBlock &block : b.blocks) {
            if (block.region && block.region->visible)
                band(*block.region, here);
            if (block.subReport && block.subReport->visible)
                subReport(*block.subReport, here);
        }
    }

    void body(const ReportBody &body, const QString &path)
    {
        band(body.title, path);
        for (const ReportGroup &g : body.groups) {
            band(g.header, path + QStringLiteral("/group ") + g.column);
            band(g.footer, path + QStringLiteral("/group ") + g.column);
        }
        band(body.detail, path);
        band(body.summary, path);
    }

    void subReport(const SubReport &sub, const QString &path)
    {
        const QString here = path + u'/' + sub.name;
        if (sub.pageHeader)
            band(*sub.pageHeader, here);
        if (sub.pageFooter)
            band(*sub.pageFooter, here);
        body(sub, here);
    }
};

QString mm(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

} // namespace

std::vector<CaptionOverRule> captionsOverRules(const Report &report, double clearance, int dpi)
{
    Walk walk { clearance, dpi, {} };
    walk.band(report.pageHeader, QString());
    walk.band(report.pageFooter, QString());
    walk.body(report, QString());
    return walk.found;
}

QString describe(const std::vector<CaptionOverRule> &found)
{
    QStringList lines;
    for (const CaptionOverRule &f : found)
        lines << QStringLiteral("%1: \"%2\" at %3 meets the rule at %4")
                     .arg(f.band, QString(f.text).replace(u'\n', u'|'), mm(f.textRect), mm(f.rule));
    return lines.join(u'\n');
}

} // namespace vqt::test

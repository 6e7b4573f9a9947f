/*
 * Records the texts that report painting draws and checks them against a PDF's extracted text.
 * drawnLines paints each laid-out page onto a RecordingDevice whose engine keeps only text items,
 * giving one list per page. linesMissingFromPdf then looks for each drawn line, with blanks
 * removed, in order within the matching form-feed-separated page of the PDF text.
 */
#include "support/drawn_lines.h"

#include "platform/report/report_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>

namespace vqt::test {

namespace {

// Accepts every painting call but keeps only the text of text items; pixmaps, polygons, lines and
// rects are dropped.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    QStringList drawn;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawTextItem(const QPointF &, const QTextItem &textItem) override { drawn << textItem.text(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawLines(const QLineF *, int) override { }
    void drawRects(const QRectF *, int) override { }
    Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(int dpi)
        : m_dpi(dpi)
    { }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    // Hands over the texts drawn so far and empties the list, so each page starts with none.
    QStringList take() { return std::exchange(m_engine.drawn, {}); }

protected:
    // The device is 20 inches square at the given resolution: m_dpi * 20 dots, and 508 mm, which
    // is 20 × 25.4.
    int metric(PaintDeviceMetric metric) const override
    {
        // Big enough for any page at the resolution.
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return m_dpi * 20;
        case PdmWidthMM:
        case PdmHeightMM:
            return 508;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_dpi;
    mutable RecordingEngine m_engine;
};

} // namespace

std::vector<QStringList> drawnLines(const LaidOutReport &report, int dpi)
{
    std::vector<QStringList> pages;
    RecordingDevice device(dpi);
    for (const LaidOutPage &page : report.pages) {
        // A new painter for each page, ended before take() so the page's drawing is finished when
        // its texts are collected.
        QPainter painter(&device);
        ReportPainter::paintPage(painter, page, device);
        painter.end();
        pages.push_back(device.take());
    }
    return pages;
}

QStringList linesMissingFromPdf(const QString &pdfText, const std::vector<QStringList> &drawn)
{
    const QStringList pages = pdfText.split(u'\f');
    QStringList missing;
    for (std::size_t p = 0; p < drawn.size(); ++p) {
        // A PDF with fewer pages yields an empty page here, so every drawn line of the extra pages
        // is reported.
        const QString page = withoutBlanks(pages.value(qsizetype(p)));
        // A row's parts read on from page to page in the order drawn.
        qsizetype from = 0;
        for (const QString &line : drawn[p]) {
            const QString drawnLine = withoutBlanks(line);
            const qsizetype at = page.indexOf(drawnLine, from);
            if (at < 0)
                missing << QStringLiteral("page %1: %2").arg(p + 1).arg(line);
            else
                from = at + drawnLine.size();
        }
    }
    return missing;
}

QString withoutBlanks(const QString &text)
{
    // Compiled once; \s+ takes out all whitespace, including line breaks inside the page text.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).remove(blanks);
}

} // namespace vqt::test

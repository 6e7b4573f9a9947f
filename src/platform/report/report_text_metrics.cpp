#include "platform/report/report_text_metrics.h"

#include "platform/report/report_fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <vector>

namespace vqt {

namespace {

constexpr int kMeasureDpi = 1200;
constexpr double kMmPerInch = 25.4;

QImage deviceOf(int dpi)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    const int dotsPerMeter = int(dpi / kMmPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

const QImage &measureDevice()
{
    static const QImage device = deviceOf(kMeasureDpi);
    return device;
}

// Font metrics on a device of `dpi` (0: the measuring one), and its pixels per millimetre.
struct Measure
{
    Measure(const ReportFont &font, int dpi)
        : other(dpi > 0 && dpi != kMeasureDpi ? deviceOf(dpi) : QImage())
        , metrics(ReportTextMetrics::font(font), other.isNull() ? &measureDevice() : &other)
        , pxPerMm((other.isNull() ? kMeasureDpi : dpi) / kMmPerInch)
    { }

    QRectF px(const QRectF &mm) const
    {
        return { mm.x() * pxPerMm, mm.y() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm };
    }
    QRectF mm(const QRectF &px) const
    {
        return { px.x() / pxPerMm, px.y() / pxPerMm, px.width() / pxPerMm, px.height() / pxPerMm };
    }

    QImage other;
    QFontMetricsF metrics;
    double pxPerMm;
};

} // namespace

QFont ReportTextMetrics::font(const ReportFont &font)
{
    // Every output measures and paints with the font loaded from its files, never with
    // what the machine's font configuration would choose for the name.
    ReportFonts::ensureLoaded();
    QFont f(font.family);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double ReportTextMetrics::lineSpacing(const ReportFont &font, int dpi)
{
    // Asked for every text of every row laid out: kept per font and resolution.
    struct Known
    {
        ReportFont font;
        int dpi;
        double spacing;
    };
    thread_local std::vector<Known> known;
    for (const Known &k : known) {
        if (k.dpi == dpi && k.font == font)
            return k.spacing;
    }
    const Measure m(font, dpi);
    const double spacing = m.metrics.lineSpacing() / m.pxPerMm;
    if (known.size() < 64)
        known.push_back({ font, dpi, spacing });
    return spacing;
}

double ReportTextMetrics::textHeight(
    const QString &text, const ReportFont &font, double widthMm, bool wordWrap, int dpi, bool breakWords)
{
    const Measure m(font, dpi);
    if (wordWrap && breakWords) {
        const QRectF bounds
            = textRect(text, font, QRectF(0, 0, widthMm, 1e6), Qt::AlignTop | Qt::AlignLeft, dpi, true);
        return std::max(bounds.height(), m.metrics.lineSpacing() / m.pxPerMm);
    }
    const int flags = wordWrap ? int(Qt::TextWordWrap) : 0;
    const QRectF bounds = m.metrics.boundingRect(QRectF(0, 0, widthMm * m.pxPerMm, 1e9), flags, text);
    // A line takes at least the font's own line spacing, whatever font it is.
    return std::max(bounds.height(), m.metrics.lineSpacing()) / m.pxPerMm;
}

QRectF ReportTextMetrics::textRect(
    const QString &text, const ReportFont &font, const QRectF &rectMm, int flags, int dpi, bool breakWords)
{
    const Measure m(font, dpi);
    if (!breakWords)
        return m.mm(m.metrics.boundingRect(m.px(rectMm), flags, text));
    // Only a painter lays text out with these options; on the device measured, it wraps as
    // the one painting the page does.
    QImage device = deviceOf(dpi > 0 ? dpi : kMeasureDpi);
    QPainter painter(&device);
    painter.setFont(ReportTextMetrics::font(font));
    return m.mm(painter.boundingRect(m.px(rectMm), text, breakingOption(flags)));
}

QTextOption ReportTextMetrics::breakingOption(int flags)
{
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    // Only between words: a code, a CNPJ or a word broken across lines reads as two. A word
    // wider than its place is cut at the place's edge, and the layout gives it room.
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

int ReportTextMetrics::screenDpi()
{
    // As a printer in screen resolution takes it, which is what the preview paints on.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

} // namespace vqt

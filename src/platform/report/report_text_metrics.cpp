#include "platform/report/report_text_metrics.h"

#include <QFontMetricsF>
#include <QImage>

namespace vqt {

namespace {

constexpr int kMeasureDpi = 1200;
constexpr double kMmPerInch = 25.4;

const QImage &measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = int(kMeasureDpi / kMmPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

QFont ReportTextMetrics::font(const ReportFont &font)
{
    QFont f(font.family);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double ReportTextMetrics::textHeight(
    const QString &text, const ReportFont &font, double widthMm, bool wordWrap)
{
    const QFontMetricsF metrics(ReportTextMetrics::font(font), &measureDevice());
    const double pxPerMm = kMeasureDpi / kMmPerInch;
    const int flags = wordWrap ? int(Qt::TextWordWrap) : 0;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e9), flags, text);
    return std::max(bounds.height(), metrics.height()) / pxPerMm;
}

} // namespace vqt

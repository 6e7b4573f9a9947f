#include "platform/report/report_text_metrics.h"

#include "platform/report/report_fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace vqt {

namespace {

constexpr int kMeasureDpi = 1200;
constexpr double kMmPerInch = 25.4;
// The least size a text is printed at to fit its place.
constexpr double kLeastPointSize = 1.0;
// Rounding slack when comparing a width with its place.
constexpr double kSlackMm = 1e-6;

QImage deviceOf(int dpi)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    const int dotsPerMeter = int(dpi / kMmPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Font metrics on a device of `dpi` dots per inch, and its pixels per millimetre.
struct Measure
{
    QFontMetricsF metrics;
    double pxPerMm;
};

// Every text of every row is measured: the metrics are kept per font and resolution, for
// the thread's life (the fonts and sizes a run prints are few; none is dropped, so a
// reference handed out stays valid).
const Measure &measure(const ReportFont &font, int dpi)
{
    const int resolution = dpi > 0 ? dpi : kMeasureDpi;
    using Key = std::tuple<QString, qint64, int, int>;
    const Key key { font.family, qRound64(font.pointSize * 1000),
        (font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0), resolution };
    thread_local std::map<Key, std::unique_ptr<Measure>> known;
    auto found = known.find(key);
    if (found == known.end()) {
        const QImage device = deviceOf(resolution);
        found = known
                    .emplace(key,
                        std::make_unique<Measure>(Measure {
                            QFontMetricsF(ReportTextMetrics::font(font), &device), resolution / kMmPerInch }))
                    .first;
    }
    return *found->second;
}

double widthOf(const Measure &m, const QString &text)
{
    return m.metrics.horizontalAdvance(text) / m.pxPerMm;
}

// The widths the layout fits lines to: the wider of the fixed resolution's and the screen's,
// whose pixels round glyphs wider, so a line fits its place in the preview as in print.
struct LayoutMeasure
{
    explicit LayoutMeasure(const ReportFont &font)
        : print(measure(font, 0))
        , screen(measure(font, ReportTextMetrics::screenDpi()))
    { }

    double width(const QString &text) const { return std::max(widthOf(print, text), widthOf(screen, text)); }

    const Measure &print;
    const Measure &screen;
};

// Breaks one paragraph between words within `width`; with `breakWords` a word wider than the
// width is broken at the last character boundary that fits (after one character at least).
void breakParagraph(
    const QString &text, const LayoutMeasure &m, double width, bool breakWords, QStringList *out)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    qsizetype lineStart = -1; // where the line being filled starts
    qsizetype lineEnd = 0; // the end of its last word
    bool first = true;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    auto emit = [&] {
        out->append(text.mid(lineStart, lineEnd - lineStart));
        lineStart = -1;
    };
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        if (lineStart >= 0) {
            if (m.width(text.mid(lineStart, end - lineStart)) <= width + kSlackMm) {
                lineEnd = end;
                continue;
            }
            emit();
        }
        // The paragraph's first line keeps its indentation.
        lineStart = first ? 0 : start;
        first = false;
        lineEnd = end;
        // A word wider than the line is broken inside, as a last resort.
        while (breakWords && m.width(text.mid(lineStart, lineEnd - lineStart)) > width + kSlackMm) {
            graphemes.setPosition(lineStart);
            qsizetype fits = graphemes.toNextBoundary();
            for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next < lineEnd;
                 next = graphemes.toNextBoundary()) {
                if (m.width(text.mid(lineStart, next - lineStart)) > width + kSlackMm)
                    break;
                fits = next;
            }
            if (fits <= lineStart || fits >= lineEnd)
                break;
            out->append(text.mid(lineStart, fits - lineStart));
            lineStart = fits;
        }
    }
    if (lineStart >= 0)
        emit();
}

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
    const Measure &m = measure(font, dpi);
    return m.metrics.lineSpacing() / m.pxPerMm;
}

double ReportTextMetrics::lineWidth(const QString &line, const ReportFont &font, int dpi)
{
    return widthOf(measure(font, dpi), line);
}

QStringList ReportTextMetrics::breakLines(
    const QString &text, const ReportFont &font, double widthMm, bool wrap, bool breakWords)
{
    // Texts typed on Windows end their lines with CR LF; a lone CR breaks a line too.
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList paragraphs = normalised.split(u'\n');
    if (!wrap)
        return paragraphs;
    const LayoutMeasure m(font);
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        const qsizetype before = lines.size();
        breakParagraph(paragraph, m, widthMm, breakWords, &lines);
        // A blank line stays a line.
        if (lines.size() == before)
            lines.append(QString());
    }
    return lines;
}

double ReportTextMetrics::fittingPointSize(const QStringList &lines, const ReportFont &font, double widthMm)
{
    const auto widest = [&](const ReportFont &f) {
        const LayoutMeasure m(f);
        double width = 0;
        for (const QString &line : lines)
            width = std::max(width, m.width(line));
        return width;
    };
    const double natural = widest(font);
    if (natural <= widthMm + kSlackMm || natural <= 0)
        return font.pointSize;
    // Widths grow with the size, nearly in proportion: start there, in tenths of a point.
    ReportFont smaller = font;
    smaller.pointSize = std::max(kLeastPointSize, std::floor(font.pointSize * widthMm / natural * 10) / 10);
    while (smaller.pointSize > kLeastPointSize && widest(smaller) > widthMm + kSlackMm)
        smaller.pointSize = std::max(kLeastPointSize, smaller.pointSize - 0.1);
    return smaller.pointSize;
}

double ReportTextMetrics::textHeight(
    const QString &text, const ReportFont &font, double widthMm, bool wordWrap, int dpi)
{
    const qsizetype lines = breakLines(text, font, widthMm, wordWrap).size();
    const double spacing = std::max(lineSpacing(font), dpi > 0 ? lineSpacing(font, dpi) : 0.0);
    return double(std::max<qsizetype>(1, lines)) * spacing;
}

QRectF ReportTextMetrics::linesRect(
    const QStringList &lines, const ReportFont &font, const QRectF &rectMm, int flags, int dpi)
{
    if (lines.isEmpty())
        return { rectMm.topLeft(), QSizeF(0, 0) };
    const Measure &m = measure(font, dpi);
    double left = rectMm.right();
    double right = rectMm.left();
    for (const QString &line : lines) {
        const double width = widthOf(m, line);
        double x = rectMm.left();
        if (flags & Qt::AlignRight)
            x = rectMm.right() - width;
        else if (flags & Qt::AlignHCenter)
            x = rectMm.left() + (rectMm.width() - width) / 2;
        left = std::min(left, x);
        right = std::max(right, x + width);
    }
    // Lines stand a line spacing of the layout apart on every device; the last is as tall
    // as the device draws it.
    const double height = double(lines.size() - 1) * lineSpacing(font) + m.metrics.height() / m.pxPerMm;
    return { left, rectMm.top(), std::max(0.0, right - left), height };
}

QRectF ReportTextMetrics::textRect(
    const QString &text, const ReportFont &font, const QRectF &rectMm, int flags, int dpi)
{
    return linesRect(
        breakLines(text, font, rectMm.width(), flags & Qt::TextWordWrap), font, rectMm, flags, dpi);
}

int ReportTextMetrics::screenDpi()
{
    // As a printer in screen resolution takes it, which is what the preview paints on.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

} // namespace vqt

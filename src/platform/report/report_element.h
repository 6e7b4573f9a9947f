#pragma once

#include "platform/report/report_fonts.h"
#include "platform/report/report_row_context.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace vqt {

class ReportDataSource;

enum class ReportElementKind {
    Label, // fixed text
    Field, // a column of the band's data (or of `source`)
    Variable, // a report variable set before printing
    Sum, // sum of a column over the band's scope
    Count, // number of rows in the band's scope
    System, // page number, page count, "Página X de Y", print date
    Computed, // the value a function gives for the current row
    Line, // from the rect's top-left to its bottom-right (height 0: horizontal)
    Box, // a rectangle, outlined and/or filled (row shading)
    Image, // a fixed image, or image bytes from a column
};

enum class ReportSystemValue { PageNumber, PageCount, PageNOfM, PrintDate, PrintDateTime };

enum class ReportAlignment { Left, Center, Right };

struct ReportFont
{
    // The report font, loaded from its own files.
    QString family = ReportFonts::family();
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont &) const = default;
};

using ReportCondition = std::function<bool(const ReportRowContext &)>;
using ReportValueFunction = std::function<QVariant(const ReportRowContext &)>;

// One thing printed in a band, placed in millimetres from the band's top-left.
// Set-up code before printing finds elements by name to change captions, formats,
// visibility or position, as the annex layouts do.
struct ReportElement
{
    ReportElementKind kind = ReportElementKind::Label;
    QString name;
    QRectF rect;
    // Label: the caption; Field, Sum, Image from data: the column; Variable: its name.
    QString text;
    QString format; // display format of numbers and dates
    ReportFont font;
    ReportAlignment alignment = ReportAlignment::Left;
    bool wordWrap = false;
    // The element grows downwards to show all its wrapped text, and its band with it.
    bool stretch = false;
    // The text stays within the element's width: wrapped, between words, a word wider than
    // the element broken inside at its edge; not wrapped, a text wider than the element prints
    // smaller until it fits. Nothing of it is cut. Off, a text wider than its place shows whole
    // reaching past it (a caption over empty room): columns of names and codes opt in, so a
    // long value never runs over the next column. Numbers and dates are never broken: wider
    // than their place, they print smaller, confined or not.
    bool confined = false;
    // The element keeps its distance to the band's bottom when wrapped text grows the band
    // (a rule under each row).
    bool followsBottom = false;
    bool visible = true;
    ReportCondition visibleWhen; // tested per print when set
    ReportValueFunction compute; // Computed
    ReportSystemValue system = ReportSystemValue::PageNumber;
    QImage image;
    QColor color = Qt::black;
    QColor fill; // Box: invalid means no fill
    double lineWidth = 0.2; // Line and Box outline, mm; 0 for a box without outline
    // Field read from the first row of another data set (the entity or logo row).
    std::shared_ptr<const ReportDataSource> source;

    bool isText() const;

    // Chainable set-up; the reference a band hands out is valid until the next element
    // is added to that band.
    ReportElement &setName(const QString &value);
    ReportElement &setFormat(const QString &value);
    ReportElement &setFont(double pointSize, bool bold = false, bool italic = false);
    ReportElement &setBold(bool value = true);
    ReportElement &setAlignment(ReportAlignment value);
    ReportElement &setWordWrap(bool wrap = true, bool stretchToFit = true);
    ReportElement &setConfined(bool value = true);
    ReportElement &setFollowsBottom(bool value = true);
    ReportElement &setVisible(bool value);
    ReportElement &setVisibleWhen(ReportCondition condition);
    ReportElement &setSource(std::shared_ptr<const ReportDataSource> data);
    ReportElement &setFill(const QColor &value);
    ReportElement &setLineWidth(double value);
    ReportElement &moveLeft(double left);
};

} // namespace vqt

#pragma once

#include "platform/report/report_element.h"

#include <QPageLayout>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace vqt {

// Where an item came from; the spreadsheet export keeps a single page header and footer.
enum class ReportArea { PageHeader, Body, PageFooter };

// One thing to paint on a page, in millimetres from the top-left of the area inside the
// page's margins, with its text already formatted.
struct LaidOutItem
{
    enum class Kind { Text, Line, Box, Image };

    Kind kind = Kind::Text;
    ReportArea area = ReportArea::Body;
    QString elementName;
    QRectF rect;
    QString text;
    // The lines the layout broke the text into, drawn as they are by every output.
    QStringList lines;
    // Numbers and dates keep their value and display format for the spreadsheet.
    QVariant value;
    QString format;
    ReportFont font;
    // The smaller size a figure or a confined line prints at to fit its place (0: the font's).
    double fittedPointSize = 0;
    ReportAlignment alignment = ReportAlignment::Left;
    bool wordWrap = false;
    // Kept within the rectangle's width (ReportElement::confined).
    bool confined = false;
    QColor color = Qt::black;
    QColor fill;
    double lineWidth = 0.2;
    QImage image;
    // Page numbers are filled in once the number of pages is known.
    std::optional<ReportSystemValue> pageText;
    // A text too tall for a page goes on over the next pages, each part an item drawing its
    // own lines (`text` holds them): the first part keeps the whole text in `wholeText`,
    // for the spreadsheet and searches, and the parts after it are `continued`.
    QString wholeText;
    bool continued = false;

    // The font the text is drawn with: the element's, or its fitted size.
    ReportFont paintedFont() const;
    // The whole text of the item, once: empty for the continued part of a text.
    QString sheetText() const;
};

// The values a laid-out item keeps for the spreadsheet, which writes them as typed cells.
bool isSheetNumber(const QVariant &value);
bool isSheetDate(const QVariant &value);

struct LaidOutPage
{
    QPageLayout layout;
    std::vector<LaidOutItem> items;
    // Where the body ends, the page footer's top, in mm from the printable area's top: no
    // band prints below it.
    double bodyBottom = 0;
};

// A report turned into pages: what every output paints or exports.
struct LaidOutReport
{
    QString title;
    std::vector<LaidOutPage> pages;
    // What the layout could not print as the report asks: a line taller than a page's body,
    // a field its data does not have, a text with no width. Never expected in a finished
    // report; the tests require it empty.
    QStringList errors;

    // Every text of every page in print order, a text split between pages once, for checks
    // and searches.
    QStringList texts() const;
};

} // namespace vqt

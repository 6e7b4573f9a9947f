#pragma once

#include "platform/report/laid_out_report.h"
#include "platform/report/report.h"

#include <QRectF>
#include <QSet>
#include <QString>
#include <vector>

namespace vqt::test {

// A caption whose printed text a rule of its band runs through or touches.
struct CaptionOverRule
{
    QString band;
    QString text;
    QRectF textRect; // where the text falls when printed, mm from the band's top-left
    QRectF rule; // the line, or the side of a box, as wide as its pen
};

// Every visible caption (label) of the report, in every band, region and sub-report, whose
// printed text meets a rule of its own band (a line, or a side of an outlined box) or comes
// nearer to it than `clearance` mm: a caption that needs more lines than its cell holds, or
// a word wider than its column. Texts are measured as a device of `dpi` dots per inch lays
// them out (0: as the layout engine measures them).
// `sideClearance` (when not below zero) is the room kept to the rules at the caption's left
// and right.
std::vector<CaptionOverRule> captionsOverRules(
    const Report &report, double clearance, int dpi = 0, double sideClearance = -1);

// One line per caption: band, text, where it falls and the rule it meets.
QString describe(const std::vector<CaptionOverRule> &found);

// Two texts printed on one page that overlap, touch or come nearer than the clearance: a
// value run over its caption or into the next column, a wrapped text over the next row.
struct TextsMeeting
{
    int page; // from 1
    QString first;
    QRectF firstRect; // where each text falls when printed, mm from the printable area's top-left
    QString second;
    QRectF secondRect;
};

// Every pair of texts of the laid-out pages, with their real values (fields, variables,
// sums, counts, computed and system texts as much as captions), whose printed texts come
// nearer than `clearance` mm, as a device of `dpi` dots per inch lays them out (0: as the
// layout engine measures them).
// Each text takes at least its font's line spacing for every line. `sideClearance` (when not
// below zero) is the room kept between texts side by side: an amount and the next column's
// text closer than a blank read as one phrase.
std::vector<TextsMeeting> textsMeeting(
    const LaidOutReport &pages, double clearance, int dpi = 0, double sideClearance = -1);

QString describe(const std::vector<TextsMeeting> &found);

// Gives every column of the data the report reads (its own, its sub-reports', an element's
// other data set) the longest value the statements print, in each row: a text column the
// row's own value (so groups stay apart) continued with words (every status and modality the
// statements write, capital words of fifteen letters), up to the column's size (`unbounded`
// characters for a text without one), ending on a whole word; a code (a value without blanks
// that is not a word) continued with more characters of one piece; an amount
// 999.999.999.999,99, and so every amount variable. Columns that link a sub-report to its
// parent keep their values. Reads the columns of in-memory tables only. Returns the made-up
// codes, longer than any the statements write, which may break across lines.
QSet<QString> fillTextColumns(Report &report, int unbounded = 400);

// Gives a column of the report's own rows (an in-memory table's) `value` in every row, or
// in row `row` only.
void setColumn(Report &report, const QString &column, const QVariant &value, int row = -1);

// Every text of the laid-out pages that a rule printed on its page (a line, or a side of an
// outlined box) runs through: a rule under a row that stays where it was when the row's text
// wrapped. A rule in the blank above the capitals or below the letters (a fifth of the font's
// size each) is let through, as rows sit close under their rules. `band` says the page.
std::vector<CaptionOverRule> textsThroughRules(const LaidOutReport &pages, int dpi = 0);

// A word of a wrapped text wider than the text's place: it breaks across lines (or reaches
// past its place), so its column must be widened.
struct WordCut
{
    int page; // from 1
    QString word;
    QString text;
    double wordWidth; // mm
    double placeWidth;
};
// Words in `codes` (made-up codes longer than any the statements write) are not looked at.
std::vector<WordCut> wordsWiderThanTheirPlaces(
    const LaidOutReport &pages, int dpi = 0, const QSet<QString> &codes = {});
QString describe(const std::vector<WordCut> &found);

// A text that does not stay whole in its place: a figure broken or wider than its place, a
// line of a confined or wrapped text wider than its place (by more than `tolerance` mm, the
// rounding of the device's pixels), or a text whose lines lost some of its characters.
struct LineOut
{
    int page; // from 1
    QString line;
    QString text;
    double lineWidth; // mm
    double placeWidth;
};
std::vector<LineOut> linesOutOfTheirPlaces(const LaidOutReport &pages, int dpi = 0, double tolerance = 0);
QString describe(const std::vector<LineOut> &found);

// An item drawn where its page has no room for it: a text or rule of the body below the body's
// bottom (over the page footer, into the bottom margin or off the paper), or anything outside
// the paper.
struct ItemBeyondThePage
{
    int page; // from 1
    QString text; // the text, or "rule"
    QRectF rect; // where it falls when printed, mm from the printable area's top-left
    QRectF room; // where it may fall
};
std::vector<ItemBeyondThePage> itemsBeyondThePage(const LaidOutReport &pages, int dpi = 0);
QString describe(const std::vector<ItemBeyondThePage> &found);

} // namespace vqt::test

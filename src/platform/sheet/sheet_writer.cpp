/*
 * Builds a one-sheet .xlsx workbook in memory and writes it in one go. Cells live in a map ordered
 * by (row, column), and column widths live in a second map. The setters only change these maps,
 * and no file is touched until save. save passes writeWorkbookFile a callback that adds the sheet,
 * sets the widths, and then writes each cell in row-then-column order, using formats from a
 * per-workbook cache. It stops at the first libxlsxwriter error.
 */
#include "platform/sheet/sheet_writer.h"

#include "platform/sheet/workbook_file.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <xlsxwriter.h>

namespace vqt {

namespace {

constexpr double kMaxWidth = 255; // the widest column a sheet takes
constexpr double kBoldWidening = 1.1; // bold characters are wider
constexpr double kPadding = 1.5; // the margin AutoFit leaves beside the text
constexpr qsizetype kMaxCellText = 32767; // the longest text a cell holds

// CR LF is turned into LF before a lone CR, so "a\r\nb" splits into two lines, not three with an
// empty one between.
QStringList linesOf(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return plain.split(u'\n');
}

// A sheet name a workbook accepts: without []:*?/\ and at most 31 characters.
QString validSheetName(const QString &name)
{
    // Characters are removed before the cut to 31, so "A/B:C" becomes "ABC". A name made only of
    // removed characters or spaces falls back to "Planilha1"; other spaces are kept.
    QString valid = name;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        valid.remove(c);
    valid = valid.left(31);
    return valid.trimmed().isEmpty() ? QStringLiteral("Planilha1") : valid;
}

class Formats
{
public:
    explicit Formats(lxw_workbook *workbook)
        : m_workbook(workbook)
    { }

    // Null for a cell without bold, text form or line breaks (the default format).
    lxw_format *get(bool bold, bool asText, bool wrap)
    {
        if (!bold && !asText && !wrap)
            return nullptr;
        // Each flag has its own bit, so at most seven formats are added per workbook; bold with
        // wrap is 1|4 = 5.
        const int key = (bold ? 1 : 0) | (asText ? 2 : 0) | (wrap ? 4 : 0);
        if (lxw_format *f = m_formats.value(key))
            return f;
        // The format belongs to the workbook, and the cache holds only its pointer, so a Formats
        // must not outlive the workbook it was built for.
        lxw_format *f = workbook_add_format(m_workbook);
        if (bold)
            format_set_bold(f);
        if (asText)
            format_set_num_format(f, "@");
        if (wrap)
            format_set_text_wrap(f);
        m_formats.insert(key, f);
        return f;
    }

private:
    lxw_workbook *m_workbook;
    QHash<int, lxw_format *> m_formats;
};

} // namespace

SheetWriter::SheetWriter(const QString &sheetName)
    : m_sheetName(validSheetName(sheetName))
{ }

SheetWriter::Cell &SheetWriter::cell(int row, int column)
{
    Q_ASSERT(row >= 1 && column >= 1);
    // operator[] creates an Empty cell, so setBold on an untouched cell makes an entry that save
    // writes as a bold blank.
    return m_cells[{ row, column }];
}

const SheetWriter::Cell *SheetWriter::find(int row, int column) const
{
    const auto it = m_cells.find({ row, column });
    return it == m_cells.end() ? nullptr : &it->second;
}

void SheetWriter::setText(int row, int column, const QString &text, TextForm form)
{
    Cell &c = cell(row, column);
    // Empty text makes the cell Empty but keeps its bold and asText flags.
    c.kind = text.isEmpty() ? Cell::Empty : Cell::Text;
    c.text = text.left(kMaxCellText);
    // AsText sticks: a later General call does not clear it.
    c.asText = c.asText || form == AsText;
}

void SheetWriter::setNumber(int row, int column, double value)
{
    Cell &c = cell(row, column);
    c.kind = Cell::Number;
    c.number = value;
    // asText is left as it was, so a number in such a cell is written with the "@" format.
    c.text.clear();
}

void SheetWriter::setBold(int row, int column, bool bold)
{
    cell(row, column).bold = bold;
}

void SheetWriter::setColumnWidth(int column, double characters)
{
    // Out-of-range widths are clamped, so 300 becomes 255 and -1 becomes 0.
    m_widths[column] = std::clamp(characters, 0.0, kMaxWidth);
}

void SheetWriter::fitColumns()
{
    std::map<int, double> fitted;
    for (const auto &[at, c] : m_cells) {
        if (c.kind == Cell::Empty)
            continue;
        const QString shown = c.kind == Cell::Number ? QString::number(c.number, 'g', 15) : c.text;
        qsizetype longest = 0;
        for (const QString &line : linesOf(shown))
            longest = std::max(longest, line.size());
        // A bold "Total" gives 5 × 1.1 + 1.5 = 7.0; the number 1234.5, shown as "1234.5", gives 6
        // + 1.5 = 7.5.
        const double width = double(longest) * (c.bold ? kBoldWidening : 1.0) + kPadding;
        double &w = fitted[at.second];
        // The widest cell in a column wins. Columns without non-empty cells keep the widths set by
        // setColumnWidth.
        w = std::max(w, std::min(width, kMaxWidth));
    }
    for (const auto &[column, width] : fitted)
        m_widths[column] = width;
}

QString SheetWriter::text(int row, int column) const
{
    const Cell *c = find(row, column);
    if (!c || c->kind == Cell::Empty)
        return {};
    // Numbers are shown in the same form fitColumns measures.
    return c->kind == Cell::Number ? QString::number(c->number, 'g', 15) : c->text;
}

bool SheetWriter::isBold(int row, int column) const
{
    const Cell *c = find(row, column);
    return c && c->bold;
}

bool SheetWriter::isText(int row, int column) const
{
    const Cell *c = find(row, column);
    return c && c->asText;
}

double SheetWriter::columnWidth(int column) const
{
    const auto it = m_widths.find(column);
    return it == m_widths.end() ? 0 : it->second;
}

bool SheetWriter::save(const QString &path, QString *error) const
{
    return writeWorkbookFile(
        path,
        [this](lxw_workbook *workbook) {
            lxw_worksheet *sheet = workbook_add_worksheet(workbook, m_sheetName.toUtf8().constData());
            if (!sheet)
                return LXW_ERROR_MEMORY_MALLOC_FAILED;
            Formats formats(workbook);
            // Columns count from 1 here and from 0 in libxlsxwriter, so column 1 becomes index 0.
            for (const auto &[column, width] : m_widths) {
                const lxw_error set
                    = worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
                if (set != LXW_NO_ERROR)
                    return set;
            }
            for (const auto &[at, c] : m_cells) {
                const auto row = lxw_row_t(at.first - 1);
                const auto column = lxw_col_t(at.second - 1);
                // Only a text holding a line break gets the wrap format, which is what shows its
                // lines.
                const bool wrap = c.kind == Cell::Text && (c.text.contains(u'\n') || c.text.contains(u'\r'));
                lxw_format *format = formats.get(c.bold, c.asText, wrap);
                lxw_error written = LXW_NO_ERROR;
                switch (c.kind) {
                case Cell::Text:
                    written = worksheet_write_string(sheet, row, column, c.text.toUtf8().constData(), format);
                    break;
                case Cell::Number:
                    written = worksheet_write_number(sheet, row, column, c.number, format);
                    break;
                case Cell::Empty:
                    // An Empty cell is written only when it has bold or "@"; otherwise nothing is
                    // written for it.
                    if (format)
                        written = worksheet_write_blank(sheet, row, column, format);
                    break;
                }
                // The first error ends the callback, and writeWorkbookFile reports it with the
                // earlier file untouched.
                if (written != LXW_NO_ERROR)
                    return written;
            }
            return LXW_NO_ERROR;
        },
        error);
}

} // namespace vqt

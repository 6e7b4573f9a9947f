/*
 * Lays a report out and writes its pages as one worksheet through libxlsxwriter. Exported items
 * are chosen page by page, with repeated page headers and footers dropped. Columns come from the
 * distinct left edges of all items, and rows are numbered down the pages by grouping items whose
 * tops are close. Cells are gathered in a map first, so two texts landing on the same cell merge.
 * They are then written in row and column order, each with a cached format, and images are
 * inserted last. Writing goes through writeWorkbookFile, and the result may then be opened.
 */
#include "platform/report/report_xlsx_exporter.h"

#include "platform/report/report.h"
#include "platform/report/report_fonts.h"
#include "platform/report/report_layout_engine.h"
#include "platform/sheet/workbook_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <xlsxwriter.h>

namespace vqt {

namespace {

constexpr double kColumnTolerance = 1.0; // mm: lefts closer than this share a column
constexpr double kRowTolerance = 0.5; // mm: tops closer than this always share a row
// Caps how far below its first item a tall item can pull the next item into the same row.
constexpr double kRowReach = 3.0; // mm: the most a row reaches below its first top
constexpr qsizetype kMaxCellText = 32767; // the longest text a cell holds
// Column widths are converted to characters with this; a gap of 38 mm gives a width of 20.
constexpr double kMmPerCharacter = 1.9; // width of one character of the default font

struct Cell
{
    QString text;
    QVariant value;
    QString format;
    ReportFont font;
    ReportAlignment alignment = ReportAlignment::Left;
    bool wrap = false;
};

struct Picture
{
    int row = 0;
    int column = 0;
    const LaidOutItem *item = nullptr;
};

// A text item is kept when it has a value even if its sheet text is empty. This lets a number or
// date cell be written from the value alone.
bool exported(const LaidOutItem &item)
{
    if (item.pageText)
        return false; // page numbers mean nothing in a sheet
    // A text split between pages is one cell, written from its first part.
    return item.kind == LaidOutItem::Kind::Image
        || (item.kind == LaidOutItem::Kind::Text && (!item.sheetText().isEmpty() || item.value.isValid()));
}

// Joins the page's header or footer texts with the unit-separator character, so the texts "a","bc"
// and "ab","c" give different keys.
QString areaKey(const LaidOutPage &page, ReportArea area)
{
    QStringList texts;
    for (const LaidOutItem &item : page.items) {
        if (item.area == area && exported(item))
            texts.append(item.sheetText());
    }
    return texts.join(QChar(0x1F));
}

// The items written to the sheet, page by page.
std::vector<std::vector<const LaidOutItem *>> selectItems(const LaidOutReport &report)
{
    const std::size_t pageCount = report.pages.size();
    std::vector<QString> headers, footers;
    for (const LaidOutPage &page : report.pages) {
        headers.push_back(areaKey(page, ReportArea::PageHeader));
        footers.push_back(areaKey(page, ReportArea::PageFooter));
    }
    std::vector<std::vector<const LaidOutItem *>> selected(pageCount);
    for (std::size_t p = 0; p < pageCount; ++p) {
        // A header is written on the first page and on any page whose header texts differ from the
        // previous page. A footer is written on the last page and on any page whose footer differs
        // from the next page.
        const bool header = p == 0 || headers[p] != headers[p - 1];
        const bool footer = p + 1 == pageCount || footers[p] != footers[p + 1];
        for (const LaidOutItem &item : report.pages[p].items) {
            if (!exported(item))
                continue;
            if ((item.area == ReportArea::PageHeader && !header)
                || (item.area == ReportArea::PageFooter && !footer))
                continue;
            selected[p].push_back(&item);
        }
    }
    return selected;
}

// Sorts every left edge and opens a new column only when an edge lies more than the tolerance past
// the current column's own start, not past the previous edge. So 10, 10.6 and 11.2 give the
// columns 10 and 11.2.
std::vector<double> columnLefts(const std::vector<std::vector<const LaidOutItem *>> &selected)
{
    std::vector<double> lefts;
    for (const auto &page : selected) {
        for (const LaidOutItem *item : page)
            lefts.push_back(item->rect.left());
    }
    std::sort(lefts.begin(), lefts.end());
    std::vector<double> columns;
    for (double left : lefts) {
        if (columns.empty() || left > columns.back() + kColumnTolerance)
            columns.push_back(left);
    }
    return columns;
}

int columnOf(const std::vector<double> &columns, double left)
{
    // upper_bound finds the first column starting right of `left`, and one before it is the last
    // column starting at or before it. With columns {10, 50}, a left of 50.4 falls in column 1.
    // The max with 0 catches lefts below the first column.
    const auto it = std::upper_bound(columns.begin(), columns.end(), left + 1e-9);
    return std::max(0, int(it - columns.begin()) - 1);
}

class FormatCache
{
public:
    explicit FormatCache(lxw_workbook *workbook)
        : m_workbook(workbook)
    { }

    // Builds a key from every attribute that goes into the format, so each distinct combination
    // gets one format, reused for every cell that shares it. The two-argument arg fills %6 with
    // the number format and %7 with the family.
    lxw_format *get(const Cell &cell, const QString &numberFormat)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(cell.font.bold)
                                .arg(cell.font.italic)
                                .arg(cell.font.pointSize)
                                .arg(int(cell.alignment))
                                .arg(cell.wrap)
                                .arg(numberFormat, cell.font.family);
        if (lxw_format *f = m_formats.value(key))
            return f;
        lxw_format *f = workbook_add_format(m_workbook);
        // The printed statements' own font is written as the one of its metrics that every
        // spreadsheet program has.
        const QString family
            = cell.font.family == ReportFonts::family() ? ReportFonts::sheetFamily() : cell.font.family;
        format_set_font_name(f, family.toUtf8().constData());
        format_set_font_size(f, cell.font.pointSize);
        if (cell.font.bold)
            format_set_bold(f);
        if (cell.font.italic)
            format_set_italic(f);
        // Left alignment keeps the sheet's default. Every format is aligned to the top, as the
        // printed text sits at the top of its item.
        if (cell.alignment == ReportAlignment::Center)
            format_set_align(f, LXW_ALIGN_CENTER);
        else if (cell.alignment == ReportAlignment::Right)
            format_set_align(f, LXW_ALIGN_RIGHT);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (cell.wrap)
            format_set_text_wrap(f);
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        m_formats.insert(key, f);
        return f;
    }

private:
    lxw_workbook *m_workbook;
    QHash<QString, lxw_format *> m_formats;
};

// A QDate becomes the start of that day, and milliseconds are folded into fractional seconds.
lxw_datetime sheetDate(const QVariant &value)
{
    const QDateTime dt
        = value.metaType().id() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
    const QDate d = dt.date();
    const QTime t = dt.time();
    return { d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0 };
}

QString sheetDateFormat(const QVariant &value, const QString &format)
{
    QString f = format;
    if (f.isEmpty()) {
        const bool withTime
            = value.metaType().id() == QMetaType::QDateTime && value.toDateTime().time() != QTime(0, 0);
        f = withTime ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy");
    }
    // The family writes minutes as 'n', which the sheet writes as 'm'. Every 'n' and 'N' in the
    // format is converted.
    return f.replace(u'n', u'm').replace(u'N', u'M');
}

// Removes the characters a sheet name may not contain, trims, and keeps at most 31 characters. A
// title left empty falls back to "Relatório".
QString sheetName(const QString &title)
{
    QString name = title;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        name.remove(c);
    name = name.trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Relatório") : name;
}

lxw_error writeCells(lxw_workbook *workbook, lxw_worksheet *sheet, const LaidOutReport &report,
    std::vector<QByteArray> *imageBuffers)
{
    const auto selected = selectItems(report);
    const std::vector<double> columns = columnLefts(selected);
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<Picture> pictures;
    std::vector<double> columnRight(columns.size(), 0);

    int nextRow = 0;
    // Each page is sorted by top, with stable_sort keeping the layout order among equal tops. Rows
    // carry on from the previous page through nextRow, so the pages stack in one sheet.
    for (auto page : selected) {
        std::stable_sort(page.begin(), page.end(),
            [](const LaidOutItem *a, const LaidOutItem *b) { return a->rect.top() < b->rect.top(); });
        double rowLimit = -1;
        int row = nextRow - 1;
        for (const LaidOutItem *item : page) {
            // Items of one line of print share a row even when their tops differ a little.
            if (row < nextRow || item->rect.top() > rowLimit) {
                ++row;
                rowLimit = item->rect.top() + std::clamp(item->rect.height() / 2, kRowTolerance, kRowReach);
            }
            const int column = columnOf(columns, item->rect.left());
            // Remembers the rightmost edge reached in each column, which sizes the last column.
            columnRight[column] = std::max(columnRight[column], item->rect.right());
            if (item->kind == LaidOutItem::Kind::Image) {
                pictures.push_back({ row, column, item });
                continue;
            }
            Cell &cell = cells[{ row, column }];
            if (!cell.text.isEmpty() || cell.value.isValid()) {
                // Two texts at one place: keep both, as text.
                cell.text += u' ' + item->sheetText();
                cell.value = QVariant();
                continue;
            }
            // A cell wraps when its item wraps or its text has line breaks, so those breaks show
            // in the sheet.
            cell = Cell { item->sheetText(), item->value, item->format, item->font, item->alignment,
                item->wordWrap || item->sheetText().contains(u'\n') };
        }
        nextRow = row + 1;
    }

    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A column spans up to the next column's left edge. The last column spans to the rightmost
        // edge reached in it. Widths are clamped to between 1 and 80 characters.
        const double right = c + 1 < columns.size() ? columns[c + 1] : columnRight[c];
        const double width = std::clamp((right - columns[c]) / kMmPerCharacter, 1.0, 80.0);
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
    }

    FormatCache formats(workbook);
    for (const auto &[position, cell] : cells) {
        const auto row = lxw_row_t(position.first);
        const auto col = lxw_col_t(position.second);
        lxw_error status = LXW_NO_ERROR;
        // Cells accepted by isSheetNumber are written as numbers, and those accepted by
        // isSheetDate as dates, each with the display format converted. Otherwise the text is
        // written, cut to the cell limit. A cell with empty text and neither kind of value writes
        // nothing.
        if (isSheetNumber(cell.value)) {
            status = worksheet_write_number(sheet, row, col, cell.value.toDouble(),
                formats.get(cell, ReportXlsxExporter::sheetNumberFormat(cell.format)));
        } else if (isSheetDate(cell.value)) {
            lxw_datetime when = sheetDate(cell.value);
            status = worksheet_write_datetime(
                sheet, row, col, &when, formats.get(cell, sheetDateFormat(cell.value, cell.format)));
        } else if (!cell.text.isEmpty()) {
            status = worksheet_write_string(
                sheet, row, col, cell.text.left(kMaxCellText).toUtf8().constData(), formats.get(cell, {}));
        }
        // The first failure from libxlsxwriter stops the writing and is returned to
        // writeWorkbookFile.
        if (status != LXW_NO_ERROR)
            return status;
    }

    for (const Picture &picture : pictures) {
        QImage image = picture.item->image.convertToFormat(QImage::Format_ARGB32);
        constexpr int kScreenDotsPerMeter = 3780; // 96 dpi, the sheet's pixel size
        image.setDotsPerMeterX(kScreenDotsPerMeter);
        image.setDotsPerMeterY(kScreenDotsPerMeter);
        // The PNG bytes are stored in the caller's vector, which outlives the callback, while the
        // worksheet refers to them by pointer.
        QByteArray &png = imageBuffers->emplace_back();
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        lxw_image_options options {};
        const double pxPerMm = 96.0 / 25.4;
        // The scales make the picture as big as its printed rectangle at 96 pixels per inch. A 50
        // mm wide rectangle is about 189 px, so a 400 px image is scaled by about 0.47. The max
        // with 1 avoids a division by zero on an empty image.
        options.x_scale = picture.item->rect.width() * pxPerMm / std::max(1, image.width());
        options.y_scale = picture.item->rect.height() * pxPerMm / std::max(1, image.height());
        const lxw_error status
            = worksheet_insert_image_buffer_opt(sheet, lxw_row_t(picture.row), lxw_col_t(picture.column),
                reinterpret_cast<const unsigned char *>(png.constData()), std::size_t(png.size()), &options);
        if (status != LXW_NO_ERROR)
            return status;
    }
    return LXW_NO_ERROR;
}

} // namespace

// Splits the format at each ';' outside quotes and rewrites each section. Single or double quotes
// both become double quotes and toggle the quoted state. A section without ',' in its integer part
// is left as it is.
QString ReportXlsxExporter::sheetNumberFormat(const QString &format)
{
    QStringList out;
    QString section;
    auto finish = [&]() {
        // Grouping in the family's formats is a ',' anywhere before the point; the sheet
        // wants it between digit placeholders, as "#,##0".
        const qsizetype point = section.indexOf(u'.');
        const QString integer = point < 0 ? section : section.left(point);
        if (integer.contains(u',')) {
            const qsizetype first = integer.indexOf(QRegularExpression(QStringLiteral("[#0,]")));
            qsizetype last = first;
            while (last < integer.size() && QStringLiteral("#0,").contains(integer.at(last)))
                ++last;
            const auto zeros = integer.mid(first, last - first).count(u'0');
            // With "#,0.00", the run of placeholders is "#,0" with one zero, so it becomes "#,##0"
            // and the result is "#,##0.00". With "#,000" there are three zeros, which gives
            // "#,000". Text before and after the run is kept around it.
            const QString grouped
                = zeros <= 1 ? QStringLiteral("#,##0") : QStringLiteral("#,") + QString(zeros, u'0');
            section = integer.left(first) + grouped + integer.mid(last)
                + (point < 0 ? QString() : section.mid(point));
        }
        out.append(section);
        section.clear();
    };
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'' || c == u'"') {
            quoted = !quoted;
            section.append(u'"');
        } else if (c == u';' && !quoted) {
            finish();
        } else {
            section.append(c);
        }
    }
    finish();
    return out.join(u';');
}

bool ReportXlsxExporter::write(
    const Report &report, const QString &path, const ReportOutputOptions &options, QString *error, bool *written)
{
    ReportLayoutEngine engine(report);
    engine.setPrintTime(options.printTime);
    // The layout is run with the options' print time, and the laid-out pages go through the other
    // write.
    return write(engine.run(), path, options, error, written);
}

bool ReportXlsxExporter::write(const LaidOutReport &report, const QString &path, const ReportOutputOptions &options,
    QString *error, bool *written)
{
    // `written` stays false until the file is saved. It becomes true before any attempt to open
    // the file, so a failed open still reports a written file.
    if (written)
        *written = false;
    const QByteArray title = report.title.toUtf8();
    const QByteArray author = options.author.toUtf8();
    std::vector<QByteArray> imageBuffers;
    const bool saved = writeWorkbookFile(
        path,
        [&](lxw_workbook *workbook) {
            // The properties hold pointers into the UTF-8 arrays above, which live until write
            // returns. The author is also written as the company.
            lxw_doc_properties properties {};
            properties.title = const_cast<char *>(title.constData());
            properties.author = const_cast<char *>(author.constData());
            properties.company = const_cast<char *>(author.constData());
            workbook_set_properties(workbook, &properties);
            if (!options.creator.isEmpty())
                workbook_set_custom_property_string(
                    workbook, "Application", options.creator.toUtf8().constData());
            lxw_worksheet *sheet
                = workbook_add_worksheet(workbook, sheetName(report.title).toUtf8().constData());
            // A missing worksheet is reported as a memory failure so that writeWorkbookFile fails.
            return sheet ? writeCells(workbook, sheet, report, &imageBuffers)
                         : LXW_ERROR_MEMORY_MALLOC_FAILED;
        },
        error);
    if (!saved)
        return false;
    if (written)
        *written = true;
    const QFileInfo target(path);

    if (options.openSpreadsheet) {
        // The opener from the options is used when set, and the desktop one otherwise. A failed
        // open returns false with its own message, even though the workbook is saved.
        const FileOpener open = options.opener ? options.opener : desktopFileOpener();
        if (!open(target.absoluteFilePath())) {
            if (error)
                *error = QStringLiteral("A planilha \"%1\" foi gravada, mas não foi possível abri-la.")
                             .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
            return false;
        }
    }
    return true;
}

} // namespace vqt

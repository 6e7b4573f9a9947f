/*
 * Checks a report for drawing faults and turns what it finds into messages: each check returns a
 * list of findings, and the matching describe() joins them into one line per finding for a failing
 * assertion. captionsOverRules walks a report definition band by band, while the other checks read
 * laid-out pages one page at a time. fillTextColumns prepares a report for them by swapping its
 * in-memory tables for copies holding the widest values, and the code strings it returns are the
 * words wordsWiderThanTheirPlaces leaves out. It finds every master/sub-report link before it
 * replaces any table, since links are keyed by the original tables' addresses.
 */
#include "support/report_rules.h"

#include "platform/report/mem_table_data_source.h"
#include "platform/report/report_painter.h"
#include "platform/report/report_text_metrics.h"
#include "platform/report/sub_report.h"
#include "support/drawn_lines.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace vqt::test {

namespace {

// The rules an element draws: a line, or the four sides of an outlined box, each as the
// area its pen covers.
QList<QRectF> rulesOf(const ReportElement &element)
{
    // Hidden elements and those with no pen width draw no rule.
    if (!element.visible || element.lineWidth <= 0)
        return {};
    const double w = element.lineWidth;
    const QRectF &r = element.rect;
    // The rectangle's corners are the line's two ends; normalized() keeps a line drawn leftwards
    // or upwards positive in size. It is then grown by half the pen on each side: a line from (10,
    // 20) to (50, 20) with width 0.4 covers (9.8, 19.8)-(50.2, 20.2).
    if (element.kind == ReportElementKind::Line)
        return { QRectF(r.topLeft(), r.bottomRight()).normalized().adjusted(-w / 2, -w / 2, w / 2, w / 2) };
    if (element.kind != ReportElementKind::Box)
        return {};
    // Top, bottom, left and right strips, each one pen wide and centred on its side, lengthened by
    // a pen width so the corners are covered. A box (0, 0, 100, 10) with width 0.2 has the top
    // strip from (-0.1, -0.1), 100.2 wide and 0.2 tall.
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
    // A one-off laid-out item built from the label lets the same ReportPainter::textRect the
    // outputs use place the text; the text is the label's own, not a value bound from data.
    LaidOutItem item;
    item.kind = LaidOutItem::Kind::Text;
    item.rect = label.rect;
    item.text = label.text;
    item.font = label.font;
    item.alignment = label.alignment;
    item.wordWrap = label.wordWrap;
    return ReportPainter::textRect(item, dpi);
}

// Gathers the captions that come near a rule: clearance is the distance kept above and below, side
// the distance kept left and right, dpi the device the text is measured for.
struct Walk
{
    double clearance;
    double side;
    int dpi;
    std::vector<CaptionOverRule> found;

    // The path names the band by the slash-joined names of the bands and sub-reports it sits in,
    // so a finding says where to look.
    void band(const ReportBand &b, const QString &path)
    {
        const QString here = path.isEmpty() ? b.name : path + u'/' + b.name;
        // Only this band's own rules are gathered, so a label is compared with rules of its band,
        // never with those of a nested region or sub-report.
        QList<QRectF> rules;
        for (const ReportElement &e : b.elements)
            rules += rulesOf(e);
        for (const ReportElement &e : b.elements) {
            // Only visible labels with some non-blank text are checked.
            if (e.kind != ReportElementKind::Label || !e.visible || e.text.trimmed().isEmpty())
                continue;
            const QRectF text = printedText(e, dpi);
            // Each rule the grown area meets is a separate finding, so a caption over two rules
            // gives two.
            const QRectF near = text.adjusted(-side, -clearance, side, clearance);
            for (const QRectF &rule : rules) {
                if (near.intersects(rule))
                    found.push_back({ here, e.text, text, rule });
            }
        }
        // Hidden regions and sub-reports are skipped with everything inside them.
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
            // Group bands get "/group" and the group column added to the path, before band() adds
            // the band's own name.
            band(g.header, path + QStringLiteral("/group ") + g.column);
            band(g.footer, path + QStringLiteral("/group ") + g.column);
        }
        band(body.detail, path);
        band(body.summary, path);
    }

    // A sub-report's own page header and footer are checked first, then its title, groups, detail
    // and summary.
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

// A rectangle as its left, top, right and bottom with two decimals, e.g. "(1.00, 2.50)-(3.00,
// 4.00)".
QString mm(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// Newlines become "|" and anything past sixty characters is cut and marked "...", so a finding
// stays on one line.
QString oneLine(const QString &text)
{
    constexpr qsizetype kShown = 60;
    QString shown = QString(text).replace(u'\n', u'|');
    return shown.size() > kShown ? shown.left(kShown) + QStringLiteral("...") : shown;
}

// The words the statements write themselves (every status and modality of a procurement,
// the kinds of bid) and long capital words of names and objects, fifteen letters the
// longest: every text column holds them whole.
const QString kLongWords
    = QStringLiteral("EM ANDAMENTO FRACASSADA HOMOLOGADA ADJUDICADA DESERTA REVOGADA ANULADA SUSPENSA "
                     "CONCORRÊNCIA TOMADA DE PREÇOS CONVITE PREGÃO PRESENCIAL ELETRÔNICO LEILÃO CONCURSO "
                     "DISPENSA INEXIGIBILIDADE MENOR PREÇO MELHOR TÉCNICA MAIOR LANCE OU OFERTA "
                     "PREVIDENCIÁRIAS EMPREENDIMENTOS TRANSPORTADORAS ADMINISTRAÇÃO CONTRIBUIÇÕES "
                     "PARCELAMENTO COMPANHIA MUNICIPAL DE DESENVOLVIMENTO URBANO, OBRAS E SERVIÇOS DE "
                     "SANEAMENTO BÁSICO DE SANTA AURORA ");

// A code is a non-empty trimmed value with no space that is not letters alone: "A-17" and "12" are
// codes, "ADJUDICADA" and "EM ANDAMENTO" are not.
bool isCode(const QString &value)
{
    static const QRegularExpression letters(QStringLiteral("^\\p{L}+$"));
    const QString v = value.trimmed();
    return !v.isEmpty() && !v.contains(u' ') && !letters.match(v).hasMatch();
}

// The longest a code the statements print is (a CNPJ, a budget source, a process number).
constexpr int kCodeSize = 20;

// Fills a column to its size: the value trimmed and cut to length, then padded with the code piece
// or with kLongWords. For example "OBRA" at length 10 becomes "OBRA EM ANDAMENTO…"; position 10
// falls inside a word, so "OBRA EM AN" is cut back to "OBRA EM". An empty code at length 5 gives
// "01234".
QString longText(const QString &value, int length, bool code)
{
    static const QString piece = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ/-");
    QString text = value.trimmed().left(length);
    if (!code && !text.isEmpty())
        text += u' ';
    // Padding stops only once the text is longer than length, so text[length] below exists.
    while (text.size() <= length)
        text += code ? piece : kLongWords;
    // A text ends on a whole word: a word cut by the column's size is not one a statement writes.
    const bool cutInWord = text[length] != u' ' && text[length - 1] != u' ';
    text = text.left(length);
    if (!code && cutInWord) {
        const qsizetype blank = text.lastIndexOf(u' ');
        if (blank > 0)
            text = text.left(blank);
    }
    return text.trimmed();
}

// Amounts past a billion, the largest the statements print.
constexpr double kLongAmount = 999999999999.99;

// The data sets of a report, each with the columns that must keep their values.
struct LongTexts
{
    // The length given to text columns whose field declares no size.
    int unbounded;
    // Every text written to a code column, returned to the caller so these values are not counted
    // as cut words.
    QSet<QString> codes;
    // For each data source, the upper-cased columns that join a sub-report to its master; they
    // keep their values so the sub-report rows still match their master rows.
    QHash<const ReportDataSource *, QSet<QString>> linked;
    // Original table address to its filled copy, so a table used in several places is filled once
    // and every place gets the same copy.
    QHash<const ReportDataSource *, std::shared_ptr<const ReportDataSource>> filled;
    // The data sets replaced, kept alive so that no new one takes an address seen before.
    std::vector<std::shared_ptr<const ReportDataSource>> replaced;

    void findLinks(ReportBody &body)
    {
        for (ReportBand *b : bands(body))
            findLinks(*b, body.data.get());
    }
    // parent is the source a sub-report inside this band is linked to; a region passes it on
    // unchanged, while a sub-report's own bands use the sub-report's data.
    void findLinks(ReportBand &band, const ReportDataSource *parent)
    {
        for (ReportBlock &block : band.blocks) {
            if (block.region)
                findLinks(*block.region, parent);
            if (!block.subReport)
                continue;
            SubReport &sub = *block.subReport;
            // Both sides of a link are recorded: the sub-report's column under its data, the
            // master column under the parent's.
            if (!sub.linkColumn.isEmpty()) {
                linked[sub.data.get()].insert(sub.linkColumn.toUpper());
                linked[parent].insert(sub.masterColumn.toUpper());
            }
            findLinks(sub);
            if (sub.pageHeader)
                findLinks(*sub.pageHeader, sub.data.get());
            if (sub.pageFooter)
                findLinks(*sub.pageFooter, sub.data.get());
        }
    }

    // Replaces the body's source, then every element's source in its bands, recursing through
    // regions and sub-reports with their page headers and footers.
    void fill(ReportBody &body)
    {
        replace(body.data);
        for (ReportBand *b : bands(body))
            fill(*b);
    }
    void fill(ReportBand &band)
    {
        for (ReportElement &e : band.elements)
            replace(e.source);
        for (ReportBlock &block : band.blocks) {
            if (block.region)
                fill(*block.region);
            if (!block.subReport)
                continue;
            fill(*block.subReport);
            if (block.subReport->pageHeader)
                fill(*block.subReport->pageHeader);
            if (block.subReport->pageFooter)
                fill(*block.subReport->pageFooter);
        }
    }

    void replace(std::shared_ptr<const ReportDataSource> &data)
    {
        // Sources that are not in-memory tables are left as they are.
        const auto *table = dynamic_cast<const MemTableDataSource *>(data.get());
        if (!table)
            return;
        if (!filled.contains(table)) {
            const QStringList columns = table->columnNames();
            auto rows = std::make_shared<MemoryDataSource>(columns);
            const QSet<QString> keep = linked.value(table);
            // A column of codes holds codes in every row; one left empty in every row is a
            // code's when it is as short as codes are.
            QSet<QString> codeColumns;
            // A text column is a code column when every non-empty value is a code; when every row
            // is empty, when its declared size is 1 to 20. So "A-17" with "" is code, "A-17" with
            // "OBRA" is not, and an empty column of size 14 is code but one of size 60 is not.
            for (const FieldDef &f : table->fields()) {
                bool any = false;
                bool code = true;
                for (int r = 0; r < table->rowCount(); ++r) {
                    const QString value = table->value(r, f.name).toString().trimmed();
                    any = any || !value.isEmpty();
                    code = code && (value.isEmpty() || isCode(value));
                }
                if (f.isText() && (any ? code : f.size > 0 && f.size <= kCodeSize))
                    codeColumns.insert(f.name);
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                QVariantList row;
                for (const FieldDef &f : table->fields()) {
                    // Link columns keep their value; any double becomes kLongAmount; other
                    // non-text values such as dates are kept; text is filled to its size.
                    const QVariant value = table->value(r, f.name);
                    if (keep.contains(f.name.toUpper()))
                        row << value;
                    else if (value.metaType().id() == QMetaType::Double)
                        row << kLongAmount;
                    else if (!f.isText())
                        row << value;
                    else {
                        const QString text = longText(
                            value.toString(), f.size > 0 ? f.size : unbounded, codeColumns.contains(f.name));
                        if (codeColumns.contains(f.name))
                            codes.insert(text);
                        row << text;
                    }
                }
                rows->addRow(row);
            }
            filled.insert(table, rows);
        }
        // Each place that referred to the old table is pointed at the same copy.
        replaced.push_back(data);
        data = filled.value(table);
    }

    static QList<ReportBand *> bands(ReportBody &body)
    {
        // Title, detail and summary, then every group's header and footer; page header and footer
        // are left to the callers.
        QList<ReportBand *> out { &body.title, &body.detail, &body.summary };
        for (ReportGroup &g : body.groups)
            out << &g.header << &g.footer;
        return out;
    }
};

} // namespace

QSet<QString> fillTextColumns(Report &report, int unbounded)
{
    // Every link is recorded before any table is replaced, since replace looks links up by the
    // original table's address.
    LongTexts texts { unbounded, {}, {}, {}, {} };
    texts.findLinks(report);
    texts.findLinks(report.pageHeader, report.data.get());
    texts.findLinks(report.pageFooter, report.data.get());
    texts.fill(report);
    texts.fill(report.pageHeader);
    texts.fill(report.pageFooter);
    // The amounts the statement's code works out and hands over as variables too.
    for (auto it = report.variables().cbegin(); it != report.variables().cend(); ++it) {
        if (it.value().metaType().id() == QMetaType::Double)
            report.setVariable(it.key(), kLongAmount);
    }
    return texts.codes;
}

// Copies the report's main table with one column, matched without regard to case, set to value in
// row `row` only, or in every row when row is negative. Nothing changes when the main source is
// not an in-memory table; other sources are untouched.
void setColumn(Report &report, const QString &column, const QVariant &value, int row)
{
    auto *table = dynamic_cast<const MemTableDataSource *>(report.data.get());
    if (!table)
        return;
    const QStringList columns = table->columnNames();
    auto rows = std::make_shared<MemoryDataSource>(columns);
    for (int r = 0; r < table->rowCount(); ++r) {
        QVariantList values;
        for (const QString &c : columns)
            values << (c.compare(column, Qt::CaseInsensitive) == 0 && (row < 0 || row == r)
                    ? value
                    : table->value(r, c));
        rows->addRow(values);
    }
    report.data = rows;
}

std::vector<CaptionOverRule> captionsOverRules(
    const Report &report, double clearance, int dpi, double sideClearance)
{
    // A negative sideClearance means the sides keep the same distance as above and below.
    Walk walk { clearance, sideClearance < 0 ? clearance : sideClearance, dpi, {} };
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

namespace {

// Where a text falls, its lines a line spacing of the layout apart as every output draws
// them, the last at least the device's line spacing tall.
QRectF spacedText(const LaidOutItem &item, int dpi)
{
    // The height is raised, never lowered, to (lines - 1) times the layout's spacing plus the
    // device's spacing: three lines with 4.2 and 4.5 need 12.9. No lines counts as one.
    QRectF text = ReportPainter::textRect(item, dpi);
    const ReportFont font = item.paintedFont();
    const double lines = double(std::max<qsizetype>(1, item.lines.size()));
    const double height
        = (lines - 1) * ReportTextMetrics::lineSpacing(font) + ReportTextMetrics::lineSpacing(font, dpi);
    if (text.height() < height)
        text.setHeight(height);
    return text;
}

} // namespace

// Pairs of non-blank texts on one page whose spaced areas come closer than the clearances. Each
// pair is tested once (j after i); growing only the first area by the clearances is enough because
// the growth is the same on both sides. Pages are numbered from 1.
std::vector<TextsMeeting> textsMeeting(
    const LaidOutReport &pages, double clearance, int dpi, double sideClearance)
{
    const double side = sideClearance < 0 ? clearance : sideClearance;
    std::vector<TextsMeeting> found;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        std::vector<std::pair<const LaidOutItem *, QRectF>> texts;
        for (const LaidOutItem &item : pages.pages[p].items) {
            if (item.kind == LaidOutItem::Kind::Text && !item.text.trimmed().isEmpty())
                texts.emplace_back(&item, spacedText(item, dpi));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QRectF near = texts[i].second.adjusted(-side, -clearance, side, clearance);
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (near.intersects(texts[j].second))
                    found.push_back({ int(p) + 1, texts[i].first->text, texts[i].second, texts[j].first->text,
                        texts[j].second });
            }
        }
    }
    return found;
}

std::vector<CaptionOverRule> textsThroughRules(const LaidOutReport &pages, int dpi)
{
    std::vector<CaptionOverRule> found;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        QList<QRectF> rules;
        for (const LaidOutItem &item : pages.pages[p].items) {
            // Lines and boxes become elements so rulesOf gives their pen areas; every other item
            // is passed as a label, for which rulesOf gives nothing.
            ReportElement e;
            e.kind = item.kind == LaidOutItem::Kind::Line ? ReportElementKind::Line
                : item.kind == LaidOutItem::Kind::Box     ? ReportElementKind::Box
                                                          : ReportElementKind::Label;
            e.rect = item.rect;
            e.lineWidth = item.lineWidth;
            rules += rulesOf(e);
        }
        for (const LaidOutItem &item : pages.pages[p].items) {
            if (item.kind != LaidOutItem::Kind::Text || item.text.trimmed().isEmpty())
                continue;
            constexpr double kMmPerPoint = 25.4 / 72;
            // The text area loses a fifth of the font size at top and bottom, the blank above and
            // below the glyphs: at 10 pt that is 10 × 0.3528 / 5 ≈ 0.71 mm each side, so a rule
            // touching only that blank is not reported.
            const double blank = item.font.pointSize * kMmPerPoint / 5;
            const QRectF text = ReportPainter::textRect(item, dpi);
            const QRectF inner = text.adjusted(0, blank, 0, -blank);
            for (const QRectF &rule : rules) {
                if (inner.intersects(rule))
                    found.push_back({ QStringLiteral("page %1").arg(p + 1), item.text, text, rule });
            }
        }
    }
    return found;
}

// For wrapped texts only, each blank-separated word is measured alone on an area far wider than
// any page, left aligned, and reported when wider than its item's place. Words found in codes are
// passed over.
std::vector<WordCut> wordsWiderThanTheirPlaces(
    const LaidOutReport &pages, int dpi, const QSet<QString> &codes)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<WordCut> found;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        for (const LaidOutItem &item : pages.pages[p].items) {
            if (item.kind != LaidOutItem::Kind::Text || !item.wordWrap)
                continue;
            for (const QString &word : item.text.split(blanks, Qt::SkipEmptyParts)) {
                if (codes.contains(word))
                    continue;
                const double width
                    = ReportTextMetrics::textRect(word, item.font, QRectF(0, 0, 1e4, 100), Qt::AlignLeft, dpi)
                          .width();
                if (width > item.rect.width() + 1e-6)
                    found.push_back({ int(p) + 1, word, item.text, width, item.rect.width() });
            }
        }
    }
    return found;
}

std::vector<LineOut> linesOutOfTheirPlaces(const LaidOutReport &pages, int dpi, double tolerance)
{
    std::vector<LineOut> found;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        for (const LaidOutItem &item : pages.pages[p].items) {
            // Items holding a value are figures; they are checked, like confined or wrapped texts,
            // while other texts are not.
            const bool figure = item.value.isValid();
            if (item.kind != LaidOutItem::Kind::Text || (!figure && !item.confined && !item.wordWrap))
                continue;
            // Every character of the text is on one of the lines drawn.
            if (withoutBlanks(item.lines.join(QString())) != withoutBlanks(item.text))
                found.push_back({ int(p) + 1, item.lines.join(u'|'), item.text, 0, item.rect.width() });
            if (figure && item.lines.size() != 1)
                found.push_back({ int(p) + 1, item.lines.join(u'|'), item.text, 0, item.rect.width() });
            // A wrapped text that is not confined may reach past its place only with a word.
            for (const QString &line : item.lines) {
                if (!figure && !item.confined && !line.contains(u' '))
                    continue;
                // Measured with the painted font, the one the lines were drawn in; tolerance
                // allows rounding past the place's width.
                const double width = ReportTextMetrics::lineWidth(line, item.paintedFont(), dpi);
                if (width > item.rect.width() + tolerance)
                    found.push_back({ int(p) + 1, line, item.text, width, item.rect.width() });
            }
        }
    }
    return found;
}

// One line per finding, with the line and the place widths given to two decimals.
QString describe(const std::vector<LineOut> &found)
{
    QStringList lines;
    for (const LineOut &f : found)
        lines << QStringLiteral("page %1: \"%2\" of \"%3\" is %4 mm wide, its place %5 mm")
                     .arg(f.page)
                     .arg(oneLine(f.line), oneLine(f.text))
                     .arg(f.lineWidth, 0, 'f', 2)
                     .arg(f.placeWidth, 0, 'f', 2);
    return lines.join(u'\n');
}

QString describe(const std::vector<WordCut> &found)
{
    QStringList lines;
    for (const WordCut &f : found)
        lines << QStringLiteral("page %1: \"%2\" of \"%3\" is %4 mm wide, its place %5 mm")
                     .arg(f.page)
                     .arg(f.word, oneLine(f.text))
                     .arg(f.wordWidth, 0, 'f', 2)
                     .arg(f.placeWidth, 0, 'f', 2);
    return lines.join(u'\n');
}

// One line per pair, each text shortened by oneLine and placed by its rectangle.
QString describe(const std::vector<TextsMeeting> &found)
{
    QStringList lines;
    for (const TextsMeeting &f : found)
        lines << QStringLiteral("page %1: \"%2\" at %3 meets \"%4\" at %5")
                     .arg(f.page)
                     .arg(oneLine(f.first), mm(f.firstRect), oneLine(f.second), mm(f.secondRect));
    return lines.join(u'\n');
}

std::vector<ItemBeyondThePage> itemsBeyondThePage(const LaidOutReport &pages, int dpi)
{
    // Rounding of millimetres to the device's units.
    constexpr double kTolerance = 0.001;
    std::vector<ItemBeyondThePage> found;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        const LaidOutPage &page = pages.pages[p];
        // Positions are measured from the top-left of the margins, so the paper begins at minus
        // the left and top margins: A4 with 10 mm margins gives (-10, -10)-(200, 287).
        const QRectF full = page.layout.fullRect(QPageLayout::Millimeter);
        const QMarginsF margins = page.layout.margins(QPageLayout::Millimeter);
        const QRectF paper(-margins.left(), -margins.top(), full.width(), full.height());
        QRectF body = paper;
        body.setBottom(page.bodyBottom);
        for (const LaidOutItem &item : page.items) {
            const bool text = item.kind == LaidOutItem::Kind::Text;
            if (text && item.text.trimmed().isEmpty())
                continue;
            const QRectF rect = text ? spacedText(item, dpi) : item.rect.normalized();
            // Items of the body must stay above bodyBottom; items of other areas only on the
            // paper.
            const QRectF room = item.area == ReportArea::Body ? body : paper;
            // Compared side by side: a rule is a rectangle with no height or width.
            if (rect.left() < room.left() - kTolerance || rect.right() > room.right() + kTolerance
                || rect.top() < room.top() - kTolerance || rect.bottom() > room.bottom() + kTolerance)
                found.push_back({ int(p) + 1, text ? item.text : QStringLiteral("rule"), rect, room });
        }
    }
    return found;
}

// One line per item, naming "rule" for lines and boxes, with the item's rectangle and the room it
// left.
QString describe(const std::vector<ItemBeyondThePage> &found)
{
    QStringList lines;
    for (const ItemBeyondThePage &f : found)
        lines << QStringLiteral("page %1: \"%2\" at %3 beyond %4")
                     .arg(f.page)
                     .arg(oneLine(f.text), mm(f.rect), mm(f.room));
    return lines.join(u'\n');
}

} // namespace vqt::test

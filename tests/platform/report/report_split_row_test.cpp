// A row taller than a page's body goes on over the next pages between the lines of its
// wrapped texts, each text in its own column, with nothing lost or drawn past the body; the
// layout reports what it cannot print as asked (a line taller than a page, a field its data
// lacks, a text with no width).
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/report_text_metrics.h"
#include "platform/report/report_xlsx_exporter.h"
#include "platform/report/sub_report.h"
#include "report_test_support.h"
#include "support/drawn_lines.h"
#include "support/report_rules.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// The columns of the notes table: number, text, a second text, amount.
constexpr double kSplitNumberLeft = 0.5;
constexpr double kSplitTextLeft = 20.5;
constexpr double kSplitOtherLeft = 70.5;
constexpr double kSplitWidth = 130;

QString splitLines(const QString &word, int count, const QString &last = {})
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(word).arg(i, 2, 10, QLatin1Char('0'));
    if (!last.isEmpty())
        lines << last;
    return lines.join(u'\n');
}

// Notes on a small page (150 x 100 mm, 10 mm margins: a body of 62 mm under a 12 mm header
// and over a 6 mm footer), each row framed, its columns ruled, a rule under it. Before the
// rows, a title `before` mm tall.
Report splitNotesReport(const QString &tall, const QString &other, double before = 0)
{
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "NUMERO", "TEXTO", "OUTRO", "VALOR" });
    rows->addRow({ "N1", "PRIMEIRA NOTA", "", 10.0 });
    rows->addRow({ "N2", tall, other, 1234.5 });
    rows->addRow({ "N3", "TERCEIRA NOTA", "", 3.0 });
    Report report(QStringLiteral("Notas"));
    report.page.customSize = QSizeF(150, 100);
    report.data = rows;
    report.pageHeader.height = 12;
    report.pageHeader.addLabel({ 0, 0, kSplitWidth, 5 }, QStringLiteral("NOTAS")).setBold();
    report.pageHeader.addBox({ 0, 6, kSplitWidth, 5 });
    report.pageHeader.addLabel({ 21, 6.5, 48, 4 }, QStringLiteral("Texto da nota"));
    report.pageFooter.height = 6;
    report.pageFooter.addSystem({ 0, 1, kSplitWidth, 4 }, ReportSystemValue::PageNOfM)
        .setAlignment(ReportAlignment::Right);
    // The last row on the page.
    report.pageFooter.addField({ 0, 1, 20, 4 }, "NUMERO").setName("ultima");
    report.title.height = before;
    ReportBand &d = report.detail;
    d.height = 5;
    d.addBox({ 0, 0, kSplitWidth, 5 }).setName("moldura");
    for (const double x : { 20.0, 70.0, 100.0 })
        d.addLine({ x, 0, 0, 5 });
    d.addField({ kSplitNumberLeft, 0.5, 19, 4 }, "NUMERO");
    d.addField({ kSplitTextLeft, 0.5, 49, 4 }, "TEXTO").setWordWrap().setConfined();
    d.addField({ kSplitOtherLeft, 0.5, 29, 4 }, "OUTRO").setWordWrap().setConfined();
    d.addField({ 100.5, 0.5, 29, 4 }, "VALOR", test::kMoney).setAlignment(ReportAlignment::Right);
    d.addLine({ 0, 5, kSplitWidth, 0 }).setFollowsBottom();
    return report;
}

LaidOutReport splitLayOut(const Report &report)
{
    ReportLayoutEngine engine(report);
    engine.setPrintTime(QDateTime(QDate(2024, 2, 29), QTime(10, 30)));
    return engine.run();
}

// The lines a column of the body draws, page by page.
std::vector<QStringList> splitColumnLines(const LaidOutReport &laid, double left)
{
    std::vector<QStringList> pages;
    for (const LaidOutPage &page : laid.pages) {
        QStringList lines;
        for (const LaidOutItem &item : page.items) {
            if (item.kind == LaidOutItem::Kind::Text && item.area == ReportArea::Body
                && qFuzzyCompare(item.rect.left(), left) && !item.text.isEmpty())
                lines << item.lines;
        }
        pages.push_back(lines);
    }
    return pages;
}

QStringList splitJoined(const std::vector<QStringList> &pages)
{
    QStringList all;
    for (const QStringList &page : pages)
        all << page;
    return all;
}

// Sixty lines of one note and twenty-five of its second text over four pages: every line once,
// in order, each text in its own column; the number and amount once, on the first part; the
// page header on every page; the row's frame, column rules and the rule under it on every
// part; nothing past the body; the note after it below its last part.
TEST(SplitRow, TallRowGoesOnOverPagesWithNothingLost)
{
    const QString tall = splitLines(QStringLiteral("LINHA"), 59, QStringLiteral("ULTIMA LINHA DA NOTA."));
    const QString other = splitLines(QStringLiteral("OUTRA"), 25);
    const Report report = splitNotesReport(tall, other);
    const LaidOutReport laid = splitLayOut(report);
    EXPECT_TRUE(laid.errors.isEmpty()) << laid.errors.join(u'\n').toStdString();
    ASSERT_GE(laid.pages.size(), 4u);

    const std::vector<QStringList> texts = splitColumnLines(laid, kSplitTextLeft);
    EXPECT_EQ(splitJoined(texts),
        QStringList { "PRIMEIRA NOTA" } + tall.split(u'\n') + QStringList { "TERCEIRA NOTA" });
    EXPECT_EQ(splitJoined(splitColumnLines(laid, kSplitOtherLeft)), other.split(u'\n'));
    // The row starts on the first page, under the first note, and every page holds some of it.
    ASSERT_GE(texts[0].size(), 2);
    EXPECT_EQ(texts[0][1], "LINHA 01");
    for (const QStringList &page : texts)
        EXPECT_FALSE(page.isEmpty());
    EXPECT_EQ(texts.back().mid(texts.back().size() - 2),
        (QStringList { "ULTIMA LINHA DA NOTA.", "TERCEIRA NOTA" }));
    EXPECT_EQ(splitColumnLines(laid, kSplitNumberLeft)[0], (QStringList { "N1", "N2" }));
    EXPECT_EQ(splitJoined(splitColumnLines(laid, kSplitNumberLeft)), (QStringList { "N1", "N2", "N3" }));

    // The whole note once for the spreadsheet and searches.
    EXPECT_EQ(laid.texts().count(tall), 1);
    EXPECT_FALSE(laid.texts().contains(QStringLiteral("LINHA 30")));

    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        const LaidOutPage &page = laid.pages[p];
        QStringList header;
        QString footerRow;
        double lastBottom = 0;
        for (const LaidOutItem &item : page.items) {
            if (item.area == ReportArea::PageHeader && item.kind == LaidOutItem::Kind::Text)
                header << item.text;
            if (item.elementName == "ultima")
                footerRow = item.text;
            if (item.area == ReportArea::Body)
                lastBottom = std::max(lastBottom, item.rect.bottom());
        }
        EXPECT_EQ(header, (QStringList { "NOTAS", "Texto da nota" })) << "page " << p + 1;
        // Every page but the last ends inside the tall row; the last ends with the third.
        EXPECT_EQ(footerRow, p + 1 < laid.pages.size() ? "N2" : "N3") << "page " << p + 1;
        // Each framed part has its three column rules as tall as the frame and a rule under it.
        int frames = 0;
        for (const LaidOutItem &frame : page.items) {
            if (frame.elementName != "moldura")
                continue;
            ++frames;
            int rules = 0;
            bool ruleUnder = false;
            for (const LaidOutItem &item : page.items) {
                if (item.kind != LaidOutItem::Kind::Line)
                    continue;
                if (item.rect.width() == 0 && qFuzzyCompare(item.rect.top() + 1, frame.rect.top() + 1)
                    && qFuzzyCompare(item.rect.bottom() + 1, frame.rect.bottom() + 1))
                    ++rules;
                if (item.rect.height() == 0 && qFuzzyCompare(item.rect.top() + 1, frame.rect.bottom() + 1))
                    ruleUnder = true;
            }
            EXPECT_EQ(rules, 3) << "page " << p + 1;
            EXPECT_TRUE(ruleUnder) << "page " << p + 1;
            // A part of the row ends below its last line.
            EXPECT_LE(frame.rect.bottom(), page.bodyBottom + 1e-6);
        }
        EXPECT_GE(frames, 1) << "page " << p + 1;
        EXPECT_LE(lastBottom, page.bodyBottom + 1e-6) << "page " << p + 1;
    }
    for (const int dpi : { 0, ReportTextMetrics::screenDpi() }) {
        const auto beyond = test::itemsBeyondThePage(laid, dpi);
        EXPECT_TRUE(beyond.empty()) << test::describe(beyond).toStdString();
        const auto out = test::linesOutOfTheirPlaces(laid, dpi, dpi == 0 ? 0.0 : 0.27);
        EXPECT_TRUE(out.empty()) << test::describe(out).toStdString();
    }
}

// The preview, the PDF and the printer draw the same parts on the same pages; the PDF holds
// every line of each page in the order drawn; the spreadsheet has the note once, whole.
TEST(SplitRow, EveryOutputShowsTheSamePartsAndTheSheetTheWholeText)
{
    const QString tall = splitLines(QStringLiteral("LINHA"), 59, QStringLiteral("ULTIMA LINHA DA NOTA."));
    const Report report = splitNotesReport(tall, splitLines(QStringLiteral("OUTRA"), 25));
    const LaidOutReport laid = splitLayOut(report);
    const std::vector<QStringList> drawn = test::drawnLines(laid, ReportTextMetrics::screenDpi());
    EXPECT_EQ(drawn, test::drawnLines(laid, 1200));
    ASSERT_EQ(drawn.size(), laid.pages.size());

    QTemporaryDir dir;
    ReportOutputOptions options;
    const QString pdf = dir.filePath("notas.pdf");
    ASSERT_TRUE(ReportPdfWriter::write(laid, pdf, options));
    const test::PdfText text = test::pdfText(pdf, true);
    if (!text.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList missing = test::linesMissingFromPdf(text.text, drawn);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    EXPECT_TRUE(text.text.contains(QStringLiteral("ULTIMA LINHA DA NOTA.")));

    const QString xlsx = dir.filePath("notas.xlsx");
    options.openSpreadsheet = false;
    QString error;
    ASSERT_TRUE(ReportXlsxExporter::write(laid, xlsx, options, &error)) << error.toStdString();
    const test::Sheet sheet = test::readSheet(xlsx);
    if (!sheet.toolFound)
        GTEST_SKIP() << "unzip is not installed";
    EXPECT_EQ(sheet.count(tall), 1);
    EXPECT_EQ(sheet.count(QStringLiteral("ULTIMA LINHA DA NOTA.")), 0);
}

struct SplitStartCase
{
    const char *name;
    double before; // mm the title takes before the rows
    int lines; // of the tall note
    int startPage; // where its first line prints, from 0
    bool split; // whether it goes on over pages
};

void PrintTo(const SplitStartCase &c, std::ostream *out)
{
    *out << c.name;
}

class SplitStart : public ::testing::TestWithParam<SplitStartCase>
{
};

// Where a tall row starts: on its page when the number, the amount and a line of each text
// fit there; else on a fresh page; a row that fits on a fresh page moves there whole.
TEST_P(SplitStart, StartsWhereItsFirstLinesFit)
{
    const SplitStartCase &c = GetParam();
    const QString tall = splitLines(QStringLiteral("LINHA"), c.lines);
    const LaidOutReport laid = splitLayOut(splitNotesReport(tall, QStringLiteral("OUTRA"), c.before));
    EXPECT_TRUE(laid.errors.isEmpty()) << laid.errors.join(u'\n').toStdString();
    const std::vector<QStringList> texts = splitColumnLines(laid, kSplitTextLeft);
    int start = -1;
    int parts = 0;
    for (std::size_t p = 0; p < texts.size() && start < 0; ++p) {
        if (texts[p].contains(QStringLiteral("LINHA 01")))
            start = int(p);
    }
    EXPECT_EQ(start, c.startPage);
    for (const LaidOutPage &page : laid.pages) {
        for (const LaidOutItem &item : page.items)
            parts += item.continued ? 1 : 0;
    }
    EXPECT_EQ(parts > 0, c.split);
    EXPECT_EQ(splitJoined(texts),
        QStringList { "PRIMEIRA NOTA" } + tall.split(u'\n') + QStringList { "TERCEIRA NOTA" });
    const auto beyond = test::itemsBeyondThePage(laid);
    EXPECT_TRUE(beyond.empty()) << test::describe(beyond).toStdString();
}

// The body is 62 mm; the first note takes about 5 mm and a line of the tall one with its
// insets about 4.5 mm.
const SplitStartCase kSplitStartCases[] = {
    { "FirstLinesFitBelowTheTitle", 40, 40, 0, true },
    { "NoLineFitsBelowTheTitle", 54, 40, 1, true },
    { "FitsOnAFreshPageAndMovesWhole", 30, 12, 1, false },
    { "FitsWhereItIs", 0, 12, 0, false },
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitStart, ::testing::ValuesIn(kSplitStartCases),
    [](const ::testing::TestParamInfo<SplitStartCase> &param) { return std::string(param.param.name); });

// A line taller than a page's body cannot be split: it prints all the same and the layout
// says so; the run ends and nothing after it is lost.
TEST(SplitRow, LineTallerThanAPageIsALayoutError)
{
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "TEXTO" });
    rows->addRow({ QStringLiteral("ENORME\nENORME") });
    rows->addRow({ QStringLiteral("DEPOIS") });
    Report report(QStringLiteral("Enorme"));
    report.page.customSize = QSizeF(80, 40); // a body of 20 mm
    report.data = rows;
    report.detail.height = 5;
    report.detail.addField({ 0, 0, 60, 5 }, "TEXTO").setWordWrap().setFont(90);
    const LaidOutReport laid = splitLayOut(report);
    // Each line of the tall note, and the one-line note after it, too tall for the page.
    EXPECT_EQ(laid.errors,
        (QStringList { "Uma linha de \"ENORME ENORME\" é mais alta que a página.",
            "Uma linha de \"ENORME ENORME\" é mais alta que a página.",
            "Uma linha de \"DEPOIS\" é mais alta que a página." }));
    EXPECT_EQ(splitJoined(splitColumnLines(laid, 0)), (QStringList { "ENORME", "ENORME", "DEPOIS" }));
    EXPECT_FALSE(test::itemsBeyondThePage(laid).empty());
}

// A wrapped text grows its row: the row's frame, its column rules and shading grow with it; a
// rule under the row stays under it; a short rule stays as drawn.
TEST(SplitRow, FramesAndColumnRulesGrowWithTheRow)
{
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "TEXTO" });
    rows->addRow({ QStringLiteral("UM\nDOIS\nTRES\nQUATRO") });
    Report report(QStringLiteral("Regras"));
    report.data = rows;
    ReportBand &d = report.detail;
    d.height = 5;
    d.addBox({ 0, 0, 100, 5 }).setName("moldura");
    d.addBox({ 0, 0, 20, 5 }).setName("sombra").setFill(Qt::lightGray).setLineWidth(0);
    d.addLine({ 50, 0, 0, 5 }).setName("coluna");
    d.addLine({ 60, 1, 0, 2 }).setName("curta");
    d.addLine({ 0, 5, 100, 0 }).setName("sob").setFollowsBottom();
    d.addField({ 20.5, 0.5, 29, 4 }, "TEXTO").setName("texto").setWordWrap();
    const LaidOutReport laid = splitLayOut(report);
    ASSERT_EQ(laid.pages.size(), 1u);
    QHash<QString, QRectF> at;
    for (const LaidOutItem &item : laid.pages[0].items)
        at.insert(item.elementName, item.rect);
    const double bottom = at["sob"].top();
    EXPECT_GT(bottom, 12.0);
    EXPECT_GE(bottom, at["texto"].bottom());
    for (const char *rule : { "moldura", "sombra", "coluna" }) {
        EXPECT_DOUBLE_EQ(at[rule].top(), 0) << rule;
        EXPECT_DOUBLE_EQ(at[rule].bottom(), bottom) << rule;
    }
    EXPECT_EQ(at["curta"], QRectF(60, 1, 0, 2));
}

struct FieldCheckCase
{
    const char *name;
    std::function<void(Report &)> change;
    const char *error; // a text the error holds; empty: none
};

void PrintTo(const FieldCheckCase &c, std::ostream *out)
{
    *out << c.name;
}

class FieldCheck : public ::testing::TestWithParam<FieldCheckCase>
{
};

// A field, sum or image naming a column its rows lack, and a text with no width, are layout
// errors: a misspelt column would print blanks and zero totals without a word.
TEST_P(FieldCheck, ColumnsTheRowsLackAndTextsWithoutWidthAreErrors)
{
    const FieldCheckCase &c = GetParam();
    Report report = test::twoGroupReport(test::commitmentRows());
    auto entity = std::make_shared<MemoryDataSource>(QStringList { "NOME" });
    entity->addRow({ "PREFEITURA" });
    report.title.addField({ 100, 0, 50, 5 }, "NOME").setSource(entity);
    auto payments = std::make_shared<MemoryDataSource>(QStringList { "ORGAO", "PAGO" });
    SubReport &sub = report.summary.addSubReport(QStringLiteral("pagamentos"), payments);
    sub.detail.height = 5;
    sub.detail.addField({ 0, 0, 50, 5 }, "PAGO");
    c.change(report);
    const LaidOutReport laid = splitLayOut(report);
    if (QString::fromUtf8(c.error).isEmpty()) {
        EXPECT_TRUE(laid.errors.isEmpty()) << laid.errors.join(u'\n').toStdString();
    } else {
        ASSERT_EQ(laid.errors.size(), 1) << laid.errors.join(u'\n').toStdString();
        EXPECT_TRUE(laid.errors[0].contains(QString::fromUtf8(c.error))) << laid.errors[0].toStdString();
    }
}

const FieldCheckCase kFieldCheckCases[] = {
    { "EveryColumnKnown",
        [](Report &r) {
            r.detail.addField({ 0, 0, 10, 5 }, "descricao");
        },
        "" },
    { "MisspeltDetailField",
        [](Report &r) {
            r.detail.addField({ 0, 0, 10, 5 }, "DESCRICOA");
        },
        "\"DESCRICOA\"" },
    { "MisspeltSum",
        [](Report &r) {
            r.summary.addSum({ 0, 0, 10, 5 }, "VALRO");
        },
        "\"VALRO\"" },
    { "MisspeltPageHeaderField",
        [](Report &r) {
            r.pageHeader.addField({ 0, 0, 10, 5 }, "ANNO");
        },
        "\"ANNO\"" },
    { "OtherDataSetsColumn",
        [](Report &r) {
            r.title.addField({ 0, 0, 10, 5 }, "VALOR")
                .setSource(std::make_shared<MemoryDataSource>(QStringList { "X" }));
        },
        "\"VALOR\"" },
    { "SubReportReadsItsOwnRows",
        [](Report &r) {
            r.findSubReport("pagamentos")->detail.addField({ 0, 0, 10, 5 }, "VALOR");
        },
        "\"VALOR\"" },
    { "HiddenElementNotChecked",
        [](Report &r) {
            r.detail.addField({ 0, 0, 10, 5 }, "DESCRICOA").setVisible(false);
        },
        "" },
    { "TextWithoutWidth",
        [](Report &r) {
            r.summary.addSum({ 10, 0, 0, 5 }, "VALOR").setName("total");
        },
        "\"total\" não tem largura" },
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldCheck, ::testing::ValuesIn(kFieldCheckCases),
    [](const ::testing::TestParamInfo<FieldCheckCase> &param) { return std::string(param.param.name); });

} // namespace
} // namespace vqt

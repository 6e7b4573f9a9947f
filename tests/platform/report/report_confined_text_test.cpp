// Texts kept within their places, nothing of them cut: a confined field wraps between words
// inside its column (a word wider than the column, such as a code, broken inside as a last
// resort) and grows its row; a confined text on one line prints smaller to fit; figures are
// never broken and print smaller where their place cannot hold them; a rule under a row
// follows the row's bottom; the spreadsheet keeps the whole value and its size.
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/report_text_metrics.h"
#include "platform/report/report_xlsx_exporter.h"
#include "report_test_support.h"
#include "support/drawn_lines.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

const QString kLongName
    = QStringLiteral("COMPANHIA MUNICIPAL DE DESENVOLVIMENTO URBANO E SANEAMENTO DE SANTA AURORA LTDA");
const QString kLongCode = QStringLiteral("PROCESSO-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Rows of a creditor, a process number and an amount, the amount in the column next to the
// names; `confined` keeps the names and codes in their columns.
Report creditorsReport(bool confined)
{
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "NOME", "PROCESSO", "VALOR", "DATA" });
    rows->addRow({ kLongName, kLongCode, 1234567.89, QDate(2021, 1, 20) });
    rows->addRow(
        { QStringLiteral("PAPELARIA SÃO JOSÉ ME"), QStringLiteral("12/2021"), 10.5, QDate(2021, 2, 1) });
    Report report(QStringLiteral("Credores"));
    report.page = ReportPageSetup::a4Portrait();
    report.data = rows;
    ReportBand &d = report.detail;
    d.height = 4;
    d.addField({ 0.3, 0.3, 39.4, 3.5 }, "NOME")
        .setFont(7)
        .setName("nome")
        .setWordWrap()
        .setConfined(confined);
    d.addField({ 40.3, 0.3, 19.4, 3.5 }, "PROCESSO")
        .setFont(7)
        .setName("processo")
        .setWordWrap()
        .setConfined(confined);
    d.addField({ 60.3, 0.3, 9.4, 3.5 }, "VALOR", test::kMoney)
        .setFont(7)
        .setName("valor")
        .setAlignment(ReportAlignment::Right)
        .setWordWrap()
        .setConfined(confined);
    d.addField({ 70.3, 0.3, 8, 3.5 }, "DATA", "dd/mm/yyyy").setFont(7).setName("data").setConfined(confined);
    d.addLine({ 0, 4, 80, 0 }).setName("regra").setFollowsBottom(confined);
    return report;
}

std::vector<const LaidOutItem *> named(const LaidOutReport &laid, const QString &name)
{
    std::vector<const LaidOutItem *> out;
    for (const LaidOutItem &item : laid.pages.at(0).items) {
        if (item.elementName == name)
            out.push_back(&item);
    }
    return out;
}

TEST(ConfinedText, NamesAndCodesWrapWithinTheirColumnsAndGrowTheirRows)
{
    const LaidOutReport loose = ReportLayoutEngine(creditorsReport(false)).run();
    const LaidOutReport kept = ReportLayoutEngine(creditorsReport(true)).run();
    // Without it the code, one word, runs over the amount's column.
    const LaidOutItem *looseCode = named(loose, "processo").at(0);
    EXPECT_GT(ReportPainter::textRect(*looseCode).right(), looseCode->rect.right() + 5);

    const auto names = named(kept, "nome");
    const auto codes = named(kept, "processo");
    ASSERT_EQ(names.size(), 2u);
    ASSERT_EQ(codes.size(), 2u);
    for (const int dpi : { 0, ReportTextMetrics::screenDpi() }) {
        for (const LaidOutItem *item : { names[0], codes[0] }) {
            const QRectF text = ReportPainter::textRect(*item, dpi);
            EXPECT_GE(text.left(), item->rect.left() - 1e-6) << dpi;
            EXPECT_LE(text.right(), item->rect.right() + 1e-6) << dpi << " " << item->text.toStdString();
            // The row grew to hold every line, at the PDF's and at the preview's resolution.
            EXPECT_LE(text.bottom(), item->rect.bottom() + 1e-6) << dpi << " " << item->text.toStdString();
            EXPECT_GE(names[1]->rect.top(), text.bottom()) << dpi;
        }
    }
    // The code, one word wider than its column, is broken at the column's edge: every
    // character is on one of its lines, none past the column.
    EXPECT_GT(codes[0]->lines.size(), 1);
    EXPECT_EQ(codes[0]->lines.join(QString()), kLongCode);
    EXPECT_EQ(codes[1]->lines, QStringList({ "12/2021" }));
    EXPECT_EQ(names[0]->lines.join(u' '), kLongName);

    // Figures are never broken: the amount and the date too wide for their columns print
    // whole on one line, smaller, within their places; the spreadsheet keeps their size.
    for (const char *figure : { "valor", "data" }) {
        const LaidOutItem *item = named(kept, figure).at(0);
        EXPECT_FALSE(item->confined) << figure;
        EXPECT_EQ(item->lines.size(), 1) << figure;
        EXPECT_GT(item->fittedPointSize, 0) << figure;
        EXPECT_LT(item->fittedPointSize, 7) << figure;
        EXPECT_EQ(item->font.pointSize, 7) << figure;
        for (const int dpi : { 0, ReportTextMetrics::screenDpi() })
            EXPECT_LE(ReportPainter::textRect(*item, dpi).width(), item->rect.width() + 0.27)
                << figure << dpi;
    }
    EXPECT_EQ(named(kept, "valor").at(0)->text, "1.234.567,89");
    EXPECT_EQ(named(kept, "data").at(0)->text, "20/01/2021");
    // An amount that fits keeps its size.
    EXPECT_EQ(named(kept, "valor").at(1)->fittedPointSize, 0);

    // The rule under the row follows its grown bottom; one that does not stays where it was.
    EXPECT_NEAR(named(kept, "regra").at(0)->rect.top(), names[1]->rect.top() - 0.3, 1e-6);
    EXPECT_NEAR(named(loose, "regra").at(0)->rect.top(), 4, 1e-6);
}

// Dark pixels of `image` in columns from `left` to `right` (pixels).
int inkBetween(const QImage &image, int left, int right)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = std::max(0, left); x < std::min(image.width(), right); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

// A confined line too long for its place prints smaller, whole and within it; one not
// confined shows whole past it.
TEST(ConfinedText, ALineTooLongPrintsSmallerWithinItsPlace)
{
    Report report;
    report.page = ReportPageSetup::a4Portrait();
    report.detail.height = 20;
    const QString name = QStringLiteral("COMPANHIA MUNICIPAL DE SANEAMENTO");
    report.detail.addLabel({ 0, 0, 30, 4 }, name).setName("encolhido").setConfined();
    report.detail.addLabel({ 0, 10, 30, 4 }, name).setName("inteiro");
    const LaidOutReport laid = ReportLayoutEngine(report).run();
    const LaidOutItem *fitted = named(laid, "encolhido").at(0);
    EXPECT_EQ(fitted->lines, QStringList({ name }));
    EXPECT_GT(fitted->fittedPointSize, 3);
    EXPECT_LT(fitted->fittedPointSize, 8);
    EXPECT_LE(ReportPainter::textRect(*fitted).right(), 30 + 1e-6);

    constexpr int kDpi = 300;
    const double pxPerMm = kDpi / 25.4;
    QImage image(int(120 * pxPerMm), int(20 * pxPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(kDpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ReportPainter::paintPage(painter, laid.pages.at(0), image);
    }
    const int edge = int(30 * pxPerMm) + 2;
    const QImage top = image.copy(0, 0, image.width(), int(8 * pxPerMm));
    const QImage bottom = image.copy(0, int(10 * pxPerMm), image.width(), int(8 * pxPerMm));
    // The smaller line reaches near its place's end and not past it.
    EXPECT_GT(inkBetween(top, int(25 * pxPerMm), edge), 0);
    EXPECT_EQ(inkBetween(top, edge, top.width()), 0);
    EXPECT_GT(inkBetween(bottom, edge, bottom.width()), 0);
}

// The layout breaks each text once; every device draws those lines, whatever its resolution
// would make of them: a text that fits one line by a hair at the layout's measure stays on
// one line on a screen.
TEST(ConfinedText, EveryDeviceDrawsTheLayoutsLines)
{
    Report report;
    report.page = ReportPageSetup::a4Portrait();
    report.detail.height = 10;
    const QString action = QStringLiteral("2024 - SERVIÇOS DO ENSINO FUNDAMENTAL");
    ReportFont font;
    font.pointSize = 7;
    const double exact = ReportTextMetrics::lineWidth(action, font);
    report.detail.addLabel({ 0, 0, exact, 4 }, action).setFont(7).setWordWrap().setConfined().setName("acao");
    report.detail.addLabel({ 0, 5, exact - 0.1, 4 }, action)
        .setFont(7)
        .setWordWrap()
        .setConfined()
        .setName("quebra");
    const LaidOutReport laid = ReportLayoutEngine(report).run();
    EXPECT_EQ(named(laid, "acao").at(0)->lines, QStringList({ action }));
    EXPECT_EQ(named(laid, "quebra").at(0)->lines,
        QStringList({ QStringLiteral("2024 - SERVIÇOS DO ENSINO"), QStringLiteral("FUNDAMENTAL") }));
    const QStringList expected { action, QStringLiteral("2024 - SERVIÇOS DO ENSINO"),
        QStringLiteral("FUNDAMENTAL") };
    for (const int dpi : { 72, 96, 110, 300, 1200 })
        EXPECT_EQ(test::drawnLines(laid, dpi).at(0), expected) << dpi;
}

// A text's own line breaks, as Windows writes them (CR LF) or a lone CR, end its lines; a
// blank line stays one.
TEST(ConfinedText, LineBreaksOfEveryKindEndLines)
{
    ReportFont font;
    const QStringList lines { "NOTA 1", "", "NOTA 2", "NOTA 3" };
    for (const QString &text :
        { QStringLiteral("NOTA 1\r\n\r\nNOTA 2\rNOTA 3"), QStringLiteral("NOTA 1\n\nNOTA 2\nNOTA 3") }) {
        EXPECT_EQ(ReportTextMetrics::breakLines(text, font, 100, true), lines);
        EXPECT_EQ(ReportTextMetrics::breakLines(text, font, 100, false), lines);
    }
}

TEST(ConfinedText, TheSpreadsheetKeepsTheWholeValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("credores.xlsx");
    ReportOutputOptions options;
    options.opener = [](const QString &) { return true; };
    QString error;
    ASSERT_TRUE(ReportXlsxExporter::write(creditorsReport(true), file, options, &error))
        << error.toStdString();
    const test::Sheet sheet = test::readSheet(file);
    if (!sheet.toolFound)
        GTEST_SKIP() << "unzip is not installed";
    EXPECT_GE(sheet.findRow(kLongName), 0);
    EXPECT_GE(sheet.findRow(kLongCode), 0);
}

} // namespace
} // namespace vqt

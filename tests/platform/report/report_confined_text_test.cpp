// Texts kept within their places: a confined field wraps between words inside its column (a
// word wider than the column, such as a code, never broken but cut at the column's edges)
// and grows its row, as the PDF and the preview lay it out; a
// confined text on one line is cut at its edges when painted; figures are never broken; a
// rule under a row follows the row's bottom; the spreadsheet keeps the whole value.
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/report_text_metrics.h"
#include "platform/report/report_xlsx_exporter.h"
#include "report_test_support.h"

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
    // The code, one word, is not broken across lines (it would read as two): it keeps one
    // line, cut at its column's edges, while the name took several.
    ReportFont seven;
    seven.pointSize = 7;
    EXPECT_LT(codes[0]->rect.height(), 2 * ReportTextMetrics::lineSpacing(seven));
    EXPECT_GT(names[0]->rect.height(), 2 * ReportTextMetrics::lineSpacing(seven));

    // Figures are never broken nor cut: the amount too wide for its column shows whole.
    const LaidOutItem *amount = named(kept, "valor").at(0);
    EXPECT_FALSE(amount->confined);
    EXPECT_EQ(amount->text, "1.234.567,89");
    EXPECT_GT(ReportPainter::textRect(*amount).width(), amount->rect.width());
    EXPECT_FALSE(named(kept, "data").at(0)->confined);
    EXPECT_GT(ReportPainter::textRect(*named(kept, "data").at(0)).width(), 8.0);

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

TEST(ConfinedText, ALineTooLongIsCutAtItsEdgesWhenPainted)
{
    Report report;
    report.page = ReportPageSetup::a4Portrait();
    report.detail.height = 20;
    report.detail.addLabel({ 0, 0, 30, 4 }, kLongName).setName("cortado").setConfined();
    report.detail.addLabel({ 0, 10, 30, 4 }, kLongName).setName("inteiro");
    const LaidOutReport laid = ReportLayoutEngine(report).run();
    const LaidOutItem *cut = named(laid, "cortado").at(0);
    EXPECT_NEAR(ReportPainter::textRect(*cut).right(), 30, 1e-6);

    constexpr int kDpi = 150;
    const double pxPerMm = kDpi / 25.4;
    QImage image(int(100 * pxPerMm), int(20 * pxPerMm), QImage::Format_RGB32);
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
    EXPECT_GT(inkBetween(top, 0, edge), 0);
    EXPECT_EQ(inkBetween(top, edge, top.width()), 0);
    EXPECT_GT(inkBetween(bottom, edge, bottom.width()), 0);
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

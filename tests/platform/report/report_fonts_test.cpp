// The report font is loaded from its own files, so every output measures and paints with it
// whatever the machine's font configuration would pick; a printer being painted is given no
// new page layout, so printing a statement says nothing on the console.
#include "platform/report/report_fonts.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_preview_dialog.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_text_metrics.h"
#include "report_test_support.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(ReportFonts, TheReportFontComesFromItsFilesAndIsMissedOnce)
{
    ASSERT_TRUE(ReportFonts::ensureLoaded()) << ReportFonts::searchFolders().join(u',').toStdString();
    for (const bool bold : { false, true }) {
        ReportFont font;
        font.bold = bold;
        const QFontInfo info(ReportTextMetrics::font(font));
        EXPECT_EQ(info.family(), ReportFonts::family());
        EXPECT_EQ(info.bold(), bold);
    }
    EXPECT_TRUE(ReportFonts::takeMissingWarning().isEmpty());

    QTemporaryDir empty;
    ReportFonts::setSearchFolders({ empty.path() });
    EXPECT_FALSE(ReportFonts::ensureLoaded());
    const QString warning = ReportFonts::takeMissingWarning();
    EXPECT_TRUE(warning.contains(QStringLiteral("Liberation Sans"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("fonts-liberation2"))) << warning.toStdString();
    EXPECT_TRUE(ReportFonts::takeMissingWarning().isEmpty());
    ReportFonts::setSearchFolders({});
    EXPECT_TRUE(ReportFonts::ensureLoaded());
}

// A row drawn lower than its font's line spacing grows to it, so its text never touches the
// next row's, whatever font prints it.
TEST(ReportFonts, ARowIsAtLeastItsFontsLineSpacingTall)
{
    Report report(QStringLiteral("Linhas"));
    report.page = ReportPageSetup::a4Portrait();
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "N" });
    rows->addRow({ QStringLiteral("primeira") });
    rows->addRow({ QStringLiteral("segunda") });
    report.data = rows;
    report.detail.height = 2;
    report.detail.addField({ 0, 0.2, 40, 2 }, QStringLiteral("N")).setFont(10).setName(QStringLiteral("n"));
    const LaidOutReport laid = ReportLayoutEngine(report).run();
    std::vector<double> tops;
    for (const LaidOutItem &item : laid.pages.at(0).items) {
        if (item.elementName == QStringLiteral("n"))
            tops.push_back(item.rect.top());
    }
    ASSERT_EQ(tops.size(), 2u);
    ReportFont ten;
    ten.pointSize = 10;
    EXPECT_GT(ReportTextMetrics::lineSpacing(ten), 3.5);
    EXPECT_NEAR(tops[1] - tops[0], 0.2 + ReportTextMetrics::lineSpacing(ten), 1e-6);
}

QStringList s_messages;

// What painting and printing say (the offscreen platform's own notes aside).
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QStringLiteral("QPrinter")) || message.contains(QStringLiteral("QPainter"))
        || message.contains(QStringLiteral("QPdf")))
        s_messages << message;
}

// The preview paints its pages on a printer that is active from the first page on.
TEST(ReportPrinter, PrintingPagesOfOneLayoutSaysNothingOnTheConsole)
{
    Report report(QStringLiteral("Páginas"));
    report.page = ReportPageSetup::a4Landscape({ 10, 10, 10, 10 });
    report.detail.height = 120;
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "N" });
    for (int i = 0; i < 5; ++i)
        rows->addRow({ i });
    report.data = rows;
    report.detail.addField({ 0, 0, 40, 5 }, QStringLiteral("N"));

    s_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    int pages = 0;
    {
        ReportPreviewDialog preview(report, ReportOutputOptions {});
        preview.show();
        QCoreApplication::processEvents();
        pages = preview.previewWidget()->pageCount();
    }
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("paginas.pdf")));
    QString error;
    const bool printed = ReportPrinter::print(report, printer, ReportOutputOptions {}, &error);
    qInstallMessageHandler(previous);
    EXPECT_EQ(pages, 5);
    EXPECT_TRUE(printed) << error.toStdString();
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("paginas.pdf"))).size(), 0);
    EXPECT_TRUE(s_messages.isEmpty()) << s_messages.join(u'\n').toStdString();
}

} // namespace
} // namespace vqt

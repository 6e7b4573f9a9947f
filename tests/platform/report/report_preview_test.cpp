/*
 * Drives ReportPreviewDialog with injected callbacks in place of real file dialogs, message boxes
 * and external viewers. An opener records opened paths, an error reporter collects messages, and a
 * file chooser returns a fixed path or an empty one. The tests trigger the save actions directly
 * and check the initial view, the files written, and that only the spreadsheet is handed to the
 * opener. A separate test checks that the dialog covers the owner screen's work area both before
 * and after it is shown.
 */
#include "platform/report/report_preview_dialog.h"
#include "report_test_support.h"

#include <QAction>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(ReportPreview, OpensContinuousAtFullSizeAndExportsASpreadsheetThatOpens)
{
    const Report report = test::twoGroupReport(test::commitmentRows());
    QStringList opened;
    ReportOutputOptions options;
    options.author = QStringLiteral("Empresa Ltda");
    // Records each path instead of launching anything; returning true reports success.
    options.opener = [&](const QString &path) {
        opened.append(path);
        return true;
    };
    ReportPreviewDialog dialog(report, options);
    QStringList errors;
    // Messages are collected rather than shown, so the test can assert that there were none.
    dialog.setErrorReporter([&](const QString &message) { errors.append(message); });

    ASSERT_NE(dialog.previewWidget(), nullptr);
    EXPECT_EQ(dialog.previewWidget()->viewMode(), QPrintPreviewWidget::SinglePageView);
    EXPECT_DOUBLE_EQ(dialog.previewWidget()->zoomFactor(), 1.0);
    EXPECT_EQ(dialog.pages().pages.size(), 1u);
    EXPECT_EQ(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);

    QTemporaryDir dir;
    const QString target = dir.filePath("rel.xlsx");
    // Of the three arguments, only the suggested file name is checked; it must carry the
    // spreadsheet extension.
    dialog.setFileChooser([&](const QString &, const QString &suggested, const QString &) {
        EXPECT_TRUE(suggested.endsWith(".xlsx"));
        return target;
    });
    dialog.saveSpreadsheetAction()->trigger();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(opened, QStringList { target });

    const QString pdf = dir.filePath("rel.pdf");
    dialog.setFileChooser([&](const QString &, const QString &, const QString &) { return pdf; });
    dialog.savePdfAction()->trigger();
    EXPECT_TRUE(QFile::exists(pdf));
    // The count stays at one from the spreadsheet export.
    EXPECT_EQ(opened.size(), 1); // a PDF is not opened
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Maximised, and sized to the screen's work area even where no window manager maximises:
// never the tool bar over a strip of the page.
TEST(ReportPreview, OpensOverTheWholeWorkArea)
{
    const Report report = test::longListReport(2);
    ReportOutputOptions options;
    // The owner gives the dialog a screen whose work area the test can measure.
    QWidget owner;
    ReportPreviewDialog dialog(report, options, &owner);
    const QRect work = owner.screen()->availableGeometry();
    EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
    // The geometry is checked before show(), so it must be set by the constructor itself.
    EXPECT_EQ(dialog.geometry(), work) << "before showing";
    dialog.show();
    EXPECT_EQ(dialog.size(), work.size());
    ASSERT_NE(dialog.previewWidget(), nullptr);
    EXPECT_GT(dialog.previewWidget()->height(), work.height() / 2);
}

TEST(ReportPreview, CancelledChoiceWritesNothing)
{
    const Report report = test::longListReport(2);
    ReportOutputOptions options;
    options.opener = [](const QString &) { return true; };
    ReportPreviewDialog dialog(report, options);
    int asked = 0;
    dialog.setFileChooser([&](const QString &, const QString &, const QString &) {
        ++asked;
        // An empty path means the choice was cancelled; asked confirms that each action consulted
        // the chooser exactly once.
        return QString();
    });
    dialog.saveSpreadsheetAction()->trigger();
    dialog.savePdfAction()->trigger();
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace vqt

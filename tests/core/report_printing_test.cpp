/*
 * Tests ImprimirRelatorio, which opens the program's report preview unless a presenter installed
 * through setReportPresenter takes the report instead. emptyList builds a titled list with a total
 * over no rows, and every test prints it. Tests either install a presenter to capture the options
 * or count the calls, or let the real ReportPreviewDialog open and drive it from a zero-delay
 * timer that fires inside its modal loop. The hooks set through setReportPresenter,
 * setSpreadsheetOpener and ReportFonts::setSearchFolders are global, so each test that sets one
 * clears it with an empty value before its checks.
 */
#include "core/report_printing.h"
#include "platform/report/memory_data_source.h"
#include "platform/report/report.h"
#include "platform/report/report_fonts.h"
#include "platform/report/report_preview_dialog.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A list with a title and a total, over no rows at all.
Report emptyList()
{
    Report report(QStringLiteral("Processos licitatórios"));
    // In-memory data with the NUMERO and VALOR columns and no rows added.
    report.data = std::make_shared<MemoryDataSource>(QStringList { "NUMERO", "VALOR" });
    report.title.height = 8;
    report.title.addLabel({ 0, 0, 150, 6 }, QStringLiteral("RELAÇÃO DE PROCESSOS"));
    report.detail.height = 5;
    report.detail.addField({ 0, 0, 40, 5 }, QStringLiteral("NUMERO"));
    report.summary.height = 6;
    report.summary.addLabel({ 0, 0, 40, 5 }, QStringLiteral("TOTAL"));
    // Sums VALOR with a positive;negative format; over no rows it prints "0,00", as the
    // blank-report test expects.
    report.summary.addSum({ 100, 0, 40, 5 }, QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00"));
    return report;
}

TEST(ImprimirRelatorio, AppliesTheProgramsStandardSettings)
{
    ReportOutputOptions seen;
    // The presenter gets the report in place of the preview and returns true as if it were shown;
    // it copies the options for the checks below.
    setReportPresenter([&seen](const Report &, const ReportOutputOptions &options, QWidget *) {
        seen = options;
        return true;
    });
    EXPECT_TRUE(ImprimirRelatorio(emptyList()));
    setReportPresenter({});
    // Author, creator, PDF/A and opening the exported spreadsheet are the settings
    // ImprimirRelatorio adds to this report.
    EXPECT_EQ(seen.author, kReportAuthor);
    EXPECT_EQ(seen.creator, "ZOLT 8.0");
    EXPECT_TRUE(seen.pdfA);
    EXPECT_TRUE(seen.openSpreadsheet);
}

TEST(ImprimirRelatorio, AReportWithoutRowsOpensItsPreviewAsABlankReport)
{
    QStringList texts;
    int pages = -1;
    // No presenter is set, so the real preview opens modally; the timer reads its laid-out pages
    // and rejects it.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        pages = int(preview->pages().pages.size());
        texts = preview->pages().texts();
        preview->reject();
    });
    // Rejecting the preview still leaves ImprimirRelatorio returning true.
    EXPECT_TRUE(ImprimirRelatorio(emptyList()));
    EXPECT_EQ(pages, 1);
    // One page holding the title, the summary label and a zero total; the detail band adds nothing
    // because there are no rows.
    EXPECT_EQ(texts, QStringList({ "RELAÇÃO DE PROCESSOS", "TOTAL", "0,00" }));
}

// "Exportar para planilha" in the preview ImprimirRelatorio opens: the spreadsheet is
// written, then opened; when it cannot be opened the user is warned where it was written.
TEST(ImprimirRelatorio, ASpreadsheetThatCannotBeOpenedIsNamedWhereItWasWritten)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("processos.xlsx"));
    // Exports twice, once with an opener that fails and once with one that succeeds, removing the
    // file first so the existence check refers to the current pass.
    for (const bool opens : { false, true }) {
        SCOPED_TRACE(opens ? "opens" : "cannot be opened");
        QFile::remove(target);
        // A fresh prompter in each pass records only that pass's messages.
        test::ScriptedPrompter prompter;
        QStringList opened;
        // Replaces the program's opener: it records the path it is given and returns opens.
        setSpreadsheetOpener([&](const QString &path) {
            opened << path;
            return opens;
        });
        QTimer::singleShot(0, [&] {
            auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            // The file chooser is replaced so the export goes to target without a dialog; its
            // three arguments are ignored.
            preview->setFileChooser(
                [&](const QString &, const QString &, const QString &) { return target; });
            // The export runs from the action, and the preview is then rejected so
            // ImprimirRelatorio returns.
            preview->saveSpreadsheetAction()->trigger();
            preview->reject();
        });
        EXPECT_TRUE(ImprimirRelatorio(emptyList()));
        setSpreadsheetOpener({});

        EXPECT_TRUE(QFile::exists(target));
        // The opener gets the absolute path, and the warning shows that same path with native
        // separators.
        EXPECT_EQ(opened, QStringList { QFileInfo(target).absoluteFilePath() });
        if (opens) {
            EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join('\n').toStdString();
        } else {
            EXPECT_EQ(prompter.texts(),
                QStringList { QStringLiteral("A planilha \"%1\" foi gravada, mas não foi possível abri-la.")
                                  .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())) });
            // The workbook is there: a warning, not an error.
            ASSERT_EQ(prompter.shown().size(), 1);
            EXPECT_EQ(prompter.shown().at(0).icon, MessageKind::Warning);
        }
    }
}

// A spreadsheet that could not be written at all stays an error, and nothing is opened.
TEST(ImprimirRelatorio, ASpreadsheetThatCannotBeWrittenIsAnError)
{
    QTemporaryDir dir;
    // Neither subfolder exists, so writing the workbook fails.
    const QString target = dir.filePath(QStringLiteral("sem/pasta/processos.xlsx"));
    test::ScriptedPrompter prompter;
    QStringList opened;
    setSpreadsheetOpener([&](const QString &path) {
        opened << path;
        return true;
    });
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        preview->setFileChooser([&](const QString &, const QString &, const QString &) { return target; });
        preview->saveSpreadsheetAction()->trigger();
        preview->reject();
    });
    EXPECT_TRUE(ImprimirRelatorio(emptyList()));
    setSpreadsheetOpener({});

    EXPECT_FALSE(QFile::exists(target));
    // Nothing was written, so the opener is never called.
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().at(0).icon, MessageKind::Error);
    // The error text names the target's missing folders.
    EXPECT_TRUE(prompter.texts().at(0).contains(QStringLiteral("sem/pasta")))
        << prompter.texts().at(0).toStdString();
}

// Without the report font's files the first print warns, naming the font and its package,
// and the statement still prints (with the system's substitute); later prints say nothing.
TEST(ImprimirRelatorio, TheFirstPrintWithoutTheReportFontWarnsAndPrints)
{
    QTemporaryDir empty;
    // The font lookup is pointed at an empty folder, so the report font's files are not found.
    ReportFonts::setSearchFolders({ empty.path() });
    test::ScriptedPrompter prompter;
    int printed = 0;
    setReportPresenter([&printed](const Report &, const ReportOutputOptions &, QWidget *) {
        ++printed;
        return true;
    });
    // Two prints: both reach the presenter, but only the first one warns.
    EXPECT_TRUE(ImprimirRelatorio(emptyList()));
    EXPECT_TRUE(ImprimirRelatorio(emptyList()));
    setReportPresenter({});
    // Clearing the folders returns the font lookup to its usual places.
    ReportFonts::setSearchFolders({});
    EXPECT_EQ(printed, 2);
    ASSERT_EQ(prompter.texts().size(), 1) << prompter.texts().join(u'\n').toStdString();
    EXPECT_TRUE(prompter.texts().first().contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(prompter.texts().first().contains(QStringLiteral("fonts-liberation2")));

    // With the files where they belong, nothing is said.
    test::ScriptedPrompter quiet;
    // A presenter that does nothing keeps the preview from opening, so only the font check can
    // speak.
    setReportPresenter([](const Report &, const ReportOutputOptions &, QWidget *) { return true; });
    EXPECT_TRUE(ImprimirRelatorio(emptyList()));
    setReportPresenter({});
    EXPECT_TRUE(quiet.texts().isEmpty()) << quiet.texts().join(u'\n').toStdString();
}

} // namespace
} // namespace vqt

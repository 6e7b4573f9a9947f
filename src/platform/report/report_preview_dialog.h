#pragma once

#include "platform/report/laid_out_report.h"
#include "platform/report/report_output_options.h"

#include <QPrintPreviewDialog>
#include <functional>

class QPrintPreviewWidget;

namespace vqt {

class Report;

// The print preview of a report: pages shown one below the other at 100 %, printing to
// any printer, and saving as PDF or as a spreadsheet (opened once written).
class ReportPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    // Asks where to save; an empty answer cancels. The default asks with a file dialog.
    using FileChooser
        = std::function<QString(const QString &caption, const QString &suggestedName, const QString &filter)>;
    // Tells the user an export failed, or (the warning reporter) that a spreadsheet was
    // written but could not be opened. The defaults show a warning box.
    using ErrorReporter = std::function<void(const QString &message)>;

    ReportPreviewDialog(const Report &report, const ReportOutputOptions &options, QWidget *parent = nullptr);

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }
    void setWarningReporter(ErrorReporter reporter) { m_reportWarning = std::move(reporter); }

    const LaidOutReport &pages() const { return m_pages; }
    QPrintPreviewWidget *previewWidget() const;
    QAction *savePdfAction() const { return m_savePdf; }
    QAction *saveSpreadsheetAction() const { return m_saveSpreadsheet; }

    bool exportPdf(const QString &path);
    bool exportSpreadsheet(const QString &path);

private:
    void paintPages(QPrinter *printer);
    void chooseAndExport(bool spreadsheet);

    LaidOutReport m_pages;
    ReportOutputOptions m_options;
    FileChooser m_chooser;
    ErrorReporter m_reportError;
    ErrorReporter m_reportWarning;
    QAction *m_savePdf = nullptr;
    QAction *m_saveSpreadsheet = nullptr;
};

} // namespace vqt

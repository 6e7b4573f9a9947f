/*
 * Lays the report out once in the constructor and keeps the pages, so the preview, printing and
 * both exports all use the same pages. Each paint request repaints those stored pages on the
 * preview's printer. Two toolbar actions ask for a path through the file chooser and then export
 * to PDF or to a spreadsheet. Failures go through the error or warning reporter. The chooser and
 * both reporters can be replaced after construction, before the actions are used.
 */
#include "platform/report/report_preview_dialog.h"

#include "platform/report/report.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/report_printer.h"
#include "platform/report/report_xlsx_exporter.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace vqt {

ReportPreviewDialog::ReportPreviewDialog(
    const Report &report, const ReportOutputOptions &options, QWidget *parent)
    : QPrintPreviewDialog(parent)
    , m_options(options)
{
    ReportLayoutEngine engine(report);
    engine.setPrintTime(options.printTime);
    m_pages = engine.run();
    setWindowTitle(report.name.isEmpty() ? QStringLiteral("Visualização do relatório") : report.name);
    // An empty report leaves the printer's own layout; otherwise the first page's layout is what
    // the preview opens with.
    if (!m_pages.pages.empty())
        printer()->setPageLayout(m_pages.pages.front().layout);
    printer()->setDocName(m_pages.title);
    if (!options.creator.isEmpty())
        printer()->setCreator(options.creator);

    m_chooser = [this](const QString &caption, const QString &suggestedName, const QString &filter) {
        return QFileDialog::getSaveFileName(this, caption, suggestedName, filter);
    };
    m_reportError
        = [this](const QString &message) { QMessageBox::warning(this, QStringLiteral("Aviso"), message); };
    // Warnings start as the same warning box as errors; setWarningReporter gives them their own
    // reporter.
    m_reportWarning = m_reportError;

    if (QPrintPreviewWidget *preview = previewWidget()) {
        // Pages one below the other, at their real size.
        preview->setViewMode(QPrintPreviewWidget::SinglePageView);
        preview->setZoomFactor(1.0);
    }
    m_savePdf = new QAction(QStringLiteral("Salvar em PDF..."), this);
    m_saveSpreadsheet = new QAction(QStringLiteral("Exportar para planilha..."), this);
    // The actions are children of the dialog and the connections use it as context, so the
    // captured this never outlives them.
    connect(m_savePdf, &QAction::triggered, this, [this] { chooseAndExport(false); });
    connect(m_saveSpreadsheet, &QAction::triggered, this, [this] { chooseAndExport(true); });
    // The toolbar is looked up among the dialog's children; without one the actions still exist
    // but are not shown.
    if (QToolBar *toolBar = findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(m_savePdf);
        toolBar->addAction(m_saveSpreadsheet);
    }
    // Each request repaints the pages laid out in the constructor; no new layout runs.
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::paintPages);
    // Maximised; where nothing maximises windows (a bare X server) the state alone would
    // leave the dialog at its size hint, a strip of the page, so it also takes the screen's
    // work area.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

QPrintPreviewWidget *ReportPreviewDialog::previewWidget() const
{
    return findChild<QPrintPreviewWidget *>();
}

void ReportPreviewDialog::paintPages(QPrinter *printer)
{
    QString error;
    // An empty std::function reporter means a failure is dropped silently.
    if (!ReportPrinter::print(m_pages, *printer, &error) && m_reportError)
        m_reportError(error);
}

bool ReportPreviewDialog::exportPdf(const QString &path)
{
    QString error;
    if (ReportPdfWriter::write(m_pages, path, m_options, &error))
        return true;
    if (m_reportError)
        m_reportError(error);
    return false;
}

bool ReportPreviewDialog::exportSpreadsheet(const QString &path)
{
    QString error;
    bool written = false;
    // written reports whether the file was saved, even when write returns false.
    if (ReportXlsxExporter::write(m_pages, path, m_options, &error, &written))
        return true;
    // Written but not opened: the workbook is there, the user is only told where.
    const ErrorReporter &report = written ? m_reportWarning : m_reportError;
    if (report)
        report(error);
    return false;
}

void ReportPreviewDialog::chooseAndExport(bool spreadsheet)
{
    // Without a title the suggested name becomes relatorio.pdf or relatorio.xlsx.
    const QString base = m_pages.title.isEmpty() ? QStringLiteral("relatorio") : m_pages.title;
    const QString path = spreadsheet ? m_chooser(QStringLiteral("Exportar para planilha"),
                             base + QStringLiteral(".xlsx"), QStringLiteral("Planilha (*.xlsx)"))
                                     : m_chooser(QStringLiteral("Salvar em PDF"),
                                         base + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    // An empty path is the chooser's cancel: nothing is exported or reported.
    if (path.isEmpty())
        return;
    if (spreadsheet)
        exportSpreadsheet(path);
    else
        exportPdf(path);
}

} // namespace vqt

/*
 * Prints or previews reports with the program's default output options. ImprimirRelatorio builds
 * the options, shows any missing-font warning, then calls the installed ReportPresenter when one
 * is set, or presentOnScreenOrPrinter otherwise, which prints for the printer device and opens a
 * modal preview for anything else. The presenter and the spreadsheet opener are static slots
 * replaced through their setters. The opener is copied into the options on every call, so a new
 * opener applies only to later reports.
 */
#include "core/report_printing.h"

#include "core/messages.h"
#include "platform/report/report.h"
#include "platform/report/report_fonts.h"
#include "platform/report/report_preview_dialog.h"
#include "platform/report/report_printer.h"

#include <QPrinter>

namespace vqt {

namespace {

bool presentOnScreenOrPrinter(const Report &report, const ReportOutputOptions &options, QWidget *parent)
{
    if (report.device == ReportDevice::Printer) {
        QPrinter printer(QPrinter::HighResolution);
        QString error;
        // A print failure shows its error text as an error message and returns false.
        if (ReportPrinter::print(report, printer, options, &error))
            return true;
        Mensagem(error, MessageKind::Error);
        return false;
    }
    ReportPreviewDialog preview(report, options, parent);
    preview.setErrorReporter([](const QString &message) { Mensagem(message, MessageKind::Error); });
    preview.setWarningReporter([](const QString &message) { Mensagem(message, MessageKind::Warning); });
    // Modal; the result is true whatever the user does in the preview.
    preview.exec();
    return true;
}

ReportPresenter &presenter()
{
    static ReportPresenter current;
    return current;
}

FileOpener &spreadsheetOpener()
{
    static FileOpener current;
    return current;
}

} // namespace

ReportOutputOptions opcoesRelatorioPadrao()
{
    ReportOutputOptions options;
    options.author = QLatin1String(kReportAuthor);
    options.creator = QLatin1String(kReportCreator);
    options.pdfA = true;
    options.openSpreadsheet = true;
    // A copy, so setSpreadsheetOpener later does not change options already built.
    options.opener = spreadsheetOpener();
    return options;
}

bool ImprimirRelatorio(const Report &report, QWidget *parent)
{
    const ReportOutputOptions options = opcoesRelatorioPadrao();
    // Without the report font's files the statements still print, with the system's
    // substitute, but the user is told once why they may look crowded.
    if (const QString warning = ReportFonts::takeMissingWarning(); !warning.isEmpty())
        Aviso(warning);
    // An empty presenter means none was installed.
    if (presenter())
        return presenter()(report, options, parent);
    return presentOnScreenOrPrinter(report, options, parent);
}

void setReportPresenter(ReportPresenter p)
{
    presenter() = std::move(p);
}

void setSpreadsheetOpener(FileOpener opener)
{
    spreadsheetOpener() = std::move(opener);
}

} // namespace vqt

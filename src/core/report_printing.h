#pragma once

#include "platform/report/report_output_options.h"

#include <functional>

class QWidget;

namespace vqt {

class Report;

// The maker's company name, written as author into PDF and spreadsheet files.
inline constexpr char kReportAuthor[] = "Korvath Sistemas";
// The application name written into spreadsheet files.
inline constexpr char kReportCreator[] = "ZOLT 8.0";

// The settings every printed report of the program shares: author and creator, PDF
// files as PDF/A, a spreadsheet opened once written.
ReportOutputOptions opcoesRelatorioPadrao();

// Prints a report with the program's standard settings: with device Preview the preview
// (pages one below the other at 100 %, saving as PDF/A or as a spreadsheet that opens
// once written), with device Printer straight to the default printer. A report without
// rows prints as a blank report (title and summary), never a "no data" message. Returns
// when the preview is closed or the pages are sent; false when printing failed (the
// failure has been shown).
bool ImprimirRelatorio(const Report &report, QWidget *parent = nullptr);

// Where ImprimirRelatorio hands the report: the preview or printer by default. Tests and
// batch runs install their own (an empty function restores the default).
using ReportPresenter
    = std::function<bool(const Report &report, const ReportOutputOptions &options, QWidget *parent)>;
void setReportPresenter(ReportPresenter presenter);

// How ImprimirRelatorio opens a spreadsheet once written: the desktop's program for it by
// default (desktopFileOpener). When it cannot, a message says where the spreadsheet was
// written. Tests install their own (an empty function restores the default).
void setSpreadsheetOpener(FileOpener opener);

} // namespace vqt

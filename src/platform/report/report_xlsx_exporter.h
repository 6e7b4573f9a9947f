#pragma once

#include "platform/report/laid_out_report.h"
#include "platform/report/report_output_options.h"

#include <QString>

namespace vqt {

class Report;

// Writes a report as a spreadsheet: its texts and images in cells placed by their
// position on the pages (lines and boxes are left out). Numbers and dates stay numbers
// and dates with the report's display format. A page header or footer is written once,
// and again only where it changes; page numbers are left out. The file is written under
// a temporary name and renamed when complete, then opened when the options ask for it.
// False with `error` when the file could not be written or, written, could not be opened;
// `written` tells the two apart (the workbook is there in the second case).
class ReportXlsxExporter
{
public:
    static bool write(const Report &report, const QString &path, const ReportOutputOptions &options,
        QString *error = nullptr, bool *written = nullptr);
    static bool write(const LaidOutReport &report, const QString &path, const ReportOutputOptions &options,
        QString *error = nullptr, bool *written = nullptr);

    // The spreadsheet's form of a display format: "#,0.00;-#,0.00" becomes
    // "#,##0.00;-#,##0.00"; an empty format stays empty (the General format).
    static QString sheetNumberFormat(const QString &format);
};

} // namespace vqt

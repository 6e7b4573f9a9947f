#pragma once

#include "platform/report/laid_out_report.h"
#include "platform/report/report_output_options.h"

#include <QString>

namespace vqt {

class Report;

// Writes a report as a PDF file (PDF/A-1b when the options ask for it) with its title,
// author and creator. The file appears only once complete: a failure leaves any earlier
// file of that name as it was.
class ReportPdfWriter
{
public:
    static bool write(const Report &report, const QString &path, const ReportOutputOptions &options,
        QString *error = nullptr);
    static bool write(const LaidOutReport &report, const QString &path, const ReportOutputOptions &options,
        QString *error = nullptr);
};

} // namespace vqt

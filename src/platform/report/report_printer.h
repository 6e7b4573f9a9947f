#pragma once

#include "platform/report/laid_out_report.h"
#include "platform/report/report_output_options.h"

#include <QString>

class QPrinter;

namespace vqt {

class Report;

// Prints a report on a printer with the same pages the PDF writer makes.
class ReportPrinter
{
public:
    static bool print(const Report &report, QPrinter &printer, const ReportOutputOptions &options,
        QString *error = nullptr);
    static bool print(const LaidOutReport &report, QPrinter &printer, QString *error = nullptr);
};

} // namespace vqt

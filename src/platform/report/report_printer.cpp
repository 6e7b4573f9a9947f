/*
 * Prints a report through the shared painter. From a Report it sets the creator and lays the pages
 * out first. Both overloads then name the document and paint inside the margins.
 */
#include "platform/report/report_printer.h"

#include "platform/report/report.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_painter.h"

#include <QPrinter>

namespace vqt {

bool ReportPrinter::print(
    const Report &report, QPrinter &printer, const ReportOutputOptions &options, QString *error)
{
    if (!options.creator.isEmpty())
        printer.setCreator(options.creator);
    ReportLayoutEngine engine(report);
    engine.setPrintTime(options.printTime);
    return print(engine.run(), printer, error);
}

bool ReportPrinter::print(const LaidOutReport &report, QPrinter &printer, QString *error)
{
    // A name already set, such as the preview dialog's, is kept.
    if (printer.docName().isEmpty())
        printer.setDocName(report.title);
    // Items are placed from the margins, as on the PDF.
    printer.setFullPage(false);
    return ReportPainter::paint(report, printer, error);
}

} // namespace vqt

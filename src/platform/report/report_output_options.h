#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace vqt {

// Opens a written file with the desktop's program for it; true when it could.
using FileOpener = std::function<bool(const QString &path)>;

// The desktop's way (QDesktopServices); tests pass their own opener instead.
FileOpener desktopFileOpener();

// The settings every report output of the program shares.
struct ReportOutputOptions
{
    QString author; // the maker's company name, in PDF and spreadsheet files
    QString creator; // the program that made the file
    bool pdfA = true; // PDF files as PDF/A-1b
    bool openSpreadsheet = true; // open the spreadsheet once written
    FileOpener opener; // empty: desktopFileOpener()
    QDateTime printTime; // empty: the time of printing
};

} // namespace vqt

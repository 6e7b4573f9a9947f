#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace vqt {

// Opens a written file with the desktop's program for it; true when it could.
using FileOpener = std::function<bool(const QString &path)>;

// The desktop's way; tests pass their own opener instead. Where the desktop opens files
// through "xdg-open" it is launcherFileOpener("xdg-open"), elsewhere QDesktopServices.
FileOpener desktopFileOpener();

// Opens a file by running `launcher` with its path and telling by the launcher's exit
// status whether it opened: an ending within `waitMs` with status 0 has opened it, any
// other ending (or a launcher that does not start) has not; a launcher still running by
// then runs the file's program itself, so the file is open. Starting the launcher alone
// says nothing: "xdg-open" starts on every Linux desktop, also where no program opens
// spreadsheets.
FileOpener launcherFileOpener(const QString &launcher, int waitMs = 3000);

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

#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// The one font every printed report uses, loaded from its own files so that a statement
// lays out and prints the same on every machine, whatever fonts the machine has and
// whichever of them its font configuration would pick for a name. Liberation Sans has
// Arial's metrics, so the layouts made for Arial hold.
class ReportFonts
{
public:
    // The family the report model names.
    static QString family();
    // The family written into spreadsheets: the one of the same metrics that spreadsheet
    // programs have everywhere.
    static QString sheetFamily();

    // Loads the font's files (regular, bold, italic and bold italic) from the first folder
    // of searchFolders() that has the regular one; once per process (again after
    // setSearchFolders). Needs a QGuiApplication; without one nothing is loaded. True when
    // the regular file was loaded.
    static bool ensureLoaded();
    // Where the files are looked for: VQT_REPORT_FONT_DIR when set, the "fonts" folder
    // beside the program, then the folders of Debian's fonts-liberation2 and fonts-liberation.
    static QStringList searchFolders();
    // Replaces the folders looked in (tests); an empty list goes back to the usual ones.
    static void setSearchFolders(const QStringList &folders);
    // The warning for a machine without the font's files: names the font, its package and
    // the files, and says the statements print with the system's substitute.
    static QString missingWarning();
    // missingWarning() the first time it is asked for after the files were not found (once
    // a process, again after setSearchFolders), else nothing: the first print warns.
    static QString takeMissingWarning();
};

} // namespace vqt

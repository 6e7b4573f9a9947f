#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace vqt {

// Installs Qt's own Brazilian Portuguese texts ("qtbase_pt_BR", from the system's Qt
// translations folder, or `folder` when given) on the application, so the file and folder
// pickers, the print preview and the standard buttons speak as the rest of the program.
// Returns the installed translator (the application owns it), or null, changing nothing,
// when the catalogue is not there.
QTranslator *loadQtTranslations(QCoreApplication &app, const QString &folder = {});

} // namespace vqt

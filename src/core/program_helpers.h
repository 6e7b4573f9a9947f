#pragma once

#include <QString>

namespace vqt {

// The program's version "major.minor.release.build"; when the trimmed label is not
// empty, label + " (" + version + ")".
QString VersaoExe(const QString &label = {});

// The number of lines of a text file after the first one (0 for an empty file). Lines end
// in CR LF, LF or CR. Throws AppError when the file cannot be read.
int ContaLinhas(const QString &fileName);

} // namespace vqt

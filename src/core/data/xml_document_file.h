#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// The lines of an XML document prepared as the court's documents are saved, each line on
// its own, in this order:
//   1. the bare declaration <?xml version="1.0"?> gains encoding="ISO-8859-1";
//   2. every empty default-namespace attribute ( xmlns="") is removed;
//   3. every comma before a digit becomes a point (",5" -> ".5"), in values and text alike.
QStringList prepareXmlDocumentLines(const QStringList &lines);

// Writes the prepared lines to `path` in Windows-1252, each followed by CR LF (the last
// too), replacing an existing file. The file appears complete or not at all; a file that
// cannot be written raises AppError.
void writeXmlDocumentFile(const QStringList &lines, const QString &path);

} // namespace vqt

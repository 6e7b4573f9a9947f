/*
 * Rewrites XML lines into the court's form and writes them as Windows-1252 bytes through a
 * QSaveFile. The target is replaced only when commit() succeeds.
 */
#include "core/data/xml_document_file.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_error_reason.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace vqt {

QStringList prepareXmlDocumentLines(const QStringList &lines)
{
    static const QString bare = QStringLiteral(R"(<?xml version="1.0"?>)");
    static const QString declared = QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)");
    static const QString emptyNamespace = QStringLiteral(R"( xmlns="")");
    // The digit is captured so the replacement keeps it: "1,5" becomes "1.5", while ", x" is left
    // as it is.
    static const QRegularExpression commaBeforeDigit(QStringLiteral(",([0-9])"));
    QStringList out;
    out.reserve(lines.size());
    // Taken by value, so each line is edited on a copy and the caller's list is untouched.
    for (QString line : lines) {
        line.replace(bare, declared);
        line.remove(emptyNamespace);
        // A document has tens of thousands of lines, most without a comma: a match of the
        // expression on each costs more than looking for the comma first.
        if (line.contains(u','))
            line.replace(commaBeforeDigit, QStringLiteral(".\\1"));
        out << line;
    }
    return out;
}

void writeXmlDocumentFile(const QStringList &lines, const QString &path)
{
    const QStringList prepared = prepareXmlDocumentLines(lines);
    // Size estimate counts one byte per UTF-16 unit plus two for CR LF. For example, three lines
    // of 10 units reserve 36 bytes.
    qsizetype size = 0;
    for (const QString &line : prepared)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString &line : prepared) {
        bytes += cp1252::encode(line);
        bytes += "\r\n";
    }
    QSaveFile file(nativePath(path));
    // A failed open, a short write or a failed commit all raise. Without commit() the QSaveFile
    // discards its temporary file and leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                           .arg(path, fileErrorReason(file.errorString())));
}

} // namespace vqt

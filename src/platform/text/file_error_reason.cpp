#include "platform/text/file_error_reason.h"

#include <QCoreApplication>

namespace vqt {

namespace {

struct KnownReason
{
    const char *systemText; // as the C library (or Windows, in English) says it
    const char *portuguese;
};

// The C library's texts come from strerror; Windows' from its own message table.
constexpr KnownReason kKnownReasons[] = {
    { "Read-only file system", "sistema de arquivos somente para leitura" },
    { "The media is write protected", "sistema de arquivos somente para leitura" },
    { "Permission denied", "permissão negada" },
    { "Access is denied", "permissão negada" },
    { "No space left on device", "não há espaço livre no disco" },
    { "There is not enough space on the disk", "não há espaço livre no disco" },
    { "No such file or directory", "arquivo ou pasta inexistente" },
    { "The system cannot find the file specified", "arquivo ou pasta inexistente" },
    { "The system cannot find the path specified", "arquivo ou pasta inexistente" },
};

} // namespace

QString fileErrorReason(const QString &systemText)
{
    // Qt and the standard library put the system's text inside their own ("Error while
    // renaming: Permission denied"), so a reason is looked for anywhere in it.
    for (const KnownReason &known : kKnownReasons) {
        const QString systemWords = QString::fromLatin1(known.systemText);
        QString detail = systemText.trimmed();
        // Qt says three of them in its own words, which its Portuguese catalogue translates
        // once installed; the system's words are the detail either way.
        const QString qtWords = QCoreApplication::translate("QIODevice", known.systemText);
        if (qtWords != systemWords)
            detail.replace(qtWords, systemWords, Qt::CaseInsensitive);
        if (detail.contains(systemWords, Qt::CaseInsensitive))
            return QString::fromUtf8(known.portuguese) + QStringLiteral(" (") + detail + u')';
    }
    return systemText;
}

} // namespace vqt

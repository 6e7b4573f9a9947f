#include "platform/text/file_error_reason.h"

namespace vqt {

namespace {

struct KnownReason
{
    const char16_t *systemText; // as the C library (or Windows, in English) says it
    const char16_t *portuguese;
};

// The C library's texts come from strerror; Windows' from its own message table.
constexpr KnownReason kKnownReasons[] = {
    { u"Read-only file system", u"sistema de arquivos somente para leitura" },
    { u"The media is write protected", u"sistema de arquivos somente para leitura" },
    { u"Permission denied", u"permissão negada" },
    { u"Access is denied", u"permissão negada" },
    { u"No space left on device", u"não há espaço livre no disco" },
    { u"There is not enough space on the disk", u"não há espaço livre no disco" },
    { u"No such file or directory", u"arquivo ou pasta inexistente" },
    { u"The system cannot find the file specified", u"arquivo ou pasta inexistente" },
    { u"The system cannot find the path specified", u"arquivo ou pasta inexistente" },
};

} // namespace

QString fileErrorReason(const QString &systemText)
{
    // Qt and the standard library put the system's text inside their own ("Error while
    // renaming: Permission denied"), so a reason is looked for anywhere in it.
    for (const KnownReason &known : kKnownReasons) {
        if (systemText.contains(QStringView(known.systemText), Qt::CaseInsensitive))
            return QStringView(known.portuguese).toString() + QStringLiteral(" (") + systemText.trimmed()
                + u')';
    }
    return systemText;
}

} // namespace vqt

/*
 * Reports the version text and counts a text file's lines, reading the whole file and throwing
 * AppError with the file name and reason when opening or reading fails.
 */
#include "core/program_helpers.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/text_helpers.h"
#include "platform/os/program_info.h"
#include "platform/text/file_error_reason.h"

#include <QFile>

namespace vqt {

QString VersaoExe(const QString &label)
{
    const QString version = os::versionText();
    if (trimBlanks(label).isEmpty())
        return version;
    return label + QStringLiteral(" (") + version + u')';
}

int ContaLinhas(const QString &fileName)
{
    QFile file(nativePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler o arquivo ") + fileName + QStringLiteral(": ")
            + fileErrorReason(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Não foi possível ler o arquivo ") + fileName + QStringLiteral(": ")
            + fileErrorReason(file.errorString()));
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // CR LF counts once, at its LF, and a lone CR counts on its own: "a\r\nb\rc" has two
        // breaks.
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    // "a\r\nb\rc" ends without a break, so its last line is added and lines becomes 3.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        ++lines; // a last line without its line break
    // The first line is not counted: 3 gives 2, and an empty file stays at 0.
    return qMax(0, lines - 1);
}

} // namespace vqt

#include "platform/sheet/workbook_file.h"

#include "platform/text/file_error_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vqt {
namespace {

#ifdef Q_OS_UNIX
// Read without changing it: setting it to learn it would race with other threads'
// files. Linux shows it in /proc; elsewhere the common 022 is assumed.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}
#endif

// The temporary file is made private (0600); the workbook gets what any other output
// gets: the mode of the file it replaces, or that of a new file under the umask.
void giveUsualPermissions(const QString &temporaryPath, const QFileInfo &target)
{
#ifdef Q_OS_UNIX
    mode_t mode = 0;
    struct stat existing;
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        mode = 0666 & ~currentUmask();
    }
    ::chmod(QFile::encodeName(temporaryPath).constData(), mode);
#else
    Q_UNUSED(temporaryPath);
    Q_UNUSED(target);
#endif
}

} // namespace

bool writeWorkbookFile(const QString &path, const std::function<lxw_error(lxw_workbook *)> &fill, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar a planilha \"%1\": %2").arg(path, reason);
        return false;
    };
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("a pasta não existe."));
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1-XXXXXX.tmp").arg(target.completeBaseName())));
    if (!temporary.open())
        return fail(fileErrorReason(temporary.errorString()));
    const QString temporaryPath = temporary.fileName();
    temporary.close();

    lxw_workbook *workbook = workbook_new(QFile::encodeName(temporaryPath).constData());
    if (!workbook)
        return fail(QStringLiteral("a planilha não pôde ser criada."));
    const lxw_error written = fill(workbook);
    const lxw_error closed = workbook_close(workbook);
    if (written != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(written)));
    if (closed != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(closed)));

    giveUsualPermissions(temporaryPath, target);
    std::error_code renameError;
    std::filesystem::rename(std::filesystem::path(temporaryPath.toStdU16String()),
        std::filesystem::path(target.absoluteFilePath().toStdU16String()), renameError);
    if (renameError)
        return fail(fileErrorReason(QString::fromStdString(renameError.message())));
    // The temporary name is gone; nothing is left to remove.
    temporary.setAutoRemove(false);
    return true;
}

} // namespace vqt

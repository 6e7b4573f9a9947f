#include "platform/sheet/workbook_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace vqt {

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
        return fail(temporary.errorString());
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

    std::error_code renameError;
    std::filesystem::rename(std::filesystem::path(temporaryPath.toStdU16String()),
        std::filesystem::path(target.absoluteFilePath().toStdU16String()), renameError);
    if (renameError)
        return fail(QString::fromStdString(renameError.message()));
    // The temporary name is gone; nothing is left to remove.
    temporary.setAutoRemove(false);
    return true;
}

} // namespace vqt

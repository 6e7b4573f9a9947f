/*
 * Builds the text of the error-log lines and writes them to disk in Windows-1252 with CR LF
 * endings. Both line builders take their description from errorCodeText, so a code missing from
 * its switch gives a line with an empty description rather than an error. A writer either adds one
 * line per call, opening and closing the file each time, or replaces the whole file in one save.
 * Both writers report failure by throwing AppError with the system's reason.
 */
#include "core/error_log.h"

#include "core/app_error.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_error_reason.h"

#include <QFile>
#include <QSaveFile>

namespace vqt {

QString errorCodeText(int code)
{
    // Codes outside 1 to 7, including 0 and negatives, fall to the default and give an empty
    // QString, which the line builders insert as nothing.
    switch (code) {
    case 1:
        return QStringLiteral("Campo Vazio");
    case 2:
        return QStringLiteral("Tabela Vazia");
    case 3:
        return QStringLiteral("Registro não Encontrado");
    case 4:
        return QStringLiteral("Informação do Registro Inválida");
    case 5:
        return QStringLiteral("Código da Receita não pode Receber Movimento");
    case 6:
        return QStringLiteral("Receita Realizada no Exercício inferior a do Bimestre");
    case 7:
        return QStringLiteral("Receita não encontrada na Tabela do VQT/ZQ");
    default:
        return {};
    }
}

QString errorLogFileName(const QString &baseName)
{
    return QStringLiteral("log_erro_") + baseName + QStringLiteral(".dat");
}

QString errorLogLine(
    const QString &record, int sequence, int code, const QString &field, const QString &table)
{
    const QString head
        = QStringLiteral("Registro:") + record + QStringLiteral(" Sequência:") + QString::number(sequence);
    // Code 7 leaves out both the numeric code and errorCodeText, and builds its text from `field`
    // and `table` alone; its "Erro: " has a blank after the colon, unlike the other form.
    if (code == 7)
        return head + QStringLiteral(" Erro: ") + field + QStringLiteral(" Nº ") + table
            + QStringLiteral(" Inválido");
    return head + QStringLiteral(" Erro:") + QString::number(code) + QStringLiteral(" Descrição do Erro: ")
        + errorCodeText(code) + QStringLiteral("(Campo:") + field + QStringLiteral(")");
}

QString documentErrorLogLine(const QString &record, int code, const QString &field)
{
    return QStringLiteral("Registro:") + record + QStringLiteral("  Descrição do Erro: ")
        + errorCodeText(code) + QStringLiteral("  (Campo:") + field + QStringLiteral(")  ");
}

void appendErrorLogLine(const QString &path, const QString &line)
{
    QFile file(path);
    // Append mode keeps the earlier lines; the file is closed when `file` goes out of scope at the
    // end of the function.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw AppError(QStringLiteral("Não foi possível gravar o log de erros ") + path + QStringLiteral(": ")
            + fileErrorReason(file.errorString()));
    const QByteArray bytes = cp1252::encode(line + QStringLiteral("\r\n"));
    // write gives -1 or a short count on failure. flush is checked too, so an error in handing the
    // buffered bytes to the system is reported here instead of being lost when the file closes.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw AppError(QStringLiteral("Não foi possível gravar o log de erros ") + path + QStringLiteral(": ")
            + fileErrorReason(file.errorString()));
}

void replaceErrorLog(const QString &path, const QStringList &lines)
{
    // No lines means no log: an existing file is deleted, and a missing one stays missing without
    // error.
    if (lines.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            throw AppError(QStringLiteral("Não foi possível remover o log de erros ") + path);
        return;
    }
    // A run's log may hold a line per record: the bytes are reserved once.
    qsizetype size = 0;
    // The estimate counts one byte per UTF-16 unit plus two for CR LF. It only sizes the buffer,
    // which still grows if the encoded text turns out longer.
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += cp1252::encode(line);
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // Without the fallback, QSaveFile fails to open instead of writing straight into the target
    // when it cannot make its temporary file, so a failed run leaves the previous log whole.
    file.setDirectWriteFallback(false);
    // commit renames the temporary file over `path`. The conditions short-circuit, so errorString
    // reports whichever step failed first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Não foi possível gravar o log de erros ") + path + QStringLiteral(": ")
            + fileErrorReason(file.errorString()));
}

} // namespace vqt

#include "submission/fixed_width_file.h"

#include "core/app_error.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_error_reason.h"

namespace vqt {

FixedWidthFile::FixedWidthFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
    // Never write the final file in place: a failure must not leave half a file there.
    m_file.setDirectWriteFallback(false);
    if (!m_file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Não foi possível criar o arquivo "));
}

FixedWidthFile::~FixedWidthFile()
{
    discard();
}

void FixedWidthFile::writeLine(const QString &line)
{
    const QByteArray bytes = cp1252::encode(line + QStringLiteral("\r\n"));
    if (m_file.write(bytes) != bytes.size())
        fail(QStringLiteral("Não foi possível gravar o arquivo "));
    ++m_lines;
}

void FixedWidthFile::commit()
{
    if (!m_file.commit())
        fail(QStringLiteral("Não foi possível gravar o arquivo "));
}

void FixedWidthFile::discard()
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit(); // after cancelWriting this only removes the temporary file
    }
}

void FixedWidthFile::fail(const QString &what)
{
    const QString reason = fileErrorReason(m_file.errorString());
    discard();
    throw AppError(what + m_path + QStringLiteral(": ") + reason);
}

} // namespace vqt

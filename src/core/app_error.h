#pragma once

#include <QString>
#include <stdexcept>

namespace vqt {

// The program's own failures: the message is the Portuguese text shown to the user, as
// it stands (for example "Não é possível criar o diretório: C:\ZOLT_8\DADOS\ARQ2019\TEMP\").
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Ends an operation whose reason the user was already told (a refused row check that
// showed its warning): the handlers that report exceptions show nothing for it.
class SilentAbort : public std::runtime_error
{
public:
    SilentAbort()
        : std::runtime_error("operation aborted")
    { }
};

} // namespace vqt

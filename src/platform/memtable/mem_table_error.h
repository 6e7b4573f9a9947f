#pragma once

#include <QString>
#include <stdexcept>

namespace vqt {

// Raised by the in-memory tables: a misuse (a field that does not exist, an edit in
// browse state), a value a field cannot hold, a malformed packet or a failed apply.
// The text is in Portuguese and names the table, packet or field involved.
class MemTableError : public std::runtime_error
{
public:
    explicit MemTableError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace vqt

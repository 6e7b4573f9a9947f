#pragma once

#include <QString>
#include <stdexcept>

namespace vqt {

// A profile file could not be written, or a write was refused because the text would
// break the file's line structure. `message()` is ready to show to the user.
class IniFileError : public std::runtime_error
{
public:
    explicit IniFileError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace vqt

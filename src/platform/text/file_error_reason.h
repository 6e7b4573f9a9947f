#pragma once

#include <QString>

namespace vqt {

// The reason a file operation failed, as a message of the program says it. The operating
// system's common reasons (read-only file system, permission denied, no space left, no
// such file or folder) are said in Portuguese, with the system's own text kept after them
// in parentheses ("permissão negada (Permission denied)"), also where Qt's Portuguese
// catalogue already put Qt's words for them into the text; any other text comes back as
// it is. Every message that carries a file error's text (QFileDevice::errorString(),
// std::error_code::message()) takes it through here.
QString fileErrorReason(const QString &systemText);

} // namespace vqt

#pragma once

#include <QString>

namespace vqt {

// A CHAR or VARCHAR value as the database compares it: trailing blanks do not count. Rows
// merged by a text key in memory use it, so they match as the statement's join would.
QString withoutTrailingBlanks(const QString &text);

} // namespace vqt

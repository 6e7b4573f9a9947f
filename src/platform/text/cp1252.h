#pragma once

#include <QByteArray>
#include <QString>

namespace vqt::cp1252 {

// Windows-1252, the code page of the family's files and databases. It differs from
// Latin-1 in 0x80-0x9F (€, curly quotes, dashes...). Five bytes there are unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D): they decode to the C1 control of the same value, as
// Windows does, so every byte string round-trips.
QString decode(const QByteArray &bytes);

// Characters with no Windows-1252 byte become `replacement` (Windows writes "?").
QByteArray encode(const QString &text, char replacement = '?');

// True when every character of `text` has a Windows-1252 byte.
bool canEncode(const QString &text);

} // namespace vqt::cp1252

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of a data packet made ready for the XML parser, without ever holding the whole
// document as text: the parser then streams it, so loading costs the same per row at any
// size (a 100,000-row packet is about 14 MB).
namespace vqt::packetdocument {

struct Utf8Document
{
    QByteArray bytes; // UTF-8; a declaration in it names UTF-8 or no encoding
    bool transcoded = false; // false: `bytes` shares the caller's buffer
};

// The packet as UTF-8. A UTF-8 or UTF-16 byte-order mark wins; otherwise the declared
// encoding (UTF-8; ISO-8859-1, Latin-1, Windows-1252 and ASCII are all read as
// Windows-1252, which is what such files hold in practice); a packet declaring none, or
// declaring UTF-8 while its bytes are not, is read as UTF-8 when its bytes are valid UTF-8
// and as Windows-1252 otherwise. A transcoded packet's declaration is rewritten to name
// UTF-8. Nullopt, with the declared name in *unsupported, for any other encoding.
std::optional<Utf8Document> toUtf8(const QByteArray &bytes, QString *unsupported);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF).
bool isValidUtf8(const char *bytes, qsizetype size);

// XML 1.0 forbids most control characters, even as references, yet memo text may hold
// them and the family's writers put them out as "&#001;". Raw ones and such references
// (NUL excepted, which stays an error) travel through the parser as private-use
// characters U+E001 to U+E01F; unshield() puts them back in a value. Returns true when
// anything was shielded (only then is `utf8` changed).
bool shieldControls(QByteArray &utf8);
QString unshield(QString value);

} // namespace vqt::packetdocument

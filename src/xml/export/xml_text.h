#pragma once

#include <QString>

class QXmlStreamWriter;

namespace vqt::xml {

// The characters a document's file can hold as they are; any other is written as a
// character reference ("&#8211;") so the court reads the character the user typed.
enum class XmlCharset {
    Unicode, // UTF-8 and UTF-16 files
    Latin1, // documents that declare ISO-8859-1
    Windows1252, // documents that declare windows-1252
};

// True when `codePoint` has a byte of its own in files of `charset`.
bool representable(char32_t codePoint, XmlCharset charset);

// Text as the documents write it: control characters other than tab, CR and LF, and
// characters XML cannot carry (lone surrogates, U+FFFE, U+FFFF), become a blank, and every
// line break (CR LF, CR or LF) becomes one LF, which the files write as CR LF.
QString cleanXmlText(const QString &text);

// Writes `text`, cleaned, as character data: "&", "<", ">" and quotes escaped, characters
// outside `charset` as character references.
void writeXmlCharacters(QXmlStreamWriter &writer, const QString &text, XmlCharset charset);

// An attribute value, cleaned; a character outside `charset` becomes "?", as the platform
// writes a character its code page lacks (an attribute cannot carry a reference through
// the stream writer).
QString xmlAttributeValue(const QString &text, XmlCharset charset);

} // namespace vqt::xml

#pragma once

#include <QByteArray>
#include <QString>

namespace vqt {

// The plain text of an RTF document, as a rich-text control gives it: paragraphs (\par),
// line breaks (\line) and table rows (\row) end with CR LF, tabs (\tab, a table's \cell)
// stay tabs; control words and the destinations that hold no text (font, colour and style
// tables, information, pictures, objects, headers and footers, any "\*" destination) are
// dropped; \'hh is a Windows-1252 byte, \uN a Unicode character whose \ucN fallback
// characters are skipped; \\ \{ \} are the characters themselves. Malformed input (unbalanced
// braces, a cut escape) never fails: what can be read is returned.
QString rtfToPlainText(const QByteArray &rtf);

} // namespace vqt

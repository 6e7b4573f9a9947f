#include "xml/export/xml_text.h"

#include "platform/text/cp1252.h"

#include <QXmlStreamWriter>

namespace vqt::xml {
namespace {

bool isBlankedControl(char32_t c)
{
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF);
}

// Calls `emit` with each code point of the cleaned text.
template<typename Emit> void forEachCleanCodePoint(const QString &text, Emit &&emit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        } else if (c == u'\r') {
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            cp = u'\n';
        }
        emit(isBlankedControl(cp) ? char32_t(u' ') : cp);
    }
}

void appendCodePoint(QString &out, char32_t cp)
{
    if (QChar::requiresSurrogates(cp)) {
        out += QChar(QChar::highSurrogate(cp));
        out += QChar(QChar::lowSurrogate(cp));
    } else {
        out += QChar(char16_t(cp));
    }
}

} // namespace

bool representable(char32_t codePoint, XmlCharset charset)
{
    switch (charset) {
    case XmlCharset::Unicode:
        return true;
    case XmlCharset::Latin1:
        return codePoint <= 0xFF;
    case XmlCharset::Windows1252: {
        if (codePoint > 0xFFFF)
            return false;
        return cp1252::canEncode(QString(QChar(char16_t(codePoint))));
    }
    }
    return false;
}

QString cleanXmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    forEachCleanCodePoint(text, [&out](char32_t cp) { appendCodePoint(out, cp); });
    return out;
}

// True when cleaning leaves `text` as it is and every character is representable: no
// control character, CR or surrogate, and (outside Unicode) nothing beyond ASCII. Most
// texts of a document are such, and are written without being copied.
static bool writtenAsItIs(const QString &text, XmlCharset charset)
{
    const char16_t limit = charset == XmlCharset::Unicode ? char16_t(0xD800) : char16_t(0x7F);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= limit || (u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7F && u <= 0x9F))
            return false;
    }
    return true;
}

void writeXmlCharacters(QXmlStreamWriter &writer, const QString &text, XmlCharset charset)
{
    if (writtenAsItIs(text, charset)) {
        writer.writeCharacters(text);
        return;
    }
    QString run;
    run.reserve(text.size());
    forEachCleanCodePoint(text, [&](char32_t cp) {
        if (representable(cp, charset)) {
            appendCodePoint(run, cp);
            return;
        }
        if (!run.isEmpty()) {
            writer.writeCharacters(run);
            run.clear();
        }
        writer.writeEntityReference(QStringLiteral("#") + QString::number(quint32(cp)));
    });
    // An empty text still ends the start tag, so the element is written <x></x>.
    if (!run.isEmpty() || text.isEmpty())
        writer.writeCharacters(run);
}

QString xmlAttributeValue(const QString &text, XmlCharset charset)
{
    QString out;
    out.reserve(text.size());
    forEachCleanCodePoint(text, [&](char32_t cp) {
        if (representable(cp, charset))
            appendCodePoint(out, cp);
        else
            out += u'?';
    });
    return out;
}

} // namespace vqt::xml

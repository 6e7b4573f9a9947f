#include "xml/export/tjiv_xml_sax_builder.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_error_reason.h"
#include "xml/export/xml_text.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>
#include <functional>

namespace vqt::xml {
namespace {

const QString kAttributeState
    = QStringLiteral("Atributo de tag não pode ser escrito nesse estado, apenas após beginTag.");

XmlCharset charsetOf(XmlEncoding encoding)
{
    return encoding == XmlEncoding::Ansi ? XmlCharset::Windows1252 : XmlCharset::Unicode;
}

} // namespace

TJivXmlSaxBuilder::TJivXmlSaxBuilder(QString fileName)
    : FFilename(std::move(fileName))
    , m_writer(&sb)
{ }

TJivXmlSaxBuilder::~TJivXmlSaxBuilder() = default;

TJivXmlSaxBuilder &TJivXmlSaxBuilder::setEncoding(XmlEncoding encoding)
{
    FEncoding = encoding;
    if (!sb.isEmpty())
        return *this;
    // The writer on a string writes no encoding into a declaration, so it is written here.
    switch (encoding) {
    case XmlEncoding::Utf8:
        sb += QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)");
        break;
    case XmlEncoding::Ansi:
        sb += QStringLiteral(R"(<?xml version="1.0" encoding="windows-1252"?>)");
        break;
    case XmlEncoding::Utf16:
        break;
    }
    return *this;
}

TJivXmlSaxBuilder &TJivXmlSaxBuilder::useIndent()
{
    FIndent = true;
    return *this;
}

// Line breaks and tabs go through the writer too, so that it closes a start tag still open
// before them. Its own formatting stays off: the layout is the builder's.
void TJivXmlSaxBuilder::writeLayout(const QString &whitespace)
{
    m_writer.writeCharacters(whitespace);
}

TJivXmlSaxBuilder &TJivXmlSaxBuilder::addComment(const QString &text)
{
    // "--" cannot stand inside a comment.
    QString clean = cleanXmlText(text);
    while (clean.contains(QStringLiteral("--")))
        clean.replace(QStringLiteral("--"), QStringLiteral("- -"));
    if (clean.endsWith(u'-'))
        clean += u' ';
    writeLayout(QStringLiteral("\n"));
    m_writer.writeComment(clean);
    if (!FTagStack.empty())
        FTagStack.back().FAposInicio = true;
    return *this;
}

// A line break and `level` tabs; kept per level, as every tag of an indented document
// starts with one.
const QString &TJivXmlSaxBuilder::lineAt(int level)
{
    while (int(FLines.size()) <= level)
        FLines.push_back(u'\n' + QString(qsizetype(FLines.size()), u'\t'));
    return FLines[size_t(level)];
}

TJivXmlSaxBuilder &TJivXmlSaxBuilder::beginTag(const QString &name)
{
    if (!FTagStack.empty()) {
        FTagStack.back().FComConteudo = true;
        if (FIndent)
            ++FIndentLevel;
    }
    if (FIndent)
        writeLayout(lineAt(FTagStack.empty() ? 0 : FIndentLevel));
    m_writer.writeStartElement(name);
    FTagStack.push_back({ name, false, false, false });
    return *this;
}

TJivXmlSaxBuilder &TJivXmlSaxBuilder::addAttribute(const QString &name, const QString &value)
{
    if (FTagStack.empty() || FTagStack.back().FComConteudo || FTagStack.back().FAposInicio)
        throw AppError(kAttributeState);
    m_writer.writeAttribute(name, xmlAttributeValue(value, charsetOf(FEncoding)));
    return *this;
}

TJivXmlSaxBuilder &TJivXmlSaxBuilder::addText(const QString &text)
{
    if (FTagStack.empty())
        throw AppError(QStringLiteral("TJivXmlSaxBuilder: Não há tag aberta para receber o texto."));
    TagStackItem &tag = FTagStack.back();
    tag.FComConteudo = true;
    tag.FTagValue = true;
    writeXmlCharacters(m_writer, text, charsetOf(FEncoding));
    return *this;
}

TJivXmlSaxBuilder::TagStackItem &TJivXmlSaxBuilder::lastTag()
{
    if (FTagStack.empty())
        throw AppError(
            QStringLiteral("TJivXmlSaxBuilder: Não foi possível identificar a última tag aberta."));
    return FTagStack.back();
}

TJivXmlSaxBuilder &TJivXmlSaxBuilder::endTag(const QString &)
{
    const TagStackItem &tag = lastTag();
    // An element with child elements, or with comments only, ends on a line of its own;
    // one with a text ends after it; one with nothing in it closes itself (the writer's
    // start tag is still open then).
    const bool ownLine = FIndent && !tag.FTagValue && (tag.FComConteudo || tag.FAposInicio);
    FTagStack.pop_back();
    if (ownLine)
        writeLayout(lineAt(FIndentLevel));
    m_writer.writeEndElement();
    if (FIndent && FIndentLevel > 0)
        --FIndentLevel;
    return *this;
}

// The text's bytes handed to `emit` a piece at a time, each line break as CR LF. A piece
// is turned into CR LF and encoded while it is in the cache: one copy of a large document
// made whole, then encoded whole, cost more than writing it. A piece never splits a
// surrogate pair, and the encoder of UTF-16 keeps its state (one mark) across pieces.
void TJivXmlSaxBuilder::encodeInPieces(const std::function<void(const QByteArray &)> &emit) const
{
    constexpr qsizetype kPiece = 1 << 16;
    if (FEncoding == XmlEncoding::Utf8)
        emit(QByteArrayLiteral("\xEF\xBB\xBF"));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QString piece;
    piece.reserve(2 * kPiece);
    const QChar *const end = sb.constData() + sb.size();
    const QChar *from = sb.constData();
    do {
        const QChar *to = end - from > kPiece ? from + kPiece : end;
        if (to != end && to[-1].isHighSurrogate())
            ++to;
        piece.resize(0);
        for (const QChar *at = from; at < to;) {
            const QChar *brk = std::find(at, to, QChar(u'\n'));
            piece.append(at, brk - at);
            if (brk == to)
                break;
            piece.append(QLatin1String("\r\n"));
            at = brk + 1;
        }
        switch (FEncoding) {
        case XmlEncoding::Utf8:
            emit(piece.toUtf8());
            break;
        case XmlEncoding::Ansi:
            emit(cp1252::encode(piece));
            break;
        case XmlEncoding::Utf16:
            emit(utf16.encode(piece));
            break;
        }
        from = to;
    } while (from < end);
}

QByteArray TJivXmlSaxBuilder::encodedText() const
{
    QByteArray bytes;
    encodeInPieces([&bytes](const QByteArray &piece) { bytes += piece; });
    return bytes;
}

void TJivXmlSaxBuilder::saveToFile()
{
    QSaveFile file(nativePath(FFilename));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        encodeInPieces([&file, &written](const QByteArray &piece) {
            written = written && file.write(piece) == piece.size();
        });
    }
    if (!written || !file.commit())
        throw AppError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                           .arg(FFilename, fileErrorReason(file.errorString())));
}

} // namespace vqt::xml

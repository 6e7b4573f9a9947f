#include "xml/export/tjiv_xml_sax_builder.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "platform/text/cp1252.h"
#include "xml/export/xml_text.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>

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

TJivXmlSaxBuilder &TJivXmlSaxBuilder::beginTag(const QString &name)
{
    QString layout;
    if (FIndent)
        layout = QStringLiteral("\n");
    if (!FTagStack.empty()) {
        FTagStack.back().FComConteudo = true;
        if (FIndent) {
            ++FIndentLevel;
            layout += QString(FIndentLevel, u'\t');
        }
    }
    if (!layout.isEmpty())
        writeLayout(layout);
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
    const TagStackItem tag = lastTag();
    FTagStack.pop_back();
    // An element with child elements, or with comments only, ends on a line of its own;
    // one with a text ends after it; one with nothing in it closes itself (the writer's
    // start tag is still open then).
    if (FIndent && !tag.FTagValue && (tag.FComConteudo || tag.FAposInicio))
        writeLayout(u'\n' + QString(FIndentLevel, u'\t'));
    m_writer.writeEndElement();
    if (FIndent && FIndentLevel > 0)
        --FIndentLevel;
    return *this;
}

QByteArray TJivXmlSaxBuilder::encodedText() const
{
    // Every line break becomes CR LF in one pass: replacing them in place moves the rest of
    // the text once per batch of breaks, which grows with the square of a large document.
    const qsizetype breaks = sb.count(u'\n');
    QString text;
    text.reserve(sb.size() + breaks);
    const QChar *begin = sb.constData();
    const QChar *end = begin + sb.size();
    for (const QChar *from = begin; from < end;) {
        const QChar *brk = std::find(from, end, QChar(u'\n'));
        text.append(from, brk - from);
        if (brk == end)
            break;
        text.append(QLatin1String("\r\n"));
        from = brk + 1;
    }
    switch (FEncoding) {
    case XmlEncoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    case XmlEncoding::Ansi:
        return cp1252::encode(text);
    case XmlEncoding::Utf16: {
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return encoder.encode(text);
    }
    }
    return {};
}

void TJivXmlSaxBuilder::saveToFile()
{
    const QByteArray bytes = encodedText();
    QSaveFile file(nativePath(FFilename));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(FFilename, file.errorString()));
}

} // namespace vqt::xml

#pragma once

#include <QString>
#include <QXmlStreamWriter>
#include <functional>
#include <memory>
#include <vector>

namespace vqt::xml {

// The encodings the streaming writer saves in.
enum class XmlEncoding {
    Utf8, // byte-order mark EF BB BF, declaration encoding="UTF-8"
    Ansi, // the system's ANSI code page, Windows-1252: no mark, declaration encoding="windows-1252"
    Utf16, // UTF-16 little-endian with its mark FF FE; no declaration
};

// A streaming XML writer: builds a document in memory one call at a time and writes it
// to its file once, at the end. It keeps the open tags on a stack of its own, so endTag
// needs no name; an element without content closes itself (<x/>, attributes included),
// one given an empty text is written <x></x>; with useIndent every element starts a line
// indented by one tab per level and an element with children ends on a line of its own.
// Lines end in CR LF; the text ends with the last end tag, no final line break.
//
//   auto xml = std::make_unique<TJivXmlSaxBuilder>(local + "Contas_Anuais.XML");
//   xml->setEncoding(XmlEncoding::Utf8).useIndent();
//   xml->beginTag("remessa").beginTag("ano").addText("2019").endTag("ano");
//   xml->beginTag("nota").addAttribute("numeroNota", "1").endTag("nota");
//   xml->endTag("remessa").saveToFile();
//
// Texts and attribute values are escaped ("&", "<", ">", quotes); control characters other
// than tab, CR and LF become a blank and a line break in a text one CR LF; in the ANSI
// encoding a character outside Windows-1252 becomes a character reference in a text and
// "?" in an attribute. The order of calls is checked before anything is written: an
// attribute after the tag's content, or an endTag with no open tag, raises AppError with
// the text unchanged.
class TJivXmlSaxBuilder
{
public:
    explicit TJivXmlSaxBuilder(QString fileName);
    ~TJivXmlSaxBuilder();
    TJivXmlSaxBuilder(const TJivXmlSaxBuilder &) = delete;
    TJivXmlSaxBuilder &operator=(const TJivXmlSaxBuilder &) = delete;

    // The file's encoding; appends its declaration when called before the first tag, as
    // it is meant to be (later it only changes the encoding, keeping the text well-formed).
    TJivXmlSaxBuilder &setEncoding(XmlEncoding encoding);
    TJivXmlSaxBuilder &useIndent();
    // A line break, then <!--text--> (not indented), with or without useIndent. The open
    // element's content flags stay as they were: a comment is neither a child nor a text.
    // It does close the element's start tag, so no attribute may follow it, and an element
    // holding only comments ends with its end tag (on a line of its own with indentation).
    TJivXmlSaxBuilder &addComment(const QString &text);
    TJivXmlSaxBuilder &beginTag(const QString &name);
    // Only directly after beginTag: on a tag that has content (a child or a text) or a
    // comment, or with no tag open, raises AppError "Atributo de tag não pode ser escrito
    // nesse estado, apenas após beginTag.".
    TJivXmlSaxBuilder &addAttribute(const QString &name, const QString &value);
    // Raises AppError when no tag is open.
    TJivXmlSaxBuilder &addText(const QString &text);
    // Closes the innermost open tag; the name plays no part. With no tag open raises
    // AppError "TJivXmlSaxBuilder: Não foi possível identificar a última tag aberta.".
    TJivXmlSaxBuilder &endTag(const QString &name = {});
    // Writes the text to the file given at creation, replacing it, in the encoding with its
    // byte-order mark; the file appears complete or not at all. Raises AppError when the
    // file cannot be written.
    void saveToFile();

    // The text built so far, with LF line breaks (the file has CR LF).
    const QString &text() const { return sb; }
    const QString &fileName() const { return FFilename; }
    // The bytes saveToFile writes.
    QByteArray encodedText() const;

private:
    struct TagStackItem
    {
        QString FName;
        bool FComConteudo = false; // has a child element or a text
        bool FTagValue = false; // holds a text
        bool FAposInicio = false; // a comment stands after the start tag
    };

    TagStackItem &lastTag();
    const QString &lineAt(int level);
    void writeLayout(const QString &whitespace);
    void encodeInPieces(const std::function<void(const QByteArray &)> &emit) const;

    QString sb;
    QString FFilename;
    XmlEncoding FEncoding = XmlEncoding::Utf8;
    std::vector<TagStackItem> FTagStack;
    bool FIndent = false;
    int FIndentLevel = 0; // tabs before the current line's tag
    std::vector<QString> FLines; // lineAt's texts
    QXmlStreamWriter m_writer;
};

// The writer as its users hold it.
using IJivXmlSaxBuilder = std::unique_ptr<TJivXmlSaxBuilder>;

} // namespace vqt::xml

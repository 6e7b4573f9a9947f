/*
 * Tests for TJivXmlSaxBuilder, a writer that builds XML text one call at a time. The parameterized
 * suite runs each case's call sequence on a fresh builder and compares text(), which uses LF line
 * breaks, with the expected string. The other tests check that calls made in the wrong state raise
 * AppError and leave the text as it was. They also check that encodedText() and saveToFile() turn
 * every LF into CR LF and add a byte order mark for UTF-8 and UTF-16, that windows-1252 output
 * uses references for characters the code page lacks, and that a path that cannot be written
 * raises.
 */
#include "core/app_error.h"
#include "platform/text/cp1252.h"
#include "support/qt_printers.h"
#include "xml/export/tjiv_xml_sax_builder.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

using Calls = std::function<void(TJivXmlSaxBuilder &)>;

// One named call sequence and the exact text it must leave in the builder.
struct WriterCase
{
    // Used by PrintTo and as the generated test name suffix, so it must stay unique and made only
    // of letters, digits and underscores, as gtest requires of parameter names.
    const char *name;
    Calls calls;
    QString expected; // the text with LF line breaks
};

// Lets gtest print a failing parameter by its name, since the std::function member has no
// printable form.
void PrintTo(const WriterCase &c, std::ostream *os)
{
    *os << c.name;
}

class WriterSequence : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(WriterSequence, BuildsTheText)
{
    // The path is never opened here; only text() is read.
    TJivXmlSaxBuilder xml(QStringLiteral("unused.xml"));
    GetParam().calls(xml);
    EXPECT_EQ(xml.text(), GetParam().expected);
}

// Cases with indent show a "\n" after this declaration, and cases without indent show the root tag
// directly after it.
const QString kUtf8Declaration = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)");

INSTANTIATE_TEST_SUITE_P(Calls, WriterSequence,
    ::testing::Values(
        WriterCase { "SevenLines",
            [](TJivXmlSaxBuilder &x) {
                // With indent, each start tag begins on a new line with one tab per depth. A start
                // tag followed by text keeps its end tag on the same line, as in <ano>2019</ano>.
                // An element with no content self-closes, as <x/> does at depth 2.
                x.setEncoding(XmlEncoding::Utf8).useIndent();
                x.beginTag(QStringLiteral("remessa"))
                    .beginTag(QStringLiteral("ano"))
                    .addText(QStringLiteral("2019"));
                // endTag without a name closes the most recently opened tag.
                x.endTag().beginTag(QStringLiteral("anexo01")).beginTag(QStringLiteral("x"));
                x.endTag().endTag().endTag();
            },
            kUtf8Declaration
                + QStringLiteral(
                    "\n<remessa>\n\t<ano>2019</ano>\n\t<anexo01>\n\t\t<x/>\n\t</anexo01>\n</remessa>") },
        WriterCase { "AttributeOnEmptyTag",
            [](TJivXmlSaxBuilder &x) {
                x.beginTag(QStringLiteral("notaA"))
                    .addAttribute(QStringLiteral("numeroNota"), QStringLiteral("1"));
                // An attribute given right after beginTag goes inside the start tag, and an
                // element with no content is then closed as "<notaA numeroNota="1"/>".
                x.endTag(QStringLiteral("notaA"));
            },
            QStringLiteral(R"(<notaA numeroNota="1"/>)") },
        WriterCase { "EndTagNameIgnored",
            [](TJivXmlSaxBuilder &x) { x.beginTag(QStringLiteral("a")).endTag(QStringLiteral("b")); },
            QStringLiteral("<a/>") },
        WriterCase { "EmptyTextIsNotSelfClosing",
            [](TJivXmlSaxBuilder &x) {
                // An empty addText still counts as content, so x gets a separate end tag, while y,
                // with no content, self-closes.
                x.beginTag(QStringLiteral("r")).beginTag(QStringLiteral("x")).addText(QString()).endTag();
                x.beginTag(QStringLiteral("y")).endTag().endTag();
            },
            QStringLiteral("<r><x></x><y/></r>") },
        WriterCase { "TextEscapedEveryAmpersandKept",
            [](TJivXmlSaxBuilder &x) {
                // Each &, <, > and " becomes its entity, and "&&" yields two &amp; in a row.
                x.beginTag(QStringLiteral("t")).addText(QStringLiteral(R"(A && B <C> "d")")).endTag();
            },
            QStringLiteral("<t>A &amp;&amp; B &lt;C&gt; &quot;d&quot;</t>") },
        WriterCase { "AttributeQuotesEscaped",
            [](TJivXmlSaxBuilder &x) {
                // Attribute values are double-quoted, so quotes inside them are escaped the same
                // way as in text.
                x.beginTag(QStringLiteral("t"))
                    .addAttribute(QStringLiteral("a"), QStringLiteral(R"(x "&" y)"))
                    .endTag();
            },
            QStringLiteral(R"(<t a="x &quot;&amp;&quot; y"/>)") },
        WriterCase { "ControlsBlankLineBreaksOne",
            [](TJivXmlSaxBuilder &x) {
                // The literal is split after \x01 so that "b" is not read as part of the hex
                // escape. Traced: 0x01 becomes a space, CR LF and a lone CR each become one LF, LF
                // and tab stay, giving "a b\nc\nd\ne\tf".
                x.beginTag(QStringLiteral("t"))
                    .addText(QStringLiteral("a\x01"
                                            "b\r\nc\rd\ne\tf"))
                    .endTag();
            },
            QStringLiteral("<t>a b\nc\nd\ne\tf</t>") },
        WriterCase { "WithoutIndentOneLine",
            [](TJivXmlSaxBuilder &x) {
                // Without useIndent nothing adds line breaks, so the root follows the declaration
                // directly.
                x.setEncoding(XmlEncoding::Utf8);
                x.beginTag(QStringLiteral("r"))
                    .beginTag(QStringLiteral("a"))
                    .addText(QStringLiteral("1"))
                    .endTag();
                x.beginTag(QStringLiteral("b")).endTag().endTag();
            },
            kUtf8Declaration + QStringLiteral("<r><a>1</a><b/></r>") },
        WriterCase { "AnsiDeclarationAndReferences",
            [](TJivXmlSaxBuilder &x) {
                // The windows-1252 declaration is written. é and the en dash exist in that code
                // page and stay as characters in text(), but ő (code point 337) does not, so it
                // becomes &#337;.
                x.setEncoding(XmlEncoding::Ansi);
                x.beginTag(QStringLiteral("t")).addText(QStringLiteral("é – ő")).endTag();
            },
            QStringLiteral(R"(<?xml version="1.0" encoding="windows-1252"?><t>é – &#337;</t>)") },
        WriterCase { "CommentOnANewLineWithoutIndent",
            [](TJivXmlSaxBuilder &x) {
                x.setEncoding(XmlEncoding::Utf8);
                // Even without indent, a comment starts on a new line. The next tag follows the
                // comment directly.
                x.beginTag(QStringLiteral("r")).addComment(QStringLiteral("nota"));
                x.beginTag(QStringLiteral("a")).addText(QStringLiteral("1")).endTag().endTag();
            },
            kUtf8Declaration + QStringLiteral("<r>\n<!--nota--><a>1</a></r>") },
        WriterCase { "CommentAfterTextKeepsTheTextFlag",
            // The element still holds a text, so its end tag follows on the comment's line.
            [](TJivXmlSaxBuilder &x) {
                // No encoding is set, so no declaration is written and the text begins with the
                // line break that indent puts before the root.
                x.useIndent();
                x.beginTag(QStringLiteral("r")).beginTag(QStringLiteral("a")).addText(QStringLiteral("1"));
                x.addComment(QStringLiteral("c")).endTag().addComment(QStringLiteral("d")).endTag();
            },
            QStringLiteral("\n<r>\n\t<a>1\n<!--c--></a>\n<!--d-->\n</r>") },
        WriterCase { "ElementWithOnlyACommentIsClosedByItsEndTag",
            [](TJivXmlSaxBuilder &x) {
                x.useIndent();
                // An element that holds only a comment has its end tag on its own indented line,
                // like an element with children.
                x.beginTag(QStringLiteral("r")).beginTag(QStringLiteral("a")).addComment(QStringLiteral("c"));
                x.endTag().beginTag(QStringLiteral("b")).endTag().endTag();
            },
            QStringLiteral("\n<r>\n\t<a>\n<!--c-->\n\t</a>\n\t<b/>\n</r>") },
        WriterCase { "ElementWithOnlyACommentWithoutIndent",
            [](TJivXmlSaxBuilder &x) { x.beginTag(QStringLiteral("a")).addComment(QStringLiteral("c")).endTag(); },
            QStringLiteral("<a>\n<!--c--></a>") },
        WriterCase { "OtherEncodingNoDeclaration",
            [](TJivXmlSaxBuilder &x) {
                // UTF-16 writes no declaration into text(), but indent still puts a line break
                // before the root.
                x.setEncoding(XmlEncoding::Utf16).useIndent();
                x.beginTag(QStringLiteral("r")).endTag();
            },
            QStringLiteral("\n<r/>") }),
    [](const ::testing::TestParamInfo<WriterCase> &p) { return std::string(p.param.name); });

TEST(TJivXmlSaxBuilder, CallsOutOfOrderRaiseWithTheTextUnchanged)
{
    TJivXmlSaxBuilder xml(QStringLiteral("unused.xml"));
    xml.beginTag(QStringLiteral("a")).addText(QStringLiteral("x"));
    const QString before = xml.text();
    try {
        // addText has already closed the start tag of "a", so an attribute now has nowhere to go.
        xml.addAttribute(QStringLiteral("n"), QStringLiteral("1"));
        FAIL() << "attribute after text accepted";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Atributo de tag não pode ser escrito nesse estado, apenas após beginTag."));
    }
    // The refused call must not have written anything.
    EXPECT_EQ(xml.text(), before);

    xml.beginTag(QStringLiteral("b"));
    // Closes "b", then "a", leaving no tag open.
    xml.endTag().endTag();
    const QString closed = xml.text();
    try {
        // With no open tag, endTag has nothing to close.
        xml.endTag();
        FAIL() << "extra endTag accepted";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("TJivXmlSaxBuilder: Não foi possível identificar a última tag aberta."));
    }
    EXPECT_EQ(xml.text(), closed);
    // Text with no open element is refused as well.
    EXPECT_THROW(xml.addText(QStringLiteral("solto")), AppError);

    // A comment is content too: an attribute after it would land inside the comment.
    TJivXmlSaxBuilder commented(QStringLiteral("unused.xml"));
    commented.beginTag(QStringLiteral("a")).addComment(QStringLiteral("nota"));
    EXPECT_THROW(commented.addAttribute(QStringLiteral("n"), QStringLiteral("1")), AppError);
}

TEST(TJivXmlSaxBuilder, SavesWithMarkCrLfAndNoFinalLineBreak)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Contas_Anuais.XML"));
    // saveToFile writes to the path given here.
    TJivXmlSaxBuilder xml(path);
    xml.setEncoding(XmlEncoding::Utf8).useIndent();
    xml.beginTag(QStringLiteral("remessa"))
        .beginTag(QStringLiteral("ano"))
        .addText(QStringLiteral("2019"))
        .endTag();
    xml.beginTag(QStringLiteral("nome")).addText(QStringLiteral(R"(A && B <C> "d" – ção)")).endTag();
    xml.endTag().saveToFile();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Expected bytes, traced: the UTF-8 mark EF BB BF, CR LF between lines, and no line break
    // after </remessa>. The en dash is E2 80 93, and ç and ã are C3 A7 and C3 A3.
    EXPECT_EQ(bytes,
        QByteArray(
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<remessa>\r\n\t<ano>2019</ano>\r\n"
            "\t<nome>A &amp;&amp; B &lt;C&gt; &quot;d&quot; \xE2\x80\x93 "
            "\xC3\xA7\xC3\xA3o</nome>\r\n</remessa>"));

    // Parsing the bytes back shows that the escaped text returns to the original string.
    QXmlStreamReader reader(bytes);
    QString nome;
    while (!reader.atEnd()) {
        // readElementText reads up to the matching end element, leaving the loop at that point.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"nome")
            nome = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(nome, QStringLiteral(R"(A && B <C> "d" – ção)"));
}

TEST(TJivXmlSaxBuilder, EncodesEachEncodingWithItsMark)
{
    // In windows-1252, é is the byte E9 and the en dash is 96, both written directly, with no mark
    // before the declaration.
    TJivXmlSaxBuilder ansi(QStringLiteral("unused.xml"));
    ansi.setEncoding(XmlEncoding::Ansi).beginTag(QStringLiteral("t")).addText(QStringLiteral("é–")).endTag();
    EXPECT_EQ(ansi.encodedText(),
        QByteArray(R"(<?xml version="1.0" encoding="windows-1252"?><t>)") + "\xE9\x96</t>");

    TJivXmlSaxBuilder utf16(QStringLiteral("unused.xml"));
    utf16.setEncoding(XmlEncoding::Utf16).beginTag(QStringLiteral("t")).endTag();
    // The mark FF FE comes first, then each ASCII character followed by a zero byte. The explicit
    // length 10 is needed because the literal holds NULs and would otherwise end at the first one.
    EXPECT_EQ(utf16.encodedText(), QByteArray("\xFF\xFE<\0t\0/\0>\0", 10));
}

// Every line break becomes CR LF, those inside a text too (several in a row, at its start
// and end; the text's own CR LF is one break), and nothing else changes, in a document of
// thousands of lines as in a short one.
TEST(TJivXmlSaxBuilder, TurnsEveryLineBreakIntoCrLf)
{
    TJivXmlSaxBuilder xml(QStringLiteral("unused.xml"));
    // Ansi adds no byte order mark, so each expected byte below is plain text.
    xml.setEncoding(XmlEncoding::Ansi).useIndent().beginTag(QStringLiteral("r"));
    // The text begins and ends with LF, has two LFs in a row, and has a CR LF that the builder
    // first reduces to one LF.
    xml.beginTag(QStringLiteral("nota")).addText(QStringLiteral("\nlinha\n\ndois\r\nfim\n")).endTag();
    // 3000 elements make the document long enough to test the line-break conversion beyond a short
    // text.
    for (int i = 0; i < 3000; ++i)
        xml.beginTag(QStringLiteral("v")).addText(QString::number(i)).endTag();
    xml.endTag();

    QByteArray expected = R"(<?xml version="1.0" encoding="windows-1252"?>)"
                          "\r\n<r>\r\n\t<nota>\r\nlinha\r\n\r\ndois\r\nfim\r\n</nota>";
    for (int i = 0; i < 3000; ++i)
        expected += "\r\n\t<v>" + QByteArray::number(i) + "</v>";
    expected += "\r\n</r>";
    EXPECT_EQ(xml.encodedText(), expected);
}

// A document longer than the pieces it is encoded in, a character outside the basic plane
// standing across the first piece's end: each encoding gives the bytes of the whole text
// encoded at once, and the file holds them.
TEST(TJivXmlSaxBuilder, EncodesALongDocumentAsAWhole)
{
    // One character outside the basic plane, which takes two UTF-16 code units (a surrogate pair).
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const XmlEncoding encoding : { XmlEncoding::Utf8, XmlEncoding::Ansi, XmlEncoding::Utf16 }) {
        QTemporaryDir dir;
        TJivXmlSaxBuilder xml(dir.filePath(QStringLiteral("longo.xml")));
        xml.setEncoding(encoding).useIndent().beginTag(QStringLiteral("r")).beginTag(QStringLiteral("longo"));
        // The text starts after the start tag, whose end the writer adds with it.
        const qsizetype textStart = xml.text().indexOf(QStringLiteral("<longo")) + 7;
        // Filling 65535 - textStart characters puts the pair's high surrogate at index 65535, so
        // the first 65536 code units end between the two halves of the pair.
        xml.addText(QString(65535 - textStart, u'a') + emoji + QStringLiteral("ção\nfim")).endTag();
        // (In windows-1252 the character is written as a reference.)
        ASSERT_TRUE(encoding == XmlEncoding::Ansi || xml.text().at(65535).isHighSurrogate());
        // 20000 more elements make the document much longer than the first 65536 units.
        for (int i = 0; i < 20000; ++i)
            xml.beginTag(QStringLiteral("v")).addText(QString::number(i)).endTag();
        xml.endTag();

        // The expected bytes come from text(), with its LFs turned into CR LF and the whole string
        // encoded in one call.
        QString whole = xml.text();
        whole.replace(u'\n', QStringLiteral("\r\n"));
        QByteArray expected;
        switch (encoding) {
        case XmlEncoding::Utf8:
            // UTF-8 output starts with its mark.
            expected = "\xEF\xBB\xBF" + whole.toUtf8();
            break;
        case XmlEncoding::Ansi:
            // windows-1252 output has no mark.
            expected = cp1252::encode(whole);
            break;
        case XmlEncoding::Utf16:
            // UTF-16 output is little-endian and starts with its mark.
            expected = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(whole);
            break;
        }
        // Prints the encoding's number on failure to show which pass of the loop failed.
        EXPECT_EQ(xml.encodedText(), expected) << int(encoding);
        xml.saveToFile();
        QFile file(dir.filePath(QStringLiteral("longo.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), expected) << int(encoding);
    }
}

TEST(TJivXmlSaxBuilder, UnwritableFileRaises)
{
    QTemporaryDir dir;
    // The subfolder "falta" is never created in the temporary directory, so the file cannot be
    // opened for writing.
    TJivXmlSaxBuilder xml(dir.filePath(QStringLiteral("falta/Contas_Anuais.XML")));
    xml.beginTag(QStringLiteral("r")).endTag();
    EXPECT_THROW(xml.saveToFile(), AppError);
}

} // namespace
} // namespace vqt::xml

/*
 * Checks rtfToPlainText on small RTF inputs. Paragraph and line breaks become CRLF, a table cell
 * becomes a tab and a row CRLF, and hex escapes are read as Windows-1252. Formatting, the font,
 * colour and style tables, "\*" destinations and pictures are dropped. Malformed input yields the
 * text read so far.
 */
#include "platform/text/rtf_text.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

struct RtfCase
{
    const char *name;
    QByteArray rtf;
    QString text;
};

std::vector<RtfCase> rtfCases()
{
    return {
        { "Paragraphs", R"({\rtf1\ansi\deff0 Primeira linha\par Segunda\line terceira\par})",
            QStringLiteral("Primeira linha\r\nSegunda\r\nterceira\r\n") },
        { "HexEscapeIsWindows1252", R"({\rtf1\ansi Servi\'e7o p\'fablico \'96 \'80 5})",
            QStringLiteral("Serviço público – € 5") },
        { "UnicodeSkipsItsFallback", R"({\rtf1\ansi Educa\u231?\u227?o \uc2\u8364\'80\'80 fim})",
            QStringLiteral("Educação € fim") },
        { "NegativeUnicode", R"({\rtf1 \u-3?x})", QString(QChar(0xFFFD)) + QStringLiteral("x") },
        { "EscapedBracesAndBackslash", R"({\rtf1 a \{b\} c\\d})", QStringLiteral("a {b} c\\d") },
        { "NestedGroupsKeepText", R"({\rtf1 {\b negrito {\i e it\'e1lico}} normal})",
            QStringLiteral("negrito e itálico normal") },
        { "FontColourStyleTablesDropped",
            R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}{\colortbl;\red0\green0\blue0;})"
            R"({\stylesheet{\s0 Normal;}}{\info{\author Fulano}}\f0\fs20 Texto})",
            QStringLiteral("Texto") },
        { "StarDestinationsAndPicturesDropped",
            R"({\rtf1{\*\generator Msftedit;}{\*\userprops x}{\pict\pngblip 89504e47}Nota{\*\bkmkstart a}})",
            QStringLiteral("Nota") },
        { "TableRow", R"({\rtf1\trowd\cellx1000\cellx2000 Receita\cell 10,00\cell\row})",
            QStringLiteral("Receita\t10,00\t\r\n") },
        { "TabsAndSpecials", R"({\rtf1 a\tab b\~c\_d\-e \emdash \ldblquote q\rdblquote})",
            QStringLiteral("a\tb c-de —“q”") },
        { "SourceLineBreaksIgnored", "{\\rtf1 uma\r\nlinha\npartida}", QStringLiteral("umalinhapartida") },
        { "Malformed", R"({\rtf1 {aberto \'4)", QStringLiteral("aberto ") },
        { "BinarySkipped", QByteArray("{\\rtf1 x\\bin3 \x01}\x02y}", 19), QStringLiteral("xy") },
    };
}

class RtfText : public ::testing::TestWithParam<RtfCase>
{
};

TEST_P(RtfText, PlainText)
{
    EXPECT_EQ(rtfToPlainText(GetParam().rtf), GetParam().text);
}

// Each test is named after its case's name.
INSTANTIATE_TEST_SUITE_P(Cases, RtfText, ::testing::ValuesIn(rtfCases()),
    [](const ::testing::TestParamInfo<RtfCase> &c) { return std::string(c.param.name); });

} // namespace
} // namespace vqt

/*
 * Pins the exact output of the text helpers: the S/N flag conversions, the LIKE conditions of
 * MontaFiltroLike, accent removal, the cleaning used for fixed-layout files, and the small
 * padding, cutting and digit routines. The parameterised suites share the TextCase pair, with
 * PrintTo so that a failing case is named by its input.
 */
#include "core/text_helpers.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vqt;

TEST(TextHelpers, FlagsAreSOrN)
{
    EXPECT_TRUE(StrToBoolSN("S"));
    // Only an exact upper-case S is true; lower case, a trailing space and empty text all give
    // false.
    EXPECT_FALSE(StrToBoolSN("s"));
    EXPECT_FALSE(StrToBoolSN("S "));
    EXPECT_FALSE(StrToBoolSN(""));
    EXPECT_EQ(BoolToStrSN(true), "S");
    EXPECT_EQ(BoolToStrSN(false), "N");
}

TEST(MontaFiltroLike, BuildsTheConditionToTheCharacter)
{
    // Each piece is upper-cased and keeps its inner leading space, and pieces are joined by OR
    // followed by two spaces: ab; cd gives AB and ' CD'.
    EXPECT_EQ(MontaFiltroLike("NOME", "ab; cd"), "(NOME like 'AB%') OR  (NOME like ' CD%')");
    EXPECT_EQ(MontaFiltroLike("NOME", ""), "(NOME like '%')");
    EXPECT_EQ(MontaFiltroLike("C.NOME", " são ;x;"), QString::fromUtf8("(C.NOME like 'SÃO%') OR  (C.NOME like 'X%')"));
    // A quote typed by the user stays inside the literal.
    EXPECT_EQ(MontaFiltroLike("NOME", "d'ávila' or 1=1 --"),
        QString::fromUtf8("(NOME like 'D''ÁVILA'' OR 1=1 --%')"));
}

// An empty piece beside codes binds nothing (as "%" it would bind every value); a list
// without any code keeps the single "%" piece.
TEST(MontaFiltroLike, EmptyPiecesBesideCodesAreSkipped)
{
    // Each row pairs a list with the condition it must produce; the list is printed on failure.
    const struct
    {
        const char *list;
        const char *expected;
    } cases[] = {
        { "a;b;", "(F like 'A%') OR  (F like 'B%')" },
        { "a;;b", "(F like 'A%') OR  (F like 'B%')" },
        { ";a", "(F like 'A%')" },
        { "a; ;b", "(F like 'A%') OR  (F like 'B%')" },
        { ";", "(F like '%')" },
        { ";;", "(F like '%')" },
        { "", "(F like '%')" },
        { "a", "(F like 'A%')" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(MontaFiltroLike("F", QString::fromLatin1(c.list)), QString::fromLatin1(c.expected)) << c.list;
}

struct TextCase
{
    const char *input;
    const char *expected;
};

// Makes gtest print a failing case as its quoted input.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << '"' << c.input << '"';
}

class RemoveAcentosCase : public testing::TestWithParam<TextCase>
{
};

TEST_P(RemoveAcentosCase, MapsEachCharacter)
{
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, RemoveAcentosCase,
    testing::Values(TextCase { "áâãàäå ÁÂÃÀÄÅ", "aaaaaa AAAAAA" },
        TextCase { "éêèë ÉÊÈË íîìï ÍÎÌÏ", "eeee EEEE iiii IIII" },
        TextCase { "óôõòö ÓÔÕÒÖ úûùü ÚÛÙÜ", "ooooo OOOOO uuuu UUUU" }, TextCase { "çÇñÑýÿÝ", "cCnNyyY" },
        TextCase { "1ª 2º 3°", "1  2  3 " }, TextCase { "a´b", "ab" },
        TextCase { "Ÿ ø ß € “x”", "Ÿ ø ß € “x”" },
        TextCase { "Rua São João, nº 5\t(apto 1ª) ~^`", "Rua Sao Joao, n  5\t(apto 1 ) ~^`" }));

class LimpaTextoCase : public testing::TestWithParam<TextCase>
{
};

TEST_P(LimpaTextoCase, CleansForFixedLayoutFiles)
{
    EXPECT_EQ(LimpaTexto(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, LimpaTextoCase,
    testing::Values(TextCase { "10% de área", "10 PORCENTO  DE AREA" },
        TextCase { "50 m² pré-moldado", "50 M QUADRADO  PREMOLDADO" },
        TextCase { "a\r\nb'c\"d\\e/f", "A  B C D E F" }, TextCase { "  Conceição  ", "CONCEICAO" },
        TextCase { "1ª vara", "1  VARA" }, TextCase { "ø straße", "ø STRAßE" }, TextCase { "", "" }));

TEST(TextHelpers, SmallRoutines)
{
    EXPECT_EQ(TiraPontos("1.234.567,89"), "1234567,89");
    // Only ASCII digits survive; superscript digits are dropped too.
    EXPECT_EQ(SoNumeros(QString::fromUtf8("CNPJ 12.345.678/0001-99 ²³")), "12345678000199");
    EXPECT_EQ(TiraEnter("a\r\nb\nc\rd"), "abcd");
    EXPECT_EQ(RepeteChar(3, u'*'), "***");
    EXPECT_EQ(RepeteChar(0, u'*'), "");
    // Zero and negative counts both give an empty string.
    EXPECT_EQ(RepeteChar(-2, u'*'), "");
    EXPECT_EQ(EspacosDireita("ab", 5), "ab   ");
    // Padding never cuts: text longer than the width comes back unchanged.
    EXPECT_EQ(EspacosDireita("abcdef", 3), "abcdef");
    EXPECT_EQ(ZerosEsquerda("12", 5), "00012");
    EXPECT_EQ(ZerosEsquerda("123456", 3), "123456");
    // Only tabs, spaces and line breaks are trimmed; a no-break space at the end is kept.
    EXPECT_EQ(trimBlanks(QString::fromUtf8("\t x \u00a0\r\n")), QString::fromUtf8("x \u00a0"));
}

TEST(TextHelpers, DireitaWorksForAnyLength)
{
    EXPECT_EQ(Direita("abcdef", 2), "ef");
    EXPECT_EQ(Direita("ab", 5), "ab");
    EXPECT_EQ(Direita("ab", 0), "");
    // 300 x characters plus fim make 303; taking 280 from the right must give exactly 280.
    const QString longText = QString(300, u'x') + "fim";
    EXPECT_EQ(Direita(longText, 3), "fim");
    EXPECT_EQ(Direita(longText, 280).size(), 280);
}

TEST(TextHelpers, TruncaTexto)
{
    // Surrounding spaces are trimmed, the apostrophe becomes a space, and accents are kept.
    EXPECT_EQ(TruncaTexto("  d'água  ", 10), QString::fromUtf8("d água"));
    EXPECT_EQ(TruncaTexto("abcdefgh", 5), "abcde");
    // The three-character sequences #$D and #$A are removed.
    EXPECT_EQ(TruncaTexto("ab#$D#$Acd", 20), "abcd");
    // The literal characters are removed after cutting, so the text can come out shorter.
    EXPECT_EQ(TruncaTexto("ab#$D#$Acd", 8), "ab");
    // Real line breaks are kept.
    EXPECT_EQ(TruncaTexto("linha 1\r\nlinha 2", 30), "linha 1\r\nlinha 2");
}

} // namespace

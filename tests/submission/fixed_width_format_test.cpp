/*
 * Checks the helpers that build fixed-width submission fields and error-log lines. The amount
 * cases are parameterised through AmountRule, and the remaining checks are plain tests that call
 * each helper directly with edge inputs such as empty text, zero width, overlong values and the
 * most negative 64-bit number.
 */
#include "core/error_log.h"
#include "submission/fixed_width_format.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace vqt;

// One amount case: cents in, field width, the expected text, and whether the helper should report
// that the value was cut to fit.
struct AmountCase
{
    const char *name;
    qint64 cents;
    int width;
    const char *expected;
    bool cut;
};

class AmountRule : public testing::TestWithParam<AmountCase>
{
};

TEST_P(AmountRule, FromCentsMatchesTheTextRule)
{
    const AmountCase &c = GetParam();
    // The flag starts as the opposite of the expected result, so the check proves FormatarValor
    // writes it in both directions rather than leaving it untouched.
    bool cut = !c.cut;
    EXPECT_EQ(FormatarValor(c.cents, c.width, &cut), QString::fromLatin1(c.expected));
    EXPECT_EQ(cut, c.cut);
}

// A minus sign takes one position of the width, so -123450 in 14 gives "-" plus 13 digits. When
// the value is too long, only its last digits are kept and the sign is dropped. For
// -99999999999999, 14 digits leave no room for "-". For the minimum, the magnitude
// 9223372036854775808 keeps its last 14 digits, 72036854775808.
INSTANTIATE_TEST_SUITE_P(Cases, AmountRule,
    testing::Values(AmountCase { "positive", 123450, 14, "00000000123450", false },
        AmountCase { "negative", -123450, 14, "-0000000123450", false },
        AmountCase { "negativeHalf", -50, 14, "-0000000000050", false },
        AmountCase { "zero", 0, 14, "00000000000000", false },
        AmountCase { "largestOfElevenDigits", 99999999999, 14, "00099999999999", false },
        AmountCase { "billionsKeepTheirCents", 123456789012, 14, "00123456789012", false },
        AmountCase { "fillsTheWidth", 99999999999999, 14, "99999999999999", false },
        AmountCase { "negativeFillsTheWidth", -9999999999999, 14, "-9999999999999", false },
        AmountCase { "tooLargeKeepsTheLastDigits", 123456789012345, 14, "23456789012345", true },
        AmountCase { "negativeTooLarge", -99999999999999, 14, "99999999999999", true },
        AmountCase { "mostNegative", std::numeric_limits<qint64>::min(), 14, "72036854775808", true },
        AmountCase { "rowCode", 7, 2, "07", false }, AmountCase { "rowCodeTooLong", 107, 2, "07", true }),
    [](const auto &p) { return std::string(p.param.name); });

TEST(AmountRule, TextFormRemovesSeparators)
{
    // The text form trims surrounding spaces and removes '.' and ',', so " -1.234,50 " reads as
    // -123450 cents. Empty text gives all zeros, and too long text keeps its last digits, as the
    // cents form does.
    EXPECT_EQ(FormatarValor(QStringLiteral("1234,50"), 14), QStringLiteral("00000000123450"));
    EXPECT_EQ(FormatarValor(QStringLiteral(" -1.234,50 "), 14), QStringLiteral("-0000000123450"));
    EXPECT_EQ(FormatarValor(QString(), 14), QStringLiteral("00000000000000"));
    EXPECT_EQ(FormatarValor(QStringLiteral("123456789012345"), 14), QStringLiteral("23456789012345"));
}

TEST(TextRules, LeftAndRightAligned)
{
    struct Case
    {
        QString text;
        int width;
        QString left;
        QString right;
    };
    // Both alignments cut to the first 100 characters, so the right-aligned form loses the
    // trailing B's too, not the leading A's.
    const QString long120 = QString(100, u'A') + QString(20, u'B');
    // The apostrophe becomes a space only in the left-aligned form. Surrounding spaces are trimmed
    // first, CR and LF each become one space, and a zero width gives empty text.
    const Case cases[] = {
        { QStringLiteral("O'BRIEN"), 10, QStringLiteral("O BRIEN   "), QStringLiteral("   O'BRIEN") },
        { QStringLiteral("  Conceição  "), 12, QStringLiteral("Conceição   "),
            QStringLiteral("   Conceição") },
        { long120, 100, QString(100, u'A'), QString(100, u'A') },
        { QStringLiteral("linha 1\r\nlinha 2"), 18, QStringLiteral("linha 1  linha 2  "),
            QStringLiteral("  linha 1  linha 2") },
        { QString(), 3, QStringLiteral("   "), QStringLiteral("   ") },
        { QStringLiteral("1"), 0, QString(), QString() },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatarTexto(c.text, c.width), c.left) << c.text.toStdString();
        EXPECT_EQ(FormatarTextoDireita(c.text, c.width), c.right) << c.text.toStdString();
    }
}

TEST(FieldRules, ZerosDigitsAndInvalidCharacters)
{
    // The first argument is the count of zeros put in front; a negative count adds none.
    EXPECT_EQ(CompletarZeros(3, QStringLiteral("12")), QStringLiteral("00012"));
    EXPECT_EQ(CompletarZeros(-1, QStringLiteral("12")), QStringLiteral("12"));

    // The flag starts true so the first call shows digitsField clears it.
    bool cut = true;
    // Only digits are kept, then padded left with zeros; "1234567" in 6 keeps its last six digits
    // and sets the flag.
    EXPECT_EQ(digitsField(QStringLiteral("12.345.678/0001-95"), 14, &cut), QStringLiteral("12345678000195"));
    EXPECT_FALSE(cut);
    EXPECT_EQ(digitsField(QStringLiteral("123"), 14, &cut), QStringLiteral("00000000000123"));
    EXPECT_EQ(digitsField(QString(), 3, &cut), QStringLiteral("000"));
    EXPECT_EQ(digitsField(QStringLiteral("1234567"), 6, &cut), QStringLiteral("234567"));
    EXPECT_TRUE(cut);

    // Letters, digits and trailing spaces pass, while a leading space, a hyphen or a letter with a
    // cedilla counts as invalid.
    EXPECT_FALSE(TemCaracterInvalido(QString()));
    EXPECT_FALSE(TemCaracterInvalido(QStringLiteral("   ")));
    EXPECT_FALSE(TemCaracterInvalido(QStringLiteral("NF123a   ")));
    EXPECT_TRUE(TemCaracterInvalido(QStringLiteral(" NF123")));
    EXPECT_TRUE(TemCaracterInvalido(QStringLiteral("NF-123")));
    EXPECT_TRUE(TemCaracterInvalido(QStringLiteral("NFÇ")));
}

TEST(FieldRules, FileSizeRoundsHalvesToEven)
{
    // Bytes over 1024 round half to even: 1536 is 1.5 giving 2, 2560 is 2.5 giving 2, 3584 is 3.5
    // giving 4.
    EXPECT_EQ(fileSizeText(1536), QStringLiteral("2 Kb"));
    EXPECT_EQ(fileSizeText(2560), QStringLiteral("2 Kb"));
    EXPECT_EQ(fileSizeText(3584), QStringLiteral("4 Kb"));
    EXPECT_EQ(fileSizeText(1535), QStringLiteral("1 Kb"));
    EXPECT_EQ(fileSizeText(511), QStringLiteral("0 Kb"));
}

TEST(ErrorLog, LineFormsAndCodes)
{
    // Code 1 and unknown code 9 use the "Descrição do Erro" form with the field and drop the
    // value. Code 7 names field and value instead, and code 9 has empty text.
    EXPECT_EQ(
        errorLogLine(QStringLiteral("1"), 12, 1, QStringLiteral("CNPJ/CPF"), QStringLiteral("Fornecedor ")),
        QStringLiteral("Registro:1 Sequência:12 Erro:1 Descrição do Erro: Campo Vazio(Campo:CNPJ/CPF)"));
    EXPECT_EQ(errorLogLine(QStringLiteral("2"), 3, 7, QStringLiteral("Receita"), QStringLiteral("1.1.1.2")),
        QStringLiteral("Registro:2 Sequência:3 Erro: Receita Nº 1.1.1.2 Inválido"));
    EXPECT_EQ(errorLogLine(QStringLiteral("4"), 1, 9, QStringLiteral("X"), {}),
        QStringLiteral("Registro:4 Sequência:1 Erro:9 Descrição do Erro: (Campo:X)"));
    const char *texts[] = { "Campo Vazio", "Tabela Vazia", "Registro não Encontrado",
        "Informação do Registro Inválida", "Código da Receita não pode Receber Movimento",
        "Receita Realizada no Exercício inferior a do Bimestre",
        "Receita não encontrada na Tabela do VQT/ZQ" };
    for (int code = 1; code <= 7; ++code)
        EXPECT_EQ(errorCodeText(code), QString::fromUtf8(texts[code - 1]));
    EXPECT_EQ(errorCodeText(0), QString());
    EXPECT_EQ(errorLogFileName(QStringLiteral("A1D_201901")), QStringLiteral("log_erro_A1D_201901.dat"));
}

TEST(ErrorLog, AppendsWindows1252Lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log_erro_X.dat"));
    appendErrorLogLine(path, QStringLiteral("Sequência 1"));
    appendErrorLogLine(path, QStringLiteral("Sequência 2"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line ends in CRLF, a second call appends rather than overwrites, and ê is written as
    // the single Windows-1252 byte 0xEA.
    EXPECT_EQ(file.readAll(), QByteArray("Sequ\xeancia 1\r\nSequ\xeancia 2\r\n"));
}

} // namespace

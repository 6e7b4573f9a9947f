/*
 * Runs each DocumentCase through isValidDocument and typedDocumentProblem, which judge the same
 * text in two ways. The first looks only at the digits. The second decides whether an entry screen
 * accepts the text, returning an empty string when it does and a Portuguese problem text
 * otherwise. The cases are listed once as parameter values, and each instance is named after its
 * name field, so a failing case is reported by that name.
 */
#include "core/document_check.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace vqt;

struct DocumentCase
{
    const char *name;
    DocumentKind kind;
    const char *text;
    bool valid; // isValidDocument: the digits of the text
    const char *typed; // typedDocumentProblem: empty when a screen takes the text
};

// Found by gtest through argument lookup; printing just the name keeps failure messages short
// instead of dumping the raw bytes of the struct.
void PrintTo(const DocumentCase &c, std::ostream *out)
{
    *out << c.name;
}

class Documents : public testing::TestWithParam<DocumentCase>
{
};

TEST_P(Documents, CheckDigitsAndWhatAScreenTakes)
{
    const DocumentCase &c = GetParam();
    // Both checks get the same text but need not agree: CpfBlank is invalid by its digits yet
    // gives kOk, so an empty field raises no problem on a screen.
    EXPECT_EQ(isValidDocument(QString::fromUtf8(c.text), c.kind), c.valid);
    EXPECT_EQ(typedDocumentProblem(QString::fromUtf8(c.text), c.kind), QString::fromUtf8(c.typed));
}

constexpr auto Cpf = DocumentKind::Cpf;
constexpr auto Cnpj = DocumentKind::Cnpj;
constexpr auto Either = DocumentKind::CpfOrCnpj;
// The empty problem text, which is what typedDocumentProblem returns when a screen accepts the
// text.
constexpr const char *kOk = "";
// Check-digit failure texts, one for each kind; the CpfOrCnpj cases expect longer texts that also
// state the digit count.
constexpr const char *kCpfDigits = "os dígitos verificadores do CPF não conferem";
constexpr const char *kCnpjDigits = "os dígitos verificadores do CNPJ não conferem";

// With CpfOrCnpj the digit count picks the rule: 11 digits are checked as a CPF, 14 as a CNPJ, and
// 12, as in EitherNeitherLength, fits neither. Each name must be unique and made only of letters,
// digits or underscores, or gtest rejects the instantiation.
INSTANTIATE_TEST_SUITE_P(Cases, Documents,
    testing::Values(DocumentCase { "CpfValid", Cpf, "52998224725", true, kOk },
        DocumentCase { "CpfValidPunctuated", Cpf, "529.982.247-25", true, kOk },
        DocumentCase { "CpfValidWithBlanksAround", Cpf, " 11144477735  ", true, kOk },
        DocumentCase { "CpfFirstCheckDigitWrong", Cpf, "52998224735", false, kCpfDigits },
        DocumentCase { "CpfSecondCheckDigitWrong", Cpf, "529.982.247-24", false, kCpfDigits },
        DocumentCase { "CpfCheckDigitZero", Cpf, "12345678909", true, kOk },
        DocumentCase { "CpfShort", Cpf, "12345", false, "o CPF tem 11 dígitos" },
        DocumentCase { "CpfLong", Cpf, "529982247250", false, "o CPF tem 11 dígitos" },
        DocumentCase {
            "CpfOneRepeatedDigit", Cpf, "111.111.111-11", false, "não há CPF de um só dígito repetido" },
        // The files count only the digits; a screen takes no letter, and separators only
        // between digits.
        DocumentCase { "CpfWithALetter", Cpf, "529982247A25", true,
            "o CPF leva só dígitos (com ponto, traço ou barra entre eles)" },
        DocumentCase { "CpfEndingInASeparator", Cpf, "52998224725-", true,
            "o CPF leva só dígitos (com ponto, traço ou barra entre eles)" },
        DocumentCase { "CpfBlank", Cpf, "   ", false, kOk },
        DocumentCase { "CpfGivenACnpj", Cpf, "11222333000181", false, "o CPF tem 11 dígitos" },
        DocumentCase { "CnpjValid", Cnpj, "11222333000181", true, kOk },
        DocumentCase { "CnpjValidPunctuated", Cnpj, "11.222.333/0001-81", true, kOk },
        DocumentCase { "CnpjCheckDigitWrong", Cnpj, "11222333000182", false, kCnpjDigits },
        DocumentCase { "CnpjShort", Cnpj, "1122233300018", false, "o CNPJ tem 14 dígitos" },
        DocumentCase { "CnpjZeros", Cnpj, "00000000000000", false, "não há CNPJ de um só dígito repetido" },
        DocumentCase { "CnpjGivenACpf", Cnpj, "11144477735", false, "o CNPJ tem 14 dígitos" },
        DocumentCase { "EitherTakesACpf", Either, "111.444.777-35", true, kOk },
        DocumentCase { "EitherTakesACnpj", Either, "11222333000181", true, kOk },
        DocumentCase { "EitherCpfLengthWrongDigit", Either, "111.444.777/36", false,
            "os dígitos verificadores do CPF (11 dígitos) não conferem" },
        DocumentCase { "EitherCnpjLengthWrongDigit", Either, "11222333000182", false,
            "os dígitos verificadores do CNPJ (14 dígitos) não conferem" },
        DocumentCase {
            "EitherNeitherLength", Either, "112223330001", false, "o CPF tem 11 dígitos e o CNPJ, 14" },
        DocumentCase { "EitherWithLetters", Either, "CNPJ 11222333000181", true,
            "o CPF ou CNPJ leva só dígitos (com ponto, traço ou barra entre eles)" }),
    [](const testing::TestParamInfo<DocumentCase> &p) { return std::string(p.param.name); });

} // namespace

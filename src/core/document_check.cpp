/*
 * Validates Brazilian taxpayer numbers, CPF (11 digits) and CNPJ (14), with their two mod-11 check
 * digits. isValidDocument only answers yes or no. typedDocumentProblem runs its checks in order
 * (characters, length, repeated digit, check digits) and returns a Portuguese message for the
 * first that fails, or an empty string when all pass. For the kind CpfOrCnpj, kindOf decides from
 * the digit count.
 */
#include "core/document_check.h"

#include "core/text_helpers.h"

namespace vqt {
namespace {

constexpr int kCpfDigits = 11;
constexpr int kCnpjDigits = 14;

bool allSameDigit(const QString &digits)
{
    // Precondition: `digits` is not empty, because front() is read. Every caller checks the length
    // first.
    return digits.count(digits.front()) == digits.size();
}

// The mod-11 check digit of the first `count` digits weighed by `weights`.
int checkDigit(const QString &digits, int count, const int *weights)
{
    // Weighted sum, then the remainder mod 11: a sum of 295 leaves 9 and gives check digit 2,
    // while a remainder of 0 or 1 gives 0.
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digits[i].digitValue() * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// `d` holds digits only, as many as the kind asks.
bool cpfCheckDigitsMatch(const QString &d)
{
    static const int first[] = { 10, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int second[] = { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 };
    // The second check digit weighs the first one as well, ten digits in all.
    return !allSameDigit(d) && checkDigit(d, 9, first) == d[9].digitValue()
        && checkDigit(d, 10, second) == d[10].digitValue();
}

bool cnpjCheckDigitsMatch(const QString &d)
{
    static const int first[] = { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int second[] = { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    // For the CNPJ the first check digit covers twelve digits and the second covers thirteen.
    return !allSameDigit(d) && checkDigit(d, 12, first) == d[12].digitValue()
        && checkDigit(d, 13, second) == d[13].digitValue();
}

// The kind the digits make: CpfOrCnpj becomes the one of their length.
DocumentKind kindOf(const QString &digits, DocumentKind kind)
{
    if (kind != DocumentKind::CpfOrCnpj)
        return kind;
    // Only exactly 14 digits make a CNPJ; any other count is checked as a CPF and then fails its
    // length check.
    return digits.size() == kCnpjDigits ? DocumentKind::Cnpj : DocumentKind::Cpf;
}

// The document as a message names it.
QString kindName(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Cpf:
        return QStringLiteral("CPF");
    case DocumentKind::Cnpj:
        return QStringLiteral("CNPJ");
    case DocumentKind::CpfOrCnpj:
        break;
    }
    // Reached only for CpfOrCnpj.
    return QStringLiteral("CPF ou CNPJ");
}

bool isSeparator(QChar c)
{
    return c == u'.' || c == u'-' || c == u'/';
}

} // namespace

bool isValidDocument(const QString &text, DocumentKind kind)
{
    const QString d = SoNumeros(text);
    // kindOf never returns CpfOrCnpj, so that case only completes the switch.
    switch (kindOf(d, kind)) {
    case DocumentKind::Cpf:
        return d.size() == kCpfDigits && cpfCheckDigitsMatch(d);
    case DocumentKind::Cnpj:
        return d.size() == kCnpjDigits && cnpjCheckDigitsMatch(d);
    case DocumentKind::CpfOrCnpj:
        break;
    }
    return false;
}

QString typedDocumentProblem(const QString &text, DocumentKind kind)
{
    const QString typed = trimBlanks(text);
    if (typed.isEmpty())
        return {};
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        // A separator is allowed only with a digit on each side: "123.456" passes, while ".123"
        // and "12..3" fail.
        const bool between
            = i > 0 && i + 1 < typed.size() && typed.at(i - 1).isDigit() && typed.at(i + 1).isDigit();
        // Any other character, including a letter or an inner blank, fails this check.
        if (!(c >= u'0' && c <= u'9') && !(isSeparator(c) && between))
            return QStringLiteral("o %1 leva só dígitos (com ponto, traço ou barra entre eles)")
                .arg(kindName(kind));
    }
    const QString digits = SoNumeros(typed);
    // For either kind, any count other than 11 or 14 gets one message naming both lengths.
    if (kind == DocumentKind::CpfOrCnpj && digits.size() != kCpfDigits && digits.size() != kCnpjDigits)
        return QStringLiteral("o CPF tem 11 dígitos e o CNPJ, 14");
    const DocumentKind actual = kindOf(digits, kind);
    const int length = actual == DocumentKind::Cnpj ? kCnpjDigits : kCpfDigits;
    if (digits.size() != length)
        return QStringLiteral("o %1 tem %2 dígitos").arg(kindName(actual)).arg(length);
    // Checked separately because such numbers can pass the mod-11 test and need their own message.
    if (allSameDigit(digits))
        return QStringLiteral("não há %1 de um só dígito repetido").arg(kindName(actual));
    if (!isValidDocument(digits, actual)) {
        // Where either is taken, say which one the number of digits made it.
        const QString which = kind == DocumentKind::CpfOrCnpj
            ? QStringLiteral("%1 (%2 dígitos)").arg(kindName(actual)).arg(length)
            : kindName(actual);
        return QStringLiteral("os dígitos verificadores do %1 não conferem").arg(which);
    }
    return {};
}

} // namespace vqt

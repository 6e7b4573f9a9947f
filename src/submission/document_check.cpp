/*
 * Validates a CPF or CNPJ: it keeps only the digits, rejects a wrong length or a single repeated
 * digit, and recomputes both check digits. The second check digit is computed over the base digits
 * plus the first check digit.
 */
#include "submission/document_check.h"

#include "core/text_helpers.h"

namespace vqt {
namespace {

bool allSameDigit(const QString &digits)
{
    // Reads the first character, so the string must not be empty; both callers test the length
    // first, and `||` stops before this call.
    return digits.count(digits.front()) == digits.size();
}

// The mod-11 check digit of the first `count` digits weighed by `weights`.
int checkDigit(const QString &digits, int count, const int *weights)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digits[i].digitValue() * weights[i];
    // A remainder of 0 or 1 gives the digit 0; a remainder r from 2 to 10 gives 11 - r, from 9
    // down to 1.
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace

bool isValidCpf(const QString &text)
{
    const QString d = SoNumeros(text);
    if (d.size() != 11 || allSameDigit(d))
        return false;
    static const int first[] = { 10, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int second[] = { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 };
    // For 12345678909 the first sum is 210, remainder 1, digit 0. The second sum is 255, remainder
    // 2, digit 9, so the number is valid.
    return checkDigit(d, 9, first) == d[9].digitValue() && checkDigit(d, 10, second) == d[10].digitValue();
}

bool isValidCnpj(const QString &text)
{
    const QString d = SoNumeros(text);
    if (d.size() != 14 || allSameDigit(d))
        return false;
    static const int first[] = { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int second[] = { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    return checkDigit(d, 12, first) == d[12].digitValue() && checkDigit(d, 13, second) == d[13].digitValue();
}

} // namespace vqt

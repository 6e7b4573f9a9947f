#pragma once

#include <QString>

namespace vqt {

// Check digits of the Brazilian taxpayer numbers. Only the digits of the text count
// ("123.456.789-09" and "12345678909" are the same CPF); a number of another length, or
// one made of a single repeated digit, is not valid.
bool isValidCpf(const QString &text);
bool isValidCnpj(const QString &text);

} // namespace vqt

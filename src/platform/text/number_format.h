#pragma once

#include "platform/text/decimal_digits.h"
#include "platform/text/money.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vqt {

// Numbers written and read with the Brazilian settings ("." groups thousands, ","
// separates decimals), whatever the host's locale.
//
// formatFloat follows Delphi's FormatFloat: in the pattern "0" is a digit that is always
// written, "#" a digit written only when significant, the first "." marks the decimal
// point, a "," anywhere in the integer part turns on thousands grouping, text in single
// or double quotes is written as it stands, any other character is written as it stands.
// ";" separates up to three sections: positive; negative; zero. A negative value written
// with the first section gets a "-" before its first digit; a value that rounds to zero
// is written as zero, without a sign (and with the zero section when there is one).
// Values are rounded halves away from zero. Scientific notation ("E+") is not supported.
// An empty pattern gives the shortest general form ("1234,5").
//
//   formatFloat("#,0.00;-#,0.00", -1234567.891) == "-1.234.567,89"
//   formatFloat("######0.00", 1234567.891)      == "1234567,89"
QString formatFloat(const QString &pattern, const DecimalDigits &value);
QString formatFloat(const QString &pattern, double value);
QString formatFloat(const QString &pattern, const Money &value);

// Reads a number typed or written the Brazilian way: optional sign, digits with "."
// between groups of three, optional "," and decimals ("-1.234,56", "1234,5", "0,5", "12").
// Blanks around are ignored; anything else (a misplaced ".", letters) gives nothing.
std::optional<DecimalDigits> parseDecimalPtBr(QStringView text);
std::optional<double> parseNumberPtBr(QStringView text);
// Extra decimals round halves away from zero; a value out of range gives nothing.
std::optional<Money> parseMoneyPtBr(QStringView text);

} // namespace vqt

#pragma once

#include "platform/text/money.h"

#include <QString>

namespace vqt {

// The field formatter of the annual-accounts document: `value` written for the type `code`
// (compared exactly) and `width`:
//   "I", "N", "P"  blanks, ".", "/", "x", "X" and "-" removed, cut to the width, "0"-padded on
//                  the left; for "P" a result of exactly "0" becomes "1"
//   "D-", "D"      a date "dd/mm/yyyy" written "YYYY-MM-DD" / "YYYYMMDD"; a blank value gives
//                  "2017-12-31" / "20171231"
//   "C"            line breaks and "&" become blanks, "\" becomes "/", accented letters of
//                  À to ü lose their accent (Å å Ý ý ÿ stay), blank-padded and cut to the width
//   "NDIR"         "." and "," removed, then "0" appended until the trimmed text fills the width
//   "S"            blank-padded and cut to the width
//   "V"            a Brazilian number ("1.234,56", "-5"; empty or negative counts as 0) written
//                  with two decimals and "." as decimal point, "0"-padded on the left:
//                  FormataCampo("V", 10, "1.234,567") == "0001234.57"
//   "V_P"          "-" removed first, then as "V"
//   "V5"           "," becomes "."; the integer part "0"-padded to 10 digits and at most five
//                  decimals kept (not rounded); without decimals ".00000" is added; width unused
// Any other code returns the value unchanged. A "V" value or a date that cannot be read
// throws ConversionError, which the handler explains as invalid data.
QString FormataCampo(const QString &code, int width, const QString &value);

// The same for an amount: its exact decimal text goes through the steps above.
QString FormataCampo(const QString &code, int width, const Money &value);

} // namespace vqt

#pragma once

#include <QString>
#include <QVariant>

namespace vqt {

// Text of a report value under a display format, always in pt-BR (decimal comma,
// thousands dot, day/month/year) whatever the host locale is.
//
// Numbers take the family's format strings: up to three sections "positive;negative;zero",
// '0' a required digit, '#' an optional digit, '.' the decimal point, ',' anywhere in the
// integer part turns on thousands grouping, quoted text is literal ("#,0.00;-#,0.00",
// "#,0;-#,0", "000"). A negative value with no negative section gets a leading '-'.
// Rounding is half away from zero on the value's decimal digits (15 significant digits
// for floating point), so 2.675 prints "2,68".
// Dates and times take the tokens d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss zzz
// ("m" after "h" means minutes); with no format a date prints "dd/mm/yyyy".
// Text prints as it is; a null value (and a number that is not finite) prints empty.
// Numbers go through formatFloat and dates through formatDateTime (platform/text), the
// program's one pt-BR formatter.
QString formatReportValue(const QVariant &value, const QString &format = {});

} // namespace vqt

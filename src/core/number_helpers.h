#pragma once

#include "platform/text/money.h"

#include <QString>
#include <QVariant>

namespace vqt {

// The decimal digits of `value` left-padded with "0" to `width`, then cut to the last
// `width` characters: StrZero(7, 3) == "007", StrZero(12345, 3) == "345", and a negative
// number keeps its sign after the zeros: StrZero(-5, 3) == "0-5".
QString StrZero(qint64 value, int width);

// The last day of the month (1 to 12) of `year`. Throws AppError for another month.
int UltimoDiaMes(int month, int year);

// Divisible by 4 and (not by 100, or by 400).
bool AnoBissexto(int year);

// `value` rounded to `decimals` places, halves away from zero, through its decimal form:
// the double is read at 15 significant digits (what it faithfully holds, so 1.005 counts
// as 1.005 and not as the 1.00499999999999989 it is stored as), rounded, and read back.
// Arredonda(1.005, 2) == 1.01, Arredonda(2.675, 2) == 2.68, Arredonda(-0.125, 2) == -0.13.
double Arredonda(double value, int decimals);
// The same for an exact amount (0 to 4 decimals).
Money Arredonda(const Money &value, int decimals);

// A copy of `a` when `flag` is true, else of `b`.
QVariant IIfVariant(bool flag, const QVariant &a, const QVariant &b);

} // namespace vqt

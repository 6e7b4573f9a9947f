#pragma once

#include "platform/text/decimal_digits.h"

#include <QList>
#include <QVariant>

namespace vqt {

// Amounts as the annexes store them: a value divided by the run's divisor and rounded ONCE
// to 2 decimals, halves away from zero, from its exact value. A query cell is read with
// all its digits (the driver hands NUMERIC sums over as doubles such as
// 1234567.8900000001, which read back as the stored 1234567.89), divided exactly and
// rounded, so neither binary residue nor an earlier rounding reaches the stored double:
// 1234567.891 / 1000 gives 1234.57, 1234.995 / 1000 gives 1.23, 0.00495 / 1 gives 0.
//
// Every stored value must be exact to the cent in a double (about ±90 trillion); a value
// beyond that, or a cell that is not a number, throws AppError with its text.
class AnnexAmount
{
public:
    // A query cell's exact value: a null or empty cell reads 0. Doubles (at the 15
    // significant digits a double holds faithfully), integers and decimal text are
    // accepted; text with a comma is read the Brazilian way ("1.234,56", "0,00495", as the
    // program's number settings write amounts), text without one in C form ("-1234.56").
    static DecimalDigits exact(const QVariant &cell);

    // The cell divided by `divisor` (above 0) and rounded once to 2 decimals.
    static double divided(const QVariant &cell, int divisor);
    // The same for a value computed exactly from cells (a difference of two columns).
    static double divided(const DecimalDigits &value, int divisor);
    // The cell rounded to 2 decimals, not divided.
    static double rounded(const QVariant &cell) { return divided(cell, 1); }
    // Whether the cell is above zero, read exactly (a null cell reads 0): the base a
    // percentage of query values needs (RREO 8, 12).
    static bool positive(const QVariant &cell);

    // part / base × 100 rounded once to 2 decimals from the exact values; 0 when the base
    // is 0 (the annexes' "when DOT_ATUAL is not 0" rule). Callers with another rule
    // (a base above 0 only) test it first.
    static double percentage(const QVariant &part, const QVariant &base);

    // value × percent ÷ 100 (a limit of a revenue), from the exact values, rounded once to 2
    // decimals: percentOf(1000.01, 51.3) == 513.01.
    static double percentOf(const QVariant &value, const QVariant &percent);

    // cell × percent / 100, exactly, of a cell held to the cent (a row's value): the
    // minimum shares of RREO 8 (25 % of the taxes, 70 % of FUNDEB). Round it once with
    // divided(value, 1), after summing the shares of several rows if need be.
    static DecimalDigits shareOf(const QVariant &cell, int percent);

    // The exact sum of the cells (null reads 0), rounded once to 2 decimals.
    static double sum(const QList<QVariant> &cells);
};

} // namespace vqt

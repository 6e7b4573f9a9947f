#pragma once

#include <QDate>
#include <QString>

namespace vqt {

// Field rules of the court's fixed-width submission files. Widths count characters; each
// character becomes one byte of the Windows-1252 line. Every rule returns exactly `width`
// characters, so a record keeps its length whatever the data.

// Left-aligned text: trimmed, apostrophes and line breaks turned into blanks, blank-filled
// on the right or cut to its first `width` characters. FormatarTexto("O'BRIEN", 10) == "O BRIEN   ".
QString FormatarTexto(const QString &text, int width);

// Right-aligned text: trimmed, line breaks turned into blanks (apostrophes stay), blanks
// before it up to the width or cut to its first `width` characters.
QString FormatarTextoDireita(const QString &text, int width);

// Amount rule over text: trimmed, every "." and "," removed (which leaves the amount in
// cents), then zero-filled on the left to the width with a leading "-" kept first; a text as
// long as the width or longer gives its last `width` characters.
// FormatarValor("1234,50", 14) == "00000000123450", FormatarValor("-1234,50", 14) == "-0000000123450".
QString FormatarValor(const QString &text, int width);

// The amount rule for an exact amount in cents: the same result as the text form, with no
// floating-point text on the way. `cut`, when given, tells whether the amount did not fit
// (the result then holds its last `width` characters, as the text rule does).
QString FormatarValor(qint64 cents, int width, bool *cut = nullptr);

// `count` zeros followed by the text (nothing added for a count of 0 or less).
QString CompletarZeros(int count, const QString &text);

// False for an empty or all-blank text; otherwise true when the text without its trailing
// blanks holds anything but the letters A-Z, a-z and the digits 0-9.
bool TemCaracterInvalido(const QString &text);

// A code written as fixed digits: the digits of the text zero-filled on the left to the
// width; a longer run of digits keeps its last `width` digits and sets `cut`.
// digitsField("12", 6) == "000012", digitsField("", 3) == "000".
QString digitsField(const QString &text, int width, bool *cut = nullptr);

// A date as "dd/mm/yyyy" (10 characters); a null or invalid date gives `whenNull` by the
// text rule to 10 (blanks unless the file wants a date there).
QString dateField(const QDate &date, const QString &whenNull = {});

// The size shown for a generated file: bytes / 1024 rounded to the nearest whole number,
// halves to the even neighbour, + " Kb". 1536 and 2560 bytes both give "2 Kb".
QString fileSizeText(qint64 bytes);

} // namespace vqt

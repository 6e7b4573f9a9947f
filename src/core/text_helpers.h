#pragma once

#include <QString>

namespace vqt {

// Text routines shared across the program. Many fixed-layout files and SQL filters rely
// on their exact results; each does exactly what its comment says.

// Removes characters up to the blank (controls and blanks) from both ends, as the
// program's trim does everywhere; other white space (a no-break space) stays.
QString trimBlanks(const QString &text);

// Upper case of the letters a to z only; accented letters stay as they are, as the
// family's programs upper-case names and messages.
QString upperAZ(const QString &text);

// True exactly for "S".
bool StrToBoolSN(const QString &text);
// "S" or "N".
QString BoolToStrSN(bool value);

// An SQL condition matching `field` against a ";"-separated list of beginnings:
// MontaFiltroLike("NOME", "ab; cd") == "(NOME like 'AB%') OR  (NOME like ' CD%')".
// Every piece before a ";" is trimmed, the last is not; pieces are upper-cased, single
// quotes doubled, "%" appended. An empty piece ("a;;b", "a;b;") is skipped: as a "%" it
// would match every value. A list with no piece left ("", ";") gives one piece "%".
QString MontaFiltroLike(const QString &field, const QString &list);

// Plain letters for accented ones (áâãàäå → a, Ç → C, ñ → n, ý ÿ → y, ...); ª º ° become a
// blank and ´ is removed; everything else is unchanged.
QString RemoveAcentos(const QString &text);

// Text cleaned for fixed-layout files: line breaks, quotes, "\" and "/" become blanks, "-"
// is removed, "%" becomes " PORCENTO ", "²" " QUADRADO ", accents are removed, a to z
// upper-cased, and the result trimmed. "10% de área" → "10 PORCENTO  DE AREA".
QString LimpaTexto(const QString &text);

// Removes every ".".
QString TiraPontos(const QString &text);

// Trimmed, "'" turned into blanks, cut to `length` characters, then every occurrence of
// the six characters "#$D#$A" removed (a real line break stays).
QString TruncaTexto(const QString &text, int length);

// `ch` repeated `count` times; empty for count ≤ 0.
QString RepeteChar(int count, QChar ch);

// The last `n` characters when the text is longer, else the whole text.
QString Direita(const QString &text, int n);

// Only the characters 0 to 9.
QString SoNumeros(const QString &text);

// Without carriage returns and line feeds.
QString TiraEnter(const QString &text);

// Blanks appended up to `width`; never cuts.
QString EspacosDireita(const QString &text, int width);

// "0" prepended up to `width`; never cuts.
QString ZerosEsquerda(const QString &text, int width);

} // namespace vqt

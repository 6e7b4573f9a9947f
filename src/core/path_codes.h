#pragma once

#include <QString>

namespace vqt {

// The folder (ending in a separator) or database path for a path code, from a fresh read
// of section ZOLT of "ZOLT.INI" (located with DiretorioIni) on each call. The code is
// compared in upper case. The program asks for:
//   "D"  data folder of the exercise          "B"  folder of the exercise's database
//   "DA" / "BA" the same for the previous exercise ("DA2": two years back)
//   "TD" table-definitions folder
// and the family's other codes are served as well (B2A-B5A, DS, BS, DF, BF, TB, BK, BKF,
// BKA, BKT, BKAD, BKAB, AP, TPD, TPB, DE, DI, RTM, EXE).
//
// Without `Servidor` the paths are local: Caminho_Base_Dados "C:\ZOLT_8\DADOS\" and Ano 2019
// give "C:\ZOLT_8\DADOS\ARQ2019\" for "D"; "TD" and unknown codes give "C:\ZOLT_8\TABDEF\".
// With `Servidor` the data folders come from the share (Diretorio_Servidor, with "\") and
// database paths are server + ":" + the path on the server, whose separator is "/" when
// SO_Servidor is "LINUX" ("srv:/dados/ARQ2019/"); unknown codes give empty text.
// A configured root that is a POSIX path ("/home/x/ZOLT_8/DADOS/") gets "/" throughout the
// paths derived from it, so a Linux installation works end to end; Windows-style roots keep
// "\". Reach the returned folders through nativePath.
//
// Folders that a code must create are created when missing (BKAD, BKAB, DE, DI and the
// server "TD" with all levels; TPD, TPB and RTM only the last level); failing that, AppError
// "Não é possível criar o diretório: " + the path. A year code with a non-numeric Ano or
// suffix throws ConversionError "'x' não é um valor inteiro válido", which the handler
// explains as invalid data.
QString RetornaCaminho(const QString &code);

// The family root of a configured path: the text up to and including the first "ZOLT_8"
// (found in any case, written in upper case), or the whole text when it has none.
QString familyRoot(const QString &path);

} // namespace vqt

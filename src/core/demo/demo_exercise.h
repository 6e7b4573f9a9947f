#pragma once

#include <QString>

namespace vqt {

// A demo installation of the family for trying the program: a made-up municipality's
// 2021 exercise database and its 2020 one, made from the repository's db/ (schema plus
// the rows in db/demo/), the court code tables in the table-definitions folder, ZOLT.INI
// and VQTZQPARAM.INI. Laid out as a local installation:
//
//   <root>/ZOLT_8/DADOS/ARQ2021/ZOLT2021.FDB   (and VQTZQPARAM.INI)
//   <root>/ZOLT_8/DADOS/ARQ2020/ZOLT2020.FDB
//   <root>/ZOLT_8/TABDEF/VQTZQ_RECEITAS_2019.XML ...
//   <root>/ZOLT_8/SAIDA/                        output folder of the generators
//   <root>/PROGRAMA/ZOLT.INI                    the program folder (VQT_PROGRAM_DIR)
class DemoExercise
{
public:
    static constexpr int kYear = 2021;
    static constexpr char kLogin[] = "KWDZOLT8";

    struct Result
    {
        QString programDir; // ends in "/"
        bool created = false; // false: a complete demo was already there
    };

    // Makes the demo under `root` from the scripts in `dbDir` unless a complete one is
    // there (its ZOLT.INI, written last, marks it complete). The databases and tables are
    // made in a folder beside `root` and moved into place when done, so a failure never
    // leaves half a demo. Raises DbError or AppError naming what failed.
    static Result create(const QString &root, const QString &dbDir);

    static QString programDir(const QString &root);

    // ZOLT.INI in `programDir` for a local installation whose exercise folders (ARQ<year>)
    // lie under `dataDir`, with no analytics; written beside and renamed, so its presence
    // marks a complete installation. Raises AppError when it cannot be written.
    // `praxSection` and `praxPath`, when given, are the court database's path entry.
    static void writeZoltIni(const QString &programDir, const QString &dataDir, int year,
        const QString &praxSection = {}, const QString &praxPath = {});
};

} // namespace vqt

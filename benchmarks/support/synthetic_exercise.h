#pragma once

#include "platform/db/connection_settings.h"

#include <QString>

namespace vqt::synthetic {

// A made-up large municipality ("Vale Grande", SP) at a chosen scale, deterministic from a
// seed: the current exercise's database and the previous one, made from db/ and filled by
// the areas of exercise_areas.h, with the court code tables and ZOLT.INI, laid out as a
// local installation:
//
//   <root>/ZOLT_8/DADOS/ARQ2022/ZOLT2022.FDB     current exercise
//   <root>/ZOLT_8/DADOS/ARQ2021/ZOLT2021.FDB     previous exercise
//   <root>/ZOLT_8/TABDEF/                        court code tables
//   <root>/ZOLT_8/SAIDA/                         output folder
//   <root>/PROGRAMA/ZOLT.INI                     the program folder (setProgramFolder)
//
// Scale 1 is about 100,000 ledger entries, 5,000 suppliers and 2,000 budget lines; a
// fractional scale makes a smaller one (0.02 for CI). A made installation is kept in the
// cache folder under a name made from the scale, the seed and the contents of db/ and of
// the generator's sources, so it is made once and a changed script or area makes it anew.
//
//   const SyntheticExercise ex = SyntheticExercise::make({.scale = 1, .seed = 1});
//   setProgramFolder(ex.programDir);
class SyntheticExercise
{
public:
    static constexpr int kYear = 2022;
    static constexpr char kLogin[] = "KWDZOLT8";

    struct Options
    {
        double scale = 1;
        quint32 seed = 1;
        // Where made installations are kept; empty: VQT_SYNTHETIC_CACHE from the
        // environment, else the build tree's bench-cache folder.
        QString cacheDir;
    };

    // Finds or makes the installation. Raises DbError or AppError naming what failed; a
    // failure leaves nothing in the cache.
    static SyntheticExercise make(const Options &options);

    double scale = 1;
    quint32 seed = 1;
    QString root; // folders end with "/"
    QString programDir;
    QString dataDir;
    QString tabdefDir;
    QString outputDir;
    bool created = false; // false: found in the cache
    qint64 buildMilliseconds = 0;
    // "TABLE rows" lines of both databases, as made.
    QString summary;

    // A copy of the installation under `root` (which must not exist), its ZOLT.INI naming
    // the copy: a run that stores rows (annex results, court exports) leaves the kept one as
    // made, so every run measures a first run. Raises AppError naming what failed.
    SyntheticExercise copyTo(const QString &root) const;

    QString databasePath(int year) const;
    ConnectionSettings settings(int year) const;

private:
    // The installation's folders below `root`, laid out as above.
    void placeFolders();
};

} // namespace vqt::synthetic

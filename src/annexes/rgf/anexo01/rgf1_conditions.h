#pragma once

#include "annexes/rgf/anexo01/rgf1_context.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace vqt {

// Which commitments each value row of RGF annex 1 selects, by year and exercise: the row
// condition K on the commitment B (its nature N = COALESCE(B.CATEC_STN, B.CATEC), its own
// nature B.CATEC) and its allocation C (source C.FONTE_STN, complement C.COMPFR_STN,
// entity C.EMPRESA), with the extra condition E of row 14 (accrual date) and whether the
// statement drops the entity condition (2022's rows 7, 8 and 15, which pick the chamber and
// the pension fund by entity type instead).
//
// The nature pattern lists (L3 ... L10, P3 ... P9, C15a-c, R14) are data: see
// rgf1_conditions.cpp.
class Rgf1Conditions
{
public:
    struct Row
    {
        QString k; // empty: no condition on the commitment (the statement leaves it out)
        QString e; // row 14's accrual-date cut, else empty
        bool dropEntityFilter = false;
    };

    // The national pattern list of that name ("L3", "P15"...); empty for an unknown name.
    static const QStringList &patterns(const QString &name);

    // The condition of national value row `code` for the context's year, in the current
    // exercise (`current`, the exercise's own code structure) or the previous one. None for
    // a year outside 2019 to 2022 or a code without a query.
    static std::optional<Row> national(const Rgf1Context &ctx, int code, bool current);

    // filtrosComuns2020 / 2021 / 2022: the condition number 1..11 (rows 3, 4, 5, 7, 8, 9, 10,
    // 12, 13, 14, 15 in that order) of that year's national conditions; an empty Row for
    // another number or year. The RO, MA and PI layouts use them too.
    static Row filtrosComuns(int year, int number, bool current, const Rgf1Context &ctx);

    // The condition of value row `code` of the Maranhao and Piaui courts' layouts (the
    // national rows with one more deduction, row 16: PI's health programmes by binding; MA's
    // row 16 is a revenue statement and has none here) and of the Goias court's layout, for
    // the context's year. None for a code without one.
    static std::optional<Row> maPi(const Rgf1Context &ctx, int code, bool current);
    static std::optional<Row> go(const Rgf1Context &ctx, int code, bool current);
    // The Sao Paulo court's rows of 2019 to 2022 (own natures by element and modality); in
    // 2020 with layout "N" the exercise's rows read the old modalities (`newModalities`
    // false) up to August and the new ones (71 to 74) from September. None for the rows read
    // from the ledger (6 and 16 of the exercise from 2021, of both exercises in 2022; 27).
    static std::optional<Row> sp(const Rgf1Context &ctx, int code, bool current, bool newModalities);
    // The Rondonia court's expense rows (its deductions 16 to 18 in their expense form).
    static std::optional<Row> ro(const Rgf1Context &ctx, int code, bool current);
    // Rondonia's revenue rows (16, and 17 when PACS/PSF is read from the revenue): R1 on the
    // receipts' item Y, R2 on the deductions' item Y and the item X they deduct from.
    static std::pair<QString, QString> roRevenue(const Rgf1Context &ctx, int code, bool current);

    // Pieces, for the state layouts and the commitment list.
    static QString nature(); // "COALESCE(B.CATEC_STN, B.CATEC)"
    // "(column LIKE 'p1%' OR column LIKE 'p2%' ...)".
    static QString likeAny(const QString &column, const QStringList &patterns);
    // "column NOT LIKE 'p1%' AND column NOT LIKE 'p2%' ...".
    static QString likeNone(const QString &column, const QStringList &patterns);
    // The allocation's entity is one of those of TABEMPRESA.TIPO `tipo`.
    static QString entityOfType(int tipo);
    // A condition that matches no commitment: "B.CATEC LIKE '-1' " (2019) or on N (later).
    static QString none(int year);
};

} // namespace vqt

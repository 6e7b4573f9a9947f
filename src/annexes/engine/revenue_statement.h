#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vqt {

// The budget-revenue statement PREVISAO_RECEITA of the RREO annexes (1, 6, 8, 12): the
// forecast, its changes and the collections of the budget revenue items (RECDIS, EXTRA
// 'N') that meet the row's condition, plus the deductions planned against them:
//
//   gross part      one record per item A meeting R: SUM(A.TOTOR), its RECALP changes up to
//                   the end date, its RECEIT collections up to the end date (and within the
//                   period, when a start date is given);
//   deduction part  one record per deduction item A and planned deduction B
//                   (RECORC_DEDUCOES, B.CODRE_REF = A.CODRE) whose deducted item C meets D:
//                   SUM(B.VALOR), the changes and collections of A that deduct B's item.
//
//   RevenueStatement s;
//   s.lineCondition = "(Y.CODRE LIKE '1112.50%')";                       // R, on alias Y
//   s.deductionCondition = RevenueStatement::deductions(
//       RevenueStatement::DeductionCodes::Ordinary, s.lineCondition);  // D, on Y and X
//   s.endDate = QDate(2022, 4, 30);
//   s.outputs = { { "VlPrevisto", Forecast }, { "VlAtualizado", Updated }, { "VlAcumulado", Collected } };
//   connection.select(s.sql());   // one record; a column with nothing to sum is 0 (or null)
//
// R is written on the revenue item Y; D on the deduction item Y and the item it deducts X
// (either may begin with "AND"). The builder rewrites them for the other aliases.
class RevenueStatement
{
public:
    enum class Column {
        Forecast, // initial forecast: SUM(VALORINICIAL)
        Updated, // forecast and its changes: SUM(VALORINICIAL + ALTERACAO)
        CollectedInPeriod, // collections between the start and the end date
        Collected, // collections up to the end date
    };
    struct Output
    {
        QString name; // the result column ("VlAtualizado", "VlPeriodo"...)
        Column column;
    };

    // Which deduction items a row's deduction part takes (the item's own code, Y.CODRE).
    enum class DeductionCodes {
        AnyNine, // every code beginning with 9 (RREO 1, 6)
        Ordinary, // 9 but not 999, 95 or 97: FUNDEB formation and the pension reserve stay out (RREO 8, 12)
        Any, // no condition on the deduction item (RREO 8's "all deductions")
    };

    QString lineCondition; // R over RECDIS Y; empty: every budget revenue item
    // D over Y (deduction item) and X (deducted item); none: no deduction part.
    std::optional<QString> deductionCondition;
    QDate startDate; // needed for CollectedInPeriod
    QDate endDate;
    QList<Output> outputs;
    // -1 reverses the gross part's forecast, changes and collections: RREO 8's share
    // destined to FUNDEB, read from the fund's negative deduction items (their changes are
    // reversed with them, so the updated forecast is minus forecast and changes).
    int grossSign = 1;
    // A join made after every revenue item of alias Y (rewritten for A), for conditions that
    // name another table: "INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA".
    QString lineJoin;
    // The join meets at most one row per item (a look-up by key, as the entity table by
    // EMPRESA): the items are not repeated, so the run's merged movements may read it.
    bool lineJoinByKey = false;
    // false: the changes of every date, not only those up to the end date (RREO 4 reads them so).
    bool changesToEndDate = true;
    // true: a column with nothing to sum is null, as SUM gives it without COALESCE (RREO 4's
    // statements but those of the administration from 2022 and of the treasury's benefits).
    bool nullWhenNothing = false;

    // The statement. Throws AppError for a missing date or no output.
    QString sql() const;

    // D for a row: the deduction items of `codes` whose deducted item meets `rowCondition`
    // (R written on Y, moved to X).
    static QString deductions(DeductionCodes codes, const QString &rowCondition);
};

} // namespace vqt

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vqt {

// The account and element patterns each value row of RREO annex 4 selects, as SQL
// conditions. Every pattern is the program's own LIKE text ("1218.01.1%", "_" any one
// character); nothing here comes from outside input.
class Anexo4Conditions
{
public:
    // Revenue codes: like any of `any` and like none of `none`.
    struct Codes
    {
        QStringList any;
        QStringList none;
    };
    // The codes of a "RECEITA" row: 2019 and 2020 rows 4 to 32, 2021 and 2022 rows 3 to 22;
    // `previous` gives 2019's previous-exercise codes (the same as the current ones from
    // 2020). None for a row the year does not list.
    static std::optional<Codes> revenue(int year, int row, bool previous);

    // " AND ((E LIKE 'a') OR (E LIKE 'b')) AND (E NOT LIKE 'c') " for the codes over `expr`.
    static QString codesCondition(const QString &expr, const Codes &codes);
    // The row condition of a revenue row over RECDIS alias Y.
    static QString revenueRow(const Codes &codes);
    // Its deduction condition: the line Y a deduction (code "9...") whose deducted line X
    // has the codes.
    static QString revenueDeduction(const Codes &deducted);

    // An expense row: the commitment condition (over DESPES alias Y) and the dotation
    // condition (over DESDIS alias D, or over Y where it is the commitment condition itself),
    // each " AND (...)".
    struct ExpenseRow
    {
        QString commitment;
        QString dotation;
    };
    // "DESPESA" rows of 2019 to 2022; `previous` the text asked for the previous exercise
    // (from 2020 only some rows differ). None for a row the year does not list.
    static std::optional<ExpenseRow> expense(int year, int row, bool previous);
    // 2019's previous-exercise condition of a "DESPESA" row: one condition on the budget
    // element code CATEC, over Y, for every part of that text.
    static QString expense2019Previous(int row);
    // "DESP_ADM" rows (2020 to 2022) and "DESP_PREV_TES" rows (2022).
    static std::optional<ExpenseRow> administration(int year, int row);
    static std::optional<ExpenseRow> treasury(int row);

    // "REC_PREV_TES" rows of 2022: row and deduction conditions with their own fund
    // exclusions (row 2: every other revenue of an entity of type 8).
    static std::optional<std::pair<QString, QString>> treasuryRevenue(int row);

    // The account condition of a contributions row ("APORTE") of a plan; empty for a row
    // without one. `receipts` is set for the rows whose value comes from the receipts of
    // the periodic contributions instead (plan "P" row 2 in 2019 and 2020).
    static QString contribution(int year, const QString &plan, int row, bool *receipts = nullptr);
    // The account condition of an assets row ("DIREITO_RPPS", or "DIREITO_ADM" when
    // `administration`); empty for a row without one.
    static QString assets(int year, const QString &plan, int row, bool administration);

    // The SP layout of 2022: revenue row patterns over the movement's code without points,
    // expense row patterns over its expense classification.
    static std::optional<Codes> spRevenue(int row);
    static std::optional<Codes> spExpense(int row);
};

} // namespace vqt

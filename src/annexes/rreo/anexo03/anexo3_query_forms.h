#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace vqt {

// The pieces of one value row's query: the revenue condition R, the extra conditions R2
// (realised revenue) and R3 (forecast) of the 2021 IPTU row, the deduction condition D and
// the join J, written on the revenue item Y (X: the item a deduction deducts from).
struct Anexo3QuerySlots
{
    QString r;
    QString r2;
    QString r3;
    QString d;
    QString j;
    // When set, D is dItem (on Y and the join) followed by dDeducted (on X alone): the
    // deduction item and the deducted one are chosen each on its own.
    std::optional<std::pair<QString, QString>> dParts;
};

// The statement forms of the RREO annex 3 row queries. Each returns rows of MES (the month
// as two digits; an empty MES carries the updated forecast) and VALOR, and in the forms
// with a forecast VALOR_DOTACAO; months are those whose number compares with `month` by
// `op` ("<=" on the exercise's database, ">=" on the previous one).
class Anexo3QueryForms
{
public:
    // Realised revenue, deductions (negative amounts) and, per item, the initial forecast
    // plus the forecast changes up to `month`. `withExtraSlots`: the form of 2021 and 2022,
    // which has R2 and R3.
    static QString national(
        const Anexo3QuerySlots &slots, bool withExtraSlots, const QString &op, const QString &month);
    // Realised revenue and deductions only (SP and RS): no forecast.
    static QString shortForm(const Anexo3QuerySlots &slots, const QString &op, const QString &month);
    // Liquidations of personnel expenses (elements 3.1) on the expense allocations DESDIS
    // Y meeting `expenseCondition` (written on Y; X for the budget changes), commitments of
    // type "RD" and the annulments of them left out; and per allocation its dotation plus its
    // budget changes (RO row 30 with PACS_RE_DESP "D").
    static QString pacsExpense(const QString &expenseCondition, const QString &op, const QString &month);
    // The FUNDEB transfers received on source "0031" (origin 1758.01) with the FUNDEB
    // deductions formed from the revenues on that source (RS row 51).
    static QString fundebLoss(const QString &op, const QString &month);
};

} // namespace vqt

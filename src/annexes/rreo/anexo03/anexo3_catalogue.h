#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>
#include <utility>

namespace vqt {

// The rows and sum formulas of RREO annex 3 in the national layout, by exercise year
// (2019 to 2022); another year has none.
class Anexo3Catalogue
{
public:
    using Formula = AnnexSumFormula;

    // In insertion order, ending with the month-header row (code 0, "MES").
    static QList<AnnexRowEntry> national(int year);
    // In the order they run: a formula may use a total computed before it.
    static QList<Formula> nationalFormulas(int year);
    // Codes of the value rows ("SQL") of the year, in catalogue order.
    static QList<int> valueRows(int year);

    // The rows and formulas of a state court's layout ("SP", "RO", "GO", "PI", "RS"), by the
    // year of the piece (the selection of TDmMontaAnexo3 says which piece a year uses):
    // SP 2019, 2020 and 2022; RO and PI 2019 and 2020; GO 2019, 2020 and 2022 (formulas 2019
    // and 2022); RS 2019 and 2020 (one formula set for every year). None for another piece.
    static QList<AnnexRowEntry> state(const QString &state, int piece);
    static QList<Formula> stateFormulas(const QString &state, int piece);

    // Codes of the net current revenue and of the adjusted values in the national layout.
    static constexpr int kRcl = 29;
    static constexpr int kRclDebtLimits = 31;
    static constexpr int kRclPersonnelLimits = 33;
    // The FUNDEB deduction, whose entries are negative amounts: its values are negated.
    static constexpr int kFundebDeduction = 28;
};

} // namespace vqt

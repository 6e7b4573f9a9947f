#pragma once

#include "annexes/rreo/anexo03/anexo3_conditions.h"

#include <QString>
#include <optional>

namespace vqt {

// What the query of one value row of a state court's RREO annex 3 layout selects, as data:
// the form of the statement, the row condition (a national row's, or the row's own, or none)
// and the deduction condition. TDmMontaAnexo3 writes the SQL from it.
struct Anexo3RowQuery
{
    enum class Form {
        National, // realised revenue, deductions and the updated forecast
        Short, // realised revenue and deductions only: no forecast (SP, RS)
        PacsExpense, // personnel liquidations on the PACS sources (RO row 30)
        FundebLoss, // the FUNDEB transfers and the deductions formed from them (RS row 51)
    };
    enum class Deduction {
        Standard, // deduction items (9, not 999, 95 or 97) deducting from an item of the row
        Nothing, // the row has no deduction part
        OnDeducted, // deduction items deducting from an item of `deducted`
        Literal, // `literal`, as written (conditions on Y, the entry's item, or X, the deducted one)
    };
    // A binding list the preparation read, ANDed to the row condition.
    enum class List { None, PI, PIPrevious, Pacs };

    Form form = Form::National;
    // A national row whose condition, deduction and join the row takes; 0: its own.
    int nationalCode = 0;
    // The year whose national conditions it takes; 0: the query set's.
    int nationalYear = 0;
    // Takes the exercise's own code structure on the previous exercise's database too.
    bool currentStructure = false;
    // The row's own condition; with no national row, no condition and no list the row
    // selects nothing.
    std::optional<Anexo3Conditions::Condition> condition;
    List list = List::None;
    Deduction deduction = Deduction::Standard;
    std::optional<Anexo3Conditions::Condition> deducted;
    QString literal;
};

} // namespace vqt

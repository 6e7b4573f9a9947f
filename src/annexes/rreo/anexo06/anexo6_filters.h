#pragma once

#include "annexes/engine/code_filter.h"

#include <QString>
#include <optional>

namespace vqt {

// The row filters of RREO annex 6's budget rows, by exercise year and row code: what each
// revenue row (types 1) and expense row (type 2) of the national statement counts, and
// the Rondônia layout's own revenue filters. The ledger rows are in Anexo6LedgerRows.
class Anexo6Filters
{
public:
    // A revenue row: its revenue codes R, and the revenue codes D whose deductions it
    // takes (R unless the row says otherwise).
    struct Revenue
    {
        CodeFilter codes;
        std::optional<CodeFilter> deducted;
    };

    // National statement, 2019 to 2022; none for a code that is not a revenue value row.
    static std::optional<Revenue> nationalRevenue(int year, int code);
    // Rondônia: the condition text of the eight rows whose filters it replaces (on Y.CODRE,
    // written as the court's layout gives it); none for the rows that keep the national
    // 2019 filters.
    static std::optional<QString> rondoniaRevenue(int code);
    // The expense condition of a national expense row, on the nature token Y.CATEC_STN
    // (and the budget line D for the contingency reserve); none for other codes.
    static std::optional<QString> nationalExpense(int year, int code);
};

} // namespace vqt

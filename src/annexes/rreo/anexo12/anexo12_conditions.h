#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// RREO annex 12's row conditions, as data: the revenue rows' R (on the revenue item Y) and
// the R their deduction part is written from (on the deducted item X), and the expense
// rows' C (on the budget line D and the commitment's nature token Y.CATEC_STN). A code
// without a condition gives an empty text: the run then fails naming the row.
class Anexo12Conditions
{
public:
    // Which revenue rows of 2022 a run reads.
    enum class Revenue { Y2020, Y2022, Y2022Layout1506, Y2022RS, Y2019 };
    // Which expense rows: the national ones of 2020-2021 and of 2022 (with or without
    // LAYOUT1506), RO's court from 2020, the 2019 national rows, RO's of 2019 and GO's.
    enum class Expense { Y2020, Y2022, Y2022Layout1506, RO2020, Y2019, RO2019, GO };

    struct RevenueRow
    {
        QString line; // R
        QString deducted; // R as the deduction part reads it (usually R itself)
        bool isEmpty() const { return line.isEmpty(); }
    };
    static RevenueRow revenue(Revenue variant, int code);
    // C of an expense row (2019 family: the subfunction rows by their NIVEL_1).
    static QString expense(Expense variant, int code);
    // The 103 subfunctions other than 301 to 306 ("031", "032"...), as 2022's rows with
    // LAYOUT1506 list them.
    static const QStringList &otherSubfunctions();
};

} // namespace vqt

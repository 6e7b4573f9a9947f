#pragma once

#include <QList>
#include <optional>

namespace vqt {

// MONTA_RCL_DETALHADA: the monthly net current revenue of RGF annex 1's statement, row by
// row of its "RCL" section (in level order), from the months of RREO annex 3's rows and
// the limit percentages; and the detail row "% DA DESPESA SOBRE A RCL". Never stored: the
// report prints it.
class Rgf1RclDetail
{
public:
    using Months = QList<double>; // MES1..MES12, in the run's unit

    struct Input
    {
        int year = 0;
        bool saoPaulo = false; // SP's court layout of 2019 and 2020 (its own row order)
        int rclRows = 0; // how many rows the "RCL" section has
        // The months of RREO annex 3's rows from the RCL row up to the layout's end code, in
        // level order (2019: the RCL row alone), already in the run's unit.
        QList<Months> annex3;
        Months deduction; // 2019 outside SP: the month's deductions; otherwise zeros
        std::optional<Months> expense; // the total personnel expenditure row's months
        double maximum = 0; // LMT_MAX, LMT_PRU, LMT_ALERT (percentages)
        double prudential = 0;
        double alert = 0;
    };

    struct Result
    {
        // The months of each "RCL" row (by its position); none: the row keeps its months.
        QList<std::optional<Months>> rows;
        std::optional<Months> percent; // "% DA DESPESA SOBRE A RCL"
    };

    static Result build(const Input &input);
};

} // namespace vqt

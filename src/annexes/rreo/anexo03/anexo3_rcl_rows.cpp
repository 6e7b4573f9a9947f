/*
 * Chooses the stored row code of the RCL by layout first and state second. From the year a layout
 * has them, it adds the adjusted rows at rcl + 2 and rcl + 4. For example, layout "S" in 2021
 * gives 29, 31 and 33, while GO in 2021 gives only 27.
 */
#include "annexes/rreo/anexo03/anexo3_rcl_rows.h"

namespace vqt {

std::optional<Anexo3RclRows> Anexo3RclRows::of(int year, const QString &layout, const QString &state)
{
    if (year < 2019 || year > 2022)
        return std::nullopt;
    // The RCL row, and the year the adjusted rows start.
    int rcl = 0;
    int adjustedFrom = 2020;
    if (layout == QLatin1String("S"))
        rcl = 29;
    else if (state == QLatin1String("SP"))
        rcl = 15;
    else if (state == QLatin1String("RO"))
        rcl = 31;
    else if (state == QLatin1String("GO")) {
        rcl = 27;
        adjustedFrom = 2022;
    } else if (state == QLatin1String("PI"))
        rcl = 30;
    else if (state == QLatin1String("RS"))
        return Anexo3RclRows { 52, 54, std::nullopt };
    else
        return std::nullopt;
    Anexo3RclRows rows { rcl, std::nullopt, std::nullopt };
    if (year >= adjustedFrom) {
        rows.debtLimits = rcl + 2;
        rows.personnelLimits = rcl + 4;
    }
    return rows;
}

} // namespace vqt

#pragma once

#include <QString>
#include <optional>

namespace vqt {

// Where the net current revenue (RCL) stands in the stored rows of RREO annex 3
// (ANEXO_RREO_03.CODIGO) for a layout, the client's state and the exercise year: what the
// RGF annexes and the court-database export read by code.
//
//   national ("S")   29; from 2020 31 (debt limits) and 33 (personnel limits)
//   SP               15; from 2020 17 and 19
//   RO               31; from 2020 33 and 35
//   GO               27; 2022 29 and 31
//   PI               30; from 2020 32 and 34
//   RS               52, and 54 (the RCL less the individual amendments, EC 86/2015)
struct Anexo3RclRows
{
    int rcl = 0;
    // The RCL adjusted for the debt limits (less the individual amendments).
    std::optional<int> debtLimits;
    // The RCL adjusted for the personnel-expenditure limits (less the bench amendments
    // too); RS's layout has no such row.
    std::optional<int> personnelLimits;

    // None for a year outside 2019 to 2022, or a state without a layout of its own under a
    // layout other than "S".
    static std::optional<Anexo3RclRows> of(int year, const QString &layout, const QString &state);
};

} // namespace vqt

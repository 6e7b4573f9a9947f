#pragma once

#include <QString>

namespace vqt {

// The module's own parameter file "VQTZQPARAM.INI" in the current exercise's data folder
// (path code "D"): remembered output folders (section VQTZQ, key CAMINHOTXT) and the
// text-viewer program (section PCEZQ, key BLOCO_NOTAS). A native path.
QString ArquivoParametros();

inline constexpr char kParamFileName[] = "VQTZQPARAM.INI";
inline constexpr char kParamSectionViewer[] = "PCEZQ";
inline constexpr char kParamKeyViewer[] = "BLOCO_NOTAS";
inline constexpr char kParamSectionOutput[] = "VQTZQ";
inline constexpr char kParamKeyOutput[] = "CAMINHOTXT";

} // namespace vqt

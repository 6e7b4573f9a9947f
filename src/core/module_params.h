#pragma once

#include <QLatin1String>
#include <QString>

namespace vqt {

// The module's own parameter file "VQTZQPARAM.INI" in the current exercise's data folder
// (path code "D"): remembered output folders (section VQTZQ, key CAMINHOTXT for the
// submission files, CAMINHOXML for the XML documents, CAMINHOXLS for the participants
// workbooks) and the text-viewer program
// (section PCEZQ, key BLOCO_NOTAS). A native path.
QString ArquivoParametros();

inline constexpr QLatin1String kParamFileName("VQTZQPARAM.INI");
inline constexpr QLatin1String kParamSectionViewer("PCEZQ");
inline constexpr QLatin1String kParamKeyViewer("BLOCO_NOTAS");
inline constexpr QLatin1String kParamSectionOutput("VQTZQ");
inline constexpr QLatin1String kParamKeyOutput("CAMINHOTXT");
inline constexpr QLatin1String kParamKeyXmlOutput("CAMINHOXML");
inline constexpr QLatin1String kParamKeyXlsOutput("CAMINHOXLS");

} // namespace vqt

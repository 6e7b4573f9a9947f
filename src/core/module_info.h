#pragma once

#include <QString>

namespace vqt {

// The running module, computed once on first use.
struct ModuleInfo
{
    QString fullPath; // the executable's full path (a leading "\\?\" removed)
    QString fileName; // its file name
    QString folder; // its folder, ending in the native separator
    QString baseName; // its file name without extension (NomeModulo)
    QString tempFolder; // the temporary folder, ending in the native separator
    QString systemFolder; // the Windows system folder, ending in "\" (empty elsewhere)
};

// Throws std::runtime_error when Windows cannot tell the system folder.
const ModuleInfo &moduleInfo();

// The executable's base name without extension ("VQTZQ8_2019").
QString NomeModulo();

} // namespace vqt

/*
 * Collects the executable's paths and the system folders once and serves them from a
 * function-local static.
 */
#include "core/module_info.h"

#include "platform/os/program_info.h"

namespace vqt {
namespace {

ModuleInfo compute()
{
    ModuleInfo info;
    info.fullPath = os::executablePath();
    info.fileName = os::executableFileName();
    info.folder = os::executableFolder();
    info.baseName = os::executableBaseName();
    info.tempFolder = os::tempFolder();
    info.systemFolder = os::systemFolder();
    return info;
}

} // namespace

const ModuleInfo &moduleInfo()
{
    // The static is built on the first call only. If compute throws, the static is left unbuilt
    // and the next call tries again.
    static const ModuleInfo info = compute();
    return info;
}

QString NomeModulo()
{
    return moduleInfo().baseName;
}

} // namespace vqt

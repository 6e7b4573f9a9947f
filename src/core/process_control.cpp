/*
 * Thin wrappers over the os process helpers: ending processes is skipped as a success in
 * terminal-services mode, and a blank program name is refused.
 */
#include "core/process_control.h"

#include "core/config_paths.h"
#include "platform/os/process_list.h"

namespace vqt {

bool FinalizaProcesso(const QString &nameOrPath)
{
    if (ModoTerminalServices())
        return true;
    return os::terminateProcesses(nameOrPath) > 0;
}

bool ExecutaPrograma(const QString &program, const QStringList &arguments)
{
    if (program.trimmed().isEmpty())
        return false;
    return os::startProgram(nativePath(program), arguments).has_value();
}

} // namespace vqt

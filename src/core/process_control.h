#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// Ends every running process of the current user whose executable matches `nameOrPath`:
// its full path when the argument holds a folder, else its file name, compared without
// regard to case. The running program itself is never among them, so it always gets to
// finish its own clean-up. In terminal-services mode (ModoTerminalServices) other users'
// sessions share the machine, so nothing is ended and the result is true. Otherwise true
// when at least one process was asked to end; does not wait for them.
bool FinalizaProcesso(const QString &nameOrPath);

// Starts `program` with `arguments` as a process of its own and does not wait. The
// arguments reach the program as they are, never through a shell, so a file name with
// blanks, quotes or ";" is one argument. False when the process could not be started.
bool ExecutaPrograma(const QString &program, const QStringList &arguments = {});

} // namespace vqt

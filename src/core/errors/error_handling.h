#pragma once

#include "core/errors/error_report.h"

#include <QString>
#include <exception>

namespace vqt {

// The program's two ways of explaining errors to its users, over the pure translations
// (database_error_translation.h, exception_translation.h): boxes go through the current
// Prompter.

// Shows the explanation of a database error text. On a deadlock it rolls back the
// transactions open on DM's connections, shows the boxes and ends the program
// (program_end.h). Always true: callers may rely on the error having been shown.
bool TrataErroBanco(const QString &message);
// The same for an exception: a DbError's engine text, any other exception's message.
bool TrataErroBanco(const std::exception &error);

// DM.CadCli.FiltraDB(alias, conjunction) while DM and its client record exist; empty
// otherwise.
QString FiltraDBCadCli(const QString &alias, const QString &conjunction);

// The application-wide exception handler: explains an exception nobody caught and returns
// to the event loop; it never rethrows. A lost connection ("UNABLE TO COMPLETE") also
// closes and reopens DM.Conexao.
class TfrmAppException
{
public:
    void AppException(const std::exception_ptr &error);
};

// Installs TfrmAppException::AppException as the application's exception handler (made on
// the first call). Start-up makes every DiretorioIni call it:
//   setConfigLookupHook(&InstalaTratadorExcecao);
void InstalaTratadorExcecao();

// For the application's QApplication::notify override, which is where Qt lets a program
// catch what an event handler threw:
//   try { return QApplication::notify(receiver, event); }
//   catch (...) { if (!handleUncaughtException(std::current_exception())) throw; }
//   return false;
// False when no handler is installed (the caller then lets the exception go on).
bool handleUncaughtException(const std::exception_ptr &error);
// Explains an exception through the application-wide handler; where none is installed (a
// test, a tool run without start-up) a TfrmAppException explains it just the same. For the
// screens that catch a failure to restore themselves and then hand it on. Never rethrows.
void reportException(const std::exception_ptr &error);
// Removes the installed handler (tests).
void removeExceptionHandler();

// Shows the boxes of a report through the current prompter, letting pending events run
// before each one.
void showErrorReport(const ErrorReport &report);

// The contact named in the database-corruption explanation: ZOLT.INI section ZOLT, keys
// Suporte_Nome and Suporte_Email.
SupportContact supportContact();

} // namespace vqt

/*
 * Connects the pure error translations to the program. TrataErroBanco builds a FirebirdErrorProbe,
 * translates the text, rolls back DM's transactions on a deadlock, shows the boxes and then asks
 * the program to end. The application-wide handler is a function-local std::function:
 * InstalaTratadorExcecao fills it, handleUncaughtException and reportException call it, and
 * removeExceptionHandler clears it. SilentAbort is filtered out before any handler runs, so it is
 * never shown.
 */
#include "core/errors/error_handling.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/errors/database_error_translation.h"
#include "core/errors/engine_error_codes.h"
#include "core/errors/error_probe.h"
#include "core/errors/exception_translation.h"
#include "core/program_end.h"
#include "core/prompter.h"
#include "platform/db/db_error.h"

#include <QCoreApplication>
#include <functional>
#include <memory>

namespace vqt {
namespace {

std::function<void(const std::exception_ptr &)> &installedHandler()
{
    static std::function<void(const std::exception_ptr &)> handler;
    return handler;
}

} // namespace

void showErrorReport(const ErrorReport &report)
{
    for (const ErrorBox &box : report.boxes) {
        // processEvents runs only when an application object exists, so tools and tests without
        // one can still show boxes.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        currentPrompter().showBox(box.text, box.caption, box.icon);
    }
}

SupportContact supportContact()
{
    return { zoltSetting(QStringLiteral("Suporte_Nome")), zoltSetting(QStringLiteral("Suporte_Email")) };
}

bool TrataErroBanco(const QString &message)
{
    FirebirdErrorProbe probe;
    const ErrorReport report = translateDatabaseError(message, probe);
    if (report.endProgram && DM) {
        // Locks held by the failed work are released before the user reads the boxes.
        DM->rollbackOpenTransactions();
    }
    showErrorReport(report);
    if (report.endProgram)
        requestProgramEnd();
    return true;
}

bool TrataErroBanco(const std::exception &error)
{
    // A DbError is translated from its engine text, so the patterns see the engine's own words.
    // Any other exception's what() is read as UTF-8.
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return TrataErroBanco(engineText(*db));
    return TrataErroBanco(QString::fromUtf8(error.what()));
}

QString FiltraDBCadCli(const QString &alias, const QString &conjunction)
{
    return DM && DM->CadCli ? DM->CadCli->FiltraDB(alias, conjunction) : QString();
}

void TfrmAppException::AppException(const std::exception_ptr &error)
{
    try {
        const ErrorReport report = translateException(describeException(error), supportContact());
        showErrorReport(report);
        // The reconnection comes after the boxes, so the user reads the explanation before the
        // connection is reopened.
        if (report.reconnect && DM) {
            DM->Conexao.close();
            DM->Conexao.open();
        }
    } catch (...) {
        // The handler itself must never throw back into the event loop; a reconnection that
        // fails leaves the connection closed and the next use reports it.
    }
}

void InstalaTratadorExcecao()
{
    // The form is made on the first call and kept for the life of the process; later calls install
    // an identical lambda over the same form.
    static const auto form = std::make_shared<TfrmAppException>();
    installedHandler() = [](const std::exception_ptr &error) { form->AppException(error); };
}

bool handleUncaughtException(const std::exception_ptr &error)
{
    try {
        // The exception is rethrown to test its type. SilentAbort counts as handled and shows
        // nothing; every other type falls through to the installed handler.
        std::rethrow_exception(error);
    } catch (const SilentAbort &) {
        return true;
    } catch (...) {
    }
    if (!installedHandler())
        return false;
    installedHandler()(error);
    return true;
}

void reportException(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort &) {
        return;
    } catch (...) {
    }
    if (!handleUncaughtException(error))
        TfrmAppException().AppException(error);
}

void removeExceptionHandler()
{
    installedHandler() = nullptr;
}

} // namespace vqt

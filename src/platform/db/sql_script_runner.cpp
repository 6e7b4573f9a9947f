/*
 * Runs a script after refusing when a transaction is open. It splits the text with SqlScript and
 * executes each statement through Connection::exec in order. Any error is rethrown as DbError
 * naming the source.
 */
#include "platform/db/sql_script_runner.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction_guard.h"
#include "platform/text/file_error_reason.h"

#include <QFile>
#include <QFileInfo>

namespace vqt {

int SqlScriptRunner::runText(const Connection &connection, const QString &script, const QString &source)
{
    const QString operation = QStringLiteral("run script %1").arg(source);
    if (TransactionGuard::isActive(connection.database()))
        throw DbError(
            operation, QStringLiteral("a transaction is open; scripts commit statement by statement"));

    QList<SqlStatement> statements;
    try {
        statements = SqlScript::split(script);
    } catch (const DbError &error) {
        // Only the splitter's message is kept; its 'split script' operation is replaced by one
        // naming this script.
        throw DbError(operation, error.databaseText());
    }
    for (int i = 0; i < statements.size(); ++i) {
        const SqlStatement &statement = statements.at(i);
        try {
            connection.exec(statement.text);
        } catch (const DbError &error) {
            throw DbError(QStringLiteral("run script %1, statement %2 (line %3)")
                              .arg(source)
                              .arg(i + 1)
                              .arg(statement.line),
                error.databaseText(), error.driverText(), error.sql(), error.nativeCode());
        }
    }
    return statements.size();
}

int SqlScriptRunner::runFile(const Connection &connection, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("run script %1").arg(fileName), fileErrorReason(file.errorString()));
    // Statement errors name only the file's base name, while an open failure above uses the path
    // as given.
    return runText(connection, QString::fromUtf8(file.readAll()), QFileInfo(fileName).fileName());
}

} // namespace vqt

#include "platform/db/firebird_database.h"

#include "platform/db/db_error.h"

#include <QFile>
#include <QRegularExpression>
#include <ibase.h>

namespace vqt {

namespace {

// The engine's status vector as text, one line per message.
QString statusText(const ISC_STATUS *status)
{
    QString text;
    const ISC_STATUS *cursor = status;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

// A literal inside single quotes, quotes doubled.
QByteArray quoted(const QByteArray &value)
{
    QByteArray out = value;
    out.replace('\'', "''");
    return '\'' + out + '\'';
}

} // namespace

void FirebirdDatabase::create(const QString &database, const CreateOptions &options)
{
    const QString operation = QStringLiteral("create database %1").arg(database);
    if (options.pageSize != 4096 && options.pageSize != 8192 && options.pageSize != 16384)
        throw DbError(operation, QStringLiteral("unsupported page size %1").arg(options.pageSize));
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(options.characterSet).hasMatch())
        throw DbError(operation, QStringLiteral("invalid character set %1").arg(options.characterSet));

    // The statement carries the password: it never goes into an error text.
    const QByteArray statement = "CREATE DATABASE " + quoted(QFile::encodeName(database)) + " USER "
        + quoted(options.user.toUtf8()) + " PASSWORD " + quoted(options.password.toUtf8()) + " PAGE_SIZE "
        + QByteArray::number(options.pageSize) + " DEFAULT CHARACTER SET " + options.characterSet.toLatin1();

    ISC_STATUS_ARRAY status {};
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(
            status, &handle, &transaction, 0, statement.constData(), SQL_DIALECT_V6, nullptr)) {
        throw DbError(operation, redactSecrets(statusText(status), options.password), {}, {},
            QString::number(isc_sqlcode(status)));
    }
    if (isc_detach_database(status, &handle))
        throw DbError(operation, redactSecrets(statusText(status), options.password), {}, {},
            QString::number(isc_sqlcode(status)));
}

} // namespace vqt

/*
 * Creates Firebird database files and changes their forced-writes flag by calling the client
 * library's C API directly, and stops the embedded engine. create runs CREATE DATABASE through
 * isc_dsql_execute_immediate, which attaches the new database to a local handle, then detaches it
 * and, when forced writes are off, reattaches through setForcedWrites with a parameter block that
 * sets the flag. Each failure becomes a DbError whose engine text comes from statusText, with the
 * password redacted and the SQLCODE as native code.
 */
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
    // fb_interpret moves the cursor past each message it formats and returns its length, so the
    // loop stops when the status vector has no message left.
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
    // Only these three page sizes are accepted; any other fails before the engine is called.
    if (options.pageSize != 4096 && options.pageSize != 8192 && options.pageSize != 16384)
        throw DbError(operation, QStringLiteral("unsupported page size %1").arg(options.pageSize));
    // The character set goes into the statement unquoted, so only letters, digits and underscores
    // may pass.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(options.characterSet).hasMatch())
        throw DbError(operation, QStringLiteral("invalid character set %1").arg(options.characterSet));

    // The statement carries the password: it never goes into an error text.
    const QByteArray statement = "CREATE DATABASE " + quoted(QFile::encodeName(database)) + " USER "
        + quoted(options.user.toUtf8()) + " PASSWORD " + quoted(options.password.toUtf8()) + " PAGE_SIZE "
        + QByteArray::number(options.pageSize) + " DEFAULT CHARACTER SET " + options.characterSet.toLatin1();

    ISC_STATUS_ARRAY status {};
    isc_db_handle handle = 0;
    // Zero handles let execute_immediate attach the created database itself; it fills in `handle`,
    // which must then be detached.
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(
            status, &handle, &transaction, 0, statement.constData(), SQL_DIALECT_V6, nullptr)) {
        throw DbError(operation, redactSecrets(statusText(status), options.password), {}, {},
            QString::number(isc_sqlcode(status)));
    }
    if (isc_detach_database(status, &handle))
        throw DbError(operation, redactSecrets(statusText(status), options.password), {}, {},
            QString::number(isc_sqlcode(status)));
    // The flag is changed only after the create's own attachment is detached, through a fresh
    // attachment.
    if (!options.forcedWrites)
        setForcedWrites(database, options.user, options.password, false);
}

void FirebirdDatabase::setForcedWrites(
    const QString &database, const QString &user, const QString &password, bool forced)
{
    const QString operation = QStringLiteral("set forced writes of %1").arg(database);
    const QByteArray path = QFile::encodeName(database);
    const QByteArray login = user.toUtf8();
    const QByteArray secret = password.toUtf8();
    // Each parameter-block item stores its length in one byte, so 255 bytes is the most a value
    // can hold.
    if (login.size() > 255 || secret.size() > 255)
        throw DbError(operation, QStringLiteral("login too long"));

    // A parameter block: version, then (tag, length, bytes) items.
    QByteArray dpb(1, char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray &value) {
        dpb += tag;
        dpb += char(value.size());
        dpb += value;
    };
    add(char(isc_dpb_user_name), login);
    // An empty password leaves the password item out of the block.
    if (!secret.isEmpty())
        add(char(isc_dpb_password), secret);
    // The flag's value is a single byte: 1 for on, 0 for off.
    add(char(isc_dpb_force_write), QByteArray(1, forced ? 1 : 0));

    ISC_STATUS_ARRAY status {};
    isc_db_handle handle = 0;
    // Attaching with the force-write item is what changes the flag; the attachment is detached
    // right after.
    if (isc_attach_database(status, 0, path.constData(), &handle, short(dpb.size()), dpb.constData()))
        throw DbError(operation, redactSecrets(statusText(status), password), {}, {},
            QString::number(isc_sqlcode(status)));
    if (isc_detach_database(status, &handle))
        throw DbError(operation, redactSecrets(statusText(status), password), {}, {},
            QString::number(isc_sqlcode(status)));
}

bool FirebirdDatabase::shutDownEngine(int timeoutMs)
{
    // A negative timeout is passed as zero; fb_shutdown returns zero when the engine ended, which
    // becomes true.
    return fb_shutdown(unsigned(qMax(0, timeoutMs)), fb_shutrsn_app_stopped) == 0;
}

} // namespace vqt

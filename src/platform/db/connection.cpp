/*
 * Owns one named QIBASE connection whose host, port, path, user, password and connect options all
 * come from ConnectionSettings. The settings are applied at construction and again by setSettings
 * while the connection is closed. Queries go through a SqlRunner built per call with the trim
 * character and password. Closing abandons any open TransactionGuard transaction and drops the
 * cached statement shapes.
 */
#include "platform/db/connection.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_runner.h"
#include "platform/db/sql_shape_cache.h"
#include "platform/db/transaction_guard.h"

#include <QAtomicInteger>
#include <QSqlError>

namespace vqt {

namespace {

QString uniqueName(const QString &purpose)
{
    static QAtomicInteger<quint64> counter;
    // The counter is shared by all purposes and numbering starts at 1: "main" gives "vqt-main-1",
    // and the next connection of any purpose gets the number 2.
    return QStringLiteral("vqt-%1-%2").arg(purpose).arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

Connection::Connection(ConnectionSettings settings, const QString &purpose)
    : m_settings(std::move(settings))
    , m_name(uniqueName(purpose))
    , m_db(QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name))
{
    // An invalid handle means the QIBASE driver is not available, so construction raises instead
    // of leaving an unusable object.
    if (!m_db.isValid())
        throw DbError(QStringLiteral("create connection"), m_db.lastError().text(),
            QStringLiteral("the QIBASE driver is not available"));
    applySettings();
}

Connection::~Connection()
{
    close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::setSettings(const ConnectionSettings &settings)
{
    // The settings reach only the handle, so changing them while open would leave the live session
    // out of step with the stored settings.
    if (isOpen())
        throw DbError(QStringLiteral("change connection settings"),
            QStringLiteral("the connection is open; close it first"));
    m_settings = settings;
    applySettings();
}

void Connection::applySettings()
{
    const DatabaseLocation location = DatabaseLocation::parse(m_settings.database);
    m_db.setHostName(location.host);
    m_db.setPort(location.port);
    m_db.setDatabaseName(location.path);
    m_db.setUserName(m_settings.user);
    m_db.setPassword(m_settings.password);
    QStringList options;
    if (!m_settings.characterSet.isEmpty())
        options << QStringLiteral("ISC_DPB_LC_CTYPE=") + m_settings.characterSet;
    if (!m_settings.role.isEmpty())
        options << QStringLiteral("ISC_DPB_SQL_ROLE_NAME=") + m_settings.role;
    m_db.setConnectOptions(options.join(u';'));
}

void Connection::open()
{
    if (m_db.isOpen())
        return;
    if (!m_db.open())
        throw DbError::fromSqlError(QStringLiteral("open database %1").arg(redact(m_settings.database)),
            m_db.lastError(), {}, m_settings.password);
}

void Connection::close()
{
    if (!m_db.isOpen())
        return;
    TransactionGuard::abandon(m_db);
    m_db.close();
    // Runs after close, keyed by the driver the handle still reports.
    SqlShapeCache::forgetConnection(m_db.driver());
}

bool Connection::isOpen() const
{
    return m_db.isOpen();
}

SqlRunner Connection::runner() const
{
    return SqlRunner(m_db, m_settings.trimChar, m_settings.password);
}

SqlRows Connection::select(const QString &sql, const SqlBinds &binds) const
{
    return runner().select(sql, binds);
}

int Connection::exec(const QString &sql, const SqlBinds &binds) const
{
    return runner().exec(sql, binds);
}

QString Connection::redact(const QString &text) const
{
    return redactSecrets(text, m_settings.password);
}

} // namespace vqt

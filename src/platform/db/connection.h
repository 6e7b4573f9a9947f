#pragma once

#include "platform/db/connection_settings.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

#include <QSqlDatabase>

namespace vqt {

class SqlRunner;

// One Qt SQL connection (driver QIBASE) under a unique name, removed again when the
// object goes. Settings may change while it is closed (a new database path before
// reconnecting). Errors raise DbError, never carrying the password.
class Connection
{
public:
    // `purpose` only flavours the Qt connection name ("Conexao", "fixture"...).
    explicit Connection(ConnectionSettings settings = {}, const QString &purpose = QStringLiteral("db"));
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const ConnectionSettings &settings() const { return m_settings; }
    // Only while closed; raises DbError otherwise.
    void setSettings(const ConnectionSettings &settings);

    void open();
    // Rolls back a transaction still open (the engine refuses to detach from one) and closes.
    void close();
    bool isOpen() const;

    // The Qt handle for Qt's own classes. Do not keep a copy beyond this object's life.
    QSqlDatabase database() const { return m_db; }
    const QString &name() const { return m_name; }

    SqlRunner runner() const;
    SqlRows select(const QString &sql, const SqlBinds &binds = {}) const;
    int exec(const QString &sql, const SqlBinds &binds = {}) const;

    // The text with this connection's password taken out.
    QString redact(const QString &text) const;

private:
    void applySettings();

    ConnectionSettings m_settings;
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace vqt

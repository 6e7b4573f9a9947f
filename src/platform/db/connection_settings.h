#pragma once

#include <QString>

namespace vqt {

// Where a Firebird database lives and how to log in. `database` is a file path (opened
// in-process by the embedded engine) or "host:path" / "host/port:path" (through a
// server), the form path codes produce. User and password come from the settings; they
// are never logged or shown.
struct ConnectionSettings
{
    QString database;
    QString user;
    QString password;
    QString role;
    // The connection's character set; the engine transliterates the database's own.
    QString characterSet = QStringLiteral("UTF8");
    // Right-trim CHAR values read through this connection ("Trim Char").
    bool trimChar = false;
};

// A database location split into what the driver wants.
struct DatabaseLocation
{
    QString host; // empty: a local file, opened embedded
    int port = -1;
    QString path;

    // "srv:/dados/x.fdb" -> host srv; "srv/3051:/x.fdb" -> host srv, port 3051;
    // "C:\ZOLT_8\x.fdb" (a drive letter) and "/dados/x.fdb" -> local.
    static DatabaseLocation parse(const QString &database);
};

} // namespace vqt

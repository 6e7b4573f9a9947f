#pragma once

#include <QString>

namespace vqt {

// Database files made through the Firebird client library itself (no external tool):
// with a file path the embedded engine creates it in-process; "host:path" asks a server.
class FirebirdDatabase
{
public:
    struct CreateOptions
    {
        QString user = QStringLiteral("SYSDBA");
        QString password;
        int pageSize = 8192;
        // The family's databases store text in Windows-1252.
        QString characterSet = QStringLiteral("WIN1252");
    };

    // Creates an empty database; raises DbError with the engine's status text (for example
    // when the file exists or the folder is missing). The password is never in the error.
    static void create(const QString &database, const CreateOptions &options);
};

} // namespace vqt

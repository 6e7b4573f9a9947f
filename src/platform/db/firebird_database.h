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
        // Off, the engine leaves page writes to the operating system: a schema of a few
        // hundred statements, each committed, installs in seconds instead of tens. Test
        // databases keep it off; anything a user keeps turns it back on when built.
        bool forcedWrites = true;
    };

    // Creates an empty database; raises DbError with the engine's status text (for example
    // when the file exists or the folder is missing). The password is never in the error.
    static void create(const QString &database, const CreateOptions &options);

    // Turns the database's forced writes on or off (its owner's login); raises DbError.
    static void setForcedWrites(
        const QString &database, const QString &user, const QString &password, bool forced);

    // Ends the embedded engine of this process: detaches what is still attached and stops
    // its threads, waiting up to the given time. A process that must not exit while the
    // engine's threads wind down (a leak check at exit stops every thread) calls it last.
    // False when the engine did not end in time.
    static bool shutDownEngine(int timeoutMs);
};

} // namespace vqt

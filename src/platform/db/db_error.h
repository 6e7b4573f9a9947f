#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

namespace vqt {

// A database failure with its context: what was being done, the statement (when there is
// one) and the engine's and driver's own texts. Texts never carry a password: whoever
// throws passes them through redactSecrets first.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &operation, const QString &databaseText, const QString &driverText = {},
        const QString &sql = {}, const QString &nativeCode = {});

    // The error of a failed Qt SQL call: its engine and driver texts, native code and the
    // statement, each passed through redactSecrets with `password`. A call Qt refused
    // without any text (the connection is not open) gets "Sem conexão com o banco de dados.".
    static DbError fromSqlError(const QString &operation, const QSqlError &error, const QString &sql = {},
        const QString &password = {});

    // What was being done, e.g. "execute statement" or "open connection".
    const QString &operation() const { return m_operation; }
    // The engine's message (Firebird's status text), the part translated into messages.
    const QString &databaseText() const { return m_databaseText; }
    // The driver's summary ("Unable to execute query", "Could not prepare statement"...).
    const QString &driverText() const { return m_driverText; }
    const QString &sql() const { return m_sql; }
    // The engine's SQLCODE as text (e.g. "-803"), empty when unknown.
    const QString &nativeCode() const { return m_nativeCode; }

    // The engine's message followed by the driver's summary: the text a user sees.
    QString message() const;
    // message() plus the operation and the statement, for logs and test failures.
    QString details() const;

private:
    QString m_operation;
    QString m_databaseText;
    QString m_driverText;
    QString m_sql;
    QString m_nativeCode;
};

// Removes a password from a text: every occurrence of `password` itself (when it is at
// least 3 characters long, so short ones do not mangle unrelated words) and the values of
// PASSWORD '...' clauses and Password=... connection-string items.
QString redactSecrets(const QString &text, const QString &password = {});

} // namespace vqt

/*
 * Builds DbError values and strips passwords from the texts they carry. The constructor and
 * details() share composeWhat, so what() and details() give the same text: the operation, then the
 * engine text after a colon, the driver text in parentheses and the statement on its own line.
 * fromSqlError turns a QSqlError into a DbError and passes each text through redactSecrets, so a
 * caller throwing from a Qt SQL failure only has to hand over the password.
 */
#include "platform/db/db_error.h"

#include <QRegularExpression>
#include <QSqlError>

namespace vqt {

namespace {

// Each empty part is skipped, so an error with only an operation is just the operation; ("open
// connection", "I/O error", "", "") gives "open connection: I/O error".
QString composeWhat(
    const QString &operation, const QString &databaseText, const QString &driverText, const QString &sql)
{
    QString text = operation;
    if (!databaseText.isEmpty())
        text += QStringLiteral(": ") + databaseText;
    if (!driverText.isEmpty())
        text += QStringLiteral(" (") + driverText + QLatin1Char(')');
    if (!sql.isEmpty())
        text += QStringLiteral("\nSQL: ") + sql;
    return text;
}

} // namespace

DbError::DbError(const QString &operation, const QString &databaseText, const QString &driverText,
    const QString &sql, const QString &nativeCode)
    : std::runtime_error(composeWhat(operation, databaseText, driverText, sql).toStdString())
    , m_operation(operation)
    , m_databaseText(databaseText)
    , m_driverText(driverText)
    , m_sql(sql)
    , m_nativeCode(nativeCode)
{ }

DbError DbError::fromSqlError(
    const QString &operation, const QSqlError &error, const QString &sql, const QString &password)
{
    // Qt refuses a statement on a connection that is not open (closed, or lost and not
    // reopened) without any text; the user must still learn why the operation failed.
    const QString driverText = error.databaseText().isEmpty() && error.driverText().isEmpty()
        ? QStringLiteral("Sem conexão com o banco de dados.")
        : redactSecrets(error.driverText(), password);
    return DbError(operation, redactSecrets(error.databaseText(), password), driverText,
        redactSecrets(sql, password), error.nativeErrorCode());
}

// Joins the two texts with one space, or returns whichever one is set; both empty gives an empty
// string.
QString DbError::message() const
{
    if (m_databaseText.isEmpty())
        return m_driverText;
    if (m_driverText.isEmpty())
        return m_databaseText;
    return m_databaseText + QLatin1Char(' ') + m_driverText;
}

QString DbError::details() const
{
    return composeWhat(m_operation, m_databaseText, m_driverText, m_sql);
}

QString redactSecrets(const QString &text, const QString &password)
{
    static const QRegularExpression clause(
        QStringLiteral(R"((\bPASSWORD\s+)('(?:[^']|'')*'|"(?:[^"]|"")*"|\S+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression item(
        QStringLiteral(R"((\b(?:PASSWORD|PWD)\s*=\s*)[^;\s]*)"), QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    if (password.size() >= 3)
        out.replace(password, QStringLiteral("******"));
    // Masks the value after a PASSWORD keyword, whether quoted (doubled quotes allowed inside) or
    // a bare word, quotes included, so a PASSWORD 'x' clause is masked even when `password` is
    // short or empty.
    out.replace(clause, QStringLiteral("\\1******"));
    // Masks Password= and PWD= items up to the next semicolon or blank: "Pwd = abc;User=x" becomes
    // "Pwd = ******;User=x".
    out.replace(item, QStringLiteral("\\1******"));
    return out;
}

} // namespace vqt

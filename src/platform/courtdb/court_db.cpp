/*
 * Wraps one named QSqlDatabase connection per CourtDb, choosing QODBC for Access paths and QSQLITE
 * for any other path when it opens. It keeps its own transaction flag, so close and rollback only
 * roll back what transaction started. Reads and plain statements go through SqlRunner. Insert
 * builds its statement from checked identifiers and bound values and reports a rejected row as a
 * result instead of raising. createSqlite builds a fresh database by running a split script inside
 * one transaction on a temporary CourtDb.
 */
#include "platform/courtdb/court_db.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_runner.h"
#include "platform/db/sql_script.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vqt {
namespace {

QString uniqueName()
{
    // An atomic process-wide counter gives every instance a distinct connection name, since Qt
    // keeps its connections in a global registry keyed by name.
    static QAtomicInt counter;
    return QStringLiteral("cxPrax_") + QString::number(counter.fetchAndAddRelaxed(1));
}

} // namespace

CourtDb::CourtDb()
    : CourtDb(Options())
{ }

CourtDb::CourtDb(Options options)
    : m_options(std::move(options))
    , m_name(uniqueName())
{ }

CourtDb::~CourtDb()
{
    close();
    // The handle is released before removeDatabase, because Qt treats a connection as still in use
    // while any QSqlDatabase copy refers to it.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void CourtDb::createSqlite(const QString &path, const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QStringLiteral("create court database"), QStringLiteral("Script não encontrado: ") + script);
    const QString text = QString::fromUtf8(file.readAll());
    // Any file already at `path` is deleted first, so the script's statements run against an empty
    // database.
    QFile::remove(path);
    CourtDb db;
    db.open(path);
    db.transaction();
    // All statements run in one transaction; if one throws, the temporary CourtDb's destructor
    // closes it and rolls the transaction back.
    for (const SqlStatement &statement : SqlScript::split(text))
        db.exec(statement.text);
    db.commit();
    db.close();
}

bool CourtDb::isAccessPath(const QString &path)
{
    const QString lower = path.trimmed().toLower();
    return lower.endsWith(QLatin1String(".mdb")) || lower.endsWith(QLatin1String(".accdb"));
}

QString CourtDb::odbcConnectionString(const QString &path) const
{
    for (QChar c : { QChar(u';'), QChar(u'{'), QChar(u'}') }) {
        if (path.contains(c)) {
            throw DbError(QStringLiteral("open court database"),
                QStringLiteral("Caminho do banco do Prax inválido (contém \"") + c + QStringLiteral("\"): ")
                    + path);
        }
    }
    // With the default options, the path C:\dados\prax.mdb gives Driver={Microsoft Access Driver
    // (*.mdb, *.accdb)};DBQ=C:\dados\prax.mdb;
    return QStringLiteral("Driver={") + m_options.odbcDriver + QStringLiteral("};") + m_options.odbcFileKey
        + u'=' + path + u';';
}

bool CourtDb::isIdentifier(const QString &name)
{
    // Empty names fail, and the loop accepts only ASCII letters, digits and "_", so an accented
    // letter or a blank is refused.
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok
            = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

void CourtDb::requireIdentifier(const QString &name) const
{
    if (!isIdentifier(name))
        throw DbError(QStringLiteral("court database"), QStringLiteral("Nome inválido: ") + name);
}

void CourtDb::open(const QString &path)
{
    close();
    const bool access = isAccessPath(path);
    const QString connectionString = access ? odbcConnectionString(path) : QString();
    // The object can be opened again, so an earlier registration under this name is dropped first;
    // addDatabase with a name already in use would replace it with a warning.
    if (QSqlDatabase::contains(m_name)) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    m_db = QSqlDatabase::addDatabase(access ? QStringLiteral("QODBC") : QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(access ? connectionString : path);
    if (!access) // the court's program may hold the file at the same time
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open())
        throw DbError::fromSqlError(QStringLiteral("open court database"), m_db.lastError(), path);
    // Set only after a successful open.
    m_path = path;
}

void CourtDb::close()
{
    if (m_db.isOpen()) {
        if (m_inTransaction)
            m_db.rollback();
        m_db.close();
    }
    m_inTransaction = false;
}

bool CourtDb::isOpen() const
{
    return m_db.isOpen();
}

SqlRows CourtDb::select(const QString &sql, const SqlBinds &binds) const
{
    return SqlRunner(m_db).select(sql, binds);
}

int CourtDb::exec(const QString &sql, const SqlBinds &binds) const
{
    return SqlRunner(m_db).exec(sql, binds);
}

CourtDb::InsertResult CourtDb::insert(const QString &table, const Values &values)
{
    requireIdentifier(table);
    QStringList names;
    QStringList marks;
    for (const auto &[column, value] : values) {
        requireIdentifier(column);
        names << column;
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(u',')
        + QStringLiteral(") VALUES (") + marks.join(u',') + u')';
    QSqlQuery query(m_db);
    // Cleared before prepare, so a rejected insert leaves lastInsertId null.
    m_lastInsertId = QVariant();
    if (!query.prepare(sql))
        throw DbError::fromSqlError(QStringLiteral("prepare insert"), query.lastError(), sql);
    for (const auto &[column, value] : values)
        query.addBindValue(value);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        // The driver's own message is preferred, and the combined text is used only when the
        // driver gave none.
        QString text = error.databaseText().trimmed();
        if (text.isEmpty())
            text = error.text().trimmed();
        return { false, text };
    }
    m_lastInsertId = query.lastInsertId();
    // Releases the statement's results before further queries on the same connection ask for the
    // identity.
    query.finish();
    if (!m_lastInsertId.isValid() && m_db.driverName() == u"QODBC") {
        // The ODBC driver does not hand the key over: Access answers @@IDENTITY on the same
        // connection (the SQLite ODBC driver, standing in for it, last_insert_rowid()).
        for (const char *idSql : { "SELECT @@IDENTITY", "SELECT last_insert_rowid()" }) {
            QSqlQuery id(m_db);
            // The first query that runs and yields a non-null value wins; if neither does, the id
            // stays null.
            if (id.exec(QString::fromLatin1(idSql)) && id.next() && !id.value(0).isNull()) {
                m_lastInsertId = id.value(0);
                break;
            }
        }
    }
    return { true, {} };
}

void CourtDb::transaction()
{
    if (!m_db.transaction())
        throw DbError::fromSqlError(QStringLiteral("start transaction"), m_db.lastError());
    m_inTransaction = true;
}

void CourtDb::commit()
{
    if (!m_db.commit()) {
        const QSqlError error = m_db.lastError();
        // A failed commit is rolled back and the flag cleared before raising, so the object is no
        // longer in a transaction afterwards.
        m_db.rollback();
        m_inTransaction = false;
        throw DbError::fromSqlError(QStringLiteral("commit"), error);
    }
    m_inTransaction = false;
}

void CourtDb::rollback()
{
    if (m_inTransaction)
        m_db.rollback();
    m_inTransaction = false;
}

QStringList CourtDb::columns(const QString &table) const
{
    requireIdentifier(table);
    QSqlRecord record = m_db.record(table);
    if (record.isEmpty()) {
        // Some drivers match table names with case; the database itself does not.
        for (const QString &name : m_db.tables()) {
            if (name.compare(table, Qt::CaseInsensitive) == 0) {
                record = m_db.record(name);
                break;
            }
        }
    }
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

void CourtDb::requireColumns(const QString &table, const QStringList &wanted) const
{
    const QStringList have = columns(table);
    // An empty column list is taken to mean the table is missing, and this is checked before any
    // column.
    if (have.isEmpty()) {
        throw DbError(QStringLiteral("court database"),
            QStringLiteral("Tabela ") + table + QStringLiteral(" não encontrada no banco do Prax."));
    }
    for (const QString &column : wanted) {
        if (!have.contains(column, Qt::CaseInsensitive)) {
            throw DbError(QStringLiteral("court database"),
                QStringLiteral("Coluna ") + column + QStringLiteral(" não encontrada na tabela ") + table
                    + QStringLiteral(" do banco do Prax."));
        }
    }
}

} // namespace vqt

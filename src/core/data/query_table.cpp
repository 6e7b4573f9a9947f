/*
 * Loads a query's result into a MemTable and writes the table's change log back to one database
 * table. open() rewrites named parameters as positional "?" markers, binds each value from
 * m_params by name, ignoring case, and hands the forward-only query to loadFromQuery.
 * applyUpdates() first resolves the target table, its writable columns and its key fields from the
 * engine's system tables. It then runs DeltaApplier inside a TransactionGuard and defers
 * acceptance of the written records until the transaction commits.
 */
#include "core/data/query_table.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_shape_cache.h"
#include "platform/db/transaction_guard.h"
#include "platform/memtable/delta_applier.h"
#include "platform/memtable/mem_table_error.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace vqt {
namespace {

QString bareName(const QString &name)
{
    // Strips one leading colon, so ":TIPO" and "TIPO" share a parameter slot.
    return name.startsWith(u':') ? name.mid(1) : name;
}

bool isNameChar(QChar c)
{
    // These characters continue a parameter name after its first letter or underscore; a colon
    // followed by a digit starts no parameter.
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The text with each ":NAME" outside strings, quoted names and comments turned into "?",
// and the names in the order they occur.
QString toPositional(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        // A quoted run ends at the next identical quote. For 'it''s' the scan copies "'it'" and
        // then restarts on "'s'", so doubled quotes come through intact. An unclosed quote copies
        // to the end, because end is n and mid clamps.
        if (c == u'\'' || c == u'"') {
            qsizetype end = i + 1;
            while (end < n && sql.at(end) != c)
                ++end;
            out += sql.mid(i, end + 1 - i);
            i = end + 1;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            // The line comment is copied up to its newline, and the newline is then copied as an
            // ordinary character; without a newline the rest of the text is copied.
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? n : end;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unterminated block comment copies everything to the end of the text.
            const qsizetype stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == u':' && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_')) {
            qsizetype end = i + 1;
            while (end < n && isNameChar(sql.at(end)))
                ++end;
            names->append(sql.mid(i + 1, end - i - 1));
            out += u'?';
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

bool isBlobType(FieldType type)
{
    return type == FieldType::Blob || type == FieldType::Memo || type == FieldType::WideMemo;
}

} // namespace

QueryTable::QueryTable(const QString &name, Connection *connection)
    : MemTable(name)
    , m_connection(connection)
    , m_self(std::make_shared<QueryTable *>(this))
{ }

QueryTable::~QueryTable() = default;

void QueryTable::setConnection(Connection *connection)
{
    // Closing before switching means no loaded rows stay open against a connection the table no
    // longer uses.
    close();
    m_connection = connection;
}

void QueryTable::setCommandText(const QString &sql)
{
    close();
    m_commandText = sql;
    m_params.clear();
    m_updateTable.clear();
    m_updateKeys.clear();
    m_applyErrors.clear();
    m_insertedKeys.clear();
    setFiltered(false);
    setFilter(QString());
    setIndexFieldNames(QString());
}

void QueryTable::setParam(const QString &name, const QVariant &value)
{
    const QString key = bareName(name);
    // The linear search keeps insertion order. Setting the same name again, in any case,
    // overwrites the value and keeps the first spelling.
    for (auto &param : m_params) {
        if (param.first.compare(key, Qt::CaseInsensitive) == 0) {
            param.second = value;
            return;
        }
    }
    m_params.append({ key, value });
}

QVariant QueryTable::param(const QString &name) const
{
    const QString key = bareName(name);
    for (const auto &param : m_params)
        if (param.first.compare(key, Qt::CaseInsensitive) == 0)
            return param.second;
    // An unset parameter yields an invalid QVariant.
    return {};
}

void QueryTable::open()
{
    if (isActive())
        return;
    const QString operation = QStringLiteral("open %1").arg(name());
    if (!m_connection || !m_connection->isOpen())
        throw DbError(operation, QStringLiteral("the connection is not open"), {}, m_commandText);

    QSqlQuery query(m_connection->database());
    // The rows are read once into memory, so the query never needs to scroll back.
    query.setForwardOnly(true);
    QStringList names;
    const QString positional = toPositional(m_commandText, &names);
    SqlShapeCache::noteStatement(m_commandText);
    bool ok = false;
    // Without parameters the text runs unchanged. With parameters the positional text is prepared,
    // and each "?" is bound by its index in the order the names occurred.
    if (names.isEmpty()) {
        ok = query.exec(m_commandText);
    } else {
        ok = query.prepare(positional);
        for (qsizetype i = 0; ok && i < names.size(); ++i) {
            const auto found = std::find_if(m_params.cbegin(), m_params.cend(),
                [&](const auto &p) { return p.first.compare(names[i], Qt::CaseInsensitive) == 0; });
            // A name with no value raises before anything executes, with the statement text passed
            // through the connection's redact.
            if (found == m_params.cend())
                throw DbError(operation, QStringLiteral("Nenhum valor para o parâmetro '%1'.").arg(names[i]),
                    {}, m_connection->redact(m_commandText));
            query.bindValue(int(i), found->second);
        }
        ok = ok && query.exec();
    }
    if (!ok)
        throw DbError::fromSqlError(
            operation, query.lastError(), m_commandText, m_connection->settings().password);
    QueryLoadOptions options;
    options.record = SqlShapeCache::recordOf(query);
    options.trimChar = m_connection->settings().trimChar;
    // This is 4 when the connection's character set is UTF8 in any letter case, and 1 for any
    // other set.
    options.bytesPerChar
        = m_connection->settings().characterSet.compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) == 0 ? 4
                                                                                                          : 1;
    loadFromQuery(query, options);
}

void QueryTable::refresh()
{
    // On record 7 of 10, a reload that returns 5 rows leaves the cursor on 5. At record 0, or with
    // an empty result, the cursor stays where open() leaves it.
    const int at = recNo();
    close();
    open();
    if (at > 0 && !isEmpty())
        setRecNo(std::min(at, recordCount()));
}

void QueryTable::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    m_updateTable = table;
    m_updateKeys = keyFields;
}

QueryTable::UpdateTarget QueryTable::resolveTarget() const
{
    UpdateTarget target;
    target.table = m_updateTable;
    if (target.table.isEmpty()) {
        // The first FROM in the text is taken. A quoted name keeps its case without the quotes,
        // and a bare name is upper-cased as the engine stores unquoted names, so "from cadcli c"
        // gives CADCLI.
        static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+("[^"]+"|[A-Za-z_][A-Za-z0-9_$]*))"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = from.match(m_commandText);
        if (match.hasMatch()) {
            const QString found = match.captured(1);
            target.table = found.startsWith(u'"') ? found.mid(1, found.size() - 2) : found.toUpper();
        }
    }
    if (target.table.isEmpty())
        throw MemTableError(
            QStringLiteral("Não foi possível identificar a tabela de gravação de '%1'.").arg(name()));

    // The table's columns come from the system tables, and a column with a computed expression
    // counts as not writable. No rows means the table does not exist.
    const SqlRows columns = m_connection->select(
        QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, "
            "CASE WHEN F.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END AS COMPUTED "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = ?"),
        { target.table });
    if (columns.isEmpty())
        throw MemTableError(
            QStringLiteral("Tabela '%1' não encontrada para gravar '%2'.").arg(target.table, name()));
    QStringList writable;
    for (const QVariantList &row : columns.data())
        if (row.at(1).toInt() == 0)
            writable << row.at(0).toString();

    // Every data field that is no writable column of the target, such as a join result, an
    // expression or a computed column, is excluded from writing.
    for (const FieldDef &def : fieldDefs())
        if (def.kind == FieldKind::Data && !writable.contains(def.name, Qt::CaseInsensitive))
            target.excluded << def.name;

    // A key list is usable only when it is non-empty and every key is a field of this table that
    // is not excluded.
    auto present = [&](const QStringList &keys) {
        return !keys.isEmpty() && std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) {
            return hasField(key) && !target.excluded.contains(key, Qt::CaseInsensitive);
        });
    };
    target.keys = m_updateKeys;
    if (target.keys.isEmpty()) {
        QStringList primary;
        // Ordering by field position keeps a composite primary key in its declared order.
        const SqlRows pk = m_connection->select(
            QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) AS NAME FROM RDB$RELATION_CONSTRAINTS RC "
                           "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                           "WHERE RC.RDB$RELATION_NAME = ? AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                           "ORDER BY S.RDB$FIELD_POSITION"),
            { target.table });
        for (const QVariantList &row : pk.data())
            primary << row.at(0).toString();
        if (present(primary)) {
            target.keys = primary;
        } else {
            // No key among the fields: locate rows by every value that can be compared.
            for (const FieldDef &def : fieldDefs())
                if (def.kind == FieldKind::Data && !isBlobType(def.type)
                    && !target.excluded.contains(def.name, Qt::CaseInsensitive))
                    target.keys << def.name;
        }
    }
    // This also checks keys given through setUpdateTable. When no comparable field exists, the
    // fallback list is empty and the call raises here.
    if (!present(target.keys))
        throw MemTableError(
            QStringLiteral("Campos chave de '%1' ausentes na tabela '%2'.").arg(target.table, name()));
    return target;
}

int QueryTable::applyUpdates(int maxErrors)
{
    checkBrowseMode();
    m_applyErrors.clear();
    m_insertedKeys.clear();
    // The error list and inserted keys are cleared before this early return, so a call with no
    // changes reports nothing left from the previous apply.
    if (changeCount() == 0)
        return 0;
    if (!m_connection || !m_connection->isOpen())
        throw DbError(QStringLiteral("apply %1").arg(name()), QStringLiteral("the connection is not open"));
    // The target is resolved before the guard exists, so a missing table or key raises without
    // touching any transaction.
    const UpdateTarget target = resolveTarget();

    // Joins a transaction already active on the connection (the caller's, or TransDesc's)
    // and leaves its end to it; otherwise this is the apply's own transaction.
    TransactionGuard guard(*m_connection);
    DeltaApplier::Options options;
    options.tableName = target.table;
    options.keyFields = target.keys;
    options.excludedFields = target.excluded;
    // In Caller mode DeltaApplier neither begins nor ends a transaction; the guard decides that.
    options.transaction = DeltaApplier::Options::TransactionMode::Caller;
    options.maxErrors = maxErrors;
    // With returnKeys set, the database-assigned keys of inserted rows are collected into
    // insertedKeys.
    options.returnKeys = true;
    const DeltaApplier::Result result = DeltaApplier(m_connection->database(), options).apply(*this);
    m_applyErrors = result.errors;
    m_insertedKeys = result.insertedKeys;
    // The commit is reached also when some rows failed under maxErrors -1, so the rows that did
    // write are kept while the failures stay pending.
    guard.commit();
    // The written rows stay pending until the transaction they were written in commits: a
    // caller that rolls back finds every change still there, and writes it all next time.
    const QList<qint64> applied = result.appliedRecords;
    // The deferred callback holds only a weak pointer. If the table is destroyed before the
    // commit, lock() fails and nothing is accepted.
    const std::weak_ptr<QueryTable *> self = m_self;
    TransactionGuard::afterCommit(m_connection->database(), [self, applied] {
        if (const auto table = self.lock())
            (*table)->acceptChanges(applied);
    });
    // This is the count of failed rows; 0 means every pending change was written.
    return int(result.errors.size());
}

QVariantList QueryTable::insertedKey(qint64 recordId) const
{
    // value() gives an empty list for any record id the last apply did not insert.
    return m_insertedKeys.value(recordId);
}

} // namespace vqt

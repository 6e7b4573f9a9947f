/*
 * Writes a MemTable's pending changes to a database table, one parameterised statement per delta
 * row. apply() checks the table is in browse mode and that the names can be pasted into SQL. It
 * then optionally begins its own transaction, runs applyRow for each row and counts failures
 * against maxErrors. At the end it commits and merges the applied rows back into the table.
 * applyRow builds the INSERT, UPDATE or DELETE, binds the values and reports failure through its
 * error out-parameter instead of throwing, which lets apply decide whether to tolerate the
 * failure.
 */
#include "platform/memtable/delta_applier.h"

#include "platform/memtable/mem_table_error.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace vqt {
namespace {

bool isIdentifier(const QString &name)
{
    // Only names matching this pattern are pasted into SQL text; values are always bound.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}

QString describe(const DeltaRow &row)
{
    switch (row.kind) {
    case DeltaRow::Kind::Insert:
        return QStringLiteral("inclusão");
    case DeltaRow::Kind::Modify:
        return QStringLiteral("alteração");
    case DeltaRow::Kind::Delete:
        return QStringLiteral("exclusão");
    }
    // Reached only for a kind outside the enum; the message then shows an empty label.
    return QString();
}

} // namespace

DeltaApplier::DeltaApplier(QSqlDatabase database, Options options)
    : m_db(std::move(database))
    , m_options(std::move(options))
{ }

void DeltaApplier::checkNames(const MemTable &table) const
{
    if (!isIdentifier(m_options.tableName))
        throw MemTableError(
            QStringLiteral("Nome de tabela inválido para gravação: '%1'.").arg(m_options.tableName));
    if (m_options.keyFields.isEmpty())
        throw MemTableError(QStringLiteral("Nenhum campo chave informado para gravar a tabela '%1'.")
                                .arg(m_options.tableName));
    // Key fields must exist in the table because applyRow reads their original values by field
    // index.
    for (const QString &key : m_options.keyFields) {
        if (!table.hasField(key))
            throw MemTableError(
                QStringLiteral("Campo chave '%1' não existe na tabela '%2'.").arg(key, table.name()));
    }
    for (const FieldDef &def : table.fieldDefs()) {
        // Excluded fields are never written, so their names need not be identifiers.
        if (def.kind == FieldKind::Data && !m_options.excludedFields.contains(def.name, Qt::CaseInsensitive)
            && !isIdentifier(def.name))
            throw MemTableError(QStringLiteral("Nome de campo inválido para gravação: '%1'.").arg(def.name));
    }
}

bool DeltaApplier::applyRow(const MemTable &table, const DeltaRow &row, QString *error, QVariantList *keys) const
{
    const std::vector<FieldDef> &fields = table.fieldDefs();
    // A field is written only when it holds data and is not excluded.
    auto written = [&](size_t i) {
        return fields[i].kind == FieldKind::Data
            && !m_options.excludedFields.contains(fields[i].name, Qt::CaseInsensitive);
    };
    QStringList names;
    QVariantList values;
    QString sql;
    if (row.kind == DeltaRow::Kind::Insert) {
        for (size_t i = 0; i < fields.size(); ++i) {
            // Invalid (null) values are left out, so the database applies its defaults for those
            // columns.
            if (written(i) && row.current[qsizetype(i)].isValid()) {
                names << fields[i].name;
                values << row.current[qsizetype(i)];
            }
        }
        if (names.isEmpty())
            return true; // nothing to write for an all-null row
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_options.tableName, names.join(QStringLiteral(", ")),
                      QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        if (m_options.returnKeys)
            sql += QStringLiteral(" RETURNING ") + m_options.keyFields.join(QStringLiteral(", "));
    } else {
        QStringList where;
        QVariantList whereValues;
        for (const QString &key : m_options.keyFields) {
            const QVariant original = row.original[table.fieldIndex(key)];
            // A null original key cannot match with "=", so it is compared with IS NULL and binds
            // no value.
            if (original.isValid()) {
                where << key + QStringLiteral(" = ?");
                whereValues << original;
            } else {
                where << key + QStringLiteral(" IS NULL");
            }
        }
        if (row.kind == DeltaRow::Kind::Modify) {
            QStringList sets;
            for (size_t i = 0; i < fields.size(); ++i) {
                const qsizetype at = qsizetype(i);
                // Only changed fields are set; a row whose written fields all equal their
                // originals runs no statement.
                if (written(i) && row.current[at] != row.original[at]) {
                    sets << fields[i].name + QStringLiteral(" = ?");
                    values << row.current[at];
                }
            }
            if (sets.isEmpty())
                return true;
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(m_options.tableName, sets.join(QStringLiteral(", ")),
                          where.join(QStringLiteral(" AND ")));
        } else {
            sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                      .arg(m_options.tableName, where.join(QStringLiteral(" AND ")));
        }
        // Appended after the SET values, matching the placeholder order: SET values first, then
        // WHERE values.
        values << whereValues;
    }
    QSqlQuery query(m_db);
    if (!query.prepare(sql)) {
        *error = query.lastError().text();
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    // Zero affected rows means the key no longer matches, for example because another user changed
    // or deleted the row.
    if (row.kind != DeltaRow::Kind::Insert && query.numRowsAffected() == 0) {
        *error = QStringLiteral("registro não encontrado ou alterado por outro usuário");
        return false;
    }
    // RETURNING yields one result row; its columns come in keyFields order.
    if (row.kind == DeltaRow::Kind::Insert && m_options.returnKeys && query.next()) {
        for (int i = 0; i < m_options.keyFields.size(); ++i)
            keys->append(query.value(i));
    }
    return true;
}

DeltaApplier::Result DeltaApplier::apply(MemTable &table) const
{
    table.checkBrowseMode();
    checkNames(table);
    const std::vector<DeltaRow> rows = table.delta();
    Result result;
    if (rows.empty())
        return result;
    const bool own = m_options.transaction == Options::TransactionMode::Own;
    QSqlDatabase db = m_db;
    if (own && !db.transaction())
        throw MemTableError(QStringLiteral("Não foi possível iniciar a transação para gravar '%1': %2")
                                .arg(m_options.tableName, db.lastError().text()));
    QList<qint64> applied;
    for (size_t i = 0; i < rows.size(); ++i) {
        QString error;
        QVariantList keys;
        if (applyRow(table, rows[i], &error, &keys)) {
            applied << rows[i].recordId;
            if (!keys.isEmpty())
                result.insertedKeys.insert(rows[i].recordId, keys);
            continue;
        }
        const QString message = QStringLiteral("Erro ao gravar '%1' (%2, alteração %3 de %4): %5")
                                    .arg(m_options.tableName, describe(rows[i]))
                                    .arg(i + 1)
                                    .arg(rows.size())
                                    .arg(error);
        // Failures are counted before adding: with maxErrors 2 the first two failures are recorded
        // and the third throws; with 0 the first throws; with -1 none throws.
        if (m_options.maxErrors >= 0 && result.errors.size() >= m_options.maxErrors) {
            if (own)
                db.rollback();
            throw MemTableError(message);
        }
        result.errors << message;
    }
    if (own && !db.commit()) {
        // Captured before rollback(), which would replace lastError().
        const QString error = db.lastError().text();
        db.rollback();
        throw MemTableError(QStringLiteral("Não foi possível confirmar a gravação de '%1': %2")
                                .arg(m_options.tableName, error));
    }
    result.applied = int(applied.size());
    result.appliedRecords = applied;
    // In Caller mode nothing is committed yet, so the table keeps its log and the caller accepts
    // appliedRecords after its own commit.
    if (m_options.transaction != Options::TransactionMode::Caller)
        table.acceptChanges(applied);
    return result;
}

} // namespace vqt

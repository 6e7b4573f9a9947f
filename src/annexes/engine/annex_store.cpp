/*
 * Turns an AnnexStoreScope into a WHERE text with placeholders plus the values bound to them, and
 * writes annex work tables through write, which replace and writeOver share. whereClause and
 * values must walk the conditions in the same order and skip the same null ones, because the
 * values are bound by position. write deletes the scope's rows when asked, then inserts each row
 * (or updates it by key) inside one TransactionGuard, and commits only after the last row. load
 * reads rows back using the key conditions alone.
 */
#include "annexes/engine/annex_store.h"

#include "annexes/engine/annex_work_table.h"
#include "core/app_error.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"
#include "platform/os/kill_point.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vqt {

AnnexStoreScope &AnnexStoreScope::equal(const QString &column, const QVariant &value, const QString &nullAs)
{
    // A null value is kept as an empty string, so the condition still binds "= ?" and matches ''
    // rather than NULL; only isNull writes IS NULL.
    conditions << Condition { column, value.isNull() ? QVariant(QString()) : value, nullAs };
    return *this;
}

AnnexStoreScope &AnnexStoreScope::isNull(const QString &column)
{
    conditions << Condition { column, QVariant(), {} };
    return *this;
}

AnnexStoreScope &AnnexStoreScope::keep(const QString &column, const QStringList &values)
{
    keptColumn = column;
    keptValues = values;
    return *this;
}

QString AnnexStoreScope::whereClause() const
{
    QStringList parts;
    for (const Condition &c : conditions) {
        // nullAs goes into the text as a literal with its quotes doubled, not as a bound value:
        // equal("PODER", "L", "X") gives COALESCE(PODER, 'X') = ? and binds "L".
        if (c.value.isNull())
            parts << c.column + QStringLiteral(" IS NULL");
        else if (!c.nullAs.isEmpty())
            parts << QStringLiteral("COALESCE(%1, '%2') = ?")
                         .arg(c.column, QString(c.nullAs).replace(u'\'', QStringLiteral("''")));
        else
            parts << c.column + QStringLiteral(" = ?");
    }
    // Each kept value adds one term on keptColumn: keep with two values adds two terms and two
    // bound values, after every condition's.
    for (int i = 0; i < keptValues.size(); ++i)
        parts << QStringLiteral("(COALESCE(%1, '') <> ?)").arg(keptColumn); // a null is no kept value
    // A scope with no conditions gives "1 = 1", so deleteStatement then removes every row of the
    // table.
    return parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" AND "));
}

QVariantList AnnexStoreScope::values() const
{
    QVariantList list;
    for (const Condition &c : conditions) {
        if (!c.value.isNull())
            list << c.value;
    }
    for (const QString &v : keptValues)
        list << v;
    return list;
}

QString AnnexStore::deleteStatement(const QString &tableName, const AnnexStoreScope &scope)
{
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(tableName, scope.whereClause());
}

namespace {

[[noreturn]] void fail(const QString &operation, const QSqlQuery &query, const QString &sql)
{
    throw DbError::fromSqlError(operation, query.lastError(), sql);
}

} // namespace

int AnnexStore::replace(Connection &connection, const AnnexStoreScope &scope, bool deleteFirst,
    const QList<const AnnexWorkTable *> &tables)
{
    return write(connection, scope, deleteFirst, tables, {});
}

int AnnexStore::writeOver(Connection &connection, const AnnexStoreScope &scope, bool deleteFirst,
    const QStringList &keyColumns, const QList<const AnnexWorkTable *> &tables)
{
    if (keyColumns.isEmpty())
        throw AppError(QStringLiteral("Nenhuma coluna chave para gravar as linhas do anexo."));
    return write(connection, scope, deleteFirst, tables, keyColumns);
}

int AnnexStore::load(
    Connection &connection, const AnnexStoreScope &scope, AnnexWorkTable &table, const QString &orderBy)
{
    const AnnexTableDef &def = table.definition();
    QStringList names;
    for (const AnnexColumn &column : def.columns)
        names << column.name;
    // Only the key conditions: a kept value is read back like any other row.
    AnnexStoreScope keyOnly;
    keyOnly.conditions = scope.conditions;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(names.join(QStringLiteral(", ")), def.tableName, keyOnly.whereClause());
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    const SqlRows rows = connection.select(sql, SqlBinds::fromList(keyOnly.values()));
    // The SELECT list was built from the definition's columns, so each row's cells reach appendRow
    // in the definition's order.
    for (const QVariantList &cells : rows.data())
        table.appendRow(cells);
    return int(rows.size());
}

int AnnexStore::write(Connection &connection, const AnnexStoreScope &scope, bool deleteFirst,
    const QList<const AnnexWorkTable *> &tables, const QStringList &keyColumns)
{
    // With no tables, nothing is deleted even when deleteFirst is set, and no transaction is
    // opened.
    if (tables.isEmpty())
        return 0;
    // Only the first table's definition gives the target table, the columns and the key check. The
    // rows of any other table are bound by position against it.
    const AnnexTableDef &def = tables.first()->definition();
    for (const QString &key : keyColumns)
        if (!def.has(key))
            throw AppError(
                QStringLiteral("A coluna chave %1 não existe na tabela %2.").arg(key, def.tableName));
    QSqlDatabase db = connection.database();
    // Opened before the delete, so the delete and every insert are committed together by the one
    // commit at the end.
    TransactionGuard transaction(connection);

    if (deleteFirst) {
        const QString sql = deleteStatement(def.tableName, scope);
        QSqlQuery remove(db);
        if (!remove.prepare(sql))
            fail(QStringLiteral("delete annex rows"), remove, sql);
        for (const QVariant &value : scope.values())
            remove.addBindValue(value);
        if (!remove.exec())
            fail(QStringLiteral("delete annex rows"), remove, sql);
        os::killPoint("annex-store.deleted");
    }

    QStringList names;
    QStringList marks;
    for (const AnnexColumn &column : def.columns) {
        names << column.name;
        marks << QStringLiteral("?");
    }
    // One placeholder per column, in the definition's order, which the cells are bound against by
    // index.
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(def.tableName, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // Firebird's own statement: updates every stored row of the key (null keys match), or
    // inserts when there is none.
    if (!keyColumns.isEmpty())
        sql = QStringLiteral("UPDATE OR ") + sql
            + QStringLiteral(" MATCHING (%1)").arg(keyColumns.join(QStringLiteral(", ")));
    QSqlQuery insert(db);
    if (!insert.prepare(sql))
        fail(QStringLiteral("insert annex rows"), insert, sql);
    int inserted = 0;
    for (const AnnexWorkTable *table : tables) {
        for (const QVariantList &row : table->rows()) {
            for (int i = 0; i < row.size(); ++i) {
                const QVariant &cell = row.at(i);
                // A null cell is bound as a null of its column's type: a null QString for Text, a
                // null int for Integer, and a null double for any other type.
                if (cell.isNull()) {
                    const AnnexColumn::Type type = def.columns.at(i).type;
                    insert.bindValue(i,
                        QVariant(type == AnnexColumn::Type::Text     ? QMetaType::fromType<QString>()
                                : type == AnnexColumn::Type::Integer ? QMetaType::fromType<int>()
                                                                     : QMetaType::fromType<double>()));
                } else {
                    insert.bindValue(i, cell);
                }
            }
            // The failure message names the row by its CODIGO cell, which is empty when the
            // definition has no such column.
            if (!insert.exec())
                fail(QStringLiteral("insert annex row %1")
                         .arg(row.value(def.indexOf(QStringLiteral("CODIGO"))).toString()),
                    insert, sql);
            ++inserted;
            os::killPoint("annex-store.row");
        }
    }
    os::killPoint("annex-store.commit");
    // Reached only after every row has executed. The count returned includes the rows that UPDATE
    // OR INSERT updated, not only the new ones.
    transaction.commit();
    return inserted;
}

} // namespace vqt

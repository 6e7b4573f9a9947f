#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vqt {

class AnnexWorkTable;
class Connection;

// Which stored rows a run replaces: the period's computed rows of its layout, never the
// rows the user keeps in the same table.
//
//   AnnexStoreScope scope;
//   scope.equal("MES", "04").equal("LAYOUT_STN", "S").equal("ANO", "2022");
//   scope.keep("TIPO_RELATORIO", {"TRANSF", "TRANSF_BANCADA"});
//
// gives "DELETE FROM ANEXO_RREO_03 WHERE MES = ? AND LAYOUT_STN = ? AND ANO = ? AND
// (COALESCE(TIPO_RELATORIO, '') <> ?) AND (COALESCE(TIPO_RELATORIO, '') <> ?)" with the
// values bound: a row whose kept column is null is replaced like any other.
struct AnnexStoreScope
{
    struct Condition
    {
        QString column;
        QVariant value; // null: "column IS NULL"
        QString nullAs; // not empty: COALESCE(column, 'nullAs') = value
    };

    QList<Condition> conditions;
    QString keptColumn;
    QStringList keptValues;

    AnnexStoreScope &equal(const QString &column, const QVariant &value, const QString &nullAs = {});
    AnnexStoreScope &isNull(const QString &column);
    AnnexStoreScope &keep(const QString &column, const QStringList &values);

    // The WHERE text (without "WHERE") and its values in order.
    QString whereClause() const;
    QVariantList values() const;
};

// The atomic store: deletes the scope's rows (when asked) and inserts the work table's rows
// in ONE transaction on the connection, so a failure anywhere leaves the stored rows as
// they were. A transaction already open through a TransactionGuard is joined (its owner
// commits). Failures throw DbError with the statement and the engine's text.
class AnnexStore
{
public:
    // Returns the number of rows inserted.
    static int replace(Connection &connection, const AnnexStoreScope &scope, bool deleteFirst,
        const QList<const AnnexWorkTable *> &tables);
    static int replace(
        Connection &connection, const AnnexStoreScope &scope, bool deleteFirst, const AnnexWorkTable &table)
    {
        return replace(connection, scope, deleteFirst, QList<const AnnexWorkTable *> { &table });
    }
    static QString deleteStatement(const QString &tableName, const AnnexStoreScope &scope);

    // The same store with each row written over the stored rows of its key (`keyColumns`,
    // e.g. CODIGO, TIPO_RELATORIO, BIMESTRE, LAYOUT_STN): a stored row of that key is
    // updated, a row without one inserted, so rows read back (load), edited and stored again
    // never become a second copy. Returns the number of rows written.
    static int writeOver(Connection &connection, const AnnexStoreScope &scope, bool deleteFirst,
        const QStringList &keyColumns, const QList<const AnnexWorkTable *> &tables);

    // The stored rows of the scope (its kept rows too: the scope's key conditions only)
    // appended to `table`, ordered by `orderBy` (the module's own column list).
    static int load(
        Connection &connection, const AnnexStoreScope &scope, AnnexWorkTable &table, const QString &orderBy);

private:
    static int write(Connection &connection, const AnnexStoreScope &scope, bool deleteFirst,
        const QList<const AnnexWorkTable *> &tables, const QStringList &keyColumns);
};

} // namespace vqt

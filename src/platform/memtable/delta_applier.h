#pragma once

#include "platform/memtable/mem_table.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

namespace vqt {

// Applies a table's pending changes to a database table, locating rows by key:
//   INSERT INTO T (non-null fields) VALUES (?, ...)
//   UPDATE T SET changed fields = ? WHERE key1 = ? AND key2 = ?   (original key values)
//   DELETE FROM T WHERE key1 = ? ...
// Every value is a bound parameter; table and field names must be plain identifiers.
// An UPDATE or DELETE that touches no row fails ("registro não encontrado ou alterado").
//
// Transactions (TransactionMode):
//   Own        the applier begins a transaction, commits when all went well and rolls back
//              on any failure; the applied changes are merged into the table.
//   Caller     the caller has a transaction open (its guard begins one only when none is
//              active) and commits or rolls back itself; the applier does neither, and the
//              table keeps its change log until the caller calls mergeChangeLog() after
//              its commit.
//   AutoCommit no explicit transaction: each statement stands on its own (the driver
//              commits it); the applied changes are merged into the table.
//
// Failures: with maxErrors 0 (the default) the first failing row stops the apply, rolls
// back (Own) and throws MemTableError naming the table, the row and the driver's text; the
// table's change log stays whole, nothing is lost. With maxErrors n > 0 up to n failing
// rows are tolerated; with -1 any number. Tolerated failures are returned in
// Result::errors and their rows stay pending in the table; the rest is committed.
class DeltaApplier
{
public:
    struct Options
    {
        QString tableName;
        QStringList keyFields; // at least one
        QStringList excludedFields; // fields never written (computed columns, lookups)
        enum class TransactionMode { Own, Caller, AutoCommit };
        TransactionMode transaction = TransactionMode::Own;
        int maxErrors = 0;
        // INSERTs return the key fields the database stored ("RETURNING", Firebird), for a
        // key that a trigger assigns; they come back in Result::insertedKeys.
        bool returnKeys = false;
    };

    struct Result
    {
        int applied = 0;
        QStringList errors; // only with maxErrors -1
        // The rows written, by record id: a Caller-mode user accepts these after its commit.
        QList<qint64> appliedRecords;
        // With returnKeys: the stored key values of each inserted row, by record id.
        QHash<qint64, QVariantList> insertedKeys;
    };

    DeltaApplier(QSqlDatabase database, Options options);
    Result apply(MemTable &table) const;

private:
    bool applyRow(const MemTable &table, const DeltaRow &row, QString *error, QVariantList *keys) const;
    void checkNames(const MemTable &table) const;

    QSqlDatabase m_db;
    Options m_options;
};

} // namespace vqt

#pragma once

#include <QSqlRecord>
#include <QString>

class QSqlDriver;
class QSqlQuery;

namespace vqt {

// The column layout (QSqlRecord) of the SELECTs a Firebird connection ran. Qt's Firebird
// driver asks the catalogue once per scaled numeric column every time a record is read,
// which made a fixed cost of every statement; here a record is read once per statement
// text and connection, and once per described output: statements built per row with their
// own constants differ in text, not in the engine's description of their columns (every
// item the driver builds its record from), so they share one record. A kept layout is
// never served stale: every layout is dropped when any connection runs a statement that is
// not a SELECT, INSERT, UPDATE, DELETE or MERGE (a schema change, a procedure that may run
// one) and again when a transaction that ran one ends, and a connection's layouts go when
// it closes or its driver is destroyed. Other drivers are not cached.
class SqlShapeCache
{
public:
    // The record of an executed SELECT, from the cache when its text ran before on this
    // connection.
    static QSqlRecord recordOf(const QSqlQuery &query);
    // Drops every layout when `sql` may change the schema (see above).
    static void noteStatement(const QString &sql);
    // A transaction ended: a schema change it held took effect (commit) or was undone
    // (rollback), so layouts other connections read meanwhile are dropped too.
    static void noteTransactionEnd();
    // Drops the layouts of one connection (it closes).
    static void forgetConnection(const QSqlDriver *driver);
    static void forgetAll();
    // How many statement texts have a kept layout, and how many distinct described outputs
    // (for tests).
    static qsizetype size();
    static qsizetype describedOutputs();
};

} // namespace vqt

#pragma once

#include "platform/memtable/mem_table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>

namespace vqt {

class Connection;

// An in-memory table fed by a query on a connection, whose changes go back to the
// database table they came from (an in-memory table with its provider). The program's
// generic tables DM.CdsAux and DM.CdsAuxiliar are of this kind:
//
//   QueryTable &t = DM->CdsAux;
//   t.setCommandText("SELECT COALESCE(EMPRESA,0) ENTIDADE FROM TABEMPRESA WHERE TIPO = :TIPO");
//   t.setParam("TIPO", 1);
//   t.open();                       // runs the statement and fetches every row
//   for (t.first(); !t.eof(); t.next()) ... t.fieldByName("ENTIDADE").asInteger() ...
//   t.close();
//
// Any SELECT the engine takes runs, WITH RECURSIVE included. Values are bound to the named
// parameters (":TIPO") of the text; without parameters the text goes to the engine as it
// is. A statement the engine refuses raises DbError. CHAR values are right-trimmed when the
// connection trims them ("Trim Char").
//
// Setting a command text starts a new use: it closes the table and clears the parameters,
// the index, the filter and the update target of the previous one, so nothing of one use
// leaks into the next.
//
// applyUpdates() writes the pending changes (MemTable's change log) to the table the
// statement reads from, locating rows by its primary key (see setUpdateTable).
class QueryTable : public MemTable
{
public:
    explicit QueryTable(const QString &name = QString(), Connection *connection = nullptr);
    ~QueryTable();

    void setConnection(Connection *connection);
    Connection *connection() const { return m_connection; }

    void setCommandText(const QString &sql);
    const QString &commandText() const { return m_commandText; }

    // A value for the named parameter ":name" (the colon is optional; case is ignored).
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    void clearParams() { m_params.clear(); }

    // Runs the command text and loads every row. Nothing happens when the table is open.
    void open();
    // Runs the command text again, keeping the cursor on the same record number.
    void refresh();

    // The database table changes are written to and the fields that locate a row. By
    // default the first table after FROM in the command text, located by its primary key
    // (or, without one, by every non-blob field); fields that are no column of that table
    // (joins, expressions) are never written.
    void setUpdateTable(const QString &table, const QStringList &keyFields = {});

    // Writes the pending changes in one transaction and merges the written rows into the
    // baseline once that transaction commits. Without a transaction active on the connection
    // the apply begins and commits its own; inside one (the caller's, or TransDesc's) it
    // joins it, and the rows it wrote stay pending until that transaction commits: after a
    // rollback every change is still there, and the next apply writes them all.
    //
    //   TransDesc.start();                   // only when none is active
    //   if (t.applyUpdates(-1) > 0) TransDesc.rollback();   // t keeps every change
    //   else TransDesc.commit();             // t's written rows become its baseline
    //
    // `maxErrors` as in DeltaApplier: 0 stops at the first failing row and raises
    // MemTableError with nothing written; -1 writes every row it can and keeps the failing
    // ones pending. Returns the number of rows that failed; their texts are in
    // lastApplyErrors().
    int applyUpdates(int maxErrors);
    const QStringList &lastApplyErrors() const { return m_applyErrors; }
    // The key values the database gave a row inserted by the last apply (a key its trigger
    // assigns), by the row's record id (bookmark()); empty when that row was not inserted.
    QVariantList insertedKey(qint64 recordId) const;

private:
    struct UpdateTarget
    {
        QString table;
        QStringList keys;
        QStringList excluded;
    };
    UpdateTarget resolveTarget() const;

    Connection *m_connection;
    QString m_commandText;
    QList<std::pair<QString, QVariant>> m_params;
    QString m_updateTable;
    QStringList m_updateKeys;
    QStringList m_applyErrors;
    QHash<qint64, QVariantList> m_insertedKeys;
    // Lets an acceptance waiting for a commit find out that the table is gone.
    std::shared_ptr<QueryTable *> m_self;
};

} // namespace vqt

#pragma once

#include "platform/db/sql_rows.h"

#include <QHash>
#include <QVariant>

namespace vqt {

// A registry read whole (its first column an integer code, the others what is looked up)
// and merged into other rows by code in memory, where a join per row reads the registry's
// pages over again once the tables outgrow the engine's page cache.
//
//   const CodeRegistry suppliers(db.select("SELECT CODIF, INSMF FROM DESFOR"));
//   const qsizetype s = suppliers.find(rows.value(r, codeColumn)); // -1: none
//   rows.setValue(r, codeColumn, s < 0 ? QVariant() : suppliers.value(s, 1));
class CodeRegistry
{
public:
    explicit CodeRegistry(SqlRows rows);

    // The registry row of `code`; -1 for a null code or one no row has.
    qsizetype find(const QVariant &code) const;
    const QVariant &value(qsizetype row, int column) const { return m_rows.value(row, column); }

private:
    SqlRows m_rows;
    QHash<qint64, qsizetype> m_byCode;
};

} // namespace vqt

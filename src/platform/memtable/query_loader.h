#pragma once

#include "platform/memtable/mem_table.h"
#include "platform/memtable/table_content.h"

class QSqlQuery;
class QSqlField;

namespace vqt {

// Reads every row of an executed query into table content, typing each column from what
// the driver reports:
//   text -> String (CHAR columns of QIBASE -> FixedChar, right-trimmed unless told not to);
//   int/qlonglong -> Integer/LargeInt (SMALLINT -> SmallInt); bool -> Boolean;
//   double with a scale (QIBASE NUMERIC/DECIMAL, which it hands over as double) -> Bcd with
//   those decimals, the double rounded to them from its shortest text, so 1234567.89 stays
//   exact; any other double -> Float;
//   QDate/QTime/QDateTime -> Date/Time/TimeStamp;
//   QByteArray -> Blob, or Memo for a QIBASE text blob (decoded as UTF-8, else Windows-1252).
// Throws MemTableError when the query is not active.
class QueryLoader
{
public:
    explicit QueryLoader(const QueryLoadOptions &options = {});
    TableContent read(QSqlQuery &query, const QString &tableName) const;

private:
    FieldDef fieldFor(const QSqlField &field, bool isIbase) const;

    QueryLoadOptions m_options;
};

} // namespace vqt

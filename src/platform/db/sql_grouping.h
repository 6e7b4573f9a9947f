#pragma once

#include "platform/db/sql_rows.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace vqt {

// Two key cells as the engine's GROUP BY and ORDER BY compare them: NULL first (and equal
// to NULL), numbers and dates by value, texts by their Windows-1252 bytes as if padded with
// blanks (trailing blanks do not count). Negative, zero or positive.
int compareAsEngine(const QVariant &a, const QVariant &b);

// Rows read from the engine merged in memory as it would merge them with
//   SELECT <keys>, SUM(<sums>) FROM (<members> UNION ALL ...) GROUP BY <keys> ORDER BY <keys>
// so a procedure read once can stand in for a statement that called it: one row per group in
// the keys' order, each key cell the group's first row's, each sum exact (four decimals, as
// text) and NULL when no row of the group had a value. A member without a sum column gives
// that column 0, as a member that selects the literal 0 does.
SqlRows groupedAsEngine(const QList<SqlRows> &members, const QStringList &keys, const QStringList &sums);

} // namespace vqt

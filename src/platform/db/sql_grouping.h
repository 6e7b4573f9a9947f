#pragma once

#include "platform/db/sql_rows.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace vqt {

// Two key cells as the engine's GROUP BY and ORDER BY compare them: NULL first (and equal
// to NULL), numbers and dates by value, texts by their Windows-1252 bytes as if padded with
// blanks (trailing blanks do not count). Negative, zero or positive.
int compareAsEngine(const QVariant &a, const QVariant &b);

// A key cell made ready for many comparisons (a text is encoded once, not at every
// comparison): compareAsEngine on two keys is compareAsEngine on their values.
class EngineKey
{
public:
    explicit EngineKey(const QVariant &value);
    friend int compareAsEngine(const EngineKey &a, const EngineKey &b);

private:
    enum class Kind { Null, Date, DateTime, Integer, Real, Other };
    QByteArray text() const;

    QVariant m_value;
    Kind m_kind = Kind::Null;
    qint64 m_integer = 0; // a date's Julian day, or the integer
    double m_real = 0;
    QByteArray m_text; // Other's bytes
};

// Key lists compared cell by cell, for ordered maps of groups.
struct EngineKeysLess
{
    bool operator()(const std::vector<EngineKey> &a, const std::vector<EngineKey> &b) const;
};

// Rows read from the engine merged in memory as it would merge them with
//   SELECT <keys>, SUM(<sums>) FROM (<members> UNION ALL ...) GROUP BY <keys> ORDER BY <keys>
// so a procedure read once can stand in for a statement that called it: one row per group in
// the keys' order, each key cell the group's first row's, each sum exact (four decimals, as
// text) and NULL when no row of the group had a value. A member without a sum column gives
// that column 0, as a member that selects the literal 0 does.
SqlRows groupedAsEngine(const QList<SqlRows> &members, const QStringList &keys, const QStringList &sums);

} // namespace vqt

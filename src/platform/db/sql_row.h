#pragma once

#include <QString>
#include <QVariant>

namespace vqt {

class SqlRows;

// One row of an SqlRows, valid while the SqlRows lives.
class SqlRow
{
public:
    SqlRow(const SqlRows *rows, qsizetype index)
        : m_rows(rows)
        , m_index(index)
    { }

    const QVariant &value(const QString &column) const;
    const QVariant &value(int column) const;
    QString text(const QString &column) const { return value(column).toString(); }
    bool isNull(const QString &column) const { return value(column).isNull(); }
    // Whether the select has a column of that name (without regard to case).
    bool has(const QString &column) const;
    qint64 scaled(const QString &column, int scale) const;
    qint64 cents(const QString &column) const { return scaled(column, 2); }

private:
    const SqlRows *m_rows;
    qsizetype m_index;
};

} // namespace vqt

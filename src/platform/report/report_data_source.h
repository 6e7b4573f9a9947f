#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vqt {

// The rows a report body walks: what the report reads of an in-memory table or a query.
// Column names compare case-insensitively, as the database's field names do; an unknown
// column or a row out of range gives a null value.
class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;

    virtual int rowCount() const = 0;
    virtual QStringList columnNames() const = 0;
    virtual QVariant value(int row, const QString &column) const = 0;
};

} // namespace vqt

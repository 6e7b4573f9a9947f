#pragma once

#include "platform/report/report_data_source.h"

#include <QList>

namespace vqt {

// Rows held in memory: for reports built from computed values and for tests.
class MemoryDataSource : public ReportDataSource
{
public:
    explicit MemoryDataSource(const QStringList &columns = {});

    // Values in the order of the columns; missing trailing values are null.
    void addRow(const QVariantList &values);
    void clear() { m_rows.clear(); }
    // Drops every row and takes new columns.
    void reset(const QStringList &columns)
    {
        m_columns = columns;
        m_rows.clear();
    }

    int rowCount() const override;
    QStringList columnNames() const override;
    QVariant value(int row, const QString &column) const override;

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};

} // namespace vqt

#pragma once

#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <vector>

namespace vqt {

class ReportDataSource;

// What a band sees while it prints: the current row of its body's data, the rows its
// sums run over (the whole body, the current group, or the rows so far in a detail
// line) and the report's variables. Visibility conditions and computed elements get it.
class ReportRowContext
{
public:
    ReportRowContext() = default;
    ReportRowContext(const ReportDataSource *data, const std::vector<int> *rows, int position, int scopeFirst,
        int scopeEnd, const QVariantHash *variables);

    // Index of the current row among the body's rows; -1 when there is none (a title
    // printed over empty data, a body without data).
    int position() const { return m_position; }
    bool hasRow() const { return m_position >= 0; }
    QVariant value(const QString &column) const;
    QVariant variable(const QString &name) const;

    // Sum of a column over the scope, exact to four decimal places (the precision of the
    // family's money fields) and returned as a double. Null and non-numeric values count 0.
    double sum(const QString &column) const;
    // The same sum in ten-thousandths.
    qint64 sumScaled(const QString &column) const;
    int count() const { return m_scopeEnd - m_scopeFirst; }

    ReportRowContext withRow(int position) const;
    ReportRowContext withScope(int first, int end) const;
    const ReportDataSource *data() const { return m_data; }
    const std::vector<int> *rows() const { return m_rows; }

private:
    const ReportDataSource *m_data = nullptr;
    const std::vector<int> *m_rows = nullptr;
    int m_position = -1;
    int m_scopeFirst = 0;
    int m_scopeEnd = 0;
    const QVariantHash *m_variables = nullptr;
};

// A value in ten-thousandths, rounded half away from zero; null and text that is not a
// number give 0.
qint64 scaledReportAmount(const QVariant &value);

} // namespace vqt

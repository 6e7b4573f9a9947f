/*
 * Holds pointers to a data source, the body's row order and the variables, plus a current position
 * and a scope range. It answers value, variable and sum queries from them. withRow and withScope
 * copy the context, changing only those indices, so the pointed-to objects must outlive every
 * copy.
 */
#include "platform/report/report_row_context.h"

#include "platform/report/report_data_source.h"

#include <cmath>

namespace vqt {

ReportRowContext::ReportRowContext(const ReportDataSource *data, const std::vector<int> *rows, int position,
    int scopeFirst, int scopeEnd, const QVariantHash *variables)
    : m_data(data)
    , m_rows(rows)
    , m_position(position)
    , m_scopeFirst(scopeFirst)
    , m_scopeEnd(scopeEnd)
    , m_variables(variables)
{ }

QVariant ReportRowContext::value(const QString &column) const
{
    // The position indexes m_rows, whose entries are the data source's own row numbers.
    if (!m_data || !m_rows || m_position < 0 || m_position >= int(m_rows->size()))
        return {};
    return m_data->value(m_rows->at(m_position), column);
}

QVariant ReportRowContext::variable(const QString &name) const
{
    return m_variables ? m_variables->value(name) : QVariant();
}

qint64 ReportRowContext::sumScaled(const QString &column) const
{
    if (!m_data || !m_rows)
        return 0;
    qint64 total = 0;
    // Callers keep first and end within the rows; first equal to end sums to 0.
    for (int i = m_scopeFirst; i < m_scopeEnd; ++i)
        total += scaledReportAmount(m_data->value(m_rows->at(i), column));
    return total;
}

double ReportRowContext::sum(const QString &column) const
{
    // For example, values 1.25 and 2 give 12500 + 20000 = 32500, returned as 3.25.
    return double(sumScaled(column)) / 10000.0;
}

ReportRowContext ReportRowContext::withRow(int position) const
{
    ReportRowContext c = *this;
    c.m_position = position;
    return c;
}

ReportRowContext ReportRowContext::withScope(int first, int end) const
{
    ReportRowContext c = *this;
    c.m_scopeFirst = first;
    c.m_scopeEnd = end;
    return c;
}

qint64 scaledReportAmount(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    // Integer types scale exactly without passing through double.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong() * 10000;
    case QMetaType::QString: {
        bool ok = false;
        // Text is trimmed and parsed with the C locale's decimal point; text that does not parse
        // gives 0.
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok ? qint64(std::llround(d * 10000.0)) : 0;
    }
    default:
        break;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && std::isfinite(d) ? qint64(std::llround(d * 10000.0)) : 0;
}

} // namespace vqt

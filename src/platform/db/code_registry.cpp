/*
 * Indexes the rows by their first-column code once, so find is a single hash lookup; null codes
 * are skipped, and for a duplicate code the later row wins.
 */
#include "platform/db/code_registry.h"

namespace vqt {

CodeRegistry::CodeRegistry(SqlRows rows)
    : m_rows(std::move(rows))
{
    m_byCode.reserve(m_rows.size());
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const QVariant &code = m_rows.value(r, 0);
        if (!code.isNull())
            m_byCode.insert(code.toLongLong(), r);
    }
}

qsizetype CodeRegistry::find(const QVariant &code) const
{
    return code.isNull() ? -1 : m_byCode.value(code.toLongLong(), -1);
}

} // namespace vqt

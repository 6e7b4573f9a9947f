/*
 * Reads a court code table into two views: its rows in the file's order and its non-empty codes
 * sorted. It then matches own codes against them: exact and prefix lookups by binary search for
 * expense natures, digit-prefix matching for revenues, and upper-case substring matching for
 * retentions. Each matcher returns one entry per own item, null where nothing matched. limpaTodos
 * clears one field on every row.
 */
#include "submission/mappings/mapping_matching.h"

#include "core/text_helpers.h"
#include "platform/memtable/mem_table.h"
#include "submission/mappings/court_code_table.h"

#include <algorithm>

namespace vqt {

namespace {

// "1.1.2" gives "112"; a code without digits gives an empty string, which relacionaReceitas skips.
QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

CourtCodes CourtCodes::load(MemTable &table, const QString &fileName)
{
    // Codes are trimmed here so they compare equal to the trimmed own codes in igual and natureza.
    const CourtTableFields f = CarregaTabelaTribunal(table, fileName);
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(size_t(table.recordCount()));
    for (table.first(); !table.eof(); table.next())
        rows.emplace_back(table.field(f.codigo).asString().trimmed(), table.field(f.descricao).asString());
    return fromRows(std::move(rows));
}

CourtCodes CourtCodes::fromRows(std::vector<std::pair<QString, QString>> rows)
{
    CourtCodes c;
    c.m_rows = std::move(rows);
    // Empty codes stay in the rows but are left out of the sorted list, so no lookup can return
    // one.
    for (const auto &r : c.m_rows)
        if (!r.first.isEmpty())
            c.m_sorted << r.first;
    std::sort(c.m_sorted.begin(), c.m_sorted.end());
    return c;
}

QString CourtCodes::firstWithPrefix(const QString &prefix) const
{
    // An empty prefix would hand every row the table's first code.
    if (prefix.isEmpty())
        return {};
    // All codes starting with the prefix sort together right at lower_bound, so checking that one
    // element is enough: prefix "3190" over "3189", "319011", "319013" lands on "319011".
    const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), prefix);
    if (it != m_sorted.end() && it->startsWith(prefix))
        return *it;
    return {};
}

QString CourtCodes::igual(const QString &own) const
{
    const QString code = own.trimmed();
    const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), code);
    if (!code.isEmpty() && it != m_sorted.end() && *it == code)
        return *it;
    return {};
}

QString CourtCodes::natureza(const QString &own) const
{
    const QString code = own.trimmed();
    QString match = igual(code);
    // An 8-character own code "31901100" with no exact match tries prefix "319011", then "319".
    if (match.isNull() && code.size() > 2)
        match = firstWithPrefix(code.left(code.size() - 2));
    if (match.isNull() && code.size() > 5)
        match = firstWithPrefix(code.left(code.size() - 5));
    return match;
}

QStringList relacionaReceitas(const CourtCodes &court, const QStringList &ownNumbers)
{
    QStringList result;
    result.resize(ownNumbers.size());
    // The inner loop breaks at the first revenue per court code, but a later court code whose
    // digits also begin that revenue replaces the earlier one.
    for (const auto &[code, name] : court.rows()) {
        const QString digits = digitsOf(code);
        if (digits.isEmpty())
            continue;
        for (qsizetype i = 0; i < ownNumbers.size(); ++i) {
            if (ownNumbers[i].startsWith(digits)) {
                result[i] = code;
                break;
            }
        }
    }
    return result;
}

QStringList relacionaRetencoes(const CourtCodes &court, const QStringList &ownNames)
{
    QStringList upper;
    for (const QString &n : ownNames)
        upper << n.toUpper();
    QStringList result;
    result.resize(ownNames.size());
    for (const auto &[code, name] : court.rows()) {
        const QString description = name.toUpper();
        if (description.isEmpty())
            continue;
        // There is no break: every name containing the description takes the code.
        for (qsizetype i = 0; i < upper.size(); ++i)
            if (upper[i].contains(description))
                result[i] = code;
    }
    return result;
}

void limpaTodos(MemTable &table, const QString &field)
{
    for (table.first(); !table.eof(); table.next()) {
        // Rows already null are skipped, so they are neither edited nor posted.
        if (table.fieldByName(field).isNull())
            continue;
        table.edit();
        table.fieldByName(field).setValue(QVariant());
        table.post();
    }
}

} // namespace vqt

#include "platform/memtable/record_order.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"

namespace vqt {

QStringList splitFieldNames(const QString &names)
{
    QStringList result;
    for (const QString &part : names.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            result << name;
    }
    return result;
}

RecordOrder::RecordOrder(const IndexDef &index, const std::vector<FieldDef> &fields, const QString &tableName)
    : m_defs(&fields)
    , m_caseInsensitive(index.caseInsensitive)
{
    const QStringList desc = splitFieldNames(index.descFields);
    for (const QString &name : splitFieldNames(index.fields)) {
        int found = -1;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                found = int(i);
                break;
            }
        }
        if (found < 0 || fields[size_t(found)].kind == FieldKind::Calculated)
            throw MemTableError(
                QStringLiteral("Campo de índice '%1' não encontrado na tabela '%2'.").arg(name, tableName));
        m_fields.push_back(found);
        m_descending.push_back(index.descending || desc.contains(name, Qt::CaseInsensitive));
    }
}

int RecordOrder::compare(const Record &a, const Record &b) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const int f = m_fields[i];
        const int c = memvalue::compare((*m_defs)[size_t(f)], a.values[f], b.values[f], m_caseInsensitive);
        if (c != 0)
            return m_descending[i] ? -c : c;
    }
    return 0;
}

int RecordOrder::compareKey(const Record &record, const QVariantList &key, bool partialLast) const
{
    const qsizetype n = qMin<qsizetype>(key.size(), qsizetype(m_fields.size()));
    for (qsizetype i = 0; i < n; ++i) {
        const int f = m_fields[size_t(i)];
        const FieldDef &def = (*m_defs)[size_t(f)];
        QVariant value = record.values[f];
        if (partialLast && i == n - 1 && def.isText() && value.isValid() && key[i].isValid())
            value = value.toString().left(key[i].toString().size());
        const int c = memvalue::compare(def, value, key[i], m_caseInsensitive);
        if (c != 0)
            return m_descending[size_t(i)] ? -c : c;
    }
    return 0;
}

} // namespace vqt

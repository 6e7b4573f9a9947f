/*
 * Reads and writes one column of a MemTable at its current row, going through the table's
 * readValue, readOldValue and writeValue. Every conversion between the stored value and the
 * requested type is done by memvalue, using the column's FieldDef. Each accessor that touches a
 * value first checks that the ref has a table and a non-negative index, and throws MemTableError
 * if not.
 */
#include "platform/memtable/field_ref.h"

#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"

namespace vqt {

namespace {
// A single default FieldDef handed back for an invalid ref, so def(), name() and type() can return
// a reference without throwing.
const FieldDef &invalidDef()
{
    static const FieldDef def;
    return def;
}
} // namespace

const FieldDef &FieldRef::def() const
{
    return isValid() ? m_table->m_fields[size_t(m_index)] : invalidDef();
}

QVariant FieldRef::raw() const
{
    if (!isValid())
        throw MemTableError(QStringLiteral("Acesso a um campo inexistente."));
    return m_table->readValue(m_index);
}

QString FieldRef::asString() const
{
    return memvalue::toText(def(), raw());
}

double FieldRef::asFloat() const
{
    return memvalue::toFloat(def(), raw());
}

qlonglong FieldRef::asInteger() const
{
    return memvalue::toInteger(def(), raw());
}

QDateTime FieldRef::asDateTime() const
{
    return memvalue::toDateTime(def(), raw());
}

bool FieldRef::asBoolean() const
{
    return memvalue::toBool(def(), raw());
}

QByteArray FieldRef::asBytes() const
{
    return memvalue::toBytes(def(), raw());
}

qlonglong FieldRef::asScaled(int decimals) const
{
    return memvalue::toScaled(def(), raw(), decimals);
}

QVariant FieldRef::value() const
{
    return memvalue::toPlain(def(), raw());
}

QVariant FieldRef::oldValue() const
{
    if (!isValid())
        throw MemTableError(QStringLiteral("Acesso a um campo inexistente."));
    return memvalue::toPlain(def(), m_table->readOldValue(m_index));
}

void FieldRef::setValue(const QVariant &value) const
{
    if (!isValid())
        throw MemTableError(QStringLiteral("Acesso a um campo inexistente."));
    m_table->writeValue(m_index, value);
}

void FieldRef::setScaled(qlonglong units, int decimals) const
{
    // The scaled amount is turned into text with '.' as the decimal separator and then written
    // through setValue, the same path as any other value.
    setValue(memvalue::formatScaled(units, decimals, QLatin1Char('.'), false));
}

} // namespace vqt

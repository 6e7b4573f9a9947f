#pragma once

#include "platform/memtable/field_def.h"

#include <QDateTime>
#include <QVariant>

namespace vqt {

class MemTable;

// One column of a table, seen at the table's current row: what fieldByName() returns.
// Reading works in any state (a table with no current row reads nulls); writing needs the
// table in Edit or Insert state (or, for calculated fields, inside the calculation
// callback). Setters convert as the platform's fields do: pt-BR text into numbers and
// dates, "" into null, too-long text cut to the field size.
// A FieldRef stays valid until the table's fields change (a load replaces them).
class FieldRef
{
public:
    FieldRef() = default;
    FieldRef(MemTable *table, int index)
        : m_table(table)
        , m_index(index)
    { }

    bool isValid() const { return m_table && m_index >= 0; }
    int index() const { return m_index; }
    const FieldDef &def() const;
    const QString &name() const { return def().name; }
    FieldType type() const { return def().type; }

    bool isNull() const { return !raw().isValid(); }
    QString asString() const; // pt-BR text: "1234,5", "31/01/2024", "True"
    double asFloat() const;
    qlonglong asInteger() const;
    QDateTime asDateTime() const; // the wall clock in Qt::LocalTime; invalid when null
    QDate asDate() const { return asDateTime().date(); }
    bool asBoolean() const;
    QByteArray asBytes() const;
    // Exact amount in units of 10^-decimals: asScaled(2) gives cents.
    qlonglong asScaled(int decimals) const;
    // The value as QString/qlonglong/double/QDate/QTime/QDateTime/bool/QByteArray, or an
    // invalid QVariant for null. Fixed point fields read as double here.
    QVariant value() const;
    // The value before the row's first unmerged change (the current one when unchanged).
    QVariant oldValue() const;

    void setValue(const QVariant &value) const; // any type the field can read; invalid = null
    void setAsString(const QString &text) const { setValue(text); }
    void setAsFloat(double v) const { setValue(v); }
    void setAsInteger(qlonglong v) const { setValue(v); }
    void setAsDateTime(const QDateTime &v) const { setValue(v); }
    void setAsDate(const QDate &v) const { setValue(v); }
    void setAsBoolean(bool v) const { setValue(v); }
    void setAsBytes(const QByteArray &v) const { setValue(v); }
    void setScaled(qlonglong units, int decimals) const;
    void clear() const { setValue(QVariant()); }

private:
    QVariant raw() const;

    MemTable *m_table = nullptr;
    int m_index = -1;
};

} // namespace vqt

#pragma once

#include "platform/memtable/field_def.h"

#include <QDateTime>
#include <QVariant>

// Conversions between the values callers hand in (texts typed in pt-BR form, numbers,
// dates, database values) and the one storage type of each field type (field_def.h).
// Text is always pt-BR ("1234,5", "31/01/2024"), never the host's locale.
namespace vqt::memvalue {

// The stored form of `value` for `def`; an invalid or empty-text value gives null.
// Text longer than a String field's size is cut to the size, as the platform's tables do.
// Throws MemTableError naming the field when the value does not fit the type.
QVariant toStorage(const FieldDef &def, const QVariant &value);

// The readings of a stored value. A null reads as "", 0, false or an invalid date.
QString toText(const FieldDef &def, const QVariant &stored);
double toFloat(const FieldDef &def, const QVariant &stored);
qlonglong toInteger(const FieldDef &def, const QVariant &stored);
QDateTime toDateTime(const FieldDef &def, const QVariant &stored); // Qt::LocalTime, the wall clock as stored
bool toBool(const FieldDef &def, const QVariant &stored);
QByteArray toBytes(const FieldDef &def, const QVariant &stored);
// The value in units of 10^-decimals (cents for 2), rounded half away from zero.
// Exact for fixed point fields; a double is rounded from its shortest decimal text.
qlonglong toScaled(const FieldDef &def, const QVariant &stored, int decimals);
// The value in the type a database parameter or a caller expects (a QDateTime in Qt::LocalTime).
QVariant toPlain(const FieldDef &def, const QVariant &stored);

// Orders two stored values of one field: nulls first; texts by code point, or ignoring
// case. Returns <0, 0 or >0.
int compare(const FieldDef &def, const QVariant &a, const QVariant &b, bool caseInsensitive = false);

// pt-BR number text as the platform writes it: 15 significant digits, "," as decimal
// separator, no grouping, exponent form only for very large or small values.
QString formatFloat(double value);
// Fixed point text of `units` scaled by 10^decimals with `separator`; when `trimZeros`,
// trailing decimal zeros (and a bare separator) are dropped.
QString formatScaled(qlonglong units, int decimals, QChar separator, bool trimZeros);
// Reads "1234,56", "1234.56", "-0,5", " 12 " (one decimal separator, no grouping).
bool parseNumber(const QString &text, double *value);
// Reads the same texts exactly into units of 10^-decimals, rounding half away from zero.
bool parseScaled(const QString &text, int decimals, qlonglong *units);
// Reads "31/01/2024", "31/01/2024 10:20[:30]", "31.01.2024", "2024-01-31[T10:20:30]",
// "20240131". The result holds the wall clock in Qt::UTC.
bool parseDateTime(const QString &text, QDateTime *value);
// The shortest decimal text that reads back as the same double ("0.1", "1234567.89").
QString shortestText(double value);

} // namespace vqt::memvalue

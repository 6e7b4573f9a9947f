/*
 * Resolves an index definition against a table's fields and orders rows by it. The constructor
 * maps each index field name to a column number and a direction. compare() and compareKey() then
 * walk those columns with memvalue::compare and flip the sign for descending fields. sort()
 * reaches the same order another way: it copies every row's key values once into a flat array of
 * KeyCell, sorts row positions against that array, and rebuilds the row vector from the sorted
 * positions. The field definitions are held by pointer, so the vector given to the constructor
 * must outlive the order.
 */
#include "platform/memtable/record_order.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"

#include <algorithm>

namespace vqt {

namespace {

// One key value of one row, in the form its field type compares in (memvalue::compare).
struct KeyCell
{
    // Null sorts before every other kind. Number holds each type that memvalue::compare reduces to
    // an integer, Real holds the floating types, Text holds strings, and Other falls back to
    // memvalue::compare on the row's QVariant.
    enum Kind : quint8 { Null, Number, Real, Text, Other };
    Kind kind = Null;
    // Only the member that matches `kind` is set. Text uses `chars` together with `length`, and
    // Null uses none.
    union {
        qint64 number = 0;
        double real;
        const QVariant *other; // compared the general way
        const QChar *chars; // into the row's own string: the rows outlive the sort
    };
    qsizetype length = 0; // of `chars`

    QStringView text() const { return QStringView(chars, length); }
    void setText(QStringView view)
    {
        chars = view.data();
        length = view.size();
    }
};

// Chooses a kind whose comparison gives the same sign as memvalue::compare for that field type.
// Fixed-point compares as its scaled integer, Date as a Julian day, Time as milliseconds and
// Boolean as 0 or 1. DateTime, TimeStamp and Blob fall to Other.
KeyCell::Kind kindOf(const FieldDef &def)
{
    if (def.isText())
        return KeyCell::Text;
    if (def.isInteger() || def.isFixedPoint())
        return KeyCell::Number;
    switch (def.type) {
    case FieldType::Float:
    case FieldType::Currency:
        return KeyCell::Real;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Boolean:
        return KeyCell::Number;
    default:
        return KeyCell::Other;
    }
}

// Builds one row's cell for one key. An invalid QVariant stays a Null cell whatever the field's
// kind, which matches memvalue::compare treating invalid values as null.
KeyCell cellOf(const FieldDef &def, KeyCell::Kind kind, const QVariant &value, std::vector<QString> &owned)
{
    KeyCell cell;
    if (!value.isValid())
        return cell;
    cell.kind = kind;
    switch (kind) {
    case KeyCell::Text:
        // A stored QString is viewed in place through the QVariant's own data. Any other variant
        // is converted into a new string kept in `owned`.
        if (value.metaType().id() == QMetaType::QString) {
            cell.setText(*static_cast<const QString *>(value.constData()));
        } else {
            owned.push_back(value.toString()); // reserved: views into it stay valid
            cell.setText(owned.back());
        }
        break;
    case KeyCell::Number:
        if (def.type == FieldType::Date)
            cell.number = value.toDate().toJulianDay();
        else if (def.type == FieldType::Time)
            cell.number = value.toTime().msecsSinceStartOfDay();
        else if (def.type == FieldType::Boolean)
            cell.number = value.toBool() ? 1 : 0;
        else
            cell.number = value.toLongLong();
        break;
    case KeyCell::Real:
        cell.real = value.toDouble();
        break;
    default:
        // Points at the row's QVariant itself, so the rows must stay unchanged until sort()
        // returns.
        cell.other = &value;
        break;
    }
    return cell;
}

template<typename T>
int threeWay(T x, T y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

// Keeps names in their written order and keeps duplicates. For example, "Nome; ;Data;" gives two
// names.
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

// Each index field is matched by case-insensitive name, and the first match wins. `descending`
// marks every field; `descFields` marks single fields. For example, fields "Nome;Data" with
// descFields "data" give m_descending = [false, true].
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
        // Calculated fields are refused because their slots in Record::values stay null.
        if (found < 0 || fields[size_t(found)].kind == FieldKind::Calculated)
            throw MemTableError(
                QStringLiteral("Campo de índice '%1' não encontrado na tabela '%2'.").arg(name, tableName));
        m_fields.push_back(found);
        m_descending.push_back(index.descending || desc.contains(name, Qt::CaseInsensitive));
    }
}

// The first field whose values differ decides, and its result is negated when that field is
// descending. Because memvalue::compare puts nulls first, nulls come last on descending fields.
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

void RecordOrder::sort(std::vector<Record *> &rows) const
{
    const size_t k = m_fields.size();
    const size_t n = rows.size();
    if (k == 0 || n < 2)
        return;
    std::vector<KeyCell::Kind> kinds;
    for (const int f : m_fields)
        kinds.push_back(kindOf((*m_defs)[size_t(f)]));
    std::vector<QString> owned;
    // Reserves one string per cell when any key is text, which is the most that cellOf can add.
    // `owned` therefore never reallocates while earlier cells point into its strings.
    owned.reserve(std::count(kinds.begin(), kinds.end(), KeyCell::Text) > 0 ? n * k : 0);
    // Laid out row by row: key i of row r sits at r * k + i. With k = 2, key 1 of row 3 is cell 7.
    std::vector<KeyCell> cells(n * k);
    for (size_t r = 0; r < n; ++r) {
        for (size_t i = 0; i < k; ++i) {
            const int f = m_fields[i];
            cells[r * k + i] = cellOf((*m_defs)[size_t(f)], kinds[i], rows[r]->values[f], owned);
        }
    }
    const Qt::CaseSensitivity cs = m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Mirrors memvalue::compare. A null is below any value and two nulls tie: x null and y a
    // number gives 0 - 1 = -1. Otherwise both cells of one column have the same kind, so testing
    // x.kind is enough.
    auto compareCell = [&](const KeyCell &x, const KeyCell &y, size_t i) {
        int c = 0;
        if (x.kind == KeyCell::Null || y.kind == KeyCell::Null)
            c = int(x.kind != KeyCell::Null) - int(y.kind != KeyCell::Null);
        else if (x.kind == KeyCell::Text)
            c = x.text().compare(y.text(), cs);
        else if (x.kind == KeyCell::Number)
            c = threeWay(x.number, y.number);
        else if (x.kind == KeyCell::Real)
            c = threeWay(x.real, y.real);
        else
            c = memvalue::compare((*m_defs)[size_t(m_fields[i])], *x.other, *y.other, m_caseInsensitive);
        return m_descending[i] ? -c : c;
    };
    // Sorts 32-bit row positions rather than pointers, and the positions double as the tie-break.
    std::vector<quint32> order(n);
    for (size_t r = 0; r < n; ++r)
        order[r] = quint32(r);
    // Ties go by position, which keeps the sort stable.
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        int c = 0;
        for (size_t i = 0; c == 0 && i < k; ++i)
            c = compareCell(cells[a * k + i], cells[b * k + i], i);
        // std::sort is not stable by itself, so equal keys fall back to the rows' original
        // positions.
        return c != 0 ? c < 0 : a < b;
    });
    // Writes into a new vector because `rows` is still read through `order` while copying.
    std::vector<Record *> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = rows[order[i]];
    rows = std::move(sorted);
}

// Compares only the first min(key.size(), keyCount()) index fields, so a one-value key matches on
// the leading field alone. With `partialLast`, a valid text value in the last compared field is
// first cut to the key's length. For example, "João" against key "Jo" compares "Jo" with "Jo" and
// gives 0.
int RecordOrder::compareKey(const Record &record, const QVariantList &key, bool partialLast) const
{
    const qsizetype n = qMin<qsizetype>(key.size(), qsizetype(m_fields.size()));
    for (qsizetype i = 0; i < n; ++i) {
        const int f = m_fields[size_t(i)];
        const FieldDef &def = (*m_defs)[size_t(f)];
        // Works on a copy, so the prefix cut never touches the record.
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

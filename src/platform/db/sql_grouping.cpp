/*
 * Reproduces in memory how the engine compares, groups and sums rows. EngineKey classifies a cell
 * once by type, compareAsEngine orders two keys, EngineKeysLess extends that to key lists for a
 * std::map, and groupedAsEngine uses that map to merge the rows of several SqlRows into one
 * SqlRows, one group per distinct key, with exact Money sums. Because std::map iterates in key
 * order, the groups come out already sorted the way ORDER BY would sort them.
 */
#include "platform/db/sql_grouping.h"

#include "platform/db/scaled_integer.h"
#include "platform/text/cp1252.h"
#include "platform/text/money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace vqt {
namespace {

// Compares the common prefix as unsigned bytes, then checks the longer one's tail against a blank:
// "AB" equals "AB  ", sorts before "AB!" and after "AB\t".
int comparePaddedBytes(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    if (const int c = std::memcmp(a.constData(), b.constData(), size_t(common)); c != 0)
        return c < 0 ? -1 : 1;
    const bool aLonger = a.size() > b.size();
    const QByteArray &longer = aLonger ? a : b;
    for (qsizetype i = common; i < longer.size(); ++i) {
        const auto c = static_cast<unsigned char>(longer.at(i));
        if (c != ' ')
            return (c > ' ') == aLonger ? 1 : -1;
    }
    return 0;
}

template <typename T> int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

EngineKey::EngineKey(const QVariant &value)
    : m_value(value)
{
    // A null cell keeps Kind::Null and leaves the other fields at their defaults.
    if (value.isNull())
        return;
    switch (value.typeId()) {
    case QMetaType::QDate:
        m_kind = Kind::Date;
        // Dates compare by their Julian day, held in m_integer.
        m_integer = value.toDate().toJulianDay();
        break;
    case QMetaType::QDateTime:
        m_kind = Kind::DateTime;
        // Date-times keep only m_value and are compared as QDateTime.
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        m_kind = Kind::Integer;
        m_integer = value.toLongLong();
        // An integer also keeps its double, for comparison with a Real.
        m_real = value.toDouble();
        break;
    case QMetaType::Double:
        m_kind = Kind::Real;
        m_real = value.toDouble();
        break;
    default:
        m_kind = Kind::Other;
        // Every type not listed above, texts included, is encoded to Windows-1252 once here.
        m_text = cp1252::encode(value.toString());
        break;
    }
}

QByteArray EngineKey::text() const
{
    // Kinds other than Other are encoded only when this is called, which happens when two keys of
    // different kinds meet.
    return m_kind == Kind::Other ? m_text : cp1252::encode(m_value.toString());
}

int compareAsEngine(const EngineKey &a, const EngineKey &b)
{
    using Kind = EngineKey::Kind;
    if (a.m_kind == Kind::Null || b.m_kind == Kind::Null)
        return threeWay(a.m_kind != Kind::Null, b.m_kind != Kind::Null);
    const bool aNumber = a.m_kind == Kind::Integer || a.m_kind == Kind::Real;
    const bool bNumber = b.m_kind == Kind::Integer || b.m_kind == Kind::Real;
    if (aNumber && bNumber) {
        // An integer against a real compares as doubles; two integers compare exactly, which
        // matters beyond 2^53.
        if (a.m_kind == Kind::Real || b.m_kind == Kind::Real)
            return threeWay(a.m_real, b.m_real);
        return threeWay(a.m_integer, b.m_integer);
    }
    if (a.m_kind == Kind::Date && b.m_kind == Kind::Date)
        return threeWay(a.m_integer, b.m_integer);
    if (a.m_kind == Kind::DateTime && b.m_kind == Kind::DateTime)
        return threeWay(a.m_value.toDateTime(), b.m_value.toDateTime());
    // Texts, and cells of two kinds, by their text.
    if (a.m_kind == Kind::Other && b.m_kind == Kind::Other)
        return comparePaddedBytes(a.m_text, b.m_text);
    // Keys of different kinds, such as a date and a text, compare by the Windows-1252 bytes of
    // their QVariant text.
    return comparePaddedBytes(a.text(), b.text());
}

int compareAsEngine(const QVariant &a, const QVariant &b)
{
    return compareAsEngine(EngineKey(a), EngineKey(b));
}

bool EngineKeysLess::operator()(const std::vector<EngineKey> &a, const std::vector<EngineKey> &b) const
{
    // Only a's length is walked; in groupedAsEngine every key list has one cell per key column.
    for (size_t i = 0; i < a.size(); ++i) {
        if (const int c = compareAsEngine(a[i], b[i]); c != 0)
            return c < 0;
    }
    return false;
}

SqlRows groupedAsEngine(const QList<SqlRows> &members, const QStringList &keys, const QStringList &sums)
{
    struct Group
    {
        QVariantList keyCells;
        std::vector<std::optional<Money>> sums;
    };
    std::map<std::vector<EngineKey>, Group, EngineKeysLess> groups;
    // Each key column's scale comes from the first member that has it; later members' scales are
    // not consulted.
    QList<int> keyScales(keys.size(), 0);
    QList<bool> scaleSeen(keys.size(), false);
    for (const SqlRows &member : members) {
        QList<int> keyColumns;
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const int column = member.columnIndex(keys.at(k));
            // A missing key column is a logic error, while a missing sum column is allowed and
            // handled below through its negative index.
            if (column < 0)
                throw std::logic_error("grouped rows: a member lacks the key " + keys.at(k).toStdString());
            keyColumns.append(column);
            if (!scaleSeen.at(k)) {
                keyScales[k] = member.columnScale(column);
                scaleSeen[k] = true;
            }
        }
        QList<int> sumColumns;
        for (const QString &sum : sums)
            sumColumns.append(member.columnIndex(sum));
        for (qsizetype r = 0; r < member.size(); ++r) {
            QVariantList cells;
            std::vector<EngineKey> key;
            cells.reserve(keyColumns.size());
            key.reserve(size_t(keyColumns.size()));
            for (const int column : keyColumns) {
                cells.append(member.value(r, column));
                // The key is built from the stored cell, so the map key and the group's output
                // cells agree.
                key.emplace_back(cells.last());
            }
            // try_emplace keeps the first row's cells for a group, and later rows with an equal
            // key only add to its sums; since "AB" equals "AB ", both land in one group showing
            // whichever came first.
            auto [it, added] = groups.try_emplace(
                std::move(key), Group { cells, std::vector<std::optional<Money>>(size_t(sums.size())) });
            for (qsizetype s = 0; s < sums.size(); ++s) {
                std::optional<Money> &total = it->second.sums[size_t(s)];
                const int column = sumColumns.at(s);
                // A NULL cell leaves the total untouched, so a group whose cells are all NULL
                // keeps an empty optional and outputs NULL.
                if (column >= 0 && member.value(r, column).isNull())
                    continue;
                // A member without the column adds a zero Money, which turns the total into 0
                // instead of NULL.
                const Money amount = column < 0
                    ? Money()
                    : Money::fromUnits(scaledInteger(member.value(r, column), Money::kDecimals));
                total = total.value_or(Money()) + amount;
            }
        }
    }
    QStringList columns = keys;
    columns += sums;
    QList<int> scales = keyScales;
    // Sum columns get Money::kDecimals as their scale, matching the text they are written with.
    for (qsizetype s = 0; s < sums.size(); ++s)
        scales.append(Money::kDecimals);
    QList<QVariantList> rows;
    rows.reserve(qsizetype(groups.size()));
    for (const auto &[key, group] : groups) {
        QVariantList row = group.keyCells;
        for (const std::optional<Money> &sum : group.sums)
            row.append(sum ? QVariant(sum->toString(Money::kDecimals)) : QVariant());
        rows.append(std::move(row));
    }
    return SqlRows(std::move(columns), std::move(scales), std::move(rows));
}

} // namespace vqt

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

bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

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

struct GroupKeyLess
{
    bool operator()(const QVariantList &a, const QVariantList &b) const
    {
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (const int c = compareAsEngine(a.at(i), b.at(i)); c != 0)
                return c < 0;
        }
        return false;
    }
};

} // namespace

int compareAsEngine(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return threeWay(!a.isNull(), !b.isNull());
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return threeWay(a.toDate(), b.toDate());
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return threeWay(a.toDateTime(), b.toDateTime());
    if (isNumeric(a) && isNumeric(b)) {
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
            return threeWay(a.toDouble(), b.toDouble());
        return threeWay(a.toLongLong(), b.toLongLong());
    }
    return comparePaddedBytes(cp1252::encode(a.toString()), cp1252::encode(b.toString()));
}

SqlRows groupedAsEngine(const QList<SqlRows> &members, const QStringList &keys, const QStringList &sums)
{
    struct Group
    {
        QVariantList keyCells;
        std::vector<std::optional<Money>> sums;
    };
    std::map<QVariantList, Group, GroupKeyLess> groups;
    QList<int> keyScales(keys.size(), 0);
    QList<bool> scaleSeen(keys.size(), false);
    for (const SqlRows &member : members) {
        QList<int> keyColumns;
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const int column = member.columnIndex(keys.at(k));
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
            QVariantList key;
            key.reserve(keyColumns.size());
            for (const int column : keyColumns)
                key.append(member.value(r, column));
            auto [it, added] = groups.try_emplace(key, Group { key, std::vector<std::optional<Money>>(size_t(sums.size())) });
            for (qsizetype s = 0; s < sums.size(); ++s) {
                std::optional<Money> &total = it->second.sums[size_t(s)];
                const int column = sumColumns.at(s);
                if (column >= 0 && member.value(r, column).isNull())
                    continue;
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

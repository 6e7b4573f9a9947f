// Sorting by an index reads each row's keys once; it must give exactly the order the
// row-by-row comparison gives, ties kept in their natural order.
#include "platform/memtable/record_order.h"

#include <QDateTime>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using vqt::FieldDef;
using vqt::FieldType;
using vqt::IndexDef;
using vqt::Record;
using vqt::RecordOrder;

struct OrderCase
{
    const char *label;
    IndexDef index;
};

TEST(RecordOrder, SortGivesTheComparisonsOrderForEveryKindOfKey)
{
    const std::vector<FieldDef> fields = {
        FieldDef(QStringLiteral("TXT"), FieldType::String, 10),
        FieldDef(QStringLiteral("NUM"), FieldType::Integer),
        FieldDef(QStringLiteral("VAL"), FieldType::Bcd, 15, 2),
        FieldDef(QStringLiteral("REAL"), FieldType::Float),
        FieldDef(QStringLiteral("DIA"), FieldType::Date),
        FieldDef(QStringLiteral("HORA"), FieldType::DateTime),
        FieldDef(QStringLiteral("OK"), FieldType::Boolean),
    };
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QString texts[] = { QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral("Ábaco"),
        QStringLiteral("b"), QString(), QStringLiteral("ab") };
    std::vector<std::unique_ptr<Record>> records;
    for (int i = 0; i < 400; ++i) {
        auto r = std::make_unique<Record>();
        r->id = i + 1;
        // Few distinct values, a null in about one of six, so ties and nulls are common.
        auto maybe = [&](QVariant v) { return pick(6) == 0 ? QVariant() : v; };
        r->values = { maybe(texts[pick(6)]), maybe(qlonglong(pick(5) - 2)), maybe(qlonglong(pick(4) * 150)),
            maybe(pick(3) * 0.5), maybe(QDate(2024, 1, 1).addDays(pick(3))),
            maybe(QDateTime(QDate(2024, 1, 1), QTime(pick(3), 0), Qt::UTC)), maybe(pick(2) == 1) };
        records.push_back(std::move(r));
    }
    auto index = [](const char *fieldNames, const char *desc = "", bool descending = false, bool ci = false) {
        IndexDef d;
        d.fields = QString::fromLatin1(fieldNames);
        d.descFields = QString::fromLatin1(desc);
        d.descending = descending;
        d.caseInsensitive = ci;
        return d;
    };
    const OrderCase cases[] = {
        { "text", index("TXT") },
        { "text ignoring case", index("TXT", "", false, true) },
        { "integer then text", index("NUM;TXT") },
        { "fixed point, real, date", index("VAL;REAL;DIA") },
        { "date-time and boolean", index("HORA;OK") },
        { "all descending", index("NUM;VAL", "", true) },
        { "one field descending", index("OK;TXT;NUM", "TXT") },
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.label);
        const RecordOrder order(c.index, fields, QStringLiteral("T"));
        std::vector<Record *> expected;
        for (const auto &r : records)
            expected.push_back(r.get());
        std::vector<Record *> sorted = expected;
        std::stable_sort(expected.begin(), expected.end(),
            [&](const Record *a, const Record *b) { return order.compare(*a, *b) < 0; });
        order.sort(sorted);
        ASSERT_EQ(sorted.size(), expected.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            ASSERT_EQ(sorted[i]->id, expected[i]->id) << "position " << i;
    }
}

} // namespace

// Filter texts of the in-memory tables (platform/memtable). Whatever the text, setting it
// either works or throws MemTableError naming the fault, and a filter that was accepted
// runs over rows of every field type (nulls included) without fault.

#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "support/fuzz_check.h"

#include <QDate>

using namespace vqt;

namespace {

// Built on first call and shared by every input, so each run must reset the filter state left by
// the one before. It has fourteen fields, one for each field type plus a name with a space and an
// accented letter, and three rows.
MemTable &table()
{
    // The table is created once and kept for the whole process.
    static MemTable *t = [] {
        auto *table = new MemTable(QStringLiteral("CdsFiltro"));
        table->addField(FieldDef(QStringLiteral("CODIGO"), FieldType::String, 20));
        table->addField(FieldDef(QStringLiteral("NOME"), FieldType::WideString, 40));
        table->addField(FieldDef(QStringLiteral("VALOR"), FieldType::Bcd, 15, 2));
        table->addField(FieldDef(QStringLiteral("TOTAL"), FieldType::Currency));
        table->addField(FieldDef(QStringLiteral("TAXA"), FieldType::Float));
        table->addField(FieldDef(QStringLiteral("QTD"), FieldType::Integer));
        table->addField(FieldDef(QStringLiteral("GRANDE"), FieldType::LargeInt));
        table->addField(FieldDef(QStringLiteral("DATA"), FieldType::Date));
        table->addField(FieldDef(QStringLiteral("MOMENTO"), FieldType::DateTime));
        table->addField(FieldDef(QStringLiteral("HORA"), FieldType::Time));
        table->addField(FieldDef(QStringLiteral("ATIVO"), FieldType::Boolean));
        table->addField(FieldDef(QStringLiteral("OBS"), FieldType::Memo));
        table->addField(FieldDef(QStringLiteral("FOTO"), FieldType::Blob));
        table->addField(FieldDef(QStringLiteral("Campo Com Espaço"), FieldType::String, 10));
        table->createDataSet();
        table->appendRecord({ QStringLiteral("1.1.1"), QStringLiteral("Conceição"), QStringLiteral("1234,56"), 10.5,
            0.1, 7, Q_INT64_C(9000000000000000000), QDate(2024, 1, 31), QStringLiteral("31/01/2024 10:20:30"),
            QStringLiteral("10:20:30"), true, QStringLiteral("linha\r\noutra"), QByteArray("\x00\xFF", 2),
            QStringLiteral("x") });
        // The second row holds a quote, percent and underscore in the code, along with extreme and
        // negative-zero numbers and nulls in the time fields.
        table->appendRecord({ QStringLiteral("2'A%_"), QString(), QStringLiteral("-0,01"), -1e300, -0.0,
            -2147483647, Q_INT64_C(-9000000000000000000), QDate(1900, 2, 28), QVariant(), QVariant(), false,
            QString(), QByteArray(), QString() });
        // QVariantList(14) gives one null for each of the fourteen fields.
        table->appendRecord(QVariantList(14)); // every field null
        return table;
    }();
    return *t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(vqt::fuzz::bytes(data, size));
    MemTable &t = table();
    // Filtering is turned off and the filter cleared first, so the previous input's filter cannot
    // affect this one.
    t.setFiltered(false);
    t.setFilter(QString());
    // The input length picks one of four option values; for example, size 10 gives 2.
    t.setFilterOptions(MemTable::FilterOptions::fromInt(int(size % 4)));
    try {
        t.setFilter(text);
        // Filtering is switched on only after the text is accepted. A MemTableError from either
        // call ends the run as an accepted refusal.
        t.setFiltered(true);
    } catch (const MemTableError &) {
        return 0;
    }
    int seen = 0;
    for (t.first(); !t.eof(); t.next())
        ++seen;
    // The walk must visit exactly recordCount rows and never more than the three appended.
    VQT_FUZZ_CHECK(seen == t.recordCount() && seen <= 3, QStringLiteral("%1 rows walked").arg(seen));
    return 0;
}

// The XML data-packet reader (platform/memtable), which reads the packets other programs
// of the family store and the court code tables. Whatever the bytes:
// - the load either succeeds or throws MemTableError, and a failed load leaves the table
//   exactly as it was (fields, rows, pending changes, cursor);
// - a loaded table can be indexed on any field and walked;
// - what was loaded, saved and read back saves the same packet again.

#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "support/fuzz_check.h"

using namespace vqt;

namespace {

// A table with content and a pending change, to see that a failed load touches nothing.
void fill(MemTable &t)
{
    t.addField(FieldDef(QStringLiteral("ENTIDADE"), FieldType::Integer));
    t.addField(FieldDef(QStringLiteral("NOME"), FieldType::String, 20));
    t.addField(FieldDef(QStringLiteral("VALOR"), FieldType::Bcd, 15, 2));
    t.createDataSet();
    t.appendRecord({ 1, QStringLiteral("PREFEITURA"), QStringLiteral("10,50") });
    t.mergeChangeLog();
    t.appendRecord({ 2, QStringLiteral("CÂMARA"), QVariant() });
    t.first();
}

QString snapshot(MemTable &t)
{
    return QString::fromUtf8(t.saveToXml()) + QStringLiteral(" rows=%1 at=%2 changes=%3")
                                                  .arg(t.recordCount())
                                                  .arg(t.recNo())
                                                  .arg(t.changeCount());
}

void walkEveryIndex(MemTable &t)
{
    const std::vector<FieldDef> fields = t.fieldDefs();
    for (const FieldDef &def : fields) {
        try {
            t.setIndexFieldNames(def.name);
        } catch (const MemTableError &) {
            continue; // a field the indexes refuse (an odd name), with a message
        }
        for (t.first(); !t.eof(); t.next())
            (void)t.fieldByName(def.name).asString();
    }
    t.setIndexFieldNames(QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = vqt::fuzz::bytes(data, size);

    MemTable t(QStringLiteral("CdsFuzz"));
    fill(t);
    const QString before = snapshot(t);
    try {
        t.loadFromXml(input, QStringLiteral("FUZZ.XML"));
    } catch (const MemTableError &) {
        VQT_FUZZ_CHECK(snapshot(t) == before, QStringLiteral("a failed load changed the table"));
        return 0;
    }

    walkEveryIndex(t);
    const QByteArray saved = t.saveToXml();
    MemTable again(QStringLiteral("CdsFuzz"));
    try {
        again.loadFromXml(saved, QStringLiteral("SAVED.XML"));
    } catch (const MemTableError &e) {
        VQT_FUZZ_CHECK(false, QStringLiteral("a saved packet does not load: ") + e.message());
    }
    const QByteArray resaved = again.saveToXml();
    VQT_FUZZ_CHECK(resaved == saved,
        QStringLiteral("saved, read back and saved again differs:\n%1\n%2")
            .arg(QString::fromUtf8(saved), QString::fromUtf8(resaved)));

    return 0;
}

// Load, save, filter and index times of the in-memory tables on packets of 10,000 to
// 100,000 rows. Each reports its complexity: all should come out linear (sorting n log n).
// Two floors are measured beside them in the same run: a bare QXmlStreamReader pass over
// the packet's bytes (loading should stay within three times it) and a std::sort of the
// index's keys (building the index and finding a key within five times it).
#include "platform/memtable/mem_table.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace {

using vqt::FieldType;
using vqt::MemTable;

void fill(MemTable &t, int rows)
{
    t.addField(QStringLiteral("ENTIDADE"), FieldType::Integer);
    t.addField(QStringLiteral("CODIGO"), FieldType::String, 20);
    t.addField(QStringLiteral("DESCRICAO"), FieldType::String, 120);
    vqt::FieldDef valor;
    valor.name = QStringLiteral("VALOR");
    valor.type = FieldType::Bcd;
    valor.size = 15;
    valor.decimals = 2;
    t.addField(valor);
    t.addField(QStringLiteral("TOTAL"), FieldType::Currency);
    t.addField(QStringLiteral("DATA"), FieldType::Date);
    t.addField(QStringLiteral("OBS"), FieldType::Memo);
    t.createDataSet();
    for (int i = 0; i < rows; ++i) {
        t.appendRecord({ i % 4, QStringLiteral("%1.%2.%3").arg(i % 9 + 1).arg(i % 7).arg(i),
            QStringLiteral("Descrição da linha nº %1 – receita").arg(i),
            QStringLiteral("%1,%2").arg(i * 13).arg(i % 100, 2, 10, QLatin1Char('0')), i * 0.75,
            QDate(2024, 1, 1).addDays(i % 366),
            i % 10 == 0 ? QStringLiteral("linha\r\nsegunda") : QString() });
    }
    t.mergeChangeLog();
}

QByteArray packetOf(int rows)
{
    MemTable t;
    fill(t, rows);
    return t.saveToXml();
}

void BM_LoadPacket(benchmark::State &state)
{
    const QByteArray packet = packetOf(int(state.range(0)));
    for (auto _ : state) {
        MemTable t;
        t.loadFromXml(packet);
        benchmark::DoNotOptimize(t.recordCount());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * packet.size());
}

// The floor of loading: the XML parser alone, every token and attribute of the same bytes,
// streamed from a device as the packet reader streams them.
void BM_XmlStreamFloor(benchmark::State &state)
{
    QByteArray packet = packetOf(int(state.range(0)));
    for (auto _ : state) {
        QBuffer device(&packet);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&device);
        qsizetype attributes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                attributes += xml.attributes().size();
        }
        benchmark::DoNotOptimize(attributes);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * packet.size());
}

void BM_SavePacket(benchmark::State &state)
{
    MemTable t;
    fill(t, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(t.saveToXml().size());
    state.SetComplexityN(state.range(0));
}

void BM_Filter(benchmark::State &state)
{
    MemTable t;
    fill(t, int(state.range(0)));
    t.setFilter(
        QStringLiteral("ENTIDADE = 0 AND (CODIGO LIKE '1%' OR VALOR > 1000) AND DATA >= '01/03/2024'"));
    for (auto _ : state) {
        t.setFiltered(true);
        benchmark::DoNotOptimize(t.recordCount());
        t.setFiltered(false);
    }
    state.SetComplexityN(state.range(0));
}

void BM_IndexAndFindKey(benchmark::State &state)
{
    MemTable t;
    fill(t, int(state.range(0)));
    for (auto _ : state) {
        t.setIndexFieldNames(QStringLiteral("ENTIDADE;CODIGO"));
        benchmark::DoNotOptimize(t.findKey({ 1, QStringLiteral("5.3.100") }));
        t.setIndexFieldNames(QString());
    }
    state.SetComplexityN(state.range(0));
}

// The floor of indexing: std::sort of the same (ENTIDADE, CODIGO) keys.
void BM_SortKeysFloor(benchmark::State &state)
{
    MemTable t;
    fill(t, int(state.range(0)));
    std::vector<std::pair<qlonglong, QString>> keys;
    for (t.first(); !t.eof(); t.next())
        keys.emplace_back(t.fieldByName(QStringLiteral("ENTIDADE")).asInteger(),
            t.fieldByName(QStringLiteral("CODIGO")).asString());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::pair<qlonglong, QString>> copy = keys;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_WalkReadingFields(benchmark::State &state)
{
    MemTable t;
    fill(t, int(state.range(0)));
    for (auto _ : state) {
        qlonglong sum = 0;
        for (t.first(); !t.eof(); t.next())
            sum += t.fieldByName(QStringLiteral("VALOR")).asScaled(2);
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadPacket)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_XmlStreamFloor)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SavePacket)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Filter)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_IndexAndFindKey)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_SortKeysFloor)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_WalkReadingFields)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

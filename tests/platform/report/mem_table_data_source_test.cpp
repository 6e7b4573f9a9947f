/*
 * Tests that MemTableDataSource reads a filtered, indexed MemTable in index order and leaves the
 * table's current row alone. It also checks that a report printed from it matches one printed from
 * the same rows held in memory. Finally, reload must pick up a pending edit, and a closed table
 * must read as empty.
 */
#include "platform/memtable/mem_table.h"
#include "platform/report/mem_table_data_source.h"
#include "platform/report/report_layout_engine.h"
#include "report_test_support.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// The commitments of the report tests in an in-memory table: stored out of order, with
// a row the filter hides, amounts as exact fixed point.
void fillCommitments(MemTable &t)
{
    t.addField({ "ANO", FieldType::Integer });
    t.addField({ "ORGAO", FieldType::String, 40 });
    t.addField({ "DESCRICAO", FieldType::String, 40 });
    t.addField({ "VALOR", FieldType::Bcd, 15, 2 });
    t.createDataSet();
    t.appendRecord({ 2023, "02 PREFEITURA", "Empenho 15", "99,99" });
    t.appendRecord({ 2022, "02 PREFEITURA", "Empenho 12", "1234567,89" });
    t.appendRecord({ 2022, "01 CÂMARA MUNICIPAL", "Empenho 10", "1000,10" });
    t.appendRecord({ 2021, "09 OCULTO", "Fora do filtro", "5,00" });
    t.appendRecord({ 2022, "02 PREFEITURA", "Estorno 13", "-50,50" });
    t.appendRecord({ 2022, "01 CÂMARA MUNICIPAL", "Empenho 11", "2000,20" });
    t.appendRecord({ 2023, "02 PREFEITURA", "Empenho 14", "0,01" });
    // The index orders the rows as 2022 CÂMARA (Empenho 10, 11), 2022 PREFEITURA (Empenho 12,
    // Estorno 13), then 2023 PREFEITURA (Empenho 14, 15); the filter drops the 2021 row, which
    // leaves the 6 rows the source must report.
    t.setIndexFieldNames("ANO;ORGAO;DESCRICAO");
    t.setFilter("ANO > 2021");
    t.setFiltered(true);
}

QStringList pageTexts(const Report &report)
{
    ReportLayoutEngine engine(report);
    engine.setPrintTime(QDateTime(QDate(2024, 1, 31), QTime(10, 0)));
    return engine.run().texts();
}

TEST(MemTableDataSource, PrintsTheVisibleRowsInIndexOrderLikeTheSameRowsInMemory)
{
    MemTable table("cdsRestos");
    fillCommitments(table);
    table.setRecNo(3);
    const QVariant before = table.fieldByName("DESCRICAO").value();

    auto source = std::make_shared<MemTableDataSource>(table);
    EXPECT_EQ(source->rowCount(), 6);
    EXPECT_EQ(source->columnNames(), QStringList({ "ANO", "ORGAO", "DESCRICAO", "VALOR" }));
    // The lower-case column name still finds DESCRICAO, and row 0 is the first row in index order
    // rather than the first row appended.
    EXPECT_EQ(source->value(0, "descricao"), "Empenho 10");
    // An out-of-range row and an unknown column both give a null QVariant instead of failing.
    EXPECT_EQ(source->value(9, "VALOR"), QVariant());
    EXPECT_EQ(source->value(0, "NAO_EXISTE"), QVariant());
    // The screen's current row is where it was.
    EXPECT_EQ(table.fieldByName("DESCRICAO").value(), before);

    EXPECT_EQ(
        pageTexts(test::twoGroupReport(source)), pageTexts(test::twoGroupReport(test::commitmentRows())));
}

TEST(MemTableDataSource, ReloadSeesLaterChangesAndAnInactiveTableIsEmpty)
{
    MemTable table("cdsRestos");
    fillCommitments(table);
    MemTableDataSource source(table);
    table.last();
    table.edit();
    // The amount is written as text with a comma decimal, the same form fillCommitments uses.
    table.fieldByName("VALOR").setAsString("100,00");
    // A pending edit is posted before reading, as printing does.
    source.reload();
    // Row 5 is the row table.last() moved to, so the posted edit shows there, read back as the
    // number 100.
    EXPECT_EQ(source.value(5, "VALOR"), 100.0);

    table.close();
    source.reload();
    // After close the source reads no rows at all, rather than keeping the rows it read before.
    EXPECT_EQ(source.rowCount(), 0);
}

} // namespace
} // namespace vqt

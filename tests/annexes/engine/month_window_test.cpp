/*
 * Tests MonthWindow, which maps the twelve months ending at a reference month onto the columns
 * MES1 to MES12 of a work table. Header values name each slot's month and year. fillCurrent and
 * fillPrevious place amounts from query rows of the current and previous exercise.
 * fillPreviousFromStored copies the earlier part from a row kept by calendar month, and each fill
 * returns the sum it wrote.
 */
#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/month_window.h"
#include "platform/db/sql_rows.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Builds CODIGO plus one numeric column per slot, named through MonthWindow::column so the tests
// follow its naming.
AnnexTableDef windowTable()
{
    AnnexTableDef def;
    def.tableName = QStringLiteral("ANEXO_TESTE");
    def.columns << AnnexColumn::integer(QStringLiteral("CODIGO"));
    for (int i = 1; i <= 12; ++i)
        def.columns << AnnexColumn::number(MonthWindow::column(i));
    return def;
}

TEST(MonthWindow, HeaderCountsBackFromTheReferenceMonth)
{
    const MonthWindow april(4);
    // The value packs month times 10000 plus year. Slot 12 holds the reference month, so April
    // gives 42022, and slot 8 steps back past January to December 2021, giving 122021.
    EXPECT_EQ(april.headerValue(12, 2022), 42022);
    EXPECT_EQ(april.headerValue(11, 2022), 32022);
    EXPECT_EQ(april.headerValue(9, 2022), 12022);
    EXPECT_EQ(april.headerValue(8, 2022), 122021);
    EXPECT_EQ(april.headerValue(1, 2022), 52021);
    EXPECT_EQ(april.firstPreviousMonth(), 5);

    const MonthWindow december(12);
    // With December as reference the window is one calendar year, so slot k is month k of the
    // given year.
    EXPECT_EQ(december.headerValue(1, 2022), 12022);
    EXPECT_EQ(december.headerValue(12, 2022), 122022);
}

// Reference month 04: April to MES12, January to MES9, December of the previous year to
// MES8, May of it to MES1; amounts divided, rounded and signed.
TEST(MonthWindow, FillsCurrentAndPreviousMonths)
{
    AnnexWorkTable table(windowTable());
    const int row = table.insertRow({}, {});
    const MonthWindow window(4);
    const SqlRows current({ QStringLiteral("MES"), QStringLiteral("VALOR") }, { 0, 2 },
        { { QStringLiteral("04"), 4000.004 }, { QStringLiteral("01"), 1000.0 }, { QString(), 99999.0 } });
    const SqlRows previous({ QStringLiteral("MES"), QStringLiteral("VALOR") }, { 0, 2 },
        { { QStringLiteral("12"), 12000.0 }, { QStringLiteral("05"), 5000.0 },
            { QStringLiteral("04"), 777.0 } });
    // With divisor 1000 and sign -1, 4000.004 becomes 4.000004 and lands as -4 in MES12. The row
    // with an empty month adds nothing.
    double total
        = window.fillCurrent(table, row, current, QStringLiteral("MES"), QStringLiteral("VALOR"), 1000, -1);
    total += window.fillPrevious(
        table, row, previous, QStringLiteral("MES"), QStringLiteral("VALOR"), 1000, -1);
    EXPECT_EQ(table.number(row, QStringLiteral("MES12")), -4.0);
    EXPECT_EQ(table.number(row, QStringLiteral("MES11")), 0.0);
    EXPECT_EQ(table.number(row, QStringLiteral("MES9")), -1.0);
    EXPECT_EQ(table.number(row, QStringLiteral("MES8")), -12.0);
    EXPECT_EQ(table.number(row, QStringLiteral("MES1")), -5.0);
    EXPECT_EQ(total, -22.0); // April of the previous exercise is outside the window
}

// A stored row of the previous year holds calendar month k in MESk.
TEST(MonthWindow, PreviousMonthsFromAStoredRow)
{
    AnnexWorkTable table(windowTable());
    const int row = table.insertRow({}, {});
    QStringList columns;
    QVariantList values;
    for (int k = 1; k <= 12; ++k) {
        columns << MonthWindow::column(k);
        values << double(k * 100);
    }
    const SqlRows stored(columns, QList<int>(12, 0), { values });
    // Only May to December of the stored row are taken, shifted so May lands in MES1 and December
    // in MES8. MES9 stays 0 because current months are not filled here, and with 1 as the last
    // argument the values arrive unchanged.
    const double total = MonthWindow(4).fillPreviousFromStored(table, row, stored, 1);
    EXPECT_EQ(table.number(row, QStringLiteral("MES8")), 1200.0);
    EXPECT_EQ(table.number(row, QStringLiteral("MES1")), 500.0);
    EXPECT_EQ(table.number(row, QStringLiteral("MES9")), 0.0);
    EXPECT_EQ(total, 500.0 + 600 + 700 + 800 + 900 + 1000 + 1100 + 1200);
}

} // namespace
} // namespace vqt

// RREO annex 3 in the state courts' layouts, computed and stored on fixtures of both
// exercises with entries on both sides of the conditions that matter. Reference month 04:
// MES12 April, MES9 January, MES8 December of the previous year, MES1 May of it.
#include "anexo3_fixture.h"
#include "annexes/engine/month_window.h"
#include "annexes/rreo/anexo03/anexo3_rcl_rows.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo3Fixture;
using Db = Anexo3Fixture::Db;
using Columns = QVariantMap;

// Every value column of a stored row.
QStringList valueColumns()
{
    // Lists the twelve month columns named by MonthWindow, then TOTAL and DOT_ATUAL: every column
    // a total formula must hold in.
    QStringList columns;
    for (int n = 1; n <= 12; ++n)
        columns << MonthWindow::column(n);
    return columns << QStringLiteral("TOTAL") << QStringLiteral("DOT_ATUAL");
}

// A total row holds, column by column, its formula over the stored rows.
void expectFormula(Anexo3Fixture &f, int target, const QList<std::pair<int, int>> &terms)
{
    // For each column, sums sign times the stored value of each term row and compares the result
    // with the target row within half a cent, so float rounding across rows does not fail the
    // test. For example, terms {{9,1},{14,-1}} check that row 15 equals row 9 minus row 14 in MES1
    // to MES12, TOTAL and DOT_ATUAL.
    for (const QString &column : valueColumns()) {
        double sum = 0;
        for (const auto &[code, sign] : terms)
            sum += sign * f.stored(code, column);
        EXPECT_NEAR(f.stored(target, column), sum, 0.005) << "row " << target << " " << column.toStdString();
    }
}

void expectNoForecast(Anexo3Fixture &f)
{
    // Counts layout N rows with a nonzero DOT_ATUAL in any month or year. The cases that call this
    // store no forecast even when an item has one, such as SP2019's 5000.
    const SqlRows rows
        = f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N' "
                                    "AND DOT_ATUAL <> 0"));
    EXPECT_EQ(rows.value(0, 0).toInt(), 0);
}

// One state and year. `entries` fills both exercises' databases before the run, `check` asserts on
// the stored rows after it, and `name` names the test instance.
struct StateCase
{
    const char *name;
    const char *state;
    int year;
    std::function<void(Anexo3Fixture &)> entries;
    std::function<void(Anexo3Fixture &)> check;
};

// Lets gtest print a case by its name; otherwise the std::function members would be printed as raw
// bytes.
void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

// In the current database a receipt of month m lands in MES(m+8). In the previous one, a receipt
// of month m lands in MES(m-4) for m from 5. For example, a previous November receipt goes to MES7
// and a current February one to MES10.
const StateCase kCases[] = {
    { "SP2019", "SP", 2019,
        [](Anexo3Fixture &f) {
            f.item(Db::Current, 1, "1112.01.1.1", 5000); // tax revenue, with a forecast
            f.receipt(Db::Current, 1, 1, 100);
            f.item(Db::Current, 2, "1218.03.1.1"); // contributions left out
            f.receipt(Db::Current, 2, 2, 50);
            f.item(Db::Current, 3, "1218.01.1.1", 0, 8); // the servants' contribution
            f.receipt(Db::Current, 3, 2, 30);
            f.item(Db::Current, 4, "9500.00.0.1"); // FUNDEB deduction of row 1's item
            f.receipt(Db::Current, 4, 3, -20, 1);
            f.item(Db::Current, 5, "9112.01.1.1"); // an ordinary deduction of it
            f.receipt(Db::Current, 5, 4, -10, 1);
            f.item(Db::Previous, 1, "1112.01.1.1");
            f.receipt(Db::Previous, 1, 12, 200);
            f.item(Db::Previous, 2, "1210.04.2.1", 0, 8); // the 2018 servants' contribution
            f.receipt(Db::Previous, 2, 11, 40);
        },
        [](Anexo3Fixture &f) {
            // Row 1 holds January's 100 plus the previous December's 200, less the ordinary
            // deduction of 10 taken in April (its MES12). The FUNDEB 20 is not taken from row 1;
            // it shows in row 13.
            EXPECT_EQ(f.stored(1, "TOTAL"), 290);
            EXPECT_EQ(f.stored(1, "MES12"), -10);
            // Row 2 sums this exercise's servants' contribution (30) and 2018's, under its older
            // code 1210.04 (40). The 50 on 1218.03 is left out.
            EXPECT_EQ(f.stored(2, "TOTAL"), 70);
            EXPECT_EQ(f.stored(10, "MES10"), 30);
            EXPECT_EQ(f.stored(10, "MES7"), 40);
            EXPECT_EQ(f.stored(13, "MES11"), 20); // negated
            EXPECT_EQ(f.stored(14, "TOTAL"), 90);
            EXPECT_EQ(f.stored(15, "TOTAL"), 270);
            expectFormula(f, 15, { { 9, 1 }, { 14, -1 } });
            expectNoForecast(f);
        } },
    { "SP2022", "SP", 2022,
        [](Anexo3Fixture &f) {
            f.item(Db::Current, 1, "1111.00.0.1");
            f.receipt(Db::Current, 1, 1, 100);
            f.item(Db::Current, 2, "1215.01.0.1", 0, 8);
            f.receipt(Db::Current, 2, 2, 30);
            f.item(Db::Current, 3, "1215.02.0.1"); // left out of the contributions
            f.receipt(Db::Current, 3, 2, 77);
            f.item(Db::Current, 4, "1999.03.0.1");
            f.receipt(Db::Current, 4, 3, 15);
            // FONGRUPO 05 with VINGRUPO 313 is the binding for row 20; the item with VINGRUPO 999
            // falls outside it, so its 5 never reaches row 20.
            f.item(Db::Current, 5, "1600.00.0.1", Columns { { "FONGRUPO", "05" }, { "VINGRUPO", "313" } });
            f.receipt(Db::Current, 5, 4, 60);
            f.item(Db::Current, 6, "1600.00.0.2", Columns { { "FONGRUPO", "05" }, { "VINGRUPO", "999" } });
            f.receipt(Db::Current, 6, 4, 5);
            f.item(Db::Current, 7, "9500.00.0.1");
            f.receipt(Db::Current, 7, 1, -25, 1);
            f.item(Db::Previous, 1, "1111.00.0.1");
            f.receipt(Db::Previous, 1, 12, 200);
            // The same binding in the previous exercise lands in row 7's MES8 (300), not in row
            // 20.
            f.item(Db::Previous, 2, "1600.00.0.1", Columns { { "FONGRUPO", "05" }, { "VINGRUPO", "313" } });
            f.receipt(Db::Previous, 2, 12, 300);
            f.item(Db::Previous, 3, "1218.01.0.1", 0, 8);
            f.receipt(Db::Previous, 3, 11, 40);
        },
        [](Anexo3Fixture &f) {
            // The health agents' pay only in the exercise's own months.
            EXPECT_EQ(f.stored(20, "MES12"), 60);
            EXPECT_EQ(f.stored(20, "MES8"), 0);
            EXPECT_EQ(f.stored(20, "TOTAL"), 60);
            EXPECT_EQ(f.stored(7, "MES8"), 300);
            EXPECT_EQ(f.stored(14, "MES9"), 25); // negated
            // Rows 3 and 11 both hold the contributions: 30 from 1215.01 this year and 40 from
            // 1218.01 the year before. The 77 on 1215.02 is not counted.
            EXPECT_EQ(f.stored(3, "TOTAL"), 70);
            EXPECT_EQ(f.stored(11, "TOTAL"), 70);
            EXPECT_EQ(f.stored(12, "TOTAL"), 15);
            EXPECT_EQ(f.stored(10, "TOTAL"), 170);
            EXPECT_EQ(f.stored(1, "TOTAL"), 750);
            EXPECT_EQ(f.stored(15, "TOTAL"), 580);
            EXPECT_EQ(f.stored(19, "TOTAL"), 580);
            // Row 10 sums rows 11 to 14 and 20: 70 + 15 + 0 + 25 + 60 = 170, so row 13 holds
            // nothing here.
            expectFormula(f, 10, { { 11, 1 }, { 12, 1 }, { 13, 1 }, { 14, 1 }, { 20, 1 } });
            expectNoForecast(f);
        } },
    { "RS2020", "RS", 2020,
        [](Anexo3Fixture &f) {
            f.item(Db::Current, 1, "1113.03.1.1.01.00", 9000);
            f.receipt(Db::Current, 1, 1, 100);
            f.item(Db::Current, 2, "1218.00.0.1");
            f.receipt(Db::Current, 2, 2, 50);
            f.item(Db::Current, 3, "9113.03.1.1");
            f.receipt(Db::Current, 3, 3, -10, 1);
            // FUNDEB transfers on source 0031, and a FUNDEB deduction formed from an ICMS share:
            // the same amount in the same month in both parts.
            f.code(Db::Current, "1758.00.0.0", { { "CODRENUMERO", "1758010000" } });
            // The analytic code 1758.01.1.1 points through CODRE_ORIGEM to 1758.00.0.0, which
            // carries the numeric code 1758010000.
            f.code(Db::Current, "1758.01.1.1", { { "TIPO", "A" }, { "CODRE_ORIGEM", "1758.00.0.0" } });
            f.item(Db::Current, 4, "1758.01.1.1", Columns { { "FONCODIGO", "0031" } });
            f.receipt(Db::Current, 4, 4, 70);
            f.code(Db::Current, "9500.00.0.1", { { "TIPO", "A" } });
            f.item(Db::Current, 5, "9500.00.0.1", Columns { { "FONCODIGO", "0031" } });
            f.receipt(Db::Current, 5, 4, 70);
            f.code(Db::Current, "1720.00.0.0", { { "CODRENUMERO", "1720000000" } });
            f.code(Db::Current, "1728.01.1.1", { { "TIPO", "A" }, { "CODRE_ORIGEM", "1720.00.0.0" } });
            f.item(Db::Current, 6, "1728.01.1.1");
            // Item 6 gets two deduction links to 9500.00.0.1, so a join on RECORC_DEDUCOES could
            // repeat the FUNDEB deduction; row 51's 140 rules that out.
            f.db.exec(
                "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (1, 6, '9500.00.0.1', 0)");
            f.db.exec(
                "INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR) VALUES (2, 6, '9500.00.0.1', 0)");
            // FONRO 3110 puts this January receipt in row 53's MES9. The previous exercise's
            // 1718.08.1.1 adds 20 in November, which lands in MES7.
            f.item(Db::Current, 7, "1718.99.0.1", Columns { { "FONRO", 3110 } });
            f.receipt(Db::Current, 7, 1, 30);
            // Source 0032 is not FUNDEB's, so its 1000 stays out of row 51.
            f.item(Db::Current, 8, "1758.01.1.1", Columns { { "FONCODIGO", "0032" } }); // another source
            f.receipt(Db::Current, 8, 4, 1000);
            f.item(Db::Previous, 1, "1113.03.1.1.01.00");
            f.receipt(Db::Previous, 1, 12, 200);
            f.item(Db::Previous, 2, "1718.08.1.1");
            f.receipt(Db::Previous, 2, 11, 20);
        },
        [](Anexo3Fixture &f) {
            // Row 5 holds item 1's 100 of January and 200 of the previous December.
            EXPECT_EQ(f.stored(5, "TOTAL"), 300);
            EXPECT_EQ(f.stored(3, "TOTAL"), 350);
            EXPECT_EQ(f.stored(1, "TOTAL"), 1470);
            // Row 2's MES11 is the March deduction, negative as received.
            EXPECT_EQ(f.stored(2, "MES11"), -10);
            EXPECT_EQ(f.stored(51, "MES12"), 140); // both parts, once each
            EXPECT_EQ(f.stored(53, "MES9"), 30);
            EXPECT_EQ(f.stored(53, "MES7"), 20);
            // Row 50 is rows 1 and 2 less row 3, row 52 is row 50 less row 51, and row 54 is row
            // 52 less row 53.
            expectFormula(f, 50, { { 1, 1 }, { 2, 1 }, { 3, -1 } });
            expectFormula(f, 52, { { 50, 1 }, { 51, -1 } });
            expectFormula(f, 54, { { 52, 1 }, { 53, -1 } });
            expectNoForecast(f);
        } },
    { "RS2022", "RS", 2022,
        [](Anexo3Fixture &f) {
            f.item(Db::Current, 1, "1113.03.1.1.01.00");
            f.receipt(Db::Current, 1, 1, 100);
            // FONRO 3120 also counts in row 53, giving its 40.
            f.item(Db::Current, 2, "1718.99.0.1", Columns { { "FONRO", 3120 } });
            f.receipt(Db::Current, 2, 2, 40);
            f.item(Db::Previous, 1, "1113.03.1.1.01.00");
            f.receipt(Db::Previous, 1, 12, 200);
        },
        [](Anexo3Fixture &f) {
            // The executive's IRRF counts only in the previous exercise's months.
            EXPECT_EQ(f.stored(5, "MES9"), 0);
            // Row 5's 200 is the previous December only, while January's 100 still counts in row
            // 1: 100 + 40 + 200 = 340.
            EXPECT_EQ(f.stored(5, "TOTAL"), 200);
            EXPECT_EQ(f.stored(53, "TOTAL"), 40);
            EXPECT_EQ(f.stored(1, "TOTAL"), 340);
            expectFormula(f, 52, { { 50, 1 }, { 51, -1 } });
            expectFormula(f, 54, { { 52, 1 }, { 53, -1 } });
        } },
    { "RO2019", "RO", 2019,
        [](Anexo3Fixture &f) {
            // Both PARAMSTN flags are on, so rows 29 and 30 are both computed.
            f.parameters(Db::Current, { { "IRRF", "S" }, { "PACS", "S" } });
            // The previous exercise's personnel list is stored under the RO name, listing group
            // 001.
            f.bindingList(Db::Previous, "DESPSA_PESSOAL_RO.XML", "001");
            f.item(Db::Current, 1, "1113.03.1.1", 1000);
            f.receipt(Db::Current, 1, 1, 100);
            // This exercise's PACS receipts are chosen by source: FONCODIGO 07 with FONRO 9
            // counts, FONRO 12 does not, so row 30 gets 50 and not 55.
            f.item(Db::Current, 2, "1700.00.0.1", Columns { { "FONCODIGO", "07" }, { "FONRO", 9 } });
            f.receipt(Db::Current, 2, 2, 50);
            f.item(Db::Current, 3, "1700.00.0.2", Columns { { "FONCODIGO", "07" }, { "FONRO", 12 } });
            f.receipt(Db::Current, 3, 2, 5);
            f.item(Db::Current, 4, "9500.00.0.1");
            // The FUNDEB deduction deducts from item 2, yet lands in row 28 as 30 in March.
            f.receipt(Db::Current, 4, 3, -30, 2);
            f.item(Db::Previous, 1, "1113.03.1.1");
            f.receipt(Db::Previous, 1, 12, 200);
            // In the previous exercise, the list stored there chooses instead: VINGRUPO 001 is
            // listed and 002 is not, so only the 40 reaches row 30's MES7.
            f.item(
                Db::Previous, 2, "1700.00.0.1", Columns { { "VINGRUPO", "001" }, { "VINCODIGO", "0001" } });
            f.receipt(Db::Previous, 2, 11, 40);
            f.item(
                Db::Previous, 3, "1700.00.0.2", Columns { { "VINGRUPO", "002" }, { "VINCODIGO", "0001" } });
            f.receipt(Db::Previous, 3, 11, 4);
        },
        [](Anexo3Fixture &f) {
            EXPECT_EQ(f.stored(29, "TOTAL"), 300);
            // Row 29 carries item 1's forecast of 1000 in DOT_ATUAL, and this case does not call
            // expectNoForecast.
            EXPECT_EQ(f.stored(29, "DOT_ATUAL"), 1000);
            EXPECT_EQ(f.stored(30, "MES10"), 50);
            EXPECT_EQ(f.stored(30, "MES7"), 40);
            EXPECT_EQ(f.stored(30, "TOTAL"), 90);
            EXPECT_EQ(f.stored(28, "MES11"), 30); // negated
            // Row 25 is the deductions 30 + 300 + 90 = 420, rows 26 and 27 holding nothing.
            EXPECT_EQ(f.stored(25, "TOTAL"), 420);
            expectFormula(f, 31, { { 1, 1 }, { 25, -1 } });
        } },
    { "RO2021", "RO", 2021,
        [](Anexo3Fixture &f) {
            // With PACS_RE_DESP 'D', row 30 comes from liquidations of personnel commitments on
            // PACS allocations. IRRF 'N' leaves row 29 at 0.
            f.parameters(Db::Current, { { "IRRF", "N" }, { "PACS", "S" }, { "PACS_RE_DESP", "D" } });
            // Both databases get the same allocations and commitments, dated in their own year, so
            // each month can be traced in either window.
            for (const Db db : { Db::Current, Db::Previous }) {
                Connection &c = f.connection(db);
                const int year = db == Db::Current ? 2021 : 2020;
                // Personnel allocations on a PACS source and on another one.
                c.exec("INSERT INTO DESDIS (FICHA, EXTRA, FONCODIGO, FONRO, DOTAC) VALUES (1, 'N', '07', 9, "
                       "1000)");
                c.exec("INSERT INTO DESDIS (FICHA, EXTRA, FONCODIGO, FONRO, DOTAC) VALUES (2, 'N', '07', 12, "
                       "500)");
                // Adds a commitment to DESPES with type TPEM, element CATEC and amount VADEM,
                // dated 2 January. `annuls` fills PKEMPA with the commitment it annuls and is null
                // by default.
                const auto commitment = [&](int pkemp, int ficha, const char *type, const char *catec,
                                            double amount, QVariant annuls = {}) {
                    c.exec("INSERT INTO DESPES (PKEMP, FICHA, TPEM, CATEC, VADEM, PKEMPA, DATAE) VALUES (?, "
                           "?, ?, ?, ?, ?, ?)",
                        { pkemp, ficha, type, catec, amount, annuls, QDate(year, 1, 2) });
                };
                // Adds a liquidation to DESSUB for that commitment on the 15th of `month`, with
                // NUMSUB reusing the month number.
                const auto liquidation = [&](int pkemp, int month, double amount) {
                    c.exec("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, ?, ?, ?)",
                        { pkemp, month, QDate(year, month, 15), amount });
                };
                // Only commitment 1's previous December 500 reaches row 30. The previous January
                // is before the window, the current January is not counted, and the current
                // December falls after April.
                commitment(1, 1, "OR", "3.1.90.11.00", 900);
                liquidation(1, 12, 500);
                liquidation(1, 1, 300);
                commitment(2, 2, "OR", "3.1.90.11.00", 900); // another source
                liquidation(2, 12, 77);
                commitment(3, 1, "OR", "3.3.90.39.00", 900); // not personnel
                liquidation(3, 12, 66);
                commitment(4, 1, "RD", "3.1.90.11.00", 900); // left out
                liquidation(4, 12, 55);
                // The annulment's -44 liquidation stays out too, since row 30's total is 500.
                commitment(5, 1, "OR", "3.1.90.11.00", -50, 4); // annuls a "RD" one
                liquidation(5, 12, -44);
            }
        },
        [](Anexo3Fixture &f) {
            EXPECT_EQ(f.stored(30, "MES8"), 500);
            EXPECT_EQ(f.stored(30, "MES9"), 0); // January of the exercise: not counted
            EXPECT_EQ(f.stored(30, "TOTAL"), 500);
            EXPECT_EQ(f.stored(29, "TOTAL"), 0);
            expectFormula(f, 25, { { 26, 1 }, { 27, 1 }, { 28, 1 }, { 29, 1 }, { 30, 1 } });
            expectFormula(f, 35, { { 33, 1 }, { 34, -1 } });
        } },
    // 2022: RO's 2021 set with the national 2022 conditions. The exercise's taxes in the 2022
    // structure land in their own rows only (not again in the other taxes), its compensation
    // is deducted; the previous exercise's months read as the 2021 statement read its own,
    // without the IRRF and PACS deductions that ended in 2021.
    { "RO2022", "RO", 2022,
        [](Anexo3Fixture &f) {
            f.parameters(Db::Current, { { "IRRF", "S" }, { "PACS", "S" } });
            f.item(Db::Current, 1, "1112.50.0.1", 1000); // IPTU
            f.receipt(Db::Current, 1, 1, 100);
            f.item(Db::Current, 2, "1113.03.1.1"); // IRRF
            f.receipt(Db::Current, 2, 2, 30);
            f.item(Db::Current, 3, "1999.03.0.1"); // compensation between regimes
            f.receipt(Db::Current, 3, 3, 20);
            // The sixth argument is COMPFR. '3110' marks this receipt as an individual amendment:
            // it appears in row 32 and also among the other transfers in row 23.
            f.item(Db::Current, 4, "1710.00.0.1", 0, 1, "3110"); // individual amendments
            f.receipt(Db::Current, 4, 4, 15);
            f.item(Db::Previous, 1, "1118.01.1.1"); // IPTU in the 2020 structure
            f.receipt(Db::Previous, 1, 12, 50);
            f.item(Db::Previous, 2, "1113.03.1.1");
            f.receipt(Db::Previous, 2, 11, 40);
            // A previous-year PACS receipt chosen by source 07/9; it is counted in row 23, and row
            // 30 stays at 0.
            f.item(Db::Previous, 3, "1700.00.0.1", Columns { { "FONCODIGO", "07" }, { "FONRO", 9 } });
            f.receipt(Db::Previous, 3, 12, 25);
        },
        [](Anexo3Fixture &f) {
            // IPTU's January 100 in MES9 and the previous December's 50 in MES8, both in row 3
            // although their codes differ.
            EXPECT_EQ(f.stored(3, "MES9"), 100);
            EXPECT_EQ(f.stored(3, "MES8"), 50);
            EXPECT_EQ(f.stored(3, "DOT_ATUAL"), 1000);
            EXPECT_EQ(f.stored(7, "TOTAL"), 0);
            // Row 6 is IRRF: 30 this year and 40 the year before.
            EXPECT_EQ(f.stored(6, "TOTAL"), 70);
            EXPECT_EQ(f.stored(24, "TOTAL"), 20);
            EXPECT_EQ(f.stored(27, "TOTAL"), 20);
            EXPECT_EQ(f.stored(29, "TOTAL"), 0);
            EXPECT_EQ(f.stored(30, "TOTAL"), 0);
            EXPECT_EQ(f.stored(32, "TOTAL"), 15);
            EXPECT_EQ(f.stored(23, "TOTAL"), 40); // the PACS receipt and the amendments: other transfers
            // Row 1 is 280. Row 25 holds the 20 of compensation also seen in row 27, so row 31 =
            // 280 - 20 = 260.
            EXPECT_EQ(f.stored(1, "TOTAL"), 100 + 50 + 70 + 20 + 40);
            expectFormula(f, 31, { { 1, 1 }, { 25, -1 } });
            EXPECT_EQ(f.stored(31, "TOTAL"), 260);
            expectFormula(f, 33, { { 31, 1 }, { 32, -1 } });
            expectFormula(f, 35, { { 33, 1 }, { 34, -1 } });
        } },
    { "GO2022", "GO", 2022,
        [](Anexo3Fixture &f) {
            // Fichas 1 to 8, each with a forecast of 1000 and a receipt of 10 times its ficha
            // number in the given month. For example, 1500.00.0.1 is ficha 5, receiving 50 in
            // January.
            const std::pair<const char *, int> items[] = { { "1112.50.0.1", 1 }, { "1200.00.0.1", 2 },
                { "1300.00.0.1", 3 }, { "1400.00.0.1", 4 }, { "1500.00.0.1", 1 }, { "1600.00.0.1", 1 },
                { "1711.51.0.1", 2 }, { "1900.00.0.1", 3 } };
            int ficha = 0;
            for (const auto &[codre, month] : items) {
                ++ficha;
                f.item(Db::Current, ficha, codre, 1000.0 * ficha);
                f.receipt(Db::Current, ficha, month, 10.0 * ficha);
            }
            f.item(Db::Current, 20, "9500.00.0.1");
            // FUNDEB deduction of 70 in February, deducting from ficha 7, shown negated in row
            // 26's MES10.
            f.receipt(Db::Current, 20, 2, -70, 7);
            // Transfers on source 80 land in row 28 and those on source 82 in row 30.
            f.item(Db::Current, 21, "1710.00.0.1", Columns { { "FONCODIGO", "80" } });
            f.receipt(Db::Current, 21, 3, 15);
            f.item(Db::Current, 22, "1710.00.0.2", Columns { { "FONCODIGO", "82" } });
            f.receipt(Db::Current, 22, 4, 8);
            f.item(Db::Previous, 1, "1118.01.1.1");
            f.receipt(Db::Previous, 1, 12, 200);
        },
        [](Anexo3Fixture &f) {
            // Row 3 is IPTU's 10 in January plus the previous December's 200 under the 2020 code.
            // DOT_ATUAL holds item 1's 1000, since the previous item has no forecast.
            EXPECT_EQ(f.stored(3, "TOTAL"), 210);
            EXPECT_EQ(f.stored(3, "DOT_ATUAL"), 1000);
            EXPECT_EQ(f.stored(26, "MES10"), 70); // negated
            EXPECT_EQ(f.stored(28, "TOTAL"), 15);
            EXPECT_EQ(f.stored(30, "TOTAL"), 8);
            expectFormula(f, 1,
                { { 2, 1 }, { 8, 1 }, { 9, 1 }, { 10, 1 }, { 11, 1 }, { 12, 1 }, { 13, 1 }, { 22, 1 } });
            // The formula would also hold with every row at zero; a positive total shows the
            // receipts reached row 1.
            EXPECT_GT(f.stored(1, "TOTAL"), 0);
            expectFormula(f, 27, { { 1, 1 }, { 23, -1 } });
            expectFormula(f, 31, { { 29, 1 }, { 30, -1 } });
        } },
    { "PI2020", "PI", 2020,
        [](Anexo3Fixture &f) {
            f.bindingList(Db::Current, "DESPSA_PESSOAL_PI.XML", "001");
            // Group 001 is in the list and 002 is not, so the 7 stays out of row 29.
            f.item(Db::Current, 1, "1700.00.0.1", Columns { { "VINGRUPO", "001" }, { "VINCODIGO", "0001" } });
            f.receipt(Db::Current, 1, 1, 100);
            f.item(Db::Current, 2, "1700.00.0.2", Columns { { "VINGRUPO", "002" }, { "VINCODIGO", "0001" } });
            f.receipt(Db::Current, 2, 1, 7);
            f.item(Db::Current, 3, "9170.00.0.1");
            // An ordinary deduction on item 1 lowers row 29 itself (MES10 -10), while the FUNDEB
            // one is shown negated in row 28.
            f.receipt(Db::Current, 3, 2, -10, 1);
            f.item(Db::Current, 4, "9500.00.0.1");
            f.receipt(Db::Current, 4, 3, -40, 1);
            f.item(
                Db::Previous, 1, "1700.00.0.1", Columns { { "VINGRUPO", "001" }, { "VINCODIGO", "0001" } });
            f.receipt(Db::Previous, 1, 12, 200);
        },
        [](Anexo3Fixture &f) {
            EXPECT_EQ(f.stored(29, "MES9"), 100);
            EXPECT_EQ(f.stored(29, "MES10"), -10);
            EXPECT_EQ(f.stored(29, "MES8"), 200);
            // Row 29 = 100 - 10 + 200 = 290.
            EXPECT_EQ(f.stored(29, "TOTAL"), 290);
            EXPECT_EQ(f.stored(28, "TOTAL"), 40); // negated
            expectFormula(f, 30, { { 1, 1 }, { 25, -1 } });
            expectFormula(f, 34, { { 32, 1 }, { 33, -1 } });
        } },
    { "PI2022", "PI", 2022,
        [](Anexo3Fixture &f) {
            f.bindingList(Db::Current, "DESPSA_PESSOAL_PI.XML", "001");
            f.bindingList(Db::Previous, "DESPSA_PESSOAL_PI.XML", "001"); // under the PI name only
            f.item(Db::Current, 1, "1112.50.0.1"); // IPTU in the 2022 structure
            f.receipt(Db::Current, 1, 1, 100);
            f.item(Db::Current, 2, "1700.00.0.1", Columns { { "VINGRUPO", "001" }, { "VINCODIGO", "0001" } });
            f.receipt(Db::Current, 2, 4, 60);
            f.item(Db::Previous, 1, "1118.01.1.1"); // and in the 2020 one
            f.receipt(Db::Previous, 1, 12, 50);
        },
        [](Anexo3Fixture &f) {
            // Row 3 = 100 in the 2022 structure + 50 in the 2020 one; row 29 is the April 60 bound
            // through group 001.
            EXPECT_EQ(f.stored(3, "TOTAL"), 150);
            EXPECT_EQ(f.stored(29, "TOTAL"), 60);
            expectFormula(f, 30, { { 1, 1 }, { 25, -1 } });
        } },
};

class Anexo3StateLayout : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(Anexo3StateLayout, ComputesAndStores)
{
    const StateCase &c = GetParam();
    Anexo3Fixture f(c.year);
    // The state is set before annex() builds the module.
    f.setState(QString::fromLatin1(c.state));
    f.layout = QStringLiteral("N");
    c.entries(f);
    auto annex = f.annex();
    // Errors and prompter texts are both shown on failure, because a refused run reports only
    // through the prompter.
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false))
        << f.errors.join(u'\n').toStdString() << f.prompter.texts().join(u'\n').toStdString();
    EXPECT_TRUE(f.errors.isEmpty());
    // Every row of the layout's catalogue is stored once, with the month header.
    const SqlRows rows
        = f.db.query(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT CODIGO) FROM ANEXO_RREO_03 "
                                    "WHERE LAYOUT_STN = 'N' AND MES = '04'"));
    // Both the row count and the count of distinct codes must equal the work table's rows, so no
    // code is stored twice.
    EXPECT_EQ(rows.value(0, 0).toInt(), annex->workTable().rowCount());
    EXPECT_EQ(rows.value(0, 1).toInt(), annex->workTable().rowCount());
    // Anexo3RclRows::of must know every state and year in kCases, or the assertion stops that
    // case.
    const auto rcl = Anexo3RclRows::of(c.year, QStringLiteral("N"), QString::fromLatin1(c.state));
    ASSERT_TRUE(rcl);
    EXPECT_NE(f.stored(rcl->rcl, "TOTAL"), -999999.0);
    c.check(f);
}

// Names each instance after StateCase::name, e.g.
// Cases/Anexo3StateLayout.ComputesAndStores/SP2019.
INSTANTIATE_TEST_SUITE_P(Cases, Anexo3StateLayout, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<StateCase> &param) { return std::string(param.param.name); });

// A run that cannot be made is refused before anything stored is touched.
TEST(Anexo3StateRefusals, RefusedBeforeDeleting)
{
    struct Case
    {
        const char *state;
        int year;
        const char *message;
    };
    // PI 2021 without a list asks for the PACS/PSF binding, while MG 2021 and MA 2022 have no
    // annex that year. Each message is checked by its start only.
    const Case cases[] = {
        { "PI", 2021,
            "Por favor, informar os vinculos (Grupo e Código) do PAC/PSF para a geração do layout do Piauí" },
        { "MG", 2021, "O ANEXO III do RREO não está disponível para o exercício de 2021" },
        { "MA", 2022, "O ANEXO III do RREO não está disponível para o exercício de 2022" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        Anexo3Fixture f(c.year);
        f.setState(QString::fromLatin1(c.state));
        f.layout = QStringLiteral("N");
        // A stored row with TOTAL 123, which must still hold 123 after the refused run.
        f.db.exec("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, FILTRO, TOTAL) "
                  "VALUES (1, '04', ?, 'N', 'RECEITA', 'SQL', 123)",
            { QString::number(c.year) });
        auto annex = f.annex();
        EXPECT_FALSE(annex->CALCULA_ANEXO3(false, QString(), false));
        // Exactly one prompt per refusal, and CALCULA_ANEXO3 returns false.
        ASSERT_EQ(f.prompter.texts().size(), 1);
        EXPECT_TRUE(f.prompter.texts().first().startsWith(QString::fromUtf8(c.message)))
            << f.prompter.texts().first().toStdString();
        EXPECT_EQ(f.stored(1, "TOTAL"), 123);
    }
}

// PI's previous-exercise list: under the RO name, else under the PI name; with neither the
// run is refused naming that exercise.
TEST(Anexo3StateRefusals, PiPreviousList)
{
    // The empty name stands for a previous database with no list at all.
    for (const char *previousName : { "DESPSA_PESSOAL_RO.XML", "DESPSA_PESSOAL_PI.XML", "" }) {
        SCOPED_TRACE(previousName);
        Anexo3Fixture f(2019);
        f.setState(QStringLiteral("PI"));
        f.layout = QStringLiteral("N");
        f.bindingList(Db::Current, "DESPSA_PESSOAL_PI.XML", "001");
        if (*previousName)
            f.bindingList(Db::Previous, QString::fromLatin1(previousName), "002");
        // The previous December's 200 is bound through group 002, the group in the previous
        // database's list, not the current list's 001; the 9 under 001 stays out.
        f.item(Db::Previous, 1, "1700.00.0.1", Columns { { "VINGRUPO", "002" }, { "VINCODIGO", "0001" } });
        f.receipt(Db::Previous, 1, 12, 200);
        f.item(Db::Previous, 2, "1700.00.0.2", Columns { { "VINGRUPO", "001" }, { "VINCODIGO", "0001" } });
        f.receipt(Db::Previous, 2, 12, 9);
        auto annex = f.annex();
        const bool ok = annex->CALCULA_ANEXO3(false, QString(), false);
        if (*previousName) {
            ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
            EXPECT_EQ(f.stored(29, "MES8"), 200);
        } else {
            EXPECT_FALSE(ok);
            ASSERT_EQ(f.prompter.texts().size(), 1);
            // The refusal names the previous base, 2018 for a 2019 run, and comes as a prompt,
            // with no error recorded.
            EXPECT_TRUE(f.prompter.texts().first().contains(QStringLiteral("na base de 2018")));
            EXPECT_TRUE(f.errors.isEmpty());
        }
    }
}

// A list created and not filled in binds nothing (MontaFiltroLike of an empty list would
// take every item with a binding).
TEST(Anexo3StateRefusals, UnfilledPiListBindsNothing)
{
    Anexo3Fixture f(2021);
    f.setState(QStringLiteral("PI"));
    f.layout = QStringLiteral("N");
    // CRIA_XML_PI leaves CONTAS empty, so the list binds nothing, and the receipt bound to group
    // 001 lands among the other transfers (row 23) instead of row 29.
    f.annex()->CRIA_XML_PI();
    f.item(Db::Current, 1, "1700.00.0.1", Columns { { "VINGRUPO", "001" }, { "VINCODIGO", "0001" } });
    f.receipt(Db::Current, 1, 1, 100);
    // A new module from annex() reads the list as stored.
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.stored(29, "TOTAL"), 0);
    EXPECT_EQ(f.stored(23, "TOTAL"), 100);
}

} // namespace
} // namespace vqt

/*
 * Runs annex 4 for 2022 on one budget line with a commitment, one revenue line with a receipt and
 * one ledger entry. It then checks that each value lands in the accumulated column of its
 * catalogue section.
 */
#include "anexo4_fixture.h"
#include "annexes/rreo/anexo4_catalogue.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo4Fixture;
using C = Anexo4Catalogue;

TEST(Anexo4Run, Smoke2022)
{
    Anexo4Fixture f(2022);
    auto &r = f.rows;
    const int line = r.budgetLine({ .empresa = 8, .catec = "3.1.90.01.00", .catecStn = "3.1.90.01.00", .fonteStn = "1.800", .dotac = 1000 });
    r.commitment({ .ficha = line, .date = QDate(2022, 2, 1), .amount = 300, .catecStn = "3.1.90.01.01", .liquidated = 250, .paid = 100 });
    const int rev = r.revenueLine({ .codre = "1215.01.1.1", .empresa = 8, .fonteStn = "1.800", .totor = 5000 });
    r.receipt(rev, QDate(2022, 4, 10), 1234.56);
    r.ledgerEntry({ .balco = "451320205", .date = QDate(2022, 3, 5), .credit = 900, .ug = 8, .fonteStn = "1.800" });
    auto annex = f.annex(2);
    // EXPECT rather than ASSERT, so the stored values below are still checked when the run returns
    // false. The collected errors are printed one per line.
    EXPECT_TRUE(annex->CALCULA_ANEXO4(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.stored(C::kReceita, "P", 3, "ACUMULADA"), 1234.56);
    // The commitment's amount (300) is stored, not its liquidated 250 or paid 100.
    EXPECT_EQ(f.stored(C::kDespesa, "P", 2, "DEMP_ACUMULADA"), 300);
    EXPECT_EQ(f.stored(C::kAporte, "P", 1, "ACUMULADA"), 900);
}

} // namespace
} // namespace vqt

// The net current revenue as the RGF annexes read it from RREO annex 3's stored rows: which
// stored rows count as the month, what a computed month does to them, and the amendment
// deductions the personnel limits take from it.
#include "annexes/rgf/anexo01/rgf1_fixture.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/rgf/rgf_rcl.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Rgf1Fixture;
using RclDb = Rgf1Fixture::Db;

int rclRowCount(Rgf1Fixture &f, const QString &where)
{
    return f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE ") + where).value(0, 0).toInt();
}

// A month stored without a section (rows an older program wrote) is a stored month: RGF
// annex 1 reads it and computes nothing beside it. Computing the month again replaces those
// rows, never adds a second set, and keeps the user's typed transfers.
TEST(RgfRclStoredMonth, RowsWithoutSectionAreFoundAndAComputedMonthReplacesThem)
{
    Rgf1Fixture f(2022);
    f.paid(RclDb::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100 });
    for (const int code : { 1, 29 }) {
        f.rreo3Row({ { "CODIGO", code }, { "MES", "04" }, { "ANO", "2022" }, { "LAYOUT_STN", "S" },
            { "FILTRO", "SOMA" }, { "TOTAL", 5000 } });
    }
    f.rreo3Row({ { "CODIGO", 1 }, { "MES", "04" }, { "ANO", "2022" }, { "LAYOUT_STN", "S" },
        { "TIPO_RELATORIO", "TRANSF" }, { "MES12", 7 } });
    const QString month = QStringLiteral("MES = '04' AND ANO = '2022' AND LAYOUT_STN = 'S'");

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(rclRowCount(f, month), 3);
    EXPECT_EQ(f.stored(17, "VALOR"), 5000);
    EXPECT_EQ(f.stored(21, "PERC1"), 2);

    const int iptu = f.current->revenueLine({ .codre = "1112.50.0.1" });
    f.current->receipt(iptu, QDate(2022, 2, 10), 800);
    AnnexServices services;
    services.prompter = &f.prompter;
    services.showError = [&f](const QString &message) { f.errors << message; };
    RgfRcl rcl(f.db.connection(), f.db.previous(), services);
    ASSERT_TRUE(rcl.compute(QStringLiteral("04"), QStringLiteral("S"))) << f.errors.join('\n').toStdString();
    EXPECT_EQ(rclRowCount(f, month + QStringLiteral(" AND TIPO_RELATORIO IS NULL")), 0);
    EXPECT_EQ(rclRowCount(f, month + QStringLiteral(" AND CODIGO = 29")), 1);
    EXPECT_EQ(rclRowCount(f, month + QStringLiteral(" AND TIPO_RELATORIO = 'TRANSF'")), 1);
    EXPECT_EQ(rcl.value(29, QStringLiteral("TOTAL"), "04", "2022", "S", 1), 800);

    // Found now as any computed month: a second look computes nothing more.
    ASSERT_TRUE(rcl.ensure(QStringLiteral("04"), QStringLiteral("S")));
    EXPECT_EQ(rclRowCount(f, month + QStringLiteral(" AND CODIGO = 29")), 1);
}

// RO's layout of 2022: a month RREO annex 3 lacks is computed in that layout, and its RCL
// (code 31) is the one the limits take.
TEST(RgfRclStoredMonth, Rondonia2022ComputesAMissingMonth)
{
    Rgf1Fixture f(2022, true, 1, "RO");
    f.layout = "N";
    f.paid(RclDb::Current, { .nature = "3.1.90.11.01", .month = 2, .amount = 150 });
    f.current->receipt(f.current->revenueLine({ .codre = "1112.50.0.1" }), QDate(2022, 1, 10), 1000);
    f.previous->receipt(f.previous->revenueLine({ .codre = "1118.01.1.1" }), QDate(2021, 12, 10), 500);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    const QString month = QStringLiteral("MES = '04' AND ANO = '2022' AND LAYOUT_STN = 'N'");
    EXPECT_EQ(rclRowCount(f, month), rclRowCount(f, month + QStringLiteral(" AND CODIGO <= 35")));
    EXPECT_EQ(f.db.query("SELECT TOTAL FROM ANEXO_RREO_03 WHERE CODIGO = 31 AND " + month).value(0, 0).toDouble(),
        1500);
    EXPECT_EQ(f.stored(20, "VALOR"), 1500);
    EXPECT_EQ(f.stored(23, "VALOR"), 1500);
    EXPECT_EQ(f.stored(24, "PERC1"), 10);
}

// 2019: the individual amendments are the receipts on 1718.08 in both exercises (the previous
// one's source complement 3110 is not yet the mark), deducted from the RCL of the limits.
TEST(RgfRclAmendments, National2019TakesAccount171808FromBothExercises)
{
    Rgf1Fixture f(2019);
    f.storedRcl("04", 1000);
    f.paid(RclDb::Current, { .nature = "3.1.90.11.01", .month = 2, .amount = 70 });
    f.receipt(RclDb::Current, "1718.08.0.1", QString(), 2, 100);
    f.receipt(RclDb::Previous, "1718.08.0.1", QString(), 6, 200);
    f.receipt(RclDb::Previous, "1718.08.0.1", QString(), 3, 4000); // before the window
    f.receipt(RclDb::Previous, "1719.99.0.1", QStringLiteral("3110"), 6, 999);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.stored(17, "VALOR"), 1000);
    EXPECT_EQ(f.stored(18, "VALOR"), 300);
    EXPECT_EQ(f.stored(19, "VALOR"), 700);
    EXPECT_EQ(f.stored(20, "PERC1"), 10);
    EXPECT_EQ(f.stored(21, "VALOR"), AnnexAmount::percentOf(700, 60));
}

// PI's health-programme deduction takes the commitments of the binding list's codes only: a
// list ending in ";" binds no more than its codes, a list of separators alone binds nothing.
TEST(RgfRclBindingList, EmptyPiecesBindNoCommitment)
{
    const struct
    {
        const char *current;
        const char *previous;
        double deduction;
    } cases[] = {
        { "8000001", "7000002", 150 },
        { "8000001;", "7000002;", 150 },
        { "8000001;;", ";7000002", 150 },
        { ";", ";", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current);
        Rgf1Fixture f(2020, true, 1, "PI");
        f.layout = "N";
        const auto bound = [](const char *grupo, const char *codigo) {
            return QVariantMap { { "VINGRUPO", grupo }, { "VINCODIGO", codigo } };
        };
        f.paid(RclDb::Current, { .nature = "3.1.90.11.01", .month = 3, .amount = 100, .commitment = bound("800", "0001") });
        f.paid(RclDb::Current, { .nature = "3.1.90.11.01", .month = 3, .amount = 10, .commitment = bound("900", "0009") });
        f.paid(RclDb::Previous, { .nature = "3.1.90.11.01", .month = 6, .amount = 50, .commitment = bound("700", "0002") });
        f.paid(RclDb::Previous, { .nature = "3.1.90.11.01", .month = 7, .amount = 5, .commitment = bound("900", "0009") });
        f.rreo3Row({ { "CODIGO", 30 }, { "MES", "04" }, { "ANO", "2020" }, { "LAYOUT_STN", "N" },
            { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", 10000 } });
        f.bindingList(RclDb::Current, "DESPSA_PESSOAL_PI.XML", QString::fromLatin1(c.current));
        f.bindingList(RclDb::Previous, "DESPSA_PESSOAL_RO.XML", QString::fromLatin1(c.previous));
        auto annex = f.annex();
        ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
        EXPECT_EQ(f.stored(3, "TOTAL"), 165);
        EXPECT_EQ(f.stored(16, "TOTAL"), c.deduction);
    }
}

} // namespace
} // namespace vqt

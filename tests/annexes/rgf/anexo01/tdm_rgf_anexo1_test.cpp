#include "rgf1_fixture.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/month_window.h"
#include "annexes/rgf/anexo01/rgf1_conditions.h"
#include "annexes/rgf/anexo01/rgf1_rs.h"
#include "annexes/rgf/anexo01/tdm_monta_anexo_rgf1.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "platform/report/laid_out_report.h"
#include "platform/report/report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/sub_report.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vqt {
namespace {

using test::AccountingRows;
using test::Rgf1Fixture;
using Db = Rgf1Fixture::Db;
using Paid = Rgf1Fixture::Paid;

// Reference month 04 throughout unless said: MES12 April, MES9 January, MES8 December of
// the previous year, MES1 May of it.

// The 2022 national statement: the 2022 conditions in the exercise, the 2021 ones in the
// previous exercise; commitments on both sides of the patterns, of the accrual-date cut of
// row 14 and of the window; the payables of the previous year ("RE").
void national2022(Rgf1Fixture &f)
{
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100 }); // row 3 (3.1.__.11)
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 4, .amount = 200 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 5, .amount = 999 }); // after the window
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 2, .amount = 5000, .extra = "S" }); // not budget
    f.paid(Db::Current, { .nature = "3.1.90.04.15", .month = 1, .amount = 50 }); // row 4 from 2022, not 3
    f.paid(Db::Current, { .nature = "3.1.90.13.01", .month = 2, .amount = 30 }); // row 4
    f.paid(Db::Current, { .nature = "3.1.90.94.01", .month = 3, .amount = 40 }); // rows 3 and 12
    f.paid(Db::Current, { .nature = "3.3.90.34.01", .month = 4, .amount = 10 }); // row 10
    f.paid(Db::Current, // row 14: accrued before the window's first day
        { .nature = "3.1.90.92.50", .month = 4, .amount = 20, .accrual = QDate(2021, 4, 30) });
    f.paid(Db::Current, // accrued inside the window: not an earlier period's expense
        { .nature = "3.1.90.92.50", .month = 4, .amount = 7, .accrual = QDate(2021, 5, 1) });
    f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 2, .amount = 300, .entity = 8 }); // row 7
    f.paid(Db::Current, // rows 7 and 15 (source 800, executive complement)
        { .nature = "3.1.90.01.02", .month = 2, .amount = 70, .entity = 8, .fonte = "1.800", .compfr = "1111" });
    // Payables of 2021 kept on extra-budget allocations: 500 committed, 200 liquidated in 2021.
    f.paid(Db::Current,
        { .nature = "3.1.90.11.01", .month = 12, .amount = 500, .extra = "S", .year = 2021, .liquidated = 200 });

    f.paid(Db::Previous, { .nature = "3.1.90.11.01", .month = 5, .amount = 1000 }); // MES1
    f.paid(Db::Previous, { .nature = "3.1.90.11.01", .month = 12, .amount = 2000 }); // MES8
    f.paid(Db::Previous, { .nature = "3.1.90.11.01", .month = 4, .amount = 7777 }); // before the window
    f.paid(Db::Previous, { .nature = "3.3.90.04.01", .month = 6, .amount = 60 }); // row 3 in 2021 (L3b)
    f.paid(Db::Previous, { .nature = "3.1.90.92.50", .month = 11, .amount = 15, .accrual = QDate(2021, 2, 1) });
    f.paid(Db::Previous, { .nature = "3.1.90.92.50", .month = 11, .amount = 25, .accrual = QDate(2021, 8, 1) });

    f.storedRcl("04", 100000);
    f.receipt(Db::Current, "1719.99.0.1", "3110", 2, 500); // individual amendments
    f.receipt(Db::Previous, "1719.99.0.1", "3110", 6, 200);
    f.receipt(Db::Previous, "1719.99.0.1", "3110", 3, 999); // before the window
    f.receipt(Db::Current, "1719.98.0.1", "3120", 3, 100); // bench amendments
}

TEST(Rgf1, National2022WithThePreviousDatabase)
{
    Rgf1Fixture f(2022);
    national2022(f);
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join('\n').toStdString();

    // Row 3: May, June and December of 2021, January, March and April of 2022.
    const QList<double> row3 { 1000, 60, 0, 0, 0, 0, 0, 2000, 100, 0, 40, 200 };
    for (int position = 1; position <= 12; ++position)
        EXPECT_EQ(f.stored(3, MonthWindow::column(position)), row3.at(position - 1)) << position;
    EXPECT_EQ(f.stored(3, "TOTAL"), 3400);
    EXPECT_EQ(f.stored(3, "RNPROC"), 300);
    EXPECT_EQ(f.stored(4, "TOTAL"), 80);
    EXPECT_EQ(f.stored(7, "TOTAL"), 370);
    EXPECT_EQ(f.stored(10, "MES12"), 10);
    EXPECT_EQ(f.stored(12, "MES11"), 40);
    EXPECT_EQ(f.stored(14, "MES12"), 20);
    EXPECT_EQ(f.stored(14, "MES7"), 15);
    EXPECT_EQ(f.stored(14, "TOTAL"), 35);
    EXPECT_EQ(f.stored(15, "MES10"), 70);

    // Sums: rows 1, 11 and 16 by month, TOTAL and RNPROC.
    EXPECT_EQ(f.stored(1, "TOTAL"), 3860); // 3400 + 80 + 370 + 10
    EXPECT_EQ(f.stored(1, "MES12"), 210);
    EXPECT_EQ(f.stored(1, "RNPROC"), 300);
    EXPECT_EQ(f.stored(11, "TOTAL"), 145); // 40 + 35 + 70
    EXPECT_EQ(f.stored(11, "MES10"), 70);
    EXPECT_EQ(f.stored(16, "TOTAL"), 3715);
    EXPECT_EQ(f.stored(16, "MES12"), 190);
    EXPECT_EQ(f.stored(16, "MES10"), 330); // 30 + 370 - 70
    EXPECT_EQ(f.stored(16, "RNPROC"), 300);
    EXPECT_EQ(f.stored(0, "MES1"), 52021);
    EXPECT_EQ(f.stored(0, "MES12"), 42022);

    // The RCL and its limits: 100000 less 500 + 200 individual and 100 bench amendments.
    EXPECT_EQ(f.stored(17, "VALOR"), 100000);
    EXPECT_EQ(f.stored(18, "VALOR"), 700);
    EXPECT_EQ(f.stored(19, "VALOR"), 100);
    EXPECT_EQ(f.stored(20, "VALOR"), 99200);
    EXPECT_EQ(f.stored(21, "VALOR"), 4015); // row 16's TOTAL + RNPROC
    EXPECT_EQ(f.stored(21, "PERC1"), 4.05);
    EXPECT_EQ(f.stored(22, "VALOR"), 59520);
    EXPECT_EQ(f.stored(22, "PERC1"), 60);
    EXPECT_EQ(f.stored(23, "VALOR"), 56544);
    EXPECT_EQ(f.stored(23, "PERC1"), 57);
    EXPECT_EQ(f.stored(24, "VALOR"), 53568);
    EXPECT_EQ(f.stored(24, "PERC1"), 54);
    const SqlRows nullPerc = f.db.query(QStringLiteral("SELECT PERC1 FROM ANEXO_RGF_01 WHERE CODIGO = 17"));
    EXPECT_TRUE(nullPerc.value(0, 0).isNull());
}

TEST(Rgf1, TypedPreviousRowsReplaceThePreviousDatabase)
{
    Rgf1Fixture f(2022, false);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100 });
    f.storedRcl("04", 1000);
    const auto typed = [&](int code, const QVariantMap &months) {
        QVariantMap row { { "CODIGO", code }, { "MES", "12" }, { "ANO", "2021" }, { "TIPO_ENTIDADE", "C" },
            { "LAYOUT_STN", "S" }, { "TIPO_RELATORIO", "DESPESA" }, { "FILTRO", "SQL" } };
        row.insert(months);
        f.rgf1Row(row);
    };
    typed(3, { { "MES5", 11 }, { "MES12", 22 }, { "MES4", 999 } }); // April is before the window
    typed(18, { { "MES6", 33 } }); // the individual amendments of June 2021
    f.receipt(Db::Current, "1719.99.0.1", "3110", 2, 500);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
    EXPECT_EQ(f.stored(3, "MES1"), 11);
    EXPECT_EQ(f.stored(3, "MES8"), 22);
    EXPECT_EQ(f.stored(3, "MES9"), 100);
    EXPECT_EQ(f.stored(3, "TOTAL"), 133);
    EXPECT_EQ(f.stored(18, "VALOR"), 533);
    // The typed rows are the user's: the run keeps them.
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE ANO = '2021'").value(0, 0).toInt(), 2);
}

TEST(Rgf1, WithoutPreviousExerciseNorTypedRowsTheRunIsRefusedAndKeepsTheStoredRows)
{
    Rgf1Fixture f(2022, false);
    f.rgf1Row({ { "CODIGO", 3 }, { "MES", "04" }, { "ANO", "2022" }, { "TIPO_ENTIDADE", "C" }, { "LAYOUT_STN", "S" },
        { "TOTAL", 123 } });
    auto annex = f.annex();
    EXPECT_FALSE(annex->CALCULA_ANEXO_RGF1(false, false));
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_EQ(f.prompter.texts().first(),
        "A base de 2021, bem como os valores digitados não foram encontrados. Por favor, digite os valores do ano "
        "anterior na aba Digitação -> Digitação para Preenchimento de Dados do Exercício Anterior.");
    EXPECT_EQ(f.stored(3, "TOTAL"), 123);
    EXPECT_EQ(f.storedRows(), 1);
}

TEST(Rgf1, DecemberReadsOnlyTheExercise)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 12, .amount = 200 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 10, .amount = 400, .liquidated = 150 });
    f.paid(Db::Current, // row 14 in December: accrued before 1 January of the exercise
        { .nature = "3.1.90.92.50", .month = 6, .amount = 20, .accrual = QDate(2021, 12, 31) });
    f.paid(Db::Current, { .nature = "3.1.90.92.50", .month = 6, .amount = 7, .accrual = QDate(2022, 1, 1) });
    f.paid(Db::Previous, { .nature = "3.1.90.11.01", .month = 12, .amount = 9999 });
    f.receipt(Db::Previous, "1719.99.0.1", "3110", 12, 888); // no deduction from the previous exercise
    f.receipt(Db::Current, "1719.99.0.1", "3110", 11, 50);
    f.storedRcl("12", 10000);

    auto annex = f.annex("12");
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
    EXPECT_EQ(f.stored(3, "MES1", "12"), 100);
    EXPECT_EQ(f.stored(3, "MES10", "12"), 150);
    EXPECT_EQ(f.stored(3, "MES12", "12"), 200);
    EXPECT_EQ(f.stored(3, "TOTAL", "12"), 450);
    // The payables of December: commitments of the exercise less their liquidations in it.
    EXPECT_EQ(f.stored(3, "RNPROC", "12"), 250);
    EXPECT_EQ(f.stored(14, "TOTAL", "12"), 20);
    EXPECT_EQ(f.stored(0, "MES1", "12"), 12022);
    EXPECT_EQ(f.stored(18, "VALOR", "12"), 50);
}

// The limits and the entity condition of each kind: 100 at the city hall, 10 at the
// chamber and 1 at the pension fund in January.
struct KindCase
{
    QString kind;
    QString entidade;
    QString tipoUG;
    double january;
    double max;
    double prudential;
    double alert;
};

TEST(Rgf1, LimitsAndEntitiesByKind)
{
    const QList<KindCase> cases {
        { "C", {}, {}, 111, 60, 57, 54 },
        { "E", {}, {}, 101, 54, 51.3, 48.6 },
        { "L", {}, {}, 10, 6, 5.7, 5.4 },
        { "UG", "2", "2", 10, 6, 5.7, 5.4 },
        { "UG", "8", "8", 1, 54, 51.3, 48.6 },
    };
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100, .entity = 1 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 10, .entity = 2 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 1, .entity = 8 });
    f.storedRcl("04", 1000.01);
    for (const KindCase &c : cases) {
        SCOPED_TRACE(QString(c.kind + c.entidade).toStdString());
        auto annex = f.annex("04", c.kind, 1, c.entidade, c.tipoUG);
        ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
        const QString scope = c.entidade.isEmpty() ? c.kind : c.entidade;
        EXPECT_EQ(f.stored(3, "MES9", "04", scope), c.january);
        EXPECT_EQ(f.stored(22, "PERC1", "04", scope), c.max);
        EXPECT_EQ(f.stored(23, "PERC1", "04", scope), c.prudential);
        EXPECT_EQ(f.stored(24, "PERC1", "04", scope), c.alert);
        // The limits of the adjusted RCL, each rounded once.
        const double maximum = f.stored(22, "VALOR", "04", scope);
        EXPECT_EQ(maximum, AnnexAmount::percentOf(1000.01, c.max));
        EXPECT_EQ(f.stored(23, "VALOR", "04", scope), AnnexAmount::percentOf(maximum, 95));
        EXPECT_EQ(f.stored(21, "PERC1", "04", scope), AnnexAmount::percentage(c.january, 1000.01));
    }
    EXPECT_EQ(AnnexAmount::percentOf(1000.01, 51.3), 513.01);
    // Each kind keeps its own rows.
    EXPECT_EQ(f.db.query("SELECT COUNT(DISTINCT COALESCE(ENTIDADE, TIPO_ENTIDADE)) FROM ANEXO_RGF_01").value(0, 0).toInt(),
        5);
}

TEST(Rgf1, TheChamberTypesItsRclAndTransfers)
{
    Rgf1Fixture f(2022, true, 2);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 10, .entity = 2 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100, .entity = 1 });
    auto refused = f.annex("04", "C");
    EXPECT_FALSE(refused->CALCULA_ANEXO_RGF1(false, false));
    ASSERT_FALSE(f.prompter.texts().isEmpty());
    EXPECT_EQ(f.prompter.texts().last(),
        "Não Foram encontrados os valores digitados da RCL para a Camara.\r Por favor, digite os valores na aba "
        "Digitação -> Digitação para Preenchimento de Dados do Exercício Anterior.");
    EXPECT_EQ(f.storedRows(), 0);

    f.rreo3Row({ { "CODIGO", 1 }, { "MES", "12" }, { "ANO", "2022" }, { "LAYOUT_STN", "S" },
        { "TIPO_RELATORIO", "RECEITA" }, { "MES4", 5000 }, { "MES3", 7777 } });
    f.rreo3Row({ { "CODIGO", 1 }, { "MES", "12" }, { "ANO", "2022" }, { "LAYOUT_STN", "S" },
        { "TIPO_RELATORIO", "TRANSF" }, { "MES1", 10 }, { "MES2", 20 }, { "MES5", 999 } });
    f.rreo3Row({ { "CODIGO", 1 }, { "MES", "12" }, { "ANO", "2021" }, { "LAYOUT_STN", "S" },
        { "TIPO_RELATORIO", "TRANSF" }, { "MES5", 5 }, { "MES4", 999 } });
    auto annex = f.annex("04", "C");
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
    // The chamber's own commitments and limits, whatever the kind asked.
    EXPECT_EQ(f.stored(3, "MES9"), 10);
    EXPECT_EQ(f.stored(22, "PERC1"), 6);
    EXPECT_EQ(f.stored(17, "VALOR"), 5000);
    EXPECT_EQ(f.stored(18, "VALOR"), 35);
    EXPECT_EQ(f.stored(20, "VALOR"), 4965);
    // Annex 3 was not computed for the chamber.
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '04'").value(0, 0).toInt(), 0);
}

TEST(Rgf1, AMissingRclMonthComputesAnnex3InReais)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 1000 });
    const int iptu = f.current->revenueLine({ .codre = "1112.50.0.1" });
    f.current->receipt(iptu, QDate(2022, 1, 10), 12345.67);
    auto annex = f.annex("04", "C", 1000);
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    const double rcl = f.db.query("SELECT TOTAL FROM ANEXO_RREO_03 WHERE CODIGO = 29 AND MES = '04' AND ANO = '2022' "
                                  "AND LAYOUT_STN = 'S'")
                           .value(0, 0)
                           .toDouble();
    EXPECT_EQ(rcl, 12345.67); // annex 3 in R$ 1, for the court export
    EXPECT_EQ(f.stored(17, "VALOR"), 12.35); // the RGF in thousands
    EXPECT_EQ(f.stored(3, "MES9"), 1);
}

TEST(Rgf1, Annex3RefusingItsMonthKeepsTheStoredRows)
{
    Rgf1Fixture f(2022, false);
    f.rgf1Row({ { "CODIGO", 3 }, { "MES", "12" }, { "ANO", "2021" }, { "TIPO_ENTIDADE", "C" }, { "LAYOUT_STN", "S" },
        { "MES5", 1 } });
    f.rgf1Row({ { "CODIGO", 3 }, { "MES", "04" }, { "ANO", "2022" }, { "TIPO_ENTIDADE", "C" }, { "LAYOUT_STN", "S" },
        { "TOTAL", 123 } });
    auto annex = f.annex();
    EXPECT_FALSE(annex->CALCULA_ANEXO_RGF1(false, false));
    // Annex 3's own refusal, told once; no error on top of it.
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_TRUE(f.prompter.texts().first().contains("DO ANEXO III")) << f.prompter.texts().first().toStdString();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join('\n').toStdString();
    EXPECT_EQ(f.stored(3, "TOTAL"), 123);
}

// 2019: the previous exercise's older classification; 3.1.90.92.13 is an employer's
// contribution (row 4), not a salary (row 3).
TEST(Rgf1, National2019PreviousExerciseClassification)
{
    Rgf1Fixture f(2019);
    f.paid(Db::Previous, { .nature = "3.1.90.92.13", .month = 6, .amount = 13 });
    f.paid(Db::Previous, { .nature = "3.1.90.92.99", .month = 6, .amount = 99 }); // row 3 (3.1.__.92)
    f.paid(Db::Current, { .nature = "3.1.90.92.13", .month = 2, .amount = 3 });
    f.storedRcl("04", 1000);
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
    EXPECT_EQ(f.stored(4, "MES2"), 13);
    EXPECT_EQ(f.stored(4, "MES10"), 3);
    EXPECT_EQ(f.stored(3, "MES2"), 99);
    EXPECT_EQ(f.stored(3, "TOTAL"), 99);
    EXPECT_EQ(f.stored(20, "PERC1"), AnnexAmount::percentage(f.stored(16, "TOTAL"), 1000)); // 2019's DTP row
    EXPECT_EQ(f.stored(21, "PERC1"), 60);
}

// Every year's statements run on both databases, for every kind (their texts differ by
// year: the payables' aliases, the 2021 cut, the 2022 entity conditions).
TEST(Rgf1, EveryYearAndKindRuns)
{
    for (const int year : { 2019, 2020, 2021, 2022 }) {
        Rgf1Fixture f(year);
        f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 3, .amount = 7, .entity = 1 });
        f.paid(Db::Previous, { .nature = "3.1.90.01.01", .month = 9, .amount = 5, .entity = 1 });
        f.storedRcl("04", 1000);
        for (const QString kind : { "C", "E", "L", "UG" }) {
            SCOPED_TRACE(QString(QString::number(year) + kind).toStdString());
            auto annex = f.annex("04", kind, 1, kind == "UG" ? "1" : QString(), kind == "UG" ? "1" : QString());
            ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
            const QString scope = kind == "UG" ? "1" : kind;
            EXPECT_EQ(f.stored(7, "TOTAL", "04", scope), kind == "L" ? 0 : 12);
            EXPECT_EQ(f.stored(16, "TOTAL", "04", scope), kind == "L" ? 0 : 12);
        }
    }
}

// 2022, legislative: rows 7, 8 and 15 select the chamber and the pension fund's commitments
// for the chamber's servants by entity type and complement, and add the executed amounts.
TEST(Rgf1, Legislative2022PensionFundAndExecutedAmounts)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 1, .amount = 10, .entity = 2 });
    f.paid(Db::Current,
        { .nature = "3.1.90.01.01", .month = 1, .amount = 20, .entity = 8, .fonte = "1.800", .compfr = "1121" });
    f.paid(Db::Current,
        { .nature = "3.1.90.01.01", .month = 1, .amount = 40, .entity = 8, .fonte = "1.800", .compfr = "1111" });
    f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 1, .amount = 80, .entity = 1 });
    f.current->insert("ANEXO_RGF_01_EXECUTADA",
        { { "CODIGO", 7 }, { "MES1", 5 }, { "MES6", 999 }, { "TIPO_ENTIDADE", "L" }, { "LAYOUT_STN", "S" } });
    f.storedRcl("04", 1000);

    auto legislative = f.annex("04", "L");
    ASSERT_TRUE(legislative->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
    EXPECT_EQ(f.stored(7, "MES9", "04", "L"), 35); // 10 + 20 + 5 executed
    EXPECT_EQ(f.stored(7, "TOTAL", "04", "L"), 35);
    EXPECT_EQ(f.stored(15, "MES9", "04", "L"), 25); // 20 + code 7's 5
    EXPECT_EQ(f.stored(15, "TOTAL", "04", "L"), 25);

    auto executive = f.annex("04", "E");
    ASSERT_TRUE(executive->CALCULA_ANEXO_RGF1(false, false)) << f.errors.join('\n').toStdString();
    EXPECT_EQ(f.stored(7, "MES9", "04", "E"), 120); // 80 + the fund's 40 for the executive
    EXPECT_EQ(f.stored(15, "MES9", "04", "E"), 40);
}

// ---- The state courts' layouts (any layout but "S", by the client's state).

const QVariantMap binding(const char *grupo, const char *codigo)
{
    return { { "VINGRUPO", grupo }, { "VINCODIGO", codigo } };
}

// MA: the income tax withheld at source (revenue 1113.03, net of its deductions) is
// deduction row 16 of either exercise; the national rows from 16 on move one code down, and
// 2022 keeps 2020's list and limit rows.
TEST(Rgf1States, Maranhao2022WithheldTaxIsADeduction)
{
    Rgf1Fixture f(2022, true, 1, "MA");
    f.layout = "N";
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 2, .amount = 5000 });
    const int irrf = f.current->revenueLine({ .codre = "1113.03.1.1" });
    f.current->receipt(irrf, QDate(2022, 2, 10), 1000);
    const int deduction = f.current->revenueLine({ .codre = "9113.03.1.1" });
    f.current->receipt(deduction, QDate(2022, 2, 10), -100, irrf);
    f.current->receipt(irrf, QDate(2022, 5, 10), 777); // after the window
    const int other = f.current->revenueLine({ .codre = "1113.01.1.1" });
    f.current->receipt(other, QDate(2022, 2, 10), 55);
    f.previous->receipt(f.previous->revenueLine({ .codre = "1113.03.1.1" }), QDate(2021, 6, 10), 300);
    f.storedRcl("04", 100000); // MA reads the national annex 3

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.storedRows(), 26);
    EXPECT_EQ(f.stored(16, "MES10"), 900);
    EXPECT_EQ(f.stored(16, "MES2"), 300);
    EXPECT_EQ(f.stored(16, "TOTAL"), 1200);
    EXPECT_EQ(f.stored(16, "RNPROC"), 0);
    EXPECT_EQ(f.stored(11, "TOTAL"), 1200);
    EXPECT_EQ(f.stored(17, "TOTAL"), 3800);
    EXPECT_EQ(f.stored(18, "VALOR"), 100000);
    EXPECT_EQ(f.stored(21, "VALOR"), 100000);
    EXPECT_EQ(f.stored(22, "VALOR"), 3800);
    EXPECT_EQ(f.stored(22, "PERC1"), 3.8);
    EXPECT_EQ(f.stored(23, "VALOR"), 60000);
    EXPECT_EQ(f.stored(25, "PERC1"), 54);
    EXPECT_EQ(annex->dtpPerc(), 22);
}

// PI: deduction row 16 is the personnel expense of the health programmes' bindings the user
// lists, the exercise's list in the exercise and the previous exercise's in it; without a
// list the run is refused.
TEST(Rgf1States, PiauiHealthProgrammesByBinding)
{
    Rgf1Fixture f(2020, true, 1, "PI");
    f.layout = "N";
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 3, .amount = 100, .commitment = binding("800", "0001") });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 3, .amount = 10 });
    f.paid(Db::Current, { .nature = "3.3.90.39.01", .month = 3, .amount = 1000, .commitment = binding("800", "0001") });
    f.paid(Db::Previous, { .nature = "3.1.90.11.01", .month = 6, .amount = 50, .commitment = binding("700", "0002") });
    f.paid(Db::Previous, { .nature = "3.1.90.11.01", .month = 7, .amount = 5, .commitment = binding("800", "0001") });
    f.rreo3Row({ { "CODIGO", 30 }, { "MES", "04" }, { "ANO", "2020" }, { "LAYOUT_STN", "N" },
        { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", 10000 } });
    f.rgf1Row({ { "CODIGO", 3 }, { "MES", "04" }, { "ANO", "2020" }, { "TIPO_ENTIDADE", "C" }, { "LAYOUT_STN", "N" },
        { "TOTAL", 123 } });

    auto refused = f.annex();
    EXPECT_FALSE(refused->CALCULA_ANEXO_RGF1(false, false));
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_EQ(f.prompter.texts().first(),
        "Por favor, informar os vinculos (Grupo e Código) do PAC/PSF para a geração do layout do Piauí no ANEXO III - "
        "RREO e ANEXO I - RGF");
    EXPECT_EQ(f.stored(3, "TOTAL"), 123);

    f.bindingList(Db::Current, "DESPSA_PESSOAL_PI.XML", "8000001");
    f.bindingList(Db::Previous, "DESPSA_PESSOAL_RO.XML", "7000002");
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.stored(3, "TOTAL"), 165);
    EXPECT_EQ(f.stored(16, "MES11"), 100);
    EXPECT_EQ(f.stored(16, "MES2"), 50);
    EXPECT_EQ(f.stored(16, "TOTAL"), 150);
    EXPECT_EQ(f.stored(17, "TOTAL"), 15);
    EXPECT_EQ(f.stored(18, "VALOR"), 10000); // annex 3's row 30 of the court's layout
    EXPECT_EQ(f.stored(22, "VALOR"), 15);
    EXPECT_EQ(f.stored(22, "PERC1"), 0.15);
}

// GO 2022: the pension fund's (TIPO 8) retirement natures go to inactive staff (row 3) and
// to the tied-resources deduction (row 9), never to active staff (row 2); the amendments are
// found by source code; the limits use the adjusted RCL.
TEST(Rgf1States, Goias2022PensionFundNaturesAndAmendments)
{
    Rgf1Fixture f(2022, true, 1, "GO");
    f.layout = "N";
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 100 });
    f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 1, .amount = 20, .entity = 8 });
    f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 1, .amount = 7, .entity = 1 });
    f.paid(Db::Current, { .nature = "3.1.90.13.04", .month = 2, .amount = 3 });
    f.paid(Db::Current, // a judicial decision of an earlier period: row 7 carries the cut in 2022
        { .nature = "3.1.90.91.01", .month = 2, .amount = 9, .accrual = QDate(2021, 1, 1) });
    f.paid(Db::Current, { .nature = "3.1.90.91.01", .month = 2, .amount = 4, .accrual = QDate(2021, 6, 1) });
    f.rreo3Row({ { "CODIGO", 27 }, { "MES", "04" }, { "ANO", "2022" }, { "LAYOUT_STN", "N" },
        { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", 50000 } });
    const auto line = [&](test::AccountingRows &rows, const char *codre, const char *fonte, const QString &compfr = {}) {
        return rows.revenueLine({ .codre = codre, .compfrStn = compfr, .columns = { { "FONCODIGO", fonte } } });
    };
    f.current->receipt(line(*f.current, "1719.99.0.1", "80"), QDate(2022, 2, 10), 400);
    f.current->receipt(line(*f.current, "1719.99.0.2", "01", "3110"), QDate(2022, 2, 10), 8888); // not GO's
    f.current->receipt(line(*f.current, "1719.98.0.1", "82"), QDate(2022, 3, 10), 100);
    f.previous->receipt(line(*f.previous, "1719.99.0.1", "81"), QDate(2021, 6, 10), 50);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.storedRows(), 19);
    EXPECT_EQ(f.stored(2, "MES9"), 107);
    EXPECT_EQ(f.stored(2, "MES10"), 13);
    EXPECT_EQ(f.stored(3, "MES9"), 20);
    EXPECT_EQ(f.stored(3, "MES10"), 3);
    EXPECT_EQ(f.stored(9, "MES9"), 20);
    EXPECT_EQ(f.stored(7, "MES10"), 9);
    EXPECT_EQ(f.stored(1, "TOTAL"), 143);
    EXPECT_EQ(f.stored(5, "TOTAL"), 29);
    EXPECT_EQ(f.stored(10, "TOTAL"), 114);
    EXPECT_EQ(f.stored(11, "VALOR"), 50000);
    EXPECT_EQ(f.stored(16, "VALOR"), 450);
    EXPECT_EQ(f.stored(17, "VALOR"), 100);
    EXPECT_EQ(f.stored(18, "VALOR"), 49450);
    EXPECT_EQ(f.stored(12, "VALOR"), 114);
    EXPECT_EQ(f.stored(12, "PERC1"), AnnexAmount::percentage(114, 49450));
    EXPECT_EQ(f.stored(13, "VALOR"), 29670);
    EXPECT_EQ(f.stored(15, "PERC1"), 54);
}

// GO 2022 with the previous database: the previous exercise's individual amendments are
// found by GO's source codes too (171 on 80/81, 172 on 36/37, directly or through a
// deduction), not by the national complement 3110, so row 16 agrees with the court's annex
// 3 row 28 that the run computes for the same months.
TEST(Rgf1States, Goias2022PreviousExerciseAmendmentsAgreeWithAnnex3)
{
    Rgf1Fixture f(2022, true, 1, "GO");
    f.layout = "N";
    const auto line
        = [](test::AccountingRows &rows, const char *codre, const char *fonte, const QString &compfr = {}) {
              return rows.revenueLine(
                  { .codre = codre, .compfrStn = compfr, .columns = { { "FONCODIGO", fonte } } });
          };
    f.current->receipt(line(*f.current, "1719.99.0.1", "80"), QDate(2022, 2, 10), 400);
    const int individual = line(*f.previous, "1719.99.0.1", "80");
    f.previous->receipt(individual, QDate(2021, 6, 10), 50);
    f.previous->receipt(individual, QDate(2021, 3, 10), 999); // before the window
    f.previous->receipt(line(*f.previous, "9171.99.0.1", "01"), QDate(2021, 7, 10), -10, individual);
    f.previous->receipt(line(*f.previous, "1729.99.0.1", "36"), QDate(2021, 12, 10), 30);
    f.previous->receipt(
        line(*f.previous, "1729.99.0.2", "80"), QDate(2021, 8, 10), 77); // 172 on 80: not GO's
    f.previous->receipt(line(*f.previous, "1719.99.0.2", "01", "3110"), QDate(2021, 6, 10), 8888); // not GO's

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false))
        << (f.errors + f.prompter.texts()).join('\n').toStdString();
    const SqlRows annex3 = f.db.query("SELECT TOTAL FROM ANEXO_RREO_03 WHERE CODIGO = 28 AND MES = '04' AND "
                                      "ANO = '2022' AND LAYOUT_STN = 'N'");
    ASSERT_EQ(annex3.size(), 1);
    EXPECT_EQ(annex3.value(0, 0).toDouble(), 470);
    EXPECT_EQ(f.stored(16, "VALOR"), 470);
}

// RO 2021: the three deductions switched on read the previous exercise only (the withheld
// income tax and, with PACS_RE_DESP "R", PACS/PSF from the revenue); a switch off hides its
// row from the print but not from the store.
TEST(Rgf1States, Rondonia2021DeductionsOfThePreviousExercise)
{
    Rgf1Fixture f(2021, true, 1, "RO");
    f.layout = "N";
    f.current->insert("PARAMSTN", { { "IRRF", "S" }, { "PACS", "S" }, { "PACS_RE_DESP", "R" }, { "VERBAS", "S" } });
    f.paid(Db::Current, { .nature = "3.1.90.11.42", .month = 2, .amount = 60 }); // rows 3 only in the exercise
    const int irrf = f.current->revenueLine({ .codre = "1113.03.1.1" });
    f.current->receipt(irrf, QDate(2021, 2, 10), 1000);
    f.paid(Db::Previous, { .nature = "3.1.90.11.42", .month = 8, .amount = 40 }); // rows 3 and 18
    const int previousIrrf = f.previous->revenueLine({ .codre = "1113.03.1.1" });
    f.previous->receipt(previousIrrf, QDate(2020, 6, 10), 300);
    f.previous->receipt(f.previous->revenueLine({ .codre = "9113.03.1.1" }), QDate(2020, 6, 10), -30, previousIrrf);
    f.previous->receipt(
        f.previous->revenueLine({ .codre = "1718.03.1.1", .columns = { { "FONCODIGO", "07" }, { "FONRO", 9 } } }),
        QDate(2020, 7, 10), 50);
    f.rreo3Row({ { "CODIGO", 31 }, { "MES", "04" }, { "ANO", "2021" }, { "LAYOUT_STN", "N" },
        { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", 10000 } });

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.stored(3, "TOTAL"), 100);
    EXPECT_EQ(f.stored(16, "MES2"), 270);
    EXPECT_EQ(f.stored(16, "TOTAL"), 270);
    EXPECT_EQ(f.stored(16, "RNPROC"), 0);
    EXPECT_EQ(f.stored(17, "MES3"), 50);
    EXPECT_EQ(f.stored(18, "MES4"), 40);
    EXPECT_EQ(f.stored(18, "TOTAL"), 40);
    EXPECT_EQ(f.stored(11, "TOTAL"), 360);
    EXPECT_EQ(f.stored(19, "TOTAL"), -260);
    EXPECT_EQ(f.stored(20, "VALOR"), 10000);
    EXPECT_EQ(f.stored(24, "VALOR"), -260);
    EXPECT_EQ(f.stored(25, "PERC1"), 60);
    EXPECT_EQ(annex->dtpPerc(), 24);

    f.db.exec("UPDATE PARAMSTN SET PACS = 'N'");
    auto printing = f.annex();
    Report report = printing->Relatorio();
    QStringList texts;
    for (const LaidOutPage &page : ReportLayoutEngine(report).run().pages) {
        for (const LaidOutItem &item : page.items)
            texts << item.text;
    }
    const QString printed = texts.join(u'\n');
    EXPECT_TRUE(printed.contains("IRRF Pessoal ativo")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("PACS/PSF (Parecer"));
    EXPECT_EQ(f.stored(17, "MES3"), 50);
}

// RS: a statement of its own. Row 3 takes 3.1.90.01 of the units coded 05 or 07 only; row 5
// the active staff's sub-item less that of the other coded units; row 41 the withheld income
// tax; row 51 the window's unliquidated personnel commitments less the deductions' items;
// row 53 the period's control accounts; the limits use annex 3's row 50 less row 53.
TEST(Rgf1States, RioGrandeDoSul2020)
{
    Rgf1Fixture f(2020, true, 1, "RS");
    f.layout = "N";
    f.current->insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "001" }, { "UNIDADE", "0005" },
        { "CODLO", "010010005" }, { "CODVQT", 5 } });
    f.current->insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "001" }, { "UNIDADE", "0009" },
        { "CODLO", "010010009" }, { "CODVQT", 9 } });
    const auto unit = [](const char *codlo, const char *subitem = "00.00.00") {
        return QVariantMap { { "CODLO_ANT", codlo }, { "SUBDESDOBRO", subitem } };
    };
    const QVariantMap plain { { "SUBDESDOBRO", "00.00.00" } };
    f.paid(Db::Current, { .nature = "3.1.90.11.00", .month = 2, .amount = 1000, .commitment = plain });
    f.paid(Db::Current, { .nature = "3.1.90.03.01", .month = 3, .amount = 200, .commitment = plain });
    f.paid(Db::Current, { .nature = "3.1.90.01.00", .month = 3, .amount = 300, .commitment = unit("010010005") });
    f.paid(Db::Current, { .nature = "3.1.90.01.00", .month = 3, .amount = 50, .commitment = plain });
    f.paid(Db::Current, { .nature = "3.1.90.05.00", .month = 2, .amount = 80, .commitment = unit("", "01.00.00") });
    f.paid(Db::Current,
        { .nature = "3.1.90.05.00", .month = 2, .amount = 40, .commitment = unit("010010009", "01.00.00") });
    // Open at April: 400 of 500 unliquidated; the deductions' 3.1.90.03 is taken off row 51.
    f.paid(Db::Current,
        { .nature = "3.1.90.11.00", .month = 4, .amount = 500, .liquidated = 100, .commitment = plain });
    f.paid(Db::Current, { .nature = "3.1.90.03.00", .month = 4, .amount = 60, .liquidated = 0, .commitment = plain });
    f.current->receipt(f.current->revenueLine({ .codre = "1113.03.1.1.01" }), QDate(2020, 1, 10), 70);
    for (const char *account : { "853240101", "853240205" })
        f.current->insert("CONPLA_VQT", { { "BALCO", account }, { "TIPO", "A" } });
    f.current->insert("CONPLA_VQT_MES", { { "BALCO", "853240101" }, { "MES", 2 }, { "CREDI", 90 }, { "DEBIT", 0 } });
    f.current->insert("CONPLA_VQT_MES", { { "BALCO", "853240205" }, { "MES", 3 }, { "CREDI", 1000 }, { "DEBIT", 0 } });
    for (const auto &[code, total] : QList<std::pair<int, double>> { { 52, 100000 }, { 51, 10 }, { 50, 90000 }, { 53, 5000 } })
        f.rreo3Row({ { "CODIGO", code }, { "MES", "04" }, { "ANO", "2020" }, { "LAYOUT_STN", "N" },
            { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", total } });

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.storedRows(), 44);
    EXPECT_EQ(f.stored(1, "TOTAL"), 1770);
    EXPECT_EQ(f.stored(3, "TOTAL"), 300);
    EXPECT_EQ(f.stored(4, "TOTAL"), 200);
    EXPECT_EQ(f.stored(5, "MES10"), 80);
    EXPECT_EQ(f.stored(5, "RNPROC"), 0);
    EXPECT_EQ(f.stored(2, "TOTAL"), 580);
    EXPECT_EQ(f.stored(35, "TOTAL"), 1190);
    EXPECT_EQ(f.stored(41, "MES9"), 70);
    EXPECT_EQ(f.stored(40, "TOTAL"), 70);
    EXPECT_EQ(f.stored(51, "MES12"), 400);
    EXPECT_EQ(f.stored(50, "TOTAL"), 400);
    EXPECT_EQ(f.stored(53, "MES10"), 90);
    EXPECT_EQ(f.stored(53, "TOTAL"), 90);
    EXPECT_EQ(f.stored(52, "TOTAL"), 90);
    EXPECT_EQ(f.stored(60, "VALOR"), 85000);
    EXPECT_EQ(f.stored(61, "VALOR"), 1210);
    EXPECT_EQ(f.stored(61, "PERC1"), AnnexAmount::percentage(1210, 85000));
    EXPECT_EQ(f.stored(64, "VALOR"), 51000);
    EXPECT_EQ(f.stored(63, "VALOR"), 48450);
    EXPECT_EQ(f.stored(62, "VALOR"), 45900);
    EXPECT_EQ(f.stored(62, "PERC1"), 54);
    EXPECT_EQ(annex->dtpPerc(), 61);
}

// SP 2020 with layout "N" at September: months to August read the old modalities, September
// the new ones (71 to 74); the inactive staff's row takes the month's net credit of the
// pension accounts off its liquidations.
TEST(Rgf1States, SaoPaulo2020MonthSplitAndInactiveStaff)
{
    Rgf1Fixture f(2020, true, 1, "SP");
    f.layout = "N";
    f.paid(Db::Current, { .nature = "3.1.71.11.01", .month = 8, .amount = 1000 }); // old list: not counted
    f.paid(Db::Current, { .nature = "3.1.71.11.01", .month = 9, .amount = 300 });
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 8, .amount = 40 });
    f.paid(Db::Current, { .nature = "3.1.90.11.75", .month = 9, .amount = 9999 }); // not row 1 (75)
    f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 3, .amount = 200, .entity = 8 }); // rows 6 and 16
    f.current->ledgerEntry({ .balco = "451320101", .date = QDate(2020, 3, 5), .credit = 50, .ug = 1 });
    f.rreo3Row({ { "CODIGO", 19 }, { "MES", "09" }, { "ANO", "2020" }, { "LAYOUT_STN", "N" },
        { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", 100000 } });

    auto annex = f.annex("09");
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.storedRows("09"), 24);
    EXPECT_EQ(f.stored(1, "MES11", "09"), 40);
    EXPECT_EQ(f.stored(1, "MES12", "09"), 300);
    EXPECT_EQ(f.stored(1, "TOTAL", "09"), 340);
    EXPECT_EQ(f.stored(4, "MES12", "09"), 9999);
    EXPECT_EQ(f.stored(6, "MES6", "09"), 200);
    EXPECT_EQ(f.stored(16, "MES6", "09"), 150);
    EXPECT_EQ(f.stored(17, "TOTAL", "09"), 150);
    EXPECT_EQ(f.stored(18, "TOTAL", "09"), 340 + 9999 + 200 - 150);
    EXPECT_EQ(f.stored(19, "VALOR", "09"), 100000);
    EXPECT_EQ(f.stored(20, "VALOR", "09"), 10389);
    EXPECT_EQ(f.stored(21, "PERC1", "09"), 60);
    EXPECT_EQ(annex->dtpPerc(), 20);
}

// SP 2022 (layout "N"): rows 6 and 16 read the ledger in both exercises (row 6 the liquidated
// credit of the inactive staff's natures, the pension fund's on its bindings when it has them;
// row 16 the fund's part plus its own accounts, closing entries left out), row 27 the
// personnel expense not executed through the budget; the deductions 28 and 29; the RCL less
// the amendments found by binding (800, 900). The chamber's run adds its executed amounts of
// both exercises to their months of rows 6 and 16.
TEST(Rgf1States, SaoPaulo2022LedgerRowsAmendmentsAndExecutedAmounts)
{
    Rgf1Fixture f(2022, true, 1, "SP");
    f.layout = "N";
    f.paid(Db::Current, { .nature = "3.1.71.11.01", .month = 2, .amount = 300 }); // row 1
    f.paid(Db::Current, { .nature = "3.1.90.11.75", .month = 2, .amount = 9999 }); // row 4, not 1
    f.paid(Db::Current, // rows 1 and 29: funding group 05, binding 313
        { .nature = "3.1.90.11.01", .month = 4, .amount = 80, .commitment = { { "FRG", "05" }, { "VINGRUPO", "313" } } });
    f.paid(Db::Current, { .nature = "3.1.91.92.01", .month = 4, .amount = 12 }); // rows 9 and 15 (.92 on M8)
    f.paid(Db::Current, { .nature = "3.1.90.94.98", .month = 3, .amount = 33 }); // rows 11 and 28
    f.paid(Db::Current, { .nature = "3.1.20.01.01", .month = 1, .amount = 9 }); // row 8 of the previous year only
    f.paid(Db::Previous, { .nature = "3.1.20.01.01", .month = 6, .amount = 4 }); // row 8
    f.paid(Db::Previous, { .nature = "3.1.90.01.01", .month = 6, .amount = 500 }); // row 6 reads the ledger
    // Payables of 2021 of the inactive staff: 500 committed, 200 liquidated in 2021.
    f.paid(Db::Current,
        { .nature = "3.1.90.01.01", .month = 12, .amount = 500, .extra = "S", .year = 2021, .liquidated = 200 });
    const auto entry = [&](Db which, const char *balco, int month, double credit, int ug, const char *cdcatec = "",
                           const char *vingrupo = "", int ie = 1) {
        AccountingRows &rows = which == Db::Current ? *f.current : *f.previous;
        QVariantMap columns;
        if (*vingrupo)
            columns.insert("VINGRUPO", vingrupo);
        rows.ledgerEntry({ .balco = balco, .date = QDate(rows.year(), month, 5), .credit = credit, .ug = ug, .ie = ie,
            .cdcatec = cdcatec, .columns = columns });
    };
    entry(Db::Current, "622130301", 1, 100, 8, "3.1.90.01.01"); // the fund, without its binding
    entry(Db::Current, "622130301", 1, 40, 8, "3.1.90.01.01", "603"); // the fund's binding: January 40
    entry(Db::Current, "622130301", 3, 21, 8, "3.1.90.01.01", "604"); // the chamber's binding
    entry(Db::Current, "622130301", 2, 60, 1, "3.1.90.03.01"); // city hall
    entry(Db::Current, "622130301", 2, 1000, 2, "3.1.90.01.01"); // the chamber's own
    entry(Db::Current, "351320101", 1, 15, 1); // row 16: the fund's own accounts
    entry(Db::Current, "351320101", 1, 999, 1, "", "", 34); // a closing entry
    entry(Db::Current, "863310101", 3, 25, 1); // row 27
    entry(Db::Previous, "622130301", 6, 70, 1, "3.1.90.01.01");
    entry(Db::Previous, "622130401", 7, 11, 8, "3.1.71.01.01");
    // The court's annex 3: the RCL (15), the amendments (16, 18), the adjusted RCLs (17, 19);
    // row 20 comes first in level order and is none of them.
    for (const auto &[code, february] : QList<std::pair<int, double>> {
             { 15, 100000 }, { 16, 500 }, { 17, 99500 }, { 18, 100 }, { 19, 99400 }, { 20, 777 } })
        f.rreo3Row({ { "CODIGO", code }, { "NIVEL_1", code == 20 ? 15 : code + 1 }, { "MES", "04" },
            { "ANO", "2022" }, { "LAYOUT_STN", "N" }, { "TIPO_RELATORIO", "RECEITA" },
            { "TOTAL", code == 15 ? 100000 : 0 }, { "MES10", february } });
    const auto receipt = [&](Db which, const char *vingrupo, int month, double amount) {
        AccountingRows &rows = which == Db::Current ? *f.current : *f.previous;
        const int ficha = rows.revenueLine({ .codre = "1.7.1.1.51.0.1", .columns = { { "VINGRUPO", vingrupo } } });
        rows.receipt(ficha, QDate(rows.year(), month, 10), amount);
    };
    receipt(Db::Current, "800", 2, 500); // individual amendments
    receipt(Db::Previous, "800", 6, 200);
    receipt(Db::Previous, "800", 3, 999); // before the window
    receipt(Db::Current, "900", 3, 100); // the state bench's
    f.current->insert("ANEXO_RGF_01_EXECUTADA", { { "CODIGO", 6 }, { "MES1", 5 }, { "MES6", 999 },
                                                    { "TIPO_ENTIDADE", "L" }, { "LAYOUT_STN", "N" } });
    f.previous->insert("ANEXO_RGF_01_EXECUTADA", { { "CODIGO", 6 }, { "MES2", 888 }, { "MES6", 7 },
                                                     { "TIPO_ENTIDADE", "L" }, { "LAYOUT_STN", "N" } });

    auto annex = f.annex("04", "C", 1, {}, {}, true);
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.storedRows(), 27);
    EXPECT_EQ(f.stored(1, "TOTAL"), 380);
    EXPECT_EQ(f.stored(4, "TOTAL"), 9999);
    // Row 6: the fund's January on its binding (40, not 140), its March 21; city hall's
    // February; the previous exercise's ledger (June 70, July 11), not its commitments.
    EXPECT_EQ(f.stored(6, "MES9"), 40);
    EXPECT_EQ(f.stored(6, "MES10"), 60);
    EXPECT_EQ(f.stored(6, "MES11"), 21);
    EXPECT_EQ(f.stored(6, "MES2"), 70);
    EXPECT_EQ(f.stored(6, "MES3"), 11);
    EXPECT_EQ(f.stored(6, "TOTAL"), 202);
    EXPECT_EQ(f.stored(6, "RNPROC"), 300);
    EXPECT_EQ(f.stored(8, "TOTAL"), 4);
    EXPECT_EQ(f.stored(9, "TOTAL"), 12);
    // Row 16: January the fund's binding 40 and its own accounts' 15; March the fund's 21.
    EXPECT_EQ(f.stored(16, "MES9"), 55);
    EXPECT_EQ(f.stored(16, "MES11"), 21);
    EXPECT_EQ(f.stored(16, "MES3"), 11);
    EXPECT_EQ(f.stored(16, "TOTAL"), 87);
    EXPECT_EQ(f.stored(16, "RNPROC"), 0);
    EXPECT_EQ(f.stored(27, "MES11"), 25);
    EXPECT_EQ(f.stored(28, "TOTAL"), 33);
    EXPECT_EQ(f.stored(29, "MES12"), 80);
    EXPECT_EQ(f.stored(12, "TOTAL"), 380 + 9999 + 202 + 4 + 12 + 33 + 25);
    EXPECT_EQ(f.stored(17, "TOTAL"), 12 + 87 + 33 + 80);
    EXPECT_EQ(f.stored(18, "TOTAL"), 10443);
    EXPECT_EQ(f.stored(18, "RNPROC"), 300);
    EXPECT_EQ(f.stored(19, "VALOR"), 100000);
    EXPECT_EQ(f.stored(20, "VALOR"), 700);
    EXPECT_EQ(f.stored(21, "VALOR"), 100);
    EXPECT_EQ(f.stored(22, "VALOR"), 99200);
    EXPECT_EQ(f.stored(23, "VALOR"), 10743);
    EXPECT_EQ(f.stored(23, "PERC1"), 10.83);
    EXPECT_EQ(f.stored(24, "VALOR"), 59520);
    EXPECT_EQ(f.stored(25, "VALOR"), 56544);
    EXPECT_EQ(f.stored(26, "VALOR"), 53568);
    EXPECT_EQ(f.stored(26, "PERC1"), 54);
    EXPECT_EQ(annex->dtpPerc(), 23);
    // The monthly RCL: the section's rows from annex 3's 15 to 19, the limits on the adjusted
    // RCL; February's expense (rows 1, 4 and 6) against it.
    {
        Report report = annex->Relatorio();
        SubReport *monthly = report.findSubReport(Rgf1Report::kRclMonthly);
        SubReport *detail = report.findSubReport(Rgf1Report::kDetail);
        ASSERT_NE(monthly, nullptr);
        ASSERT_NE(detail, nullptr);
        ASSERT_EQ(monthly->data->rowCount(), 8);
        EXPECT_EQ(monthly->data->value(0, "MES10").toDouble(), 100000);
        EXPECT_EQ(monthly->data->value(1, "MES10").toDouble(), 500);
        EXPECT_EQ(monthly->data->value(2, "MES10").toDouble(), 100);
        EXPECT_EQ(monthly->data->value(3, "MES10").toDouble(), 99400);
        EXPECT_EQ(monthly->data->value(5, "MES10").toDouble(), 59640);
        ASSERT_EQ(detail->data->rowCount(), 1);
        EXPECT_EQ(detail->data->value(0, "MES10").toDouble(), 10.42); // 10359 / 99400
    }

    // The chamber: its own entities' liquidated credit, the fund's on the chamber's bindings,
    // no row 29; the executed amounts of January (5) and of the previous June (7).
    auto chamber = f.annex("04", "L");
    ASSERT_TRUE(chamber->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.storedRows("04", "L"), 26);
    EXPECT_EQ(f.stored(6, "MES10", "04", "L"), 1000);
    EXPECT_EQ(f.stored(6, "MES9", "04", "L"), 5);
    EXPECT_EQ(f.stored(6, "MES2", "04", "L"), 7);
    EXPECT_EQ(f.stored(6, "TOTAL", "04", "L"), 1012);
    EXPECT_EQ(f.stored(16, "MES11", "04", "L"), 21);
    EXPECT_EQ(f.stored(16, "TOTAL", "04", "L"), 33);
    EXPECT_EQ(f.stored(18, "TOTAL", "04", "L"), 1012 - 33);
    EXPECT_EQ(f.stored(24, "VALOR", "04", "L"), 5952);
}

// Every state layout and year runs on both databases (the statements differ by year and
// state), for the consolidated kind and a unit; GO 2019's previous exercise leaves out 3.1.90.92.13 although its list names it.
TEST(Rgf1States, EveryStateLayoutAndYearRuns)
{
    for (const int year : { 2019, 2020, 2021, 2022 }) {
        Rgf1Fixture f(year, true, 1, "MA");
        f.layout = "N";
        f.paid(Db::Current, { .nature = "3.1.90.01.01", .month = 3, .amount = 7 });
        f.paid(Db::Previous, { .nature = "3.1.90.01.01", .month = 9, .amount = 5 });
        if (year == 2019) {
            f.paid(Db::Previous, { .nature = "3.1.90.92.13", .month = 6, .amount = 13 });
            f.paid(Db::Previous, { .nature = "3.1.90.92.99", .month = 6, .amount = 99 });
        }
        // SP reads the inactive staff from the ledger from 2021 (2021's previous exercise
        // from the commitments); a unit's entries count once.
        f.current->ledgerEntry({ .balco = "622130301", .date = QDate(year, 3, 10), .credit = 7, .cdcatec = "3.1.90.01.01" });
        f.previous->ledgerEntry(
            { .balco = "622130301", .date = QDate(year - 1, 9, 10), .credit = 5, .cdcatec = "3.1.90.01.01" });
        f.bindingList(Db::Current, "DESPSA_PESSOAL_PI.XML", "8000001");
        f.storedRcl("04", 1000);
        for (const int code : { 15, 19, 27, 30, 31, 52 }) {
            f.rreo3Row({ { "CODIGO", code }, { "MES", "04" }, { "ANO", QString::number(year) }, { "LAYOUT_STN", "N" },
                { "TIPO_RELATORIO", "RECEITA" }, { "TOTAL", 1000 } });
        }
        for (const QString state : { "MA", "PI", "GO", "RO", "RS", "SP" }) {
            f.db.exec("UPDATE CADCLI SET EST = ?", { state });
            const int net = state == "GO" ? 10 : state == "RO" ? 19 : state == "RS" ? 1 : state == "SP" ? 18 : 17;
            const int rclRow = state == "GO" ? 11 : state == "RO" ? 20 : state == "RS" ? 60 : state == "SP" ? 19 : 18;
            // SP 2019 deducts 3.1.__.92 (row 15) and the exercise's 3.1.90.01 (row 16).
            const double expected
                = year != 2019 ? 12 : state == "GO" ? 111 : state == "SP" ? 5 : 124;
            // The consolidated kind in even years, a unit (bound entity code) in odd ones; SP's
            // chamber too (its own statements of rows 6 and 16).
            QStringList kinds { year % 2 ? "UG" : "C" };
            if (state == "SP")
                kinds << "L";
            for (const QString &kind : kinds) {
                SCOPED_TRACE(QString(QString::number(year) + state + kind).toStdString());
                auto annex = f.annex("04", kind, 1, kind == "UG" ? "1" : QString(), kind == "UG" ? "1" : QString());
                ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false))
                    << (f.errors + f.prompter.texts()).join('\n').toStdString();
                const QString scope = kind == "UG" ? "1" : kind;
                EXPECT_EQ(f.stored(net, "TOTAL", "04", scope), kind == "L" ? 0 : expected);
                EXPECT_EQ(f.stored(rclRow, "VALOR", "04", scope), 1000);
            }
            f.db.exec("DELETE FROM ANEXO_RGF_01");
        }
    }
}

TEST(Rgf1, Pieces)
{
    EXPECT_EQ(Rgf1Conditions::patterns("L3").size(), 74);
    EXPECT_EQ(Rgf1Conditions::patterns("L4").size(), 19);
    EXPECT_EQ(TDmMontaAnexoRgf1::CADDESPESA("15", "S", "2022"), "7,8");
    EXPECT_EQ(TDmMontaAnexoRgf1::CADDESPESA("15", "S", "2023"), "15");
    EXPECT_EQ(TDmMontaAnexoRgf1::CADDESPESA("28", "S", "2021"), "25");
    EXPECT_EQ(TDmMontaAnexoRgf1::CADDESPESA("16", "S", "x"), "16");

    Rgf1Context ctx;
    ctx.year = 2023;
    EXPECT_FALSE(TDmMontaAnexoRgf1::temVariante(ctx));
    EXPECT_TRUE(TDmMontaAnexoRgf1::catalogue(ctx).isEmpty());
    EXPECT_TRUE(TDmMontaAnexoRgf1::GetFiltro(ctx, 3, true, "<=", "04").isEmpty());
    ctx.year = 2022;
    int rows = 0;
    for (const auto &[section, entries] : TDmMontaAnexoRgf1::catalogue(ctx)) {
        for (const AnnexRowEntry &e : entries) {
            EXPECT_NE(e.codigo, 5);
            EXPECT_NE(e.codigo, 9);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 16 + 8); // 1..16 less 5 and 9, plus 25 and the month header; 8 RCL rows
    EXPECT_TRUE(TDmMontaAnexoRgf1::GetFiltro(ctx, 3, true, "<=", "04'--").isEmpty());

    // The state courts' lists: MA and PI keep 2020's list (no row 25, rows 5 and 9 kept);
    // GO has three amendment rows more in 2022. States without a layout have no variant.
    const auto count = [](const Rgf1Context &c) {
        int n = 0;
        for (const auto &[section, entries] : TDmMontaAnexoRgf1::catalogue(c))
            n += int(entries.size());
        return n;
    };
    ctx.layout = "N";
    for (const char *state : { "MA", "PI" }) {
        ctx.state = state;
        EXPECT_EQ(count(ctx), 26) << state;
        EXPECT_EQ(TDmMontaAnexoRgf1::formulas(ctx).at(3).formula, "12+13+14+15+16+");
    }
    ctx.state = "GO";
    EXPECT_EQ(count(ctx), 19);
    ctx.state = "RS";
    EXPECT_EQ(count(ctx), 44); // no month header
    EXPECT_EQ(Rgf1Rs::periodo(4, false), "1 - Janeiro a Abril");
    EXPECT_EQ(Rgf1Rs::periodo(9, false), "3 - Setembro a Dezembro");
    EXPECT_EQ(Rgf1Rs::periodo(7, true), "2 - Julho a Dezembro");
    // SP 2022: row 27 for 7, rows 28 and 29 for 13 and 14, and eight "RCL" rows; no row 29
    // for the chamber. SP 2021: no row 7 when the month filter is forced.
    ctx.state = "SP";
    EXPECT_EQ(count(ctx), 27);
    ctx.tipoEntidade = "L";
    EXPECT_EQ(count(ctx), 26);
    ctx.tipoEntidade = "C";
    ctx.year = 2021;
    ctx.filtroMesReferencia = false;
    EXPECT_EQ(count(ctx), 26);
    ctx.filtroMesReferencia = true;
    EXPECT_EQ(count(ctx), 25);
    ctx.year = 2022;
    ctx.state = "GO";
    ctx.year = 2021;
    EXPECT_EQ(count(ctx), 16);
    ctx.state = "XX";
    EXPECT_FALSE(TDmMontaAnexoRgf1::temVariante(ctx));
    EXPECT_TRUE(TDmMontaAnexoRgf1::GetFiltro(ctx, 3, true, "<=", "04").isEmpty());
    ctx.year = 2022;
    EXPECT_TRUE(TDM_RGF_ANEXO1::RETORNA_RGF("13", "2022").isEmpty());

}

TEST(Rgf1, CreationRefusesABadMonthKindOrUnit)
{
    Rgf1Fixture f(2022, false);
    EXPECT_THROW(f.annex("4"), AppError);
    EXPECT_THROW(f.annex("13"), AppError);
    EXPECT_THROW(f.annex("04", "X"), AppError);
    EXPECT_THROW(f.annex("04", "UG"), AppError);
    EXPECT_THROW(f.annex("04", "C", 0), AppError);
}

TEST(Rgf1, CommitmentListRuns)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 3, .amount = 7 });
    f.paid(Db::Current, { .nature = "3.3.90.39.01", .month = 3, .amount = 9 });
    for (const QString year : { "2019", "2020", "2022" }) {
        const SqlRows rows = f.db.query(TDM_RGF_ANEXO1::RETORNA_RGF("03", year));
        EXPECT_EQ(rows.size(), 1) << year.toStdString();
    }
}

// The national value rows read in one statement for the run give, row by row, the lines
// each row's own statement gives.

using MergedDb = Rgf1Fixture::Db;

// Liquidations on both sides of every national row's patterns, in the three entities
// (two commitments of one nature, source and month), with a month without movement
// (March), an annulled liquidation, a liquidation without an amount, payables of the year
// before (partly liquidated, one inscribed two years before), a commitment whose
// national nature is null and commitments whose national and own natures differ.
void mergedRowsData(Rgf1Fixture &f)
{
    const auto both = [&f](const Rgf1Fixture::Paid &p) {
        f.paid(MergedDb::Current, p);
        Rgf1Fixture::Paid previous = p;
        previous.month = p.month + 6;
        f.paid(MergedDb::Previous, previous);
    };
    both({ .nature = "3.1.90.11.01", .month = 1, .amount = 100 });
    both({ .nature = "3.1.90.11.01", .month = 4, .amount = 200.10 });
    // Another commitment of the same nature, source and month: summed with the first.
    both({ .nature = "3.1.90.11.01", .month = 4, .amount = 33.33 });
    both({ .nature = "3.1.90.11.01", .month = 5, .amount = 999 });
    both({ .nature = "3.1.90.04.15", .month = 1, .amount = 50 });
    both({ .nature = "3.3.90.04.01", .month = 2, .amount = 60 });
    both({ .nature = "3.1.90.13.01", .month = 2, .amount = 30, .entity = 2 });
    both({ .nature = "3.1.90.94.01", .month = 4, .amount = 40, .fonte = "1.800" });
    both({ .nature = "3.1.91.94.01", .month = 4, .amount = 41, .entity = 8 });
    both({ .nature = "3.3.90.34.01", .month = 4, .amount = 10, .entity = 2 });
    both({ .nature = "3.1.90.92.50", .month = 4, .amount = 20, .accrual = QDate(2021, 4, 30) });
    both({ .nature = "3.1.90.92.01", .month = 2, .amount = 21, .accrual = QDate(2020, 1, 1) });
    both({ .nature = "3.1.90.01.01", .month = 2, .amount = 300, .entity = 8 });
    both({ .nature = "3.1.90.01.02", .month = 2, .amount = 70, .entity = 8, .fonte = "1.800", .compfr = "1111" });
    both({ .nature = "3.1.90.03.01", .month = 1, .amount = 80, .entity = 2, .fonte = "1.801", .compfr = "1121" });
    both({ .nature = "3.1.71.01.01", .month = 4, .amount = 90, .entity = 8, .fonte = "1.802", .compfr = "2121" });
    both({ .nature = "3.1.90.11.01", .month = 2, .amount = 5000, .extra = "S" });
    // Partly annulled, and a liquidation without an amount.
    f.paid(MergedDb::Current, { .nature = "3.1.90.16.01", .month = 2, .amount = 150, .liquidated = 0 });
    const int pkemp = f.db.query(QStringLiteral("SELECT MAX(PKEMP) FROM DESPES")).value(0, 0).toInt();
    f.current->liquidation(pkemp, QDate(2022, 2, 11), 150);
    f.current->liquidation(pkemp, QDate(2022, 2, 12), -40);
    f.current->liquidation(pkemp, QDate(2022, 4, 12), 0);
    f.db.exec(QStringLiteral("UPDATE DESSUB SET VADEM = NULL WHERE PKEMP = %1 AND DATAE = '2022-04-12'").arg(pkemp));
    // Outsourcing's only March liquidation has no amount: the month's line is there, of 0.
    f.paid(MergedDb::Current, { .nature = "3.3.90.34.09", .month = 3, .amount = 15, .liquidated = 0 });
    const int outsourcing = f.db.query(QStringLiteral("SELECT MAX(PKEMP) FROM DESPES")).value(0, 0).toInt();
    f.current->liquidation(outsourcing, QDate(2022, 3, 15), 0);
    f.db.exec(QStringLiteral("UPDATE DESSUB SET VADEM = NULL WHERE PKEMP = %1").arg(outsourcing));
    // No national nature: the own one is read.
    f.paid(MergedDb::Current, { .nature = "3.1.90.11.02", .month = 3, .amount = 12 });
    f.db.exec(QStringLiteral("UPDATE DESPES SET CATEC_STN = NULL WHERE PKEMP = (SELECT MAX(PKEMP) FROM DESPES)"));
    // National and own natures of different rows, in the year and among the payables: the
    // national one counts where there is one, the own one where a row reads it.
    const auto ownNature = [&f](const char *nature) {
        f.db.exec(
            QStringLiteral("UPDATE DESPES SET CATEC = '%1' WHERE PKEMP = (SELECT MAX(PKEMP) FROM DESPES)")
                .arg(QLatin1String(nature)));
    };
    f.paid(MergedDb::Current, { .nature = "3.1.90.11.01", .month = 4, .amount = 17 });
    ownNature("3.3.90.39.01");
    f.paid(MergedDb::Current, { .nature = "3.3.90.39.02", .month = 1, .amount = 19 });
    ownNature("3.1.90.04.01");
    f.paid(MergedDb::Current, { .nature = "3.1.90.94.01", .month = 11, .amount = 260, .extra = "S", .year = 2021,
                                  .liquidated = 60 });
    ownNature("3.1.90.11.01");
    // Payables: of 2021 (500, 200 liquidated in 2021), of the chamber, and of 2020.
    for (const int entity : { 1, 2, 8 })
        f.paid(MergedDb::Current, { .nature = "3.1.90.11.01", .month = 12, .amount = 500.0 + entity, .entity = entity,
                                      .extra = "S", .year = 2021, .liquidated = 200 });
    f.paid(MergedDb::Current, { .nature = "3.1.90.92.01", .month = 6, .amount = 77, .extra = "S", .year = 2021,
                                  .liquidated = 0 });
    f.paid(MergedDb::Current,
        { .nature = "3.1.90.11.01", .month = 12, .amount = 300, .extra = "S", .year = 2020, .liquidated = 100 });
    // ... liquidated again in 2021: from 2021 the payables' liquidations leave it out.
    f.current->liquidation(
        f.db.query(QStringLiteral("SELECT MAX(PKEMP) FROM DESPES")).value(0, 0).toInt(), QDate(2021, 3, 1), 50);
    f.paid(MergedDb::Current, { .nature = "3.1.90.11.01", .month = 12, .amount = 400, .year = 2022 });
}

// A row's lines as text, month order, as the run stores them: a month's NULL is 0 there,
// the "RE" line's NULL writes nothing.
QStringList mergedLines(const SqlRows &rows)
{
    QStringList lines;
    const int month = rows.columnIndex(QStringLiteral("MES"));
    const int value = rows.columnIndex(QStringLiteral("VALORMES"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString m = rows.value(i, month).toString().trimmed();
        const QVariant &v = rows.value(i, value);
        const QString text = !v.isNull() ? QString::number(AnnexAmount::divided(v, 1), 'f', 2)
            : m == QLatin1String("RE")   ? QStringLiteral("NULL")
                                         : QStringLiteral("0.00");
        lines << m + u'=' + text;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

struct MergedCase
{
    int year;
    const char *kind;
    const char *entidade; // a management unit's entity and its type
    const char *filtroEmpresa; // as the preparation sets it for the kind
    MergedDb db;
    bool current;
    const char *filtroAno;
    const char *month;
    const char *restos;
    const char *extra;
};

TEST(Rgf1MergedRows, EveryNationalRowReadsAsItsOwnStatement)
{
    Rgf1Fixture f(2022);
    mergedRowsData(f);

    const char *const executive = "AND C.EMPRESA not in (select EZ.EMPRESA from TABEMPRESA EZ where EZ.TIPO = 2) ";
    const char *const chamber = "AND C.EMPRESA in (select EZ.EMPRESA from TABEMPRESA EZ where EZ.TIPO = 2) ";
    const char *const unit = "AND C.EMPRESA = :ENTIDADE ";
    const MergedDb cur = MergedDb::Current;
    const MergedDb prev = MergedDb::Previous;
    // Each year's statement form, every kind (the chamber's rows without the entity filter
    // in 2022), both exercises and December.
    const MergedCase cases[] = {
        { 2019, "C", "", "", cur, true, "<=", "04", " (2021) ", "S" },
        { 2019, "L", "", chamber, prev, false, ">=", "05", " (2021) ", "S" },
        { 2020, "E", "", executive, cur, true, "<=", "04", " (2021) ", "S" },
        { 2020, "UG", "8", unit, prev, false, ">=", "05", " (2021) ", "S" },
        { 2021, "C", "", "", cur, true, "<=", "04", " (2020) ", "S" },
        { 2021, "UG", "2", unit, prev, false, ">=", "05", " (2021) ", "S" },
        { 2022, "C", "", "", cur, true, "<=", "04", " (2021) ", "S" },
        { 2022, "C", "", "", prev, false, ">=", "05", " (2021) ", "S" },
        { 2022, "E", "", executive, cur, true, "<=", "12", " (2022) ", "N" },
        { 2022, "L", "", chamber, cur, true, "<=", "04", " (2021) ", "S" },
        { 2022, "UG", "2", unit, cur, true, "<=", "04", " (2021) ", "S" },
        { 2022, "UG", "8", unit, cur, true, "<=", "04", " (2021) ", "S" },
    };
    int compared = 0;
    for (const MergedCase &w : cases) {
        Rgf1Context ctx;
        ctx.year = w.year;
        ctx.layout = QStringLiteral("S");
        ctx.tipoEntidade = QLatin1String(w.kind);
        ctx.entidade = QLatin1String(w.entidade);
        ctx.tipoUG = QLatin1String(w.entidade);
        ctx.filtroEmpresa = QLatin1String(w.filtroEmpresa);
        ctx.filtroRestos = QLatin1String(w.restos);
        ctx.filtroExtra = QLatin1String(w.extra);
        ctx.period = QLatin1String(w.month);
        ctx.mesesAnoAnterior = QStringLiteral("05");
        SqlBinds binds;
        if (!ctx.entidade.isEmpty())
            binds.add(QStringLiteral("ENTIDADE"), ctx.entidade);
        const std::string where = std::to_string(w.year) + ' ' + w.kind + w.entidade + ' ' + w.filtroAno + w.month
            + (w.current ? " current" : " previous");

        QList<int> codes;
        for (const auto &[section, entries] : TDmMontaAnexoRgf1::catalogue(ctx))
            for (const AnnexRowEntry &e : entries)
                if (e.filtro == QLatin1String("SQL") && section == QLatin1String("DESPESA"))
                    codes << e.codigo;
        const auto merged
            = TDmMontaAnexoRgf1::mergedRows(ctx, codes, w.current, QLatin1String(w.filtroAno), QLatin1String(w.month));
        ASSERT_TRUE(merged) << where;
        // Every value row but 2022's ledger row 25 is merged.
        EXPECT_EQ(merged->columns.size(), codes.size() - (w.year == 2022 ? 1 : 0)) << where;

        Connection &connection = f.connection(w.db);
        const QHash<int, SqlRows> byCode = TDmMontaAnexoRgf1::splitMerged(*merged,
            connection.select(merged->sql, binds), connection.select(merged->commitments, binds),
            connection.select(merged->liquidations, binds));
        for (const auto &[code, column] : merged->columns) {
            const QString own
                = TDmMontaAnexoRgf1::GetFiltro(ctx, code, w.current, QLatin1String(w.filtroAno), QLatin1String(w.month));
            const QStringList expected = mergedLines(connection.select(own, binds));
            EXPECT_EQ(mergedLines(byCode.value(code)), expected) << where << " row " << code;
            compared += expected.size() > 1 ? 1 : 0;
        }
    }
    // The fixture is no empty comparison: many rows have months besides their "RE" line.
    EXPECT_GT(compared, 50);
}

TEST(Rgf1MergedRows, OnlyTheNationalLayoutAndValidWindowsAreMerged)
{
    Rgf1Context ctx;
    ctx.year = 2022;
    ctx.layout = QStringLiteral("S");
    ctx.filtroRestos = QStringLiteral(" (2021) ");
    ctx.filtroExtra = QStringLiteral("S");
    EXPECT_TRUE(TDmMontaAnexoRgf1::mergedRows(ctx, { 3, 4 }, true, "<=", "04"));
    EXPECT_FALSE(TDmMontaAnexoRgf1::mergedRows(ctx, { 3 }, true, "<=", "04'--"));
    EXPECT_FALSE(TDmMontaAnexoRgf1::mergedRows(ctx, { 3 }, true, "=", "04"));
    EXPECT_FALSE(TDmMontaAnexoRgf1::mergedRows(ctx, { 25 }, true, "<=", "04")); // the ledger's
    EXPECT_FALSE(TDmMontaAnexoRgf1::mergedRows(ctx, { 99 }, true, "<=", "04"));
    ctx.layout = QStringLiteral("N");
    ctx.state = QStringLiteral("SP");
    EXPECT_FALSE(TDmMontaAnexoRgf1::mergedRows(ctx, { 3, 4 }, true, "<=", "04"));
}

} // namespace
} // namespace vqt

#include "anexo3_fixture.h"
#include "annexes/engine/month_window.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo3Fixture;
using Db = Anexo3Fixture::Db;

// Reference month 04 throughout: MES12 April, MES9 January, MES8 December of the previous
// year, MES1 May of it.

// 2022: the exercise's 2022 code structure, the previous exercise's 2020 structure.
TEST(Anexo3, National2022)
{
    Anexo3Fixture f(2022);
    f.item(Db::Current, 1, "1112.50.0.1", 12000); // IPTU
    f.forecastChange(Db::Current, 1, 2, 1000);
    f.forecastChange(Db::Current, 1, 5, 555); // after the reference month
    f.receipt(Db::Current, 1, 1, 1000);
    f.receipt(Db::Current, 1, 4, 500);
    f.receipt(Db::Current, 1, 5, 999); // after the reference month
    f.item(Db::Current, 2, "9112.50.0.1"); // deduction of IPTU
    f.receipt(Db::Current, 2, 2, -100, 1);
    f.item(Db::Current, 3, "1112.50.1.1"); // other taxes
    f.receipt(Db::Current, 3, 3, 250);
    f.item(Db::Current, 4, "1711.51.0.1", 120000); // FPM
    f.receipt(Db::Current, 4, 1, 10000);
    f.item(Db::Current, 5, "1215.01.1.1", 0, 8); // servants' contribution of the pension regime
    f.receipt(Db::Current, 5, 3, 50);
    f.item(Db::Current, 6, "1215.01.1.1", 0, 1); // the same code of another entity: no deduction
    f.receipt(Db::Current, 6, 3, 40);
    f.item(Db::Current, 7, "9500.00.0.1"); // FUNDEB deduction of the FPM: negative, negated in row 28
    f.receipt(Db::Current, 7, 1, -200, 4);
    f.item(Db::Current, 8, "1719.99.0.1", 0, 1, "3110"); // individual amendments
    f.receipt(Db::Current, 8, 4, 80);
    f.item(Db::Current, 9, "1112.50.0.2", 0, 1, {}, "S"); // extra-budgetary: never counts
    f.receipt(Db::Current, 9, 1, 5000);
    f.item(Db::Current, 10, "1321.04.0.1"); // pension investments: revenue and deduction
    f.receipt(Db::Current, 10, 3, 30);
    f.item(Db::Current, 11, "1719.98.0.1", 0, 1, "3120"); // bench amendments
    f.receipt(Db::Current, 11, 2, 20);

    f.item(Db::Previous, 1, "1118.01.1.1"); // IPTU in the 2020 structure
    f.receipt(Db::Previous, 1, 5, 200);
    f.receipt(Db::Previous, 1, 12, 300);
    f.receipt(Db::Previous, 1, 4, 7777); // before the window
    f.item(Db::Previous, 2, "9118.01.1.1");
    f.receipt(Db::Previous, 2, 12, -30, 1);
    f.item(Db::Previous, 3, "1718.01.2.1"); // FPM
    f.receipt(Db::Previous, 3, 6, 9000);
    f.item(Db::Previous, 4, "9500.00.0.1");
    f.receipt(Db::Previous, 4, 11, -150, 3);
    f.item(Db::Previous, 5, "1321.00.4.1"); // no pension-investment deduction row before 2022
    f.receipt(Db::Previous, 5, 10, 60);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();
    EXPECT_TRUE(f.errors.isEmpty());
    EXPECT_TRUE(annex->temAnoAnterior());

    EXPECT_EQ(f.stored(3, "MES9"), 1000);
    EXPECT_EQ(f.stored(3, "MES10"), -100);
    EXPECT_EQ(f.stored(3, "MES12"), 500);
    EXPECT_EQ(f.stored(3, "MES8"), 270);
    EXPECT_EQ(f.stored(3, "MES1"), 200);
    EXPECT_EQ(f.stored(3, "TOTAL"), 1870);
    EXPECT_EQ(f.stored(3, "DOT_ATUAL"), 13000);
    EXPECT_EQ(f.stored(7, "TOTAL"), 250);
    EXPECT_EQ(f.stored(16, "MES2"), 9000);
    EXPECT_EQ(f.stored(16, "TOTAL"), 19000);
    EXPECT_EQ(f.stored(26, "TOTAL"), 50);
    EXPECT_EQ(f.stored(8, "TOTAL"), 90);
    EXPECT_EQ(f.stored(28, "MES9"), 200);
    EXPECT_EQ(f.stored(28, "MES7"), 150);
    EXPECT_EQ(f.stored(10, "TOTAL"), 90);
    EXPECT_EQ(f.stored(34, "TOTAL"), 30);

    EXPECT_EQ(f.stored(1, "TOTAL"), 21400);
    EXPECT_EQ(f.stored(1, "DOT_ATUAL"), 133000);
    EXPECT_EQ(f.stored(25, "TOTAL"), 430);
    EXPECT_EQ(f.stored(29, "TOTAL"), 20970);
    EXPECT_EQ(f.stored(29, "MES12"), 580);
    EXPECT_EQ(f.stored(29, "MES9"), 10800);
    EXPECT_EQ(f.stored(29, "MES7"), -150);
    EXPECT_EQ(f.stored(31, "TOTAL"), 20890);
    EXPECT_EQ(f.stored(33, "TOTAL"), 20870);

    EXPECT_EQ(f.stored(0, "MES12"), 42022);
    EXPECT_EQ(f.stored(0, "MES1"), 52021);
    EXPECT_EQ(f.storedRows(), 35); // 34 rows and the month header
}

// 2019: the 2019 structure, the previous exercise's 2018 structure (a client in SP).
TEST(Anexo3, National2019)
{
    Anexo3Fixture f(2019);
    f.item(Db::Current, 1, "1118.01.1.1", 5000);
    f.receipt(Db::Current, 1, 1, 1000);
    f.receipt(Db::Current, 1, 4, 500);
    f.item(Db::Current, 2, "1118.02.3.1"); // ISS
    f.receipt(Db::Current, 2, 2, 300);
    f.item(Db::Current, 3, "1118.02.4.1"); // ISS too, but its deductions do not count
    f.receipt(Db::Current, 3, 3, 200);
    f.item(Db::Current, 4, "9118.02.4.1");
    f.receipt(Db::Current, 4, 3, -20, 3);
    f.item(Db::Current, 5, "9118.02.3.1");
    f.receipt(Db::Current, 5, 2, -30, 2);
    f.item(Db::Current, 6, "1218.03.0.1"); // contributions left out outside RO
    f.receipt(Db::Current, 6, 1, 70);
    f.item(Db::Current, 7, "1218.01.1.1", 0, 8);
    f.receipt(Db::Current, 7, 2, 40);
    f.item(Db::Current, 8, "9500.00.0.1");
    f.receipt(Db::Current, 8, 1, -100);

    f.item(Db::Previous, 1, "1118.01.1.1");
    f.receipt(Db::Previous, 1, 12, 400);
    f.item(Db::Previous, 2, "1210.04.2.5", 0, 8); // SP takes the codes without the final ".1"
    f.receipt(Db::Previous, 2, 7, 25);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.stored(3, "TOTAL"), 1900);
    EXPECT_EQ(f.stored(3, "MES8"), 400);
    EXPECT_EQ(f.stored(4, "MES10"), 270);
    EXPECT_EQ(f.stored(4, "MES11"), 200);
    EXPECT_EQ(f.stored(8, "TOTAL"), 65);
    EXPECT_EQ(f.stored(26, "MES3"), 25);
    EXPECT_EQ(f.stored(26, "TOTAL"), 65);
    EXPECT_EQ(f.stored(28, "TOTAL"), 100);
    EXPECT_EQ(f.stored(1, "TOTAL"), 2435);
    EXPECT_EQ(f.stored(25, "TOTAL"), 165);
    EXPECT_EQ(f.stored(29, "TOTAL"), 2270);
    EXPECT_EQ(f.stored(29, "MES12"), 500);
    EXPECT_EQ(f.stored(31, "TOTAL"), -999999); // the adjusted rows start in 2020
    EXPECT_EQ(f.storedRows(), 30);
}

// 2020: the 2020 structure, the previous exercise's 2019 structure.
TEST(Anexo3, National2020)
{
    Anexo3Fixture f(2020);
    f.item(Db::Current, 1, "1218.03.1.1"); // contributions left out in 2020
    f.receipt(Db::Current, 1, 1, 70);
    f.item(Db::Current, 2, "1218.01.1.1", 0, 8);
    f.receipt(Db::Current, 2, 2, 40);
    f.item(Db::Current, 3, "1718.08.1.1", 0, 1, "3110");
    f.receipt(Db::Current, 3, 3, 80);
    f.item(Db::Current, 4, "1718.08.2.1"); // without the source complement: not row 30
    f.receipt(Db::Current, 4, 4, 15);
    f.item(Db::Current, 5, "1718.01.2.1");
    f.receipt(Db::Current, 5, 1, 1000);
    f.item(Db::Current, 6, "1719.00.1.1", 0, 1, "3120");
    f.receipt(Db::Current, 6, 4, 25);

    f.item(Db::Previous, 1, "1718.08.1.1"); // row 30 by code in 2019
    f.receipt(Db::Previous, 1, 12, 60);
    f.item(Db::Previous, 2, "1218.03.1.1");
    f.receipt(Db::Previous, 2, 11, 70);
    f.item(Db::Previous, 3, "1718.01.2.1");
    f.receipt(Db::Previous, 3, 6, 900);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.stored(8, "TOTAL"), 40);
    EXPECT_EQ(f.stored(30, "MES11"), 80);
    EXPECT_EQ(f.stored(30, "MES8"), 60);
    EXPECT_EQ(f.stored(30, "TOTAL"), 140);
    EXPECT_EQ(f.stored(23, "TOTAL"), 180);
    EXPECT_EQ(f.stored(16, "TOTAL"), 1900);
    EXPECT_EQ(f.stored(32, "MES12"), 25);
    EXPECT_EQ(f.stored(1, "TOTAL"), 2120);
    EXPECT_EQ(f.stored(25, "TOTAL"), 40);
    EXPECT_EQ(f.stored(29, "TOTAL"), 2080);
    EXPECT_EQ(f.stored(31, "TOTAL"), 1940);
    EXPECT_EQ(f.stored(33, "TOTAL"), 1915);
    EXPECT_EQ(f.stored(33, "MES12"), 15 + 25 - 25);
}

// 2021: IPTU realised alone, its forecast with the 9110 deduction accounts; the previous
// exercise's "other taxes" and amendment rows in the 2020 structure.
TEST(Anexo3, National2021)
{
    Anexo3Fixture f(2021);
    f.item(Db::Current, 1, "1118.01.1.1", 1000);
    f.receipt(Db::Current, 1, 2, 400);
    f.item(Db::Current, 2, "9110.00.1.1", -100);
    f.receipt(Db::Current, 2, 2, -7); // deducts nothing: no row
    f.item(Db::Previous, 1, "1113.03.2.1"); // other taxes in the 2020 structure
    f.receipt(Db::Previous, 1, 9, 33);
    f.item(Db::Previous, 2, "1719.00.1.1", 0, 1, "3110");
    f.receipt(Db::Previous, 2, 10, 44);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.stored(3, "DOT_ATUAL"), 900);
    EXPECT_EQ(f.stored(3, "TOTAL"), 400);
    EXPECT_EQ(f.stored(7, "MES5"), 33);
    EXPECT_EQ(f.stored(30, "MES6"), 44);
    EXPECT_EQ(f.stored(31, "TOTAL"), 400 + 33 + 44 - 44);
}

const QString kRefusal = QStringLiteral(
    "A base de 2021, bem como os valores digitados não foram encontrados.\rPor favor, digite os valores do "
    "ano "
    "anterior DO ANEXO III na aba Digitação -> Digitação para Preenchimento de Dados do Exercício Anterior.");

// Without the previous database, a typed amendment row does not count as the previous
// year's values: the run is refused and the stored rows stay.
TEST(Anexo3, RefusedWithoutPreviousDatabaseOrTypedRows)
{
    Anexo3Fixture f(2022, false);
    f.db.exec(
        QStringLiteral("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, TOTAL) "
                       "VALUES (1, '12', '2021', 'S', 'TRANSF', 10)"));
    f.db.exec(
        QStringLiteral("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, TOTAL) "
                       "VALUES (29, '04', '2022', 'S', 'RECEITA', 123.45)"));
    auto annex = f.annex();
    EXPECT_FALSE(annex->CALCULA_ANEXO3(false, QString(), false));
    EXPECT_EQ(annex->outcome().status, AnnexRunOutcome::Status::Refused);
    EXPECT_EQ(f.prompter.texts(), QStringList({ kRefusal }));
    EXPECT_EQ(f.stored(29, "TOTAL"), 123.45);
    EXPECT_EQ(f.storedRows(), 1);
}

// Without the previous database, the typed previous-year rows give the previous months:
// MESk of the typed row is calendar month k. A December run needs neither.
TEST(Anexo3, TypedPreviousYearRowsStandInForTheMissingDatabase)
{
    Anexo3Fixture f(2022, false);
    f.db.exec(QStringLiteral(
        "INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, MES5, MES12) "
        "VALUES (3, '12', '2021', 'S', 'RECEITA', 200, 300)"));
    f.db.exec(QStringLiteral(
        "INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, MES5, MES12) "
        "VALUES (3, '12', '2021', 'S', 'TRANSF', 999999, 999999)"));
    f.item(Db::Current, 1, "1112.50.0.1");
    f.receipt(Db::Current, 1, 1, 1000);

    auto annex = f.annex(QStringLiteral("04"), 1000);
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();
    EXPECT_FALSE(annex->temAnoAnterior());
    EXPECT_EQ(f.stored(3, "MES1"), 0.2);
    EXPECT_EQ(f.stored(3, "MES8"), 0.3);
    EXPECT_EQ(f.stored(3, "MES9"), 1);
    EXPECT_EQ(f.stored(3, "TOTAL"), 1.5);
    EXPECT_EQ(f.stored(29, "TOTAL"), 1.5);

    auto december = f.annex(QStringLiteral("12"));
    ASSERT_TRUE(december->CALCULA_ANEXO3(false, QString(), false));
    EXPECT_EQ(f.stored(3, "MES1", QStringLiteral("12")), 1000);
    EXPECT_EQ(f.stored(3, "TOTAL", QStringLiteral("12")), 1000);
    EXPECT_EQ(f.stored(0, "MES1", QStringLiteral("12")), 12022);
}

// A second run replaces the month's rows; the typed rows of the same table stay.
TEST(Anexo3, RunAgainReplacesOnlyTheMonthsComputedRows)
{
    Anexo3Fixture f(2022);
    f.db.exec(
        QStringLiteral("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, TOTAL) "
                       "VALUES (1, '04', '2022', 'S', 'TRANSF_BANCADA', 10)"));
    f.item(Db::Current, 1, "1112.50.0.1");
    f.receipt(Db::Current, 1, 1, 1000);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO3(false, QString(), false));
    f.receipt(Db::Current, 1, 2, 1);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO3(false, QString(), false));
    EXPECT_EQ(f.storedRows(), 36);
    EXPECT_EQ(f.stored(3, "TOTAL"), 1001);

    auto notSaved = f.annex();
    f.receipt(Db::Current, 1, 3, 5);
    ASSERT_TRUE(notSaved->CALCULA_ANEXO3(false, QString(), true));
    EXPECT_EQ(f.stored(3, "TOTAL"), 1001);
    EXPECT_EQ(notSaved->workTable().valueOf(3, QStringLiteral("TOTAL")), 1006);
}

// The previous December, computed from the previous exercise's database and stored
// under its year (what RGF annex 2 asks for).
TEST(Anexo3, PreviousDecemberIsStoredUnderItsYear)
{
    Anexo3Fixture f(2022);
    f.item(Db::Previous, 1, "1118.01.1.1", 700);
    f.receipt(Db::Previous, 1, 3, 300);
    auto annex = f.annex(QStringLiteral("12"));
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QStringLiteral("2021"), false))
        << f.errors.join(u'\n').toStdString();
    const SqlRows rows
        = f.db.query(QStringLiteral("SELECT MES3, TOTAL, DOT_ATUAL FROM ANEXO_RREO_03 WHERE CODIGO = 3 "
                                    "AND ANO = '2021' AND MES = '12'"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.value(0, 0).toDouble(), 300);
    EXPECT_EQ(rows.value(0, 1).toDouble(), 300);
    EXPECT_EQ(rows.value(0, 2).toDouble(), 700);
    EXPECT_EQ(f.db.query(QStringLiteral("SELECT MES12 FROM ANEXO_RREO_03 WHERE CODIGO = 0 AND ANO = '2021'"))
                  .value(0, 0)
                  .toDouble(),
        122021);
}

TEST(Anexo3, RefusesYearsAndLayoutsWithoutAVariantBeforeDeleting)
{
    Anexo3Fixture f(2023, false);
    f.db.exec(
        QStringLiteral("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, TOTAL) "
                       "VALUES (29, '04', '2023', 'S', 'RECEITA', 1)"));
    auto annex = f.annex();
    EXPECT_FALSE(annex->CALCULA_ANEXO3(false, QString(), false));
    EXPECT_EQ(f.prompter.texts(),
        QStringList({ QStringLiteral(
            "O ANEXO III do RREO não está disponível para o exercício de 2023 no layout nacional (STN).") }));
    EXPECT_EQ(f.storedRows(), 1);
}

TEST(Anexo3, CreationRefusesABadDivisorOrMonth)
{
    Anexo3Fixture f(2022, false);
    EXPECT_THROW(f.annex(QStringLiteral("04"), 0), AppError);
    EXPECT_THROW(f.annex(QStringLiteral("4"), 1), AppError);
    EXPECT_THROW(f.annex(QStringLiteral("13"), 1), AppError);
}

// Templates for typing the previous exercise: year - 1, month "12", zeros.
TEST(Anexo3, TypingTemplates)
{
    Anexo3Fixture f(2022, false);
    auto annex = f.annex();
    annex->CRIA_LINHAS_DIGITACAO();
    const AnnexWorkTable &rows = annex->workTable();
    ASSERT_EQ(rows.rowCount(), 35);
    const int header = rows.find(0);
    EXPECT_EQ(rows.text(header, QStringLiteral("ANO")), QStringLiteral("2021"));
    EXPECT_EQ(rows.text(header, QStringLiteral("MES")), QStringLiteral("12"));
    EXPECT_EQ(rows.number(header, QStringLiteral("MES12")), 0);
    EXPECT_TRUE(rows.value(header, QStringLiteral("TIPO_IMPRESSAO")).isNull());
}

} // namespace
} // namespace vqt

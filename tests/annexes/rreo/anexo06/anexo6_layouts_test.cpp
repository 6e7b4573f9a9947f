// RREO annex 6: targets, which statement a layout and state get, São Paulo's statement,
// and runs that are refused or fail.
#include "anexo6_fixture.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo6Fixture;

// Seeds targets in LDO_META for the year. Each code's value is 100 plus the code, so a result
// shows which code was read: 105 or 106 for codes 5 and 6, 116 or 119 for codes 16 and 19.
void targets(test::AccountingRows &r, int year)
{
    for (const auto &[code, value] :
        { std::pair { 5, 105.0 }, std::pair { 6, 106.0 }, std::pair { 16, 116.0 }, std::pair { 19, 119.0 } })
        r.insert(QStringLiteral("LDO_META"),
            { { QStringLiteral("ANO"), year }, { QStringLiteral("COD"), code },
                { QStringLiteral("VCRRA"), value } });
}

struct TargetCase
{
    const char *name;
    int year;
    const char *state;
    // The expected primary target.
    double primary; // row 57
    // The expected nominal target.
    double nominal; // row 61
};

class Anexo6Targets : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(Anexo6Targets, TakeTheLdoCodeOfTheYearAndState)
{
    const TargetCase &c = GetParam();
    Anexo6Fixture f(c.year, QString::fromLatin1(c.state));
    targets(f.rows, c.year);
    // A divisor does not reach the targets, nor the parameters.
    f.divisor = 1000;
    // For AM the parameters are expected rounded to two decimals: 1500.556 becomes 1500.56 and
    // 2500.004 becomes 2500.
    f.valorMetaPrimaria = 1500.556;
    f.valorMetaNominal = 2500.004;
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(57, "VALOR"), c.primary);
    EXPECT_DOUBLE_EQ(f.value(61, "VALOR"), c.nominal);
}

// SP keeps codes 5 and 6 through 2021 and moves to 16 and 19 in 2022, while RJ already uses 16 and
// 19 in 2021.
INSTANTIATE_TEST_SUITE_P(Codes, Anexo6Targets,
    ::testing::Values(TargetCase { "y2019", 2019, "GO", 105, 106 },
        TargetCase { "y2020", 2020, "MG", 105, 106 }, TargetCase { "y2021SP", 2021, "SP", 105, 106 },
        TargetCase { "y2021", 2021, "RJ", 116, 119 }, TargetCase { "y2022SP", 2022, "SP", 116, 119 },
        // AM and PI type their targets: the parameters, rounded, and no LDO code.
        TargetCase { "amazonas", 2022, "AM", 1500.56, 2500 }),
    [](const auto &c) { return std::string(c.param.name); });

TEST(Anexo6Layouts, TheStateDecidesOnlyOutsideTheNationalLayout)
{
    // "S" in SP: the national statement of the year.
    {
        // Defaults apply: layout "S", bimester 2.
        Anexo6Fixture f(2022, QStringLiteral("SP"));
        auto annex = f.annex();
        ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
        // The 2022 national statement stores 83 rows, and row 58 has its 2022 description.
        EXPECT_EQ(f.storedRows(), 83);
        EXPECT_EQ(f.stored(58, "DESCRICAO").toString(),
            QStringLiteral("JUROS, ENCARGOS  E VARIAÇÕES MONETÁRIAS ATIVOS (XXV) "));
    }
    // Rondônia in 2021: the 2020 catalogue and its own revenue filters, which take the
    // intra-budget digits the national ones leave out of credit operations.
    {
        // The same account code gives different rows under layout "N" and under the national
        // layout; the two runs below show it.
        Anexo6Fixture f(2021, QStringLiteral("RO"));
        f.layout = QStringLiteral("N");
        f.rows.revenueLine({ .ficha = 1, .codre = QStringLiteral("2111.01.1.2.01"), .totor = 100 });
        f.rows.receipt(1, f.rows.day(3), 40);
        auto annex = f.annex();
        ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
        // 82 rows, and row 58 carries the shorter 2020 description.
        EXPECT_EQ(f.storedRows(), 82);
        EXPECT_EQ(f.stored(58, "DESCRICAO").toString(), QStringLiteral("JUROS E ENCARGOS ATIVOS (XXV) "));
        // Under RO's own filters the receipt of 40 lands in row 26 and not in row 22.
        EXPECT_DOUBLE_EQ(f.value(26, "PERIODO"), 40);
        EXPECT_DOUBLE_EQ(f.value(22, "PERIODO"), 0);

        // The default layout "S" is used here: the same receipt lands in row 22 instead.
        Anexo6Fixture national(2021, QStringLiteral("RO"));
        national.rows.revenueLine({ .ficha = 1, .codre = QStringLiteral("2111.01.1.2.01"), .totor = 100 });
        national.rows.receipt(1, national.rows.day(3), 40);
        ASSERT_TRUE(national.annex()->CALCULA_ANEXO6(false, false));
        EXPECT_DOUBLE_EQ(national.value(26, "PERIODO"), 0);
        EXPECT_DOUBLE_EQ(national.value(22, "PERIODO"), 40);
    }
}

TEST(Anexo6Layouts, AStatementTheAnnexDoesNotHaveIsRefusedAndKeepsTheStoredRows)
{
    // A state, layout and year pair the annex refuses, with the exact message expected.
    struct Case
    {
        int year;
        const char *state;
        const char *layout;
        const char *message;
    };
    const Case cases[] = {
        { 2021, "GO", "N",
            "O ANEXO VI do RREO não está disponível para o exercício de 2021 no layout do Tribunal de Contas "
            "do "
            "estado GO." },
        { 2023, "SP", "S",
            "O ANEXO VI do RREO não está disponível para o exercício de 2023 no layout nacional (STN)." },
    };
    for (const Case &c : cases) {
        Anexo6Fixture f(c.year, QString::fromLatin1(c.state));
        f.layout = QString::fromLatin1(c.layout);
        // Seeds one row under bimester '2', the fixture's default, so the test can show the
        // refused run neither deletes nor rewrites it.
        f.db.exec(
            QStringLiteral(
                "INSERT INTO ANEXO_RREO_06 (BIMESTRE, CODIGO, LAYOUT_STN, VALOR) VALUES ('2', 57, ?, 12)"),
            { f.layout });
        auto annex = f.annex();
        EXPECT_FALSE(annex->CALCULA_ANEXO6(false, false));
        // The refusal goes through the prompter, not through showError; its last text must be the
        // message of the case.
        ASSERT_FALSE(f.prompter.texts().isEmpty());
        EXPECT_EQ(f.prompter.texts().last(), QString::fromUtf8(c.message));
        // Still exactly the seeded row, with its value of 12.
        EXPECT_EQ(f.storedRows(), 1);
        EXPECT_DOUBLE_EQ(f.value(57, "VALOR"), 12);
    }
}

TEST(Anexo6Layouts, AFailingRowQueryShowsTheErrorAndKeepsTheStoredRows)
{
    Anexo6Fixture f(2021);
    // A first successful run fills the table for bimester 2 and layout "S".
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO6(false, false));
    const int stored = f.storedRows();
    // Marks row 57 so that any rewrite by the failing run would show.
    f.db.exec(QStringLiteral("UPDATE ANEXO_RREO_06 SET VALOR = 7 WHERE CODIGO = 57"));
    // Without STN_SQL the next run's row query fails; the error message is expected to name the
    // table.
    f.db.exec(QStringLiteral("DROP TABLE STN_SQL"));
    auto annex = f.annex();
    EXPECT_FALSE(annex->CALCULA_ANEXO6(false, false));
    // Exactly one error is reported through showError.
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors.first().contains(QStringLiteral("STN_SQL"))) << f.errors.first().toStdString();
    // The same row count and the marked value show that the failed run left the stored rows as
    // they were.
    EXPECT_EQ(f.storedRows(), stored);
    EXPECT_DOUBLE_EQ(f.value(57, "VALOR"), 7);
}

TEST(Anexo6Layouts, CreationRefusesMalformedParameters)
{
    Anexo6Fixture f(2021);
    // The object is built and dropped at once; only whether the constructor throws is tested.
    const auto make = [&](const QString &layout, const QString &end, const QString &bimester, int divisor) {
        TDM_RREO_ANEXO6 annex(f.db.connection(), layout, QStringLiteral("01.03.2021"), end, bimester, true,
            bimester, divisor, false, false, 0, 0, 0, 0, 0);
    };
    // AppError is expected for each of these: the date 31.04, a date followed by extra text,
    // bimester "7", layout "SP" and divisor 0.
    EXPECT_THROW(make(QStringLiteral("S"), QStringLiteral("31.04.2021"), QStringLiteral("2"), 1), AppError);
    EXPECT_THROW(
        make(QStringLiteral("S"), QStringLiteral("30.04.2021' OR 1=1"), QStringLiteral("2"), 1), AppError);
    EXPECT_THROW(make(QStringLiteral("S"), QStringLiteral("30.04.2021"), QStringLiteral("7"), 1), AppError);
    EXPECT_THROW(make(QStringLiteral("SP"), QStringLiteral("30.04.2021"), QStringLiteral("2"), 1), AppError);
    EXPECT_THROW(make(QStringLiteral("S"), QStringLiteral("30.04.2021"), QStringLiteral("2"), 0), AppError);
    // An empty layout with divisor 1000 is accepted.
    EXPECT_NO_THROW(make(QString(), QStringLiteral("30.04.2021"), QStringLiteral("2"), 1000));
}

// São Paulo's own statement (layout "N"), read from the ledger.
class Anexo6SaoPaulo : public ::testing::Test
{
protected:
    // Seeds ledger entries shared by the São Paulo tests: available assets and two debt accounts.
    // Dates come from the fixture's year.
    static void debtRows(Anexo6Fixture &f)
    {
        test::AccountingRows &r = f.rows;
        // The opening entry is dated 1 January and carries IE 1.
        const QDate opening(f.db.year(), 1, 1);
        // Available assets: -5 at the opening, 0 at the end of February, 7 at the end of April.
        r.ledgerEntry({ .balco = QStringLiteral("111110100"),
            .date = opening,
            .debit = 0,
            .credit = 5,
            .ie = 5,
            .columns = { { QStringLiteral("IE"), 1 } } });
        // The debit of 5 brings the balance from -5 to 0, and the later debit of 7 raises it to 7.
        r.ledgerEntry(
            { .balco = QStringLiteral("111110100"), .date = r.day(2), .debit = 5, .credit = 0, .ie = 5 });
        r.ledgerEntry(
            { .balco = QStringLiteral("111110100"), .date = r.day(4), .debit = 7, .credit = 0, .ie = 5 });
        // Debt: 2121101 matches an inclusion and an exclusion and is left out.
        r.ledgerEntry(
            { .balco = QStringLiteral("212110100"), .date = r.day(3), .debit = 0, .credit = 1000, .ie = 5 });
        // Only this credit of 500 is expected to reach the debt of row 43.
        r.ledgerEntry(
            { .balco = QStringLiteral("222110100"), .date = r.day(3), .debit = 0, .credit = 500, .ie = 5 });
    }
};

TEST_F(Anexo6SaoPaulo, FiscalRowsDeductionsAndDebt)
{
    Anexo6Fixture f(2020);
    f.layout = QStringLiteral("N");
    test::AccountingRows &r = f.rows;
    targets(r, 2020);
    // The targets for 2020 with state SP are codes 5 and 6, expected as 105 and 106 in rows 42 and
    // 53.
    debtRows(f);
    // Realized revenue (6212) of temporary alienations, its code dotted and not.
    r.ledgerEntry({ .balco = QStringLiteral("621210000"),
        .date = r.day(3),
        .debit = 0,
        .credit = 10,
        .ie = 5,
        .columns = { { QStringLiteral("CODRE"), QStringLiteral("2218.01.1.1.01") } } });
    // The undotted form of the same code counts too: 10 + 20 gives row 16 its 30.
    r.ledgerEntry({ .balco = QStringLiteral("621210000"),
        .date = r.day(3),
        .debit = 0,
        .credit = 20,
        .ie = 5,
        .columns = { { QStringLiteral("CODRE"), QStringLiteral("22180111") } } });
    // A different alienation code gives row 18 its 4; row 15 is 30 + 4 = 34.
    r.ledgerEntry({ .balco = QStringLiteral("621210000"),
        .date = r.day(3),
        .debit = 0,
        .credit = 4,
        .ie = 5,
        .columns = { { QStringLiteral("CODRE"), QStringLiteral("2219.00.0.1.01") } } });
    // Dated day(5), outside bimester 2, so row 16 stays 30.
    r.ledgerEntry({ .balco = QStringLiteral("621210000"),
        .date = r.day(5),
        .debit = 0,
        .credit = 99,
        .ie = 5,
        .columns = { { QStringLiteral("CODRE"), QStringLiteral("22180111") } } });
    // Deductions: a credit of 100 on 6213 up to the end of the period.
    r.ledgerEntry({ .balco = QStringLiteral("621310000"),
        .date = r.day(4),
        .debit = 0,
        .credit = 100,
        .ie = 5,
        .columns = { { QStringLiteral("CODRE"), QStringLiteral("9112.50.0.1.01") } } });
    // Personnel liquidated (6221303), its forecast (5221101).
    r.ledgerEntry({ .balco = QStringLiteral("622130300"),
        .date = r.day(3),
        .debit = 0,
        .credit = 300,
        .ie = 5,
        .columns = { { QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.11") } } });
    // The forecast debit of 900 appears as row 27 VALOR, while the liquidated 300 is its PERIODO.
    r.ledgerEntry({ .balco = QStringLiteral("522110100"),
        .date = r.day(1),
        .debit = 900,
        .credit = 0,
        .ie = 5,
        .columns = { { QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.11") } } });

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
    // São Paulo's 2020 statement stores 53 rows.
    EXPECT_EQ(f.storedRows(), 53);
    EXPECT_DOUBLE_EQ(f.value(16, "PERIODO"), 30);
    EXPECT_DOUBLE_EQ(f.value(18, "PERIODO"), 4);
    EXPECT_DOUBLE_EQ(f.value(15, "PERIODO"), 34);
    // The credit of 100 on 6213 gives the deductions row its sign: -100.
    EXPECT_DOUBLE_EQ(f.value(24, "PERIODO"), -100);
    EXPECT_DOUBLE_EQ(f.value(27, "PERIODO"), 300);
    EXPECT_DOUBLE_EQ(f.value(27, "VALOR"), 900);
    EXPECT_DOUBLE_EQ(f.value(42, "VALOR"), 105);
    EXPECT_DOUBLE_EQ(f.value(53, "VALOR"), 106);
    // Debt without the excluded account; deductions 45 + 46 - 47 with their sign.
    EXPECT_DOUBLE_EQ(f.value(43, "SALDO_BIM"), 500);
    EXPECT_DOUBLE_EQ(f.value(44, "SALDO_ANT"), -5);
    EXPECT_DOUBLE_EQ(f.value(44, "VALOR"), 0);
    EXPECT_DOUBLE_EQ(f.value(44, "SALDO_BIM"), 7);
    // 500 of debt less the 7 of available assets.
    EXPECT_DOUBLE_EQ(f.value(48, "SALDO_BIM"), 493);
    // The nominal result: the change in the bimester and since the year end.
    EXPECT_DOUBLE_EQ(f.value(52, "SALDO_ANT"), f.value(51, "SALDO_BIM") - f.value(51, "VALOR"));
    EXPECT_DOUBLE_EQ(f.value(52, "SALDO_BIM"), f.value(51, "SALDO_BIM") - f.value(51, "SALDO_ANT"));
}

TEST_F(Anexo6SaoPaulo, The2019DeductionsRowTakesOnlyPositiveTotals)
{
    Anexo6Fixture f(2019);
    f.layout = QStringLiteral("N");
    debtRows(f);
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
    // The 2019 statement stores 50 rows.
    EXPECT_EQ(f.storedRows(), 50);
    EXPECT_EQ(f.stored(41, "DESCRICAO").toString(), QStringLiteral("DEDUÇÕES (II) "));
    EXPECT_DOUBLE_EQ(f.value(42, "SALDO_ANT"), -5);
    // Row 42 keeps -5 at the opening, but row 41 drops the negative total and shows 0. The
    // positive 7 at the end of the bimester is kept.
    EXPECT_DOUBLE_EQ(f.value(41, "SALDO_ANT"), 0);
    EXPECT_DOUBLE_EQ(f.value(41, "VALOR"), 0);
    EXPECT_DOUBLE_EQ(f.value(41, "SALDO_BIM"), 7);
}

TEST_F(Anexo6SaoPaulo, DepositsRowHasNoPreviousBalanceInTheFirstBimester)
{
    Anexo6Fixture f(2022);
    f.layout = QStringLiteral("N");
    test::AccountingRows &r = f.rows;
    // An opening credit of 30 (IE 1), then 60 within the year, for 90 in all.
    r.ledgerEntry({ .balco = QStringLiteral("218810100"),
        .date = QDate(2022, 1, 1),
        .debit = 0,
        .credit = 30,
        .ie = 5,
        .columns = { { QStringLiteral("IE"), 1 } } });
    r.ledgerEntry(
        { .balco = QStringLiteral("218810100"), .date = r.day(1, 20), .debit = 0, .credit = 60, .ie = 5 });
    // Both bimesters run over the same rows, each with a new annex.
    for (const int bimester : { 1, 2 }) {
        f.bimester = bimester;
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(f.value(54, "SALDO_ANT"), 0);
        // SALDO_ANT stays 0 in both bimesters. VALOR is 0 in bimester 1 and 90 in bimester 2, and
        // SALDO_BIM is 30 + 60 = 90.
        EXPECT_DOUBLE_EQ(f.value(54, "VALOR"), bimester == 1 ? 0 : 90);
        EXPECT_DOUBLE_EQ(f.value(54, "SALDO_BIM"), 90);
        // Set B: the deposits reduce the deductions.
        EXPECT_DOUBLE_EQ(f.value(44, "SALDO_BIM"), -90);
    }
}

} // namespace
} // namespace vqt

#include "annexes/engine/annex_report_setup.h"
#include "annexes/rgf/anexo02/rgf2_report.h"
#include "annexes/rgf/anexo02/tdm_monta_anexo_rgf2.h"
#include "annexes/rgf/anexo02/tdm_rgf_anexo2.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/sql_rows.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;

// An exercise database of `year` for RGF annex 2 (client of `state`; entities 1, the city
// hall, and 8, the own pension fund), with the RCL of RREO annex 3 stored as a run reads it.
struct Rgf2Fixture
{
    explicit Rgf2Fixture(int year, const QString &state = QStringLiteral("MG"), bool withPrevious = false)
        : db(FixtureDb::Options { year, false, false })
    {
        db.insertClient({ { QStringLiteral("EST"), state } });
        if (withPrevious)
            db.createPreviousExercise();
        rows = std::make_unique<AccountingRows>(db.connection(), year);
        rows->entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        rows->entity({ .empresa = 8, .nome = QStringLiteral("INSTITUTO DE PREVIDENCIA"), .tipo = 8 });
    }

    // An entry of `ug` on day 10 of `month`; IE 20 (ordinary) unless said, 1 an opening one.
    void entry(const QString &balco, int month, double debit, double credit, int ie = 20, int ug = 1,
        const QString &cdcatec = {})
    {
        rows->ledgerEntry({ .balco = balco, .date = QDate(db.year(), month, month == 1 && ie <= 3 ? 1 : 10),
            .debit = debit, .credit = credit, .ug = ug, .ie = ie, .cdcatec = cdcatec });
    }
    // A stored annex-3 row (RCL or amendment transfers) of a month, year and layout.
    void rcl(int code, const QString &month, int year, double total, const QString &layout = QStringLiteral("S"))
    {
        rows->insert(QStringLiteral("ANEXO_RREO_03"),
            { { QStringLiteral("CODIGO"), code }, { QStringLiteral("MES"), month },
                { QStringLiteral("ANO"), QString::number(year) }, { QStringLiteral("LAYOUT_STN"), layout },
                { QStringLiteral("TIPO_RELATORIO"), QStringLiteral("RECEITA") },
                { QStringLiteral("FILTRO"), QStringLiteral("SOMA") }, { QStringLiteral("TOTAL"), total } });
    }

    std::unique_ptr<TDM_RGF_ANEXO2> annex(const QString &period, const QString &layout = QStringLiteral("S"),
        const QString &semestral = QStringLiteral("N"), int divisor = 1)
    {
        AnnexServices services;
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
        return std::make_unique<TDM_RGF_ANEXO2>(
            db.connection(), db.previous(), layout, period, semestral, true, divisor, false, false, services);
    }
    bool run(TDM_RGF_ANEXO2 &annex, bool print = false)
    {
        const bool ok = annex.CALCULA_ANEXO_RGF2(print, false);
        EXPECT_TRUE(ok) << (errors + prompter.texts()).join('\n').toStdString();
        return ok;
    }
    // The stored balances of a row: SALDO_ANTERIOR, QUAD_1, QUAD_2, QUAD_3.
    QList<double> stored(int code, const QString &period, const QString &layout = QStringLiteral("S")) const
    {
        const SqlRows r = db.query(QStringLiteral("SELECT SALDO_ANTERIOR, QUAD_1, QUAD_2, QUAD_3 FROM ANEXO_RGF_02 WHERE "
                                                  "CODIGO = ? AND QUADRIMESTRE = ? AND LAYOUT_STN = ?"),
            { code, period, layout });
        if (r.isEmpty())
            return {};
        return { r.value(0, 0).toDouble(), r.value(0, 1).toDouble(), r.value(0, 2).toDouble(), r.value(0, 3).toDouble() };
    }
    int storedRows(const QString &period, const QString &layout = QStringLiteral("S")) const
    {
        return db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RGF_02 WHERE QUADRIMESTRE = ? AND LAYOUT_STN = ?"),
                     { period, layout })
            .value(0, 0)
            .toInt();
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
    QStringList errors;
    std::unique_ptr<AccountingRows> rows;
};

using Balances = QList<double>;

// The national statement of 2020, quadrimester 2: mapped items, the account rows with their
// category condition, the pension fund's entries, opening and other entry kinds, the cash
// shortfall of the second period and the RCL of each period.
TEST(Rgf2, National2020SecondQuadrimester)
{
    Rgf2Fixture f(2020);
    // Row 2, item 2 (credit).
    f.rows->mappedAccount(QStringLiteral("RGF02"), 2, QStringLiteral("212110101"));
    f.entry("212110101", 1, 0, 1000, 1); // opening
    f.entry("212110101", 1, 0, 400, 1, 8); // the pension fund's opening: in SALDO_ANTERIOR until 2021
    f.entry("212110101", 1, 0, 5, 14); // kind 14 dated 1 January: no opening entry
    f.entry("212110101", 3, 0, 200);
    f.entry("212110101", 3, 0, 300, 20, 8); // the pension fund's, out of the periods from 2020
    f.entry("212110101", 6, 0, 50);
    f.entry("212110101", 9, 0, 7); // after the period
    f.entry("212110199", 3, 0, 9999); // an account the map does not hold
    // Row 22, item 22 (debit): the cash.
    f.rows->mappedAccount(QStringLiteral("RGF02"), 22, QStringLiteral("111110101"));
    f.entry("111110101", 1, 100, 0, 1);
    f.entry("111110101", 5, 0, 300);
    // Row 23: unprocessed... processed payables, current and capital natures only.
    f.entry("632100000", 2, 0, 50, 20, 1, "3.3.90.30.00");
    f.entry("632100000", 2, 0, 1000, 20, 1, "3.3.91.30.00"); // intra-budget
    f.entry("632100000", 2, 0, 2000, 20, 1, "3.2.90.21.00"); // interest
    // RCL (row 29) and individual amendments (row 30) of annex 3.
    f.rcl(29, "04", 2020, 10000);
    f.rcl(30, "04", 2020, 500);
    f.rcl(29, "08", 2020, 12000);
    f.rcl(30, "08", 2020, 1000);
    f.rcl(29, "12", 2019, 9000);
    f.rcl(30, "12", 2019, 300); // read from 2021 on

    auto annex = f.annex("2");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_EQ(f.storedRows("2"), 41);
    EXPECT_EQ(f.stored(2, "2"), Balances({ 1400, 1205, 1255, 0 }));
    EXPECT_EQ(f.stored(22, "2"), Balances({ 100, 100, -200, 0 }));
    EXPECT_EQ(f.stored(23, "2"), Balances({ 0, 50, 50, 0 }));
    // The shortfall of the second period moved to the insufficiency row before the sums.
    EXPECT_EQ(f.stored(21, "2"), Balances({ 100, 50, 0, 0 }));
    EXPECT_EQ(f.stored(36, "2"), Balances({ 0, 0, 250, 0 }));
    EXPECT_EQ(f.stored(20, "2"), Balances({ 100, 50, 0, 0 }));
    EXPECT_EQ(f.stored(1, "2"), Balances({ 1400, 1205, 1255, 0 }));
    EXPECT_EQ(f.stored(25, "2"), Balances({ 1300, 1155, 1255, 0 }));
    // The RCL by period and the previous December, less the amendments.
    EXPECT_EQ(f.stored(26, "2"), Balances({ 9000, 10000, 12000, 0 }));
    EXPECT_EQ(f.stored(27, "2"), Balances({ 0, 500, 1000, 0 }));
    EXPECT_EQ(f.stored(28, "2"), Balances({ 9000, 9500, 11000, 0 }));
    EXPECT_EQ(f.stored(29, "2"), Balances({ 15.56, 12.68, 11.41, 0 }));
    EXPECT_EQ(f.stored(30, "2"), Balances({ 14.44, 12.16, 11.41, 0 }));
    EXPECT_EQ(f.stored(31, "2"), Balances({ 10800, 11400, 13200, 0 }));
    EXPECT_EQ(f.stored(32, "2"), Balances({ 9720, 10260, 11880, 0 }));

    // Again, in thousands: the period's rows are replaced, not added to.
    auto thousands = f.annex("2", "S", "N", 1000);
    ASSERT_TRUE(f.run(*thousands));
    EXPECT_EQ(f.storedRows("2"), 41);
    EXPECT_EQ(f.stored(26, "2"), Balances({ 9, 10, 12, 0 }));
    EXPECT_EQ(f.stored(2, "2"), Balances({ 1.4, 1.21, 1.26, 0 }));
}

// From 2021 the national run seeds the exercise's account map once, all items or none.
TEST(Rgf2, National2021SeedsTheAccountMapOnce)
{
    Rgf2Fixture f(2021);
    f.entry("212110101", 1, 0, 1000, 1); // item 2
    f.entry("212110101", 1, 0, 400, 1, 8); // the pension fund's: out of SALDO_ANTERIOR from 2021
    f.entry("111110101", 2, 70, 0); // item 22
    f.entry("212110205", 2, 0, 30); // items 125 and 180
    f.rcl(29, "04", 2021, 10000);

    // A first run whose seeding fails stores no account of any item and says so.
    f.db.exec(QStringLiteral("ALTER TABLE STN_SQL ADD CONSTRAINT CK_RGF2_TEST CHECK (ITEM <> 22)"));
    auto failing = f.annex("1");
    ASSERT_TRUE(f.run(*failing));
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM STN_SQL").value(0, 0).toInt(), 0);
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_TRUE(f.prompter.texts().first().contains(QStringLiteral("nenhuma foi gravada")));
    EXPECT_EQ(f.stored(2, "1"), Balances({ 0, 0, 0, 0 }));
    f.db.exec(QStringLiteral("ALTER TABLE STN_SQL DROP CONSTRAINT CK_RGF2_TEST"));
    f.prompter.clear();

    auto annex = f.annex("1");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_TRUE(f.prompter.texts().isEmpty());
    const SqlRows seeded = f.db.query("SELECT ITEM, BALCO, TIPO FROM STN_SQL WHERE ANEXO = 'RGF02' AND EXERCICIO = '2021' "
                                      "ORDER BY ITEM");
    ASSERT_EQ(seeded.size(), 4);
    EXPECT_EQ(seeded.value(0, 0).toInt(), 2);
    EXPECT_EQ(seeded.value(1, 0).toInt(), 22);
    EXPECT_EQ(seeded.value(2, 0).toInt(), 125);
    EXPECT_EQ(seeded.value(3, 0).toInt(), 180);
    EXPECT_EQ(seeded.value(3, 2).toString(), QStringLiteral("S"));
    EXPECT_EQ(f.stored(2, "1"), Balances({ 1000, 1000, 0, 0 }));
    EXPECT_EQ(f.stored(22, "1"), Balances({ 0, 70, 0, 0 }));
    EXPECT_EQ(f.stored(39, "1"), Balances({ 0, 30, 0, 0 }));

    // The accountant's change stays: a map that has rows is never seeded again.
    f.db.exec("DELETE FROM STN_SQL WHERE ITEM = 22");
    auto again = f.annex("1");
    ASSERT_TRUE(f.run(*again));
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM STN_SQL").value(0, 0).toInt(), 3);
    EXPECT_EQ(f.stored(22, "1"), Balances({ 0, 0, 0, 0 }));
}

// São Paulo's court statement: its own accounts, no pension-fund entries, the deductions'
// shortfall moved after the net debt, the RCL of its annex-3 layout.
TEST(Rgf2, SaoPaulo2021)
{
    Rgf2Fixture f(2021, QStringLiteral("SP"));
    f.entry("212110100", 1, 0, 1000, 1); // row 2
    f.entry("212110100", 2, 0, 50, 20, 8); // the pension fund's: never
    f.entry("2121201", 2, 0, 70); // 212 but excluded 21212: neither row 3 nor 22
    f.entry("2123101", 2, 0, 30); // rows 3 and 22
    f.entry("111110100", 1, 100, 0, 1); // row 7 (debit)
    f.entry("111110100", 3, 0, 500);
    f.entry("111120000", 3, 0, 800); // excluded from row 7
    f.rcl(19, "04", 2021, 10000, "N");
    f.rcl(19, "12", 2020, 8000, "N");

    auto annex = f.annex("1", "N");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_EQ(f.storedRows("1", "N"), 28);
    EXPECT_EQ(f.stored(2, "1", "N"), Balances({ 1000, 1000, 0, 0 }));
    EXPECT_EQ(f.stored(3, "1", "N"), Balances({ 0, 30, 0, 0 }));
    EXPECT_EQ(f.stored(22, "1", "N"), Balances({ 0, 30, 0, 0 }));
    EXPECT_EQ(f.stored(7, "1", "N"), Balances({ 100, -400, 0, 0 }));
    // The net debt keeps the negative deductions; then row 6 shows 0 and row 25 the amount.
    EXPECT_EQ(f.stored(10, "1", "N"), Balances({ 900, 1430, 0, 0 }));
    EXPECT_EQ(f.stored(6, "1", "N"), Balances({ 100, 0, 0, 0 }));
    EXPECT_EQ(f.stored(25, "1", "N"), Balances({ 0, 400, 0, 0 }));
    EXPECT_EQ(f.stored(23, "1", "N"), Balances({ 0, 400, 0, 0 }));
    EXPECT_EQ(f.stored(11, "1", "N"), Balances({ 8000, 10000, 0, 0 }));
    EXPECT_EQ(f.stored(12, "1", "N"), Balances({ 12.5, 10.3, 0, 0 }));
    EXPECT_EQ(f.stored(13, "1", "N"), Balances({ 11.25, 14.3, 0, 0 }));
    EXPECT_EQ(f.stored(14, "1", "N"), Balances({ 9600, 12000, 0, 0 }));
}

// Every year runs in both statements; 2022's lists (row 42, SP's row 29, no insufficiency
// rows); a São Paulo client with the national layout gets the national statement.
TEST(Rgf2, EveryYearAndStatementRuns)
{
    struct Case
    {
        int year;
        int national;
        int saoPaulo;
    };
    for (const Case &c : QList<Case> { { 2019, 39, 28 }, { 2022, 40, 28 } }) {
        Rgf2Fixture f(c.year, QStringLiteral("SP"));
        f.entry("111110100", 3, 0, 500); // SP's row 7 negative
        for (const char *month : { "04", "08", "12" }) {
            f.rcl(29, month, c.year, 1000);
            f.rcl(c.year == 2019 ? 15 : 19, month, c.year, 1000, "N");
        }
        auto national = f.annex("3");
        ASSERT_TRUE(f.run(*national));
        EXPECT_EQ(f.storedRows("3"), c.national) << c.year;
        auto saoPaulo = f.annex("3", "N");
        ASSERT_TRUE(f.run(*saoPaulo));
        EXPECT_EQ(f.storedRows("3", "N"), c.saoPaulo) << c.year;
        EXPECT_EQ(f.stored(6, "3", "N"), Balances({ 0, 0, 0, 0 })) << c.year;
        const double carried = c.year == 2022 ? 0 : 500;
        EXPECT_EQ(f.stored(23, "3", "N"), Balances({ 0, carried, carried, carried })) << c.year;
        EXPECT_EQ(f.stored(10, "3", "N"), Balances({ 0, 500, 500, 500 })) << c.year;
    }

    Rgf2Context ctx;
    ctx.year = 2022;
    ctx.period = QStringLiteral("3");
    const QString row42 = TDmMontaAnexoRgf2::GetFiltro(ctx, 42);
    EXPECT_TRUE(row42.contains(QStringLiteral("P.BALCO LIKE '21881%'"))) << row42.toStdString();
    EXPECT_TRUE(TDmMontaAnexoRgf2::GetFiltro(ctx, 37).isEmpty());
    EXPECT_TRUE(TDmMontaAnexoRgf2::GetSTN_Filtro(2022, QStringLiteral("0121")).contains(QStringLiteral("'211110403%'")));
    EXPECT_TRUE(TDmMontaAnexoRgf2::GetSTN_Filtro(2021, QStringLiteral("0001")).isEmpty());
    EXPECT_TRUE(TDmMontaAnexoRgf2::GetSTN_Filtro(2021, QStringLiteral("x")).isEmpty());
    EXPECT_EQ(TDmMontaAnexoRgf2::GetSTN_Codigo(2021).size(), 29);
}

// The previous December is computed again from the previous exercise whenever it answers: a
// corrected previous exercise does not keep the RCL stored before, and the month's rows are
// replaced, not doubled.
TEST(Rgf2, AStalePreviousDecemberIsComputedAgain)
{
    Rgf2Fixture f(2021, QStringLiteral("MG"), true);
    AccountingRows previous(*f.db.previous(), 2020);
    previous.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    previous.receipt(previous.revenueLine({ .codre = QStringLiteral("1118.01.1.1") }), QDate(2020, 12, 10), 700);
    previous.receipt(previous.revenueLine({ .codre = QStringLiteral("1118.01.1.1") }), QDate(2020, 3, 10), 50);
    f.rcl(29, "04", 2021, 10000);
    f.rcl(29, "12", 2020, 9000); // stored before the previous exercise was corrected
    f.rcl(30, "12", 2020, 300);

    auto annex = f.annex("1");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_EQ(f.stored(26, "1"), Balances({ 750, 10000, 0, 0 }));
    EXPECT_EQ(f.stored(27, "1"), Balances({ 0, 0, 0, 0 }));
    const SqlRows december = f.db.query(
        "SELECT COUNT(*), COUNT(DISTINCT CODIGO) FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2020' AND LAYOUT_STN = 'S'");
    EXPECT_GT(december.value(0, 0).toInt(), 30);
    EXPECT_EQ(december.value(0, 0).toInt(), december.value(0, 1).toInt());
}

TEST(Rgf2, CreationRefusesABadPeriodOrFlag)
{
    Rgf2Fixture f(2021);
    for (const auto &[period, semestral] : QList<std::pair<QString, QString>> {
             { "0", "N" }, { "4", "N" }, { "3", "S" }, { "1", "X" }, { "", "N" }, { "1", "" } })
        EXPECT_THROW(f.annex(period, "S", semestral), AppError) << period.toStdString() << semestral.toStdString();
}

// Semesters: the months 06 and 12, annex 3 computed for the months it lacks, the report's
// headings, and the statement printed.
TEST(Rgf2, SemesterRunComputesAnnex3AndPrints)
{
    EXPECT_EQ(Rgf2Report::periodText(1, false, 2021), QStringLiteral("JANEIRO/2021 A ABR/2021"));
    EXPECT_EQ(Rgf2Report::periodText(2, false, 2021), QStringLiteral("JANEIRO/2021 A AGO/2021"));

    Rgf2Fixture f(2021, QStringLiteral("MG"), true);
    f.rows->mappedAccount(QStringLiteral("RGF02"), 2, QStringLiteral("212110101"));
    f.entry("212110101", 5, 0, 1234.5);
    f.entry("212110101", 11, 0, 100);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rgf2.pdf"));
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex("2", "S", "S");
    const bool ok = annex->CALCULA_ANEXO_RGF2(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(f.db.query("SELECT COUNT(DISTINCT MES) FROM ANEXO_RREO_03 WHERE ANO = '2021' AND MES IN ('06', '12')")
                  .value(0, 0)
                  .toInt(),
        2);
    const SqlRows r = f.db.query("SELECT SEMESTRAL, QUAD_1, QUAD_2, QUAD_3 FROM ANEXO_RGF_02 WHERE CODIGO = 2");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("S"));
    EXPECT_EQ(r.value(0, 1).toDouble(), 1234.5);
    EXPECT_EQ(r.value(0, 2).toDouble(), 1334.5);
    EXPECT_EQ(r.value(0, 3).toDouble(), 0);

    Report report = annex->Relatorio();
    EXPECT_EQ(report.variable(AnnexReportSetup::kPeriod), QStringLiteral("JANEIRO/2021 A DEZ/2021"));
    ASSERT_NE(report.findElement(Rgf2Report::kPeriodHeading + "2_" + Rgf2Report::kDebt), nullptr);
    EXPECT_EQ(report.findElement(Rgf2Report::kPeriodHeading + "2_" + Rgf2Report::kDebt)->text,
        QStringLiteral("2º Semestre"));
    ASSERT_NE(report.findElement("QUAD_3_" + Rgf2Report::kOther), nullptr);
    EXPECT_FALSE(report.findElement("QUAD_3_" + Rgf2Report::kOther)->visible);

    const test::PdfText pdf = test::pdfText(path);
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVO DA DÍVIDA CONSOLIDADA", "JANEIRO/2021 A DEZ/2021", "1º Semestre",
             "SALDO DO EXERCÍCIO DE 2021", "1.334,50", "OUTROS VALORES NÃO INTEGRANTES DA DC", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

} // namespace
} // namespace vqt

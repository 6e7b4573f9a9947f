#include "annexes/engine/annex_report_setup.h"
#include "annexes/rgf/anexo02/tdm_rgf_anexo2.h"
#include "annexes/rgf/anexo04/rgf4_report.h"
#include "annexes/rgf/anexo04/tdm_monta_anexo_rgf4.h"
#include "annexes/rgf/anexo04/tdm_rgf_anexo4.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/sql_rows.h"
#include "platform/db/sql_script_runner.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/pdf_text.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;

// An exercise database of `year` for RGF annex 4 (client of `state`), with the RCL of RREO
// annex 3 stored as a run reads it.
struct Rgf4Fixture
{
    explicit Rgf4Fixture(int year, const QString &state = QStringLiteral("MG"), bool withPrevious = false)
        : db(FixtureDb::Options { year, false, false })
    {
        db.insertClient({ { QStringLiteral("EST"), state } });
        if (withPrevious)
            db.createPreviousExercise();
        rows = std::make_unique<AccountingRows>(db.connection(), year);
        rows->entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    }

    // A revenue entry (accounts 6212/6213) of a revenue code, or an account's entry; IE 20
    // (ordinary) unless said, kinds 0 to 3 dated 1 January.
    void revenue(const QString &codre, int month, double credit, int ie = 20, const QString &balco = "621200000")
    {
        rows->ledgerEntry({ .balco = balco, .date = QDate(db.year(), month, month == 1 && ie <= 3 ? 1 : 10),
            .credit = credit, .ie = ie, .codre = codre });
    }
    void account(const QString &balco, int month, double credit, int ie = 20)
    {
        rows->ledgerEntry({ .balco = balco, .date = QDate(db.year(), month, 10), .credit = credit, .ie = ie });
    }
    // A stored annex-3 row of a month and layout.
    void rcl(int code, const QString &month, double total, const QString &layout = QStringLiteral("S"),
        const QString &section = QStringLiteral("RECEITA"))
    {
        rows->insert(QStringLiteral("ANEXO_RREO_03"),
            { { QStringLiteral("CODIGO"), code }, { QStringLiteral("MES"), month },
                { QStringLiteral("ANO"), QString::number(db.year()) }, { QStringLiteral("LAYOUT_STN"), layout },
                { QStringLiteral("TIPO_RELATORIO"), section }, { QStringLiteral("FILTRO"), QStringLiteral("SOMA") },
                { QStringLiteral("TOTAL"), total } });
    }

    std::unique_ptr<TDM_RGF_ANEXO4> annex(const QString &period, const QString &semestral = QStringLiteral("N"),
        int divisor = 1, const QString &layout = QStringLiteral("S"))
    {
        AnnexServices services;
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
        return std::make_unique<TDM_RGF_ANEXO4>(
            db.connection(), db.previous(), layout, period, semestral, true, divisor, false, false, services);
    }
    bool run(TDM_RGF_ANEXO4 &annex, bool print = false)
    {
        const bool ok = annex.CALCULA_ANEXO_RGF4(print, false);
        EXPECT_TRUE(ok) << (errors + prompter.texts()).join('\n').toStdString();
        return ok;
    }
    // The stored amounts of a row: NO_QUAD, ATE_QUAD, VALOR, PERC_RCL.
    QList<double> stored(int code, const QString &period, const QString &semestral = QStringLiteral("N"),
        const QString &layout = QStringLiteral("S")) const
    {
        const SqlRows r = db.query(QStringLiteral("SELECT NO_QUAD, ATE_QUAD, VALOR, PERC_RCL FROM ANEXO_RGF_04 WHERE "
                                                  "CODIGO = ? AND QUADRIMESTRE = ? AND SEMESTRAL = ? AND LAYOUT_STN = ?"),
            { code, period, semestral, layout });
        if (r.size() != 1)
            return {};
        return { r.value(0, 0).toDouble(), r.value(0, 1).toDouble(), r.value(0, 2).toDouble(), r.value(0, 3).toDouble() };
    }
    int storedRows(const QString &period, const QString &semestral = QStringLiteral("N"),
        const QString &layout = QStringLiteral("S")) const
    {
        return db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RGF_04 WHERE QUADRIMESTRE = ? AND SEMESTRAL = ? AND "
                                       "LAYOUT_STN = ?"),
                     { period, semestral, layout })
            .value(0, 0)
            .toInt();
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
    QStringList errors;
    std::unique_ptr<AccountingRows> rows;
};

using Amounts = QList<double>; // NO_QUAD, ATE_QUAD, VALOR, PERC_RCL

// Operations of 1,000.00, prohibited operations of 50.00, 100.00 and 30.00 not subject to
// the limit and an adjusted RCL of 10,000.00: the total considered is 920.00, 9.2 %; in
// thousands every amount is divided and every percentage stays.
TEST(Rgf4, VerificationOfTheLimits)
{
    Rgf4Fixture f(2020);
    f.revenue("2118011", 6, 870); // row 6, internal loans
    f.revenue("2118015", 5, 100); // row 10, internal, not subject to the limit
    f.revenue("2128015", 7, 30); // row 16, external, not subject to the limit
    f.account("893400000", 6, 50); // row 21, prohibited
    f.rcl(29, "08", 10500);
    f.rcl(30, "08", 500);
    f.rcl(29, "08", 99999, "S", "TRANSF"); // a typed amendment row: never the RCL

    auto annex = f.annex("2");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_EQ(f.storedRows("2"), 31);
    EXPECT_EQ(f.stored(5, "2"), Amounts({ 970, 970, 0, 0 }));
    EXPECT_EQ(f.stored(11, "2"), Amounts({ 30, 30, 0, 0 }));
    EXPECT_EQ(f.stored(17, "2"), Amounts({ 1000, 1000, 0, 0 }));
    EXPECT_EQ(f.stored(18, "2"), Amounts({ 0, 0, 10500, 0 }));
    EXPECT_EQ(f.stored(19, "2"), Amounts({ 0, 0, 500, 0 }));
    EXPECT_EQ(f.stored(20, "2"), Amounts({ 0, 0, 10000, 0 }));
    EXPECT_EQ(f.stored(21, "2"), Amounts({ 0, 0, 50, 0.5 }));
    EXPECT_EQ(f.stored(22, "2"), Amounts({ 0, 0, 920, 9.2 }));
    EXPECT_EQ(f.stored(23, "2"), Amounts({ 0, 0, 1600, 16 }));
    EXPECT_EQ(f.stored(24, "2"), Amounts({ 0, 0, 1440, 14.4 }));
    EXPECT_EQ(f.stored(25, "2"), Amounts({ 0, 0, 0, 0 }));
    EXPECT_EQ(f.stored(26, "2"), Amounts({ 0, 0, 700, 7 }));

    auto thousands = f.annex("2", "N", 1000);
    ASSERT_TRUE(f.run(*thousands));
    EXPECT_EQ(f.storedRows("2"), 31);
    EXPECT_EQ(f.stored(17, "2"), Amounts({ 1, 1, 0, 0 }));
    EXPECT_EQ(f.stored(20, "2"), Amounts({ 0, 0, 10, 0 }));
    EXPECT_EQ(f.stored(21, "2"), Amounts({ 0, 0, 0.05, 0.5 }));
    EXPECT_EQ(f.stored(22, "2"), Amounts({ 0, 0, 0.92, 9.2 }));
    EXPECT_EQ(f.stored(24, "2"), Amounts({ 0, 0, 1.44, 14.4 }));

    // Without a revenue row every percentage computed from it is 0.
    f.db.exec("DELETE FROM ANEXO_RREO_03 WHERE CODIGO IN (29, 30)");
    f.rcl(28, "08", 1); // the month is stored, without its RCL row
    auto noRevenue = f.annex("2");
    ASSERT_TRUE(f.run(*noRevenue));
    EXPECT_EQ(f.stored(22, "2"), Amounts({ 0, 0, 920, 0 }));
    EXPECT_EQ(f.stored(23, "2"), Amounts({ 0, 0, 0, 16 }));
}

// The months and entry kinds of each period: the period's own movement leaves out the
// opening kinds and the closing kind 34, the cumulative one only kind 34; revenue codes
// with or without their points; the third period's internal loans take the
// revenue-anticipation accounts.
TEST(Rgf4, PeriodsAndEntryKinds)
{
    Rgf4Fixture f(2021);
    f.revenue("2111.00.1.0", 6, 100); // row 2, dotted
    f.revenue("21110010", 2, 50); // row 2, before the period
    f.revenue("21110010", 1, 1000, 1); // an opening entry
    f.revenue("21110010", 6, 5, 2); // opening kind 2 dated later
    f.revenue("21110010", 7, 999, 34); // a closing entry: never
    f.revenue("21110010", 9, 77); // after the second quadrimester
    f.revenue("21110010", 6, 3000, 20, "521200000"); // not a revenue account of the form
    f.revenue("21210010", 6, 4000, 20, "621300000"); // row 3, external
    f.account("212110205", 10, 40); // revenue anticipation, rows 25 and (period 3) 6
    for (const char *month : { "04", "08", "12" })
        f.rcl(29, month, 1000);

    struct Case
    {
        const char *period;
        const char *semestral;
        Amounts row2;
        Amounts row6;
        double row25;
    };
    for (const Case &c : QList<Case> { { "2", "N", { 100, 1155, 0, 0 }, { 0, 0, 0, 0 }, 0 },
             { "2", "S", { 77, 1232, 0, 0 }, { 0, 0, 0, 0 }, 40 },
             { "3", "N", { 77, 1232, 0, 0 }, { 40, 40, 0, 0 }, 40 },
             { "3", "S", { 77, 1232, 0, 0 }, { 40, 40, 0, 0 }, 40 } }) {
        auto annex = f.annex(c.period, c.semestral);
        ASSERT_TRUE(f.run(*annex)) << c.period << c.semestral;
        EXPECT_EQ(f.stored(2, c.period, c.semestral), c.row2) << c.period << c.semestral;
        EXPECT_EQ(f.stored(6, c.period, c.semestral), c.row6) << c.period << c.semestral;
        EXPECT_EQ(f.stored(25, c.period, c.semestral).value(2), c.row25) << c.period << c.semestral;
        EXPECT_EQ(f.stored(3, c.period, c.semestral).value(1), 4000) << c.period << c.semestral;
    }
    // The periods' own rows are kept apart.
    EXPECT_EQ(f.storedRows("2", "N"), 31);
    EXPECT_EQ(f.storedRows("2", "S"), 31);

    // NAO_SALVA: computed, nothing stored.
    f.db.exec("DELETE FROM ANEXO_RGF_04");
    auto unsaved = f.annex("1");
    ASSERT_TRUE(unsaved->CALCULA_ANEXO_RGF4(false, true));
    EXPECT_EQ(f.storedRows("1"), 0);
    EXPECT_EQ(unsaved->workTable().rowCount(), 31);
    EXPECT_EQ(unsaved->MES_INI(), QStringLiteral("01"));
    EXPECT_EQ(unsaved->MES_FIM(), QStringLiteral("04"));
}

// Lists by year and 2022's conditions for a client of RS beside another state's.
TEST(Rgf4, YearsAndTheRsConditionsOf2022)
{
    struct Case
    {
        int year;
        const char *state;
        int rows;
        double row2; // a revenue code 2111.00 on row 2
        int other; // the other operations' total row
        double otherTotal;
    };
    for (const Case &c : QList<Case> { { 2019, "MG", 29, 0, 25, 10 }, { 2022, "SP", 32, 0, 27, 17 },
             { 2022, "RS", 32, 500, 27, 17 } }) {
        Rgf4Fixture f(c.year, QString::fromLatin1(c.state));
        f.revenue("21110099", 3, 500); // RS 2022: 211100; SP 2022: 211101 (no)
        f.account(c.year == 2019 ? "893310100" : "863150101", 3, 10); // Tributos
        f.account("863150199", 3, 7); // 2022's Demais Contribuições Sociais (row 32)
        f.rcl(29, "04", 1000);
        auto annex = f.annex("1");
        ASSERT_TRUE(f.run(*annex)) << c.year;
        EXPECT_EQ(f.storedRows("1"), c.rows) << c.year << c.state;
        EXPECT_EQ(f.stored(2, "1").value(1), c.row2) << c.year << c.state;
        EXPECT_EQ(f.stored(c.other, "1").value(1), c.otherTotal) << c.year << c.state;
        if (c.year == 2019) {
            // 2019: the RCL row carries 100 % and no amendment rows.
            EXPECT_EQ(f.stored(18, "1"), Amounts({ 0, 0, 1000, 100 }));
            EXPECT_EQ(f.stored(21, "1"), Amounts({ 0, 0, 160, 16 }));
        }
    }

    Rgf4Context ctx;
    ctx.year = 2022;
    ctx.state = QStringLiteral("SP");
    ctx.period = QStringLiteral("3");
    ctx.setMonths();
    const QString row6 = TDmMontaAnexoRgf4::GetFiltro(ctx, 6);
    EXPECT_TRUE(row6.contains(QStringLiteral("'211201%'"))) << row6.toStdString();
    EXPECT_TRUE(row6.contains(QStringLiteral("(P.BALCO LIKE '212150205%')"))) << row6.toStdString();
    EXPECT_TRUE(row6.contains(QStringLiteral("BETWEEN 9 AND 12"))) << row6.toStdString();
    ctx.period = QStringLiteral("2");
    EXPECT_FALSE(TDmMontaAnexoRgf4::GetFiltro(ctx, 6).contains(QStringLiteral("212150205")));
    EXPECT_TRUE(TDmMontaAnexoRgf4::GetFiltro(ctx, 17).isEmpty());
    ctx.year = 2023;
    EXPECT_TRUE(TDmMontaAnexoRgf4::GetFiltro(ctx, 2).isEmpty());
    EXPECT_TRUE(TDmMontaAnexoRgf4::SetLinhasRelatorio(ctx).isEmpty());
}

// RREO annex 3 is computed when the month's computed rows are missing, also when only a
// typed amendment row is there; a run that fails keeps the stored rows.
TEST(Rgf4, ComputesAnnex3AndKeepsStoredRowsOnFailure)
{
    Rgf4Fixture f(2021, QStringLiteral("MG"), true);
    f.revenue("21110010", 3, 250);
    f.rcl(1, "04", 300, "S", "TRANSF");
    auto annex = f.annex("1");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_GT(f.db.query("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '04' AND ANO = '2021' AND LAYOUT_STN = 'S' "
                         "AND TIPO_RELATORIO <> 'TRANSF'")
                  .value(0, 0)
                  .toInt(),
        0);
    EXPECT_EQ(f.stored(2, "1"), Amounts({ 250, 250, 0, 0 }));

    // A state court's layout that RREO annex 3 lacks: refused inside, the stored rows stay.
    f.rcl(29, "04", 1000, "N");
    auto court = f.annex("1", "N", 1, "N");
    ASSERT_TRUE(f.run(*court));
    ASSERT_EQ(f.storedRows("1", "N", "N"), 31);
    f.db.exec("DELETE FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N'");
    f.revenue("21110010", 3, 1);
    auto failing = f.annex("1", "N", 1, "N");
    EXPECT_FALSE(failing->CALCULA_ANEXO_RGF4(false, false));
    EXPECT_EQ(f.storedRows("1", "N", "N"), 31);
    EXPECT_EQ(f.stored(2, "1", "N", "N"), Amounts({ 250, 250, 0, 0 }));
}

// The demo's credit operations give every section of the statement.
TEST(Rgf4, DemoRows)
{
    Rgf4Fixture f(2021);
    SqlScriptRunner::runFile(f.db.connection(), QStringLiteral(VQT_SOURCE_DIR "/db/demo/year_end_credit_and_cash.sql"));
    f.rcl(29, "08", 5000000);
    auto annex = f.annex("2");
    ASSERT_TRUE(f.run(*annex));
    EXPECT_EQ(f.stored(6, "2"), Amounts({ 180000, 430000, 0, 0 }));
    EXPECT_EQ(f.stored(17, "2"), Amounts({ 340000, 590000, 0, 0 }));
    EXPECT_EQ(f.stored(22, "2"), Amounts({ 0, 0, 550000, 11 })); // less the 40,000 not subject to the limit
    EXPECT_EQ(f.stored(29, "2").value(1), 64000);
}

TEST(Rgf4, CreationRefusesABadPeriodOrFlagAndAnotherYear)
{
    Rgf4Fixture f(2021);
    for (const auto &[period, semestral] :
        QList<std::pair<QString, QString>> { { "0", "N" }, { "4", "N" }, { "", "N" }, { "x", "S" }, { "1", "X" } })
        EXPECT_THROW(f.annex(period, semestral), AppError) << period.toStdString() << semestral.toStdString();

    Rgf4Fixture later(2023);
    auto annex = later.annex("1");
    EXPECT_FALSE(annex->CALCULA_ANEXO_RGF4(false, false));
    EXPECT_EQ(annex->outcome().status, AnnexRunOutcome::Status::Refused);
}

// The statement: the period line closes with the period's own last month, the semester
// headings, and the PDF.
TEST(Rgf4, Report)
{
    EXPECT_EQ(Rgf4Report::periodText(4, 2021), QStringLiteral("JANEIRO/2021 A ABR/2021"));
    EXPECT_EQ(Rgf4Report::periodText(8, 2021), QStringLiteral("JANEIRO/2021 A AGO/2021"));

    Rgf4Fixture f(2021);
    f.revenue("2118011", 8, 1234.5);
    f.rcl(29, "12", 100000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rgf4.pdf"));
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex("2", "S");
    const bool ok = annex->CALCULA_ANEXO_RGF4(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << (f.errors + f.prompter.texts()).join('\n').toStdString();

    Report report = annex->Relatorio();
    EXPECT_EQ(report.variable(AnnexReportSetup::kPeriod), QStringLiteral("JANEIRO/2021 A DEZ/2021"));
    const ReportElement *heading = report.findElement(Rgf4Report::kInPeriod + u'_' + Rgf4Report::kOperations);
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->text.contains(QStringLiteral("No Semestre")));
    // Period 3 of a semester entity closes in December, not beyond it.
    auto third = f.annex("3", "S");
    ASSERT_TRUE(f.run(*third));
    EXPECT_EQ(third->Relatorio().variable(AnnexReportSetup::kPeriod), QStringLiteral("JANEIRO/2021 A DEZ/2021"));

    const test::PdfText pdf = test::pdfText(path);
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVO DAS OPERAÇÕES DE CRÉDITO", "JANEIRO/2021 A DEZ/2021", "Até o Semestre",
             "APURAÇÃO DO CUMPRIMENTO DOS LIMITES", "1.234,50", "16,00", "OUTRAS OPERAÇÕES QUE INTEGRAM", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

// RGF annexes 2 and 4 print the explanatory note of their period kind: a semester run and a
// quadrimester run of the same period number each get their own note, and a run whose kind
// has none for the period is warned and prints none (the other kind's note is not taken).
TEST(Rgf4, NoteOfTheRunsPeriodKind)
{
    Rgf4Fixture f(2021);
    for (const char *annex : { "ANEXO II - DÍVIDA CONSOLIDADA", "ANEXO IV - OPERAÇÕES DE CRÉDITO" }) {
        f.db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, SEMESTRAL, NOTAEXPLICATIVA) VALUES "
                                 "('RGF', ?, '2', 'S', 'Nota do semestre')"),
            { QString::fromUtf8(annex) });
        f.db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, SEMESTRAL, NOTAEXPLICATIVA) VALUES "
                                 "('RGF', ?, '2', 'N', 'Nota do quadrimestre')"),
            { QString::fromUtf8(annex) });
        f.db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, SEMESTRAL, NOTAEXPLICATIVA) VALUES "
                                 "('RGF', ?, '1', 'N', 'Nota do primeiro quadrimestre')"),
            { QString::fromUtf8(annex) });
    }
    AnnexServices services;
    services.prompter = &f.prompter;
    const auto report = [&](int annex, const QString &period, const QString &semestral) {
        if (annex == 2)
            return TDM_RGF_ANEXO2(f.db.connection(), nullptr, "S", period, semestral, false, 1, true, false, services)
                .Relatorio();
        return TDM_RGF_ANEXO4(f.db.connection(), nullptr, "S", period, semestral, false, 1, true, false, services)
            .Relatorio();
    };
    struct Case
    {
        const char *period;
        const char *semestral;
        const char *note; // empty: none, and the warning
    };
    const Case cases[] = {
        { "2", "S", "Nota do semestre" },
        { "2", "N", "Nota do quadrimestre" },
        { "1", "S", "" },
        { "1", "N", "Nota do primeiro quadrimestre" },
    };
    for (int annex : { 2, 4 }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "annex " << annex << " period " << c.period << c.semestral);
            f.prompter.clear();
            Report printed = report(annex, QString::fromLatin1(c.period), QString::fromLatin1(c.semestral));
            EXPECT_EQ(printed.variable(AnnexReportSetup::kNoteText), QString::fromUtf8(c.note));
            EXPECT_EQ(printed.findBand(AnnexReportSetup::kNoteRegion)->visible, *c.note != 0);
            if (*c.note) {
                EXPECT_TRUE(f.prompter.shown().isEmpty());
            } else {
                ASSERT_EQ(f.prompter.shown().size(), 1);
                EXPECT_EQ(f.prompter.shown().at(0).text, AnnexReportSetup::kMissingNote);
                EXPECT_EQ(f.prompter.shown().at(0).icon, MessageKind::Warning);
            }
        }
    }
}

} // namespace
} // namespace vqt

// The printed statements of RREO annexes 6 and 7, as models over the stored rows, and one
// PDF each read back.
#include "anexo6_fixture.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo06/anexo6_report.h"
#include "annexes/rreo/anexo07/anexo7_report.h"
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "core/report_printing.h"
#include "platform/report/laid_out_report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo6Fixture;
using ReportSetup = AnnexReportSetup;

// Lays the report out in memory with the layout engine and returns the texts of the result. Tests
// can then search for formatted amounts and headings without writing a PDF.
QStringList printedTexts(const Report &report)
{
    return ReportLayoutEngine(report).run().texts();
}

QString elementCaption(Report &report, const QString &name)
{
    const ReportElement *e = report.findElement(name);
    return e ? e->text : QStringLiteral("<none: %1>").arg(name);
}

TEST(Anexo6Report, PicksTheStatementAndWritesThePeriodHeadings)
{
    // One state and layout pair, and the name Relatorio() is expected to give the report it builds
    // for them.
    struct Case
    {
        const char *state;
        const char *layout;
        const char *report;
    };
    // SP with layout "N" gets "RelTessal". SP with "S" and RO with "N" both get "Relatorio", so in
    // this table the state changes the statement only under layout "N".
    for (const Case &c : { Case { "SP", "N", "RelTessal" }, Case { "SP", "S", "Relatorio" },
             Case { "RO", "N", "Relatorio" } }) {
        // Tags any failure inside the loop with the expected report name of the case that produced
        // it.
        SCOPED_TRACE(c.report);
        // A fresh fixture for each case, so the rows and settings of one case never reach the
        // next.
        Anexo6Fixture f(2021, QString::fromLatin1(c.state));
        f.layout = QString::fromLatin1(c.layout);
        // Set explicitly because the fixture defaults to bimester 2.
        f.bimester = 1;
        Report report = f.annex()->Relatorio();
        EXPECT_EQ(report.name, QString::fromLatin1(c.report));
    }

    // Bimester 1 of 2021: the previous bimester is the previous year's last one.
    Anexo6Fixture f(2021);
    f.layout = QStringLiteral("N");
    f.bimester = 1;
    // Layout "N" with the default state SP is the pair that gives the "RelTessal" statement in the
    // first case.
    Report tessal = f.annex()->Relatorio();
    // Element names are the column constant plus a suffix. The bimester before 1/2021 crosses into
    // the previous year, so its heading is "Nov a Dez/2020".
    EXPECT_EQ(elementCaption(tessal, Anexo6Report::kPreviousBimester + QStringLiteral("_CALCULO_NOMINAL")),
        QStringLiteral("Nov a Dez/2020"));
    EXPECT_EQ(elementCaption(tessal, Anexo6Report::kCurrentBimester + QStringLiteral("_CALCULO_NOMINAL")),
        QStringLiteral("Jan a Fev/2021"));
    // In bimester 1 the cumulative span is the same two months as the current bimester.
    EXPECT_EQ(elementCaption(tessal, Anexo6Report::kCumulative + QStringLiteral("_META_PRIMARIA")),
        QStringLiteral("Jan a Fev/2021"));
    EXPECT_EQ(
        elementCaption(tessal, QStringLiteral("REFERENCIA_ANEXO")), QStringLiteral("RREO – Anexo 6 (LDB, Art. 72)"));
    // This statement has no AJUSTE_METODOLOGICO sub-report, so the lookup returns null.
    EXPECT_EQ(tessal.findSubReport(QStringLiteral("AJUSTE_METODOLOGICO")), nullptr);

    // Bimester 2 of 2021, national.
    f.layout = QStringLiteral("S");
    f.bimester = 2;
    // A new annex is built from the same fixture. annex() reads layout and bimester when it is
    // called, so the values changed just above take effect.
    Report national = f.annex()->Relatorio();
    EXPECT_EQ(elementCaption(national, Anexo6Report::kCumulative + QStringLiteral("_RECEITA")),
        QStringLiteral("Jan a Abr/2021"));
    // The year-end column points at the previous year's 31 December and is tagged (a). The column
    // up to the bimester runs from January to April for bimester 2 and is tagged (b).
    EXPECT_EQ(elementCaption(national, Anexo6Report::kYearEnd + QStringLiteral("_CALCULO_NOMINAL")),
        QStringLiteral("Em 31/Dez/2020 (a)"));
    EXPECT_EQ(elementCaption(national, Anexo6Report::kUpToBimester + QStringLiteral("_CALCULO_NOMINAL")),
        QStringLiteral("Jan a Abr/2021 (b)"));
    // The period variable names the whole span from January, not only the two months of the
    // bimester.
    EXPECT_EQ(
        national.variable(ReportSetup::kPeriod), QStringLiteral("PERIODO: Janeiro a Abril 2021/BIMESTRE 2"));
    // The static helpers need no annex. For bimester 2 the previous bimester stays in the same
    // year, unlike the bimester 1 case above.
    EXPECT_EQ(Anexo6Report::currentBimester(2, 2021), QStringLiteral("Mar a Abr/2021"));
    EXPECT_EQ(Anexo6Report::previousBimester(2, 2021), QStringLiteral("Jan a Fev/2021"));
}

// The stored rows of each section, thousands with two decimals, and the signature region
// by the entity's flags.
TEST(Anexo6Report, StoredRowsInThousandsWithTwoDecimals)
{
    Anexo6Fixture f(2021);
    // With a divisor of 1000 the receipt of 1,234,567.89 prints as 1234.56789 rounded to two
    // decimals: "1.234,57".
    f.divisor = 1000;
    f.rows.revenueLine({ .ficha = 1, .codre = QStringLiteral("1118.01.1.1.01"), .totor = 0 });
    f.rows.receipt(1, f.rows.day(3), 1234567.89);
    // The signature settings chosen here are expected to leave exactly the 4-slot signature region
    // visible; this is checked at the end of the test.
    f.db.exec(
        QStringLiteral("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME4, NOME5, ASSINA1, ASSINA4, ASSINA5) "
                       "VALUES (1, 'PREFEITO', 'CONTADOR', 'CONTROLADOR', 'S', 'S', 'N')"));
    auto annex = f.annex();
    // First argument false: the rows are computed and stored without going through the report
    // presenter. The messages collected by the fixture's showError become the failure text.
    ASSERT_TRUE(annex->CALCULA_ANEXO6(false, false)) << f.errors.join(u'\n').toStdString();
    // Relatorio builds the report model over the rows the run just stored.
    Report report = annex->Relatorio();
    EXPECT_EQ(report.variable(ReportSetup::kUnit), QStringLiteral("R$ Milhares"));
    const SubReport *revenue = report.findSubReport(QStringLiteral("RECEITA"));
    ASSERT_NE(revenue, nullptr);
    // The section row counts expected for this exercise and layout.
    EXPECT_EQ(revenue->data->rowCount(), 39);
    EXPECT_EQ(report.findSubReport(QStringLiteral("INF_ADICIONAL"))->data->rowCount(), 4);
    const QStringList texts = printedTexts(report);
    // On failure, every laid-out text is printed joined by '|' so the actual formatting can be
    // seen.
    EXPECT_TRUE(texts.contains(QStringLiteral("1.234,57"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(
        QStringLiteral("RESULTADO PRIMÁRIO - Acima da Linha (XXIV) = [XIIa - (XXIIIa + XXIIIb + XXIIIc)]")));
    // Only the 4-slot region may be visible; the 3-slot and 5-slot regions must be hidden.
    for (const int slots : { 3, 4, 5 })
        EXPECT_EQ(report.findBand(ReportSetup::signatureRegion(slots))->visible, slots == 4);
}

TEST(Anexo6Report, RunWithPrintingGivesThePdf)
{
    Anexo6Fixture f(2021);
    // The forecast of 50000 prints as "50.000,00" because the fixture's default divisor is 1. The
    // same divisor explains the "R$ 1" unit expected below.
    f.rows.revenueLine({ .ficha = 1, .codre = QStringLiteral("1118.01.1.1.01"), .totor = 50000 });
    f.rows.receipt(1, f.rows.day(3), 1234567.89);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo6.pdf"));
    // The presenter hook writes the PDF to the temporary path instead of showing it. It captures
    // path by reference, so it must be removed before path goes out of scope.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    // First argument true: after computing, the run hands the report to the installed presenter.
    const bool ok = f.annex()->CALCULA_ANEXO6(true, false);
    // Reset before the ASSERT, so a failed run never leaves the hook installed for later tests.
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    // Reads the PDF back through pdftotext. Without the tool the text checks are skipped rather
    // than failed.
    const test::PdfText pdf = test::pdfText(path);
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVO DOS RESULTADOS PRIMÁRIO E NOMINAL", "RECEITAS PRIMÁRIAS",
             "1.234.567,89", "50.000,00", "PERIODO: Janeiro a Abril 2021/BIMESTRE 2", "Em 31/Dez/2020 (a)",
             "INFORMAÇÕES ADICIONAIS", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

// Annex 7: body rows indented without the grey background; thousands without decimals.
TEST(Anexo7Report, BodyRowsIndentedAndThousandsWithoutDecimals)
{
    FixtureDb db(FixtureDb::Options { 2021, false, false });
    db.insertClient();
    test::AccountingRows r(db.connection(), 2021);
    r.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    // One branch and one organ under it, giving the report a branch row and a body row for the
    // organ.
    r.insert(QStringLiteral("TABPODER"),
        { { QStringLiteral("PODER"), QStringLiteral("01") },
            { QStringLiteral("NOME"), QStringLiteral("PODER EXECUTIVO") } });
    r.insert(QStringLiteral("TABORGAO"),
        { { QStringLiteral("PODER"), QStringLiteral("01") },
            { QStringLiteral("ORGAO"), QStringLiteral("01") },
            { QStringLiteral("NOME"), QStringLiteral("GABINETE DO PREFEITO") } });
    // Ficha 90 is a carried line marked true, the flag the national rows use for processed
    // commitments.
    r.carriedLine(90, true);
    // A commitment from the previous year with its former location and category columns.
    // 1,234,567.89 in thousands without decimals prints as "1.235".
    r.commitment({ .ficha = 90,
        .date = QDate(2020, 5, 5),
        .amount = 1234567.89,
        .columns = { { QStringLiteral("CODLO_ANT"), QStringLiteral("0101001") },
            { QStringLiteral("CATEC_ANT"), QStringLiteral("3.3.90.39") } } });
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo7.pdf"));
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    // Period 01.05 to 30.06.2021, bimester "3", divisor 1000. The period heading below still
    // counts from January.
    TDM_RREO_ANEXO7 annex(db.connection(), QStringLiteral("01.05.2021"), QStringLiteral("30.06.2021"),
        QStringLiteral("3"), true, QStringLiteral("3"), 1000, false, false);
    const bool ok = annex.CALCULA_ANEXO7(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok);

    Report report = annex.Relatorio();
    EXPECT_EQ(report.variable(ReportSetup::kUnit), QStringLiteral("R$ Milhares"));
    // The data source of the body is expected to hold six rows.
    EXPECT_EQ(report.data->rowCount(), 6);
    // The heading of the previous year-end column, element suffix "1", is tagged (b).
    EXPECT_EQ(elementCaption(report, Anexo7Report::kPreviousYearEnd + QStringLiteral("1")),
        QStringLiteral("Em 31 de Dezembro 2020 (b)"));
    // Lays the report out in memory and counts the laid-out items by element name across all
    // pages.
    const LaidOutReport pages = ReportLayoutEngine(report).run();
    int shaded = 0;
    int bodies = 0;
    for (const LaidOutPage &page : pages.pages) {
        for (const LaidOutItem &item : page.items) {
            // Each comparison gives a bool that adds 1 on a match.
            shaded += item.elementName == Anexo7Report::kShade;
            bodies += item.elementName == QLatin1String("DESCRICAO_ORGAO");
        }
    }
    EXPECT_EQ(shaded, 5); // the fixed rows and the two branch rows
    EXPECT_EQ(bodies, 1);
    // 1234.56789 thousands rounded to no decimals gives 1.235.
    EXPECT_TRUE(pages.texts().contains(QStringLiteral("1.235"))) << pages.texts().join(u'|').toStdString();

    const test::PdfText pdf = test::pdfText(path);
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVO DOS RESTOS A PAGAR POR PODER E ORGÃO", "GABINETE DO PREFEITO",
             "PODER EXECUTIVO", "PERIODO: Janeiro a Junho 2021/BIMESTRE 3", "R$ Milhares", "1.235" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

} // namespace
} // namespace vqt

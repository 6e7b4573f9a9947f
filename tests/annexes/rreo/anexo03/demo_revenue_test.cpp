/*
 * Runs the whole annex 3 calculation against a 2022 fixture database and a previous-exercise
 * database marked 2021 for SP, both loaded with the demo revenue script. The report presenter is
 * swapped for one that writes a PDF. The test then checks the work table's amounts and the PDF's
 * text.
 */
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "core/report_printing.h"
#include "platform/db/sql_script_runner.h"
#include "platform/report/report_pdf_writer.h"
#include "support/fixture_db.h"
#include "support/pdf_text.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// The demo revenue in both exercises gives a plausible annex: positive net current revenue,
// row 29 = row 1 - row 25, months of both exercises filled. The run prints it: its PDF names
// the window's months and prints pt-BR amounts.
TEST(DemoRevenue, ComputesAPlausibleAnnex3)
{
    FixtureDb db(FixtureDb::Options { 2022, false, false });
    db.insertClient();
    Connection &previous = db.createPreviousExercise();
    // The previous exercise needs its own client row carrying year 2021 and state SP.
    previous.exec(QStringLiteral("INSERT INTO CADCLI (EMPRESA, MEXER, EST) VALUES (1, '2021', 'SP')"));
    const QString script = QStringLiteral(VQT_SOURCE_DIR "/db/demo/revenue.sql");
    SqlScriptRunner::runFile(db.connection(), script);
    SqlScriptRunner::runFile(previous, script);

    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo3.pdf"));
    int printed = 0;
    // The presenter is global: this one counts calls and writes the PDF. It is cleared again
    // before any assertion, so a failure cannot leave it installed.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        ++printed;
        return ReportPdfWriter::write(report, path, options);
    });
    TDM_RREO_ANEXO3 annex(db.connection(), &previous, QStringLiteral("06"), QStringLiteral("S"), true, 1);
    const bool ok = annex.CALCULA_ANEXO3(true, QString(), false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << annex.outcome().message.toStdString();
    EXPECT_EQ(printed, 1);
    const AnnexWorkTable &rows = annex.workTable();
    // Row 29's total is the net current revenue. It must fall between 50 and 90 million and equal
    // row 1 minus row 25.
    const double rcl = rows.valueOf(29, QStringLiteral("TOTAL"));
    EXPECT_GT(rcl, 50000000.0);
    EXPECT_LT(rcl, 90000000.0);
    EXPECT_DOUBLE_EQ(
        rcl, rows.valueOf(1, QStringLiteral("TOTAL")) - rows.valueOf(25, QStringLiteral("TOTAL")));
    // MES1 to MES12 run from July of the previous year to June, the window the "06" period yields.
    EXPECT_EQ(rows.valueOf(16, QStringLiteral("MES12")), 2000000.0); // June's FPM
    EXPECT_GT(rows.valueOf(16, QStringLiteral("MES1")), 0.0); // July of the previous year
    EXPECT_GT(rows.valueOf(28, QStringLiteral("TOTAL")), 0.0);
    EXPECT_GT(rows.valueOf(33, QStringLiteral("TOTAL")), 0.0);
    // The prompter collected no text, so the run raised no messages.
    EXPECT_TRUE(prompter.texts().isEmpty());

    const test::PdfText pdf = test::pdfText(path);
    // The numeric checks have already run, so only the PDF text checks are skipped when pdftotext
    // is missing.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVO DA RECEITA CORRENTE LÍQUIDA", "JUL/2021", "DEZ/2021", "JAN/2022",
             "JUN/2022", "JUL/2021 A JUN/2022", "2.000.000,00", "RECEITA CORRENTE LÍQUIDA (I)-(II)", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

} // namespace
} // namespace vqt

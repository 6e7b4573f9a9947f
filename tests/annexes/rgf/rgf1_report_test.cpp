/*
 * Tests the personnel-expense report (RGF 1) in two ways. The first test checks which trajectory
 * table `trajectoryTable` picks for a month, a period and the excess's quadrimester, year and
 * deadlines. The second runs a 2022 annex with printing on, through a presenter that writes a PDF.
 * It then checks the report's variables, its visible trajectory sub-report, the stored trajectory
 * row and the PDF's text.
 */
#include "rgf1_fixture.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/rgf/rgf1_report.h"
#include "core/report_printing.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Rgf1Fixture;
using Db = Rgf1Fixture::Db;
using T = Rgf1Report::Trajectory;

TEST(Rgf1Report, TrajectoryTableChoice)
{
    struct Case
    {
        int month;
        bool semestral;
        int quad;
        int ano;
        QString prazo;
        T table;
    };
    // The expected table depends on both the report month and the period in which the excess was
    // found, so each case pairs them; a month that closes no period gives None.
    const QList<Case> cases {
        { 4, false, 1, 2022, "22022/32022", T::One }, // the excess, found now
        { 5, false, 1, 2022, "22022/32022", T::None }, // no period end
        { 8, false, 1, 2022, "22022/32022", T::Two }, // the first deadline
        { 12, false, 1, 2022, "22022/32022", T::Three }, // the second
        { 12, false, 3, 2022, "12023/22023", T::One }, // found in December
        { 4, false, 3, 2021, "12022/22022", T::Two }, // the year before's excess, first deadline now
        { 8, false, 3, 2021, "12022/22022", T::Three },
        { 6, true, 1, 2022, "22022/32022", T::One },
        { 1, false, 3, 2021, "12022/22022", T::None }, // January: no period of the path
        { 8, false, 1, 2020, "22020/32020", T::None }, // long gone
    };
    // The report year is fixed at 2022, and the period length is 6 months for semestral cases and
    // 4 otherwise.
    for (const Case &c : cases)
        EXPECT_EQ(int(Rgf1Report::trajectoryTable(c.month, 2022, c.semestral ? 6 : 4, c.semestral, c.quad, c.ano, c.prazo)),
            int(c.table))
            << c.month << ' ' << c.quad << ' ' << c.ano << ' ' << c.prazo.toStdString();
}

TEST(Rgf1Report, RunWithPrintingGivesThePdf)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 612345.67 });
    f.storedRcl("04", 1000000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rgf1.pdf"));
    int printed = 0;
    // The lambda captures `path` and `printed` by reference, so it is cleared right after the run,
    // before those locals go out of scope.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        ++printed;
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO_RGF1(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    // Exactly one presentation is expected, so the report is printed only once per run.
    EXPECT_EQ(printed, 1);

    // The excess of April (61.23 % against 60 %) gives its trajectory row and table.
    Report report = annex->Relatorio();
    EXPECT_EQ(report.variable(AnnexReportSetup::kPeriod), QStringLiteral("maio2021 A abril2022"));
    EXPECT_EQ(report.variable(Rgf1Report::kTitle), QStringLiteral("DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL"));
    ASSERT_NE(report.findSubReport(Rgf1Report::kTrajectory), nullptr);
    EXPECT_TRUE(report.findSubReport(Rgf1Report::kTrajectory)->visible);
    // 612,345.67 over the stored 1,000,000 is 61.2345 %, kept as text with a decimal comma and two
    // decimals.
    EXPECT_EQ(f.db.query("SELECT DTP_E FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = 2022").value(0, 0).toString(), "61,23%");

    const test::PdfText pdf = test::pdfText(path);
    // The report checks above still run when the tool is missing; only the PDF text checks are
    // skipped.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "RELATÓRIO DE GESTÃO FISCAL", "DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL",
             "maio2021 A abril2022", "612.345,67", "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL", "1.000.000,00",
             "TRAJETÓRIA DE RETORNO AO LIMITE DA DESPESA TOTAL COM PESSOAL", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

} // namespace
} // namespace vqt

// The printed statements of RREO annex 8, as models over the stored rows, and one PDF read
// back.
#include "anexo8_fixture.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo8_report.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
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

using test::Anexo8Fixture;

// Tests for annex 8's printed reports. Each test runs CALCULA_ANEXO8 with a presenter hook
// installed through setReportPresenter, which either captures the laid-out texts or writes a PDF.
// It then checks the Report model returned by Relatorio or Relatorio_2021. The fixture sets the
// year, bimester and divisor and seeds revenue lines and receipts. Each hook is cleared with an
// empty function straight after the call, before any assertion, because it captures locals by
// reference.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

QString caption(Report &report, const QString &name)
{
    const ReportElement *e = report.findElement(name);
    return e ? e->text : QStringLiteral("<none: %1>").arg(name);
}

// Up to 2020: the year-end headings, units with two decimals, the cancellations' year,
// signatory 4 alone on its row; printing with NAO_SALVA shows the rows stored before.
TEST(Anexo8Report, LayoutUpTo2020PrintsTheStoredRows)
{
    Anexo8Fixture f(2020);
    f.bimester = 6;
    f.rows.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 1000 });
    f.rows.receipt(1, f.rows.day(3), 1234.5);
    f.db.exec(s("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME4, ASSINA1, ASSINA4, ASSINA5) "
                "VALUES (1, 'PREFEITO', 'CONTADOR', 'S', 'S', 'N')"));
    // This first run does not print; it stores the rows computed from the single 1234.5 receipt,
    // so the later print has stored rows to show.
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    f.rows.receipt(1, f.rows.day(4), 1000); // computed below, not stored

    QStringList texts;
    // Lays the report out and keeps its texts in the local list; returning true is the outcome
    // CALCULA_ANEXO8 gets from presenting.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &, QWidget *) {
        texts = ReportLayoutEngine(report).run().texts();
        return true;
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO8(true, true);
    // Cleared before ASSERT_TRUE so a failure cannot leave a hook pointing at the destroyed texts
    // list.
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    // Stored 1234.5 prints as 1.234,50; recomputing would add the later 1000 receipt, giving
    // 2234.5, which prints as 2.234,50.
    EXPECT_TRUE(texts.contains(s("1.234,50"))) << "the stored value, not the 2.234,50 computed";
    EXPECT_FALSE(texts.contains(s("2.234,50")));
    EXPECT_TRUE(texts.contains(s("CANCELADO EM '2020' (j)")));

    Report printed = annex->Relatorio();
    EXPECT_EQ(printed.name, s("Relatorio"));
    EXPECT_EQ(printed.variable(AnnexReportSetup::kUnit), s("R$ 1"));
    EXPECT_EQ(printed.variable(AnnexReportSetup::kPeriod), s("PERIODO: Janeiro a Dezembro 2020/BIMESTRE 6"));
    EXPECT_EQ(caption(printed, Anexo8Report::kCumulative + s("_RECEITA_IMPOSTOS")), s("JAN A DEZ"));
    EXPECT_EQ(printed.findSubReport(s("DEDUCAO_LIMITE"))->data->rowCount(), 9);
    // Of the signature regions for 3, 4 and 5 slots, only the 4-slot region is visible.
    for (const int slots : { 3, 4, 5 })
        EXPECT_EQ(printed.findBand(AnnexReportSetup::signatureRegion(slots))->visible, slots == 4);
}

// From 2021: thousands without decimals (percentages too), bimester 1's headings and
// note, row 54 in its own block, and 2022's titles of the two last expense blocks.
TEST(Anexo8Report, LayoutFrom2021InThousandsGivesThePdf)
{
    Anexo8Fixture f(2022);
    f.bimester = 1;
    // A divisor of 1000 scales to thousands: 1234567.89 prints as 1.235 and 3000000 as 3.000, so
    // the unscaled 1.234.567,89 must be absent.
    f.divisor = 1000;
    f.rows.revenueLine({ .ficha = 1, .codre = s("1112.50.0.1.01"), .totor = 3000000 });
    f.rows.receipt(1, f.rows.day(2), 1234567.89);
    QTemporaryDir dir;
    const QString path = dir.filePath(s("anexo8.pdf"));
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        // The writer's result becomes the value CALCULA_ANEXO8 returns as ok below.
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO8(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    Report printed = annex->Relatorio_2021();
    EXPECT_EQ(printed.name, s("Relatorio_2021"));
    EXPECT_EQ(printed.findSubReport(s("INDICADOR_FUNDEB_212"))->data->rowCount(), 3);
    EXPECT_EQ(printed.findSubReport(s("INDICADOR_FUNDEB_212_54"))->data->rowCount(), 1);
    const ReportElement *percentage = printed.findElement(s("PERC1_LIMITE_CONSTITUCIONAL"));
    ASSERT_NE(percentage, nullptr);
    // No decimal places, with an explicit minus pattern for negatives.
    EXPECT_EQ(percentage->format, s("#,0;-#,0"));

    const test::PdfText pdf = test::pdfText(path);
    // The skip comes after the model checks, so those still run without the external text
    // extractor.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "R$ Milhares", "JAN A FEV", "1.235", "3.000", "Apenas Janeiro e Fevereiro",
             "OUTRAS DESPESAS COM EDUCAÇÃO", "TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO",
             "PERIODO: Janeiro a Fevereiro 2022/BIMESTRE 1", "RREO – Anexo 8 (LDB, Art. 72)" })
        EXPECT_TRUE(pdf.text.contains(s(text))) << text << "\n" << pdf.text.toStdString();
    EXPECT_FALSE(pdf.text.contains(s("1.234.567,89")));
}

} // namespace
} // namespace vqt

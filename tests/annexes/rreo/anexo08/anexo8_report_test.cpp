// The printed statements of RREO annex 8, as models over the stored rows, and one PDF read
// back.
#include "anexo8_fixture.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo08/anexo8_report.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script_runner.h"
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

QString r8(const char *text)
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
    f.rows.revenueLine({ .ficha = 1, .codre = r8("1118.01.1.1.01"), .totor = 1000 });
    f.rows.receipt(1, f.rows.day(3), 1234.5);
    f.db.exec(r8("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME4, ASSINA1, ASSINA4, ASSINA5) "
                "VALUES (1, 'PREFEITO', 'CONTADOR', 'S', 'S', 'N')"));
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO8(false, false)) << f.errors.join(u'\n').toStdString();
    f.rows.receipt(1, f.rows.day(4), 1000); // computed below, not stored

    QStringList texts;
    setReportPresenter([&](const Report &report, const ReportOutputOptions &, QWidget *) {
        texts = ReportLayoutEngine(report).run().texts();
        return true;
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO8(true, true);
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    EXPECT_TRUE(texts.contains(r8("1.234,50"))) << "the stored value, not the 2.234,50 computed";
    EXPECT_FALSE(texts.contains(r8("2.234,50")));
    EXPECT_TRUE(texts.contains(r8("CANCELADO EM '2020' (j)")));

    Report printed = annex->Relatorio();
    EXPECT_EQ(printed.name, r8("Relatorio"));
    EXPECT_EQ(printed.variable(AnnexReportSetup::kUnit), r8("R$ 1"));
    EXPECT_EQ(printed.variable(AnnexReportSetup::kPeriod), r8("PERIODO: Janeiro a Dezembro 2020/BIMESTRE 6"));
    EXPECT_EQ(caption(printed, Anexo8Report::kCumulative + r8("_RECEITA_IMPOSTOS")), r8("JAN A DEZ"));
    EXPECT_EQ(printed.findSubReport(r8("DEDUCAO_LIMITE"))->data->rowCount(), 9);
    for (const int slots : { 3, 4, 5 })
        EXPECT_EQ(printed.findBand(AnnexReportSetup::signatureRegion(slots))->visible, slots == 4);
}

// From 2021: thousands without decimals (percentages too), bimester 1's headings and
// note, row 54 in its own block, and 2022's titles of the two last expense blocks.
TEST(Anexo8Report, LayoutFrom2021InThousandsGivesThePdf)
{
    Anexo8Fixture f(2022);
    f.bimester = 1;
    f.divisor = 1000;
    f.rows.revenueLine({ .ficha = 1, .codre = r8("1112.50.0.1.01"), .totor = 3000000 });
    f.rows.receipt(1, f.rows.day(2), 1234567.89);
    QTemporaryDir dir;
    const QString path = dir.filePath(r8("anexo8.pdf"));
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO8(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    Report printed = annex->Relatorio_2021();
    EXPECT_EQ(printed.name, r8("Relatorio_2021"));
    EXPECT_EQ(printed.findSubReport(r8("INDICADOR_FUNDEB_212"))->data->rowCount(), 3);
    EXPECT_EQ(printed.findSubReport(r8("INDICADOR_FUNDEB_212_54"))->data->rowCount(), 1);
    const ReportElement *percentage = printed.findElement(r8("PERC1_LIMITE_CONSTITUCIONAL"));
    ASSERT_NE(percentage, nullptr);
    EXPECT_EQ(percentage->format, r8("#,0;-#,0"));

    const test::PdfText pdf = test::pdfText(path);
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "R$ Milhares", "JAN A FEV", "1.235", "3.000", "Apenas Janeiro e Fevereiro",
             "OUTRAS DESPESAS COM EDUCAÇÃO", "TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO",
             "PERIODO: Janeiro a Fevereiro 2022/BIMESTRE 1", "RREO – Anexo 8 (LDB, Art. 72)" })
        EXPECT_TRUE(pdf.text.contains(r8(text))) << text << "\n" << pdf.text.toStdString();
    EXPECT_FALSE(pdf.text.contains(r8("1.234.567,89")));
}

// The demo's education rows (db/demo/education.sql, then revenue.sql's taxes and receipts, in
// the demo's order) give a plausible year-end annex in both demo exercises: the fund's pay and
// other expense, the own-tax (MDE) expense and the education salary in their rows, the fund's
// receipts, the fund's pay share and the constitutional share above their minimums; the
// statement prints them.
TEST(Anexo8Demo, EducationRowsGiveAPlausibleAnnexInBothDemoYears)
{
    struct Cell
    {
        int code;
        const char *column;
        double value;
    };
    struct Case
    {
        int year;
        QList<Cell> cells;
        Cell payShare; // the fund's share spent on pay: at least 70 %
        Cell taxShare; // the taxes' share spent on education: at least 25 %
    };
    const QList<Case> cases {
        // From 2021: fund receipts (21), its financial income (22), pay in elementary
        // school (38) and day care (36), other fund expense (43), own taxes in pre-school
        // (60) and elementary school (61), the education salary (75 and 88).
        { 2021,
            { { 21, "ACUMULADA", 8442000 }, { 22, "ACUMULADA", 60300 }, { 38, "DEMP_ACUMULADA", 6000000 },
                { 36, "DPAG_ACUMULADA", 900000 }, { 43, "DLIQ_ACUMULADA", 1800000 }, { 60, "DEMP_ACUMULADA", 720000 },
                { 61, "DEMP_ACUMULADA", 12600000 }, { 75, "ACUMULADA", 723600 }, { 88, "DEMP_ACUMULADA", 600000 } },
            { 51, "PERC1", 70 }, { 69, "PERC1", 25 } },
        // Up to 2020: fund receipts (46), pay in elementary school (52) and early childhood
        // (51), other fund expense (55), the fund in elementary school (78) and day care
        // (72), own taxes (76, 79), the education salary (95).
        { 2020,
            { { 46, "ACUMULADA", 8442000 }, { 52, "DLIQ_ACUMULADA", 6000000 }, { 51, "DLIQ_ACUMULADA", 900000 },
                { 55, "DLIQ_ACUMULADA", 1800000 }, { 78, "DEMP_ACUMULADA", 7800000 }, { 72, "DEMP_ACUMULADA", 900000 },
                { 76, "DEMP_ACUMULADA", 720000 }, { 79, "DEMP_ACUMULADA", 12600000 }, { 95, "DEMP_ACUMULADA", 600000 } },
            { 65, "VALOR", 70 }, { 93, "VALOR", 25 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        Anexo8Fixture f(c.year, r8("SP"));
        f.bimester = 6;
        for (const char *script : { "education.sql", "revenue.sql" })
            SqlScriptRunner::runFile(f.db.connection(), r8(VQT_SOURCE_DIR "/db/demo/") + r8(script));
        QStringList texts;
        setReportPresenter([&](const Report &report, const ReportOutputOptions &, QWidget *) {
            texts = ReportLayoutEngine(report).run().texts();
            return true;
        });
        const bool ok = f.annex()->CALCULA_ANEXO8(true, false);
        setReportPresenter({});
        ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
        for (const Cell &cell : c.cells)
            EXPECT_DOUBLE_EQ(f.value(cell.code, r8(cell.column)), cell.value) << cell.code << ' ' << cell.column;
        EXPECT_TRUE(texts.contains(r8("8.442.000,00")));
        EXPECT_TRUE(texts.contains(r8("12.600.000,00")));
        for (const Cell &minimum : { c.payShare, c.taxShare })
            EXPECT_GE(f.value(minimum.code, r8(minimum.column)), minimum.value) << minimum.code;
    }
}

} // namespace
} // namespace vqt

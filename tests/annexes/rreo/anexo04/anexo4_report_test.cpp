/*
 * Checks how annex 4 prints its statement. One test checks which report model each year,
 * national-layout flag and state select. Another prints stored rows under each model and checks
 * section titles, unit, period and signature placement. A third checks the administration block,
 * which keeps only plan F rows, and a 2019 report's sub-report visibility. The last test runs the
 * calculation with a replaced presenter, counts the reports it prints and reads the written PDF.
 * Every test except the last writes its rows straight into ANEXO_RREO_04 through storeRow, so
 * printing is checked without the calculation.
 */
#include "anexo4_fixture.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "annexes/rreo/anexo04/anexo4_report.h"
#include "core/report_printing.h"
#include "platform/report/laid_out_report.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo4Fixture;
using ReportSetup = AnnexReportSetup;
using C = Anexo4Catalogue;
using Model = Anexo4Report::Model;

// Lays the report out and joins every text it places with newlines, so the tests can look for any
// printed string with contains().
QString printed4(const Report &report)
{
    return ReportLayoutEngine(report).run().texts().join(u'\n');
}

// A computed row as a run of the fixture's layout stores it.
void storeRow(Anexo4Fixture &f, const QString &section, const QString &plan, int code, const QString &description,
    const QVariantMap &values, int bimester = 2)
{
    QVariantMap row = values;
    // ANO is left unset so the row counts as computed, the kind the report prints; these keys
    // replace any of the same name in values.
    row.insert({ { QStringLiteral("BIMESTRE"), QString::number(bimester) }, { QStringLiteral("CODIGO"), code },
        { QStringLiteral("TIPO_RELATORIO"), section }, { QStringLiteral("TIPO_PLANO"), plan },
        { QStringLiteral("DESCRICAO"), description }, { QStringLiteral("LAYOUT_STN"), f.layout },
        { QStringLiteral("FILTRO"), QStringLiteral("SQL") }, { QStringLiteral("NIVEL_1"), 1 } });
    f.rows.insert(QStringLiteral("ANEXO_RREO_04"), row);
}

bool subReportVisible(Report &report, const QString &name)
{
    // A missing sub-report counts as hidden.
    const SubReport *sub = report.summary.findSubReport(name);
    return sub && sub->visible;
}

TEST(Anexo4Report, ModelByYearLayoutAndState)
{
    struct Case
    {
        int year;
        bool national;
        const char *state;
        Model model;
    };
    // Only 2022, non-national and SP selects the Tessal model; the same year and flag in RO falls
    // back to Relatorio2022, and 2019 and 2020 both give Relatorio whatever the flag.
    for (const Case &c : { Case { 2019, true, "SP", Model::Relatorio }, Case { 2020, false, "SP", Model::Relatorio },
             Case { 2021, true, "RO", Model::Relatorio2021 }, Case { 2022, true, "SP", Model::Relatorio2022 },
             Case { 2022, false, "SP", Model::Relatorio2022Tessal }, Case { 2022, false, "RO", Model::Relatorio2022 } })
        EXPECT_EQ(Anexo4Report::modelFor(c.year, c.national, QString::fromLatin1(c.state)), c.model)
            << c.year << c.state;
}

TEST(Anexo4Report, SectionsPeriodUnitAndSignatures)
{
    struct Case
    {
        int year;
        const char *layout;
        int divisor;
        int bimester;
        const char *model;
        QStringList titles; // printed
        QStringList absent; // not printed
    };
    // Layout "N" is the non-national case, so with the fixture's default state SP the 2022 "N" run
    // expects the Tessal model's name; the 2020 case alone uses divisor 1000 to reach the
    // thousands unit.
    const QList<Case> cases {
        { 2019, "S", 1, 2, "Relatorio", { "PLANO PREVIDENCIÁRIO", "PLANO FINANCEIRO", "Jan a Abr 2019" },
            { "RECEITAS DA ADMINISTRAÇÃO - RPPS" } },
        { 2020, "S", 1000, 2, "Relatorio", { "RECEITAS DA ADMINISTRAÇÃO - RPPS", "Jan a Abr 2019" }, {} },
        { 2021, "S", 1, 2, "relatorio_2021",
            { "RECEITAS PREVIDENCIÁRIAS - RPPS (FUNDO EM CAPITALIZAÇÃO)",
                "DESPESAS PREVIDENCIÁRIAS (BENEFÍCIOS MANTIDOS PELO TESOURO)" },
            { "BENS E DIREITOS DO RPPS (FUNDO EM REPARTIÇÃO)" } },
        { 2022, "S", 1, 6, "relatorio_2022",
            { "BENS E DIREITOS DO RPPS (FUNDO EM REPARTIÇÃO)", "BENS E DIREITOS DO RPPS - ADMINISTRAÇÃO DO RPPS" },
            {} },
        { 2022, "N", 1, 2, "relatorio_2022_Tessal", { "RECEITAS PREVIDENCIÁRIAS", "DESPESAS PREVIDENCIÁRIAS" },
            { "(FUNDO EM CAPITALIZAÇÃO)", "APORTES DE RECURSOS" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << c.layout);
        Anexo4Fixture f(c.year);
        f.layout = QString::fromLatin1(c.layout);
        // Leaves a single parameter row: signatories 1 to 4 marked 'S', the fifth 'N'.
        f.db.exec(QStringLiteral("DELETE FROM PARAMRELATORIO"));
        f.db.exec(QStringLiteral("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME2, NOME3, NOME4, NOME5, ASSINA1, ASSINA2, "
                                 "ASSINA3, ASSINA4, ASSINA5) VALUES (1, 'A', 'B', 'C', 'QUARTO SIGNATARIO', 'E', 'S', "
                                 "'S', 'S', 'S', 'N')"));
        // DOT_ATUAL carries three decimals, so the checks below see it printed as 1.234.567,89
        // under divisor 1 and as 1.234.568, without decimals, under divisor 1000.
        storeRow(f, C::kReceita, "P", 3, QStringLiteral("      Servidor ativo capitalizado"),
            { { "DOT_INICIAL", 1000.0 }, { "DOT_ATUAL", 1234567.891 }, { "DOT_PREV", 10.0 }, { "ACUMULADA", 4321.5 } },
            c.bimester);
        // This plan F row is expected in print only under layout "S" (checked below).
        storeRow(f, C::kReceita, "F", 3, QStringLiteral("      Servidor ativo financeiro"), { { "DOT_ATUAL", 5.0 } },
            c.bimester);
        storeRow(f, C::kDespesa, "P", 34, QStringLiteral("    Aposentadorias do plano"),
            { { "DOT_ATUAL", 9.0 }, { "DEMP_ACUMULADA", 8.0 } }, c.bimester);
        // Another layout's, bimester's or typed row never prints.
        f.rows.insert(QStringLiteral("ANEXO_RREO_04"),
            { { "BIMESTRE", QString::number(c.bimester) }, { "CODIGO", 4 }, { "TIPO_RELATORIO", "RECEITA" },
                { "TIPO_PLANO", "P" }, { "DESCRICAO", "LINHA DIGITADA" }, { "ANO", QString::number(c.year - 1) },
                { "LAYOUT_STN", f.layout } });

        auto annex = f.annex(c.bimester, c.divisor);
        // Relatorio() builds the report from the rows stored above; nothing is calculated here.
        Report report = annex->Relatorio();
        EXPECT_EQ(report.name, QString::fromLatin1(c.model));
        const QString texts = printed4(report);
        for (const QString &t : c.titles)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString();
        for (const QString &t : c.absent)
            EXPECT_FALSE(texts.contains(t)) << t.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Servidor ativo capitalizado")));
        EXPECT_FALSE(texts.contains(QStringLiteral("LINHA DIGITADA")));
        EXPECT_EQ(texts.contains(QStringLiteral("Servidor ativo financeiro")), f.layout == QLatin1String("S"));
        if (c.divisor == 1) {
            EXPECT_EQ(report.variable(ReportSetup::kUnit), QStringLiteral("R$ 1"));
            EXPECT_TRUE(texts.contains(QStringLiteral("1.234.567,89")));
        } else {
            EXPECT_EQ(report.variable(ReportSetup::kUnit), QStringLiteral("R$ Milhares"));
            EXPECT_TRUE(texts.contains(QStringLiteral("1.234.568")));
            EXPECT_FALSE(texts.contains(QStringLiteral("1.234.567,89")));
        }
        // Only bimesters 2 and 6 occur in the cases, so any other value is taken as April.
        const QString month = c.bimester == 6 ? QStringLiteral("Dezembro") : QStringLiteral("Abril");
        // For example, year 2022 and bimester 6 expect "PERIODO: Janeiro a Dezembro 2022/BIMESTRE
        // 12".
        EXPECT_EQ(report.variable(ReportSetup::kPeriod),
            QStringLiteral("PERIODO: Janeiro a %1 %2/BIMESTRE %3")
                .arg(month)
                .arg(c.year)
                .arg(2 * c.bimester, 2, 10, QLatin1Char('0')));
        // Signatory 5 not marked: the fourth is centred under the second.
        const ReportElement *second = report.findElement(ReportSetup::signatureElement(5, "NOME", 2));
        const ReportElement *fourth = report.findElement(ReportSetup::signatureElement(5, "NOME", 4));
        ASSERT_TRUE(second && fourth);
        EXPECT_TRUE(fourth->visible);
        // Centring is compared through the rectangles' centres, so differing widths do not matter.
        EXPECT_DOUBLE_EQ(fourth->rect.center().x(), second->rect.center().x());
    }
}

TEST(Anexo4Report, AdministrationBlockFrom2020AndItsAssetsOfPlanF)
{
    Anexo4Fixture f(2022);
    // The same code and amount in plan P must not print, so the block filters on plan F.
    storeRow(f, C::kDireitoAdm, "F", 1, QStringLiteral("Caixa da administração"), { { "ACUMULADA", 3.0 } });
    storeRow(f, C::kDireitoAdm, "P", 1, QStringLiteral("Caixa de outro plano"), { { "ACUMULADA", 3.0 } });
    const QString texts = printed4(f.annex(2)->Relatorio());
    EXPECT_TRUE(texts.contains(QStringLiteral("Caixa da administração")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Caixa de outro plano")));

    Anexo4Fixture old(2019);
    Report report = old.annex(2)->Relatorio();
    // In 2019 the total revenue sub-report is hidden and the plan F revenue one shown.
    EXPECT_FALSE(subReportVisible(report, QStringLiteral("cdsReceitaTotal")));
    EXPECT_TRUE(subReportVisible(report, QStringLiteral("cdsReceitaFIN")));
}

// A run with printing writes the statement of the rows it stored.
TEST(Anexo4Report, RunWithPrintingGivesThePdf)
{
    Anexo4Fixture f(2022);
    // A revenue item of entity 8 with forecast 50000 and one receipt; both amounts must reach the
    // PDF.
    const int rev = f.rows.revenueLine({ .codre = "1215.01.1.01", .empresa = 8, .fonteStn = "1.800", .totor = 50000 });
    f.rows.receipt(rev, f.rows.day(3, 10), 1234567.89);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo4.pdf"));
    int printedReports = 0;
    // The presenter counts each report it is handed and writes it to the temporary PDF in place of
    // showing it.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        ++printedReports;
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex(2);
    const bool ok = annex->CALCULA_ANEXO4(true, false);
    // The presenter is reset before the assertions, because a failing ASSERT returns early and
    // would leave it installed for later tests.
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(printedReports, 1);

    const test::PdfText pdf = test::pdfText(path);
    // The PDF checks are skipped without pdftotext; the run and report-count assertions above have
    // already been checked.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVOS DAS RECEITAS E DESPESAS PREVIDENCIÁRIAS",
             "PERIODO: Janeiro a Abril 2022/BIMESTRE 04", "1.234.567,89", "50.000,00",
             "RECEITAS PREVIDENCIÁRIAS - RPPS (FUNDO EM CAPITALIZAÇÃO)", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

} // namespace
} // namespace vqt

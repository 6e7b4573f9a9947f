// The printed statements of RREO annex 12, as models over the stored rows, and one PDF read
// back.
#include "anexo12_fixture.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo12/anexo12_report.h"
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

using test::Anexo12Fixture;

// Converts as UTF-8, needed for accented literals such as "SAÚDE" and "Diferença".
QString u12(const char *text)
{
    return QString::fromUtf8(text);
}

// The layout from 2020: the period line, row 53 under the column the calculation stored
// it in, signatory 4 alone at 75.485 mm, the missing note and errata told once, and the
// rows stored before a run that does not save.
TEST(Anexo12Report, From2020PrintsTheStoredRows)
{
    Anexo12Fixture f(2021);
    f.rows.revenueLine({ .ficha = 1, .codre = u12("1118.01.1.1.01"), .totor = 1000 });
    f.rows.receipt(1, f.rows.day(3), 1234.5);
    // Signatures 1 to 4 are marked to print and 5 is not, with names given for 1 and 4.
    f.db.exec(u12("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME4, ASSINA1, ASSINA2, ASSINA3, ASSINA4, ASSINA5) "
                "VALUES (1, 'PREFEITO', 'CONTADOR', 'S', 'S', 'S', 'S', 'N')"));
    for (const int bimester : { 2, 6 }) {
        SCOPED_TRACE(bimester);
        f.bimester = bimester;
        // The first run stores the rows without printing.
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        // Row 53's three columns told apart.
        f.db.exec(u12("UPDATE ANEXO_RREO_12 SET DEMP_ACUMULADA = 11.11, DLIQ_ACUMULADA = 22.22, DPAG_ACUMULADA = 33.33 "
                    "WHERE CODIGO = 53"));
        // Added after storing. For bimester 2 the stored revenue is 1234.5. The bimester 6 run
        // also counts the first pass's 1000 and stores 2234.5, and then another 1000 is added that
        // is never stored.
        f.rows.receipt(1, f.rows.day(4), 1000); // computed below, not stored

        QStringList texts;
        // Lays the report out and keeps its texts instead of showing it.
        setReportPresenter([&](const Report &report, const ReportOutputOptions &, QWidget *) {
            texts = ReportLayoutEngine(report).run().texts();
            return true;
        });
        // With the note and errata requested but absent, the prompter is expected to tell each
        // once.
        f.notaExp = f.errata = true;
        f.prompter.clear();
        auto annex = f.annex();
        const bool ok = annex->CALCULA_ANEXO12(true, true);
        setReportPresenter({});
        f.notaExp = f.errata = false;
        ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
        // The stored value, not the one computed (each pass adds 1000 after storing).
        EXPECT_TRUE(texts.contains(bimester == 2 ? u12("1.234,50") : u12("2.234,50")));
        // Row 53's stored columns are told apart by their values: bimester 6 prints
        // DEMP_ACUMULADA, the other bimester DLIQ_ACUMULADA, and neither prints DPAG_ACUMULADA.
        EXPECT_EQ(texts.contains(u12("11,11")), bimester == 6);
        EXPECT_EQ(texts.contains(u12("22,22")), bimester != 6);
        EXPECT_FALSE(texts.contains(u12("33,33")));
        EXPECT_EQ(f.prompter.texts(),
            QStringList({ AnnexReportSetup::kMissingNote, AnnexReportSetup::kMissingErrata }));

        Report printed = annex->statement();
        // Still two messages: asking for the statement again adds no prompt.
        EXPECT_EQ(f.prompter.shown().size(), 2) << "the heading is read once per module";
        EXPECT_EQ(printed.name, u12("RelatorioNovo"));
        EXPECT_EQ(printed.variable(AnnexReportSetup::kPeriod),
            bimester == 2 ? u12("PERIODO: Janeiro a Abril 2021/BIMESTRE 2") : u12("PERIODO: Janeiro a Dezembro 2021/BIMESTRE 6"));
        EXPECT_EQ(printed.variable(AnnexReportSetup::kUnit), u12("R$ 1"));
        EXPECT_EQ(printed.findSubReport(u12("RECEITA_IMPOSTOS"))->data->rowCount(), 21);
        EXPECT_EQ(printed.findBand(AnnexReportSetup::signatureRegion(4))->visible, true);
        const ReportElement *name4 = printed.findElement(AnnexReportSetup::signatureElement(4, u12("NOME"), 4));
        ASSERT_NE(name4, nullptr);
        EXPECT_DOUBLE_EQ(name4->rect.left(), 75.485);
    }
}

// The revenue and expense sections' rows grouped on their print style, each group ruled
// off once laid out (the detail rows, then each total style); the other sections not.
TEST(Anexo12Report, RevenueAndExpenseRowsGroupedOnTheirPrintStyle)
{
    struct Case
    {
        const char *state;
        const char *layout;
        // Each pair is a section name and the count of group rule lines expected once laid out,
        // with 0 meaning the section has no group.
        std::vector<std::pair<const char *, int>> groupLines; // section, lines (0: not grouped)
    };
    const Case cases[] = {
        { "MG", "S",
            { { "RECEITA_IMPOSTOS", 2 }, { "RECEITA_FINANCIAMENTO", 2 }, { "DESPESAS_ACOES", 2 },
                { "DESPESAS_NAO_COMPUTADAS", 2 }, { "DESPESA_TOTAIS", 4 }, { "APURACAO", 0 },
                { "CONTROLE_PERCENTUAL", 0 }, { "CONTROLE_RESTOS", 0 }, { "TOTAL_RESTOS", 0 } } },
        { "GO", "N",
            { { "RECEITA_APLICACAO", 2 }, { "RECEITAS_ADICIONAIS", 2 }, { "DESPESA_SAUDE", 2 },
                { "DESPESA_NAO_COMPUTADAS", 3 }, { "DESPESA_SUBFUNCAO", 2 }, { "PERCENTUAL_APLICACAO", 0 },
                { "RP_CANCELADOS", 0 } } },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.state);
        Anexo12Fixture f(2021, u12(k.state));
        f.layout = u12(k.layout);
        auto annex = f.annex();
        ASSERT_TRUE(annex->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        Report report = annex->statement();
        const LaidOutReport pages = ReportLayoutEngine(report).run();
        for (const auto &[section, lines] : k.groupLines) {
            SCOPED_TRACE(section);
            const SubReport *sub = report.findSubReport(u12(section));
            ASSERT_NE(sub, nullptr);
            // A grouped section has exactly one group, keyed on TIPO_IMPRESSAO.
            ASSERT_EQ(sub->groups.size(), lines > 0 ? 1u : 0u);
            if (lines > 0) {
                EXPECT_EQ(sub->groups.front().column, u12("TIPO_IMPRESSAO"));
            }
            int laidOut = 0;
            // Counts the laid-out items named LINHA_GRUPO_ plus the section name across every
            // page.
            for (const LaidOutPage &page : pages.pages)
                for (const LaidOutItem &item : page.items)
                    laidOut += item.elementName == u12("LINHA_GRUPO_") + u12(section);
            EXPECT_EQ(laidOut, lines);
        }
    }
}

// GO's layout "N" prints the 2019 family's statement in thousands, into a PDF.
TEST(Anexo12Report, The2019FamilyInThousandsGivesThePdf)
{
    Anexo12Fixture f(2021, u12("GO"));
    f.layout = u12("N");
    // With the divisor 1000, the receipt 1234567.89 prints as "1.235" and the forecast 3000000 as
    // "3.000".
    f.divisor = 1000;
    f.rows.revenueLine({ .ficha = 1, .codre = u12("1118.01.1.1.01"), .totor = 3000000 });
    f.rows.receipt(1, f.rows.day(2), 1234567.89);
    QTemporaryDir dir;
    const QString path = dir.filePath(u12("anexo12.pdf"));
    // Writes the report to the temporary PDF instead of showing it.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO12(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    Report printed = annex->statement();
    EXPECT_EQ(printed.name, u12("Relatorio"));
    EXPECT_EQ(printed.findSubReport(u12("RECEITA_APLICACAO"))->data->rowCount(), 19);

    const test::PdfText pdf = test::pdfText(path);
    // The text is read back with pdftotext; without the tool the PDF checks are skipped.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "R$ Milhares", "1.235", "3.000", "PERIODO: Janeiro a Abril 2021/BIMESTRE 2",
             "RREO – ANEXO 12 (LC 141/2012, art. 35)", "DESPESAS COM SAÚDE", "Total" })
        EXPECT_TRUE(pdf.text.contains(u12(text))) << text << "\n" << pdf.text.toStdString();
    // No commitment was carried, so no "Inscritos em" line is printed.
    EXPECT_FALSE(pdf.text.contains(u12("Inscritos em"))) << "no carried commitments";
}

} // namespace
} // namespace vqt

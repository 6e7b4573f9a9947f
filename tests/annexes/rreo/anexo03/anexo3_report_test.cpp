/*
 * Checks the printed statement that Relatorio builds from the rows stored in ANEXO_RREO_03.
 * Covered are the month captions and period derived from the reference month, the unit derived
 * from the divisor, and the page setup. Also covered are the signature region chosen from the
 * PARAMRELATORIO flags, the explanatory note read from RA101_NOTA, the SP layout's columns with
 * grey total rows, and RO rows hidden by PARAMSTN. Some tests store rows by running
 * CALCULA_ANEXO3, others insert them with storeRow. The layout engine is run wherever a test must
 * see what is actually laid out on the pages, not just the report's elements.
 */
#include "anexo3_fixture.h"
#include "annexes/rreo/anexo03/anexo3_report.h"
#include "platform/report/laid_out_report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/report_layout_engine.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo3Fixture;
using Db = Anexo3Fixture::Db;
using ReportSetup = AnnexReportSetup;

// Collects the twelve column captions in order. findElement's result is dereferenced, so caption
// elements 1 to 12 must all exist.
QStringList captions(Report &report)
{
    QStringList out;
    for (int column = 1; column <= 12; ++column)
        out << report.findElement(Anexo3Report::captionName(column))->text;
    return out;
}

// Every text the statement prints, one per line.
QString printed(const Report &report)
{
    // Runs the full layout, so only rows that pass the visibility rules contribute text.
    return ReportLayoutEngine(report).run().texts().join(u'\n');
}

// A stored row of a statement, as a run of that layout stores it.
void storeRow(Anexo3Fixture &f, const QString &layout, int code, int nivel1, const QString &description,
    const QString &kind, double total, const QString &month = QStringLiteral("04"))
{
    // Inserts with MES12 and TOTAL both equal to `total`, levels 2 and 3 zero and TIPO_IMPRESSAO
    // '1'. `kind` goes into FILTRO; in the SP test only the "SOMA" row is printed on grey.
    f.db.exec(
        QStringLiteral("INSERT INTO ANEXO_RREO_03 (NIVEL_1, NIVEL_2, NIVEL_3, CODIGO, MES, DESCRICAO, "
                       "MES12, TOTAL, DOT_ATUAL, TIPO_RELATORIO, FILTRO, ANO, LAYOUT_STN, TIPO_IMPRESSAO) "
                       "VALUES (?, 0, 0, ?, ?, ?, ?, ?, 0, 'RECEITA', ?, ?, ?, '1')"),
        { nivel1, code, month, description, total, total, kind, QString::number(f.db.year()), layout });
}

// Window May 2021 to April 2022 from the stored month header; a month whose statement
// was never computed still names its months (September: the year turns between the
// third and fourth columns).
TEST(Anexo3Report, CaptionsPeriodAndUnit)
{
    // A real run for April 2022 stores the month header and the layout's rows. The 1234.56
    // received in April must be printed with Brazilian separators, as "1.234,56".
    Anexo3Fixture f(2022);
    f.item(Db::Current, 1, "1112.50.0.1", 1000);
    f.receipt(Db::Current, 1, 4, 1234.56);
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO3(false, QString(), false)) << f.errors.join(u'\n').toStdString();

    // Reference month April 2022 gives twelve columns ending in that month, from MAI/2021 to
    // ABR/2022.
    Report report = annex->Relatorio();
    EXPECT_EQ(captions(report),
        QStringList({ "MAI/2021", "JUN/2021", "JUL/2021", "AGO/2021", "SET/2021", "OUT/2021", "NOV/2021",
            "DEZ/2021", "JAN/2022", "FEV/2022", "MAR/2022", "ABR/2022" }));
    EXPECT_EQ(report.variable(ReportSetup::kPeriod), QStringLiteral("MAI/2021 A ABR/2022"));
    // Divisor 1 gives the unit "R$ 1".
    EXPECT_EQ(report.variable(ReportSetup::kUnit), QStringLiteral("R$ 1"));
    EXPECT_EQ(report.variable(ReportSetup::kEntity), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    ASSERT_EQ(report.data->rowCount(), 34); // every stored row but the month header
    EXPECT_EQ(report.data->value(0, QStringLiteral("CODIGO")).toInt(), 1);
    EXPECT_EQ(report.page.orientation, QPageLayout::Landscape);
    // Landscape page with equal margins of 6.35 on all sides.
    EXPECT_EQ(report.page.margins, QMarginsF(6.35, 6.35, 6.35, 6.35));
    // Ordinary rows are closed by one line, then each result row by its own.
    const LaidOutReport pages = ReportLayoutEngine(report).run();
    // Counts the group-closing line items across every laid-out page.
    int groupLines = 0;
    for (const LaidOutPage &page : pages.pages) {
        for (const LaidOutItem &item : page.items)
            groupLines += item.elementName == QLatin1String("LINHA_GRUPO");
    }
    EXPECT_EQ(groupLines, 6); // style "1", then "2" to "6" (rows 29, 30, 31, 32, 33)
    EXPECT_TRUE(pages.texts().contains(QStringLiteral("1.234,56")));

    // September with divisor 1000, for which no run was made. There are no rows, but the captions
    // still span OUT/2021 to SET/2022, and the unit reads R$ Milhares.
    auto september = f.annex(QStringLiteral("09"), 1000);
    Report blank = september->Relatorio();
    EXPECT_EQ(blank.data->rowCount(), 0);
    EXPECT_EQ(captions(blank).mid(2, 2), QStringList({ "DEZ/2021", "JAN/2022" }));
    EXPECT_EQ(captions(blank).first(), QStringLiteral("OUT/2021"));
    EXPECT_EQ(blank.variable(ReportSetup::kPeriod), QStringLiteral("OUT/2021 A SET/2022"));
    EXPECT_EQ(blank.variable(ReportSetup::kUnit), QStringLiteral("R$ Milhares"));
}

// The signature region by the entity's flags, and a missing note told once and left out.
TEST(Anexo3Report, SignaturesAndMissingNote)
{
    Anexo3Fixture f(2022);
    // With notaExp on, a missing explanatory note is reported through the prompter.
    f.notaExp = true;
    struct Case
    {
        const char *flags;
        int region;
        QList<bool> slots;
    };
    // The region is the position of the last 'S' flag, and each slot up to it shows when its own
    // flag is 'S'. For example, "SSNSN" has its last S fourth, so region 4 with slots true, true,
    // false, true.
    const Case cases[] = {
        { "SNSNS", 5, { true, false, true, false, true } },
        { "SSSNN", 3, { true, true, true } },
        { "SSNSN", 4, { true, true, false, true } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        const QString flags = QString::fromLatin1(c.flags);
        // PARAMRELATORIO is emptied each round, so the row with ID 1 is the only one to read.
        f.db.exec(QStringLiteral("DELETE FROM PARAMRELATORIO"));
        f.db.exec(
            QStringLiteral(
                "INSERT INTO PARAMRELATORIO (ID, NOME1, NOME2, NOME3, NOME4, NOME5, ASSINA1, "
                "ASSINA2, ASSINA3, ASSINA4, ASSINA5) VALUES (1, 'A', 'B', 'C', 'D', 'E', ?, ?, ?, ?, ?)"),
            { flags.mid(0, 1), flags.mid(1, 1), flags.mid(2, 1), flags.mid(3, 1), flags.mid(4, 1) });
        auto annex = f.annex();
        Report report = annex->Relatorio();
        // Of the regions for 3, 4 and 5 slots, exactly the case's region is visible.
        for (const int slots : { 3, 4, 5 })
            EXPECT_EQ(report.findBand(ReportSetup::signatureRegion(slots))->visible, slots == c.region);
        for (int n = 1; n <= c.slots.size(); ++n)
            EXPECT_EQ(report.findElement(ReportSetup::signatureElement(c.region, "NOME", n))->visible,
                c.slots.at(n - 1));
        EXPECT_FALSE(report.findBand(ReportSetup::kNoteRegion)->visible);
        annex->Relatorio(); // the module's second print tells nothing again
    }
    // Three cases give three missing-note messages: one per new module, however often it prints.
    EXPECT_EQ(f.prompter.texts(), QStringList(3, ReportSetup::kMissingNote));

    // A note of type RRE for this annex and period '4' (unpadded) makes the note band visible with
    // its text, and no further prompt is raised.
    f.db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, NOTAEXPLICATIVA) VALUES "
                             "('RRE', 'ANEXO III - Receita Corrente Líquida', '4', 'Nota de abril')"));
    Report noted = f.annex()->Relatorio();
    EXPECT_TRUE(noted.findBand(ReportSetup::kNoteRegion)->visible);
    EXPECT_EQ(noted.variable(ReportSetup::kNoteText), QStringLiteral("Nota de abril"));
    EXPECT_EQ(f.prompter.texts().size(), 3);
}

// SP's statement: a wide total, no forecast column, total rows on grey.
TEST(Anexo3Report, SpColumnsAndGreyTotals)
{
    Anexo3Fixture f(2021);
    f.layout = QStringLiteral("N");
    storeRow(f, "N", 1, 1, "RECEITAS CORRENTES (I)", "SOMA", 300);
    storeRow(f, "N", 2, 2, " Receita Tributária ", "SQL", 100);
    storeRow(f, "N", 3, 3, " Receita de Contribuições", "SQL", 200);
    storeRow(f, "S", 1, 1, "RECEITAS CORRENTES (I) ", "SOMA", 999); // another layout: not printed

    // Layout N prints its three rows; the layout S row with 999 stays out.
    Report report = f.annex()->Relatorio();
    EXPECT_EQ(report.data->rowCount(), 3);
    EXPECT_TRUE(report.findElement(Anexo3Report::kWideTotalCaption)->visible);
    EXPECT_FALSE(report.findElement(Anexo3Report::kForecast)->visible);
    // Without the forecast column, the total's box widens from 19 to 36 and its text from 18 to
    // 34.
    EXPECT_EQ(report.findElement(Anexo3Report::kTotalShape)->rect.width(), 36);
    EXPECT_EQ(report.findElement(Anexo3Report::kTotal)->rect.width(), 34);
    int grey = 0;
    // Of the three rows, only the "SOMA" one lays out the grey shape.
    for (const LaidOutPage &page : ReportLayoutEngine(report).run().pages) {
        for (const LaidOutItem &item : page.items)
            grey += item.elementName == Anexo3Report::kSomaShape;
    }
    EXPECT_EQ(grey, 1);

    f.layout = QStringLiteral("S");
    Report national = f.annex()->Relatorio();
    EXPECT_FALSE(national.findElement(Anexo3Report::kWideTotalCaption)->visible);
    EXPECT_TRUE(national.findElement(Anexo3Report::kForecast)->visible);
    EXPECT_EQ(national.findElement(Anexo3Report::kTotalShape)->rect.width(), 19);
    EXPECT_EQ(national.findElement(Anexo3Report::kTotal)->rect.width(), 18);
    // In the national layout the grey shape is hidden altogether.
    EXPECT_FALSE(national.findElement(Anexo3Report::kSomaShape)->visible);
}

// RO's own deduction rows print only when their parameter is on; they stay stored.
TEST(Anexo3Report, RoRowsHiddenByTheirParameters)
{
    // Row 28 always prints. Row 29 follows PARAMSTN.IRRF and row 30 follows PACS, each showing
    // only when its flag is 'S'.
    Anexo3Fixture f(2021);
    f.db.exec(QStringLiteral("UPDATE CADCLI SET EST = 'RO'"));
    f.db.exec(QStringLiteral("INSERT INTO PARAMSTN (IRRF, PACS) VALUES ('N', 'S')"));
    f.layout = QStringLiteral("N");
    storeRow(f, "N", 28, 2, "  Dedução de Receita para Formação do Fundeb ", "SQL", 10);
    storeRow(f, "N", 29, 2, "  Rec. do IRRF Pessoal ativo ", "SQL", 20);
    storeRow(f, "N", 30, 2, "  Rec. do PACS/PSF ", "SQL", 30);
    const QString texts = printed(f.annex()->Relatorio());
    EXPECT_TRUE(texts.contains(QStringLiteral("Dedução de Receita para Formação do Fundeb")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Rec. do IRRF Pessoal ativo")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Rec. do PACS/PSF")));

    // Swapping the flags swaps which row prints. The stored rows are not touched, only what is
    // printed changes.
    f.db.exec(QStringLiteral("UPDATE PARAMSTN SET IRRF = 'S', PACS = 'N'"));
    const QString swapped = printed(f.annex()->Relatorio());
    EXPECT_TRUE(swapped.contains(QStringLiteral("Rec. do IRRF Pessoal ativo")));
    EXPECT_FALSE(swapped.contains(QStringLiteral("Rec. do PACS/PSF")));
}

} // namespace
} // namespace vqt

/*
 * Tests how the RGF annex 1 statement is printed. It first checks the pure choices in isolation:
 * which trajectory table a month prints, how many signature slots a set of signatories needs, and
 * what Rgf1RclDetail::build gives for each year's rules. Then it makes full runs over Rgf1Fixture:
 * CALCULA_ANEXO_RGF1 calculates, Relatorio builds the Report, and the tests look at its
 * sub-reports, bands, elements and variables. A last run installs a report presenter that writes a
 * PDF, and checks the text read back from it.
 */
#include "rgf1_fixture.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/tdm_stn.h"
#include "annexes/rgf/anexo01/rgf1_rcl_detail.h"
#include "annexes/rgf/anexo01/rgf1_report.h"
#include "core/report_printing.h"
#include "platform/report/report_data_source.h"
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
        // `semestral` chooses the period length passed to trajectoryTable: 6 months for semestral,
        // 4 otherwise. `quad`, `ano` and `prazo` describe the excess row being placed.
        bool semestral;
        int quad;
        int ano;
        QString prazo;
        T table;
    };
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
    // The run year is always 2022. A failing case prints its month, quad, ano and prazo to tell
    // the cases apart.
    for (const Case &c : cases)
        EXPECT_EQ(int(Rgf1Report::trajectoryTable(c.month, 2022, c.semestral ? 6 : 4, c.semestral, c.quad, c.ano, c.prazo)),
            int(c.table))
            << c.month << ' ' << c.quad << ' ' << c.ano << ' ' << c.prazo.toStdString();
}

// The monthly RCL rows from RREO annex 3's rows and the limits; the detail percentage.
TEST(Rgf1Report, RclDetailByYear)
{
    using M = Rgf1RclDetail::Months;
    // all(v) gives the same value in each of the twelve months.
    const auto all = [](double v) { return M(12, v); };
    Rgf1RclDetail::Input in;
    in.year = 2020;
    in.rclRows = 8;
    // With an RCL of 850 and an expense of 85 the percentage is 10. The limit rows are 54 % of 850
    // = 459, 51.3 % = 436.05 and 48.6 % = 413.1.
    in.annex3 = { all(1000), all(100), all(900), all(50), all(850) };
    in.deduction = all(0);
    in.expense = all(85);
    in.maximum = 54;
    in.prudential = 51.3;
    in.alert = 48.6;
    Rgf1RclDetail::Result r = Rgf1RclDetail::build(in);
    ASSERT_EQ(r.rows.size(), 8);
    EXPECT_EQ(r.rows.at(0), all(1000));
    EXPECT_EQ(r.rows.at(1), all(100));
    EXPECT_EQ(r.rows.at(2), all(50)); // the bench amendments: the debt limits' RCL is skipped
    EXPECT_EQ(r.rows.at(3), all(850));
    EXPECT_FALSE(r.rows.at(4).has_value()); // the DTP row keeps its stored months
    EXPECT_EQ(r.rows.at(5), all(459));
    EXPECT_EQ(r.rows.at(6), all(436.05));
    EXPECT_EQ(r.rows.at(7), all(413.1));
    EXPECT_EQ(r.percent, all(10));

    in.year = 2019;
    in.rclRows = 7;
    in.annex3 = { all(1000) };
    in.deduction = all(0);
    // The deduction only cuts December: the RCL row becomes 1000 - 100 = 900 there and stays 1000
    // in January. The percentage is 85 / 900 = 9.44 in December and 85 / 1000 = 8.5 in January.
    in.deduction[11] = 100; // the reference month's revenue 1718.08
    r = Rgf1RclDetail::build(in);
    EXPECT_EQ(r.rows.at(1), in.deduction);
    EXPECT_EQ(r.rows.at(2)->at(11), 900);
    EXPECT_EQ(r.rows.at(2)->at(0), 1000);
    EXPECT_FALSE(r.rows.at(3).has_value());
    EXPECT_EQ(r.rows.at(4), all(540)); // limits over the RCL itself
    EXPECT_EQ(r.percent->at(11), 9.44);
    EXPECT_EQ(r.percent->at(0), 8.5);

    // For SP in 2019 the limit rows take the RCL of 1000 directly: row 2 is 54 % = 540 and row 4
    // is 48.6 % = 486. With no deduction the percentage is 8.5 in every month.
    in.saoPaulo = true; // SP 2019: RCL, DTP, the three limits over the RCL, no deduction
    in.rclRows = 5;
    r = Rgf1RclDetail::build(in);
    EXPECT_EQ(r.rows.at(0), all(1000));
    EXPECT_FALSE(r.rows.at(1).has_value());
    EXPECT_EQ(r.rows.at(2), all(540));
    EXPECT_EQ(r.rows.at(4), all(486));
    EXPECT_EQ(r.percent, all(8.5));
    in.saoPaulo = false;

    in.expense.reset(); // no DTP row: no detail row
    // Both the expense and the annex-3 rows are emptied, so build has no DTP data; neither the
    // percentage nor row 0 is produced.
    in.annex3.clear(); // no annex-3 row: nothing changes
    r = Rgf1RclDetail::build(in);
    EXPECT_FALSE(r.percent.has_value());
    EXPECT_FALSE(r.rows.at(0).has_value());
}

// With the RCL detail the statement prints the monthly RCL table and the percentage row
// in place of the plain RCL table.
TEST(Rgf1Report, DetailedRclTables)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 1000 }); // MES9
    // Codes 29, 31 and 33 are odd, so they carry TOTAL 100000 and MES9 10000; codes 30 and 32
    // carry zeros. This is why rows 0 and 3 of the monthly table read 10000.
    for (const int code : { 29, 30, 31, 32, 33 })
        f.rreo3Row({ { "CODIGO", code }, { "NIVEL_1", code }, { "MES", "04" }, { "ANO", "2022" }, { "LAYOUT_STN", "S" },
            { "TIPO_RELATORIO", "RECEITA" }, { "FILTRO", "SOMA" }, { "TOTAL", code % 2 ? 100000 : 0 },
            { "MES9", code % 2 ? 10000 : 0 } });
    // The last argument turns on the RCL detail, which replaces the plain RCL sub-report with the
    // monthly one and the percentage row.
    auto annex = f.annex("04", "C", 1, {}, {}, true);
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    Report report = annex->Relatorio();
    EXPECT_EQ(report.findSubReport(Rgf1Report::kRcl), nullptr);
    SubReport *monthly = report.findSubReport(Rgf1Report::kRclMonthly);
    SubReport *detail = report.findSubReport(Rgf1Report::kDetail);
    ASSERT_NE(monthly, nullptr);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(monthly->data->rowCount(), 8);
    EXPECT_EQ(monthly->data->value(0, "MES9").toDouble(), 10000);
    EXPECT_EQ(monthly->data->value(3, "MES9").toDouble(), 10000);
    EXPECT_EQ(monthly->data->value(5, "MES9").toDouble(), 6000); // 60 % of the adjusted RCL
    EXPECT_EQ(monthly->data->value(0, "VALOR").toDouble(), 100000); // the stored value stays
    ASSERT_EQ(detail->data->rowCount(), 1);
    EXPECT_EQ(detail->data->value(0, "DESCRICAO").toString(), QStringLiteral("% DA DESPESA SOBRE A RCL"));
    // The January commitment of 1000 falls in MES9 and gives 1000 / 10000 = 10 %. MES1 has no
    // expense, so it reads 0.
    EXPECT_EQ(detail->data->value(0, "MES9").toDouble(), 10);
    EXPECT_EQ(detail->data->value(0, "MES1").toDouble(), 0);
}

// The signature region by the signatories who sign (ASSINA1..6), and the parameter row of
// an entity without its own: the first one's.
TEST(Rgf1Report, SignatureRegions)
{
    struct Case
    {
        QString signs; // ASSINA1..6
        int slots;
    };
    const QList<Case> cases { { "SSSSSS", 6 }, { "NNNNNS", 6 }, { "SSSSSN", 5 }, { "SSSSNN", 4 }, { "SSSNNN", 3 },
        { "SSNNNN", 2 }, { "SNSNNN", 4 }, { "NNNNNN", 4 }, { "SSNSNN", 4 } };
    for (const Case &c : cases) {
        QList<TdmSTN::Signatory> signatories;
        // Each letter becomes one signatory, and only its fourth member, whether it signs, is set.
        for (const QChar sign : c.signs)
            signatories << TdmSTN::Signatory { {}, {}, {}, sign == u'S' };
        EXPECT_EQ(Rgf1Report::signatureSlots(signatories), c.slots) << c.signs.toStdString();
    }

    Rgf1Fixture f(2022);
    f.storedRcl("04", 1000);
    QVariantMap param { { "ID", 7 } };
    for (int n = 1; n <= 6; ++n) {
        param.insert(QStringLiteral("NOME%1").arg(n), QStringLiteral("SIGNATARIO %1").arg(n));
        // Only the first two signatories sign, so the run should show the two-slot region alone.
        param.insert(QStringLiteral("ASSINA%1").arg(n), n <= 2 ? "S" : "N");
    }
    f.current->insert("PARAMRELATORIO", param);
    auto annex = f.annex("04", "E");
    ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    Report report = annex->Relatorio();
    // Every region from 2 to 6 slots is in the report, and only the one chosen by the count is
    // visible.
    for (const int slots : { 2, 3, 4, 5, 6 }) {
        const ReportBand *region = report.findBand(AnnexReportSetup::signatureRegion(slots));
        ASSERT_NE(region, nullptr) << slots;
        EXPECT_EQ(region->visible, slots == 2) << slots;
    }
    const ReportElement *second
        = report.findBand(AnnexReportSetup::signatureRegion(2))->findElement(AnnexReportSetup::signatureElement(2, "NOME", 2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "SIGNATARIO 2");
}

// An excess of December 2021 (in the previous exercise's database) carried into 2022 and
// April's own excess: April prints the two-period table of the composed row, August the
// three-period one; with the carried row gone August prints the year's row in the
// two-period table. The figures are computed against the run's limit (60 %) and the
// carried row's (59.5 %).
TEST(Rgf1Report, TrajectoryTablesOfTheMonth)
{
    Rgf1Fixture f(2022);
    // 612345.67 over an RCL of 1000000 is 61.23 %. The May commitment of 10000 adds one point,
    // giving 62.23 % in August.
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 612345.67 }); // 61.23 %
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 5, .amount = 10000 }); // August 62.23 %
    f.storedRcl("04", 1000000);
    f.storedRcl("08", 1000000);
    // The carried row is written into the previous exercise's database, which the run reads for
    // December 2021's excess.
    f.previous->insert("ANEXO_RGF_01_TRAJETORIA",
        { { "QUAD", 3 }, { "ANO", 2021 }, { "ENTIDADE", "C" }, { "LAYOUT_STN", "S" }, { "PRAZO", "12022/22022" },
            { "DTP_E", "62,5%" }, { "DTP_M", "59,5%" }, { "EXED", "3%" }, { "RM", "1%" }, { "DTP_L", "61,5%" },
            { "PIB", "N" }, { "SEMESTRAL", "N" } });
    struct Step
    {
        const char *name;
        QString month;
        bool carried;
        T table;
        QStringList periods; // the period captions
        QStringList columns; // (a) ... as printed
        QString difference; // CALCULA_DIFERENCA_TRAJETORIA of blank operands: DTP_E - RM
    };
    // In April the carried excess is 62,5% - 60% = 2,5%. A third of it is 0,83%, and 62,5% - 0,83%
    // = 61,67%. In August, the year's own excess is 61,23% - 60% = 1,23%; a third of it is 0,41%,
    // and 61,23% - 0,41% = 60,82%.
    const QList<Step> steps {
        { "April, carried", "04", true, T::Two, { "2021 3º Quadrimestre", "2022 1º Quadrimestre" },
            { "60%", "62,5%", "2,5%", "0,83%", "61,67%", "61,23%" }, "62,5%" },
        { "August, carried", "08", true, T::Three,
            { "2021 3º Quadrimestre", "2022 1º Quadrimestre", "2022 2º Quadrimestre" },
            { "60%", "62,5%", "3%", "1%", "61,5%", "61,23%", "1,23%", "60%", "62,23%" }, "62,5%" },
        { "August, the year's own", "08", false, T::Two, { "2022 1º Quadrimestre", "2022 2º Quadrimestre" },
            { "60%", "61,23%", "1,23%", "0,41%", "60,82%", "62,23%" }, "60,82%" },
    };
    for (const Step &step : steps) {
        if (!step.carried) {
            // The carried row is removed from both databases, including any 2021 row in the
            // current database, so the August run finds nothing to carry.
            f.db.previous()->exec("DELETE FROM ANEXO_RGF_01_TRAJETORIA");
            f.db.connection().exec("DELETE FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = 2021");
        }
        auto annex = f.annex(step.month);
        ASSERT_TRUE(annex->CALCULA_ANEXO_RGF1(false, false)) << (f.errors + f.prompter.texts()).join('\n').toStdString();
        Report report = annex->Relatorio();
        SubReport *table = report.findSubReport(Rgf1Report::kTrajectory);
        ASSERT_NE(table, nullptr) << step.name;
        EXPECT_TRUE(table->visible) << step.name;
        ASSERT_EQ(table->data->rowCount(), 1) << step.name;
        QStringList periods;
        for (int p = 1; p <= step.periods.size(); ++p) {
            const ReportElement *caption = table->findElement(QStringLiteral("PERIODO_TRAJETORIA%1").arg(p));
            periods << (caption ? caption->text : QStringLiteral("?"));
        }
        EXPECT_EQ(periods, step.periods) << step.name;
        QStringList printed;
        // A Field element is read from the sub-report's single data row, and any other element
        // prints its own text. A missing element prints "?" so the list comparison shows where it
        // is.
        for (int c = 0; c < step.columns.size(); ++c) {
            const ReportElement *column = table->findElement(Rgf1Report::trajectoryColumnName(c));
            if (!column)
                printed << QStringLiteral("?");
            else if (column->kind == ReportElementKind::Field)
                printed << table->data->value(0, column->text).toString().trimmed();
            else
                printed << column->text;
        }
        EXPECT_EQ(printed, step.columns) << step.name;
        // No element may follow the last expected column, so the table has exactly that many
        // columns.
        EXPECT_EQ(table->findElement(Rgf1Report::trajectoryColumnName(int(step.columns.size()))), nullptr) << step.name;
        EXPECT_EQ(annex->CALCULA_DIFERENCA_TRAJETORIA(QString(), QString()), step.difference) << step.name;
        // With both operands given, the difference is simply 61,8% - 60% = 1,8%, whatever the
        // step.
        EXPECT_EQ(annex->CALCULA_DIFERENCA_TRAJETORIA(QStringLiteral("61,8%"), QStringLiteral("60%")), "1,8%");
    }
}

TEST(Rgf1Report, RunWithPrintingGivesThePdf)
{
    Rgf1Fixture f(2022);
    f.paid(Db::Current, { .nature = "3.1.90.11.01", .month = 1, .amount = 612345.67 });
    f.storedRcl("04", 1000000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rgf1.pdf"));
    int printed = 0;
    // The presenter writes each printed report to the temporary PDF and counts the calls, so the
    // test can check the run printed exactly once.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        ++printed;
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = f.annex();
    const bool ok = annex->CALCULA_ANEXO_RGF1(true, false);
    // The presenter is cleared before the assertion so that a failed run does not leave it
    // installed for later tests.
    setReportPresenter({});
    ASSERT_TRUE(ok) << (f.errors + f.prompter.texts()).join('\n').toStdString();
    EXPECT_EQ(printed, 1);

    // The excess of April (61.23 % against 60 %) gives its trajectory row and table.
    Report report = annex->Relatorio();
    // A run for April 2022 covers the twelve months from May 2021 to April 2022.
    EXPECT_EQ(report.variable(AnnexReportSetup::kPeriod), QStringLiteral("maio2021 A abril2022"));
    EXPECT_EQ(report.variable(Rgf1Report::kTitle), QStringLiteral("DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL"));
    ASSERT_NE(report.findSubReport(Rgf1Report::kTrajectory), nullptr);
    EXPECT_TRUE(report.findSubReport(Rgf1Report::kTrajectory)->visible);
    // A run with an excess stores its own trajectory row; DTP_E is the 61,23% of April.
    EXPECT_EQ(f.db.query("SELECT DTP_E FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = 2022").value(0, 0).toString(), "61,23%");

    const test::PdfText pdf = test::pdfText(path);
    // The text check needs pdftotext; without it the test is skipped once the report assertions
    // above have passed.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "RELATÓRIO DE GESTÃO FISCAL", "DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL",
             "maio2021 A abril2022", "612.345,67", "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL", "1.000.000,00",
             "TRAJETÓRIA DE RETORNO AO LIMITE DA DESPESA TOTAL COM PESSOAL", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}

} // namespace
} // namespace vqt

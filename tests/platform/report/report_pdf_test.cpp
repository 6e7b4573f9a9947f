/*
 * Writes reports to PDF through ReportPdfWriter and ReportPrinter inside a temporary directory,
 * then reads them back to check what they show. test::pdfText extracts the text and reports
 * whether pdftotext was found, so text checks are skipped without the tool while the write itself
 * is still asserted. Extracted lines go through lines() and are matched in order, which keeps the
 * checks independent of column spacing. The metadata test reads raw file bytes and needs no
 * external tool. The failure test checks the error message and that no file is left behind.
 */
#include "platform/report/report_pdf_writer.h"
#include "platform/report/report_printer.h"
#include "report_test_support.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// The author holds an ampersand so the metadata test can find it escaped as &amp; in the XMP.
ReportOutputOptions pdfOptions()
{
    ReportOutputOptions options;
    options.author = QStringLiteral("Empresa & Filhos Ltda");
    options.creator = QStringLiteral("ZOLT 8.0");
    options.printTime = QDateTime(QDate(2024, 2, 29), QTime(10, 30));
    return options;
}

// The lines of the extracted text, with runs of blanks made single so columns compare
// whatever widths the fonts give.
QStringList lines(const QString &text)
{
    QStringList out;
    for (QString line : text.split(u'\n')) {
        line = line.simplified();
        if (!line.isEmpty())
            out.append(line);
    }
    return out;
}

// Each test gets a fresh temporary directory that is removed with the fixture; path() names a file
// inside it.
class ReportPdf : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(ReportPdf, TwoGroupReportShowsLabelsAndBrazilianTotals)
{
    const Report report = test::twoGroupReport(test::commitmentRows());
    QString error;
    // error receives the writer's message, which is printed if the write fails.
    ASSERT_TRUE(ReportPdfWriter::write(report, path("grupos.pdf"), pdfOptions(), &error))
        << error.toStdString();
    const test::PdfText pdf = test::pdfText(path("grupos.pdf"));
    // The skip comes after the write, so the write is still tested when pdftotext is absent.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";

    const QStringList text = lines(pdf.text);
    const QStringList expected = {
        "RELAÇÃO DE RESTOS A PAGAR",
        "EXERCÍCIO: 2022 1.237.517,69",
        "01 CÂMARA MUNICIPAL",
        "Empenho 10 1.000,10",
        "Total do órgão 3.000,30",
        "Estorno 13 -50,50",
        "Total do órgão 1.234.517,39",
        "Total do exercício 1.237.517,69",
        "EXERCÍCIO: 2023 100,00",
        "Total do exercício 100,00",
        "TOTAL GERAL 1.237.617,69",
        "Fonte: contabilidade",
    };
    // from moves past each match, so the expected lines must appear in this order, though other
    // lines may come between them. If "Empenho 10 1.000,10" is found at index 4, the next search
    // starts at 5.
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = text.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << line.toStdString() << "\n"
                         << pdf.text.toStdString();
        // On a miss from stays put, so one missing line does not also fail every line after it.
        if (at >= 0)
            from = at + 1;
    }
    // These are searched in the raw text rather than in lines(), so they only need to appear
    // somewhere.
    EXPECT_TRUE(pdf.text.contains("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_TRUE(pdf.text.contains("Página 1 de 1"));
}

TEST_F(ReportPdf, LongListRunsOverPagesNumberedXOfY)
{
    ASSERT_TRUE(ReportPdfWriter::write(test::longListReport(150), path("longa.pdf"), pdfOptions()));
    const test::PdfText pdf = test::pdfText(path("longa.pdf"));
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";

    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one.
    const QStringList pages = pdf.text.split(u'\f', Qt::SkipEmptyParts);
    const int count = int(pages.size());
    ASSERT_GE(count, 3);
    for (int p = 0; p < count; ++p) {
        // Every page must carry its own number and the total count, as in "Página 2 de 3".
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(count))) << p + 1;
        EXPECT_TRUE(pages[p].contains("Rodapé da página")) << p + 1;
    }
    // The trailing space keeps "Linha 1 " from matching "Linha 10" or "Linha 150".
    EXPECT_TRUE(pages.first().contains("Linha 1 "));
    EXPECT_TRUE(pages.last().contains("Linha 150"));
    EXPECT_TRUE(pages.last().contains("118.912,50"));
}

TEST_F(ReportPdf, EmptyDataGivesABlankReportWithItsTitle)
{
    // A data source with its two columns and no rows.
    const Report report
        = test::twoGroupReport(std::make_shared<MemoryDataSource>(QStringList { "ANO", "VALOR" }));
    ASSERT_TRUE(ReportPdfWriter::write(report, path("vazio.pdf"), pdfOptions()));
    const test::PdfText pdf = test::pdfText(path("vazio.pdf"));
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(pdf.text.contains("RELAÇÃO DE RESTOS A PAGAR"));
    // The grand total still prints as zero, no year group appears, and a single form feed means a
    // single page.
    EXPECT_TRUE(lines(pdf.text).contains("TOTAL GERAL 0,00"));
    EXPECT_FALSE(pdf.text.contains("EXERCÍCIO"));
    EXPECT_EQ(pdf.text.count(u'\f'), 1);
}

TEST_F(ReportPdf, PdfACarriesAuthorAndMatchingCreationDates)
{
    ASSERT_TRUE(ReportPdfWriter::write(test::longListReport(3), path("a.pdf"), pdfOptions()));
    QFile file(path("a.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the ASCII metadata can be searched without a PDF
    // parser.
    const QString bytes = QString::fromLatin1(file.readAll());

    EXPECT_TRUE(bytes.contains("pdfaid:part=\"1\" pdfaid:conformance=\"B\""));
    EXPECT_TRUE(bytes.contains("<rdf:li>Empresa &amp; Filhos Ltda</rdf:li>"));
    EXPECT_TRUE(bytes.contains("xmp:CreatorTool=\"ZOLT 8.0\""));
    // The document information and the metadata must state the same creation time.
    const QRegularExpressionMatch info
        = QRegularExpression("/CreationDate \\(D:(\\d{4})(\\d\\d)(\\d\\d)(\\d\\d)(\\d\\d)(\\d\\d)")
              .match(bytes);
    const QRegularExpressionMatch xmp
        = QRegularExpression("xmp:CreateDate=\"(\\d{4})-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d):(\\d\\d)")
              .match(bytes);
    ASSERT_TRUE(info.hasMatch());
    ASSERT_TRUE(xmp.hasMatch());
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(info.captured(i), xmp.captured(i));
}

TEST_F(ReportPdf, UnwritablePathFailsNamingIt)
{
    // The subdirectories do not exist in the temporary directory, so the file cannot be created
    // there.
    const QString target = path("missing/dir/rel.pdf");
    QString error;
    EXPECT_FALSE(ReportPdfWriter::write(test::longListReport(3), target, pdfOptions(), &error));
    EXPECT_TRUE(error.contains(target));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ReportPdf, PrinterGetsTheSamePages)
{
    // PDF output lets the printer's pages be read back the same way as the writer's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("impresso.pdf"));
    QString error;
    ASSERT_TRUE(
        ReportPrinter::print(test::twoGroupReport(test::commitmentRows()), printer, pdfOptions(), &error))
        << error.toStdString();
    const test::PdfText pdf = test::pdfText(path("impresso.pdf"));
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(lines(pdf.text).contains("TOTAL GERAL 1.237.617,69"));
    // print() itself sets landscape on the printer it is given.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
} // namespace vqt

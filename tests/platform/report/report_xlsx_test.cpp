/*
 * Writes the support reports with ReportXlsxExporter::write into a temporary folder and reads each
 * file back through the unzip-based readSheet. The checks cover cell texts, numeric cells, the
 * number format, the document properties and which bands repeat. A fixture opener stands in for
 * opening the spreadsheet: it records each path and whether the file existed then, and returns a
 * configurable result. This lets tests check when opening happens and how a failed open is
 * reported. Checks that need the file's contents skip when unzip is missing.
 */
#include "platform/report/report_xlsx_exporter.h"
#include "report_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

class ReportXlsx : public ::testing::Test
{
protected:
    // The opener captures this, so the options must not outlive the fixture.
    ReportOutputOptions options()
    {
        ReportOutputOptions o;
        o.author = QStringLiteral("Empresa Ltda");
        o.creator = QStringLiteral("ZOLT 8.0");
        o.opener = [this](const QString &path) {
            m_opened.append(path);
            m_existedWhenOpened = QFile::exists(path);
            return m_openSucceeds;
        };
        return o;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QStringList m_opened;
    bool m_existedWhenOpened = false;
    bool m_openSucceeds = true;
};

TEST_F(ReportXlsx, ExportReopensWithTheReportsCellsAndOpensTheFile)
{
    const QString file = path("grupos.xlsx");
    QString error;
    ASSERT_TRUE(
        ReportXlsxExporter::write(test::twoGroupReport(test::commitmentRows()), file, options(), &error))
        << error.toStdString();
    // The opener gets the absolute path exactly once, and only after the file is on disk.
    EXPECT_EQ(m_opened, QStringList { QFileInfo(file).absoluteFilePath() });
    EXPECT_TRUE(m_existedWhenOpened);

    const test::Sheet sheet = test::readSheet(file);
    if (!sheet.toolFound)
        GTEST_SKIP() << "unzip is not installed";

    // Texts where they print, numbers as numbers (the page number is left out).
    EXPECT_EQ(sheet.row(sheet.findRow("PREFEITURA MUNICIPAL DE TESTE")),
        QStringList { "PREFEITURA MUNICIPAL DE TESTE" });
    EXPECT_EQ(sheet.row(sheet.findRow("Descrição")), (QStringList { "Descrição", "Valor" }));
    // The year header's sum covers the whole year even though it prints above the lines: 1000.10 +
    // 2000.20 + 1234567.89 - 50.50 = 1237517.69.
    EXPECT_EQ(sheet.row(sheet.findRow("EXERCÍCIO:")), (QStringList { "EXERCÍCIO:", "2022", "1237517.69" }));
    EXPECT_EQ(sheet.row(sheet.findRow("Empenho 12")), (QStringList { "Empenho 12", "1234567.89" }));
    EXPECT_EQ(sheet.row(sheet.findRow("Estorno 13")), (QStringList { "Estorno 13", "-50.5" }));
    EXPECT_EQ(sheet.row(sheet.findRow("TOTAL GERAL")), (QStringList { "TOTAL GERAL", "1237617.69" }));
    // There are three body groups: 01 and 02 in 2022, and 02 in 2023.
    EXPECT_EQ(sheet.count("Total do órgão"), 3);

    const int totalRow = sheet.findRow("TOTAL GERAL");
    int numbers = 0;
    // Only cells flagged as numbers are counted, so the grand total must be stored as a number,
    // not as text.
    for (const auto &[position, cell] : sheet.cells) {
        if (position.first == totalRow && cell.text == "1237617.69")
            numbers += cell.number ? 1 : 0;
    }
    EXPECT_EQ(numbers, 1);
    EXPECT_TRUE(sheet.styles.contains("formatCode=\"#,##0.00;-#,##0.00\""));
    EXPECT_TRUE(sheet.core.contains("<dc:creator>Empresa Ltda</dc:creator>"));
    EXPECT_TRUE(sheet.core.contains("<dc:title>Restos a pagar por exercício</dc:title>"));
}

TEST_F(ReportXlsx, PageHeaderIsWrittenOnceForManyPages)
{
    const QString file = path("longa.xlsx");
    ReportOutputOptions o = options();
    o.openSpreadsheet = false;
    // 150 lines are meant to fill many pages, yet the page header and footer must each appear only
    // once. With openSpreadsheet false the opener is never called.
    ASSERT_TRUE(ReportXlsxExporter::write(test::longListReport(150), file, o));
    EXPECT_TRUE(m_opened.isEmpty());

    const test::Sheet sheet = test::readSheet(file);
    if (!sheet.toolFound)
        GTEST_SKIP() << "unzip is not installed";
    EXPECT_EQ(sheet.count("LISTA DE LINHAS"), 1);
    EXPECT_EQ(sheet.count("Rodapé da página"), 1);
    // Every line in its own row, in order, after the header.
    int previous = sheet.findRow("LISTA DE LINHAS");
    for (int i = 1; i <= 150; ++i) {
        const int row = sheet.findRow(QStringLiteral("Linha %1").arg(i));
        ASSERT_GT(row, previous) << i;
        previous = row;
    }
    EXPECT_GT(sheet.findRow("Rodapé da página"), previous);
}

TEST_F(ReportXlsx, EmptyReportStillWritesItsTitle)
{
    const QString file = path("vazio.xlsx");
    // The data has no rows and no ORGAO or DESCRICAO columns. The title must still appear, and the
    // empty grand total is written as "0".
    const Report report
        = test::twoGroupReport(std::make_shared<MemoryDataSource>(QStringList { "ANO", "VALOR" }));
    ASSERT_TRUE(ReportXlsxExporter::write(report, file, options()));
    const test::Sheet sheet = test::readSheet(file);
    if (!sheet.toolFound)
        GTEST_SKIP() << "unzip is not installed";
    EXPECT_GE(sheet.findRow("RELAÇÃO DE RESTOS A PAGAR"), 0);
    EXPECT_EQ(sheet.row(sheet.findRow("TOTAL GERAL")), (QStringList { "TOTAL GERAL", "0" }));
}

TEST_F(ReportXlsx, OpenFailureIsReportedButTheFileStays)
{
    m_openSucceeds = false;
    const QString file = path("naoabre.xlsx");
    QString error;
    bool written = false;
    // Opening fails after the file is written, so write returns false while setting `written` to
    // true. The message says the file was saved.
    EXPECT_FALSE(ReportXlsxExporter::write(test::longListReport(2), file, options(), &error, &written));
    EXPECT_TRUE(error.contains("foi gravada"));
    EXPECT_TRUE(written);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(ReportXlsx, UnwritableFolderFailsWithoutLeavingFiles)
{
    // Two missing parent folders make the write fail. The error must name the path and nothing
    // must be opened. Listing the folder, hidden files included, shows that no partial or
    // temporary file was left behind.
    const QString file = path("nao/existe/rel.xlsx");
    QString error;
    bool written = true;
    EXPECT_FALSE(ReportXlsxExporter::write(test::longListReport(2), file, options(), &error, &written));
    EXPECT_TRUE(error.contains(file));
    EXPECT_FALSE(written);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
} // namespace vqt

/*
 * Builds the fixed data and report layouts that the report tests render, and reads an exported
 * xlsx back so the tests can check its cells. commitmentRows feeds twoGroupReport, and the xlsx
 * tests compare that report's totals with sums of these rows. longListReport makes its own rows.
 * readSheet runs the unzip tool to read the shared strings, the first worksheet, the styles and
 * the document properties. It fills a Sheet that row, findRow and count then query by (row,
 * column). When unzip is not on the path the Sheet comes back empty with toolFound false, and
 * callers skip.
 */
#include "report_test_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace vqt::test {

std::shared_ptr<MemoryDataSource> commitmentRows()
{
    // The rows are in group order: two for 2022 and body 01, two for 2022 and body 02, and two for
    // 2023 and body 02. The 2022 values sum to 1237517.69 and all six to 1237617.69.
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "ANO", "ORGAO", "DESCRICAO", "VALOR" });
    rows->addRow({ 2022, "01 CÂMARA MUNICIPAL", "Empenho 10", 1000.10 });
    rows->addRow({ 2022, "01 CÂMARA MUNICIPAL", "Empenho 11", 2000.20 });
    // As the database driver hands NUMERIC(15,2) over.
    rows->addRow({ 2022, "02 PREFEITURA", "Empenho 12", 1234567.8900000001 });
    rows->addRow({ 2022, "02 PREFEITURA", "Estorno 13", -50.50 });
    rows->addRow({ 2023, "02 PREFEITURA", "Empenho 14", 0.01 });
    rows->addRow({ 2023, "02 PREFEITURA", "Empenho 15", 99.99 });
    return rows;
}

Report twoGroupReport(std::shared_ptr<const ReportDataSource> data)
{
    Report report(QStringLiteral("Restos a pagar por exercício"));
    report.page = ReportPageSetup::a4Landscape({ 4.5, 2.5, 2.5, 2.5 });
    report.data = std::move(data);
    report.setVariable(QStringLiteral("ENTIDADE"), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));

    report.pageHeader.height = 14;
    report.pageHeader.addVariable({ 0, 0, 200, 6 }, QStringLiteral("ENTIDADE"))
        .setName("cli1")
        .setFont(12, true);
    report.pageHeader.addSystem({ 220, 0, 68, 5 }, ReportSystemValue::PageNOfM)
        .setAlignment(ReportAlignment::Right);
    report.pageHeader.addLabel({ 0, 8, 100, 5 }, QStringLiteral("Descrição"));
    report.pageHeader.addLabel({ 150, 8, 40, 5 }, QStringLiteral("Valor"))
        .setAlignment(ReportAlignment::Right);
    report.pageHeader.addLine({ 0, 13.5, 288, 0 });

    report.title.height = 8;
    report.title.addLabel({ 0, 0, 288, 6 }, QStringLiteral("RELAÇÃO DE RESTOS A PAGAR")).setBold();

    // ANO is added first and ORGAO second, which matches the order the rows are sorted in.
    ReportGroup &year = report.addGroup(QStringLiteral("ANO"), 6, 7);
    year.header.addLabel({ 0, 0, 25, 5 }, QStringLiteral("EXERCÍCIO:")).setBold();
    year.header.addField({ 25, 0, 20, 5 }, QStringLiteral("ANO")).setBold();
    // Look-ahead: the year's total above its lines.
    year.header.addSum({ 150, 0, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setName("yearHeaderTotal")
        .setAlignment(ReportAlignment::Right);
    year.footer.addLabel({ 10, 1, 100, 5 }, QStringLiteral("Total do exercício"));
    year.footer.addSum({ 150, 1, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setAlignment(ReportAlignment::Right);

    ReportGroup &organ = report.addGroup(QStringLiteral("ORGAO"), 5, 6);
    organ.header.addField({ 5, 0, 100, 5 }, QStringLiteral("ORGAO"));
    organ.footer.addLabel({ 10, 0, 100, 5 }, QStringLiteral("Total do órgão"));
    organ.footer.addSum({ 150, 0, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setAlignment(ReportAlignment::Right);

    report.detail.height = 5;
    report.detail.addField({ 10, 0, 100, 5 }, QStringLiteral("DESCRICAO"));
    report.detail.addField({ 150, 0, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setAlignment(ReportAlignment::Right);

    report.summary.height = 8;
    report.summary.addLine({ 0, 0.5, 288, 0 });
    report.summary.addLabel({ 0, 2, 100, 5 }, QStringLiteral("TOTAL GERAL")).setBold();
    report.summary.addSum({ 150, 2, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setName("grandTotal")
        .setAlignment(ReportAlignment::Right)
        .setBold();

    report.pageFooter.height = 6;
    report.pageFooter.addLabel({ 0, 1, 150, 4 }, QStringLiteral("Fonte: contabilidade")).setFont(6);
    return report;
}

// Row i holds VALOR i * 10.5, so row 3 holds 31.5 and the TOTAL over n rows is 10.5 * n(n+1)/2.
// For 150 rows that is 118912.5.
Report longListReport(int rows)
{
    auto data = std::make_shared<MemoryDataSource>(QStringList { "LINHA", "VALOR" });
    for (int i = 1; i <= rows; ++i)
        data->addRow({ QStringLiteral("Linha %1").arg(i), i * 10.5 });
    Report report(QStringLiteral("Lista longa"));
    report.page = ReportPageSetup::a4Portrait();
    report.data = data;
    report.pageHeader.height = 10;
    report.pageHeader.addLabel({ 0, 0, 100, 5 }, QStringLiteral("LISTA DE LINHAS")).setBold();
    report.pageHeader.addSystem({ 120, 0, 70, 5 }, ReportSystemValue::PageNOfM)
        .setAlignment(ReportAlignment::Right);
    report.detail.height = 5;
    report.detail.addField({ 0, 0, 80, 5 }, QStringLiteral("LINHA"));
    report.detail.addField({ 100, 0, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setAlignment(ReportAlignment::Right);
    report.summary.height = 6;
    report.summary.addLabel({ 0, 0, 80, 5 }, QStringLiteral("TOTAL"));
    report.summary.addSum({ 100, 0, 40, 5 }, QStringLiteral("VALOR"), kMoney)
        .setAlignment(ReportAlignment::Right);
    report.pageFooter.height = 8;
    report.pageFooter.addLabel({ 0, 2, 100, 5 }, QStringLiteral("Rodapé da página"));
    return report;
}

namespace {

// `unzip -p` writes the entry's bytes to standard output, which is returned decoded as UTF-8.
// Standard error is not read, and the wait is capped at 30 seconds.
QString unzipEntry(const QString &tool, const QString &path, const QString &entry)
{
    QProcess process;
    process.start(tool, { QStringLiteral("-p"), path, entry });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Turns an A1-style reference into a zero-based (row, column) pair, reading the letters as base-26
// digits with A as 1. For "AA10" the column is 1*26+1 = 27 and the row is 10, so the result is (9,
// 26).
std::pair<int, int> cellPosition(const QString &ref)
{
    int column = 0;
    qsizetype i = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        column = column * 26 + (ref.at(i).unicode() - 'A' + 1);
        ++i;
    }
    return { ref.mid(i).toInt() - 1, column - 1 };
}

} // namespace

Sheet readSheet(const QString &path)
{
    Sheet sheet;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (tool.isEmpty())
        return sheet;
    sheet.toolFound = true;

    // Each <t> element is appended in document order, so a cell's shared-string index is the
    // position of its text in this list.
    QStringList strings;
    QXmlStreamReader shared(unzipEntry(tool, path, QStringLiteral("xl/sharedStrings.xml")));
    while (!shared.atEnd()) {
        if (shared.readNext() == QXmlStreamReader::StartElement && shared.name() == u"t")
            strings.append(shared.readElementText());
    }

    // A <c> start element records the cell's reference, type and style, and the <v> element inside
    // it uses them. The cell state therefore carries over from one element to the next.
    QXmlStreamReader xml(unzipEntry(tool, path, QStringLiteral("xl/worksheets/sheet1.xml")));
    std::pair<int, int> position;
    QString type;
    int style = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"c") {
            position = cellPosition(xml.attributes().value(QStringLiteral("r")).toString());
            type = xml.attributes().value(QStringLiteral("t")).toString();
            style = xml.attributes().value(QStringLiteral("s")).toInt();
        } else if (xml.name() == u"v") {
            const QString v = xml.readElementText();
            SheetCell cell;
            cell.style = style;
            // Only type "s" is looked up in the shared strings, and an index beyond the list
            // yields an empty text. Every other type keeps the raw value and is flagged as a
            // number.
            if (type == u"s") {
                cell.text = strings.value(v.toInt());
            } else {
                cell.text = v;
                cell.number = true;
            }
            // A later cell with the same reference replaces the earlier one.
            sheet.cells[position] = cell;
        }
    }
    sheet.styles = unzipEntry(tool, path, QStringLiteral("xl/styles.xml"));
    sheet.core = unzipEntry(tool, path, QStringLiteral("docProps/core.xml"));
    return sheet;
}

// The map is ordered by (row, column), so matching cells come out left to right. A row with no
// cells gives an empty list, and so does -1 from a failed findRow.
QStringList Sheet::row(int r) const
{
    QStringList out;
    for (const auto &[position, cell] : cells) {
        if (position.first == r)
            out.append(cell.text);
    }
    return out;
}

// Because of the map's order, the first match is the one in the lowest row.
int Sheet::findRow(const QString &text) const
{
    for (const auto &[position, cell] : cells) {
        if (cell.text == text)
            return position.first;
    }
    return -1;
}

// Counts exact matches. The xlsx tests use this to check that a band was written once, or once per
// group.
int Sheet::count(const QString &text) const
{
    int n = 0;
    for (const auto &[position, cell] : cells)
        n += cell.text == text ? 1 : 0;
    return n;
}

} // namespace vqt::test

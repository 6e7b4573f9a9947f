/*
 * Lays out report models with ReportLayoutEngine at a fixed print time and checks the pages by
 * their texts, positions and page layouts. A model is built from bands, groups, sub-reports and
 * data sources; bodyTexts and layOut reduce each run to lists that can be compared. The cases
 * cover lookup by name, groups with exact sums, page breaks and numbering, keep-together and
 * keep-with-next, custom paper and empty data. They also cover linked and section sub-reports,
 * visibility conditions, stretching text and computed values.
 */
#include "platform/report/report_layout_engine.h"
#include "platform/report/sub_report.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::kMoney;

// Body texts of a laid-out report, in print order, without page headers and footers.
QStringList bodyTexts(const LaidOutReport &report)
{
    QStringList out;
    for (const LaidOutPage &page : report.pages) {
        for (const LaidOutItem &item : page.items) {
            // Only text items in the body area count, so header and footer texts, boxes and lines
            // are left out; the order is page order, then item order within each page.
            if (item.kind == LaidOutItem::Kind::Text && item.area == ReportArea::Body)
                out.append(item.text);
        }
    }
    return out;
}

LaidOutReport layOut(const Report &report)
{
    ReportLayoutEngine engine(report);
    // A fixed print time makes system values such as the print date give the same text on every
    // run; the last test expects 29/02/2024 from it.
    engine.setPrintTime(QDateTime(QDate(2024, 2, 29), QTime(10, 30)));
    return engine.run();
}

TEST(ReportModel, SetUpCodeFindsElementsBandsAndSubReportsByName)
{
    // The region and the sub-report are added to the shared report so that the lookups below must
    // reach into nested bands.
    Report report = test::twoGroupReport(test::commitmentRows());
    ReportBand &signatures = report.summary.addRegion(QStringLiteral("assinaturas"), 20);
    signatures.addLabel({ 0, 10, 60, 4 }, QStringLiteral("Prefeito")).setName("nome1");
    SubReport &payments = report.summary.addSubReport(QStringLiteral("pagamentos"));
    payments.detail.addField({ 0, 0, 50, 4 }, QStringLiteral("VALOR"), kMoney).setName("valorPago");

    // findElement reaches elements defined by the shared report (cli1) as well as those inside the
    // region and the sub-report added here; an unknown name gives nullptr.
    ASSERT_NE(report.findElement("cli1"), nullptr);
    EXPECT_EQ(report.findElement("cli1")->kind, ReportElementKind::Variable);
    EXPECT_EQ(report.findElement("cli1")->font.pointSize, 12);
    EXPECT_EQ(report.findElement("nome1")->text, "Prefeito");
    EXPECT_EQ(report.findElement("valorPago")->format, kMoney);
    EXPECT_EQ(report.findBand("assinaturas"), &signatures);
    EXPECT_EQ(report.findSubReport("pagamentos"), &payments);
    EXPECT_EQ(report.findElement("inexistente"), nullptr);

    ASSERT_EQ(report.groups.size(), 2u);
    EXPECT_EQ(report.groups[0].column, "ANO");
    EXPECT_EQ(report.groups[1].column, "ORGAO");
    EXPECT_EQ(report.findElement("yearHeaderTotal")->kind, ReportElementKind::Sum);
    EXPECT_EQ(report.variable("ENTIDADE").toString(), "PREFEITURA MUNICIPAL DE TESTE");
    EXPECT_EQ(report.page.orientation, QPageLayout::Landscape);
    // The landscape A4 width of 297 mm, less 4.5 and 2.5, gives a printable width of 290.
    EXPECT_DOUBLE_EQ(report.page.printableSize().width(), 297 - 4.5 - 2.5);
}

TEST(ReportLayout, GroupsPrintHeadersLinesAndFootersWithExactSums)
{
    const LaidOutReport laid = layOut(test::twoGroupReport(test::commitmentRows()));
    ASSERT_EQ(laid.pages.size(), 1u);
    // The totals are exact: 1.000,10 + 2.000,20 = 3.000,30; 1.234.567,89 − 50,50 = 1.234.517,39;
    // their sum, 1.237.517,69, also prints under the year's header; 0,01 + 99,99 = 100,00; the
    // grand total is 1.237.517,69 + 100,00 = 1.237.617,69.
    const QStringList expected = {
        "RELAÇÃO DE RESTOS A PAGAR",
        "EXERCÍCIO:",
        "2022",
        "1.237.517,69", // the year's total ahead of its lines
        "01 CÂMARA MUNICIPAL",
        "Empenho 10",
        "1.000,10",
        "Empenho 11",
        "2.000,20",
        "Total do órgão",
        "3.000,30",
        "02 PREFEITURA",
        "Empenho 12",
        "1.234.567,89",
        "Estorno 13",
        "-50,50",
        "Total do órgão",
        "1.234.517,39",
        "Total do exercício",
        "1.237.517,69",
        "EXERCÍCIO:",
        "2023",
        "100,00",
        "02 PREFEITURA",
        "Empenho 14",
        "0,01",
        "Empenho 15",
        "99,99",
        "Total do órgão",
        "100,00",
        "Total do exercício",
        "100,00",
        "TOTAL GERAL",
        "1.237.617,69",
    };
    EXPECT_EQ(bodyTexts(laid), expected);
}

TEST(ReportLayout, LongListBreaksPagesAndNumbersThem)
{
    const int rows = 150;
    Report report = test::longListReport(rows);
    // Page bands bound to the data show the first and the last line of their page.
    report.pageHeader.addField({ 60, 0, 40, 5 }, "LINHA").setName("primeira");
    report.pageFooter.addField({ 110, 2, 40, 5 }, "LINHA").setName("ultima");
    const LaidOutReport laid = layOut(report);
    const int pages = int(laid.pages.size());
    // At least three pages ensures that a middle page, with neighbours on both sides, is checked.
    ASSERT_GE(pages, 3);

    // Body lines must end above the footer band, which takes the bottom of the printable height.
    const double footerTop = report.page.printableSize().height() - report.pageFooter.height;
    int line = 0;
    for (int p = 0; p < pages; ++p) {
        QStringList header, footer;
        // line holds the last number already seen. The check on ultima reads it as counted so far,
        // so the test expects a page's footer items to follow its body lines in the item list.
        const int firstOnPage = line + 1;
        for (const LaidOutItem &item : laid.pages[p].items) {
            if (item.elementName == "primeira")
                EXPECT_EQ(item.text, QStringLiteral("Linha %1").arg(firstOnPage));
            else if (item.elementName == "ultima")
                EXPECT_EQ(item.text, QStringLiteral("Linha %1").arg(line));
            else if (item.area == ReportArea::PageHeader)
                header.append(item.text);
            else if (item.area == ReportArea::PageFooter)
                footer.append(item.text);
            else if (item.text.startsWith("Linha ")) {
                // The pre-increment makes every body line carry the next number, so lines are
                // consecutive across pages, with none skipped or repeated.
                EXPECT_EQ(item.text, QStringLiteral("Linha %1").arg(++line));
                EXPECT_LE(item.rect.bottom(), footerTop + 1e-6) << "line over the footer on page " << p + 1;
                EXPECT_GE(item.rect.top(), report.pageHeader.height - 1e-6);
            }
        }
        // The bound first-line field is caught by the first branch, so the header holds only the
        // title and the page number; "de %2" needs the total page count already known at layout.
        EXPECT_EQ(header,
            (QStringList { "LISTA DE LINHAS", QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages) }));
        EXPECT_EQ(footer, QStringList { "Rodapé da página" });
    }
    EXPECT_EQ(line, rows);
    // 10,5 + 21 + ... + 1575 = 10,5 * 150 * 151 / 2
    EXPECT_TRUE(bodyTexts(laid).endsWith("118.912,50"));
}

// Programmes of 40, 20 and 70 lines on pages of 51 lines (header 10 mm, footer 8 mm, lines
// of 5 mm): a programme kept together moves whole to the next page when it fits on one;
// one longer than a page still starts where it is and breaks.
TEST(ReportLayout, GroupKeptTogetherMovesWholeToTheNextPage)
{
    auto data = std::make_shared<MemoryDataSource>(QStringList { "PROGRAMA", "LINHA" });
    const std::vector<std::pair<QString, int>> programmes { { "A", 40 }, { "B", 20 }, { "C", 70 } };
    for (const auto &[programme, lines] : programmes) {
        for (int i = 1; i <= lines; ++i)
            data->addRow({ programme, QStringLiteral("%1-%2").arg(programme).arg(i) });
    }
    auto pagesOf = [&](bool keep) {
        Report report(QStringLiteral("Programas"));
        report.page = ReportPageSetup::a4Portrait();
        report.data = data;
        report.pageHeader.height = 10;
        report.pageHeader.addField({ 0, 0, 50, 5 }, "LINHA").setName("primeira");
        report.pageFooter.height = 8;
        ReportGroup &group = report.groups.emplace_back();
        group.column = QStringLiteral("PROGRAMA");
        group.keepTogether = keep;
        report.detail.height = 5;
        report.detail.addField({ 0, 0, 50, 5 }, "LINHA");
        const LaidOutReport laid = layOut(report);
        // Per page: its first and last line, and the row its header shows.
        std::vector<QStringList> pages;
        for (const LaidOutPage &page : laid.pages) {
            QStringList lines;
            QString header;
            for (const LaidOutItem &item : page.items) {
                if (item.elementName == "primeira")
                    header = item.text;
                else if (item.area == ReportArea::Body)
                    lines.append(item.text);
            }
            // lines.value yields an empty string on a page with no body lines instead of failing.
            pages.push_back({ header, lines.value(0), lines.value(lines.size() - 1) });
        }
        return pages;
    };
    // Not kept: page 1 holds A 1-40 and B 1-11 (51 lines); page 2 holds B 12-20 and C 1-42 (9 + 42
    // = 51); page 3 holds C 43-70.
    const std::vector<QStringList> split { { "A-1", "A-1", "B-11" }, { "B-12", "B-12", "C-42" },
        { "C-43", "C-43", "C-70" } };
    EXPECT_EQ(pagesOf(false), split);
    // Kept: B's 20 lines do not fit in the 11 left after A, so B starts page 2 and C follows it
    // there (20 + 31 = 51), because C's 70 lines exceed a page and start where they are.
    const std::vector<QStringList> kept { { "A-1", "A-1", "A-40" }, { "B-1", "B-1", "C-31" },
        { "C-32", "C-32", "C-70" } };
    EXPECT_EQ(pagesOf(true), kept);
}

// A sub-report's heading near a page's foot moves to the next page with the captions and
// first rows it keeps with it, rather than stand alone under the rows before it.
TEST(ReportLayout, HeadingKeptWithItsFirstRows)
{
    auto pagesOf = [](double keep) {
        auto rows = std::make_shared<MemoryDataSource>(QStringList { "PARCELA" });
        for (int i = 1; i <= 10; ++i)
            rows->addRow({ QStringLiteral("Parcela %1").arg(i) });
        Report report(QStringLiteral("Blocos"));
        report.page = ReportPageSetup::a4Portrait();
        // What the page holds before the block: all but 12 mm of it.
        report.title.height = report.page.printableSize().height() - 12;
        report.title.addLabel({ 0, 0, 50, 5 }, QStringLiteral("Antes"));
        SubReport &block = report.title.addSubReport(QStringLiteral("bloco"), rows);
        block.title.height = 8;
        // With 0, the 12 mm left hold the 8 mm heading and one 4 mm row; with 8, the heading asks
        // for more than that room, so it moves to page 2 together with its first rows.
        block.title.keepWithNext = keep;
        block.title.addLabel({ 0, 0, 50, 4 }, QStringLiteral("BLOCO - D"));
        block.detail.height = 4;
        block.detail.addField({ 0, 0, 50, 4 }, QStringLiteral("PARCELA"));
        std::vector<QStringList> pages;
        for (const LaidOutPage &page : layOut(report).pages) {
            QStringList texts;
            for (const LaidOutItem &item : page.items)
                texts << item.text;
            pages.push_back(texts);
        }
        return pages;
    };
    const std::vector<QStringList> alone = pagesOf(0);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(alone[0], QStringList({ "Antes", "BLOCO - D", "Parcela 1" }));
    const std::vector<QStringList> kept = pagesOf(8);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], QStringList({ "Antes" }));
    EXPECT_EQ(kept[1].mid(0, 3), QStringList({ "BLOCO - D", "Parcela 1", "Parcela 2" }));
}

TEST(ReportLayout, CustomPageSizeReplacesThePaper)
{
    ReportPageSetup square = ReportPageSetup::a4Landscape({ 10, 10, 10, 10 });
    // The custom size replaces A4 landscape; 10 mm margins on each side leave 190 × 190 printable.
    square.customSize = QSizeF(210, 210);
    EXPECT_NEAR(square.printableSize().width(), 190, 1e-6);
    EXPECT_NEAR(square.printableSize().height(), 190, 1e-6);
    const QSizeF paper = square.pageLayout().fullRect(QPageLayout::Millimeter).size();
    EXPECT_NEAR(paper.width(), 210, 0.1);
    EXPECT_NEAR(paper.height(), 210, 0.1);

    Report report(QStringLiteral("Quadrado"));
    report.page = square;
    report.summary.height = 5;
    report.summary.addLabel({ 0, 0, 50, 5 }, "FIM");
    const LaidOutReport laid = layOut(report);
    ASSERT_EQ(laid.pages.size(), 1u);
    // The laid-out page carries the custom paper too, not only the setup.
    EXPECT_NEAR(laid.pages[0].layout.fullRect(QPageLayout::Millimeter).width(), 210, 0.1);
}

TEST(ReportLayout, EmptyDataPrintsABlankReportWithTitleAndSummary)
{
    // The source has columns but no rows: the title and the summary still print, the grand total
    // is 0,00, and the page header shows the entity name and "Página 1 de 1".
    const Report report
        = test::twoGroupReport(std::make_shared<MemoryDataSource>(QStringList { "ANO", "VALOR" }));
    const LaidOutReport laid = layOut(report);
    ASSERT_EQ(laid.pages.size(), 1u);
    EXPECT_EQ(bodyTexts(laid), (QStringList { "RELAÇÃO DE RESTOS A PAGAR", "TOTAL GERAL", "0,00" }));
    EXPECT_TRUE(laid.texts().contains("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_TRUE(laid.texts().contains("Página 1 de 1"));
}

TEST(ReportLayout, ReportWithNothingToPrintStillHasOnePage)
{
    // A default Report with no bands and no data still yields exactly one page, and that page is
    // empty.
    const Report report;
    const LaidOutReport laid = layOut(report);
    ASSERT_EQ(laid.pages.size(), 1u);
    EXPECT_TRUE(laid.pages[0].items.empty());
}

TEST(ReportLayout, LinkedSubReportPrintsEachPlansOwnPayments)
{
    auto plans = std::make_shared<MemoryDataSource>(QStringList { "TERMO", "ORIGEM" });
    plans->addRow({ "001/2020", "Contribuições" });
    plans->addRow({ "002/2021", "Parcelamento" });
    plans->addRow({ "003/2022", "Sem pagamentos" });
    auto payments = std::make_shared<MemoryDataSource>(QStringList { "TERMO", "PARCELA", "VALOR" });
    payments->addRow({ "002/2021", 1, 300.0 });
    payments->addRow({ "001/2020", 1, 100.0 });
    payments->addRow({ "001/2020", 2, 150.25 });

    Report report(QStringLiteral("Parcelamentos"));
    report.data = plans;
    report.detail.height = 5;
    report.detail.addField({ 0, 0, 40, 5 }, "TERMO");
    SubReport &sub = report.detail.addSubReport(QStringLiteral("pagamentos"), payments);
    // Payments are picked for each plan by matching TERMO. 001/2020 gets its two payments in data
    // order, even though they follow 002/2021's row, and 003/2022, with none, still prints its
    // summary with 0,00.
    sub.linkTo("TERMO", "TERMO");
    sub.detail.height = 4;
    sub.detail.addField({ 10, 0, 20, 4 }, "PARCELA");
    sub.detail.addField({ 40, 0, 30, 4 }, "VALOR", kMoney);
    sub.summary.height = 4;
    sub.summary.addLabel({ 10, 0, 20, 4 }, "TOTAL");
    sub.summary.addSum({ 40, 0, 30, 4 }, "VALOR", kMoney);

    EXPECT_EQ(bodyTexts(layOut(report)),
        (QStringList { "001/2020", "1", "100,00", "2", "150,25", "TOTAL", "250,25", //
            "002/2021", "1", "300,00", "TOTAL", "300,00", //
            "003/2022", "TOTAL", "0,00" }));
}

TEST(ReportLayout, SectionSubReportsStartPagesInTheirOwnOrientation)
{
    auto revenues = std::make_shared<MemoryDataSource>(QStringList { "DESCRICAO" });
    revenues->addRow({ "Receita" });
    auto expenses = std::make_shared<MemoryDataSource>(QStringList { "DESCRICAO" });
    expenses->addRow({ "Despesa" });

    Report report(QStringLiteral("Balanço"));
    report.page = ReportPageSetup::a4Portrait();
    report.pageHeader.height = 5;
    report.pageHeader.addLabel({ 0, 0, 50, 5 }, "CABEÇALHO GERAL");
    report.pageHeader.addSystem({ 100, 0, 50, 5 }, ReportSystemValue::PageNOfM);
    SubReport &revenue = report.detail.addSubReport("receitas", revenues);
    // A section sub-report starts its own page in the given orientation, so receipts, expenses and
    // the report's summary land on three pages.
    revenue.printAsSection(ReportPageSetup::a4Portrait());
    revenue.detail.height = 5;
    revenue.detail.addField({ 0, 0, 50, 5 }, "DESCRICAO");
    SubReport &expense = report.detail.addSubReport("despesas", expenses);
    expense.printAsSection(ReportPageSetup::a4Landscape());
    expense.addPageHeader(5).addLabel({ 0, 0, 50, 5 }, "CABEÇALHO DAS DESPESAS");
    expense.detail.height = 5;
    expense.detail.addField({ 0, 0, 50, 5 }, "DESCRICAO");
    report.summary.height = 5;
    report.summary.addLabel({ 0, 0, 50, 5 }, "ASSINATURAS");

    const LaidOutReport laid = layOut(report);
    ASSERT_EQ(laid.pages.size(), 3u);
    EXPECT_EQ(laid.pages[0].layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(laid.pages[1].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(laid.pages[2].layout.orientation(), QPageLayout::Portrait);
    auto pageTexts = [&](int p) {
        QStringList out;
        for (const LaidOutItem &item : laid.pages[p].items)
            out.append(item.text);
        return out;
    };
    EXPECT_EQ(pageTexts(0), (QStringList { "CABEÇALHO GERAL", "Página 1 de 3", "Receita" }));
    // The expenses section's own page header replaces the general one, so no page number prints
    // there; the total of 3 on the other pages still counts that page.
    EXPECT_EQ(pageTexts(1), (QStringList { "CABEÇALHO DAS DESPESAS", "Despesa" }));
    EXPECT_EQ(pageTexts(2), (QStringList { "CABEÇALHO GERAL", "Página 3 de 3", "ASSINATURAS" }));
}

TEST(ReportLayout, ConditionsHideRowsElementsAndRegions)
{
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "CODIGO", "FILTRO", "VALOR" });
    rows->addRow({ 15, "", 1.0 });
    rows->addRow({ 16, "", 2.0 });
    rows->addRow({ 17, "SOMA", 3.0 });
    Report report;
    report.data = rows;
    report.detail.height = 5;
    // Row 16 is hidden, yet its 2,00 still counts in the summary sum: 1 + 2 + 3 = 6,00.
    report.detail.visibleWhen = [](const ReportRowContext &row) { return row.value("CODIGO").toInt() != 16; };
    // The shaded box shows only on the row whose FILTRO is SOMA, so exactly one box is laid out.
    report.detail.addBox({ 0, 0, 100, 5 })
        .setName("sombra")
        .setFill(Qt::lightGray)
        .setVisibleWhen([](const ReportRowContext &row) { return row.value("FILTRO").toString() == "SOMA"; });
    report.detail.addField({ 0, 0, 50, 5 }, "VALOR", kMoney);
    report.summary.addSum({ 0, 0, 50, 5 }, "VALOR", kMoney);
    ReportBand &note = report.summary.addRegion("nota", 10);
    note.addLabel({ 0, 0, 50, 5 }, "Nota Explicativa");
    // Turning the region off drops "Nota Explicativa" from the body texts.
    note.visible = false;

    const LaidOutReport laid = layOut(report);
    // A hidden line still counts in the sums, as the data holds it.
    EXPECT_EQ(bodyTexts(laid), (QStringList { "1,00", "3,00", "6,00" }));
    int boxes = 0;
    for (const LaidOutItem &item : laid.pages[0].items)
        boxes += item.kind == LaidOutItem::Kind::Box ? 1 : 0;
    EXPECT_EQ(boxes, 1);
}

TEST(ReportLayout, StretchingNoteGrowsItsBandAndPushesWhatFollows)
{
    Report report;
    ReportBand &note = report.summary.addRegion("nota", 8);
    const QString text = QString("Texto longo da nota explicativa que ocupa muitas linhas. ").repeated(20);
    // The word-wrapped text, repeated 20 times, must stretch its 8 mm band well past 20 mm.
    note.addLabel({ 0, 2, 60, 5 }, text).setName("memo").setWordWrap();
    ReportBand &after = report.summary.addRegion("depois", 5);
    after.addLabel({ 0, 0, 50, 5 }, "DEPOIS DA NOTA");

    const LaidOutReport laid = layOut(report);
    const LaidOutItem *memo = nullptr;
    const LaidOutItem *next = nullptr;
    for (const LaidOutItem &item : laid.pages[0].items) {
        if (item.elementName == "memo")
            memo = &item;
        if (item.text == "DEPOIS DA NOTA")
            next = &item;
    }
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_GT(memo->rect.height(), 20.0);
    // The region that follows is pushed below the stretched text instead of overlapping it.
    EXPECT_GE(next->rect.top(), memo->rect.bottom());
}

TEST(ReportLayout, VariablesFieldsFromOtherDataComputedValuesAndDates)
{
    auto client = std::make_shared<MemoryDataSource>(QStringList { "CLNT1", "MEXER" });
    client->addRow({ "MUNICÍPIO DE EXEMPLO", "2024" });
    auto rows = std::make_shared<MemoryDataSource>(QStringList { "VALOR" });
    rows->addRow({ 1000.0 });
    rows->addRow({ 234.56 });
    Report report;
    report.data = rows;
    report.setVariable("PERIODO", "PERIODO: Janeiro a Fevereiro 2024/BIMESTRE 1");
    // The field reads CLNT1 from the client source instead of the report's rows.
    report.title.addField({ 0, 0, 80, 5 }, "CLNT1").setSource(client);
    report.title.addVariable({ 0, 5, 80, 5 }, "PERIODO");
    report.summary.addSum({ 0, 0, 40, 5 }, "VALOR", kMoney);
    report.summary.addComputed(
        { 0, 5, 40, 5 }, [](const ReportRowContext &c) { return c.sum("VALOR") * 0.15; }, kMoney);
    report.summary.addCount({ 0, 10, 40, 5 });
    report.summary.addSystem({ 0, 15, 40, 5 }, ReportSystemValue::PrintDate);

    EXPECT_EQ(bodyTexts(layOut(report)),
        (QStringList { "MUNICÍPIO DE EXEMPLO", "PERIODO: Janeiro a Fevereiro 2024/BIMESTRE 1", "1.234,56",
            "185,18", "2", "29/02/2024" }));
}

} // namespace
} // namespace vqt

// Every printed statement on the demo installation: no caption of its layout runs into a
// rule of its tables (a caption that needs more lines than its cell has, a word wider than
// its column), as the PDF lays the text out and as the preview at 100 % does.
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "core/report_printing.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/report_fonts.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_output_options.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/report_preview_dialog.h"
#include "platform/report/report_text_metrics.h"
#include "platform/report/sub_report.h"
#include "resolution/frm_modelo23.h"
#include "resolution/procurement_reports.h"
#include "resolution/statement_layout.h"
#include "resolution/tdm_bank_accounts.h"
#include "resolution/tdm_modelos_20_22.h"
#include "resolution/tdm_nota_explicativa.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "resolution/tdm_quadro08_012_2016.h"
#include "resolution/tdm_quadro09_012_2016.h"
#include "resolution/tdm_quadro4.h"
#include "resolution/tdm_quadro5.h"
#include "resolution/tdm_quadro7.h"
#include "resolution/tm23.h"
#include "support/drawn_lines.h"
#include "support/pdf_text.h"
#include "support/report_rules.h"
#include "support/scripted_prompter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

struct HeadingCase
{
    const char *name;
    std::function<void()> print;
};

void PrintTo(const HeadingCase &c, std::ostream *out)
{
    *out << c.name;
}

// Procurement statements print their report only.
template<typename M, typename... Period> std::function<void()> headingProcurementPrint(Period... period)
{
    return [=] {
        M module;
        module._PDF = true;
        module._Excel = false;
        module.Imprimir(QString::fromLatin1(period)...);
    };
}

template<typename M> std::function<void()> headingModulePrint()
{
    return [] {
        M module;
        module.Imprimir();
    };
}

const HeadingCase kHeadingCases[] = {
    { "Quadro02", [] { imprimirQuadro02(QStringLiteral("1"), QStringLiteral("2021")); } },
    { "Modelo23",
        [] {
            TM23 m23;
            m23._Data = QStringLiteral("30/06/2021");
            m23._Empresa = QStringLiteral("0000");
            m23._Exercicio = QStringLiteral("2021");
            m23.Imprimir();
        } },
    { "Quadro03",
        [] {
            TdmQuadro03 q3;
            q3._Exercicio = QStringLiteral("2021");
            q3.Imprimir();
        } },
    { "Quadro04", headingModulePrint<TdmQuadro4>() },
    { "Quadro05", headingModulePrint<TdmQuadro5>() },
    { "Quadro06", headingModulePrint<TDMQuadro06_012_2016>() },
    { "Quadro07", headingModulePrint<TdmQuadro7>() },
    { "Quadro08", headingModulePrint<TDMQuadro08_012_2016>() },
    { "Quadro09", headingModulePrint<TDMQuadro09_012_2016>() },
    { "Quadro11", headingProcurementPrint<TdmProcessoLic>("01.01.2021", "31.12.2021") },
    { "Quadro12", headingProcurementPrint<TdmContrato>("01.01.2021") },
    { "Quadro13", headingProcurementPrint<TdmAta>("01.01.2021", "31.12.2021") },
    { "NotasExplicativas", headingModulePrint<TDMNotaExplicativa>() },
    { "Modelo05",
        [] {
            TdmModelo05_012_2016 m5;
            m5.imprimir();
        } },
    { "Modelo20", headingModulePrint<TdmModelo20_012_2016>() },
    { "Modelo21", headingModulePrint<TdmModelo21>() },
    { "Modelo22", headingModulePrint<TdmModelo22_012_2016>() },
};

// The demo installation, made once for all the statements.
class StatementHeadings : public ::testing::TestWithParam<HeadingCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        const DemoExercise::Result made
            = DemoExercise::create(s_dir->filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
        s_programDir = made.programDir;
    }
    static void TearDownTestSuite()
    {
        setProgramFolder(QString());
        s_dir.reset();
    }
    void SetUp() override { setProgramFolder(s_programDir); }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline QString s_programDir;
};

// The resolution the preview lays its pages out at.
int headingPreviewDpi()
{
    ReportPreviewDialog preview(Report {}, ReportOutputOptions {});
    return preview.printer()->resolution();
}

// A blank pixel at least between a caption and a rule at 100 % (a pixel of a 96 dpi screen
// is 0.26 mm), beyond the pen's width.
constexpr double kHeadingClearance = 0.3;
// Beside a caption, a clear gap to its cell's rules; between texts side by side (an amount
// and the next column's name), more than a blank, or the two read as one phrase.
constexpr double kHeadingSideClearance = 0.8;
constexpr double kTextSideClearance = 1.0;

// The faces of the report font a statement's PDF embeds.
const QStringList kReportFontFiles { QStringLiteral("LiberationSans (embedded)"),
    QStringLiteral("LiberationSans-Bold (embedded)"), QStringLiteral("LiberationSans-Italic (embedded)"),
    QStringLiteral("LiberationSans-BoldItalic (embedded)") };

// Where the preview and the PDF lay the texts out, in the messages.
const char *headingDevice(int dpi)
{
    return dpi == 0 ? "PDF" : "preview at 100 %";
}

// A pixel of the preview at 100 % (a 96 dpi screen), the most its rounding widens a line.
constexpr double kPixelMm = 0.27;
// The resolution the PDF writer paints at.
constexpr int kPdfDpi = 1200;

// The statement's PDF read back in the order it was drawn: every line drawn on a page is in
// that page's text, whole, in the order drawn.
void checkPdfHoldsEveryLine(const Report &report, const ReportOutputOptions &options,
    const std::vector<QStringList> &drawn, const QString &name)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
    ASSERT_TRUE(ReportPdfWriter::write(report, pdf, options));
    const test::PdfText text = test::pdfText(pdf, true);
    if (!text.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList missing = test::linesMissingFromPdf(text.text, drawn);
    EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << ": "
                                   << missing.join(QStringLiteral(" | ")).toStdString();
}

// Totals under a table's column, in its groups' headers and footers and its summary, that
// do not line up with the column's figures in the rows: "total at (l, r), the rows' at (l, r)".
QStringList totalsOffTheirColumns(const ReportBody &body)
{
    QStringList found;
    std::vector<const ReportBand *> totals { &body.summary };
    for (const ReportGroup &g : body.groups)
        totals.insert(totals.end(), { &g.header, &g.footer });
    for (const ReportBand *band : totals) {
        for (const ReportElement &total : band->elements) {
            if (total.kind != ReportElementKind::Sum)
                continue;
            for (const ReportElement &field : body.detail.elements) {
                if (field.kind != ReportElementKind::Field || field.text != total.text)
                    continue;
                if (std::abs(field.rect.left() - total.rect.left()) > 1e-6
                    || std::abs(field.rect.right() - total.rect.right()) > 1e-6)
                    found << QStringLiteral("%1 total at (%2, %3), the rows' at (%4, %5)")
                                 .arg(total.text)
                                 .arg(total.rect.left())
                                 .arg(total.rect.right())
                                 .arg(field.rect.left())
                                 .arg(field.rect.right());
            }
        }
    }
    for (const ReportBand *band : { &body.title, &body.detail, &body.summary }) {
        for (const ReportBlock &block : band->blocks) {
            if (block.subReport)
                found += totalsOffTheirColumns(*block.subReport);
        }
    }
    return found;
}

// What the statement hands to ImprimirRelatorio, checked there as the PDF lays the texts out
// and as the preview does: the captions clear of the rules of their band, and on the pages
// every printed text clear of every other and of the rules (with its real value, or, with
// `longTexts`, with the longest value each text column of its data holds). To look at them:
// VQT_HEADING_PDFS=<folder> writes each statement's PDF there ("-longos" with long texts),
// VQT_HEADING_SHOTS=<folder> a picture of its preview.
void checkPrinted(const HeadingCase &statement, bool longTexts)
{
    test::ScriptedPrompter prompter;
    TDM dm;
    dm.loadProgramValues();
    const QString name = QLatin1String(statement.name) + (longTexts ? QStringLiteral("-longos") : QString());
    const QString pdfs = qEnvironmentVariable("VQT_HEADING_PDFS");
    const QString shots = qEnvironmentVariable("VQT_HEADING_SHOTS");
    const int preview = headingPreviewDpi();
    int printed = 0;
    setReportPresenter([&](const Report &handed, const ReportOutputOptions &options, QWidget *) {
        ++printed;
        // The report is the statement's own, built for this print and dropped after it.
        Report &report = const_cast<Report &>(handed);
        // Totals placed by hand stand under the figures they add up.
        const QStringList offColumns = totalsOffTheirColumns(report);
        EXPECT_TRUE(offColumns.isEmpty()) << offColumns.join(u'\n').toStdString();
        QSet<QString> madeUpCodes;
        if (longTexts)
            madeUpCodes = test::fillTextColumns(report);
        const LaidOutReport pages = ReportLayoutEngine(report).run();
        // Every field names a column of its rows, every text has a width, and no line is
        // taller than a page.
        EXPECT_TRUE(pages.errors.isEmpty()) << pages.errors.join(u'\n').toStdString();
        for (const int dpi : { 0, preview }) {
            // Nothing drawn below the body's bottom or off the paper: a row taller than a page
            // goes on over the next pages.
            const auto beyond = test::itemsBeyondThePage(pages, dpi);
            EXPECT_TRUE(beyond.empty()) << headingDevice(dpi) << ":\n"
                                        << test::describe(beyond).toStdString();
            const auto overRules
                = test::captionsOverRules(report, kHeadingClearance, dpi, kHeadingSideClearance);
            EXPECT_TRUE(overRules.empty()) << headingDevice(dpi) << ":\n"
                                           << test::describe(overRules).toStdString();
            const auto meeting = test::textsMeeting(pages, kHeadingClearance, dpi, kTextSideClearance);
            EXPECT_TRUE(meeting.empty()) << headingDevice(dpi) << ":\n"
                                         << test::describe(meeting).toStdString();
            const auto through = test::textsThroughRules(pages, dpi);
            EXPECT_TRUE(through.empty()) << headingDevice(dpi) << ":\n"
                                         << test::describe(through).toStdString();
            // The statement's own words, and the longest it may print, fit their columns;
            // only made-up codes longer than any it writes break across lines.
            const auto wide = test::wordsWiderThanTheirPlaces(pages, dpi, madeUpCodes);
            EXPECT_TRUE(wide.empty()) << headingDevice(dpi) << ":\n" << test::describe(wide).toStdString();
            // Nothing is cut: every figure whole on one line in its place, every line of a
            // text kept in its place within its place (a pixel of the preview's rounding).
            const auto out = test::linesOutOfTheirPlaces(pages, dpi, dpi == 0 ? 0.0 : kPixelMm);
            EXPECT_TRUE(out.empty()) << headingDevice(dpi) << ":\n" << test::describe(out).toStdString();
        }
        // The preview draws the lines the PDF and the printer draw, page by page, and the
        // PDF's text holds every character of every one of them.
        const std::vector<QStringList> drawn = test::drawnLines(pages, preview);
        EXPECT_EQ(drawn, test::drawnLines(pages, kPdfDpi));
        checkPdfHoldsEveryLine(report, options, drawn, name);
        if (!shots.isEmpty()) {
            ReportPreviewDialog dialog(report, options);
            dialog.show();
            QTest::qWait(300);
            dialog.grab().save(shots + u'/' + name + QStringLiteral(".png"));
        }
        // The PDF carries the report font, and only it, whatever fonts the machine has.
        if (!longTexts) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
            EXPECT_TRUE(ReportPdfWriter::write(report, pdf, options));
            const QStringList fonts = test::pdfFonts(pdf);
            EXPECT_FALSE(fonts.isEmpty());
            for (const QString &font : fonts)
                EXPECT_TRUE(kReportFontFiles.contains(font)) << font.toStdString();
        }
        return pdfs.isEmpty()
            || ReportPdfWriter::write(report, pdfs + u'/' + name + QStringLiteral(".pdf"), options);
    });
    statement.print();
    setReportPresenter({});
    EXPECT_EQ(printed, 1) << prompter.texts().join(u'\n').toStdString();
}

TEST_P(StatementHeadings, PrintedTextsClearOfEachOtherAndOfTheRules)
{
    checkPrinted(GetParam(), false);
}

// Names, codes, notes and amounts as long as the statements print them stay whole within their
// columns, wrapped or printed smaller, and never run over their neighbours.
TEST_P(StatementHeadings, LongestTextsStayInTheirPlaces)
{
    checkPrinted(GetParam(), true);
}

// Quadro 08's blocks: each block's heading prints on the page of its table's captions and
// first rows, never alone at a page's foot (block D's plan, its payments' captions and
// first payment with it).
TEST_F(StatementHeadings, Quadro08KeepsEachBlocksHeadingWithItsFirstRows)
{
    test::ScriptedPrompter prompter;
    TDM dm;
    dm.loadProgramValues();
    LaidOutReport pages;
    setReportPresenter([&](const Report &report, const ReportOutputOptions &, QWidget *) {
        pages = ReportLayoutEngine(report).run();
        return true;
    });
    TDMQuadro08_012_2016 quadro;
    quadro.Imprimir();
    setReportPresenter({});
    // The pages of texts found one after the other in print order: each the first that is
    // the text asked for (any text when empty) after the one before.
    auto pagesOf = [&](const QStringList &texts) {
        std::vector<int> found;
        for (std::size_t p = 0; p < pages.pages.size(); ++p) {
            for (const LaidOutItem &item : pages.pages[p].items) {
                if (item.kind != LaidOutItem::Kind::Text || item.area != ReportArea::Body)
                    continue;
                if (found.size() < std::size_t(texts.size())
                    && (texts[qsizetype(found.size())].isEmpty()
                        || item.text == texts[qsizetype(found.size())]))
                    found.push_back(int(p));
            }
        }
        return found;
    };
    ASSERT_GT(pages.pages.size(), 1u);
    struct Block
    {
        const char *heading;
        const char *caption; // of its table
        const char *lastCaption; // the first row prints after it
    };
    for (const Block &b : { Block { "BLOCO - A", "COMPETÊNCIA", "DATA DO REPASSE" },
             Block { "BLOCO - B", "COMPETÊNCIA", "DATA DO REPASSE" },
             Block { "BLOCO - C", "COMPETÊNCIA", "DATA DO REPASSE" },
             Block { "BLOCO - D", "NÚMERO DE ORDEM DA PARCELA", "SALDO DA DÍVIDA" },
             Block { "BLOCO - E", "VALOR", "DATA DO REPASSE" } }) {
        const std::vector<int> found = pagesOf({ QString::fromUtf8(b.heading), QString::fromUtf8(b.caption),
            QString::fromUtf8(b.lastCaption), QString() });
        ASSERT_EQ(found.size(), 4u) << b.heading;
        EXPECT_EQ(found, std::vector<int>(4, found[0])) << b.heading << " from page " << found[0] + 1;
    }
}

// A text of `length` characters of the words a note or an object is written in, ending with
// `end`.
QString wordsOfLength(qsizetype length, const QString &end)
{
    const QString words
        = QStringLiteral("O MUNICÍPIO APLICOU OS RECURSOS DA EDUCAÇÃO CONFORME A LEI ORÇAMENTÁRIA ANUAL ");
    QString text;
    while (text.size() < length)
        text += words;
    text.truncate(length - end.size() - 1);
    return text.trimmed().leftJustified(length - end.size() - 1, u'X') + u' ' + end;
}

struct TallRowCase
{
    const char *name;
    int statement; // of kHeadingCases
    const char *column;
    QString value;
    const char *header; // printed at the top of every page
    const char *end; // the text's last words
};

// A row taller than a page goes on over the next pages: a note of 8000 characters, one of a
// hundred typed lines (Windows line ends), Quadro 11's object of 1024 characters. Every line
// of it prints, in order, on as many pages as it needs, each under the page header; nothing
// is drawn past the body; the preview draws the PDF's lines and the PDF holds them.
TEST_F(StatementHeadings, RowsTallerThanAPageGoOnOverPages)
{
    QStringList typed;
    for (int i = 1; i < 100; ++i)
        typed << QStringLiteral("ITEM %1 - SALDO CONCILIADO COM O EXTRATO BANCÁRIO")
                     .arg(i, 3, 10, QLatin1Char('0'));
    typed << QStringLiteral("ULTIMA LINHA DA NOTA.");
    const TallRowCase cases[] = {
        { "Nota8000", 12, "DESCR_NOTA", wordsOfLength(8000, QStringLiteral("FIM.")),
            "QUADRO 11 - NOTAS EXPLICATIVAS", "FIM." },
        { "Nota100Linhas", 12, "DESCR_NOTA", typed.join(QStringLiteral("\r\n")),
            "QUADRO 11 - NOTAS EXPLICATIVAS", "ULTIMA LINHA DA NOTA." },
        { "Quadro11Objeto1024", 9, "DESC_OBJETOLIC", wordsOfLength(1024, QStringLiteral("FIM DO OBJETO.")),
            "QUADRO 11", "FIM DO OBJETO." },
    };
    const int preview = headingPreviewDpi();
    for (const TallRowCase &c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompter prompter;
        TDM dm;
        dm.loadProgramValues();
        int printed = 0;
        setReportPresenter([&](const Report &handed, const ReportOutputOptions &options, QWidget *) -> bool {
            ++printed;
            Report &report = const_cast<Report &>(handed);
            test::setColumn(report, QString::fromLatin1(c.column), c.value, 0);
            double left = -1;
            for (const ReportElement &e : report.detail.elements) {
                if (e.kind == ReportElementKind::Field && e.text == QLatin1String(c.column))
                    left = e.rect.left();
            }
            const LaidOutReport pages = ReportLayoutEngine(report).run();
            EXPECT_TRUE(pages.errors.isEmpty()) << pages.errors.join(u'\n').toStdString();
            // The column's lines in print order, up to the whole text of the first row, which
            // prints first, and the pages they are on.
            const QString whole = test::withoutBlanks(c.value);
            QString column;
            std::vector<int> holding;
            for (std::size_t p = 0; p < pages.pages.size(); ++p) {
                bool header = false;
                for (const LaidOutItem &item : pages.pages[p].items) {
                    header = header
                        || (item.area == ReportArea::PageHeader && item.text == QLatin1String(c.header));
                    if (column.size() >= whole.size() || item.area != ReportArea::Body
                        || item.kind != LaidOutItem::Kind::Text || std::abs(item.rect.left() - left) > 1e-6)
                        continue;
                    column += test::withoutBlanks(item.lines.join(QString()));
                    if (holding.empty() || holding.back() != int(p))
                        holding.push_back(int(p));
                }
                EXPECT_TRUE(header) << "page " << p + 1;
            }
            EXPECT_EQ(column, whole);
            if (holding.empty())
                return false;
            if (c.statement == 12) {
                EXPECT_GE(holding.size(), 2u);
            }
            for (const int dpi : { 0, preview }) {
                const auto beyond = test::itemsBeyondThePage(pages, dpi);
                EXPECT_TRUE(beyond.empty()) << headingDevice(dpi) << ":\n"
                                            << test::describe(beyond).toStdString();
                const auto out = test::linesOutOfTheirPlaces(pages, dpi, dpi == 0 ? 0.0 : kPixelMm);
                EXPECT_TRUE(out.empty()) << headingDevice(dpi) << ":\n" << test::describe(out).toStdString();
            }
            const std::vector<QStringList> drawn = test::drawnLines(pages, preview);
            EXPECT_EQ(drawn, test::drawnLines(pages, kPdfDpi));
            // The last words on the last page the text reaches.
            EXPECT_TRUE(drawn[std::size_t(holding.back())].join(u' ').contains(QLatin1String(c.end)));
            checkPdfHoldsEveryLine(report, options, drawn, QLatin1String(c.name));
            return true;
        });
        kHeadingCases[c.statement].print();
        setReportPresenter({});
        EXPECT_EQ(printed, 1) << prompter.texts().join(u'\n').toStdString();
    }
}

// The procurement statements' columns hold whole, on the PDF and in the preview, what the
// statements themselves write: every status (Quadro 11's own), modality and kind of bid, a
// formatted CNPJ and CPF, a process or contract number of the court's form.
TEST_F(StatementHeadings, ProcurementColumnsHoldEveryStatusModalityAndCode)
{
    const QStringList statuses { "EM ANDAMENTO", "CONCLUIDA", "ANULADA", "DESERTA", "FRACASSADA", "REVOGADA",
        "ADIADA" };
    const QStringList modalities { "CONVITE", "TOMADA DE PREÇOS", "CONCORRÊNCIA", "CONCORRÊNCIA PÚBLICA",
        "LEILÃO", "CONCURSO", "PREGÃO PRESENCIAL", "PREGÃO ELETRÔNICO", "DISPENSA DE LICITAÇÃO",
        "INEXIGIBILIDADE", "REGIME DIFERENCIADO DE CONTRATAÇÕES", "CHAMAMENTO PÚBLICO" };
    const QStringList kinds { "MENOR PREÇO", "MELHOR TÉCNICA", "TÉCNICA E PREÇO", "MAIOR LANCE OU OFERTA",
        "MAIOR DESCONTO" };
    const QStringList documents { "12.345.678/0001-90", "123.456.789-01" };
    const QStringList numbers { "000034/2021", "034/2021", "CT-001/2021" };
    struct Column
    {
        const char *name;
        const QStringList *values;
    };
    const std::vector<std::pair<HeadingCase, std::vector<Column>>> statements {
        { kHeadingCases[9],
            { { "SITUACAO", &statuses }, { "DESCMODLEI", &modalities }, { "TIPO_LICITACAO", &kinds },
                { "CNPJCPF_VENCEDORLIC", &documents }, { "PROCESSO", &numbers }, { "PROCLIC", &numbers },
                { "NUMERO_CONTRATO", &numbers } } },
        { kHeadingCases[10], { { "DOC_CONTRATADO", &documents }, { "NUMERO_CONTRATO", &numbers } } },
        { kHeadingCases[11],
            { { "DESCMODLEI", &modalities }, { "TIPO_LICITACAO", &kinds }, { "NUMERO_ATA", &numbers },
                { "NUMERO_ATA_ORIGEM", &numbers } } },
    };
    const int preview = headingPreviewDpi();
    for (const auto &[statement, columns] : statements) {
        test::ScriptedPrompter prompter;
        TDM dm;
        dm.loadProgramValues();
        int checked = 0;
        setReportPresenter([&](const Report &handed, const ReportOutputOptions &, QWidget *) {
            for (const Column &column : columns) {
                for (const QString &value : *column.values) {
                    Report &report = const_cast<Report &>(handed);
                    const auto kept = report.data;
                    test::setColumn(report, QString::fromLatin1(column.name), value);
                    const LaidOutReport pages = ReportLayoutEngine(report).run();
                    report.data = kept;
                    for (const int dpi : { 0, preview }) {
                        const auto wide = test::wordsWiderThanTheirPlaces(pages, dpi);
                        const auto out = test::linesOutOfTheirPlaces(pages, dpi, dpi == 0 ? 0.0 : kPixelMm);
                        EXPECT_TRUE(wide.empty()) << statement.name << " " << column.name << ": "
                                                  << test::describe(wide).toStdString();
                        EXPECT_TRUE(out.empty()) << statement.name << " " << column.name << ": "
                                                 << test::describe(out).toStdString();
                        // Each value prints on lines of whole words.
                        for (const LaidOutPage &page : pages.pages) {
                            for (const LaidOutItem &item : page.items) {
                                if (item.text == value) {
                                    EXPECT_EQ(item.lines.join(u' '), value) << statement.name;
                                }
                            }
                        }
                    }
                    ++checked;
                }
            }
            return true;
        });
        statement.print();
        setReportPresenter({});
        EXPECT_GT(checked, 0) << statement.name;
    }
}

// The check finds a caption with more lines than its cell holds and a word wider than its
// column; a table grows its caption rows for tall captions (a group's, a column's under a
// group and one spanning both rows), so nothing is found there.
TEST(CaptionRules, OutgrownCellsAndGrowingRows)
{
    using namespace StatementLayout;
    Report cells;
    headCell(cells.pageHeader, QRectF(0, 0, 40, 6), QStringLiteral("Uma linha"), 7);
    headCell(cells.pageHeader, QRectF(40, 0, 30, 6), QStringLiteral("Saldo R$\nEm Conta Corrente"), 7);
    headCell(cells.pageHeader, QRectF(70, 0, 10, 6), QStringLiteral("Administrativo"), 7);
    QStringList found;
    for (const test::CaptionOverRule &f : test::captionsOverRules(cells, kHeadingClearance))
        found << f.text;
    found.removeDuplicates();
    EXPECT_EQ(found, QStringList({ "Saldo R$\nEm Conta Corrente", "Administrativo" }));

    MemTable rows(QStringLiteral("rows"));
    const QString three = QStringLiteral("Um\nDois\nTrês");
    const Report table = tableReport(QStringLiteral("T"), ReportPageSetup::a4Portrait(),
        { QStringLiteral("T") },
        { { three, three, QStringLiteral("A"), 20 }, { three, QStringLiteral("B"), QStringLiteral("B"), 20 },
            { {}, QStringLiteral("1\n2\n3\n4\n5\n6\n7"), QStringLiteral("C"), 20 } },
        rows, 7);
    for (const int dpi : { 0, headingPreviewDpi() }) {
        const auto overRules = test::captionsOverRules(table, kHeadingClearance, dpi);
        EXPECT_TRUE(overRules.empty()) << dpi << "\n" << test::describe(overRules).toStdString();
    }
    // The seven lines make the heading at least 5 mm taller than the usual one (a title line,
    // the gap, the captions' least height and 1 mm).
    EXPECT_GT(table.pageHeader.height, 5 + 2 + kCaptionHeight + 1 + 5);
}

// The checks of the pages find a caption overrun by its value and a rule left through a row
// whose name wrapped; the long texts fill a text column to its size from its own value,
// a code with one piece, and leave the column linking a sub-report alone.
TEST(TextRules, OverrunCaptionsRulesThroughRowsAndLongTexts)
{
    MemTable plans(QStringLiteral("plans"));
    plans.addField({ "ID", FieldType::String, 10 });
    plans.addField({ "NOME", FieldType::String, 60 });
    plans.addField({ "CODIGO", FieldType::String, 12 });
    plans.addField({ "VALOR", FieldType::Float });
    plans.createDataSet();
    plans.appendRecord({ "1", "ANTÔNIO CARLOS PRADO", "CT-001", 10.5 });
    MemTable payments(QStringLiteral("payments"));
    payments.addField({ "PLANO", FieldType::String, 10 });
    payments.addField({ "PARCELA", FieldType::String, 10 });
    payments.createDataSet();
    payments.appendRecord({ "1", "1/12" });

    using namespace StatementLayout;
    Report report(QStringLiteral("Regras"));
    report.data = rowsOf(plans);
    ReportBand &d = report.detail;
    d.height = 4;
    d.addLabel(QRectF(0, 0.3, 8, 3.5), QStringLiteral("Credor do plano:")).setFont(7);
    d.addField(QRectF(9, 0.3, 20, 3.5), QStringLiteral("NOME")).setFont(7).setWordWrap();
    d.addField(QRectF(30, 0.3, 20, 3.5), QStringLiteral("CODIGO")).setFont(7);
    d.addLine(QRectF(0, 4, 60, 0));
    SubReport &sub = d.addSubReport(QStringLiteral("parcelas"), rowsOf(payments));
    sub.linkTo(QStringLiteral("ID"), QStringLiteral("PLANO"));
    sub.detail.height = 4;
    sub.detail.addField(QRectF(0, 0.3, 20, 3.5), QStringLiteral("PARCELA")).setFont(7);

    const LaidOutReport pages = ReportLayoutEngine(report).run();
    const auto meeting = test::textsMeeting(pages, kHeadingClearance);
    ASSERT_EQ(meeting.size(), 1u) << test::describe(meeting).toStdString();
    EXPECT_EQ(meeting[0].first, "Credor do plano:");
    EXPECT_EQ(meeting[0].second, "ANTÔNIO CARLOS PRADO");
    const auto through = test::textsThroughRules(pages);
    ASSERT_EQ(through.size(), 1u) << test::describe(through).toStdString();
    EXPECT_EQ(through[0].text, "ANTÔNIO CARLOS PRADO");

    const QSet<QString> codes = test::fillTextColumns(report);
    const QStringList texts = ReportLayoutEngine(report).run().texts();
    // The name ends on a whole word within its 60 characters.
    const QString name = QStringLiteral("ANTÔNIO CARLOS PRADO EM ANDAMENTO FRACASSADA HOMOLOGADA");
    EXPECT_EQ(texts, QStringList({ "Credor do plano:", name, "CT-001012345", "1/12012345" }));
    EXPECT_EQ(codes, QSet<QString>({ "CT-001012345", "1/12012345" }));
}

// The run sees the fonts of its font set (VQT_FONT_SET: the URW fonts only in the set that
// has them), and the statements' font is the report font in every set.
TEST(ReportFontSet, TheRunSeesItsSetsFontsAndTheStatementsTheirOwn)
{
    const QString set = qEnvironmentVariable("VQT_FONT_SET");
    // Families are listed with their foundry when two have the same name ("Nimbus Sans [URW ]").
    const QStringList families = QFontDatabase::families().filter(QStringLiteral("Nimbus Sans"));
    if (set == QStringLiteral("dejavu-urw")) {
        EXPECT_FALSE(families.isEmpty()) << QFontDatabase::families().join(u',').toStdString();
    } else if (!set.isEmpty()) {
        EXPECT_TRUE(families.isEmpty()) << set.toStdString() << ": " << families.join(u',').toStdString();
    }
    EXPECT_EQ(QFontInfo(ReportTextMetrics::font(ReportFont {})).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(ReportTextMetrics::font(ReportFont {})).family(), ReportFonts::family());
}

INSTANTIATE_TEST_SUITE_P(EveryStatement, StatementHeadings, ::testing::ValuesIn(kHeadingCases),
    [](const ::testing::TestParamInfo<HeadingCase> &param) { return std::string(param.param.name); });

} // namespace
} // namespace vqt

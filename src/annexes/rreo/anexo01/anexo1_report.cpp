// Layouts of the RREO annex 1 statements.
#include "annexes/rreo/anexo01/anexo1_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the margins (5 mm each side) of an A4 page.
constexpr double kPortraitWidth = 200;
// Both widths are the A4 sides less 10 mm: 210 − 10 = 200 and 297 − 10 = 287.
constexpr double kLandscapeWidth = 287;
// Tall enough for the captions at 6, 10 and 14 mm, the period at 19 mm and the reference line at
// 28 mm set in addPageHeader.
constexpr double kHeaderHeight = 34;
constexpr double kLine = 3.1; // one heading line
// Every value column gets kColumnWidth through the style lambda in addPage. The seven revenue
// columns take 136.5 mm of the 200 mm portrait width, and the ten expense columns take 195 mm of
// the 287 mm landscape width.
constexpr double kRowHeight = 3.8;
constexpr double kColumnWidth = 19.5;

// These are the section keys, used both as a page's section and as the key into Input::sections.
// addPage treats any key starting with kReceita as revenue, so kReceitaIntra counts as revenue
// too.
const QString kReceita = QStringLiteral("RECEITA");
const QString kDespesa = QStringLiteral("DESPESA");
const QString kReceitaIntra = QStringLiteral("RECEITA_INTRA");
const QString kDespesaIntra = QStringLiteral("DESPESA_INTRA");

// Percentage columns get two decimals in section(), except on a page whose percentagesFollowUnit
// is set.
enum class Format { Amount, Percentage };

// field names the stored value column. The same name is passed on to the report section as the
// column's field.
struct Column
{
    QString field;
    QStringList heading; // lines, top to bottom; kCumulativeLine is replaced when printed
    Format format = Format::Amount;
};

using Span = AnnexReportSpan; // a caption over adjacent columns ("RECEITAS REALIZADAS")

// nationalPages and tessalPages fill Page by aggregate initialisation in member order. Reordering
// these fields would silently shift the values into other members.
struct Page
{
    QString section;
    bool landscape = false;
    QString title; // the description column's heading
    QList<Column> columns;
    QList<Span> spans;
    bool percentagesFollowUnit = false; // the intra-budget revenue page
};

// The line of a heading that carries the cumulative period.
const QString kCumulativeLine = QStringLiteral("ATÉ BIMESTRE");

// The reference text spans the width less 40 mm, which is the same 40 mm given to the unit. The
// three captions are stacked at tops 6, 10 and 14 mm inside the kHeaderHeight band.
void addPageHeader(ReportBand &band, double width)
{
    AnnexReportHeader h;
    h.width = width;
    h.entityHeight = 6;
    h.entityFont = 12;
    h.captions = { { QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 6, 4, 8, false },
        { QStringLiteral("ORÇAMENTOS FISCAIS E DA SEGURIDADE SOCIAL"), 10, 4, 8, false },
        { QStringLiteral("BALANÇO ORÇAMENTÁRIO"), 14, 4.5, 9, true } };
    h.periodTop = 19;
    h.periodFont = 7;
    h.reference = QStringLiteral("RREO – ANEXO 1 (LRF, Art. 52, inciso I, alíneas “a” e “b” do inciso II e § 1º)");
    h.referenceTop = 28;
    h.referenceWidth = width - 40;
    h.referenceFont = 6.5;
    h.unitWidth = 40;
    AnnexReportSetup::addPageHeader(band, h);
}

// A page's section: the cumulative heading lines get the bimester's months and their names;
// the percentages keep two decimals unless they follow the unit.
AnnexReportSection section(const Page &page, const Anexo1Report::Input &input)
{
    // The description column's heading is the page title as its only line. Columns and spans are
    // filled below.
    AnnexReportSection s { page.section, { page.title }, {}, {} };
    for (const Column &column : page.columns) {
        AnnexReportColumn c { column.field, column.heading };
        // indexOf gives −1 when no line is kCumulativeLine, so only the cumulative columns are
        // rewritten. For example, ACUMULADA's heading {kCumulativeLine, "(c)"} gives 0, and in
        // bimester 3 that line becomes cumulativeHeading(3).
        const int period = int(column.heading.indexOf(kCumulativeLine));
        if (period >= 0) {
            c.heading[period] = Anexo1Report::cumulativeHeading(input.bimester);
            c.periodName = Anexo1Report::kCumulative;
            c.periodLine = period;
        }
        // On the intra-budget revenue page the percentage columns keep the format the column was
        // constructed with, instead of two decimals.
        if (column.format == Format::Percentage && !page.percentagesFollowUnit)
            c.format = AnnexReportUnit::twoDecimals();
        s.columns << c;
    }
    s.spans = page.spans;
    return s;
}

void addPage(ReportBand &parent, const Page &page, const Anexo1Report::Input &input)
{
    const double width = page.landscape ? kLandscapeWidth : kPortraitWidth;
    AnnexReportSectionStyle style;
    style.width = width;
    style.format = input.amountFormat;
    // The index is ignored, so every value column has the same width.
    style.columnWidth = [](int) { return kColumnWidth; };
    style.line = kLine;
    style.rowHeight = kRowHeight;
    style.titleFont = 6.5;
    style.headingFont = 5.5;
    style.detailFont = 6;
    style.titleCentred = true;
    style.spanLine = true;
    style.periodNameWithField = true;
    // QHash::value returns an empty pointer for a section not in input.sections. Per the Input
    // contract, that page group prints without rows.
    SubReport &sub = AnnexReportSetup::addSection(parent, section(page, input), input.sections.value(page.section), style);
    const QMarginsF margins { 5, 5, 5, 5 };
    // Each page group is printed as its own section with its own page setup. This is how landscape
    // expense pages can follow portrait revenue pages.
    sub.printAsSection(page.landscape ? ReportPageSetup::a4Landscape(margins) : ReportPageSetup::a4Portrait(margins));
    addPageHeader(sub.addPageHeader(kHeaderHeight), width);
    // DESPESA and DESPESA_INTRA are expense; RECEITA_INTRA starts with kReceita and so is revenue.
    const bool expense = !page.section.startsWith(kReceita);
    AnnexReportSetup::addPageFooter(sub.addPageFooter(8), width, expense);

    // The signatures close every page group; the expense pages then carry the note.
    AnnexReportSetup::addSignatureRegions(sub.summary, width);
    if (expense)
        AnnexReportSetup::addNoteRegion(sub.summary, width);
}

// There are seven columns, and the percentages are flagged Format::Percentage. Only ACUMULADA
// carries kCumulativeLine, so it is the only revenue column with a period heading.
QList<Column> revenueColumns()
{
    return {
        { QStringLiteral("DOT_INICIAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("INICIAL") } },
        { QStringLiteral("DOT_ATUAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("ATUALIZADA"), QStringLiteral("(a)") } },
        { QStringLiteral("PERIODO"), { QStringLiteral("BIMESTRE"), QStringLiteral("(b)") } },
        { QStringLiteral("PERC1"), { QStringLiteral("%"), QStringLiteral("(b/a)") }, Format::Percentage },
        { QStringLiteral("ACUMULADA"), { kCumulativeLine, QStringLiteral("(c)") } },
        { QStringLiteral("PERC2"), { QStringLiteral("%"), QStringLiteral("(c/a)") }, Format::Percentage },
        { QStringLiteral("AREALIZAR"), { QStringLiteral("SALDO"), QStringLiteral("A REALIZAR"), QStringLiteral("(a-c)") } },
    };
}

// DEMP_BIM and DLIQ_BIM have a single "BIMESTRE" line; the spans in nationalPages caption them.
// RP_NAO_PROCESSADO is always laid out, but fill maps a value into it only when sqlRpNaoProcessado
// is set, which prepare does in bimester 6.
QList<Column> expenseColumns()
{
    return {
        { QStringLiteral("DOT_INICIAL"), { QStringLiteral("DOTACAO"), QStringLiteral("INICIAL"), QStringLiteral("(d)") } },
        { QStringLiteral("DOT_ATUAL"), { QStringLiteral("DOTAÇÃO"), QStringLiteral("ATUALIZADA"), QStringLiteral("(e)") } },
        { QStringLiteral("DEMP_BIM"), { QStringLiteral("BIMESTRE") } },
        { QStringLiteral("DEMP_ACUMULADA"), { kCumulativeLine, QStringLiteral("(f)") } },
        { QStringLiteral("SALDO_EMP"), { QStringLiteral("SALDO"), QStringLiteral("(g) = (e-f)") } },
        { QStringLiteral("DLIQ_BIM"), { QStringLiteral("BIMESTRE") } },
        { QStringLiteral("DLIQ_ACUMULADA"), { kCumulativeLine, QStringLiteral("(h)") } },
        { QStringLiteral("DLIQ_SALDO"), { QStringLiteral("SALDO"), QStringLiteral("(i) = (e-h)") } },
        { QStringLiteral("DPAG_ACUMULADA"),
            { QStringLiteral("DESPESAS"), QStringLiteral("PAGAS ATÉ"), QStringLiteral("O BIMESTRE"), QStringLiteral("(j)") } },
        { QStringLiteral("RP_NAO_PROCESSADO"),
            { QStringLiteral("INSCRITAS EM"), QStringLiteral("RESTOS A"), QStringLiteral("PAGAR NÃO"),
                QStringLiteral("PROCESSADOS²"), QStringLiteral("(k)") } },
    };
}

QList<Page> nationalPages()
{
    // The span bounds match the column lists counted from 0. 2–5 covers PERIODO to PERC2; 2–3
    // covers DEMP_BIM and DEMP_ACUMULADA; 5–6 covers DLIQ_BIM and DLIQ_ACUMULADA.
    const QList<Span> receipts { { QStringLiteral("RECEITAS REALIZADAS"), 2, 5 } };
    const QList<Span> expenses { { QStringLiteral("DESPESAS EMPENHADAS"), 2, 3 },
        { QStringLiteral("DESPESAS LIQUIDADAS"), 5, 6 } };
    // The print order matches sections(false). Only the intra-budget revenue page sets
    // percentagesFollowUnit.
    return {
        { kReceita, false, QStringLiteral("RECEITAS"), revenueColumns(), receipts },
        { kDespesa, true, QStringLiteral("DESPESAS"), expenseColumns(), expenses },
        { kReceitaIntra, false, QStringLiteral("RECEITAS (INTRA-ORÇAMENTÁRIAS)"), revenueColumns(), receipts, true },
        { kDespesaIntra, true, QStringLiteral("DESPESAS (INTRA-ORÇAMENTÁRIAS)"), expenseColumns(), expenses },
    };
}

// There are only revenue and expense pages, with no spans and no percentage columns. No heading
// line equals kCumulativeLine, so no column gets a period heading. The columns follow
// fillSaoPaulo: PERIODO holds the forecast to the bimester, DEMP_BIM the credits and DLIQ_BIM the
// amount left to pay.
QList<Page> tessalPages()
{
    return {
        { kReceita, false, QStringLiteral("RECEITAS"),
            { { QStringLiteral("DOT_INICIAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("INICIAL") } },
                { QStringLiteral("DOT_ATUAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("ATUALIZADA") } },
                { QStringLiteral("PERIODO"), { QStringLiteral("PREVISTA ATÉ O"), QStringLiteral("BIMESTRE") } },
                { QStringLiteral("ACUMULADA"), { QStringLiteral("REALIZADAS ATÉ O"), QStringLiteral("BIMESTRE") } },
                { QStringLiteral("AREALIZAR"),
                    { QStringLiteral("SALDO"), QStringLiteral("A REALIZAR"), QStringLiteral("(a-c)") } } },
            {} },
        { kDespesa, true, QStringLiteral("DESPESAS"),
            { { QStringLiteral("DOT_INICIAL"), { QStringLiteral("DOTACAO"), QStringLiteral("INICIAL"), QStringLiteral("ANUAL") } },
                { QStringLiteral("DEMP_BIM"),
                    { QStringLiteral("CRÉDITOS"), QStringLiteral("ADICIONAIS/"), QStringLiteral("ANULAÇÕES") } },
                { QStringLiteral("DOT_ATUAL"),
                    { QStringLiteral("DOTAÇÃO"), QStringLiteral("ATUALIZADA"), QStringLiteral("ANUAL") } },
                { QStringLiteral("DEMP_ACUMULADA"),
                    { QStringLiteral("EMPENHADO"), QStringLiteral("ATÉ O "), QStringLiteral("BIMESTRE") } },
                { QStringLiteral("DLIQ_ACUMULADA"),
                    { QStringLiteral("LIQUIDADO"), QStringLiteral("ATÉ O"), QStringLiteral("BIMESTRE") } },
                { QStringLiteral("DPAG_ACUMULADA"), { QStringLiteral("PAGO ATÉ O"), QStringLiteral("BIMESTRE") } },
                { QStringLiteral("SALDO_EMP"), { QStringLiteral("SALDO A"), QStringLiteral("EMPENHAR") } },
                { QStringLiteral("DLIQ_SALDO"), { QStringLiteral("SALDO A"), QStringLiteral("LIQUIDAR") } },
                { QStringLiteral("DLIQ_BIM"), { QStringLiteral(" SALDO A"), QStringLiteral("PAGAR") } } },
            {} },
    };
}

} // namespace

// The order matches the pages built by tessalPages and nationalPages, so Relatorio's section keys
// line up with the pages.
QStringList Anexo1Report::sections(bool tessal)
{
    if (tessal)
        return { kReceita, kDespesa };
    return { kReceita, kDespesa, kReceitaIntra, kDespesaIntra };
}

// A bimester covers two months, so bimester 3 gives januaryTo(6), the months January to June, in
// upper case.
QString Anexo1Report::cumulativeHeading(int bimester)
{
    return AnnexPeriodText::januaryTo(2 * bimester).toUpper();
}

// The top-level detail band has zero height and serves as the parent of every page group added by
// addPage, in page order.
Report Anexo1Report::build(const Input &input)
{
    Report report(input.tessal ? QStringLiteral("RelTessal") : QStringLiteral("Relatorio"));
    report.page = ReportPageSetup::a4Portrait({ 5, 5, 5, 5 });
    report.detail.height = 0;
    for (const Page &page : input.tessal ? tessalPages() : nationalPages())
        addPage(report.detail, page, input);
    return report;
}

} // namespace vqt

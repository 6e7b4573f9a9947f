// Layouts of the RREO annex 1 statements.
#include "annexes/rreo/anexo1_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the margins (5 mm each side) of an A4 page.
constexpr double kPortraitWidth = 200;
// The landscape width is the A4 long side less the two 5 mm margins, as the portrait width is for
// the short side; every page derives its description column from one of them.
constexpr double kLandscapeWidth = 287;
constexpr double kHeaderHeight = 34;
constexpr double kLine = 3.1; // one heading line
constexpr double kRowHeight = 3.8;
// Each value column has this fixed width, and the description column takes what is left. A
// national revenue page with 7 columns gets 200 - 7 × 19.5 = 63.5 mm; a landscape expense page
// with 10 columns gets 287 - 10 × 19.5 = 92 mm.
constexpr double kColumnWidth = 19.5;

// Section names key the sub-reports, the input's data sections, the cumulative label names and the
// field names. Any section starting with kReceita, including kReceitaIntra, is laid out as a
// revenue page.
const QString kReceita = QStringLiteral("RECEITA");
const QString kDespesa = QStringLiteral("DESPESA");
const QString kReceitaIntra = QStringLiteral("RECEITA_INTRA");
const QString kDespesaIntra = QStringLiteral("DESPESA_INTRA");

// Percentage columns keep two decimals unless the page says otherwise; amounts follow the input's
// unit format.
enum class Format { Amount, Percentage };

struct Column
{
    QString field;
    // The heading lines start at the top of the column, or one line lower when a span covers the
    // column.
    QStringList heading; // lines, top to bottom; kCumulativeLine is replaced when printed
    Format format = Format::Amount;
};

// A caption over adjacent columns ("RECEITAS REALIZADAS").
struct Span
{
    QString caption;
    // Both indices are zero-based positions in the page's column list and inclusive, so first 2
    // and last 5 cover four columns, 78 mm.
    int first;
    int last;
};

struct Page
{
    // A page has no spans when its spans list is empty, which holds for every tessal page.
    QString section;
    bool landscape = false;
    QString title; // the description column's heading
    QList<Column> columns;
    QList<Span> spans;
    // When set, the page's percentage columns are printed in the amount format instead of two
    // decimals.
    bool percentagesFollowUnit = false; // the intra-budget revenue page
};

// The line of a heading that carries the cumulative period.
const QString kCumulativeLine = QStringLiteral("ATÉ BIMESTRE");

// Returns the label so callers can name it or restyle it further.
ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

// The header elements stop at 31.5 mm, inside the fixed kHeaderHeight. The page counter and the
// unit are right-aligned in the last 40 mm, and the entity fills the middle beside the coat of
// arms.
void addPageHeader(ReportBand &h, double width)
{
    h.height = kHeaderHeight;
    AnnexReportSetup::addCoatOfArms(h, QRectF(0, 0, 18, 18));
    h.addSystem(QRectF(width - 40, 0, 40, 4), ReportSystemValue::PageNOfM).setFont(6).setAlignment(ReportAlignment::Right);
    h.addVariable(QRectF(20, 0, width - 40, 6), AnnexReportSetup::kEntity).setFont(12, true).setAlignment(ReportAlignment::Center);
    centred(h, QRectF(0, 6, width, 4), QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 8, false);
    centred(h, QRectF(0, 10, width, 4), QStringLiteral("ORÇAMENTOS FISCAIS E DA SEGURIDADE SOCIAL"), 8, false);
    centred(h, QRectF(0, 14, width, 4.5), QStringLiteral("BALANÇO ORÇAMENTÁRIO"), 9);
    h.addVariable(QRectF(0, 19, width, 4), AnnexReportSetup::kPeriod)
        .setName(AnnexReportSetup::kPeriod)
        .setFont(7)
        .setAlignment(ReportAlignment::Center);
    h.addLabel(QRectF(0, 28, width - 40, 3.5),
         QStringLiteral("RREO – ANEXO 1 (LRF, Art. 52, inciso I, alíneas “a” e “b” do inciso II e § 1º)"))
        .setFont(6.5);
    h.addVariable(QRectF(width - 40, 28, 40, 3.5), AnnexReportSetup::kUnit)
        .setName(AnnexReportSetup::kUnit)
        .setFont(6.5)
        .setAlignment(ReportAlignment::Right);
}

// Builds one sub-report per page, printed as its own section with its own orientation. It has a
// header, a footer that differs between revenue and expense, a title band of column headings, one
// detail line per data row, and a summary.
void addPage(ReportBand &parent, const Page &page, const Anexo1Report::Input &input)
{
    SubReport &sub = parent.addSubReport(page.section, input.sections.value(page.section));
    const QMarginsF margins { 5, 5, 5, 5 };
    sub.printAsSection(page.landscape ? ReportPageSetup::a4Landscape(margins) : ReportPageSetup::a4Portrait(margins));
    const double width = page.landscape ? kLandscapeWidth : kPortraitWidth;
    addPageHeader(sub.addPageHeader(kHeaderHeight), width);
    const bool expense = !page.section.startsWith(kReceita);
    AnnexReportSetup::addPageFooter(sub.addPageFooter(8), width, expense);

    const int n = int(page.columns.size());
    // The description column is whatever width the value columns leave.
    const double descriptionWidth = width - n * kColumnWidth;
    // lines is one more than the tallest heading, which leaves a row for a span caption. The
    // national expense page's five-line column gives 6 lines and a title height of 2 + 6 × 3.1 + 1
    // = 21.6 mm.
    int lines = 1;
    for (const Column &c : page.columns)
        lines = std::max<int>(lines, int(c.heading.size()) + 1);

    // Column headings.
    ReportBand &title = sub.title;
    title.height = 2 + lines * kLine + 1;
    title.addLine(QRectF(0, 0.5, width, 0));
    // The page title is centred vertically over the heading rows. With 4 lines its top sits at 1 +
    // 3 × 3.1 / 2 = 5.65 mm.
    centred(title, QRectF(0, 1 + (lines - 1) * kLine / 2, descriptionWidth, kLine), page.title, 6.5);
    // The cumulative caption depends on the bimester, so it replaces every kCumulativeLine heading
    // line at build time.
    const QString cumulative = Anexo1Report::cumulativeHeading(input.bimester);
    for (int c = 0; c < n; ++c) {
        const Column &column = page.columns.at(c);
        const double left = descriptionWidth + c * kColumnWidth;
        bool spanned = false;
        for (const Span &span : page.spans)
            spanned = spanned || (c >= span.first && c <= span.last);
        // A spanned column's heading starts one line lower (4.1 mm), under the span caption drawn
        // at 1 mm.
        const double top = 1 + (spanned ? kLine : 0);
        for (int i = 0; i < column.heading.size(); ++i) {
            const bool period = column.heading.at(i) == kCumulativeLine;
            ReportElement &label = centred(title, QRectF(left, top + i * kLine, kColumnWidth, kLine),
                period ? cumulative : column.heading.at(i), 5.5);
            // The name joins kCumulative, the section and the field with underscores (for example
            // ending "_DESPESA_DEMP_ACUMULADA"), so each period label can be found per page and
            // column.
            if (period)
                label.setName(Anexo1Report::kCumulative + u'_' + page.section + u'_' + column.field);
        }
        title.addLine(QRectF(left, 0.5, 0, title.height - 1));
    }
    // A span's caption is drawn across its columns, with a rule under it that separates it from
    // the column headings.
    for (const Span &span : page.spans) {
        const double left = descriptionWidth + span.first * kColumnWidth;
        const double w = (span.last - span.first + 1) * kColumnWidth;
        centred(title, QRectF(left, 1, w, kLine), span.caption, 5.5);
        title.addLine(QRectF(left, 1 + kLine, w, 0));
    }
    title.addLine(QRectF(0, title.height - 0.5, width, 0));

    // One line per stored row: the description (its leading blanks indent it) and values.
    ReportBand &detail = sub.detail;
    // Each row has the fixed height; the description wraps inside that height and the values are
    // right-aligned with 0.5 mm of padding.
    detail.height = kRowHeight;
    detail.addField(QRectF(0.5, 0.3, descriptionWidth - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(Anexo1Report::fieldName(QStringLiteral("DESCRICAO"), page.section))
        .setFont(6)
        .setWordWrap();
    for (int c = 0; c < n; ++c) {
        const Column &column = page.columns.at(c);
        // On the intra-budget revenue page, percentages use the unit's amount format like the
        // amounts.
        const bool keepsDecimals = column.format == Format::Percentage && !page.percentagesFollowUnit;
        const double left = descriptionWidth + c * kColumnWidth;
        detail
            .addField(QRectF(left + 0.5, 0.3, kColumnWidth - 1.5, kRowHeight - 0.6), column.field,
                keepsDecimals ? AnnexReportUnit::twoDecimals() : input.amountFormat)
            .setName(Anexo1Report::fieldName(column.field, page.section))
            .setFont(6)
            .setAlignment(ReportAlignment::Right);
        // A vertical rule at each value column's left edge continues the title band's separators
        // through the rows.
        detail.addLine(QRectF(left, 0, 0, kRowHeight));
    }

    // The signatures close every page group; the expense pages then carry the note.
    ReportBand &summary = sub.summary;
    // The summary prints after the section's last row; its rule closes the table before the
    // signature regions.
    summary.height = 2;
    summary.addLine(QRectF(0, 0.3, width, 0));
    AnnexReportSetup::addSignatureRegions(summary, width);
    if (expense)
        AnnexReportSetup::addNoteRegion(summary, width);
}

// These columns fill the revenue pages of both national revenue sections. PERC1 and PERC2 are the
// only percentage columns.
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

// Both national expense pages use this list. Its RP_NAO_PROCESSADO heading, at five lines, sets
// the expense title height.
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
    // Column indices 2 to 5 are PERIODO, PERC1, ACUMULADA and PERC2.
    const QList<Span> receipts { { QStringLiteral("RECEITAS REALIZADAS"), 2, 5 } };
    // Indices 2–3 are the two committed columns and 5–6 the two liquidated ones. Column 4,
    // SALDO_EMP, stays outside both spans.
    const QList<Span> expenses { { QStringLiteral("DESPESAS EMPENHADAS"), 2, 3 },
        { QStringLiteral("DESPESAS LIQUIDADAS"), 5, 6 } };
    return {
        { kReceita, false, QStringLiteral("RECEITAS"), revenueColumns(), receipts },
        { kDespesa, true, QStringLiteral("DESPESAS"), expenseColumns(), expenses },
        { kReceitaIntra, false, QStringLiteral("RECEITAS (INTRA-ORÇAMENTÁRIAS)"), revenueColumns(), receipts, true },
        { kDespesaIntra, true, QStringLiteral("DESPESAS (INTRA-ORÇAMENTÁRIAS)"), expenseColumns(), expenses },
    };
}

// The tessal layout has only the two plain sections and no spans. Some fields print under other
// captions: DEMP_BIM under the additional-credits heading and DLIQ_BIM under "SALDO A PAGAR". The
// columns also run in a different order than on the national pages.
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

// The list matches the pages build lays out: two sections for tessal and four otherwise.
QStringList Anexo1Report::sections(bool tessal)
{
    if (tessal)
        return { kReceita, kDespesa };
    return { kReceita, kDespesa, kReceitaIntra, kDespesaIntra };
}

// The end month is twice the bimester, so bimester 3 reaches month 6. The text is upper-cased to
// match the other headings.
QString Anexo1Report::cumulativeHeading(int bimester)
{
    return AnnexPeriodText::januaryTo(2 * bimester).toUpper();
}

// The report's name tells the tessal print apart from the national one. The pages hang as
// sub-reports under the main detail band, in section order.
Report Anexo1Report::build(const Input &input)
{
    Report report(input.tessal ? QStringLiteral("RelTessal") : QStringLiteral("Relatorio"));
    report.page = ReportPageSetup::a4Portrait({ 5, 5, 5, 5 });
    // A zero height leaves the main detail band empty, so only its sub-reports print.
    report.detail.height = 0;
    for (const Page &page : input.tessal ? tessalPages() : nationalPages())
        addPage(report.detail, page, input);
    return report;
}

} // namespace vqt

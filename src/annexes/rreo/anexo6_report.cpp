// Layouts of the RREO annex 6 statements.
#include "annexes/rreo/anexo6_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo6_table.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the margins of an A4 landscape page (297 - 4.5 - 2.5).
constexpr double kWidth = 290;
// Height of the page header band in millimetres. The lowest header element, the unit variable,
// starts at 27 and is 3.5 tall, so it ends at 30.5, inside this band.
constexpr double kHeaderHeight = 34;
constexpr double kLine = 3.3; // one heading line
// Height of one detail row. Each field is inset 0.3 mm at the top and at the bottom, which leaves
// 3.2 mm for the text.
constexpr double kRowHeight = 3.8;

using T = Anexo6Table;

// One value column of a section. It pairs a data field, printed right-aligned in the detail band,
// with the heading lines drawn above it in the title band.
struct Column
{
    // Read from the data source in the detail band. Joined with "_" and the section name, it also
    // becomes the detail element's name.
    QString field;
    QStringList heading; // lines, top to bottom
    QString periodName; // the name of the line that carries a period text
    int periodLine = -1; // which line that is; -1 the last
};

// A caption over some adjacent columns ("RESTOS A PAGAR NÃO PROCESSADOS", "SALDO").
struct Span
{
    QString caption;
    // Zero-based column indices, both inclusive. Any column inside a span has its heading lines
    // pushed down one line so that the caption fits above them.
    int first;
    int last;
};

// One sub-report. The name is the key into the input's data sources and the suffix of every
// element name. The title lines are centred over the description column only.
struct Section
{
    QString name;
    QStringList title;
    QList<Column> columns;
    QList<Span> spans;
};

// Adds a centred label at the given font size, bold unless told otherwise. It returns the element
// so that callers can still name it.
ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

// Builds one sub-report in three bands. The title band holds the headings, span captions and
// rules. The detail band holds the description plus one two-decimal field per column. The summary
// band holds a closing rule. The sub-report is returned so that callers can add regions to its
// summary.
SubReport &addSection(ReportBand &summary, const Section &s, std::shared_ptr<const ReportDataSource> data)
{
    SubReport &sub = summary.addSubReport(s.name, std::move(data));
    const int n = int(s.columns.size());
    // With five or more columns, they share what is left after a fixed 100 mm description. For
    // example, 7 columns give (290 - 100) / 7 ≈ 27.14 mm each. Fewer columns get 42 mm each, so
    // one column leaves a 248 mm description and three leave 164 mm.
    const double columnWidth = n >= 5 ? (kWidth - 100) / n : 42;
    const double descriptionWidth = kWidth - n * columnWidth;
    // The band must fit the tallest heading. Having any span adds one line to every column, even
    // columns outside it. For example, the national expense section has 1 title line, and its
    // tallest heading has 3 lines plus 1, giving 4.
    int lines = int(s.title.size());
    for (const Column &c : s.columns)
        lines = std::max<int>(lines, int(c.heading.size()) + (s.spans.isEmpty() ? 0 : 1));

    ReportBand &title = sub.title;
    // Adds 2 mm above and 1 mm below the lines. Four lines give 2 + 13.2 + 1 = 16.2 mm.
    title.height = 2 + lines * kLine + 1;
    title.addLine(QRectF(0, 0.5, kWidth, 0));
    for (int i = 0; i < s.title.size(); ++i)
        centred(title, QRectF(0, 1 + i * kLine, descriptionWidth, kLine), s.title.at(i), 7);
    for (int c = 0; c < n; ++c) {
        const Column &column = s.columns.at(c);
        const double left = descriptionWidth + c * columnWidth;
        bool spanned = false;
        for (const Span &span : s.spans)
            spanned = spanned || (c >= span.first && c <= span.last);
        // A column covered by any span starts one line lower, leaving room for that span's caption
        // at y = 1.
        const double top = 1 + (spanned ? kLine : 0);
        for (int i = 0; i < column.heading.size(); ++i) {
            ReportElement &label = centred(title, QRectF(left, top + i * kLine, columnWidth, kLine), column.heading.at(i), 6);
            const int periodLine = column.periodLine < 0 ? int(column.heading.size()) - 1 : column.periodLine;
            if (i == periodLine && !column.periodName.isEmpty())
                label.setName(column.periodName + u'_' + s.name);
        }
        // A vertical rule on the left edge of each column, from 0.5 mm down to 0.5 mm above the
        // band's bottom.
        title.addLine(QRectF(left, 0.5, 0, title.height - 1));
    }
    // Each caption spans its columns' total width and has a rule just under it. For the national
    // expense span 5–6: left ≈ 100 + 5 × 27.14 ≈ 235.7, width ≈ 54.3.
    for (const Span &span : s.spans) {
        const double left = descriptionWidth + span.first * columnWidth;
        const double width = (span.last - span.first + 1) * columnWidth;
        centred(title, QRectF(left, 1, width, kLine), span.caption, 6);
        title.addLine(QRectF(left, 1 + kLine, width, 0));
    }
    title.addLine(QRectF(0, title.height - 0.5, kWidth, 0));

    ReportBand &detail = sub.detail;
    detail.height = kRowHeight;
    // The DESCRICAO field fills the description column with a 0.5 mm inset on each side. Word wrap
    // lets long descriptions break inside the fixed row height.
    detail.addField(QRectF(0.5, 0.3, descriptionWidth - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + s.name)
        .setFont(6.5)
        .setWordWrap();
    for (int c = 0; c < n; ++c) {
        const double left = descriptionWidth + c * columnWidth;
        // Each value field is inset 0.5 mm on the left and 1 mm on the right, so right-aligned
        // numbers keep clear of the next column's rule.
        detail.addField(QRectF(left + 0.5, 0.3, columnWidth - 1.5, kRowHeight - 0.6), s.columns.at(c).field,
                  AnnexReportUnit::twoDecimals())
            .setName(s.columns.at(c).field + u'_' + s.name)
            .setFont(6.5)
            .setAlignment(ReportAlignment::Right);
        // These rules sit at the same x as the title band's rules, so the columns line up from
        // heading to rows.
        detail.addLine(QRectF(left, 0, 0, kRowHeight));
    }
    // This 2 mm height holds only the section's closing rule. addClosing later raises it to 16 for
    // the last section.
    sub.summary.height = 2;
    sub.summary.addLine(QRectF(0, 0.3, kWidth, 0));
    return sub;
}

// Stacks the page header from top to bottom: arms, entity and page counter at 0, then three fixed
// titles at 7, 11.5 and 16, the period at 21, and the annex reference and unit at 27.
void addHeader(Report &report, bool saoPaulo)
{
    ReportBand &h = report.pageHeader;
    h.height = kHeaderHeight;
    AnnexReportSetup::addCoatOfArms(h, QRectF(0, 0, 18, 18));
    h.addSystem(QRectF(kWidth - 40, 0, 40, 4), ReportSystemValue::PageNOfM).setFont(6).setAlignment(ReportAlignment::Right);
    h.addVariable(QRectF(20, 0, kWidth - 40, 7), AnnexReportSetup::kEntity)
        .setFont(14, true)
        .setAlignment(ReportAlignment::Center);
    centred(h, QRectF(0, 7, kWidth, 4.5), QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 9, false);
    centred(h, QRectF(0, 11.5, kWidth, 4.5), QStringLiteral("DEMONSTRATIVO DOS RESULTADOS PRIMÁRIO E NOMINAL"), 9);
    centred(h, QRectF(0, 16, kWidth, 5), QStringLiteral("ORÇAMENTO FISCAL E DA SEGURIDADE SOCIAL"), 11, false);
    h.addVariable(QRectF(0, 21, kWidth, 4), AnnexReportSetup::kPeriod)
        .setName(AnnexReportSetup::kPeriod)
        .setFont(8)
        .setAlignment(ReportAlignment::Center);
    // The reference text is the only header line that differs between the two layouts.
    h.addLabel(QRectF(0, 27, 120, 3.5),
         saoPaulo ? QStringLiteral("RREO – Anexo 6 (LDB, Art. 72)") : QStringLiteral("RREO - ANEXO 6 (LRF, art 53, inciso III)"))
        .setName(QStringLiteral("REFERENCIA_ANEXO"))
        .setFont(7);
    h.addVariable(QRectF(kWidth - 60, 27, 60, 3.5), AnnexReportSetup::kUnit)
        .setName(AnnexReportSetup::kUnit)
        .setFont(7)
        .setAlignment(ReportAlignment::Right);
}

// The fixed note, the signature regions and the explanatory note, after the last section.
void addClosing(SubReport &last)
{
    ReportBand &summary = last.summary;
    // Replaces the 2 mm set by addSection so that the 14 mm note fits from 1.5 mm down. The
    // signature and note regions are added to this same band afterwards.
    summary.height = 16;
    summary.addLabel(QRectF(0, 1.5, kWidth, 14),
               QStringLiteral("Nota: Durante o exercício, somente as despesas liquidadas são consideradas executadas. "
                              "No encerramento do exercício, as despesas não liquidadas inscritas em restos a pagar "
                              "processados são também consideradas executadas. \n"
                              "Dessa forma, para maior transparência, as despesas executadas estão segregadas em:\n"
                              ". a) Despesas liquidadas, consideradas aquelas em que houve a entrega do material ou "
                              "serviço, nos termos do art. 63 da Lei 4.320/64;\n"
                              ". b) Despesas empenhadas mas não liquidadas, inscritas em Restos a Pagar processados, "
                              "consideradas liquidadas no encerramento do exercício, por força do art.35, inciso II "
                              "da Lei 4.320/64."))
        .setName(Anexo6Report::kNoteMemo)
        .setFont(6)
        .setWordWrap();
    AnnexReportSetup::addSignatureRegions(summary, kWidth);
    AnnexReportSetup::addNoteRegion(summary, kWidth);
}

// The national layout has eight sections, in printed order. The cumulative period text is computed
// once and shared by the revenue, interest and adjustment sections. In the expense section, the
// span covers columns 5 and 6, the two unprocessed remainders that follow the three-line processed
// column.
QList<Section> nationalSections(int b, int year)
{
    const QString cumulative = Anexo6Report::cumulative(b, year);
    return {
        { T::kReceita, { QStringLiteral("RECEITAS PRIMÁRIAS") },
            { { QStringLiteral("DOT_ATUAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("ATUALIZADA") }, {} },
                { QStringLiteral("PERIODO"), { QStringLiteral("RECEITAS REALIZADAS (a)"), cumulative },
                    Anexo6Report::kCumulative } },
            {} },
        { T::kDespesa, { QStringLiteral("DESPESAS PRIMÁRIAS") },
            { { QStringLiteral("DOT_ATUAL"), { QStringLiteral("DOTAÇÃO"), QStringLiteral("ATUALIZADA") }, {} },
                { QStringLiteral("DEMP_ACUMULADA"), { QStringLiteral("DESPESAS "), QStringLiteral("EMPENHADAS") }, {} },
                { QStringLiteral("DLIQ_ACUMULADA"), { QStringLiteral("DESPESAS "), QStringLiteral("LIQUIDADAS") }, {} },
                { QStringLiteral("DPAG_ACUMULADA"), { QStringLiteral("DESPESAS "), QStringLiteral("PAGAS (a)") }, {} },
                { QStringLiteral("RP_PROCESSADO_PAGO"),
                    { QStringLiteral("RESTOS A PAGAR"), QStringLiteral("PROCESSADOS"), QStringLiteral("PAGOS (b)") }, {} },
                { QStringLiteral("RP_NAO_PROCESSADO_LIQUIDADO"), { QStringLiteral("LIQUIDADOS") }, {} },
                { QStringLiteral("RP_NAO_PROCESSADO_PAGOS"), { QStringLiteral("PAGOS (c)") }, {} } },
            { { QStringLiteral("RESTOS A PAGAR NÃO PROCESSADOS"), 5, 6 } } },
        { T::kMetaPrimaria, { QStringLiteral("META FISCAL PARA O RESULTADO PRIMÁRIO") },
            { { QStringLiteral("VALOR"), { QStringLiteral("VALOR CORRENTE") }, {} } }, {} },
        { T::kJurosNominais, { QStringLiteral("JUROS NOMINAIS") },
            { { QStringLiteral("SALDO_BIM"), { cumulative, QStringLiteral("VALOR INCORRIDO") }, {} } }, {} },
        { T::kMetaNominal, { QStringLiteral("META FISCAL PARA O RESULTADO NOMINAL") },
            { { QStringLiteral("VALOR"), { QStringLiteral("VALOR CORRENTE") }, {} } }, {} },
        { T::kCalculoNominal, { QStringLiteral("CÁLCULO DO RESULTADO NOMINAL"), QStringLiteral("ABAIXO DA LINHA") },
            { { QStringLiteral("SALDO_ANT"), { Anexo6Report::yearEnd(year) }, Anexo6Report::kYearEnd },
                { QStringLiteral("SALDO_BIM"), { Anexo6Report::upToBimester(b, year) }, Anexo6Report::kUpToBimester } },
            { { QStringLiteral("SALDO"), 0, 1 } } },
        { T::kAjusteMetodologico, { QStringLiteral("AJUSTE METODOLÓGICO") },
            { { QStringLiteral("SALDO_BIM"), { cumulative }, Anexo6Report::kCumulative } }, {} },
        { T::kInfAdicional, { QStringLiteral("INFORMAÇÕES ADICIONAIS") },
            { { QStringLiteral("SALDO_ANT"), { QStringLiteral("PREVISÃO ORÇAMENTÁRIA") }, {} } }, {} },
    };
}

// The São Paulo layout has six sections, with the nominal calculation placed before interest. Its
// three calculation columns set periodLine 0, so the period text on the first line is named, not
// the letter suffix on the second line.
QList<Section> saoPauloSections(int b, int year)
{
    return {
        { T::kReceita, { QStringLiteral("RECEITAS FISCAIS") },
            { { QStringLiteral("VALOR"), { QStringLiteral("PREVISÃO ANUAL"), QStringLiteral("INICIAL") }, {} },
                { QStringLiteral("DOT_ATUAL"), { QStringLiteral("PREVISÃO ANUAL"), QStringLiteral("ATUALIZADA") }, {} },
                { QStringLiteral("PERIODO"), { QStringLiteral("RECEITAS REALIZADAS"), QStringLiteral("ATÉ O BIMESTRE") },
                    {} } },
            {} },
        { T::kDespesa, { QStringLiteral("DESPESAS FISCAIS") },
            { { QStringLiteral("VALOR"), { QStringLiteral("DOTAÇÃO ANUAL"), QStringLiteral("INICIAL") }, {} },
                { QStringLiteral("DOT_ATUAL"), { QStringLiteral("DOTAÇÃO ANUAL"), QStringLiteral("ATUALIZADA") }, {} },
                { QStringLiteral("PERIODO"), { QStringLiteral("DESPESAS LIQUIDADAS"), QStringLiteral("ATÉ O BIMESTRE") },
                    {} } },
            {} },
        { T::kMetaPrimaria, { QStringLiteral("DISCRIMINAÇÃO DA META FISCAL PARA O RESULTADO PRIMÁRIO") },
            { { QStringLiteral("VALOR"), { Anexo6Report::cumulative(b, year) }, Anexo6Report::kCumulative } }, {} },
        { T::kCalculoNominal, { QStringLiteral("ESPECIFICAÇÃO") },
            { { QStringLiteral("SALDO_ANT"), { Anexo6Report::yearEnd(year).chopped(4), QStringLiteral(" (a)") },
                  Anexo6Report::kYearEnd, 0 },
                { QStringLiteral("VALOR"), { Anexo6Report::previousBimester(b, year), QStringLiteral(" (b)") },
                    Anexo6Report::kPreviousBimester, 0 },
                { QStringLiteral("SALDO_BIM"), { Anexo6Report::currentBimester(b, year), QStringLiteral(" (c)") },
                    Anexo6Report::kCurrentBimester, 0 } },
            {} },
        { T::kJurosNominais, { QStringLiteral("ESPECIFICAÇÃO") },
            { { QStringLiteral("SALDO_ANT"), { QStringLiteral("No Bimestre"), QStringLiteral(" (c-b)") }, {} },
                { QStringLiteral("SALDO_BIM"), { AnnexPeriodText::januaryTo(2 * b), QStringLiteral("(c-a)") }, {} } },
            { { QStringLiteral("PERÍODO DE REFERÊNCIA"), 0, 1 } } },
        { T::kMetaNominal, { QStringLiteral("DISCRIMINAÇÃO DA META FISCAL PARA O RESULTADO NOMINAL") },
            { { QStringLiteral("VALOR"), { QStringLiteral("VALOR") }, {} } }, {} },
    };
}

// Thin wrapper so that the period helpers below stay short.
QString abbreviation(int month)
{
    return AnnexPeriodText::monthAbbreviation(month);
}

} // namespace

// Spans January to the bimester's last month, then adds "/" and the year. For example, bimester 3
// calls januaryTo(6).
QString Anexo6Report::cumulative(int bimester, int year)
{
    return AnnexPeriodText::januaryTo(2 * bimester) + u'/' + QString::number(year);
}

// The year-end before the given year. The " (a)" suffix is part of the text.
QString Anexo6Report::yearEnd(int year)
{
    return QStringLiteral("Em 31/Dez/%1 (a)").arg(year - 1);
}

QString Anexo6Report::upToBimester(int bimester, int year)
{
    return cumulative(bimester, year) + QStringLiteral(" (b)");
}

// A bimester's two months. For example, bimester 3 gives months 5 and 6 of the same year.
QString Anexo6Report::currentBimester(int bimester, int year)
{
    return QStringLiteral("%1 a %2/%3").arg(abbreviation(2 * bimester - 1), abbreviation(2 * bimester)).arg(year);
}

QString Anexo6Report::previousBimester(int bimester, int year)
{
    // The first bimester wraps to months 11 and 12 of the year before. Otherwise, bimester 3 gives
    // months 3 and 4. Values outside 1–6 are not checked.
    if (bimester == 1)
        return QStringLiteral("%1 a %2/%3").arg(abbreviation(11), abbreviation(12)).arg(year - 1);
    return QStringLiteral("%1 a %2/%3").arg(abbreviation(2 * bimester - 3), abbreviation(2 * bimester - 2)).arg(year);
}

Report Anexo6Report::build(const Input &input)
{
    Report report(input.saoPaulo ? QStringLiteral("RelTessal") : QStringLiteral("Relatorio"));
    report.page = ReportPageSetup::a4Landscape({ 4.5, 2.5, 2.5, 2.5 });
    addHeader(report, input.saoPaulo);

    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, false);

    // The main detail band prints nothing. All content comes from the sub-reports placed in the
    // summary band.
    report.detail.height = 0;
    const QList<Section> sections = input.saoPaulo ? saoPauloSections(input.bimester, input.year)
                                                   : nationalSections(input.bimester, input.year);
    SubReport *last = nullptr;
    for (const Section &s : sections) {
        // Each section's data source is looked up by its name in input.sections.
        SubReport &sub = addSection(report.summary, s, input.sections.value(s.name));
        // Only the expense section gets an errata region, below its closing rule.
        if (s.name == T::kDespesa)
            AnnexReportSetup::addErrataRegion(sub.summary, kWidth);
        last = &sub;
    }
    // Both section lists are non-empty, so last points at the final section's sub-report here.
    addClosing(*last);
    return report;
}

} // namespace vqt

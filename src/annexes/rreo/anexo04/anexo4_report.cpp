// Layout of the RREO annex 4 statement.
#include "annexes/rreo/anexo04/anexo4_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using Catalogue = Anexo4Catalogue;
using Model = Anexo4Report::Model;

// Millimetres inside the margins of an A4 landscape page (284.3 wide).
constexpr double kWidth = 284.3;
// Every value column takes this width, and addSection gives the description what is left of
// kWidth; the pre-2021 expense section's eight columns use 200 mm and leave 84.3 for
// ESPECIFICAÇÃO, while the two asset columns leave 234.3.
constexpr double kColumnWidth = 25;
// addHeader ends its last line at 28 mm: in both layouts the period line lands at 19.5 and the
// annex caption at 24.5, 3.5 tall.
constexpr double kHeaderHeight = 36;
constexpr double kRowHeight = 3.6;
constexpr double kTitleHeight = 4.2;
// Holds the two heading lines of a value column: the first at 0.3 and the second at 3.4 + 0.3,
// each 3.3 tall, so they end at 7.0 and the closing rule sits at 7.2.
constexpr double kHeadingHeight = 7.2;

// Picks the captions of heading() and the column list of columnsOf() for a section.
enum class Kind { Revenue, Expense, Contribution, Reserve, Assets };

// One sub-report of the statement; `table` is both the key looked up in the input's tables and the
// prefix of its element names, and `visible = false` keeps the sub-report built but hidden.
struct Section
{
    QString table;
    QStringList titles;
    Kind kind;
    QStringList columns;
    bool visible = true;
};

// The bimester becomes its last month: bimester 3 asks januaryTo for month 6, followed by a space
// and the year.
QString upTo(int bimester, int year)
{
    return AnnexPeriodText::januaryTo(2 * bimester) + u' ' + QString::number(year);
}

// The two heading lines of a value column.
QStringList heading(Model model, Kind kind, const QString &column, int year, int bimester)
{
    // Only the Relatorio model, which modelFor picks for years up to 2020, prints a period span
    // under the realized columns; the later models print "Até o Bimestre".
    const bool to2020 = model == Model::Relatorio;
    const QString untilNow = QStringLiteral("Até o Bimestre");
    // DOT_INICIAL reads "PREVISÃO ORÇAMENTÁRIA" for the reserve, "PREVISÃO INICIAL" for revenue
    // and "DOTAÇÃO INICIAL" for every other kind.
    if (column == QLatin1String("DOT_INICIAL")) {
        if (kind == Kind::Reserve)
            return { QStringLiteral("PREVISÃO"), QStringLiteral("ORÇAMENTÁRIA") };
        return { kind == Kind::Revenue ? QStringLiteral("PREVISÃO") : QStringLiteral("DOTAÇÃO"),
            QStringLiteral("INICIAL") };
    }
    if (column == QLatin1String("DOT_ATUAL"))
        return { kind == Kind::Revenue ? QStringLiteral("PREVISÃO") : QStringLiteral("DOTAÇÃO"),
            QStringLiteral("ATUALIZADA") };
    if (column == QLatin1String("DOT_PREV"))
        return { QStringLiteral("PREVISÃO"), untilNow };
    // Among the kinds that columnsOf gives ACUMULADA, the last branch here is reached only by
    // contributions.
    if (column == QLatin1String("ACUMULADA")) {
        if (kind == Kind::Revenue)
            return { QStringLiteral("RECEITAS REALIZADAS"), to2020 ? upTo(bimester, year) : untilNow };
        if (kind == Kind::Assets)
            return { QStringLiteral("PERÍODO DE REFERÊNCIA"), to2020 ? QStringLiteral("Em %1").arg(year) : untilNow };
        return { QStringLiteral("APORTES REALIZADOS"), untilNow };
    }
    // Only Relatorio's revenue and asset sections carry this column; for year 2020 and bimester 2
    // revenue reads upTo(2, 2019).
    if (column == QLatin1String("ACUMULADA_ANT")) {
        if (kind == Kind::Assets)
            return { QStringLiteral("EXERCÍCIO ANTERIOR"), QStringLiteral("Em %1").arg(year - 1) };
        return { QStringLiteral("RECEITAS REALIZADAS"), upTo(bimester, year - 1) };
    }
    // The prefix test also takes the "_ANT" variant, which shifts the span back one year:
    // DEMP_ACUMULADA_ANT at bimester 6 of 2020 gives upTo(6, 2019).
    if (column.startsWith(QLatin1String("DEMP_ACUMULADA")))
        return { QStringLiteral("DESPESAS EMPENHADAS"),
            !to2020 ? untilNow : upTo(bimester, column.endsWith(QLatin1String("_ANT")) ? year - 1 : year) };
    if (column.startsWith(QLatin1String("DLIQ_ACUMULADA")))
        return { QStringLiteral("DESPESAS LIQUIDADAS"),
            !to2020 ? untilNow : upTo(bimester, column.endsWith(QLatin1String("_ANT")) ? year - 1 : year) };
    if (column == QLatin1String("DPAG_ACUMULADA"))
        return { QStringLiteral("DESPESAS PAGAS"), untilNow };
    // The "_ANT" suffix turns "Em 2020" into "Em 2019" for the previous exercise's column.
    if (column.startsWith(QLatin1String("RP_NAO_PROCESSADO")))
        return { QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS"),
            QStringLiteral("Em %1").arg(column.endsWith(QLatin1String("_ANT")) ? year - 1 : year) };
    // An unknown column prints its own name on the first line and nothing on the second.
    return { column, {} };
}

// The returned names are at once the data-set fields the detail row reads and the keys heading()
// matches.
QStringList columnsOf(Model model, Kind kind)
{
    if (model == Model::Relatorio) {
        switch (kind) {
        case Kind::Revenue:
            return { "DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "ACUMULADA_ANT" };
        case Kind::Expense:
            return { "DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "DEMP_ACUMULADA_ANT", "DLIQ_ACUMULADA",
                "DLIQ_ACUMULADA_ANT", "RP_NAO_PROCESSADO", "RP_NAO_PROCESSADO_ANT" };
        case Kind::Assets:
            return { "ACUMULADA", "ACUMULADA_ANT" };
        default:
            break;
        }
    } else if (model == Model::Relatorio2022Tessal) {
        // Any kind but revenue gets the expense columns, since this model's sections hold only
        // those two kinds.
        if (kind == Kind::Revenue)
            return { "DOT_INICIAL", "DOT_ATUAL", "DOT_PREV", "ACUMULADA" };
        return { "DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA" };
    } else {
        switch (kind) {
        case Kind::Revenue:
            return { "DOT_ATUAL", "ACUMULADA" };
        case Kind::Expense:
            return { "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "RP_NAO_PROCESSADO" };
        default:
            break;
        }
    }
    // Reached by the reserve and contribution sections of every model but the SP one, so the
    // reserve always shows one DOT_INICIAL column and contributions one ACUMULADA.
    return { kind == Kind::Reserve ? "DOT_INICIAL" : "ACUMULADA" };
}

// The columns come from the model and kind, and the section starts visible.
Section section(Model model, const char *table, QStringList titles, Kind kind)
{
    return { QString::fromLatin1(table), std::move(titles), kind, columnsOf(model, kind) };
}

// The list order is the print order; the same table name may carry different titles from one model
// to another.
QList<Section> sectionsOf(Model model, int year)
{
    using K = Kind;
    switch (model) {
    // Eleven sections; indices 9 and 10 are the administration's revenue and expense.
    case Model::Relatorio: {
        QList<Section> s {
            section(model, "cdsReceita", { "RECEITAS PREVIDENCIÁRIAS - RPPS", "PLANO PREVIDENCIÁRIO" }, K::Revenue),
            section(model, "cdsDespesa", { "DESPESAS PREVIDENCIÁRIAS - RPPS" }, K::Expense),
            section(model, "cdsAportes", { "APORTES DE RECURSOS PARA O PLANO PREVIDENCIÁRIO" }, K::Contribution),
            section(model, "cdsRPPS", { "RESERVA ORÇAMENTÁRIA DO RPPS" }, K::Reserve),
            section(model, "cdsDireitos_RPPS", { "BENS E DIREITOS DO RPPS" }, K::Assets),
            section(model, "cdsReceitaFIN", { "RECEITAS PREVIDENCIÁRIAS - RPPS", "PLANO FINANCEIRO" }, K::Revenue),
            section(model, "cdsDespesaFIN", { "DESPESAS PREVIDENCIÁRIAS - RPPS" }, K::Expense),
            section(model, "cdsRPPS_ANT", { "RECURSOS RPPS ARRECADADOS EM EXERCÍCIOS ANTERIORES" }, K::Reserve),
            section(model, "cdsAportesFIN", { "APORTES DE RECURSOS PARA O PLANO FINANCEIRO" }, K::Contribution),
            section(model, "cdsReceitaTotal", { "RECEITAS DA ADMINISTRAÇÃO - RPPS" }, K::Revenue),
            section(model, "cdsDespesaTotal", { "DESPESAS DA ADMINISTRAÇÃO - RPPS" }, K::Expense),
        };
        // The administration's block is printed from 2020.
        s[9].visible = s[10].visible = year >= 2020;
        // Since this model serves years up to 2020, only 2020 shows the last two sections; 2019
        // builds them hidden.
        return s;
    }
    // Both models share nine sections; 2022 adds the repartition fund's assets after
    // cdsAportesFIN, giving 15 sections against 2021's 14.
    case Model::Relatorio2021:
    case Model::Relatorio2022: {
        QList<Section> s {
            section(model, "cdsReceita", { "RECEITAS PREVIDENCIÁRIAS - RPPS (FUNDO EM CAPITALIZAÇÃO)" }, K::Revenue),
            section(model, "cdsDespesa", { "DESPESAS PREVIDENCIÁRIAS - RPPS (FUNDO EM CAPITALIZAÇÃO)" }, K::Expense),
            section(model, "cdsAportes", { "APORTES DE RECURSOS PARA O FUNDO EM CAPITALIZAÇÃO DO RPPS" },
                K::Contribution),
            section(model, "cdsRPPS", { "RESERVA ORÇAMENTÁRIA DO RPPS" }, K::Reserve),
            section(model, "cdsDireitos_RPPS", { "BENS E DIREITOS DO RPPS (FUNDO EM CAPITALIZAÇÃO)" }, K::Assets),
            section(model, "cdsReceitaFIN", { "RECEITAS PREVIDENCIÁRIAS - RPPS (FUNDO EM REPARTIÇÃO)" }, K::Revenue),
            section(model, "cdsDespesaFIN", { "DESPESAS PREVIDENCIÁRIAS - RPPS (FUNDO EM REPARTIÇÃO)" }, K::Expense),
            section(model, "cdsRPPS_ANT", { "RECURSOS RPPS ARRECADADOS EM EXERCÍCIOS ANTERIORES" }, K::Reserve),
            section(model, "cdsAportesFIN", { "APORTES DE RECURSOS PARA O FUNDO EM REPARTIÇÃO DO RPPS" },
                K::Contribution),
        };
        if (model == Model::Relatorio2022)
            s << section(model, "cdsDireitoFIN", { "BENS E DIREITOS DO RPPS (FUNDO EM REPARTIÇÃO)" }, K::Assets);
        s << section(model, "cdsReceitaTotal", { "RECEITAS DA ADMINISTRAÇÃO - RPPS" }, K::Revenue)
          << section(model, "cdsDespesaTotal", { "DESPESAS DA ADMINISTRAÇÃO - RPPS" }, K::Expense)
          << section(model, "CDSReceitaTesouro", { "RECEITAS PREVIDENCIÁRIAS (BENEFÍCIOS MANTIDOS PELO TESOURO)" },
                 K::Revenue)
          << section(model, "CDSDespesaTesouro", { "DESPESAS PREVIDENCIÁRIAS (BENEFÍCIOS MANTIDOS PELO TESOURO)" },
                 K::Expense)
          << section(model, "cdsDireitos_RPPS_Administracao", { "BENS E DIREITOS DO RPPS - ADMINISTRAÇÃO DO RPPS" },
                 K::Assets);
        return s;
    }
    // Two sections only, with expense printed before revenue.
    case Model::Relatorio2022Tessal:
        return { section(model, "cdsDespesa", { "DESPESAS PREVIDENCIÁRIAS" }, K::Expense),
            section(model, "cdsReceita", { "RECEITAS PREVIDENCIÁRIAS" }, K::Revenue) };
    }
    // Not reached for any listed model; an empty list would leave the summary with no sub-reports.
    return {};
}

// Returns the label so callers can chain further settings.
ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = false)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

// Fills the page header, advancing `top` line by line.
void addHeader(Report &report, Model model)
{
    ReportBand &h = report.pageHeader;
    h.height = kHeaderHeight;
    AnnexReportSetup::addCoatOfArms(h, QRectF(0, 0, 18, 18));
    h.addSystem(QRectF(kWidth - 40, 0, 40, 4), ReportSystemValue::PageNOfM).setFont(6).setAlignment(ReportAlignment::Right);
    const QStringList titles = { QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"),
        QStringLiteral("DEMONSTRATIVOS DAS RECEITAS E DESPESAS PREVIDENCIÁRIAS"),
        QStringLiteral("DO REGIME PRÓPRIO DOS SERVIDORES PÚBLICOS") };
    double top = 0;
    // The first statement names the entity in its first title line; the later ones print it
    // above the titles.
    h.addVariable(QRectF(20, top, kWidth - 60, 6), AnnexReportSetup::kEntity)
        .setFont(12, true)
        .setAlignment(ReportAlignment::Center);
    top += 6;
    // Relatorio skips the first title line; the other models print all three, and in each the
    // second line (i == 1) is bold.
    for (int i = model == Model::Relatorio ? 1 : 0; i < titles.size(); ++i) {
        centred(h, QRectF(20, top, kWidth - 40, 4.5), titles.at(i), 9, i == 1);
        top += 4.5;
    }
    // Restores the skipped 4.5 mm, so the period line sits at 19.5 in every model (6 + 2 × 4.5 +
    // 4.5, or 6 + 3 × 4.5).
    if (model == Model::Relatorio)
        top += 4.5;
    // The period and unit variables are named after their variables so they can be found by name.
    h.addVariable(QRectF(0, top, kWidth, 4), AnnexReportSetup::kPeriod)
        .setName(AnnexReportSetup::kPeriod)
        .setFont(8)
        .setAlignment(ReportAlignment::Center);
    top += 5;
    h.addLabel(QRectF(0, top, 120, 3.5), QStringLiteral("RREO – ANEXO 4 (LRF, art. 53, inciso II)")).setFont(7);
    h.addVariable(QRectF(kWidth - 60, top, 60, 3.5), AnnexReportSetup::kUnit)
        .setName(AnnexReportSetup::kUnit)
        .setFont(7)
        .setAlignment(ReportAlignment::Right);
}

// Adds one sub-report bound to the section's table, with a title band of titles and column
// headings, a detail row per record and a closing rule.
void addSection(ReportBand &band, const Section &s, const Anexo4Report::Input &input)
{
    SubReport &sub = band.addSubReport(s.table, input.tables.value(s.table));
    sub.visible = s.visible;
    const double columnWidth = kColumnWidth;
    // With four revenue columns the values start at 284.3 − 100 = 184.3.
    const double valuesLeft = kWidth - columnWidth * s.columns.size();

    ReportBand &title = sub.title;
    // Titles start 2 mm down: two titles put the rule at 10.4, the heading lines from 10.7, the
    // lower rule at 17.6 and the band height at 18.1.
    double top = 2;
    for (const QString &t : s.titles) {
        title.addLabel(QRectF(0, top, kWidth, kTitleHeight), t).setFont(7.5, true);
        top += kTitleHeight;
    }
    title.addLine(QRectF(0, top, kWidth, 0));
    title.addLabel(QRectF(0.5, top + 2, valuesLeft - 1, 3.2), QStringLiteral("ESPECIFICAÇÃO")).setFont(6.5, true);
    for (int c = 0; c < s.columns.size(); ++c) {
        const QStringList lines = heading(input.model, s.kind, s.columns.at(c), input.year, input.bimester);
        const QRectF rect(valuesLeft + c * columnWidth, top + 0.3, columnWidth, 3.3);
        // The first heading line is named through columnHeading so it can be reached per table and
        // column; it wraps when the caption outgrows 25 mm.
        title.addLabel(rect, lines.value(0))
            .setName(Anexo4Report::columnHeading(s.table, s.columns.at(c)))
            .setFont(5.5, true)
            .setAlignment(ReportAlignment::Center)
            .setWordWrap();
        // The second heading line reuses the same rectangle moved 3.4 mm down.
        centred(title, rect.translated(0, 3.4), lines.value(1), 5.5, true);
    }
    title.addLine(QRectF(0, top + kHeadingHeight, kWidth, 0));
    title.height = top + kHeadingHeight + 0.5;

    ReportBand &d = sub.detail;
    d.height = kRowHeight;
    // Element names carry the table prefix because the same column names repeat across sections of
    // one report.
    d.addField(QRectF(0.5, 0.3, valuesLeft - 1, 3), QStringLiteral("DESCRICAO"))
        .setName(s.table + QStringLiteral("_DESCRICAO"))
        .setFont(6)
        .setWordWrap();
    // Each value field is 0.5 mm narrower than its column, leaving a gap before the next, and is
    // printed with the input's amount format.
    for (int c = 0; c < s.columns.size(); ++c)
        d.addField(QRectF(valuesLeft + c * columnWidth, 0.3, columnWidth - 0.5, 3), s.columns.at(c), input.amountFormat)
            .setName(s.table + u'_' + s.columns.at(c))
            .setFont(6)
            .setAlignment(ReportAlignment::Right);
    // The summary band only draws the rule that closes the section.
    sub.summary.height = 1;
    sub.summary.addLine(QRectF(0, 0.3, kWidth, 0));
}

} // namespace

// The year tests come first, so SP matters only from 2022 on: SP in 2021 still gets Relatorio2021,
// while SP in 2023 without the national layout gets the SP model.
Anexo4Report::Model Anexo4Report::modelFor(int year, bool nationalLayout, const QString &state)
{
    if (year <= 2020)
        return Model::Relatorio;
    if (year == 2021)
        return Model::Relatorio2021;
    if (!nationalLayout && state == QLatin1String("SP"))
        return Model::Relatorio2022Tessal;
    return Model::Relatorio2022;
}

// The name given to the Report built by build().
QString Anexo4Report::modelName(Model model)
{
    switch (model) {
    case Model::Relatorio:
        return QStringLiteral("Relatorio");
    case Model::Relatorio2021:
        return QStringLiteral("relatorio_2021");
    case Model::Relatorio2022:
        return QStringLiteral("relatorio_2022");
    case Model::Relatorio2022Tessal:
        return QStringLiteral("relatorio_2022_Tessal");
    }
    // Not reached for any listed model.
    return {};
}

// Built once on first call; it holds the same fifteen table names as the 2022 model's sections,
// each paired with a catalogue entry and the letter "P" or "F".
const QList<Anexo4Report::Table> &Anexo4Report::tables()
{
    static const QList<Table> list = {
        { QStringLiteral("cdsReceita"), Catalogue::kReceita, QStringLiteral("P"), true, 0 },
        { QStringLiteral("cdsDespesa"), Catalogue::kDespesa, QStringLiteral("P"), true, 0 },
        { QStringLiteral("cdsRPPS"), Catalogue::kRppsOrc, QStringLiteral("P"), false, 0 },
        { QStringLiteral("cdsRPPS_ANT"), Catalogue::kRppsAnt, QStringLiteral("P"), false, 0 },
        { QStringLiteral("cdsAportes"), Catalogue::kAporte, QStringLiteral("P"), false, 0 },
        { QStringLiteral("cdsDireitos_RPPS"), Catalogue::kDireitoRpps, QStringLiteral("P"), false, 0 },
        { QStringLiteral("cdsDespesaFIN"), Catalogue::kDespesa, QStringLiteral("F"), true, 0 },
        { QStringLiteral("cdsReceitaFIN"), Catalogue::kReceita, QStringLiteral("F"), true, 0 },
        { QStringLiteral("cdsAportesFIN"), Catalogue::kAporte, QStringLiteral("F"), false, 0 },
        { QStringLiteral("cdsReceitaTotal"), Catalogue::kRecAdm, QStringLiteral("F"), false, 2020 },
        { QStringLiteral("cdsDespesaTotal"), Catalogue::kDespAdm, QStringLiteral("F"), false, 2020 },
        { QStringLiteral("CDSReceitaTesouro"), Catalogue::kRecPrevTes, QStringLiteral("P"), false, 2021 },
        { QStringLiteral("CDSDespesaTesouro"), Catalogue::kDespPrevTes, QStringLiteral("P"), false, 2021 },
        { QStringLiteral("cdsDireitoFIN"), Catalogue::kDireitoRpps, QStringLiteral("F"), false, 2022 },
        { QStringLiteral("cdsDireitos_RPPS_Administracao"), Catalogue::kDireitoAdm, QStringLiteral("F"), false, 2022 },
    };
    return list;
}

// Four lines, printed by build() one per 3.5 mm row in the static-note region.
const QStringList &Anexo4Report::staticNote()
{
    static const QStringList lines = {
        QStringLiteral("Nota: Durante o exercício, somente as despesas liquidadas são consideradas executadas. No "
                       "encerramento do exercício, as despesas não liquidadas inscritas em restos a pagar processados "
                       "são também consideradas executadas. "),
        QStringLiteral("Dessa forma, para maior transparência, as despesas executadas estão segregadas em:"),
        QStringLiteral(". a) Despesas liquidadas, consideradas aquelas em que houve a entrega do material ou "
                       "serviço, nos termos do art. 63 da Lei 4.320/64;"),
        QStringLiteral(". b) Despesas empenhadas mas não liquidadas, inscritas em Restos a Pagar processados, "
                       "consideradas liquidadas no encerramento do exercício, por força do art.35, inciso II da Lei "
                       "4.320/64."),
    };
    return lines;
}

// Header first, then every section into the summary band, then the static note, note and signature
// regions after them, then the footer.
Report Anexo4Report::build(const Input &input)
{
    Report report(modelName(input.model));
    report.page = ReportPageSetup::a4Landscape({ 6.35, 6.35, 6.35, 6.35 });
    addHeader(report, input.model);

    ReportBand &summary = report.summary;
    // Starts at zero; the sub-reports added below carry their own band heights.
    summary.height = 0;
    for (const Section &s : sectionsOf(input.model, input.year))
        addSection(summary, s, input);

    // Four 3.5 mm lines from top 2 end at 16, within the 17 mm region.
    ReportBand &note = summary.addRegion(kStaticNote, 4 * 3.5 + 3);
    double top = 2;
    for (const QString &line : staticNote()) {
        note.addLabel(QRectF(0, top, kWidth, 3.5), line).setFont(6).setWordWrap();
        top += 3.5;
    }
    AnnexReportSetup::addNoteRegion(summary, kWidth);
    AnnexReportSetup::addSignatureRegions(summary, kWidth, { 5 });

    ReportBand &footer = report.pageFooter;
    // The footer's rule sits at 0.5 mm, above the texts and errata region added below it.
    footer.height = 8;
    footer.addLine(QRectF(0, 0.5, kWidth, 0));
    AnnexReportSetup::addFooterTexts(footer, 1, kWidth);
    AnnexReportSetup::addErrataRegion(footer, kWidth);
    return report;
}

} // namespace vqt

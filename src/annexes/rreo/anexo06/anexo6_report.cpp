// Layouts of the RREO annex 6 statements.
#include "annexes/rreo/anexo06/anexo6_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo06/anexo6_table.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the margins of an A4 landscape page (297 - 4.5 - 2.5).
constexpr double kWidth = 290;

using T = Anexo6Table;
using Section = AnnexReportSection;

// Columns share 190 mm (kWidth - 100) when a section has five or more of them, and are otherwise
// 42 mm each. For example, the national DESPESA section's seven columns get 190 / 7 ≈ 27.14 mm
// each, and RECEITA's two get 42 mm each.
AnnexReportSectionStyle sectionStyle()
{
    AnnexReportSectionStyle style;
    style.width = kWidth;
    style.format = AnnexReportUnit::twoDecimals();
    style.columnWidth = [](int n) { return n >= 5 ? (kWidth - 100) / n : 42; };
    return style;
}

// The three caption lines are the same for both layouts. Only the legal reference differs: LDB
// art. 72 for São Paulo and LRF art. 53 otherwise. It is printed in a label named
// REFERENCIA_ANEXO.
AnnexReportHeader header(bool saoPaulo)
{
    AnnexReportHeader h;
    h.width = kWidth;
    h.captions = { { QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 7, 4.5, 9, false },
        { QStringLiteral("DEMONSTRATIVO DOS RESULTADOS PRIMÁRIO E NOMINAL"), 11.5, 4.5, 9, true },
        { QStringLiteral("ORÇAMENTO FISCAL E DA SEGURIDADE SOCIAL"), 16, 5, 11, false } };
    h.reference
        = saoPaulo ? QStringLiteral("RREO – Anexo 6 (LDB, Art. 72)") : QStringLiteral("RREO - ANEXO 6 (LRF, art 53, inciso III)");
    h.referenceName = QStringLiteral("REFERENCIA_ANEXO");
    return h;
}

// The fixed note, the signature regions and the explanatory note, after the last section.
void addClosing(SubReport &last)
{
    ReportBand &summary = last.summary;
    // The band is 16 mm high to hold the 14 mm note, which starts 1.5 mm down.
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
    // The signature and note regions go into the same summary band as the fixed note, so they
    // print only once, after the last section.
    AnnexReportSetup::addSignatureRegions(summary, kWidth);
    AnnexReportSetup::addNoteRegion(summary, kWidth);
}

// Each section gives its name, its title lines and its value columns as field, heading lines and
// heading-label name. The last part pairs a group heading with the first and last column positions
// it spans, counted from 0. Positions 5 and 6 of DESPESA are the two unprocessed restos a pagar
// columns.
QList<Section> nationalSections(int b, int year)
{
    // This is computed once and reused in the RECEITA, JUROS_NOMINAIS and AJUSTE_METODOLOGICO
    // headings. Bimester 2 of 2021 gives januaryTo(4) + "/2021".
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

// São Paulo prints six sections, with CALCULO_NOMINAL before JUROS_NOMINAIS, and has no
// AJUSTE_METODOLOGICO or INF_ADICIONAL. JUROS_NOMINAIS headings use januaryTo(2 * b) without a
// year.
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

// A shorthand for AnnexPeriodText::monthAbbreviation, used only by the bimester headings below.
QString abbreviation(int month)
{
    return AnnexPeriodText::monthAbbreviation(month);
}

} // namespace

// Bimester b ends in month 2b, so bimester 3 of 2021 gives januaryTo(6) followed by "/2021".
QString Anexo6Report::cumulative(int bimester, int year)
{
    return AnnexPeriodText::januaryTo(2 * bimester) + u'/' + QString::number(year);
}

QString Anexo6Report::yearEnd(int year)
{
    // The opening balance is that of 31 December of the previous year: for 2021 this gives "Em
    // 31/Dez/2020 (a)".
    return QStringLiteral("Em 31/Dez/%1 (a)").arg(year - 1);
}

QString Anexo6Report::upToBimester(int bimester, int year)
{
    return cumulative(bimester, year) + QStringLiteral(" (b)");
}

QString Anexo6Report::currentBimester(int bimester, int year)
{
    // Bimester b covers months 2b-1 and 2b. For b = 2 of 2021 these are months 3 and 4, followed
    // by "/2021".
    return QStringLiteral("%1 a %2/%3").arg(abbreviation(2 * bimester - 1), abbreviation(2 * bimester)).arg(year);
}

QString Anexo6Report::previousBimester(int bimester, int year)
{
    // Bimester 1 has no earlier bimester in its year, so it wraps to months 11 and 12 of the
    // previous year.
    if (bimester == 1)
        return QStringLiteral("%1 a %2/%3").arg(abbreviation(11), abbreviation(12)).arg(year - 1);
    // For b ≥ 2 the previous bimester covers months 2b-3 and 2b-2. For b = 3 these are months 3
    // and 4.
    return QStringLiteral("%1 a %2/%3").arg(abbreviation(2 * bimester - 3), abbreviation(2 * bimester - 2)).arg(year);
}

Report Anexo6Report::build(const Input &input)
{
    // The report name tells the two layouts apart: RelTessal is São Paulo's and Relatorio is the
    // national one, which RO shares.
    Report report(input.saoPaulo ? QStringLiteral("RelTessal") : QStringLiteral("Relatorio"));
    report.page = ReportPageSetup::a4Landscape({ 4.5, 2.5, 2.5, 2.5 });
    AnnexReportSetup::addPageHeader(report.pageHeader, header(input.saoPaulo));

    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, false);

    // The detail band is empty. All content goes into the summary as one sub-report per section,
    // each stacked below the one before.
    report.detail.height = 0;
    const QList<Section> sections = input.saoPaulo ? saoPauloSections(input.bimester, input.year)
                                                   : nationalSections(input.bimester, input.year);
    const AnnexReportSectionStyle style = sectionStyle();
    SubReport *last = nullptr;
    for (const Section &s : sections) {
        // A section with no entry in input.sections gets an empty shared pointer from value(). The
        // sub-report's name is the section name.
        SubReport &sub = AnnexReportSetup::addSection(report.summary, s, input.sections.value(s.name), style);
        // The errata region is placed only under the DESPESA sub-report.
        if (s.name == T::kDespesa)
            AnnexReportSetup::addErrataRegion(sub.summary, kWidth);
        // The last sub-report is remembered so that the closing note and signatures follow the
        // final section. Both section lists are non-empty, so it is always set before addClosing.
        last = &sub;
    }
    addClosing(*last);
    return report;
}

} // namespace vqt

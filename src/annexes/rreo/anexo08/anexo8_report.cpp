// Layouts of the RREO annex 8 statements.
#include "annexes/rreo/anexo08/anexo8_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo08/anexo8_table.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the margins of an A4 landscape page (297 - 4.5 - 2.5).
constexpr double kWidth = 290;
// Height in millimetres of each footnote line; addClosing sizes the closing band and the footnote
// label from it.
constexpr double kLine = 3.3;

using T = Anexo8Table;
using Column = AnnexReportColumn;
using Section = AnnexReportSection;

// The heading line of a cumulative column (periodName kCumulative, line 1) is rewritten to
// "JAN A ..." when printed.
const QString &upTo()
{
    // Returns the static kCumulative itself. Columns carry it as their periodName only as a
    // marker; build finds the marked columns by comparing with this string and replaces their
    // heading line with the month range.
    return Anexo8Report::kCumulative;
}

// Every section shares one style: the full printable width, the unit's number format, and a column
// width that depends on how many value columns the section has.
AnnexReportSectionStyle sectionStyle(const QString &format)
{
    AnnexReportSectionStyle style;
    style.width = kWidth;
    style.format = format;
    // Five or more value columns share 180 mm (290 - 110): 5 columns get 36 mm each and 7 about
    // 25.7 mm. Fewer than five get a fixed 30 mm, so 4 columns take 120 mm.
    style.columnWidth = [](int n) { return n >= 5 ? (kWidth - 110) / n : 30; };
    return style;
}

// The page header of both layouts: three caption lines and the legal reference over the full 290
// mm width.
AnnexReportHeader header()
{
    AnnexReportHeader h;
    h.width = kWidth;
    h.captions = { { QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 7, 4.5, 9, false },
        { QStringLiteral("DEMONSTRATIVO DAS RECEITAS E DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO - MDE - "
                         "MUNICÍPIOS"),
            11.5, 4.5, 9, true },
        { QStringLiteral("ORÇAMENTO FISCAL E DA SEGURIDADE SOCIAL"), 16, 5, 11, false } };
    h.reference = QStringLiteral("RREO – Anexo 8 (LDB, Art. 72)");
    return h;
}

// Built once on first use. Footnote 2 is split across two entries, so the list holds eight lines
// and the closing band is sized for eight.
const QStringList &footnotes()
{
    static const QStringList lines = {
        QStringLiteral("1) Limites mínimos anuais a serem cumpridos no encerramento do exercício."),
        QStringLiteral("2) Art. 21, § 2º, Lei 11.494/2007: “Até 5% dos recursos recebidos à conta dos Fundos, inclusive "
                       "relativos à complementação da União recebidos nos termos do §1º do art. 6º desta Lei, poderão ser "
                       "utilizados no 1º trimestre do exercício "),
        QStringLiteral("imediatamente subseqüente, mediante abertura de crédito adicional.”"),
        QStringLiteral("3) Caput do artigo 212 da CF/1988"),
        QStringLiteral("4) Os valores referentes à parcela dos Restos a Pagar inscritos sem disponibilidade financeira "
                       "vinculada à educação deverão ser informados somente no RREO do último bimestre do exercício."),
        QStringLiteral("5) Limites mínimos anuais a serem cumpridos no encerramento do exercício, no âmbito de atuação "
                       "prioritária, conforme LDB, art. 11, V."),
        QStringLiteral("6) Nos cinco primeiros bimestres do exercício o acompanhamento poderá ser feito com base na despesa "
                       "empenhada ou na despesa"),
        QStringLiteral("7) Essa coluna poderá ser apresentada somente no último bimestre"),
    };
    return lines;
}

// Only the last section's sub-report gets the closing: signature regions, then the footnotes, then
// the note region, all in its summary band. With eight footnote lines the band is 2 + 8 × 3.3 =
// 28.4 mm high, and the label, starting 1.5 mm down, is 26.4 mm tall.
void addClosing(SubReport &last)
{
    ReportBand &summary = last.summary;
    summary.height = 2 + footnotes().size() * kLine;
    AnnexReportSetup::addSignatureRegions(summary, kWidth);
    summary.addLabel(QRectF(0, 1.5, kWidth, footnotes().size() * kLine), footnotes().join(u'\n'))
        .setName(Anexo8Report::kFootnotes)
        .setFont(6)
        .setWordWrap();
    AnnexReportSetup::addNoteRegion(summary, kWidth);
}

QList<Column> revenue2020(int cumulativeLine = 1)
{
    const QStringList realised = cumulativeLine == 1
        ? QStringList { QStringLiteral("RECEITAS REALIZADAS"), QStringLiteral("Até o Bimestre (b)") }
        : QStringList { QStringLiteral("RECEITAS REALIZADAS"), QStringLiteral("Até o Bimestre"), QStringLiteral("(b)") };
    return { { QStringLiteral("DOT_INICIAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("INICIAL") } },
        { QStringLiteral("DOT_ATUAL"), { QStringLiteral("PREVISÃO"), QStringLiteral("ATUALIZADA (a)") } },
        { QStringLiteral("ACUMULADA"), realised, upTo(), 1 },
        { QStringLiteral("PERC1"), { QStringLiteral("(c) =(b/a)x100 (%)") } } };
}

QList<Column> expense2020()
{
    return { { QStringLiteral("DOT_INICIAL"), { QStringLiteral("DOTAÇÃO"), QStringLiteral("INICIAL") } },
        { QStringLiteral("DOT_ATUAL"), { QStringLiteral("DOTAÇÃO"), QStringLiteral("ATUALIZADA"), QStringLiteral("(d)") } },
        { QStringLiteral("DEMP_ACUMULADA"),
            { QStringLiteral("DESPESAS EMPENHADAS"), QStringLiteral("Até o Bimestre"), QStringLiteral("(e)") }, upTo(), 1 },
        { QStringLiteral("PERC1"), { QStringLiteral("%"), QStringLiteral("(f)=(e/d)x100") } },
        { QStringLiteral("DLIQ_ACUMULADA"),
            { QStringLiteral("DESPESAS LIQUIDADAS"), QStringLiteral("Até o Bimestre"), QStringLiteral("(g)") }, upTo(), 1 },
        { QStringLiteral("PERC2"), { QStringLiteral("%"), QStringLiteral("(h)=(g/d)x100") } },
        { QStringLiteral("RP_NAO_PROCESSADO"),
            { QStringLiteral("INSCRITAS EM"), QStringLiteral("RESTOS A PAGAR"), QStringLiteral("NÃO PROCESSADOS"),
                QStringLiteral("(i)") } } };
}

// A single VALOR column with a one-line caption, "Valor" unless one is given; the 2021 section of
// expense for the limit passes "VALOR".
Column value(const char *caption = "Valor")
{
    return { QStringLiteral("VALOR"), { QString::fromUtf8(caption) } };
}

// Twelve sections, in the order of blocks(false). build pairs section i with input.rows[i], so the
// two lists must change together. `year` only fills the cancelled-commitments caption of RESTOS.
QList<Section> sections2020(int year)
{
    return {
        { T::kReceitaImpostos,
            { QStringLiteral("RECEITAS DO ENSINO"),
                QStringLiteral("RECEITA RESULTANTE DE IMPOSTOS (caput do art. 212 da Constituição)") },
            revenue2020() },
        { T::kReceitaFinanciamento, { QStringLiteral("RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO") }, revenue2020() },
        { T::kReceitaFundeb, { QStringLiteral("FUNDEB"), QStringLiteral("RECEITAS DO FUNDEB") }, revenue2020(2) },
        { T::kDespesaFundeb, { QStringLiteral("DESPESAS DO FUNDEB") }, expense2020() },
        { T::kDeducaoFundeb, { QStringLiteral("DEDUÇÕES PARA FINS DE LIMITE DO FUNDEB") }, { value() } },
        { T::kIndicadorFundeb, { QStringLiteral("INDICADORES DO FUNDEB") }, { value() } },
        { T::kControleRecursos, { QStringLiteral("CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO SUBSEQÜENTE") },
            { value() } },
        { T::kTipicasMde,
            { QStringLiteral("DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO – MDE - CUSTEADAS COM A RECEITA "
                             "RESULTANTE DE IMPOSTOS E RECURSOS DO FUNDEB"),
                QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MDE") },
            expense2020() },
        { T::kDeducaoLimite, { QStringLiteral("DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL") }, { value() } },
        { T::kFinanciamentoEnsino,
            { QStringLiteral("OUTRAS INFORMAÇÕES PARA CONTROLE"),
                QStringLiteral("OUTRAS DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA"),
                QStringLiteral("FINANCIAMENTO DO ENSINO") },
            expense2020() },
        { T::kRestos,
            { QStringLiteral("RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA"),
                QStringLiteral("DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO") },
            { { QStringLiteral("SALDO_BIMESTRE"), { QStringLiteral("SALDO ATÉ O BIMESTRE") } },
                { QStringLiteral("CANCELADO_EXER"), { QStringLiteral("CANCELADO EM '%1' (j)").arg(year) } } } },
        { T::kDispFinanceira, { QStringLiteral("CONTROLE DA DISPONIBILIDADE FINANCEIRA") },
            { { QStringLiteral("FUNDEB"), { QStringLiteral("FUNDEB") } },
                { QStringLiteral("SALARIO_EDUCACAO"), { QStringLiteral("SALÁRIO EDUCAÇÃO") } } } },
    };
}

QList<Column> expense2021()
{
    return { { QStringLiteral("DOT_ATUAL"), { QStringLiteral("DOTAÇÃO"), QStringLiteral("ATUALIZADA"), QStringLiteral("(c)") } },
        { QStringLiteral("DEMP_ACUMULADA"),
            { QStringLiteral("DESPESAS EMPENHADAS"), QStringLiteral("Até o Bimestre"), QStringLiteral("(d)") }, upTo(), 1 },
        { QStringLiteral("DLIQ_ACUMULADA"),
            { QStringLiteral("DESPESAS LIQUIDADAS"), QStringLiteral("Até o Bimestre"), QStringLiteral("(e)") }, upTo(), 1 },
        { QStringLiteral("DPAG_ACUMULADA"),
            { QStringLiteral("DESPESAS PAGAS"), QStringLiteral("Até o Bimestre"), QStringLiteral("(f)") }, upTo(), 1 },
        { QStringLiteral("RP_NAO_PROCESSADO"),
            { QStringLiteral("INSCRITAS EM"), QStringLiteral("RESTOS A PAGAR"), QStringLiteral("NÃO PROCESSADOS"),
                QStringLiteral("(g)") } } };
}

// Two revenue columns. With rewritten false the realised column has no period marker, so its "Até
// o Bimestre (b)" prints as written; the additional revenue section uses this.
QList<Column> revenue2021(bool rewritten = true)
{
    return { { QStringLiteral("DOT_ATUAL"), { QStringLiteral("PREVISÃO ATUALIZADA"), QStringLiteral("(a)") } },
        { QStringLiteral("ACUMULADA"), { QStringLiteral("RECEITAS REALIZADAS"), QStringLiteral("Até o Bimestre (b)") },
            rewritten ? upTo() : QString(), 1 } };
}

// Sixteen sections, in the order of blocks(true), with INDICADOR_FUNDEB_212 appearing twice: once
// for its rows other than 54, and once, named with "_54", for row 54 alone. `bimester` and `year`
// change only headings.
QList<Section> sections2021(int bimester, int year)
{
    // The fund-spending section drops expense2021's first column (the updated allocation) and adds
    // a VALOR column for commitments left unpaid without cash, which gives five columns.
    QList<Column> fundebSpent = expense2021().mid(1);
    fundebSpent << Column { QStringLiteral("VALOR"),
        { QStringLiteral("INSCRITAS EM RESTOS"), QStringLiteral("A PAGAR NÃO PROC."), QStringLiteral("(sem disponibilidade"),
            QStringLiteral("de caixa) (h)") } };
    // The first four months' surplus applied: in bimester 1, only January and February.
    QStringList surplusApplied { QStringLiteral("Valor de Superávit"), QStringLiteral("Aplicado até o 1º"),
        QStringLiteral("Quadrimestre"), QStringLiteral("(s)") };
    // Only in the first bimester does this heading take a fifth line.
    if (bimester == 1)
        surplusApplied << QStringLiteral("Apenas Janeiro e Fevereiro");
    // From 2022 the two last expense blocks are "other expense" and "total".
    const bool titled2022 = year >= 2022;
    // Before 2022 the additional-expense and total sections print the same title; from 2022 each
    // has its own.
    const QStringList additional = titled2022
        ? QStringList { QStringLiteral("OUTRAS DESPESAS COM EDUCAÇÃO ") }
        : QStringList { QStringLiteral("DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA "), QStringLiteral("FINANCIAMENTO DO ENSINO") };
    const QStringList total = titled2022
        ? QStringList { QStringLiteral("TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO ") }
        : additional;
    // Some sections print value columns under captions other than their names. In RESTOS,
    // DOT_INICIAL holds "RP PAGOS", which is where sequence() maps the PAGA query column. In
    // INDICADOR_FUNDEB_25 the columns follow what surplusAppliedRow and CALCULA_INDICADORES_2021
    // write.
    return {
        { T::kReceitaImpostos,
            { QStringLiteral("RECEITAS RESULTANTES DE IMPOSTOS (Art. 212 e 212-A da Constituição Federal)"),
                QStringLiteral("RECEITA RESULTANTE DE IMPOSTOS") },
            revenue2021() },
        { T::kReceitaFundeb, { QStringLiteral("FUNDEB"), QStringLiteral("RECEITAS RECEBIDAS DO FUNDEB NO EXERCÍCIO") },
            revenue2021() },
        { T::kRecursosRecebidos,
            { QStringLiteral("RECURSOS RECEBIDOS EM EXERCÍCIOS ANTERIORES E NÃO UTILIZADOS (SUPERÁVIT)") },
            { { QStringLiteral("ACUMULADA"), { QStringLiteral("VALOR") } } } },
        { T::kDespesaRecFundeb, { QStringLiteral("DESPESAS COM RECURSOS DO FUNDEB") }, expense2021() },
        { T::kDespesaFundeb,
            { QStringLiteral("INDICADORES DO FUNDEB"),
                QStringLiteral("DESPESAS CUSTEADAS COM RECEITA DO FUNDEB RECEBIDA NO EXERCÍCIO") },
            fundebSpent },
        { T::kIndicadorFundeb212,
            { QStringLiteral("INDICADORES - Art. 212-A, inciso XI e § 3º - Constituição Federal2") },
            { { QStringLiteral("VALOR"), { QStringLiteral("VALOR EXIGIDO"), QStringLiteral("(i)") } },
                { QStringLiteral("ACUMULADA"), { QStringLiteral("VALOR APLICADO"), QStringLiteral("(j)") } },
                { QStringLiteral("SALDO_BIMESTRE"), { QStringLiteral("VALOR CONSIDERADO APÓS"), QStringLiteral("DEDUÇÕES (k)") } },
                { QStringLiteral("PERC1"), { QStringLiteral("% APLICADO"), QStringLiteral("(l)") } } } },
        { T::kIndicadorFundeb212 + QStringLiteral("_54"),
            { QStringLiteral("INDICADOR - Art.25, § 3º - Lei nº 14.113, de 2020 - (Máximo de 10% de Superávit)3") },
            { { QStringLiteral("VALOR"), { QStringLiteral("VALOR MÁX. PERMIT."), QStringLiteral("(m)") } },
                { QStringLiteral("ACUMULADA"), { QStringLiteral("VALOR NÃO APLICADO"), QStringLiteral("(n)") } },
                { QStringLiteral("SALDO_BIMESTRE"), { QStringLiteral("VALOR NÃO APLICADO"), QStringLiteral("APÓS AJUSTE (o)") } },
                { QStringLiteral("PERC1"), { QStringLiteral("% NÃO APLICADO"), QStringLiteral("(p)") } } } },
        { T::kIndicadorFundeb25,
            { QStringLiteral("INDICADOR - Art.25, § 3º - Lei nº 14.113, de 2020"),
                QStringLiteral("(Aplicação do Superávit de Exercício Anterior)") },
            { { QStringLiteral("DEMP_ACUMULADA"),
                  { QStringLiteral("Valor de Superávit"), QStringLiteral("Permitido no Exercício"), QStringLiteral("Anterior"),
                      QStringLiteral("(q)") } },
                { QStringLiteral("DLIQ_ACUMULADA"),
                    { QStringLiteral("Valor não Aplicado"), QStringLiteral("No Exercício Anterior"), QStringLiteral("(r)") } },
                { QStringLiteral("DPAG_ACUMULADA"), surplusApplied },
                { QStringLiteral("DOT_INICIAL"),
                    { QStringLiteral("Valor Aplicado"), QStringLiteral("Até o 1º Quadrimestre"),
                        QStringLiteral("Que Intregará o Limite"), QStringLiteral("Constitucional (t)") } },
                { QStringLiteral("DOT_ATUAL"),
                    { QStringLiteral("Valor Aplicado"), QStringLiteral("Após o 1º"), QStringLiteral("Quadrimestre"),
                        QStringLiteral("(u)") } },
                { QStringLiteral("SALDO_BIMESTRE"), { QStringLiteral("Valor Não"), QStringLiteral("Aplicado"), QStringLiteral("(v)") } } } },
        { T::kTipicasMde,
            { QStringLiteral("DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO – MDE - CUSTEADAS COM RECEITA DE "
                             "IMPOSTOS (EXCETO FUNDEB)"),
                QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MDE - RECEITAS DE IMPOSTOS "), QStringLiteral("EXCETO FUNDEB ") },
            expense2021() },
        { T::kDespesaLimite, { QStringLiteral("APURAÇÃO DAS DESPESAS PARA FINS DE LIMITE MÍNIMO CONSTITUCIONAL") },
            { value("VALOR") } },
        { T::kLimiteConstitucional, { QStringLiteral("APURAÇÃO DO LIMITE MÍNIMO CONSTITUCIONAL") },
            { { QStringLiteral("VALOR"), { QStringLiteral("VALOR EXIGIDO"), QStringLiteral("(x)") } },
                { QStringLiteral("ACUMULADA"), { QStringLiteral("VALOR APLICADO"), QStringLiteral("(w)") } },
                { QStringLiteral("PERC1"), { QStringLiteral("% APLICADO"), QStringLiteral("(y)") } } } },
        { T::kRestos,
            { QStringLiteral("RESTOS A PAGAR INSCRITOS EM EXERCÍCIOS ANTERIORES COM DISPONIBILIDADE "),
                QStringLiteral("FINANCIAMENTO DE RECURSOS DE IMPOSTOS E DO FUNDEB") },
            { { QStringLiteral("DEMP_ACUMULADA"), { QStringLiteral("SALDO INICIAL"), QStringLiteral("(z)") } },
                { QStringLiteral("DLIQ_ACUMULADA"), { QStringLiteral("RP LIQUIDADOS"), QStringLiteral("(aa)") } },
                { QStringLiteral("DOT_INICIAL"), { QStringLiteral("RP PAGOS"), QStringLiteral("(ab)") } },
                { QStringLiteral("CANCELADO_EXER"), { QStringLiteral("RP CANCELADOS"), QStringLiteral("(ac)") } },
                { QStringLiteral("SALDO_BIMESTRE"), { QStringLiteral("SALDO FINAL"), QStringLiteral("(ad)") } } } },
        { T::kReceitaAdicionais,
            { QStringLiteral("OUTRAS INFORMAÇÕES PARA CONTROLE"),
                QStringLiteral("RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO") },
            revenue2021(false) },
        { T::kDespesasReceitas, additional, expense2021() },
        { T::kTotalGeral, total, expense2021() },
        { T::kDisponibilidade, { QStringLiteral("CONTROLE DA DISPONIBILIDADE FINANCEIRA E CONCILIAÇÃO BANCÁRIA") },
            { { QStringLiteral("FUNDEB"), { QStringLiteral("FUNDEB") } },
                { QStringLiteral("SALARIO_EDUCACAO"), { QStringLiteral("SALÁRIO EDUCAÇÃO") } } } },
    };
}

} // namespace

// Each block pairs a printed section name with the stored TIPO_RELATORIO it reads and an extra
// CODIGO condition. Up to 2020, name and section are the same and the condition is empty. The
// order is the order of sections2020 and sections2021.
QList<Anexo8Report::Block> Anexo8Report::blocks(bool from2021)
{
    QList<Block> list;
    if (!from2021) {
        for (const QString *s : { &T::kReceitaImpostos, &T::kReceitaFinanciamento, &T::kReceitaFundeb, &T::kDespesaFundeb,
                 &T::kDeducaoFundeb, &T::kIndicadorFundeb, &T::kControleRecursos, &T::kTipicasMde, &T::kDeducaoLimite,
                 &T::kFinanciamentoEnsino, &T::kRestos, &T::kDispFinanceira })
            list << Block { *s, *s, {} };
        return list;
    }
    for (const QString *s : { &T::kReceitaImpostos, &T::kReceitaFundeb, &T::kRecursosRecebidos, &T::kDespesaRecFundeb,
             &T::kDespesaFundeb })
        list << Block { *s, *s, {} };
    // INDICADOR_FUNDEB_212 is read twice: first its rows other than 54, then row 54 under the
    // "_54" name. Row 54 therefore prints as its own block after the others.
    list << Block { T::kIndicadorFundeb212, T::kIndicadorFundeb212, QStringLiteral(" AND CODIGO <> 54") }
         << Block { T::kIndicadorFundeb212 + QStringLiteral("_54"), T::kIndicadorFundeb212, QStringLiteral(" AND CODIGO = 54") };
    for (const QString *s : { &T::kIndicadorFundeb25, &T::kTipicasMde, &T::kDespesaLimite, &T::kLimiteConstitucional,
             &T::kRestos, &T::kReceitaAdicionais, &T::kDespesasReceitas, &T::kTotalGeral, &T::kDisponibilidade })
        list << Block { *s, *s, {} };
    return list;
}

// Builds one layout: the page and the shared heading, then one sub-report per section, stacked in
// the report's summary band, and the closing under the last one.
Report Anexo8Report::build(const Input &input)
{
    Report report(input.from2021 ? QStringLiteral("Relatorio_2021") : QStringLiteral("Relatorio"));
    // A4 landscape with the 4.5 mm margin first and 2.5 mm on the other three sides, which leaves
    // the 290 mm that kWidth assumes.
    report.page = ReportPageSetup::a4Landscape({ 4.5, 2.5, 2.5, 2.5 });
    AnnexReportSetup::addPageHeader(report.pageHeader, header());
    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, false);
    // The detail band is empty; every row prints inside the section sub-reports.
    report.detail.height = 0;

    // The cumulative headings run from January to month 2 × bimester: bimester 1 ends in month 2
    // and bimester 6 in month 12.
    const QString cumulative = AnnexPeriodText::januaryTo(2 * input.bimester).toUpper();
    QList<Section> sections = input.from2021 ? sections2021(input.bimester, input.year) : sections2020(input.year);
    // Every column marked with upTo() gets its periodLine heading replaced. Columns with any other
    // periodName, the empty one included, keep their headings.
    for (Section &section : sections)
        for (Column &column : section.columns)
            if (column.periodName == upTo())
                column.heading[column.periodLine] = cumulative;
    const AnnexReportSectionStyle style = sectionStyle(input.format);
    SubReport *last = nullptr;
    // input.rows must follow blocks(from2021). QList::value gives a null pointer for a missing
    // index, so if there are fewer row sets than sections, the later sections get null.
    for (int i = 0; i < sections.size(); ++i) {
        SubReport &sub = AnnexReportSetup::addSection(report.summary, sections.at(i), input.rows.value(i), style);
        // Only the first section's summary carries the errata region.
        if (i == 0)
            AnnexReportSetup::addErrataRegion(sub.summary, kWidth);
        last = &sub;
    }
    // Both section lists are non-empty, so last points at the final sub-report here.
    addClosing(*last);
    return report;
}

} // namespace vqt

// Layouts of the RREO annex 12 statements.
#include "annexes/rreo/anexo12/anexo12_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo12/anexo12_table.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using T = Anexo12Table;

// Height in millimetres of one heading line. A section's title band is 2 + lines × kLine + 1 tall,
// so a three-line heading gives 2 + 9.9 + 1 = 12.9.
constexpr double kLine = 3.3; // one heading line
// Height of every detail row. The fields sit 0.3 below the top and are 0.6 shorter, and each
// column rule spans the full height, so the rules join from row to row.
constexpr double kRowHeight = 3.8;

// One amount column of a section: the field it prints, its heading lines stacked in the title
// band, and whether it is a percentage. A percentage column is printed with two decimals instead
// of the input's amount format.
struct Column
{
    QString field;
    QStringList heading; // lines, top to bottom
    bool percentage = false;
};

// One printed section. Its name is the sub-report's name, the key looked up in Input::sections and
// the suffix of every element name inside it. The title lines sit over the description area, and
// the columns sit to its right in list order.
struct Section
{
    QString name;
    QStringList title;
    QList<Column> columns;
    // Revenue and expense sections: their rows grouped on TIPO_IMPRESSAO, each print group
    // (the detail rows, their total) ruled off.
    bool groupedByPrintStyle = false;
};

// Adds a centred label with the given size and weight and returns the element, so callers can
// chain further settings such as setName.
ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

// Builds a Column from literals: the field is read as Latin-1 and each heading as UTF-16. The
// headings are appended in the given order, so the first one prints on top.
Column col(const char *field, std::initializer_list<const char16_t *> heading, bool percentage = false)
{
    Column c { QString::fromLatin1(field), {}, percentage };
    for (const char16_t *h : heading)
        c.heading << QString::fromUtf16(h);
    return c;
}

// The four revenue columns. a and b become the last heading line of the updated forecast and of
// the collected amounts, and ratio is the only heading line of the percentage column, so each
// section letters its own columns.
QList<Column> revenueColumns(const char16_t *a, const char16_t *b, const char16_t *ratio)
{
    return { col("DOT_INICIAL", { u"PREVISÃO", u"INICIAL" }), col("DOT_ATUAL", { u"PREVISÃO", u"ATUALIZADA", a }),
        col("ACUMULADA", { u"RECEITAS REALIZADAS", u"Até o Bimestre", b }), col("PERC1", { ratio }, true) };
}

// The seven expense columns of the 2019 family, two of them percentages. Seven is at least five,
// so these columns share 62% of the width instead of taking 30 each.
QList<Column> expense2019Columns()
{
    return { col("DOT_INICIAL", { u"DOTAÇÃO", u"INICIAL" }), col("DOT_ATUAL", { u"DOTAÇÃO", u"ATUALIZADA (e)" }),
        col("DEMP_ACUMULADA", { u"DESPESAS", u"EMPENHADAS", u"Até o Bim. (f)" }),
        col("PERC1", { u"%", u"(f/e) x 100" }, true),
        col("DLIQ_ACUMULADA", { u"DESPESAS", u"LIQUIDADAS", u"Até o Bim. (g)" }),
        col("PERC2", { u"%", u"(g/e) x 100" }, true),
        col("RP_NAO_PROCESSADO", { u"INSCRITAS EM", u"RESTOS A PAGAR", u"NÃO PROCESSADOS" }) };
}

// The nine expense columns from 2020, which add the paid amounts and a third percentage to the
// 2019 set.
QList<Column> expenseColumns()
{
    return { col("DOT_INICIAL", { u"DOTAÇÃO", u"INICIAL" }), col("DOT_ATUAL", { u"DOTAÇÃO", u"ATUALIZADA (c)" }),
        col("DEMP_ACUMULADA", { u"DESPESAS EMPENHADAS", u"Até o Bimestre (d)" }),
        col("PERC1", { u"%", u"(d/c) x 100" }, true),
        col("DLIQ_ACUMULADA", { u"DESPESAS LIQUIDADAS", u"Até o Bimestre (e)" }),
        col("PERC2", { u"%", u"(e/c) x 100" }, true),
        col("DPAG_ACUMULADA", { u"DESPESAS PAGAS", u"Até o Bimestre (f)" }),
        col("PERC3", { u"%", u"(f/c) x 100" }, true),
        col("RP_NAO_PROCESSADO", { u"Inscritas em Restos", u"a Pagar Não", u"Processados (g)" }) };
}

// The balance-control columns: three in the 2019 family and five from 2020, which adds the
// liquidated and paid amounts before the final balance.
QList<Column> controlColumns(bool from2020)
{
    if (!from2020)
        return { col("DOT_INICIAL", { u"Saldo Inicial" }), col("DEMP_ACUMULADA", { u"Despesas custeadas no", u"exercício de referência (j)" }),
            col("VALOR", { u"Saldo Final", u"(Não Aplicado)" }) };
    return { col("DOT_INICIAL", { u"Saldo Inicial (w)" }), col("DEMP_ACUMULADA", { u"Despesas Custeadas", u"Empenhadas (x)" }),
        col("DLIQ_ACUMULADA", { u"Despesas Custeadas", u"Liquidadas" }), col("DPAG_ACUMULADA", { u"Despesas Custeadas", u"Pagas" }),
        col("VALOR", { u"Saldo Final", u"(não aplicado) (aa) = (w - (x ou y))" }) };
}

// The ten 2019-family sections in print order. Both build and sections() read this list, so the
// printed order and the returned names always agree. The five revenue and expense sections are
// grouped on print style. The percentage and value sections have no title, so their band is one
// heading line tall.
QList<Section> sections2019()
{
    return {
        { T::kReceitaAplicacao,
            { QStringLiteral("RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM SERVIÇOS"), QStringLiteral("PÚBLICOS DE SAÚDE") },
            revenueColumns(u"(a)", u"(b)", u"% (b/a) x 100"), true },
        { T::kReceitasAdicionais, { QStringLiteral("RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE") },
            revenueColumns(u"(c)", u"(d)", u"% (d/c) x 100"), true },
        { T::kDespesaSaude, { QStringLiteral("DESPESAS COM SAÚDE") }, expense2019Columns(), true },
        { T::kDespesaNaoComputadas,
            { QStringLiteral("DESPESAS COM SAÚDE NÃO COMPUTADAS PARA FINS DE"),
                QStringLiteral("APURAÇÃO DO PERCENTUAL MÍNIMO") },
            expense2019Columns(), true },
        { T::kPercentualAplicacao, {}, { col("PERC1", { u"%" }, true) } },
        { T::kValorReferente, {}, { col("VALOR", { u"VALOR" }) } },
        { T::kRpInscritos,
            { QStringLiteral("EXECUÇÃO DOS RESTOS A PAGAR NÃO PROCESSADOS"),
                QStringLiteral("INSCRITOS COM DISPONIBILIDADE DE CAIXA") },
            { col("INSCRITOS", { u"INSCRITOS" }), col("CANCELADOS", { u"CANCELADOS/", u"PRESCRITOS" }),
                col("PAGOS", { u"PAGOS" }), col("APAGAR", { u"A PAGAR" }),
                col("PARCELA", { u"PARCELA CONSIDERADA", u"NO LIMITE" }) } },
        { T::kRpCancelados,
            { QStringLiteral("CONTROLE DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS PARA "),
                QStringLiteral("FINS DE APLICAÇÃO DA DISPONIBILIDADE DE CAIXA"),
                QStringLiteral("CONFORME ARTIGO 24, § 1º e 2º") },
            controlColumns(false) },
        { T::kControleDespesaRecursos,
            { QStringLiteral("CONTROLE DO VALOR REFERENTE AO PERCENTUAL MÍNIMO NÃO CUMPRIDO EM"),
                QStringLiteral("EXERCÍCIOS ANTERIORES PARA FINS DE APLICAÇÃO DOS RECURSOS VINCULADOS"),
                QStringLiteral("CONFORME ARTIGOS 25 E 26") },
            controlColumns(false) },
        { T::kDespesaSubfuncao, { QStringLiteral("DESPESAS COM SAÚDE") }, expense2019Columns(), true },
    };
}

// The ten sections from 2020, in print order, with five revenue and expense sections grouped on
// print style. EXECUCAO_RESTOS, with ten columns, is the widest: on the 290 landscape width each
// column gets 290 × 0.62 / 10 = 17.98, leaving 110.2 for the description.
QList<Section> sections2020()
{
    return {
        { T::kReceitaImpostos,
            { QStringLiteral("RECEITAS RESULTANTES DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS") },
            revenueColumns(u"(a)", u"(b)", u"(%) (b/a)x100 "), true },
        { T::kReceitaFinanciamento,
            { QStringLiteral("RECEITAS ADICIONAIS PARA O FINANCIAMENTO DA SAÚDE NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO") },
            revenueColumns(u"(a)", u"(b)", u"(%) (b/a)x100 "), true },
        { T::kDespesasAcoes,
            { QStringLiteral("DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (ASPS)"),
                QStringLiteral("POR SUBFUNÇÃO E CATEGORIA ECONÔMICA") },
            expenseColumns(), true },
        { T::kDespesasNaoComputadas,
            { QStringLiteral("DESPESAS COM SAUDE POR SUBFUNÇÕES E CATEGORIA ECONÔMICA"),
                QStringLiteral("NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO") },
            expenseColumns(), true },
        { T::kTotalRestos, {}, { col("VALOR", { u"VALOR" }) } },
        { T::kApuracao, { QStringLiteral("APURAÇÃO DO CUMPRIMENTO DO LIMITE MÍNIMO PARA APLICAÇÃO EM ASPS") },
            { col("DEMP_ACUMULADA", { u"Despesas Empenhadas" }), col("DLIQ_ACUMULADA", { u"Despesas Liquidadas" }),
                col("DPAG_ACUMULADA", { u"Despesas Pagas" }) } },
        { T::kExecucaoRestos, { QStringLiteral("EXECUÇÃO DE RESTOS A PAGAR"), QStringLiteral("EXERCÍCIO DO EMPENHO") },
            { col("DOT_INICIAL", { u"Valor Mínimo", u"para aplicação", u"em ASPS (m)" }),
                col("DOT_ATUAL", { u"Valor aplicado", u"em ASPS no", u"exercício (n)" }),
                col("ACUMULADA", { u"Valor aplicado", u"além do limite", u"mínimo (o) = (n - m)" }),
                col("DEMP_ACUMULADA", { u"Total inscrito", u"em RP no", u"exercício (p)" }),
                col("DLIQ_ACUMULADA", { u"RPNP Inscritos", u"Indevidamente", u"sem Disp. (q)" }),
                col("INSCRITOS", { u"Valor inscrito em", u"RP considerado", u"no Limite (r)" }),
                col("PAGOS", { u"Total de RP", u"pagos (s)" }), col("APAGAR", { u"Total de RP", u"a pagar (t)" }),
                col("CANCELADOS", { u"Total de RP", u"cancelados ou", u"prescritos (u)" }),
                col("RP_NAO_PROCESSADO", { u"Diferença entre", u"o valor aplicado", u"(v) = ((o + q) - u)" }) } },
        { T::kControlePercentual,
            { QStringLiteral("CONTROLE DO VALOR REFERENTE AO PERCENTUAL MÍNIMO"),
                QStringLiteral(" NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES PARA FINS DE APLICAÇÃO"),
                QStringLiteral(" DOS RECURSOS VINCULADOS CONFOME ARTIGOS 25 E 26 DA LC 141/2012") },
            controlColumns(true) },
        { T::kControleRestos,
            { QStringLiteral("CONTROLE DE RESTOS A PAGAR CANCELADOS OU PRESCRITOS"),
                QStringLiteral("CONSIDERADOS PARA FINS DE APLICAÇÃO DA DISPONIBILIDADE DE CAIXA"),
                QStringLiteral("CONFORME ARTIGO 24§ 1º e 2º DA LC 141/2012") },
            controlColumns(true) },
        { T::kDespesaTotais,
            { QStringLiteral("DESPESAS TOTAIS COM SAÚDE EXECUTADAS COM COM RECURSOS PRÓPRIOS"),
                QStringLiteral("E COM RECURSOS TRANSFERIDOS DE OUTROS ENTES") },
            expenseColumns(), true },
    };
}

// Row 53 of the result (the percentage applied) prints in the column the calculation stored
// it in: the committed one in bimester 6, the liquidated one before.
ReportCondition apuracaoVisibility(const QString &field, int bimester)
{
    // Bimester 6 decides which column shows row 53.
    const bool yearEnd = bimester == 6;
    // The lambda captures the field name by value, so the condition outlives the temporary section
    // list that built it.
    return [field, yearEnd](const ReportRowContext &row) {
        // Every row other than 53 is visible in every column. The code is trimmed first, so a
        // padded "53" still matches.
        if (row.value(QStringLiteral("CODIGO")).toString().trimmed() != QLatin1String("53"))
            return true;
        if (field == QLatin1String("DEMP_ACUMULADA"))
            return yearEnd;
        if (field == QLatin1String("DLIQ_ACUMULADA"))
            return !yearEnd;
        // In row 53, any other column, such as the paid amounts, stays blank.
        return false;
    };
}

// Builds one section as a sub-report of the summary band. It has a ruled title band, one detail
// row per record, an optional print-style group and a short ruled summary. The sub-report is
// returned so build can reach the last one's summary.
SubReport &addSection(ReportBand &summary, const Section &s, std::shared_ptr<const ReportDataSource> data,
    double width, const QString &format, int bimester)
{
    SubReport &sub = summary.addSubReport(s.name, std::move(data));
    const int n = int(s.columns.size());
    // With fewer than five columns each gets 30; with five or more they share 62% of the width,
    // capped at 30. On the 203 portrait width, seven columns get 203 × 0.62 / 7 = 17.98 each and
    // the description keeps 77.14. Three columns get 30 each and leave 113.
    const double columnWidth = std::min(n >= 5 ? (width * 0.62) / n : 30.0, 30.0);
    const double descriptionWidth = width - n * columnWidth;
    // The band must fit the tallest stack of title lines or any column's headings, and at least
    // one line. EXECUCAO_RESTOS has two title lines and three-line headings, so it takes three
    // lines and a height of 12.9.
    int lines = std::max<int>(1, int(s.title.size()));
    for (const Column &c : s.columns)
        lines = std::max<int>(lines, int(c.heading.size()));

    ReportBand &title = sub.title;
    title.height = 2 + lines * kLine + 1;
    // The top rule is at 0.5 and the text starts at 1. The vertical rules run from 0.5 to 0.5
    // above the bottom, where they meet the bottom rule.
    title.addLine(QRectF(0, 0.5, width, 0));
    for (int i = 0; i < s.title.size(); ++i)
        centred(title, QRectF(0, 1 + i * kLine, descriptionWidth, kLine), s.title.at(i), 6.5)
            .setName(QStringLiteral("TITULO_%1_").arg(i + 1) + s.name);
    for (int c = 0; c < n; ++c) {
        const Column &column = s.columns.at(c);
        const double left = descriptionWidth + c * columnWidth;
        for (int i = 0; i < column.heading.size(); ++i)
            centred(title, QRectF(left, 1 + i * kLine, columnWidth, kLine), column.heading.at(i), 5.5);
        // A rule on each column's left edge separates it from the description or from the previous
        // column. The right page edge gets none.
        title.addLine(QRectF(left, 0.5, 0, title.height - 1));
    }
    title.addLine(QRectF(0, title.height - 0.5, width, 0));

    ReportBand &detail = sub.detail;
    detail.height = kRowHeight;
    // The description fills the area left of the columns, inset 0.5 on each side, in a 6-point
    // font that wraps inside the fixed row height.
    detail.addField(QRectF(0.5, 0.3, descriptionWidth - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + s.name)
        .setFont(6)
        .setWordWrap();
    for (int c = 0; c < n; ++c) {
        const Column &column = s.columns.at(c);
        const double left = descriptionWidth + c * columnWidth;
        // Each amount sits 0.5 inside its column's left rule, is 1.5 narrower than the column and
        // is right-aligned. Its name joins field and section, because the same field, such as
        // DOT_INICIAL, recurs in many sections.
        ReportElement &field = detail
                                   .addField(QRectF(left + 0.5, 0.3, columnWidth - 1.5, kRowHeight - 0.6), column.field,
                                       column.percentage ? AnnexReportUnit::twoDecimals() : format)
                                   .setName(column.field + u'_' + s.name)
                                   .setFont(6)
                                   .setAlignment(ReportAlignment::Right);
        // Only APURACAO's fields get a visibility condition; every other section prints all its
        // values.
        if (s.name == T::kApuracao)
            field.setVisibleWhen(apuracaoVisibility(column.field, bimester));
        // Continues the title band's vertical rules down through each row.
        detail.addLine(QRectF(left, 0, 0, kRowHeight));
    }
    // The footer rule, named LINHA_GRUPO_<section>, closes each print-style group.
    if (s.groupedByPrintStyle) {
        ReportGroup &group = sub.addGroup(QStringLiteral("TIPO_IMPRESSAO"), 0, 0.6);
        group.footer.addLine(QRectF(0, 0.3, width, 0)).setName(QStringLiteral("LINHA_GRUPO_") + s.name);
    }
    // Each section ends with a band 2 high, ruled at 0.3. build later enlarges the last section's
    // summary to hold the closing texts, and the rule stays on top.
    sub.summary.height = 2;
    sub.summary.addLine(QRectF(0, 0.3, width, 0));
    return sub;
}

// Fills the page header, 36 high. The coat of arms takes the top-left 18 × 18 square, page N of M
// sits at top right and the entity is centred between them. Three statement lines follow at 6, 10
// and 14, then the period at 18.5, then the annex reference and unit at 30. Only the reference
// text depends on the family.
void addHeader(Report &report, double width, bool from2020)
{
    ReportBand &h = report.pageHeader;
    h.height = 36;
    AnnexReportSetup::addCoatOfArms(h, QRectF(0, 0, 18, 18));
    h.addSystem(QRectF(width - 40, 0, 40, 4), ReportSystemValue::PageNOfM).setFont(6).setAlignment(ReportAlignment::Right);
    h.addVariable(QRectF(20, 0, width - 40, 6), AnnexReportSetup::kEntity)
        .setName(AnnexReportSetup::kEntity)
        .setFont(12, true)
        .setAlignment(ReportAlignment::Center);
    centred(h, QRectF(0, 6, width, 4), QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 8, false);
    centred(h, QRectF(0, 10, width, 4), QStringLiteral("ORÇAMENTOS FISCAIS E DA SEGURIDADE SOCIAL"), 8, false);
    centred(h, QRectF(0, 14, width, 4),
        QStringLiteral("DEMONSTRATIVO DA RECEITA DE IMPOSTOS E DAS DESPESAS PRÓPRIAS COM SAÚDE"), 8);
    h.addVariable(QRectF(0, 18.5, width, 4), AnnexReportSetup::kPeriod)
        .setName(AnnexReportSetup::kPeriod)
        .setFont(8)
        .setAlignment(ReportAlignment::Center);
    h.addLabel(QRectF(0, 30, 120, 3.5),
         from2020 ? QStringLiteral("RREO – ANEXO XII (LC n° 141/2012 art.35)")
                  : QStringLiteral("RREO – ANEXO 12 (LC 141/2012, art. 35)"))
        .setName(QStringLiteral("REFERENCIA_ANEXO"))
        .setFont(7);
    h.addVariable(QRectF(width - 60, 30, 60, 3.5), AnnexReportSetup::kUnit)
        .setName(AnnexReportSetup::kUnit)
        .setFont(7)
        .setAlignment(ReportAlignment::Right);
}

// Seven numbered footnotes in one string, separated by line breaks. build prints them as a single
// word-wrapped label after the last section.
const char16_t *const kFootnoteText
    = u"1) Essa linha apresentará valor somente no Relatório Resumido da Execução Orçamentária do último bimestre do exercício.\n"
      u"2) O valor apresentado na intercessão com a coluna \"i\" ou com a coluna \"h+i\"(último bimestre) deverá ser o mesmo apresentado no \"total j\".\n"
      u"3) O valor apresentado na intercessão com a coluna \"i\" ou com a coluna \"h+i\"(último bimestre) deverá ser o mesmo apresentado no \"total k\".\n"
      u"4) Limite anual mínimo a ser cumprido no encerramento do exercício. Deverá ser informado o limite estabelecido na Lei Orgânica do Município quando o percentual nela estabelecido for superior ao fixado na LC nº 141/2012\n"
      u"5) Durante o exercício esse valor servirá para o monitoramento previsto no art. 23 da LC 141/2012\n"
      u"6) No último bimestre, será utilizada a fórmula [VI(h+i) - (15 x IIIb)/100].\n"
      u"7) Essa coluna poderá ser apresentada somente no último bimestre";

} // namespace

// Reads the names from the same lists build lays out, so a caller filling Input::sections gets
// exactly the keys build looks up, in print order.
QStringList Anexo12Report::sections(bool from2020)
{
    QStringList names;
    for (const Section &s : from2020 ? sections2020() : sections2019())
        names << s.name;
    return names;
}

// Lays out the header, the footer and one sub-report per section, one below another in the
// report's summary. The closing texts go in the last section's summary. A section missing from
// input.sections gets QHash::value's default, empty pointer.
Report Anexo12Report::build(const Input &input)
{
    // A4 inside margins of 4.5 mm left and 2.5 mm elsewhere.
    const double width = input.from2020 ? 297 - 7 : 210 - 7;
    // The report name tells the families apart: RelatorioNovo from 2020, Relatorio for the 2019
    // family.
    Report report(input.from2020 ? QStringLiteral("RelatorioNovo") : QStringLiteral("Relatorio"));
    // Subtracting 7 removes the left and right margins together, leaving 290 in landscape and 203
    // in portrait.
    report.page = input.from2020 ? ReportPageSetup::a4Landscape({ 4.5, 2.5, 2.5, 2.5 })
                                 : ReportPageSetup::a4Portrait({ 4.5, 2.5, 2.5, 2.5 });
    addHeader(report, width, input.from2020);
    AnnexReportSetup::addPageFooter(report.pageFooter, width, true);
    // The report's own detail band is zero high; everything prints from the summary's sub-reports.
    report.detail.height = 0;
    // Both section lists are non-empty, so last points at the final sub-report once the loop ends.
    SubReport *last = nullptr;
    for (const Section &s : input.from2020 ? sections2020() : sections2019())
        last = &addSection(report.summary, s, input.sections.value(s.name), width, input.format, input.bimester);
    // The footnotes, then the signatures and the explanatory note below them.
    ReportBand &closing = last->summary;
    // Replaces the height of 2 set by addSection. The footnote label runs from 2 to 32, and the
    // signature and note regions share this band.
    closing.height = 33;
    AnnexReportSetup::addSignatureRegions(closing, width);
    closing.addLabel(QRectF(0, 2, width, 30), QString::fromUtf16(kFootnoteText))
        .setName(kFootnotes)
        .setFont(6)
        .setWordWrap();
    AnnexReportSetup::addNoteRegion(closing, width);
    return report;
}

} // namespace vqt

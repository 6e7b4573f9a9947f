/*
 * Holds, as static data, the LDO annexes that are filled from coded tables, and writes one such
 * annex into an XML section from SQL rows. Each annex getter builds its LdoCodedAnnex once as a
 * function-local static and returns it by reference, so element order and source codes are defined
 * in one place. elements() expands an annex into names line by line and suffix by suffix, and
 * line() finds a line by its COD. fillCodedRows uses both: first it writes every name with 0, then
 * each listed row's columns.
 */
#include "xml/ldo/ldo_coded_annexes.h"

#include "platform/db/sql_row.h"
#include "platform/db/sql_rows.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_values.h"

namespace vqt::xml {

QStringList LdoCodedAnnex::elements() const
{
    QStringList names;
    // Line-major order: every suffix of one stem comes before the next stem. For metasAnuais03
    // this gives valorReceitaTotal_Ano, valorReceitaTotal_Ano_1, valorReceitaTotal_Ano_2, then
    // valorReceitasPrimarias_Ano and so on, 9 lines times 3 suffixes making 27 names.
    for (const LdoLine &l : lines) {
        // Plain concatenation with no separator added, so each suffix carries its own underscore
        // where one is wanted. metasComparadas05's "Ano" gives valorCorrenteReceitaTotalAno, and
        // margemExpansaoDespesas11's empty suffix gives the bare stem.
        for (const LdoSuffix &s : suffixes)
            names << l.stem + s.suffix;
    }
    // The count is lines times suffixes. An annex with no lines or no suffixes yields an empty
    // list, and two lines sharing a stem would yield repeated names.
    return names;
}

// Linear scan in list order, so the first line with a given code wins. Each annex below lists its
// codes rising, with no repeats. The result points into `lines`, so it lives as long as the annex
// does, which for the static annexes here is the whole program.
const LdoLine *LdoCodedAnnex::line(int cod) const
{
    for (const LdoLine &l : lines) {
        if (l.cod == cod)
            return &l;
    }
    // No annex here lists zero or a negative code, so such codes also land here; callers must test
    // for null before use.
    return nullptr;
}

// Builds a new list on each call. Its three strings repeat, in the same order, the suffixes given
// to ldoMetasAnuais03 below. The two lists are written out separately, so a change to one must be
// made in the other.
QStringList ldoMetasAnuais03Suffixes()
{
    return { QStringLiteral("_Ano"), QStringLiteral("_Ano_1"), QStringLiteral("_Ano_2") };
}

// Pairs _Ano with VCRRA, _Ano_1 with VCRRB and _Ano_2 with VCRRC. A row with COD 3 thus fills
// valorDespesaTotal_Ano from VCRRA, valorDespesaTotal_Ano_1 from VCRRB and valorDespesaTotal_Ano_2
// from VCRRC. exerciseRows keeps its default, true.
const LdoCodedAnnex &ldoMetasAnuais03()
{
    // Codes 5 and above 10 have no line.
    static const LdoCodedAnnex annex { QStringLiteral("metasAnuais03"), QStringLiteral("LDO_META"),
        { { QStringLiteral("_Ano"), QStringLiteral("VCRRA") }, { QStringLiteral("_Ano_1"), QStringLiteral("VCRRB") }, { QStringLiteral("_Ano_2"), QStringLiteral("VCRRC") } },
        {
            { 1, QStringLiteral("valorReceitaTotal") },
            { 2, QStringLiteral("valorReceitasPrimarias") },
            { 3, QStringLiteral("valorDespesaTotal") },
            { 4, QStringLiteral("valorDespesasPrimarias") },
            { 6, QStringLiteral("valorResultadoNominal") },
            { 7, QStringLiteral("valorDividaPublicaConsolidada") },
            { 8, QStringLiteral("valorDividaConsolidadaLiquida") },
            { 9, QStringLiteral("valorReceitasAdvindasPPP") },
            { 10, QStringLiteral("valorDespesasGeradasPPP") },
        } };
    // A reference to the static; every caller sees the same annex.
    return annex;
}

// Columns map in order onto the suffixes, VANO1 to _Ano_3 through VANO6 to _2_Ano, so 14 lines
// times 6 suffixes give 84 elements. Codes up to 8 hold current values, and each constant line's
// code is its current line's code plus 8, which is why the gaps at 5 and 13 match. For example, a
// row with COD 10 fills valorConstanteReceitasPrimarias_2_Ano from its VANO6.
const LdoCodedAnnex &ldoMetasComparadas05()
{
    // Six consecutive years, the earliest (VANO1) first; "Ano" joins its stem without an
    // underscore. Codes 5, 13 and above 16 have no line.
    static const LdoCodedAnnex annex { QStringLiteral("metasComparadas05"), QStringLiteral("LDO_COMPARADA"),
        { { QStringLiteral("_Ano_3"), QStringLiteral("VANO1") }, { QStringLiteral("_Ano_2"), QStringLiteral("VANO2") }, { QStringLiteral("_Ano_1"), QStringLiteral("VANO3") }, { QStringLiteral("Ano"), QStringLiteral("VANO4") }, { QStringLiteral("_1_Ano"), QStringLiteral("VANO5") }, { QStringLiteral("_2_Ano"), QStringLiteral("VANO6") } },
        {
            { 1, QStringLiteral("valorCorrenteReceitaTotal") },
            { 2, QStringLiteral("valorCorrenteReceitasPrimarias") },
            { 3, QStringLiteral("valorCorrenteDespesaTotal") },
            { 4, QStringLiteral("valorCorrenteDespesasPrimarias") },
            { 6, QStringLiteral("valorCorrenteResultadoNominal") },
            { 7, QStringLiteral("valorCorrenteDividaPublicaConsolidada") },
            { 8, QStringLiteral("valorCorrenteDividaConsolidadaLiquida") },
            { 9, QStringLiteral("valorConstanteReceitaTotal") },
            { 10, QStringLiteral("valorConstanteReceitasPrimarias") },
            { 11, QStringLiteral("valorConstanteDespesaTotal") },
            { 12, QStringLiteral("valorConstanteDespesasPrimarias") },
            { 14, QStringLiteral("valorConstanteResultadoNominal") },
            { 15, QStringLiteral("valorConstanteDividaPublicaConsolidada") },
            { 16, QStringLiteral("valorConstanteDividaConsolidadaLiquida") },
        } };
    return annex;
}

// Pairs VANO1 with _Ano_2, VANO2 with _Ano_3 and VANO3 with _Ano_4. Codes 5 to 7 repeat the stems
// of 1 to 3 with an RP ending, so a row with COD 6 fills valorReservasRP_Ano_3 from its VANO2. The
// 6 lines give 18 elements.
const LdoCodedAnnex &ldoEvolucaoPL06()
{
    // Codes 4, 8 and above have no line.
    static const LdoCodedAnnex annex { QStringLiteral("evolucaoPL06"), QStringLiteral("LDO_PATRIMONIO"),
        { { QStringLiteral("_Ano_2"), QStringLiteral("VANO1") }, { QStringLiteral("_Ano_3"), QStringLiteral("VANO2") }, { QStringLiteral("_Ano_4"), QStringLiteral("VANO3") } },
        {
            { 1, QStringLiteral("valorPatrimonio") },
            { 2, QStringLiteral("valorReservas") },
            { 3, QStringLiteral("valorResultado") },
            { 5, QStringLiteral("valorPatrimonioRP") },
            { 6, QStringLiteral("valorReservasRP") },
            { 7, QStringLiteral("valorResultadoRP") },
        } };
    return annex;
}

// Uses the same column pairing as evolucaoPL06, and its 7 lines give 21 elements. For example, a
// row with COD 12 fills valorRGPS_Ano_4 from its VANO3.
const LdoCodedAnnex &ldoAlienacaoAtivo07()
{
    // Codes 1, 2, 5 to 7, 11 and above 13 have no line.
    static const LdoCodedAnnex annex { QStringLiteral("alienacaoAtivo07"), QStringLiteral("LDO_ALIENACAO"),
        { { QStringLiteral("_Ano_2"), QStringLiteral("VANO1") }, { QStringLiteral("_Ano_3"), QStringLiteral("VANO2") }, { QStringLiteral("_Ano_4"), QStringLiteral("VANO3") } },
        {
            { 3, QStringLiteral("valorAlienacaoBensMoveis") },
            { 4, QStringLiteral("valorAlienacaoBensImoveis") },
            { 8, QStringLiteral("valorInvestimentos") },
            { 9, QStringLiteral("valorInversoesFinanceiras") },
            { 10, QStringLiteral("valorAmortizacaoDivida") },
            { 12, QStringLiteral("valorRGPS") },
            { 13, QStringLiteral("valorRPPS") },
        } };
    return annex;
}

// Pairs the columns as evolucaoPL06 does (VANO3 with _Ano_4, and so on) but lists them in reverse,
// so each stem's elements run _Ano_4, _Ano_3, _Ano_2. PF codes are no fixed offset from PP codes:
// 4 maps to 64, but 28 maps to 87. PF also has no counterpart to PP's code 26. The trailing false
// sets exerciseRows; fillCodedRows never reads that flag.
const LdoCodedAnnex &ldoReceitasDespesasPrevidenciarias08()
{
    // The years in falling order. The previdenciary plan (PP) first, then the financial
    // plan (PF); code 51 is the table's structure row and, like the plans' headings and
    // totals, has no line.
    static const LdoCodedAnnex annex { QStringLiteral("receitasDespesasPrevidenciarias08"),
        QStringLiteral("LDO_RPPS"),
        { { QStringLiteral("_Ano_4"), QStringLiteral("VANO3") }, { QStringLiteral("_Ano_3"), QStringLiteral("VANO2") }, { QStringLiteral("_Ano_2"), QStringLiteral("VANO1") } },
        {
            { 4, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalCivilAtivo") },
            { 5, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalCivilInativo") },
            { 6, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalCivilPensionista") },
            { 8, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalMilitarAtivo") },
            { 9, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalMilitarInativo") },
            { 10, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalMilitarPensionista") },
            { 13, QStringLiteral("valorPPRCoContribuicoesPatronaisPessoalCivilAtivo") },
            { 14, QStringLiteral("valorPPRCoContribuicoesPatronaisPessoalCivilInativo") },
            { 15, QStringLiteral("valorPPRCoContribuicoesPatronaisPessoalCivilPensionista") },
            { 17, QStringLiteral("valorPPRCoContribuicoesPatronaisPessoalMilitarAtivo") },
            { 18, QStringLiteral("valorPPRCoContribuicoesPatronaisPessoalMilitarInativo") },
            { 19, QStringLiteral("valorPPRCoContribuicoesPatronaisPessoalMilitarPensionista") },
            { 20, QStringLiteral("valorPPRCoContribuicoesPatronaisParcelamento") },
            { 22, QStringLiteral("valorPPRCoReceitaPatrimonialImobiliaria") },
            { 23, QStringLiteral("valorPPRCoReceitaPatrimonialMobiliarios") },
            { 24, QStringLiteral("valorPPRCoReceitaPatrimonialOutras") },
            { 25, QStringLiteral("valorPPRCoReceitaServicos") },
            { 26, QStringLiteral("valorPPRCoReceitaAportePeriodico") },
            { 28, QStringLiteral("valorPPRCoCompensacaoRGPSRPPS") },
            { 29, QStringLiteral("valorPPRCoDemaisReceitasCorrentes") },
            { 31, QStringLiteral("valorPPRCaAlienacaoBens") },
            { 32, QStringLiteral("valorPPRCaAmortizacaoEmprestimos") },
            { 33, QStringLiteral("valorPPRCaOutrasReceitasCapital") },
            { 36, QStringLiteral("valorPPDAdDespesasCorrentes") },
            { 37, QStringLiteral("valorPPDAdDespesasCapital") },
            { 40, QStringLiteral("valorPPDPrPessoalCivilAposentadorias") },
            { 41, QStringLiteral("valorPPDPrPessoalCivilPensoes") },
            { 42, QStringLiteral("valorPPDPrPessoalCivilOutros") },
            { 44, QStringLiteral("valorPPDPrPessoalMilitarReformas") },
            { 45, QStringLiteral("valorPPDPrPessoalMilitarPensoes") },
            { 46, QStringLiteral("valorPPDPrPessoalMilitarOutros") },
            { 48, QStringLiteral("valorPPDPrCompensacaoRPPSRGPS") },
            { 49, QStringLiteral("valorPPDPrDemaisDespesasPrevidenciarias") },
            { 52, QStringLiteral("valorPPRecursosRPPSArrecadadosExerciciosAnteriores") },
            { 53, QStringLiteral("valorPPReservaOrcamentariaRPPS") },
            { 54, QStringLiteral("valorPPAPAContribuicaoPatronalSuplementar") },
            { 55, QStringLiteral("valorPPAPAAportePeriodicosValoresPredefinidos") },
            { 56, QStringLiteral("valorPPAOutrosAportes") },
            { 57, QStringLiteral("valorPPARecursosCoberturaDeficitFinanceiro") },
            { 58, QStringLiteral("valorPPBDCaixaEquivalentes") },
            { 59, QStringLiteral("valorPPBDInvestimentosAplicacoes") },
            { 60, QStringLiteral("valorPPBDOutros") },
            { 64, QStringLiteral("valorPFRCoContribuicoesSeguradosPessoalCivilAtivo") },
            { 65, QStringLiteral("valorPFRCoContribuicoesSeguradosPessoalCivilInativo") },
            { 66, QStringLiteral("valorPFRCoContribuicoesSeguradosPessoalCivilPensionista") },
            { 68, QStringLiteral("valorPFRCoContribuicoesSeguradosPessoalMilitarAtivo") },
            { 69, QStringLiteral("valorPFRCoContribuicoesSeguradosPessoalMilitarInativo") },
            { 70, QStringLiteral("valorPFRCoContribuicoesSeguradosPessoalMilitarPensionista") },
            { 73, QStringLiteral("valorPFRCoContribuicoesPatronaisPessoalCivilAtivo") },
            { 74, QStringLiteral("valorPFRCoContribuicoesPatronaisPessoalCivilInativo") },
            { 75, QStringLiteral("valorPFRCoContribuicoesPatronaisPessoalCivilPensionista") },
            { 77, QStringLiteral("valorPFRCoContribuicoesPatronaisPessoalMilitarAtivo") },
            { 78, QStringLiteral("valorPFRCoContribuicoesPatronaisPessoalMilitarInativo") },
            { 79, QStringLiteral("valorPFRCoContribuicoesPatronaisPessoalMilitarPensionista") },
            { 80, QStringLiteral("valorPFRCoContribuicoesPatronaisParcelamento") },
            { 82, QStringLiteral("valorPFRCoReceitaPatrimonialImobiliaria") },
            { 83, QStringLiteral("valorPFRCoReceitaPatrimonialMobiliarios") },
            { 84, QStringLiteral("valorPFRCoReceitaPatrimonialOutras") },
            { 85, QStringLiteral("valorPFRCoReceitaServicos") },
            { 87, QStringLiteral("valorPFRCoCompensacaoRGPSRPPS") },
            { 88, QStringLiteral("valorPFRCoDemaisReceitasCorrentes") },
            { 90, QStringLiteral("valorPFRCaAlienacaoBens") },
            { 91, QStringLiteral("valorPFRCaAmortizacaoEmprestimos") },
            { 92, QStringLiteral("valorPFRCaOutrasReceitasCapital") },
            { 95, QStringLiteral("valorPFDAdDespesasCorrentes") },
            { 96, QStringLiteral("valorPFDAdDespesasCapital") },
            { 99, QStringLiteral("valorPFDPrPessoalCivilAposentadorias") },
            { 100, QStringLiteral("valorPFDPrPessoalCivilPensoes") },
            { 101, QStringLiteral("valorPFDPrPessoalCivilOutros") },
            { 103, QStringLiteral("valorPFDPrPessoalMilitarReformas") },
            { 104, QStringLiteral("valorPFDPrPessoalMilitarPensoes") },
            { 105, QStringLiteral("valorPFDPrPessoalMilitarOutros") },
            { 107, QStringLiteral("valorPFDPrCompensacaoRPPSRGPS") },
            { 108, QStringLiteral("valorPFDPrDemaisDespesasPrevidenciarias") },
            { 111, QStringLiteral("valorPFARecursosCoberturaInsuficienciasFinanceiras") },
            { 112, QStringLiteral("valorPFARecursosFormacaoReserva") },
        },
        false };
    return annex;
}

// The single empty suffix makes each element its bare stem. A row with COD 8 fills valorNovasDOCC
// from its VANO1, and the 6 lines give 6 elements.
const LdoCodedAnnex &ldoMargemExpansaoDespesas11()
{
    // One column; codes 4, 6, 7 and above 9 have no line.
    static const LdoCodedAnnex annex { QStringLiteral("margemExpansaoDespesas11"), QStringLiteral("LDO_MARGEM"),
        { { QStringLiteral(""), QStringLiteral("VANO1") } },
        {
            { 1, QStringLiteral("valorAumentoPermanenteReceita") },
            { 2, QStringLiteral("valorTransferenciasConstitucionais") },
            { 3, QStringLiteral("valorTransferenciasFUNDEB") },
            { 5, QStringLiteral("valorReducaoPermanenteDespesa") },
            { 8, QStringLiteral("valorNovasDOCC") },
            { 9, QStringLiteral("valorNovasDOCCGeradasPPP") },
        } };
    return annex;
}

// Not a coded annex: there is no table and no suffix, only names with fixed values. After the two
// PIB entries and valorRCL come seven previsto/realizado pairs. Their measures are, in the same
// order, those of metasAnuais03's codes 1 to 4 and 6 to 8.
const QList<LdoFixedValue> &ldoMetasExerciciosAnteriores04()
{
    // Built once on the first call; the returned reference stays valid for the whole program.
    static const QList<LdoFixedValue> values {
        { QStringLiteral("valorProjecaoPIB"), 0 },
        { QStringLiteral("valorRealizacaoPIB"), 0 },
        { QStringLiteral("valorRCL"), 1 },
        { QStringLiteral("valorPrevistoReceitaTotal"), 0 },
        { QStringLiteral("valorRealizadoReceitaTotal"), 0 },
        { QStringLiteral("valorPrevistoReceitasPrimarias"), 0 },
        { QStringLiteral("valorRealizadoReceitasPrimarias"), 0 },
        { QStringLiteral("valorPrevistoDespesaTotal"), 0 },
        { QStringLiteral("valorRealizadoDespesaTotal"), 0 },
        { QStringLiteral("valorPrevistoDespesasPrimarias"), 0 },
        { QStringLiteral("valorRealizadoDespesasPrimarias"), 0 },
        { QStringLiteral("valorPrevistoResultadoNominal"), 0 },
        { QStringLiteral("valorRealizadoResultadoNominal"), 0 },
        { QStringLiteral("valorPrevistoDividaPublicaConsolidada"), 0 },
        { QStringLiteral("valorRealizadoDividaPublicaConsolidada"), 0 },
        { QStringLiteral("valorPrevistoDividaConsolidadaLiquida"), 0 },
        { QStringLiteral("valorRealizadoDividaConsolidadaLiquida"), 0 },
    };
    return values;
}

void fillCodedRows(XmlElement &section, const LdoCodedAnnex &annex, const SqlRows &rows)
{
    // elements() is evaluated once, before the loop. With no rows at all, the section still ends
    // up holding every element of the annex, each at 0.
    for (const QString &name : annex.elements())
        section.setI64(name, 0);
    // Rows are walked by index in the order `rows` gives them. That order alone decides which of
    // two rows sharing a code writes last.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        // The lookup scans the annex's lines again for every row, so the work grows with rows
        // times lines; LDO_RPPS has the longest list here.
        const LdoLine *line = annex.line(integerValue(row.value(QStringLiteral("COD"))));
        // Unlisted codes, such as 51 in LDO_RPPS or 5 in LDO_META, leave the zeros written by the
        // first pass untouched.
        if (!line)
            continue;
        // Only the matched line's elements change. For example, an LDO_ALIENACAO row with COD 3
        // sets valorAlienacaoBensMoveis_Ano_2, _Ano_3 and _Ano_4 from its VANO1, VANO2 and VANO3.
        // exerciseRows is not consulted here; the rows are used as passed.
        for (const LdoSuffix &s : annex.suffixes)
            section.setI64(line->stem + s.suffix, wholeAmount(row, s.column));
    }
}

} // namespace vqt::xml

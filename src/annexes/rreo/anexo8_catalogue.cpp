// RREO annex 8's catalogues and formulas. Descriptions are stored exactly as the court's
// statement prints them, blanks included.
#include "annexes/rreo/anexo8_catalogue.h"

#include "annexes/rreo/anexo8_table.h"

namespace vqt {

namespace {

using T = Anexo8Table;

// One catalogue row. code numbers the rows from 1 to 108 in order. n1, n2 and n3 are the numbering
// levels; for example, code 8 is (2, 1, 1) for "2.1.1".
struct Row
{
    // The key that kSections2021 and the formula targets and operands refer to.
    int code;
    int n1;
    int n2;
    int n3;
    // Either "SOMA" or "SQL", passed through unchanged. Rows 56 and 57 are "SQL" yet are also
    // formula targets in group 5, and several "SOMA" rows, such as 18 and 51–54, are targets of no
    // formula.
    const char *kind;
    // A UTF-16 literal, so accented letters need no conversion.
    const char16_t *text;
};

// National layout from 2021; the sections start at the codes of kSections2021.
const Row kRows2021[] = {
    { 1, 1, 0, 0, "SOMA", u"1- RECEITA DE IMPOSTOS" },
    { 2, 1, 1, 0, "SQL", u"  1.1- Receita Resultante do Imposto sobre a Propriedade Predial e Territorial Urbana – IPTU" },
    { 3, 1, 2, 0, "SQL", u"  1.2- Receita Resultante do Imposto sobre Transmissão Inter Vivos – ITBI" },
    { 4, 1, 3, 0, "SQL", u"  1.3- Receita Resultante do Imposto sobre Serviços de Qualquer Natureza – ISS" },
    { 5, 1, 4, 0, "SQL", u"  1.4- Receita Resultante do Imposto de Renda Retido na Fonte – IRRF" },
    { 6, 2, 0, 0, "SOMA", u"2- RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS" },
    { 7, 2, 1, 0, "SOMA", u"  2.1- Cota-Parte FPM" },
    { 8, 2, 1, 1, "SQL", u"    2.1.1- Parcela referente à CF, art. 159, I, alínea B" },
    { 9, 2, 1, 2, "SQL", u"    2.1.2- Parcela referente à CF, art. 159, I, alínea D e E" },
    { 10, 2, 2, 0, "SQL", u"  2.2- Cota-Parte ICMS" },
    { 11, 2, 3, 0, "SQL", u"  2.3- Cota-Parte IPI-Exportação" },
    { 12, 2, 4, 0, "SQL", u"  2.4- Cota-Parte ITR" },
    { 13, 2, 5, 0, "SQL", u"  2.5- Cota-Parte IPVA" },
    { 14, 2, 6, 0, "SQL", u"  2.6- Cota-Parte IOF-Ouro" },
    { 15, 2, 7, 0, "SQL", u"  2.7- Compensações Financeiras Provenientes de Impostos e Transferências Constitucionais" },
    { 16, 3, 0, 0, "SOMA", u"3- TOTAL DA RECEITA DE IMPOSTOS (1 + 2)" },
    { 17, 4, 0, 0, "SQL", u"4 - TOTAL DESTINADO AO FUNDEB - 20% DE ((2.1.1) + (2.2) + (2.3) + (2.4) + (2.5))" },
    { 18, 5, 0, 0, "SOMA", u"5 - VALOR MÍNIMO A SER APLICADO ALÉM DO VALOR DESTINADO AO FUNDEB - 5% DE ((2.1.1) + (2.2) + (2.3) + (2.4) + (2.5)) + 25% DE ((1.1) + (1.2) + (1.3) + (1.4) + (2.1.2) + (2.6) + (2.7))" },
    { 19, 6, 0, 0, "SOMA", u"6 - RECEITAS RECEBIDAS DO FUNDEB" },
    { 20, 6, 1, 0, "SOMA", u"  6.1 - FUNDEB - Impostos e Transferências de Impostos " },
    { 21, 6, 1, 1, "SQL", u"    6.1.1 - Principal" },
    { 22, 6, 1, 2, "SQL", u"    6.1.2 - Rendimentos de Aplicação Financeira" },
    { 23, 6, 2, 0, "SOMA", u"  6.2 - FUNDEB - Complementação da União - VAAF" },
    { 24, 6, 2, 1, "SQL", u"    6.2.1 - Principal" },
    { 25, 6, 2, 2, "SQL", u"    6.2.2 - Rendimentos de Aplicação Financeira" },
    { 26, 6, 3, 0, "SOMA", u"  6.3 - FUNDEB - Complementação da União - VAAT" },
    { 27, 6, 3, 1, "SQL", u"    6.3.1 - Principal" },
    { 28, 6, 3, 2, "SQL", u"    6.3.2 - Rendimentos de Aplicação Financeira" },
    { 29, 7, 0, 0, "SOMA", u"7 - RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (6.1.1 - 4)" },
    { 30, 8, 1, 0, "SOMA", u"8 - TOTAL DOS RECURSOS DE SUPERÁVIT " },
    { 31, 8, 1, 1, "SQL", u"  8.1 - SUPERÁVIT DO EXERCÍCIO IMEDIATAMENTE ANTERIOR" },
    { 32, 8, 1, 2, "SQL", u"  8.2 - SUPERÁVIT RESIDUAL DE OUTROS EXERCÍCIOS " },
    { 33, 9, 1, 0, "SOMA", u"9 -  TOTAL DOS RECURSOS DO FUNDEB DISPONÍVEIS PARA UTILIZAÇÃO (6 +8) " },
    { 34, 10, 0, 0, "SOMA", u"10 - PROFISSIONAIS DA EDUCAÇÃO BÁSICA" },
    { 35, 10, 1, 0, "SOMA", u"  10.1 - Educação Infantil " },
    { 36, 10, 1, 1, "SQL", u"    10.1.1 - Creche" },
    { 37, 10, 1, 2, "SQL", u"    10.1.2 - Pré - Escola" },
    { 38, 10, 2, 0, "SQL", u"  10.2 - Ensino Fundamental" },
    { 39, 11, 0, 0, "SOMA", u"11. OUTRAS DESPESAS" },
    { 40, 11, 1, 0, "SOMA", u"  11.1 - Educação Infantil " },
    { 41, 11, 1, 1, "SQL", u"    11.1.1 - Creche" },
    { 42, 11, 1, 2, "SQL", u"    11.1.2 - Pré - Escola" },
    { 43, 11, 2, 0, "SQL", u"  11.2 - Ensino Fundamental" },
    { 44, 12, 0, 0, "SOMA", u"12. TOTAL DAS DESPESAS COM RECURSOS DO FUNDEB (10 + 11)" },
    { 45, 13, 0, 0, "SQL", u"13 - Total das Despesas do FUNDEB com Profissionais da Educação Básica " },
    { 46, 14, 0, 0, "SQL", u"14 - Total das Despesas custeadas com FUNDEB - Impostos e Transferências de Impostos " },
    { 47, 15, 0, 0, "SQL", u"15 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAF " },
    { 48, 16, 0, 0, "SQL", u"16 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAT " },
    { 49, 17, 0, 0, "SQL", u"17 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAT aplicadas na Educação Infantil " },
    { 50, 18, 0, 0, "SQL", u"18 - Total das Despesas custeadas com FUNDEB - Complementação da União - VAAT aplicadas em Despesa de Capital " },
    { 51, 19, 0, 0, "SOMA", u"19 - Mínimo de 70% do FUNDEB na Remuneração dos Profissionais da Educação Básica " },
    { 52, 20, 0, 0, "SOMA", u"20 - Percentual de 50% da Complementação da União ao FUNDEB (VAAT) na Educação Infantil " },
    { 53, 21, 0, 0, "SOMA", u"21 - Mínimo de 15% da Complementação da União ao FUNDEB - VAAT em Despesa de Capital " },
    { 54, 22, 0, 0, "SOMA", u"22 - Total da Receita Recebida e não Aplicada no Exercício " },
    { 55, 23, 0, 0, "SOMA", u"23 - Total das Despesas Custeadas com Superávit do FUNDEB " },
    { 56, 23, 1, 0, "SQL", u"  23.1 - Total das Despesas custeadas com FUNDEB - Impostos e Transferências de Impostos " },
    { 57, 23, 2, 0, "SQL", u"  23.2 - Total das Despesas custeadas com FUNDEB - Complementação da União (VAAF + VAAT) " },
    { 58, 24, 0, 0, "SOMA", u"24. EDUCAÇÃO INFANTIL" },
    { 59, 24, 1, 0, "SQL", u"  24.1 - Creche" },
    { 60, 24, 2, 0, "SQL", u"  24.2 - Pré-escola" },
    { 61, 25, 0, 0, "SQL", u"25. ENSINO FUNDAMENTAL" },
    { 62, 26, 0, 0, "SOMA", u"26. TOTAL DAS DESPESAS COM AÇÕES TÍPICAS DE MDE (24 + 25)" },
    { 63, 27, 0, 0, "SOMA", u"27 - TOTAL DAS DESPESAS DE MDE CUSTEADAS COM RECURSOS DE IMPOSTOS  (FUNDEB E RECEITAS DE IMPOSTOS) = (L14 (d ou e) + L26 (d ou e) + L23.1 (t)) " },
    { 64, 28, 0, 0, "SOMA", u"28. (-) RESULTADOS LÍQUIDOS DAS TRANSFERÊNCIAS DO FUNDEB = (L7)" },
    { 65, 29, 0, 0, "SOMA", u"29. (-) RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DO FUNDEB IMPOSTOS  = (L14h)" },
    { 66, 30, 0, 0, "SOMA", u"30. (-) RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS" },
    { 67, 31, 0, 0, "SOMA", u"31. (-) CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS  VINCULADOS AO ENSINO = (L34.1(ac) + L34.2(ac))" },
    { 68, 32, 0, 0, "SOMA", u"32. TOTAL DAS DESPESAS PARA FINS DE LIMITE (27 - (28 + 29 + 30 + 31)) " },
    { 69, 33, 0, 0, "SOMA", u"33. APLICAÇÃO EM MDE SOBRE A RECEITA RESULTANTE DE IMPOSTOS " },
    { 70, 34, 0, 0, "SOMA", u"34 - RESTOS A PAGAR DE DESPESAS COM MDE" },
    { 71, 34, 1, 0, "SQL", u"  34.1 - Executadas com Recursos de Impostos e Transferências de Impostos" },
    { 72, 34, 2, 0, "SQL", u"  34.2 - Executadas com Recursos do FUNDEB - Impostos" },
    { 73, 34, 3, 0, "SQL", u"  34.3 - Executadas com Recursos do FUNDEB - Complementação da União (VAAT + VAAF)" },
    { 74, 35, 0, 0, "SOMA", u"35 - RECEITA DE TRANSFERÊNCIA DO FNDE (INCLUINDO RENDIMENTOS DE APLICAÇÃO FINANCEIRA" },
    { 75, 35, 1, 0, "SQL", u"  35.1 - Salário Educação" },
    { 76, 35, 2, 0, "SQL", u"  35.2 - PDDE" },
    { 77, 35, 3, 0, "SQL", u"  35.3 - PNAE" },
    { 78, 35, 4, 0, "SQL", u"  35.4 - PNATE" },
    { 79, 35, 5, 0, "SQL", u"  35.5 - Outras Transferências do FNDE" },
    { 80, 36, 0, 0, "SQL", u"36 - RECEITAS DE TRANSFERÊNCIAS DE CONVÊNIOS" },
    { 81, 37, 0, 0, "SQL", u"37 - RECEITA DE ROYALTIES DESTINADOS À EDUCAÇÃO" },
    { 82, 38, 0, 0, "SQL", u"38 - RECEITA DE OPERAÇÕES DE CRÉDITO VINCULADAS À EDUCAÇÃO" },
    { 83, 39, 0, 0, "SQL", u"39 - OUTRAS RECEITAS PARA FINANCIAMENTO DO ENSINO" },
    { 84, 40, 0, 0, "SOMA", u"40 - TOTAL DAS RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO = (35 + 36 + 37 + 38 + 39)" },
    { 85, 41, 0, 0, "SOMA", u"41 - EDUCAÇÃO INFANTIL" },
    { 86, 41, 1, 0, "SQL", u"  41.1 - Creche" },
    { 87, 41, 2, 0, "SQL", u"  41.2 - Pré - Escola" },
    { 88, 42, 0, 0, "SQL", u"42 - Ensino Fundamental" },
    { 89, 43, 0, 0, "SQL", u"43 - Ensino Médio" },
    { 90, 44, 0, 0, "SQL", u"44 - Ensino Superior" },
    { 91, 45, 0, 0, "SQL", u"45 - Ensino Profissional Não Integrado ao Ensino Regular" },
    { 92, 46, 0, 0, "SOMA", u"46 - TOTAL DAS DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO (41 + 42 + 43 + 44 + 45)" },
    { 93, 47, 0, 0, "SOMA", u"47 - TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO (12 + 26 + 46)" },
    { 94, 47, 1, 0, "SOMA", u"  47.1 - Despesas Correntes " },
    { 95, 47, 1, 1, "SQL", u"    47.1.1 - Pessoal Ativo" },
    { 96, 47, 1, 2, "SQL", u"    47.1.2 - Pessoal Inativo" },
    { 97, 47, 1, 3, "SQL", u"    47.1.3 - Transferências às instituições comunitárias, confessionais ou filantrópicas sem fins lucrativos" },
    { 98, 47, 1, 4, "SQL", u"    47.1.4 - Outras Despesas Correntes" },
    { 99, 47, 2, 0, "SOMA", u"  47.2 - Despesas de Capital" },
    { 100, 47, 2, 1, "SQL", u"    47.2.1 - Transferências às instituições comunitárias, confessionais ou filantrópicas sem fins lucrativos" },
    { 101, 47, 2, 2, "SQL", u"    47.2.2 - Outras Despesas de Capital" },
    { 102, 48, 0, 0, "SQL", u"48. DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DO EXERCÍCIO ANTERIOR" },
    { 103, 49, 0, 0, "SQL", u"49. (+) INGRESSO DE RECURSOS ATÉ O BIMESTRE (orçamentário)" },
    { 104, 50, 0, 0, "SQL", u"50. (-) PAGAMENTOS EFETUADOS ATÉ O BIMESTRE (orçamentário e restos a pagar)" },
    { 105, 51, 0, 0, "SOMA", u"51. (=) DISPONIBILIDADE FINANCEIRA ATÉ O BIMESTRE" },
    { 106, 52, 0, 0, "SQL", u"52. (+) AJUSTES POSITIVOS (RETENÇÕES E OUTROS VALORES EXTRAORÇAMENTÁRIOS)" },
    { 107, 53, 0, 0, "SQL", u"53. (-) AJUSTES NEGATIVOS (OUTROS VALORES EXTRAORÇAMENTÁRIOS)" },
    { 108, 54, 0, 0, "SOMA", u"54. (=) SALDO FINANCEIRO CONCILIADO (Saldo Bancário)" },
};

// The first code of each section of the layout from 2021.
const std::pair<int, const QString *> kSections2021[] = { { 1, &T::kReceitaImpostos }, { 19, &T::kReceitaFundeb },
    { 30, &T::kRecursosRecebidos }, { 34, &T::kDespesaRecFundeb }, { 45, &T::kDespesaFundeb },
    { 51, &T::kIndicadorFundeb212 }, { 55, &T::kIndicadorFundeb25 }, { 58, &T::kTipicasMde },
    { 63, &T::kDespesaLimite }, { 69, &T::kLimiteConstitucional }, { 70, &T::kRestos },
    { 74, &T::kReceitaAdicionais }, { 85, &T::kDespesasReceitas }, { 93, &T::kTotalGeral },
    { 102, &T::kDisponibilidade } };

// Walks the rows in order. A row whose code matches a section's first code opens a new section
// under that name, and every row joins the most recently opened one. The first row must open a
// section, because sections.last() on an empty list is not allowed. For example, rows 1–18 land in
// kReceitaImpostos and rows 19–29 in kReceitaFundeb.
QList<Anexo8Catalogue::Section> sectioned(
    const Row *begin, const Row *end, const std::pair<int, const QString *> *sb, const std::pair<int, const QString *> *se)
{
    QList<Anexo8Catalogue::Section> sections;
    for (const Row *r = begin; r != end; ++r) {
        // Every section entry is checked for each row. A duplicated start code would therefore
        // open two sections, and a start code that no row has opens none.
        for (const auto *s = sb; s != se; ++s)
            if (s->first == r->code)
                sections.append({ *s->second, {} });
        // The same literal "1" is passed for every row.
        sections.last().second << AnnexRowEntry::of(r->code, r->n1, r->n2, r->n3, r->kind, "1", r->text);
    }
    return sections;
}

// Keeps the formulas in the listed order, which matters because later formulas read targets
// computed earlier in the same group. The formula text is converted from Latin-1.
Anexo8Catalogue::FormulaGroup group(
    Anexo8Catalogue::Evaluator evaluator, std::initializer_list<std::pair<int, const char *>> list)
{
    Anexo8Catalogue::FormulaGroup g { evaluator, {} };
    for (const auto &[target, formula] : list)
        g.formulas << AnnexSumFormula { target, QString::fromLatin1(formula) };
    return g;
}

} // namespace

// Splits the 108 rows into the 15 sections that kSections2021 lists.
QList<Anexo8Catalogue::Section> Anexo8Catalogue::fundeb2021()
{
    return sectioned(std::begin(kRows2021), std::end(kRows2021), std::begin(kSections2021), std::end(kSections2021));
}

Anexo8Catalogue::FormulaGroup Anexo8Catalogue::fundeb2021Formulas(int number)
{
    using E = Evaluator;
    switch (number) {
    // Row 7 (2.1) comes before row 6, which adds it. Row 16 comes last because it adds rows 1 and
    // 6.
    case 1: return group(E::Soma, { { 1, "2+3+4+5+" }, { 7, "8+9+" }, { 6, "7+10+11+12+13+14+15+" }, { 16, "1+6+" } });
    case 2:
        return group(E::Soma, { { 20, "21+22+" }, { 23, "24+25+" }, { 26, "27+28+" }, { 19, "20+23+26+" }, { 29, "21+17-" } });
    // Row 33 adds row 19, which is computed in group 2.
    case 3: return group(E::Soma, { { 30, "31+32+" }, { 33, "19+30+" } });
    case 4:
        // Subtotals 35 and 40 come before 34 and 39, which add them. Row 44 totals both at the
        // end.
        return group(E::SomaDespesa,
            { { 35, "36+37+" }, { 34, "35+38+" }, { 40, "41+42+" }, { 39, "40+43+" }, { 44, "34+39+" } });
    // Rows 56 and 57 rewrite themselves, so the evaluator's override of the two applies
    // before row 55 adds them.
    case 5: return group(E::SomaDespesa, { { 56, "56+" }, { 57, "57+" }, { 55, "56+57+" } });
    // Row 62 reads row 58, so row 58 is computed first.
    case 6: return group(E::SomaDespesa, { { 58, "59+60+" }, { 62, "58+61+" } });
    // Row 68 is 63 less rows 64 to 67, matching its text "27 - (28 + 29 + 30 + 31)".
    case 7: return group(E::Soma, { { 68, "63+64-65-66-67-" } });
    case 8: return group(E::SomaDespesa, { { 70, "71+72+73+" } });
    // Row 84 adds row 74, so row 74 is computed before it.
    case 9: return group(E::Soma, { { 74, "75+76+77+78+79+" }, { 84, "74+80+81+82+83+" } });
    case 10: return group(E::SomaDespesa, { { 85, "86+87+" }, { 92, "85+88+89+90+91+" } });
    // Row 93 is built from its current and capital rows, 94 and 99, which are computed just before
    // it.
    case 11: return group(E::SomaDespesa, { { 94, "95+96+97+98+" }, { 99, "100+101+" }, { 93, "94+99+" } });
    // Row 105 is 102 + 103 − 104, and row 108 is 105 + 106 − 107.
    case 12: return group(E::SomaDisponibilidade, { { 105, "102+103+104-" }, { 108, "105+106+107-" } });
    // Any other number gives the default group: the Soma evaluator with no formulas.
    default: return {};
    }
}

} // namespace vqt

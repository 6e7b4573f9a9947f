// RREO annex 8's catalogues and formulas. Descriptions are stored exactly as the court's
// statement prints them, blanks included.
#include "annexes/rreo/anexo08/anexo8_catalogue.h"

#include "annexes/rreo/anexo08/anexo8_table.h"

namespace vqt {

namespace {

using T = Anexo8Table;

// One printed line of an annex layout as a compile-time record; the tables below are arrays of it,
// and sectioned turns each into an AnnexRowEntry.
struct Row
{
    // The row's code, which the formula groups name. In both tables it runs 1, 2, 3… with no gap,
    // so each code appears once per table.
    int code;
    // First of three levels giving the row's place in its section's numbering. In kRows2021, row 8
    // (item 2.1.1) carries 2, 1, 1. In kRows2020 the first level restarts in each section: row 24,
    // item 4, carries 1.
    int n1;
    // Second level of the row's numbering, 0 when the item has no such level.
    int n2;
    // Third level of the row's numbering, 0 when the item has no such level.
    int n3;
    // Either "SOMA" or "SQL" in every row of both tables; goias later sets "SOMA" on two rows
    // through the entry's filtro.
    const char *kind;
    // UTF-16 literal, so the accents and the court's trailing blanks reach AnnexRowEntry::of as
    // written.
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

// Layout up to 2020 (national 2019 and 2020, PI in every year). Rows 68, 69 and 103 carry
// the year: %1 is the previous year, %2 the exercise's.
const Row kRows2020[] = {
    { 1, 1, 0, 0, "SOMA", u"1- RECEITA DE IMPOSTOS" },
    { 2, 1, 1, 0, "SOMA", u"  1.1- Receita Resultante do Imposto sobre a Propriedade Predial e Territorial Urbana – IPTU" },
    { 3, 1, 1, 1, "SQL", u"    1.1.1- IPTU" },
    { 4, 1, 1, 2, "SQL", u"    1.1.2- Multas, Juros de Mora, Dívida Ativa e Outros Encargos do IPTU" },
    { 5, 1, 2, 0, "SOMA", u"  1.2- Receita Resultante do Imposto sobre Transmissão Inter Vivos – ITBI" },
    { 6, 1, 2, 1, "SQL", u"    1.2.1- ITBI" },
    { 7, 1, 2, 2, "SQL", u"    1.2.2- Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ITBI" },
    { 8, 1, 3, 0, "SOMA", u"  1.3- Receita Resultante do Imposto sobre Serviços de Qualquer Natureza – ISS" },
    { 9, 1, 3, 1, "SQL", u"    1.3.1- ISS" },
    { 10, 1, 3, 2, "SQL", u"    1.3.2- Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ISS" },
    { 11, 1, 4, 0, "SQL", u"  1.4- Receita Resultante do Imposto de Renda Retido na Fonte – IRRF" },
    { 12, 2, 0, 0, "SOMA", u"2- RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS" },
    { 13, 2, 1, 0, "SOMA", u"  2.1- Cota-Parte FPM" },
    { 14, 2, 1, 1, "SQL", u"    2.1.1- Parcela referente à CF, art. 159, I, alínea b" },
    { 15, 2, 1, 2, "SQL", u"    2.1.2- Parcela referente à CF, art. 159, I, alínea d" },
    { 16, 2, 1, 3, "SQL", u"    2.1.3- Parcela referente à CF, art. 159, I, alínea e" },
    { 17, 2, 2, 0, "SQL", u"  2.2- Cota-Parte ICMS" },
    { 18, 2, 3, 0, "SQL", u"  2.3- ICMS-Desoneração – L.C. nº 87/1996" },
    { 19, 2, 4, 0, "SQL", u"  2.4- Cota-Parte IPI-Exportação" },
    { 20, 2, 5, 0, "SQL", u"  2.5- Cota-Parte ITR" },
    { 21, 2, 6, 0, "SQL", u"  2.6- Cota-Parte IPVA" },
    { 22, 2, 7, 0, "SQL", u"  2.7- Cota-Parte IOF-Ouro" },
    { 23, 3, 0, 0, "SOMA", u"3- TOTAL DA RECEITA DE IMPOSTOS (1 + 2)" },
    { 24, 1, 0, 0, "SQL", u"4- RECEITA DA APLICAÇÃO FINANCEIRA DE OUTROS RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO" },
    { 25, 2, 0, 0, "SOMA", u"5- RECEITA DE TRANSFERÊNCIAS DO FNDE" },
    { 26, 2, 1, 0, "SQL", u"  5.1- Transferências do Salário-Educação" },
    { 27, 2, 2, 0, "SQL", u"  5.2- Transferências Diretas - PDDE" },
    { 28, 2, 3, 0, "SQL", u"  5.3- Transferências Diretas - PNAE" },
    { 29, 2, 4, 0, "SQL", u"  5.4 - Transferências Diretas - PNATE" },
    { 30, 2, 5, 0, "SQL", u"  5.5- Outras Transferências do FNDE" },
    { 31, 2, 6, 0, "SQL", u"  5.6- Aplicação Financeira dos Recursos do FNDE" },
    { 32, 3, 0, 0, "SOMA", u"6- RECEITA DE TRANSFERÊNCIAS DE CONVÊNIOS" },
    { 33, 3, 1, 0, "SQL", u"  6.1- Transferências de Convênios" },
    { 34, 3, 2, 0, "SQL", u"  6.2- Aplicação Financeira dos Recursos de Convênios" },
    { 35, 4, 0, 0, "SQL", u"7- RECEITA DE OPERAÇÕES DE CRÉDITO" },
    { 36, 5, 0, 0, "SQL", u"8- OUTRAS RECEITAS PARA FINANCIAMENTO DO ENSINO" },
    { 37, 6, 0, 0, "SOMA", u"9- TOTAL DAS RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO (4 + 5 + 6 + 7 + 8)" },
    { 38, 1, 0, 0, "SOMA", u"10- RECEITAS DESTINADAS AO FUNDEB" },
    { 39, 1, 1, 0, "SQL", u"  10.1- Cota-Parte FPM Destinada ao FUNDEB – (20% de 2.1.1)" },
    { 40, 1, 2, 0, "SQL", u"  10.2- Cota-Parte ICMS Destinada ao FUNDEB – (20% de 2.2)" },
    { 41, 1, 3, 0, "SQL", u"  10.3- ICMS-Desoneração Destinada ao FUNDEB – (20% de 2.3)" },
    { 42, 1, 4, 0, "SQL", u"  10.4- Cota-Parte IPI-Exportação Destinada ao FUNDEB – (20% de 2.4)" },
    { 43, 1, 5, 0, "SQL", u"  10.5- Cota-Parte ITR Destinados ao FUNDEB – (20% de 2.5)" },
    { 44, 1, 6, 0, "SQL", u"  10.6- Cota-Parte IPVA Destinada ao FUNDEB – (20% de 2.6)" },
    { 45, 2, 0, 0, "SOMA", u"11- RECEITAS RECEBIDAS DO FUNDEB" },
    { 46, 2, 1, 0, "SQL", u"  11.1- Transferências de Recursos do FUNDEB" },
    { 47, 2, 2, 0, "SQL", u"  11.2- Complementação da União ao FUNDEB" },
    { 48, 2, 3, 0, "SQL", u"  11.3- Receita de Aplicação Financeira dos Recursos do FUNDEB" },
    { 49, 3, 0, 0, "SQL", u"12- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (11.1 – 10)" },
    { 50, 1, 0, 0, "SOMA", u"13- PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO" },
    { 51, 1, 1, 0, "SQL", u"  13.1- Com Educação Infantil" },
    { 52, 1, 2, 0, "SQL", u"  13.2- Com Ensino Fundamental" },
    { 53, 2, 0, 0, "SOMA", u"14- OUTRAS DESPESAS" },
    { 54, 2, 1, 0, "SQL", u"  14.1- Com Educação Infantil" },
    { 55, 2, 2, 0, "SQL", u"  14.2- Com Ensino Fundamental" },
    { 56, 3, 0, 0, "SOMA", u"15- TOTAL DAS DESPESAS DO FUNDEB (13 + 14)" },
    { 57, 1, 0, 0, "SOMA", u"16- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DO FUNDEB" },
    { 58, 1, 1, 0, "SQL", u"  16.1 - FUNDEB 60%" },
    { 59, 1, 2, 0, "SQL", u"  16.2 - FUNDEB 40%" },
    { 60, 2, 0, 0, "SOMA", u"17- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB" },
    { 61, 2, 1, 0, "SQL", u"  17.1 - FUNDEB 60%" },
    { 62, 2, 2, 0, "SQL", u"  17.2 - FUNDEB 40%" },
    { 63, 3, 0, 0, "SOMA", u"18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17)" },
    { 64, 3, 0, 0, "SOMA", u"19 - TOTAL DAS DESPESAS DO FUNDEB PARA FINS DE LIMITE (15 - 18)" },
    { 65, 3, 1, 0, "SOMA", u"  19.1 - Mínimo de 60% do FUNDEB na Remuneração do Magistério1 (13 - (16.1 + 17.1)) / (11) x 100) %" },
    { 66, 3, 2, 0, "SOMA", u"  19.2 - Máximo de 40% em Despesa com MDE, que não Remuneração do Magistério (14 - (16.2 + 17.2)) / (11) x 100) %" },
    { 67, 3, 3, 1, "SOMA", u"  19.3 - Máximo de 5% não Aplicado no Exercício (100 - (19.1 +19.2)) %" },
    { 68, 1, 0, 0, "SQL", u"20 – RECURSOS RECEBIDOS DO FUNDEB EM %1 QUE NÃO FORAM UTILIZADOS" },
    { 69, 2, 0, 0, "SQL", u"21 – DESPESAS CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE %2" },
    { 70, 1, 0, 0, "SOMA", u"22- EDUCAÇÃO INFANTIL" },
    { 71, 1, 1, 0, "SOMA", u"  22.1 - Creche" },
    { 72, 1, 1, 1, "SQL", u"    22.1.1- Despesas Custeadas com Recursos do FUNDEB" },
    { 73, 1, 1, 2, "SQL", u"    22.1.2- Despesas Custeadas com Outros Recursos de Impostos" },
    { 74, 1, 2, 0, "SOMA", u"  22.2 - Pré-escola" },
    { 75, 1, 2, 1, "SQL", u"    22.2.1- Despesas Custeadas com Recursos do FUNDEB" },
    { 76, 1, 2, 2, "SQL", u"    22.2.2- Despesas Custeadas com Outros Recursos de Impostos" },
    { 77, 2, 0, 0, "SOMA", u"23- ENSINO FUNDAMENTAL" },
    { 78, 2, 1, 0, "SQL", u"  23.1- Despesas Custeadas com Recursos do FUNDEB" },
    { 79, 2, 2, 0, "SQL", u"  23.2- Despesas Custeadas com Outros Recursos de Impostos" },
    { 80, 3, 0, 0, "SQL", u"24- ENSINO MÉDIO" },
    { 81, 4, 0, 0, "SQL", u"25- ENSINO SUPERIOR" },
    { 82, 5, 0, 0, "SQL", u"26- ENSINO PROFISSIONAL NÃO INTEGRADO AO ENSINO REGULAR" },
    { 83, 6, 0, 0, "SQL", u"27- OUTRAS" },
    { 84, 7, 0, 0, "SOMA", u"28- TOTAL DAS DESPESAS COM AÇÕES TÍPICAS DE MDE (22 + 23 + 24 + 25 + 26 + 27)" },
    { 85, 1, 0, 0, "SQL", u"29- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB = (12)" },
    { 86, 2, 0, 0, "SQL", u"30- DESPESAS CUSTEADAS COM A COMPLEMENTAÇÃO DO FUNDEB NO EXERCÍCIO" },
    { 87, 3, 0, 0, "SQL", u"31- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB" },
    { 88, 4, 0, 0, "SOMA", u"32- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DE OUTROS RECURSOS DE IMPOSTOS" },
    { 89, 5, 0, 0, "SQL", u"33- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO" },
    { 90, 6, 0, 0, "SQL", u"34- CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO = (44 j)" },
    { 91, 7, 0, 0, "SQL", u"35- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL (29 + 30 + 31 + 32 + 33 + 34)" },
    { 92, 8, 0, 0, "SQL", u"36- TOTAL DAS DESPESAS PARA FINS DE LIMITE ((22 + 23) – (35))" },
    { 93, 9, 0, 0, "SQL", u"37- PERCENTUAL DE APLICAÇÃO EM MDE SOBRE A RECEITA LÍQUIDA DE IMPOSTOS ((36) / (3) x 100) % 6 - LIMITE CONSTITUCIONAL 25% " },
    { 94, 1, 0, 0, "SQL", u"38- DESPESAS CUSTEADAS COM A APLICAÇÃO FINANCEIRA DE OUTROS RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO" },
    { 95, 2, 0, 0, "SQL", u"39- DESPESAS CUSTEADAS COM A CONTRIBUIÇÃO SOCIAL DO SALÁRIO-EDUCAÇÃO" },
    { 96, 3, 0, 0, "SQL", u"40- DESPESAS CUSTEADAS COM OPERAÇÕES DE CRÉDITO" },
    { 97, 4, 0, 0, "SQL", u"41- DESPESAS CUSTEADAS COM OUTRAS RECEITAS PARA FINANCIAMENTO DO ENSINO" },
    { 98, 5, 0, 0, "SOMA", u"42- TOTAL DAS DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO (38+ 39 + 40 + 41))" },
    { 99, 5, 0, 0, "SOMA", u"43- TOTAL GERAL DAS DESPESAS COM EDUCAÇÃO (28 + 42)" },
    { 100, 1, 0, 0, "SOMA", u"44- RESTOS A PAGAR DE DESPESAS COM MDE" },
    { 101, 1, 1, 0, "SQL", u"  44.1 - Executadas com Recursos de Impostos Vinculados ao Ensino" },
    { 102, 1, 2, 0, "SQL", u"  44.2 - Executadas com Recursos do FUNDEB" },
    { 103, 1, 0, 0, "SQL", u"45- DISPONIBILIDADE FINANCEIRA EM 31 DE DEZEMBRO DE %1 " },
    { 104, 2, 0, 0, "SQL", u"46- (+) INGRESSO DE RECURSOS ATÉ O BIMESTRE (Orçamentário)" },
    { 105, 3, 0, 0, "SOMA", u"47- (-) PAGAMENTOS EFETUADOS ATÉ O BIMESTRE" },
    { 106, 3, 1, 0, "SQL", u"  47.1 (-) Orçamento do Exercício" },
    { 107, 3, 2, 0, "SQL", u"  47.2 (-) Restos a Pagar" },
    { 108, 4, 0, 0, "SQL", u"48- (+) RECEITA DE APLICAÇÃO FINANCEIRA DOS RECURSOS ATÉ O BIMESTRE" },
    { 109, 5, 0, 0, "SOMA", u"49- (=) DISPONIBILIDADE FINANCEIRA ATÉ O BIMESTRE" },
    { 110, 6, 0, 0, "SOMA", u"50- (+) AJUSTES" },
    { 111, 6, 1, 0, "SQL", u"  50.1 (+) Retenções" },
    { 112, 6, 2, 0, "SQL", u"  50.2 (-) Valores a recuperar" },
    { 113, 6, 3, 0, "SQL", u"  50.3 (+) Outros valores extraorçamentários" },
    { 114, 6, 4, 0, "SQL", u"  50.4 (+) Conciliação Bancária" },
    { 115, 7, 0, 0, "SOMA", u"51- (=) SALDO FINANCEIRO CONCILIADO" },
};

// First code of each section of the layout up to 2020. For example, 57 opens kDeducaoFundeb, which
// then holds rows 57 to 63 until 64 opens kIndicadorFundeb. Holding addresses of the Anexo8Table
// titles means they are read only when sectioned runs, not while this array is initialized.
const std::pair<int, const QString *> kSections2020[] = { { 1, &T::kReceitaImpostos },
    { 24, &T::kReceitaFinanciamento }, { 38, &T::kReceitaFundeb }, { 50, &T::kDespesaFundeb },
    { 57, &T::kDeducaoFundeb }, { 64, &T::kIndicadorFundeb }, { 68, &T::kControleRecursos },
    { 70, &T::kTipicasMde }, { 85, &T::kDeducaoLimite }, { 94, &T::kFinanciamentoEnsino }, { 100, &T::kRestos },
    { 103, &T::kDispFinanceira } };

// Splits a row table into titled sections. A row whose code equals a section's first code opens a
// new section, and every row is appended to the section opened last. With kSections2021, row 19
// opens kReceitaFundeb, which takes rows 19 to 29 until row 30 opens kRecursosRecebidos.
QList<Anexo8Catalogue::Section> sectioned(
    const Row *begin, const Row *end, const std::pair<int, const QString *> *sb, const std::pair<int, const QString *> *se)
{
    // Starts empty, so the first row of the table must open a section; both tables begin at code
    // 1, which both section lists contain.
    QList<Anexo8Catalogue::Section> sections;
    for (const Row *r = begin; r != end; ++r) {
        // Checks every section start against each row. A code listed twice would open two
        // sections, and only the second would receive rows.
        for (const auto *s = sb; s != se; ++s)
            if (s->first == r->code)
                sections.append({ *s->second, {} });
        // Every entry gets the same "1" as its sixth argument; the row's own fields fill the rest
        // in order.
        sections.last().second << AnnexRowEntry::of(r->code, r->n1, r->n2, r->n3, r->kind, "1", r->text);
    }
    // Sections come out in table order, and rows keep their table order within each section.
    return sections;
}

// Packs a list of (target code, formula) pairs into one FormulaGroup for the given evaluator,
// keeping the list's order. The lists below put each subtotal before any total that reads it.
Anexo8Catalogue::FormulaGroup group(
    Anexo8Catalogue::Evaluator evaluator, std::initializer_list<std::pair<int, const char *>> list)
{
    // Starts with the evaluator and no formulas; the loop fills the list.
    Anexo8Catalogue::FormulaGroup g { evaluator, {} };
    // Pairs are taken in the order written, which is the order the formulas keep in the group.
    for (const auto &[target, formula] : list)
        g.formulas << AnnexSumFormula { target, QString::fromLatin1(formula) };
    return g;
}

} // namespace

// The layout from 2021 needs no year in its texts, so the sections are returned as sectioned
// builds them.
QList<Anexo8Catalogue::Section> Anexo8Catalogue::fundeb2021()
{
    // Pairs the 2021 rows with the 2021 section starts; mixing tables from different years would
    // split the sections at the wrong codes.
    return sectioned(std::begin(kRows2021), std::end(kRows2021), std::begin(kSections2021), std::end(kSections2021));
}

// Builds the layout up to 2020 and writes the year into the three descriptions that carry it. For
// year 2020, row 68 reads "EM 2019", row 69 reads "DE 2020" and row 103 reads "DE 2019".
QList<Anexo8Catalogue::Section> Anexo8Catalogue::fundeb2020(int year)
{
    // Rows are sectioned first and edited after, so the codes tested below are still the table's
    // own.
    QList<Section> sections
        = sectioned(std::begin(kRows2020), std::end(kRows2020), std::begin(kSections2020), std::end(kSections2020));
    // Only rows 68, 69 and 103 are rewritten; a "%1" in any other description would stay as
    // written.
    for (Section &section : sections)
        for (AnnexRowEntry &row : section.second)
            if (row.codigo == 68 || row.codigo == 69 || row.codigo == 103)
                row.descricao = row.descricao.replace(QLatin1String("%1"), QString::number(year - 1))
                                    .replace(QLatin1String("%2"), QString::number(year));
    // Returned with the table's codes, which goias then renumbers.
    return sections;
}

// Layout for the state of Goiás, built from the 2020 layout. Section by section it inserts rows
// before two of the national rows and shifts every later code to make room. Its formulas in
// goiasFormulas use the shifted codes.
QList<Anexo8Catalogue::Section> Anexo8Catalogue::goias(int year)
{
    // The layout up to 2020 with the FUNDEB law's and the LDB's deductions added (rows 63 to
    // 65 and 94) and the day-care rows of typical MDE turned into formula rows.
    const auto row = [](int code, int n1, int n2, int n3, const char *kind, const char16_t *text) {
        // Inserted rows get the same "1" that sectioned passes, so they match the rows beside
        // them.
        return AnnexRowEntry::of(code, n1, n2, n3, kind, "1", text);
    };
    // Starts from the national layout with the year already written into rows 68, 69 and 103;
    // those texts survive the renumbering.
    QList<Section> sections = fundeb2020(year);
    // Each section is rebuilt in place, so inserted rows land in the same section as the row they
    // precede.
    for (Section &section : sections) {
        // New row list for this section, replacing section.second once the section's rows are
        // walked.
        QList<AnnexRowEntry> rows;
        // Taken by value, so edits to r reach only the rebuilt list, not the section being walked.
        for (AnnexRowEntry r : section.second) {
            // The national code is kept apart because r.codigo is overwritten below, and every
            // test here compares against the national numbering.
            const int national = r.codigo;
            // National 63 (item 18) is the last row of the kDeducaoFundeb section. Three rows with
            // codes 63 to 65 go in ahead of it, and the row itself moves to code 66.
            if (national == 63) {
                // New codes 63 to 65 cannot clash with the tests below, since those read national,
                // not r.codigo.
                rows << row(63, 3, 0, 0, "SOMA",
                    u"SN- DEDUÇÕES PARA FINS DE CUMPRIMENTO DOS ARTIGOS 21 E 23 DA LEI Nº 11.494/07 (LEI DO FUNDEB)")
                     << row(64, 3, 1, 0, "SQL", u"  SN - FUNDEB 60%") << row(65, 3, 2, 0, "SQL", u"  SN - FUNDEB 40%");
                // Level 4 puts the total after the inserted SN row, which takes level 3.
                r.nivel1 = 4;
                // The total now also names SN, matching the inserted deduction rows.
                r.descricao = QStringLiteral("18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17 + SN)");
            }
            // National 91 (item 35) gets one inserted row, code 94, ahead of it, and itself moves
            // to 95.
            if (national == 91) {
                // Code 94 is free after the shift: national 90 becomes 93 and national 91 becomes
                // 95.
                rows << row(94, 6, 0, 0, "SQL",
                    u"SN- DEDUÇÕES PARA FINS DE CUMPRIMENTO DOS ARTIGOS 70 E 71 DA LEI Nº 9.394/96(LDB)");
                // The limit deductions total now also names SN.
                r.descricao = QStringLiteral(
                    "35- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL (29 + 30 + 31 + 32 + 33 + 34 + SN)");
            }
            // National 72 and 73, the day-care FUNDEB and other-tax rows, become codes 75 and 76
            // and turn into formula rows.
            if (national == 72 || national == 73)
                r.filtro = QStringLiteral("SOMA");
            // Codes below 63 stay as they are, 63 to 90 move up by 3, and 91 onward move up by 4.
            // For example, 62 stays 62, 72 becomes 75, 90 becomes 93, 91 becomes 95 and 115
            // becomes 119.
            r.codigo = national < 63 ? national : (national < 91 ? national + 3 : national + 4);
            // Appended after any inserted rows, so those rows print first.
            rows << r;
        }
        // Replaces the section's rows with the rebuilt list, inserts included.
        section.second = rows;
    }
    // The rows now carry the Goiás codes, and goiasFormulas addresses them by those codes.
    return sections;
}

// Formula groups for the Goiás layout. Groups 5 to 8 are restated in the shifted codes. Every
// other number falls through to the national groups, whose groups 1 to 4 name only codes below 63,
// which goias leaves unchanged.
Anexo8Catalogue::FormulaGroup Anexo8Catalogue::goiasFormulas(int number)
{
    using E = Evaluator;
    // Only the groups that name codes from 63 upward need their own case here.
    switch (number) {
    // Day care (74 to 76) has no formula: item 22 is pre-school alone.
    case 5:
        // Traced through the shift: target 77 is national 74 (item 22.2), the sum of national 75
        // and 76. Item 22 (73) takes only 77, and item 28 (87) adds national 70, 77, 78, 79, 80
        // and 81 under their new codes.
        return group(E::SomaDespesa, { { 77, "78+79+" }, { 73, "77+" }, { 80, "81+82+" }, { 87, "73+80+83+84+85+86+" } });
    // Target 102 is national 98 (item 42), over national 94 to 97 now at 98 to 101. Target 103 is
    // item 43, which adds item 28 (87) and item 42 (102).
    case 6: return group(E::SomaDespesa, { { 102, "98+99+100+101+" }, { 103, "87+102+" } });
    // Target 104 is national 100 (item 44), the sum of its two parts, now at 105 and 106.
    case 7: return group(E::SomaDespesa, { { 104, "105+106+" } });
    // Same cash-position formulas as national group 8, each code moved up by 4.
    case 8:
        // 113 (item 49) reads +107 +108 −109 +112, that is 45 + 46 − 47 + 48. 114 reads 115 + 116
        // − 117 + 118, where 117 is "(-) Valores a recuperar".
        return group(E::SomaDisponibilidade,
            { { 109, "110+111+" }, { 113, "107+108+109-112+" }, { 114, "115+116-117+118+" }, { 119, "113+114+" } });
    // Groups 1 to 4 and any number outside 1 to 8 come from the national set, which returns no
    // formulas past 8.
    default: return fundeb2020Formulas(number);
    }
}

// Formula groups of the layout up to 2020, numbered 1 to 8. Each group is evaluated with its own
// evaluator and computes its targets in the order listed.
Anexo8Catalogue::FormulaGroup Anexo8Catalogue::fundeb2020Formulas(int number)
{
    using E = Evaluator;
    // A number outside 1 to 8 reaches default and gets an empty group.
    switch (number) {
    // Tax receipts: each tax subtotal comes first, then item 1, item 2 and item 3 (23).
    case 1:
        // 1 adds the subtotals 2, 5 and 8 with row 11, which has no parts. 23 then adds the two
        // totals 1 and 12, so it must come last.
        return group(E::Soma,
            { { 2, "3+4+" }, { 5, "6+7+" }, { 8, "9+10+" }, { 1, "2+5+8+11+" }, { 13, "14+15+16+" },
                { 12, "13+17+18+19+20+21+22+" }, { 23, "1+12+" } });
    // Item 9 (37) adds row 24 and rows 35 and 36 directly, along with the subtotals 25 and 32
    // computed just before it.
    case 2: return group(E::Soma, { { 25, "26+27+28+29+30+31+" }, { 32, "33+34+" }, { 37, "24+25+32+35+36+" } });
    // 49 is item 12, 11.1 minus the FUNDEB deductions: +46 −38, with 38 computed first in this
    // group.
    case 3: return group(E::Soma, { { 38, "39+40+41+42+43+44+" }, { 45, "46+47+48+" }, { 49, "46+38-" } });
    // FUNDEB spending: item 15 (56) adds items 13 (50) and 14 (53) once both are summed.
    case 4: return group(E::SomaDespesa, { { 50, "51+52+" }, { 53, "54+55+" }, { 56, "50+53+" } });
    // Typical MDE spending, from day care up to item 28.
    case 5:
        // 70 needs 71 and 74 first, and 84 needs 70 and 77, so the order is day care, pre-school,
        // infant education, then fundamental and the total.
        return group(E::SomaDespesa,
            { { 71, "72+73+" }, { 74, "75+76+" }, { 70, "71+74+" }, { 77, "78+79+" }, { 84, "70+77+80+81+82+83+" } });
    // 99 (item 43) adds item 28 (84) from group 5, so this group must run after group 5.
    case 6: return group(E::SomaDespesa, { { 98, "94+95+96+97+" }, { 99, "84+98+" } });
    // Carried commitments: item 44 (100) adds 44.1 and 44.2.
    case 7: return group(E::SomaDespesa, { { 100, "101+102+" } });
    // Cash position up to the bimester.
    case 8:
        // 109 reads +103 +104 −105 +108, that is 45 + 46 − 47 + 48, and needs 105 summed first.
        // 110 subtracts 112, "Valores a recuperar". 115 adds 109 and 110.
        return group(E::SomaDisponibilidade,
            { { 105, "106+107+" }, { 109, "103+104+105-108+" }, { 110, "111+112-113+114+" }, { 115, "109+110+" } });
    // Value-initialized group: default evaluator and no formulas.
    default: return {};
    }
}

// Formula groups of the layout from 2021, numbered 1 to 12, in the layout's own codes.
Anexo8Catalogue::FormulaGroup Anexo8Catalogue::fundeb2021Formulas(int number)
{
    using E = Evaluator;
    // A number outside 1 to 12 reaches default and gets an empty group.
    switch (number) {
    // 7 (2.1) must come before 6 (item 2), which reads it; 16 (item 3) adds 1 and 6 last.
    case 1: return group(E::Soma, { { 1, "2+3+4+5+" }, { 7, "8+9+" }, { 6, "7+10+11+12+13+14+15+" }, { 16, "1+6+" } });
    // FUNDEB receipts, with the result of its transfers.
    case 2:
        // 29 (item 7) reads +21 −17, that is 6.1.1 minus item 4. Row 17 belongs to section one, so
        // one group may read rows of another section.
        return group(E::Soma, { { 20, "21+22+" }, { 23, "24+25+" }, { 26, "27+28+" }, { 19, "20+23+26+" }, { 29, "21+17-" } });
    // 33 (item 9) adds item 6 (19) from group 2 and item 8 (30) computed just before.
    case 3: return group(E::Soma, { { 30, "31+32+" }, { 33, "19+30+" } });
    // FUNDEB spending, items 10 to 12.
    case 4:
        // Each level's subtotal precedes its parent: 35 before 34, 40 before 39, and 44 adds 34
        // and 39.
        return group(E::SomaDespesa,
            { { 35, "36+37+" }, { 34, "35+38+" }, { 40, "41+42+" }, { 39, "40+43+" }, { 44, "34+39+" } });
    // Rows 56 and 57 rewrite themselves, so the evaluator's override of the two applies
    // before row 55 adds them.
    case 5: return group(E::SomaDespesa, { { 56, "56+" }, { 57, "57+" }, { 55, "56+57+" } });
    // 62 (item 26) adds item 24 (58) and row 61 (item 25), which has no parts.
    case 6: return group(E::SomaDespesa, { { 58, "59+60+" }, { 62, "58+61+" } });
    // 68 (item 32) is 27 − (28 + 29 + 30 + 31): +63, then 64 to 67 each with a minus sign.
    case 7: return group(E::Soma, { { 68, "63+64-65-66-67-" } });
    // Item 34 (70) adds its three carried-commitment rows, 71 to 73.
    case 8: return group(E::SomaDespesa, { { 70, "71+72+73+" } });
    // 74 (item 35) first, then 84 (item 40), which adds 74 and rows 80 to 83.
    case 9: return group(E::Soma, { { 74, "75+76+77+78+79+" }, { 84, "74+80+81+82+83+" } });
    // 92 (item 46) adds item 41 (85) and rows 88 to 91 once 85 is summed.
    case 10: return group(E::SomaDespesa, { { 85, "86+87+" }, { 92, "85+88+89+90+91+" } });
    // 93 (item 47) comes last, since it adds 94 (47.1) and 99 (47.2).
    case 11: return group(E::SomaDespesa, { { 94, "95+96+97+98+" }, { 99, "100+101+" }, { 93, "94+99+" } });
    // 105 is 48 + 49 − 50 and 108 is 51 + 52 − 53, so 105 must come first.
    case 12: return group(E::SomaDisponibilidade, { { 105, "102+103+104-" }, { 108, "105+106+107-" } });
    // Value-initialized group: default evaluator and no formulas.
    default: return {};
    }
}

} // namespace vqt

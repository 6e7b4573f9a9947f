// Rows, sections and sum formulas of RREO annex 4: national layout of 2019 to 2022, and the
// SP court's layout of 2022.
#include "annexes/rreo/anexo04/anexo4_catalogue.h"

#include "annexes/rreo/anexo04/anexo4_context.h"

namespace vqt {

namespace {

// A catalogue row: section, levels 1 to 4, code, description (stored as written: its blanks
// indent the printed statement), kind, and whether the typing templates lack it (appended
// only when no ANO is being written).
struct Row
{
    // Names the part of the statement the row belongs to; kindOf, sectionNumber and the sum groups
    // compare it with the Anexo4Catalogue section constants, so it must match one of them exactly
    // ("RECEITA", "DESPESA", "APORTE", ...).
    const char *section;
    // Levels 1 to 3 place the row in the statement's hierarchy, and level 4 comes last here but is
    // passed as the last argument of AnnexRowEntry::of. A level is 0 where the row has no such
    // level, as in the totals rows { 1, 0, 0, 0 }.
    int n1;
    int n2;
    int n3;
    int n4;
    // Numbers the row within its section. The sum formulas and result pairs below name rows only
    // by this code, so changing a code means changing every formula and pair that cites it.
    int code;
    // A UTF-16 literal so the accented Portuguese text needs no run-time decoding choice. It is
    // handed unchanged to AnnexRowEntry::of.
    const char16_t *text;
    // "SOMA" on the rows the sum formulas fill and on the result rows, and "SQL" on the leaf rows
    // that carry their own values.
    const char *kind;
    // In these tables it is true only on result rows ("RESULTADO ..."), so typing drops exactly
    // those rows.
    bool onlyComputed;
};

// 2022, national layout: rows common to both plans.
const Row k2022Common[] = {
    { "RECEITA", 1, 1, 0, 0, 2, u"  Receita de Contribuições dos Segurados", "SOMA", false },
    { "RECEITA", 1, 1, 1, 10, 3, u"    Ativo", "SQL", false },
    { "RECEITA", 1, 1, 1, 20, 4, u"    Inativo", "SQL", false },
    { "RECEITA", 1, 1, 1, 30, 5, u"    Pensionista", "SQL", false },
    { "RECEITA", 1, 2, 0, 0, 6, u"  Receita de Contribuições Patronais", "SOMA", false },
    { "RECEITA", 1, 2, 1, 10, 7, u"    Ativo", "SQL", false },
    { "RECEITA", 1, 2, 1, 20, 8, u"    Inativo", "SQL", false },
    { "RECEITA", 1, 2, 1, 30, 9, u"    Pensionista", "SQL", false },
    { "RECEITA", 1, 3, 0, 0, 10, u"  Receita Patrimonial", "SOMA", false },
    { "RECEITA", 1, 3, 1, 10, 11, u"    Receitas Imobiliárias", "SQL", false },
    { "RECEITA", 1, 3, 2, 20, 12, u"    Receitas de Valores Mobiliários", "SQL", false },
    { "RECEITA", 1, 3, 3, 30, 13, u"    Outras Receitas Patrimoniais", "SQL", false },
    { "RECEITA", 1, 4, 0, 0, 14, u"  Receita de Serviços", "SQL", false },
    { "RECEITA", 1, 5, 0, 0, 15, u"  Outras Receitas Correntes", "SOMA", false },
    { "RECEITA", 1, 5, 1, 0, 16, u"    Compensação Financeira entre os Regimes", "SQL", false },
    { "RECEITA", 1, 5, 3, 0, 18, u"    Demais Receitas Correntes", "SQL", false },
    { "RECEITA", 2, 1, 0, 0, 20, u"  Alienação de Bens, Direitos e Ativos", "SQL", false },
    { "RECEITA", 2, 2, 0, 0, 21, u"  Amortização de Empréstimos", "SQL", false },
    { "RECEITA", 2, 3, 0, 0, 22, u"  Outras Receitas de Capital", "SQL", false },
    { "DESPESA", 3, 1, 0, 0, 1, u"  Benefícios", "SOMA", false },
    { "DESPESA", 3, 1, 1, 0, 2, u"    Aposentadorias", "SQL", false },
    { "DESPESA", 3, 1, 2, 0, 3, u"    Pensões por Morte", "SQL", false },
    { "DESPESA", 3, 2, 0, 0, 4, u"  Outras Despesas Previdenciárias", "SOMA", false },
    { "DESPESA", 3, 2, 1, 0, 5, u"    Compensação Financeira entre os Regimes", "SQL", false },
    { "DESPESA", 3, 2, 2, 0, 6, u"    Demais Despesas Previdenciárias", "SQL", false },
};

// 2022, plan "F" (fundo em repartição).
const Row k2022F[] = {
    { "RECEITA", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES (VII) ", "SOMA", false },
    { "RECEITA", 2, 0, 0, 0, 19, u"RECEITAS DE CAPITAL (VIII) ", "SOMA", false },
    { "RECEITA", 3, 0, 0, 0, 23, u"TOTAL DAS RECEITAS DO FUNDO EM REPARTIÇÃO (IX) = (VII + VIII) ", "SOMA", false },
    { "DESPESA", 4, 0, 0, 0, 7, u"TOTAL DAS DESPESAS DO FUNDO EM REPARTIÇÃO (X) ", "SOMA", false },
    { "DESPESA", 5, 0, 0, 0, 8, u"RESULTADO PREVIDENCÍARIO - FUNDO EM REPARTIÇÃO (XI) = (IX - X) ", "SOMA", false },
    { "APORTE", 6, 0, 0, 0, 1, u"Recursos para Cobertura de Insuficiências Financeiras ", "SQL", false },
    { "APORTE", 6, 0, 0, 0, 2, u"Recursos para Formação de Reserva ", "SQL", false },
    { "DIREITO_RPPS", 7, 0, 0, 0, 1, u"Caixa e Equivalentes de Caixa ", "SQL", false },
    { "DIREITO_RPPS", 7, 0, 0, 0, 2, u"Investimentos e Aplicações ", "SQL", false },
    { "DIREITO_RPPS", 7, 0, 0, 0, 3, u"Outros Bens e Direitos ", "SQL", false },
    { "REC_ADM", 8, 0, 0, 0, 1, u"Receitas Correntes ", "SQL", false },
    { "REC_ADM", 8, 0, 0, 0, 2, u"TOTAL DAS RECEITAS DA ADMINISTRAÇÃOP RPPS (XII) ", "SOMA", false },
    { "DESP_ADM", 9, 0, 0, 0, 1, u"Despesas Correntes (XIII) ", "SOMA", false },
    { "DESP_ADM", 9, 0, 0, 0, 2, u"  Pessoal e Encargos Sociais ", "SQL", false },
    { "DESP_ADM", 9, 0, 0, 0, 3, u"  Demais Despesas Correntes ", "SQL", false },
    { "DESP_ADM", 9, 0, 0, 0, 4, u"Despesas de Capital (XIV) ", "SQL", false },
    { "DESP_ADM", 9, 0, 0, 0, 5, u"TOTAL DAS DESPESAS DA ADMINISTRAÇÃO RPPS (XV) = (XIII) + (XIV) ", "SOMA", false },
    { "DESP_ADM", 10, 0, 0, 0, 6, u"RESULTADO DA ADMINISTRAÇÃO RPPS (XVI) = (XII-XV) ", "SOMA", true },
    { "DIREITO_ADM", 11, 0, 0, 0, 1, u"Caixa e Equivalentes de Caixa ", "SQL", false },
    { "DIREITO_ADM", 11, 0, 0, 0, 2, u"Investimentos e Aplicações ", "SQL", false },
    { "DIREITO_ADM", 11, 0, 0, 0, 3, u"Outros Bens e Direitos ", "SQL", false },
};

// 2022, plan "P" (fundo em capitalização).
const Row k2022P[] = {
    { "RECEITA", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES (I) ", "SOMA", false },
    { "RECEITA", 1, 5, 2, 0, 17, u"    Aportes Periódicos para Amortização de Déficit Atuarial do RPPS (II) ", "SQL", false },
    { "RECEITA", 2, 0, 0, 0, 19, u"RECEITAS DE CAPITAL (III) ", "SOMA", false },
    { "RECEITA", 3, 0, 0, 0, 23, u"TOTAL DAS RECEITAS DO FUNDO EM CAPITALIZAÇÃO - (IV) = (I + III - II)", "SOMA", false },
    { "DESPESA", 4, 0, 0, 0, 7, u"TOTAL DAS DESPESAS DO FUNDO EM CAPITALIZAÇÃO (V) ", "SOMA", false },
    { "DESPESA", 5, 0, 0, 0, 8, u"RESULTADO PREVIDENCIÁRIO - FUNDO EM CAPITALIZAÇÃO (VI) = (IV – V) ", "SOMA", true },
    { "RPPS_ANT", 6, 0, 0, 0, 1, u"VALOR ", "SQL", false },
    { "RPPS_ORC", 7, 0, 0, 0, 2, u"VALOR ", "SQL", false },
    { "APORTE", 8, 0, 0, 0, 1, u"Plano de Amortização - Contribuição Patronal Suplementar ", "SQL", false },
    { "APORTE", 8, 0, 0, 0, 2, u"Plano de Amortização - Aporte Periódico de Valores Predefinidos ", "SQL", false },
    { "APORTE", 8, 0, 0, 0, 3, u"Outros Aportes para o RPPS ", "SQL", false },
    { "APORTE", 8, 0, 0, 0, 4, u"Recursos para Cobertura de Déficit Financeiro ", "SQL", false },
    { "DIREITO_RPPS", 9, 0, 0, 0, 1, u"Caixa e Equivalentes de Caixa ", "SQL", false },
    { "DIREITO_RPPS", 9, 0, 0, 0, 2, u"Investimentos e Aplicações ", "SQL", false },
    { "DIREITO_RPPS", 9, 0, 0, 0, 3, u"Outros Bens e Direitos ", "SQL", false },
    { "REC_PREV_TES", 10, 0, 0, 0, 1, u"Contribuições dos Servidores ", "SQL", false },
    { "REC_PREV_TES", 10, 0, 0, 0, 2, u"Demais Receitas Previdenciárias ", "SQL", false },
    { "REC_PREV_TES", 10, 0, 0, 0, 3, u"TOTAL DAS RECEITAS (BENEFÍCIOS MANTIDOS PELO TESOURO) (XVII) ", "SOMA", false },
    { "DESP_PREV_TES", 11, 0, 0, 0, 1, u"Aposentadorias  ", "SQL", false },
    { "DESP_PREV_TES", 11, 0, 0, 0, 2, u"Pensões ", "SQL", false },
    { "DESP_PREV_TES", 11, 0, 0, 0, 3, u"Outras Despesas Previdenciárias", "SQL", false },
    { "DESP_PREV_TES", 11, 0, 0, 0, 4, u"TOTAL DAS DESPESAS (BENEFÍCIOS MANTIDOS PELO TESOURO) (XVIII) ", "SOMA", false },
    { "DESP_PREV_TES", 12, 0, 0, 0, 5, u"RESULTADO DOS BENEFÍCIOS MANTIDOS PELO TESOURO (XIX) = (XVII - XVIII) ", "SOMA", false },
};

// 2019 and 2020: revenue rows common to both plans.
const Row kRevenue2019[] = {
    { "RECEITA", 1, 1, 0, 0, 2, u"  Receita de Contribuições dos Segurados", "SOMA", false },
    { "RECEITA", 1, 1, 1, 0, 3, u"    Civil", "SOMA", false },
    { "RECEITA", 1, 1, 1, 10, 4, u"      Ativo", "SQL", false },
    { "RECEITA", 1, 1, 1, 20, 5, u"      Inativo", "SQL", false },
    { "RECEITA", 1, 1, 1, 30, 6, u"      Pensionista", "SQL", false },
    { "RECEITA", 1, 1, 2, 0, 7, u"    Militar", "SOMA", false },
    { "RECEITA", 1, 1, 2, 10, 8, u"      Ativo", "SQL", false },
    { "RECEITA", 1, 1, 2, 20, 9, u"      Inativo", "SQL", false },
    { "RECEITA", 1, 1, 2, 30, 10, u"      Pensionista", "SQL", false },
    { "RECEITA", 1, 2, 0, 0, 11, u"  Receita de Contribuições Patronais", "SOMA", false },
    { "RECEITA", 1, 2, 1, 0, 12, u"    Civil", "SOMA", false },
    { "RECEITA", 1, 2, 1, 10, 13, u"      Ativo", "SQL", false },
    { "RECEITA", 1, 2, 1, 20, 14, u"      Inativo", "SQL", false },
    { "RECEITA", 1, 2, 1, 30, 15, u"      Pensionista", "SQL", false },
    { "RECEITA", 1, 2, 2, 0, 16, u"    Militar", "SOMA", false },
    { "RECEITA", 1, 2, 2, 10, 17, u"      Ativo", "SQL", false },
    { "RECEITA", 1, 2, 2, 20, 18, u"      Inativo", "SQL", false },
    { "RECEITA", 1, 2, 2, 30, 19, u"      Pensionista", "SQL", false },
    { "RECEITA", 1, 3, 0, 0, 20, u"  Receita Patrimonial", "SOMA", false },
    { "RECEITA", 1, 3, 1, 0, 21, u"    Receitas Imobiliárias", "SQL", false },
    { "RECEITA", 1, 3, 2, 0, 22, u"    Receitas de Valores Mobiliários", "SQL", false },
    { "RECEITA", 1, 3, 3, 0, 23, u"    Outras Receitas Patrimoniais", "SQL", false },
    { "RECEITA", 1, 4, 0, 0, 24, u"  Receita de Serviços", "SQL", false },
    { "RECEITA", 1, 5, 0, 0, 25, u"  Outras Receitas Correntes", "SOMA", false },
    { "RECEITA", 1, 5, 1, 0, 26, u"    Compensação Previdenciária do RGPS para o RPPS", "SQL", false },
    { "RECEITA", 1, 5, 3, 0, 28, u"    Demais Receitas Correntes", "SQL", false },
    { "RECEITA", 2, 1, 0, 0, 30, u"  Alienação de Bens, Direitos e Ativos", "SQL", false },
    { "RECEITA", 2, 2, 0, 0, 31, u"  Amortização de Empréstimos", "SQL", false },
    { "RECEITA", 2, 3, 0, 0, 32, u"  Outras Receitas de Capital", "SQL", false },
};

// 2019: expense rows common to both plans.
const Row kExpense2019[] = {
    { "DESPESA", 1, 1, 0, 0, 2, u"  Despesas Correntes", "SQL", false },
    { "DESPESA", 1, 2, 0, 0, 3, u"  Despesas de Capital", "SQL", false },
    { "DESPESA", 2, 1, 0, 0, 5, u"  Benefícios - Civil", "SOMA", false },
    { "DESPESA", 2, 1, 1, 0, 6, u"    Aposentadorias", "SQL", false },
    { "DESPESA", 2, 1, 2, 0, 7, u"    Pensões", "SQL", false },
    { "DESPESA", 2, 1, 3, 0, 8, u"    Outros Benefícios Previdenciários", "SQL", false },
    { "DESPESA", 2, 2, 0, 0, 9, u"  Benefícios - Militar", "SOMA", false },
    { "DESPESA", 2, 2, 1, 0, 10, u"    Reformas", "SQL", false },
    { "DESPESA", 2, 2, 2, 0, 11, u"    Pensões", "SQL", false },
    { "DESPESA", 2, 2, 3, 0, 12, u"    Outros Benefícios Previdenciários", "SQL", false },
    { "DESPESA", 2, 3, 0, 0, 13, u"  Outras Despesas Previdenciárias", "SOMA", false },
    { "DESPESA", 2, 3, 1, 0, 14, u"    Compensação Previdenciária do RPPS para o RGPS", "SQL", false },
    { "DESPESA", 2, 3, 2, 0, 15, u"    Demais Despesas Previdenciárias", "SQL", false },
};

// 2020: expense rows common to both plans.
const Row kExpense2020[] = {
    { "DESPESA", 2, 1, 0, 0, 1, u"  Benefícios - Civil", "SOMA", false },
    { "DESPESA", 2, 1, 1, 0, 2, u"    Aposentadorias", "SQL", false },
    { "DESPESA", 2, 1, 2, 0, 3, u"    Pensões", "SQL", false },
    { "DESPESA", 2, 1, 3, 0, 4, u"    Outros Benefícios Previdenciários", "SQL", false },
    { "DESPESA", 2, 2, 0, 0, 5, u"  Benefícios - Militar", "SOMA", false },
    { "DESPESA", 2, 2, 1, 0, 6, u"    Reformas", "SQL", false },
    { "DESPESA", 2, 2, 2, 0, 7, u"    Pensões", "SQL", false },
    { "DESPESA", 2, 2, 3, 0, 8, u"    Outros Benefícios Previdenciários", "SQL", false },
    { "DESPESA", 2, 3, 0, 0, 9, u"  Outras Despesas Previdenciárias", "SOMA", false },
    { "DESPESA", 2, 3, 1, 0, 10, u"    Compensação Previdenciária do RPPS para o RGPS", "SQL", false },
    { "DESPESA", 2, 3, 2, 0, 11, u"    Demais Despesas Previdenciárias", "SQL", false },
};

// 2019, plan "F"; the contributions rows last.
const Row k2019F[] = {
    { "RECEITA", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES (IX)", "SOMA", false },
    { "RECEITA", 2, 0, 0, 0, 29, u"RECEITAS DE CAPITAL (X)", "SOMA", false },
    { "RECEITA", 3, 0, 0, 0, 33, u"TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (XI) = (IX + X)", "SOMA", false },
    { "DESPESA", 1, 0, 0, 0, 1, u"ADMINISTRAÇÃO (XII)", "SOMA", false },
    { "DESPESA", 2, 0, 0, 0, 4, u"PREVIDÊNCIA (XIII)", "SOMA", false },
    { "DESPESA", 3, 0, 0, 0, 16, u"TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (XIV) = (XII + XIII)", "SOMA", false },
    { "DESPESA", 4, 0, 0, 0, 17, u"RESULTADO PREVIDENCIÁRIO (XV) = (XI - XIV)", "SOMA", true },
    { "APORTE", 0, 0, 0, 0, 1, u"Recursos para Cobertura de Insuficiências Financeiras ", "SQL", false },
    { "APORTE", 0, 0, 0, 0, 2, u"Recursos para Formação de Reserva ", "SQL", false },
};

// 2019, plan "P"; 2020 takes them with its own two expense rows (k2020PExpense).
const Row k2019P[] = {
    { "RECEITA", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES (I)", "SOMA", false },
    { "RECEITA", 1, 5, 2, 0, 27, u"    Aportes Periódicos para Amortização de Déficit Atuarial do RPPS (II)", "SQL", false },
    { "RECEITA", 2, 0, 0, 0, 29, u"RECEITAS DE CAPITAL (III)", "SOMA", false },
    { "RECEITA", 3, 0, 0, 0, 33, u"TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IV) = (I + III - II)", "SOMA", false },
    { "DESPESA", 1, 0, 0, 0, 1, u"ADMINISTRAÇÃO (V)", "SOMA", false },
    { "DESPESA", 2, 0, 0, 0, 4, u"PREVIDÊNCIA (VI)", "SOMA", false },
    { "DESPESA", 3, 0, 0, 0, 16, u"TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (VII) = (V + VI)", "SOMA", false },
    { "DESPESA", 4, 0, 0, 0, 17, u"RESULTADO PREVIDENCIÁRIO (VIII) = (IV - VII)", "SOMA", true },
    { "APORTE", 0, 0, 0, 0, 1, u"Plano de Amortização - Contribuição Patronal Suplementar ", "SQL", false },
    { "APORTE", 0, 0, 0, 0, 2, u"Plano de Amortização - Aporte Periódico de Valores Predefinidos", "SQL", false },
    { "APORTE", 0, 0, 0, 0, 3, u"Outros Aportes para o RPPS ", "SQL", false },
    { "APORTE", 0, 0, 0, 0, 4, u"Recursos para Cobertura de Déficit Financeiro ", "SQL", false },
    { "RPPS_ORC", 0, 0, 0, 0, 1, u"VALOR", "SQL", false },
    { "RPPS_ANT", 0, 0, 0, 0, 2, u"VALOR", "SQL", false },
    { "DIREITO_RPPS", 0, 0, 0, 0, 1, u"Caixa e Equivalentes de Caixa ", "SQL", false },
    { "DIREITO_RPPS", 0, 0, 0, 0, 2, u"Investimentos e Aplicações", "SQL", false },
    { "DIREITO_RPPS", 0, 0, 0, 0, 3, u"Outros Bens e Direitos ", "SQL", false },
};

// 2020, plan "F", with the RPPS administration block.
const Row k2020F[] = {
    { "RECEITA", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES (VII)", "SOMA", false },
    { "RECEITA", 2, 0, 0, 0, 29, u"RECEITAS DE CAPITAL (VIII)", "SOMA", false },
    { "RECEITA", 3, 0, 0, 0, 33, u"TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IX) = (VII + VIII)", "SOMA", false },
    { "DESPESA", 3, 0, 0, 0, 12, u"TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (X)", "SOMA", false },
    { "DESPESA", 4, 0, 0, 0, 13, u"RESULTADO PREVIDENCIÁRIO (XI) = (IX - X)", "SOMA", true },
    { "APORTE", 0, 0, 0, 0, 1, u"Recursos para Cobertura de Insuficiências Financeiras ", "SQL", false },
    { "APORTE", 0, 0, 0, 0, 2, u"Recursos para Formação de Reserva ", "SQL", false },
    { "REC_ADM", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES", "SQL", false },
    { "REC_ADM", 2, 0, 0, 0, 2, u"TOTAL DAS RECEITAS DA ADMINISTRAÇÃO RPPS - (XII)", "SOMA", false },
    { "DESP_ADM", 1, 0, 0, 0, 1, u"DESPESAS CORRENTES (XIII)", "SQL", false },
    { "DESP_ADM", 2, 0, 0, 0, 2, u"DESPESAS DE CAPITAL (XIV)", "SQL", false },
    { "DESP_ADM", 3, 0, 0, 0, 3, u"TOTAL DAS DESPESAS DA ADMINISTRAÇÃO RPPS (XV) = (XIII + XIV)", "SOMA", false },
    { "DESP_ADM", 4, 0, 0, 0, 4, u"RESULTADO DA ADMINISTRAÇÃO RPPS (XVI) = (XII – XV)", "SOMA", true },
};
// SP court's layout of 2022 (Tessal): revenue codes 1 to 29, expense codes 30 to 41.
const Row kSp2022[] = {
    { "RECEITA", 1, 0, 0, 0, 1, u"RECEITAS CORRENTES (I)", "SOMA", false },
    { "RECEITA", 1, 1, 0, 0, 2, u"  Receitas de Contribuições", "SOMA", false },
    { "RECEITA", 1, 1, 1, 0, 3, u"    Contribuição do Servidor Ativo Civil", "SQL", false },
    { "RECEITA", 1, 1, 2, 0, 4, u"    Contribuição do Servidor Inativo Civil", "SQL", false },
    { "RECEITA", 1, 1, 3, 0, 5, u"    Contribuição de Pensionista Civil", "SQL", false },
    { "RECEITA", 1, 2, 0, 0, 6, u"  Compensação Previdenciária entre RGPS e RPPS", "SQL", false },
    { "RECEITA", 1, 3, 0, 0, 7, u"  Receita Patrimonial", "SOMA", false },
    { "RECEITA", 1, 3, 1, 0, 8, u"    Receitas Imobiliárias", "SQL", false },
    { "RECEITA", 1, 3, 2, 0, 9, u"    Receitas de Valores Mobiliários", "SQL", false },
    { "RECEITA", 1, 3, 3, 0, 10, u"    Outras Receitas Patrimoniais", "SQL", false },
    { "RECEITA", 1, 4, 0, 0, 11, u"  Outras Receitas Correntes", "SQL", false },
    { "RECEITA", 2, 0, 0, 0, 12, u"RECEITAS DE CAPITAL (II)", "SOMA", false },
    { "RECEITA", 2, 1, 0, 0, 13, u"    Alienação de Bens", "SQL", false },
    { "RECEITA", 2, 2, 0, 0, 14, u"    Amortização de Empréstimos", "SQL", false },
    { "RECEITA", 2, 3, 0, 0, 15, u"    Outras Receitas de Capital", "SQL", false },
    { "RECEITA", 3, 0, 0, 0, 16, u"RECEITAS INTRA-ORÇAMENTÁRIAS (III)", "SOMA", false },
    { "RECEITA", 3, 1, 0, 0, 17, u"  Contribuição Patronal do Exercício", "SOMA", false },
    { "RECEITA", 3, 2, 1, 0, 18, u"    Contribuição Patronal Ativo Civil", "SQL", false },
    { "RECEITA", 3, 2, 2, 0, 19, u"    Contribuição Patronal Inativo Civil", "SQL", false },
    { "RECEITA", 3, 2, 3, 0, 20, u"    Contribuição Patronal Pensionista Civil", "SQL", false },
    { "RECEITA", 3, 3, 0, 0, 21, u"  Receita de Capital Intra-Orçamentária", "SOMA", false },
    { "RECEITA", 3, 3, 1, 0, 22, u"    Alienação de Bens", "SQL", false },
    { "RECEITA", 3, 3, 2, 0, 23, u"    Amortização de Empréstimos", "SQL", false },
    { "RECEITA", 3, 3, 3, 0, 24, u"    Outras Receitas de Capital", "SQL", false },
    { "RECEITA", 3, 4, 0, 0, 25, u"  Outras Receitas Intra-Orçamentárias", "SQL", false },
    { "RECEITA", 4, 0, 0, 0, 26, u"DEDUÇÕES DE RECEITA ORÇAMENTÁRIA  IV", "SQL", false },
    { "RECEITA", 5, 0, 0, 0, 27, u"TRANSFERÊNCIAS FINANCEIRAS PARA COBERTURA DE DÉFICIT (V)", "SQL", false },
    { "RECEITA", 6, 0, 0, 0, 28, u"OUTROS APORTES FINANCEIROS AO RPPS (VI)", "SQL", false },
    { "RECEITA", 7, 0, 0, 0, 29, u"TOTAL DAS RECEITAS PREVIDENCIÁRIAS (VII) = (I+II+III+V+VI) - IV", "SOMA", false },
    { "DESPESA", 9, 1, 0, 0, 30, u"  ADMINISTRAÇÃO (VII)", "SOMA", false },
    { "DESPESA", 9, 1, 1, 0, 31, u"    Despesas Correntes", "SQL", false },
    { "DESPESA", 9, 1, 2, 0, 32, u"    Despesas de Capital", "SQL", false },
    { "DESPESA", 9, 2, 0, 0, 33, u"  PREVIDÊNCIA SOCIAL (VIII)", "SOMA", false },
    { "DESPESA", 9, 2, 1, 0, 34, u"    Aposentadorias", "SQL", false },
    { "DESPESA", 9, 2, 2, 0, 35, u"    Pensões", "SQL", false },
    { "DESPESA", 9, 2, 3, 0, 36, u"    Outros Benefícios Previdenciários", "SQL", false },
    { "DESPESA", 9, 3, 0, 0, 37, u"  Outras Despesas Previdenciárias", "SOMA", false },
    { "DESPESA", 9, 3, 1, 0, 38, u"    Compensação Previdenciária ao RGPS", "SQL", false },
    { "DESPESA", 9, 4, 0, 0, 39, u"  RESERVA DO RPPS (SUPERÁVIT PREVISTO NO ORÇAMENTO) (IX)", "SQL", false },
    { "DESPESA", 9, 5, 0, 0, 40, u"  TOTAL DAS DESPESAS PREVIDENCIÁRIAS (X)=(VII+VIII+IX)", "SOMA", false },
    { "DESPESA", 9, 6, 0, 0, 41, u"  RESULTADO PREVIDENCIÁRIO (XI) = (VII - X)", "SOMA", false },
};

// 2020, plan "P": in place of 2019's four expense rows.
const Row k2020PExpense[] = {
    { "DESPESA", 3, 0, 0, 0, 12, u"TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (V)", "SOMA", false },
    { "DESPESA", 4, 0, 0, 0, 13, u"RESULTADO PREVIDENCIÁRIO (VI) = (IV - V)", "SOMA", true },
};

// 2021: the descriptions that differ from 2022's common rows.
const char16_t *const k2021Revenue16 = u"    Compensação Previdenciária entre os Regimes";
// Replaces the 2022 description of DESPESA code 5 in national2021, as k2021Revenue16 does for
// RECEITA code 16. Both are stored as written, blanks included, because the leading blanks indent
// the printed line.
const char16_t *const k2021Expense5 = u"    Compensação Previdencíaria entre os Regimes";

// Converts one static row into the catalogue's row type. The section becomes a QString and
// everything else goes into AnnexRowEntry::of, with level 4 passed last.
Anexo4Catalogue::Row toRow(const Row &row)
{
    // fromLatin1 is enough for the section because every section literal is plain ASCII.
    return { QString::fromLatin1(row.section),
        AnnexRowEntry::of(row.code, row.n1, row.n2, row.n3, row.kind, nullptr, row.text, row.n4) };
}

// Takes the array by reference so N is known and the range-for walks exactly the array's rows. It
// appends them in table order, which is the order the statement is built in.
template <std::size_t N>
void append(QList<Anexo4Catalogue::Row> &out, const Row (&rows)[N], bool typing)
{
    // When typing, rows marked onlyComputed are skipped, and all others are kept in order.
    // Example: for 2022 plan "P" with ANO set, DESPESA code 8 (the pension result) is left out.
    for (const Row &row : rows)
        if (!(typing && row.onlyComputed))
            out << toRow(row);
}

// Compares the QString section with a section constant, which keeps the 2021 edits below readable.
bool isSection(const Anexo4Catalogue::Row &row, const QString &section)
{
    return row.section == section;
}

// The 2022 national list is the common revenue and expense rows followed by either plan "P"'s or
// plan "F"'s own rows. national2021 is derived from it, so a change here also reaches 2021.
QList<Anexo4Catalogue::Row> national2022(const Anexo4Context &c, bool typing)
{
    QList<Anexo4Catalogue::Row> out;
    // The common rows come first so that codes 2–22 (revenue) and 1–6 (expense) precede the plan's
    // totals. Those totals are codes 1, 19 and 23, and 7 and 8.
    append(out, k2022Common, typing);
    // Any context that is not plan "P" gets plan "F"'s rows.
    if (c.planP())
        append(out, k2022P, typing);
    else
        append(out, k2022F, typing);
    return out;
}

// Starts from the full 2022 list and edits a copy of each row. For every plan it changes two
// descriptions. For plan "F" it also removes the asset sections and renumbers the administration
// blocks.
QList<Anexo4Catalogue::Row> national2021(const Anexo4Context &c, bool typing)
{
    QList<Anexo4Catalogue::Row> out;
    // The loop variable is a copy, so the edits below change only what goes into `out`.
    for (Anexo4Catalogue::Row row : national2022(c, typing)) {
        // Only RECEITA code 16 and DESPESA code 5 change text. Both are compensation rows whose
        // 2022 text reads "Compensação Financeira entre os Regimes".
        if (isSection(row, Anexo4Catalogue::kReceita) && row.entry.codigo == 16)
            row.entry.descricao = QString::fromUtf16(k2021Revenue16);
        else if (isSection(row, Anexo4Catalogue::kDespesa) && row.entry.codigo == 5)
            row.entry.descricao = QString::fromUtf16(k2021Expense5);
        // Plan "P" keeps all of its 2022 rows except for the two description changes.
        if (!c.planP()) {
            // Plan "F" in 2021 has no DIREITO_RPPS or DIREITO_ADM rows, so the six asset rows
            // (codes 1–3 in each) are dropped.
            if (isSection(row, Anexo4Catalogue::kDireitoRpps) || isSection(row, Anexo4Catalogue::kDireitoAdm))
                continue;
            // The pension result depends on the typing mark in 2021 (always present in 2022).
            if (typing && isSection(row, Anexo4Catalogue::kDespesa) && row.entry.codigo == 8)
                continue;
            // Moves the administration blocks up once the DIREITO_RPPS block (level 7) is gone.
            // REC_ADM goes from 8 to 7, and every DESP_ADM row goes to 8, the result row included
            // (it had level 10).
            if (isSection(row, Anexo4Catalogue::kRecAdm))
                row.entry.nivel1 = 7;
            else if (isSection(row, Anexo4Catalogue::kDespAdm))
                row.entry.nivel1 = 8;
        }
        // Rows reach here in their 2022 order, so 2021 keeps the 2022 sequence apart from the
        // dropped rows.
        out << row;
    }
    return out;
}

// Builds 2019 and 2020: the shared revenue rows, the year's expense rows, then the plan's rows.
// Plan "P" of 2020 reuses 2019's plan "P" table and swaps in its own expense totals.
QList<Anexo4Catalogue::Row> national2019Or2020(const Anexo4Context &c, bool typing)
{
    // Only the year chooses between the two layouts here, so any year passed in other than 2019 is
    // built as 2020.
    const bool y2019 = c.year == 2019;
    QList<Anexo4Catalogue::Row> out;
    // 2019 and 2020 share the revenue rows, codes 2–32 with their Civil/Militar split.
    append(out, kRevenue2019, typing);
    if (y2019)
        append(out, kExpense2019, typing);
    else
        append(out, kExpense2020, typing);
    // Plan "F" takes its table whole and returns early, so the plan "P" splice below never runs
    // for it.
    if (!c.planP()) {
        if (y2019)
            append(out, k2019F, typing);
        else
            append(out, k2020F, typing);
        // Returning here keeps plan "F" from also receiving k2019P's rows.
        return out;
    }
    // Walks 2019's plan "P" rows one by one, because 2020 has to replace some of them in place
    // rather than append a different table.
    for (const Row &row : k2019P) {
        const bool expense = QLatin1String(row.section) == Anexo4Catalogue::kDespesa;
        // In 2020 every DESPESA row of k2019P is skipped. Those are codes 1, 4, 16 and 17, which
        // sit next to each other in the table.
        if (!y2019 && expense) {
            // Code 1 is the first of those four, so k2020PExpense (codes 12 and 13) lands exactly
            // where they were. The result keeps 2019's section order: RECEITA, DESPESA, then
            // APORTE and the rest.
            if (row.code == 1) // the place of the four 2019 rows
                append(out, k2020PExpense, typing);
            continue;
        }
        // Repeats append's typing rule for a single row. In 2019 it drops DESPESA code 17 when ANO
        // is set.
        if (!(typing && row.onlyComputed))
            out << toRow(row);
    }
    return out;
}

// Turns (target code, formula) pairs into AnnexSumFormula values, keeping their order.
QList<AnnexSumFormula> sums(std::initializer_list<std::pair<int, const char *>> list)
{
    QList<AnnexSumFormula> out;
    // The order given is the order kept. In each list below, a formula reads only plain rows or
    // targets listed before it. Example: 2019 revenue fills 3 and 7 before 2 = "3+7+", and fills 1
    // before 33 = "1+29+27-".
    for (const auto &[target, formula] : list)
        out << AnnexSumFormula { target, QString::fromLatin1(formula) };
    return out;
}

} // namespace

// Sorts sections into revenue, expense and the rest. APORTE, RPPS_ORC, RPPS_ANT, DIREITO_RPPS and
// DIREITO_ADM fall into Other.
Anexo4Catalogue::Kind Anexo4Catalogue::kindOf(const QString &section)
{
    if (section == kReceita || section == kRecAdm || section == kRecPrevTes)
        return Kind::Revenue;
    if (section == kDespesa || section == kDespAdm || section == kDespPrevTes)
        return Kind::Expense;
    return Kind::Other;
}

// Gives each section its 1-based position in `order`. sectionNames is the inverse and must be kept
// in step with it.
int Anexo4Catalogue::sectionNumber(const QString &section)
{
    static const QStringList order { kReceita, kDespesa, kAporte, kRppsOrc, kDireitoRpps, kRecAdm, kDespAdm,
        kDireitoAdm, kRecPrevTes, kDespPrevTes };
    // RPPS_ANT is not in `order`, so it is mapped by hand to RPPS_ORC's number 4 and the two share
    // that number.
    if (section == kRppsAnt)
        return 4;
    // A section that is not found gets indexOf's -1 + 1 = 0. Example: "APORTE" is third and gives
    // 3; an unknown name gives 0.
    return int(order.indexOf(section)) + 1;
}

// The inverse of sectionNumber. Each number yields the section(s) given that number.
QStringList Anexo4Catalogue::sectionNames(int number)
{
    switch (number) {
    case 1:
        return { kReceita };
    case 2:
        return { kDespesa };
    case 3:
        return { kAporte };
    case 4:
        // Number 4 stands for both sections, in line with sectionNumber's special case for
        // RPPS_ANT.
        return { kRppsOrc, kRppsAnt };
    case 5:
        return { kDireitoRpps };
    case 6:
        return { kRecAdm };
    case 7:
        return { kDespAdm };
    case 8:
        return { kDireitoAdm };
    case 9:
        return { kRecPrevTes };
    case 10:
        return { kDespPrevTes };
    // 0 and any number above 10 name no section.
    default:
        return {};
    }
}

// True exactly for the contexts in which rows() returns a layout: any state for 2019–2021, and for
// 2022 only the national layout or SP.
bool Anexo4Catalogue::hasRows(const Anexo4Context &c)
{
    if (c.year >= 2019 && c.year <= 2021)
        return true;
    // Other states in 2022, and years outside 2019–2022, have no catalogue. sumGroup gives them no
    // formulas either.
    return c.year == 2022 && (c.national() || c.state == QLatin1String("SP"));
}

// Picks the year's table builder. Typing is on whenever the context carries an ANO line, and then
// result rows marked onlyComputed are left out.
QList<Anexo4Catalogue::Row> Anexo4Catalogue::rows(const Anexo4Context &c)
{
    // Example: a context whose anoLinha is non-empty leaves out the rows marked onlyComputed, such
    // as 2019 DESPESA code 17.
    const bool typing = !c.anoLinha.isEmpty();
    switch (c.year) {
    case 2019:
    case 2020:
        return national2019Or2020(c, typing);
    case 2021:
        return national2021(c, typing);
    case 2022:
        // National comes first, so a national context is never built with the SP layout even if
        // its state is SP.
        if (c.national())
            return national2022(c, typing);
        // The SP layout has no plan split: the same 41 rows are built for plan "P" and plan "F".
        if (c.state == QLatin1String("SP")) {
            QList<Row> out;
            append(out, kSp2022, typing);
            return out;
        }
        // A 2022 context that is neither national nor SP gets an empty list, in line with hasRows.
        return {};
    default:
        return {};
    }
}

// Returns formula group `group` (counted from 1) for the context's layout as a target section, its
// formulas and a third number. An empty result means the group does not exist, so callers can
// count groups until the first empty one.
std::optional<Anexo4Catalogue::SumGroup> Anexo4Catalogue::sumGroup(const Anexo4Context &c, int group)
{
    // Without rows there is nothing to sum, so every group is empty.
    if (!hasRows(c))
        return std::nullopt;
    // The SP layout has only two groups, revenue and expense.
    if (c.spLayout()) {
        // Each code in a formula is followed by its sign. Code 29 reads as I + II + III + V + VI −
        // IV, with 26 being the deductions row, as its description states.
        if (group == 1)
            return SumGroup { kReceita,
                sums({ { 2, "3+4+5+" }, { 7, "8+9+10+" }, { 1, "2+6+7+11+" }, { 12, "13+14+15+" },
                    { 17, "18+19+20+" }, { 21, "22+23+24+" }, { 16, "17+21+25+" },
                    { 29, "1+12+16+27+28+26-" } }),
                0 };
        // Fills the administration (30), the other expenses (37), social security (33, which
        // includes 37) and the total (40), in that order.
        if (group == 2)
            return SumGroup { kDespesa,
                sums({ { 30, "31+32+" }, { 37, "38+" }, { 33, "34+35+36+37+" }, { 40, "30+33+39+" } }), 0 };
        return std::nullopt;
    }
    // 2019 and 2020 share the revenue formulas. Their expense groups differ and only 2020 has the
    // administration groups.
    if (c.year <= 2020) {
        switch (group) {
        case 1:
            // Fills the Civil/Militar subtotals before their parents 2 and 11, fills 1 from them,
            // and fills 33 last as 1 + 29 − 27. Code 27, the periodic contributions (II), appears
            // only in plan "P"'s rows.
            return SumGroup { kReceita,
                sums({ { 3, "4+5+6+" }, { 7, "8+9+10+" }, { 2, "3+7+" }, { 12, "13+14+15+" },
                    { 16, "17+18+19+" }, { 11, "12+16+" }, { 20, "21+22+23+" }, { 25, "26+27+28+" },
                    { 1, "02+11+20+24+25+" }, { 29, "30+31+32+" }, { 33, "1+29+27-" } }),
                0 };
        case 2:
            // In 2019 the expense section holds the ADMINISTRAÇÃO block (1 = 2+3), the benefits
            // (5, 9, 13), their total 4, and the grand total 16.
            if (c.year == 2019)
                return SumGroup { kDespesa,
                    sums({ { 1, "02+03+" }, { 5, "06+07+08+" }, { 9, "10+11+12+" }, { 13, "14+15+" },
                        { 4, "05+09+13+" }, { 16, "01+04+" } }),
                    1 };
            // 2020 drops the administration block from DESPESA, so codes 1–11 are benefits and 12
            // adds 1, 5 and 9.
            return SumGroup { kDespesa,
                sums({ { 1, "02+03+04+" }, { 5, "06+07+08+" }, { 9, "10+11+" }, { 12, "01+05+09+" } }), 1 };
        // Groups 3 and 4 exist only in 2020, where plan "F"'s table carries REC_ADM and DESP_ADM.
        // In 2019 both return empty.
        case 3:
            if (c.year == 2020)
                return SumGroup { kRecAdm, sums({ { 2, "01+" } }), 0 };
            return std::nullopt;
        case 4:
            if (c.year == 2020)
                return SumGroup { kDespAdm, sums({ { 3, "01+02+" } }), 2 };
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }
    // 2021 and 2022 national share these six groups. Groups 5 and 6 refer to the
    // treasury-maintained sections, which only plan "P" has rows for.
    switch (group) {
    case 1:
        // Code 15 adds codes 16–18, and 17 exists only in plan "P". Code 23 is 1 + 19 − 17, that
        // is I + III − II.
        return SumGroup { kReceita,
            sums({ { 2, "3+4+5+" }, { 6, "7+8+9+" }, { 10, "11+12+13+" }, { 15, "16+17+18+" },
                { 1, "2+6+10+14+15+" }, { 19, "20+21+22+" }, { 23, "1+19+17-" } }),
            0 };
    case 2:
        // Code 7, the expense total, adds the benefits subtotal 1 and the other-expenses subtotal
        // 4.
        return SumGroup { kDespesa, sums({ { 1, "02+03+" }, { 4, "05+06+" }, { 7, "01+04+" } }), 1 };
    case 3:
        return SumGroup { kRecAdm, sums({ { 2, "01+" } }), 0 };
    case 4:
        // Fills current expenses 1 from 2 and 3 before total 5 = 1 + 4. The result row 6 is left
        // to resultPair.
        return SumGroup { kDespAdm, sums({ { 1, "02+03+" }, { 5, "01+04+" } }), 2 };
    case 5:
        return SumGroup { kRecPrevTes, sums({ { 3, "01+02+" } }), 0 };
    case 6:
        // Fills only the expense total, code 4. The treasury result, code 5, comes from result
        // pair 3.
        return SumGroup { kDespPrevTes, sums({ { 4, "01+02+03+" } }), 3 };
    default:
        return std::nullopt;
    }
}

// Each pair names the revenue section and its total code, the expense section and its total code,
// and the code of the row that holds their difference. Example: 2019 gives RECEITA 33 − DESPESA 16
// into DESPESA 17.
std::optional<Anexo4Catalogue::ResultPair> Anexo4Catalogue::resultPair(int year, int pair)
{
    switch (year) {
    case 2019:
        // 2019 has a single result, so every pair number returns the same triple.
        return ResultPair { kReceita, 33, kDespesa, 16, 17 };
    case 2020:
        // In 2020 pair 1 is the pension result (33, 12, 13). Any other pair number gives the
        // administration result, REC_ADM 2 − DESP_ADM 3 into DESP_ADM 4.
        if (pair == 1)
            return ResultPair { kReceita, 33, kDespesa, 12, 13 };
        // These codes match k2020F's REC_ADM and DESP_ADM rows.
        return ResultPair { kRecAdm, 2, kDespAdm, 3, 4 };
    case 2021:
    // Only the year is read, so the SP layout of 2022 is given the same pairs as the national one.
    case 2022:
        if (pair == 1)
            return ResultPair { kReceita, 23, kDespesa, 7, 8 };
        if (pair == 2)
            return ResultPair { kRecAdm, 2, kDespAdm, 5, 6 };
        // Any pair number other than 1 or 2 gives the treasury-maintained result: REC_PREV_TES 3 −
        // DESP_PREV_TES 4 into DESP_PREV_TES 5.
        return ResultPair { kRecPrevTes, 3, kDespPrevTes, 4, 5 };
    default:
        return std::nullopt;
    }
}

} // namespace vqt

// Rows and sum formulas of RREO annex 6 (primary and nominal result).
#include "annexes/rreo/anexo06/anexo6_catalogue.h"

#include "annexes/rreo/anexo06/anexo6_table.h"

namespace vqt {

namespace {

// One catalogue row, turned into an AnnexRowEntry by entryOf.
struct Row
{
    int section; // index into Anexo6Table::sections()
    int code;
    // The three level numbers place a row in the statement's outline. For example, IPTU is 1.1.10
    // under "Impostos" 1.1.0.
    int n1;
    int n2;
    int n3;
    // "SOMA" rows are the formula targets below (national 2, 9, 12, 21, 1 and so on); "SQL" rows
    // take values of their own.
    const char *kind;
    const char *style;
    const char16_t *text;
};

// Values 0 to 7 in this order, stored in Row::section as the index into the section names.
enum : int { Rec, Desp, MetaP, Juros, MetaN, Calc, Ajuste, Inf };

// The 2022 national statement; earlier years differ as national() says.
const Row kNational[] = {
    { Rec, 1, 1, 0, 0, "SOMA", "1", u"RECEITAS CORRENTES (I) " },
    { Rec, 2, 1, 1, 0, "SOMA", "1", u"  Impostos, Taxas e Contribuições de Melhoria" },
    { Rec, 3, 1, 1, 10, "SQL", "1", u"    IPTU " },
    { Rec, 4, 1, 1, 20, "SQL", "1", u"    ISS " },
    { Rec, 5, 1, 1, 30, "SQL", "1", u"    ITBI " },
    { Rec, 6, 1, 1, 40, "SQL", "1", u"    IRRF " },
    { Rec, 7, 1, 1, 50, "SQL", "1", u"    Outros Impostos, Taxas e Contribuições de Melhoria " },
    { Rec, 8, 1, 2, 0, "SQL", "1", u"  Contribuições " },
    { Rec, 9, 1, 3, 0, "SOMA", "1", u"  Receita Patrimonial" },
    { Rec, 10, 1, 3, 10, "SQL", "1", u"    Aplicações Financeiras (II) " },
    { Rec, 11, 1, 3, 20, "SQL", "1", u"    Outras Receitas Patrimoniais  " },
    { Rec, 12, 1, 4, 0, "SOMA", "1", u"  Transferências Correntes " },
    { Rec, 13, 1, 4, 10, "SQL", "1", u"    Cota Parte do FPM " },
    { Rec, 14, 1, 4, 20, "SQL", "1", u"    Cota Parte do ICMS " },
    { Rec, 15, 1, 4, 30, "SQL", "1", u"    Cota Parte do IPVA " },
    { Rec, 16, 1, 4, 40, "SQL", "1", u"    Cota Parte do ITR " },
    { Rec, 17, 1, 4, 50, "SQL", "1", u"    Transferências da LC 87/1996 " },
    { Rec, 18, 1, 4, 60, "SQL", "1", u"    Transferências da LC 61/1989 " },
    { Rec, 19, 1, 4, 70, "SQL", "1", u"    Transferencias do FUNDEB " },
    { Rec, 20, 1, 4, 80, "SQL", "1", u"    Outras Transferências Correntes " },
    { Rec, 21, 1, 5, 0, "SOMA", "1", u"  Demais Receitas Correntes " },
    { Rec, 22, 1, 5, 10, "SQL", "1", u"    Outras Receitas Financeiras (III) " },
    { Rec, 23, 1, 5, 20, "SQL", "1", u"    Receitas Correntes Restantes " },
    { Rec, 24, 2, 0, 0, "SOMA", "1", u"RECEITAS PRIMÁRIAS CORRENTES (IV) = I - II - III " },
    { Rec, 25, 3, 0, 0, "SOMA", "1", u"RECEITAS DE CAPITAL (V) " },
    { Rec, 26, 3, 1, 0, "SQL", "1", u"  Operações de Crédito (VI) " },
    { Rec, 27, 3, 2, 0, "SQL", "1", u"  Amortização de Empréstimos (VII) " },
    { Rec, 28, 3, 3, 0, "SOMA", "1", u"  Alienação de Bens " },
    { Rec, 29, 3, 3, 10, "SQL", "1", u"    Receitas de Alienação de Investimentos Temporários (VIII) " },
    { Rec, 30, 3, 3, 20, "SQL", "1", u"    Receitas de Alienação de Investimentos Permanentes (IX) " },
    { Rec, 31, 3, 3, 30, "SQL", "1", u"    Outras Alienações de Bens " },
    { Rec, 32, 3, 4, 0, "SOMA", "1", u"  Transferências de Capital " },
    { Rec, 33, 3, 4, 10, "SQL", "1", u"    Convênios " },
    { Rec, 34, 3, 4, 20, "SQL", "1", u"    Outras Transferências de Capital " },
    { Rec, 35, 3, 5, 0, "SOMA", "1", u"  Outras Receitas de Capital " },
    { Rec, 36, 3, 5, 10, "SQL", "1", u"    Outras Receitas de Capital Não Primárias (X) " },
    { Rec, 37, 3, 5, 20, "SQL", "1", u"    Outras Receitas de Capital Primárias " },
    { Rec, 38, 4, 0, 0, "SOMA", "1", u"RECEITAS PRIMÁRIAS DE CAPITAL (XI)=(V-VI-VII-VIII-IX-X) " },
    { Rec, 39, 5, 0, 0, "SOMA", "2", u"RECEITA PRIMÁRIA TOTAL(XII)=(IV+XI) " },
    { Desp, 40, 1, 0, 0, "SOMA", "1", u"DESPESAS CORRENTES (XIII)" },
    { Desp, 41, 1, 1, 0, "SQL", "1", u"  Pessoal e Encargos Sociais " },
    { Desp, 42, 1, 2, 0, "SQL", "1", u"  Juros e Encargos da Dívida (XIV) " },
    { Desp, 43, 1, 3, 0, "SQL", "1", u"  Outras Despesas Correntes " },
    { Desp, 44, 2, 0, 0, "SOMA", "1", u"DESPESAS PRIMÁRIAS CORRENTES (XV) = (XIII-XIV) " },
    { Desp, 45, 3, 0, 0, "SOMA", "1", u"DESPESAS DE CAPITAL (XVI) " },
    { Desp, 46, 3, 1, 0, "SQL", "1", u"  Investimentos " },
    { Desp, 47, 3, 2, 0, "SOMA", "1", u"  Inversões Financeiras " },
    { Desp, 48, 3, 2, 10, "SQL", "1", u"    Concessão de Empréstimos e Financiamentos (XVII) " },
    { Desp, 49, 3, 2, 20, "SQL", "1", u"    Aquisição de Título de Capital já Integralizado(XVIII)" },
    { Desp, 50, 3, 2, 30, "SQL", "1", u"    Aquisição de Título de Crédito(XIX) " },
    { Desp, 51, 3, 2, 40, "SQL", "1", u"    Demais Inversões Financeiras " },
    { Desp, 52, 3, 3, 0, "SQL", "1", u"  Amortização da Dívida (XX)" },
    { Desp, 53, 4, 0, 0, "SOMA", "1", u"DESPESAS PRIMÁRIAS DE CAPITAL (XXI)=(XVI-XVII-XVIII-XIX-XX)" },
    { Desp, 54, 5, 0, 0, "SQL", "1", u"RESERVA DE CONTINGÊNCIA (XXII)" },
    { Desp, 55, 6, 0, 0, "SOMA", "2", u"DESPESA PRIMÁRIA TOTAL (XXIII)=(XV+XXI+XXII)" },
    { Desp, 56, 7, 0, 0, "SOMA", "3",
        u"RESULTADO PRIMÁRIO - Acima da Linha (XXIV) = [XIIa - (XXIIIa + XXIIIb + XXIIIc)]" },
    { MetaP, 57, 1, 0, 0, "SQL", "1",
        u"Meta fixada no Anexo de Metas Fiscais da LDO para o exercício de referência " },
    { Juros, 58, 1, 0, 0, "SQL", "1", u"JUROS, ENCARGOS  E VARIAÇÕES MONETÁRIAS ATIVOS (XXV) " },
    { Juros, 59, 2, 0, 0, "SQL", "1", u"JUROS, ENCARGOS E VARIAÇÕES MONETÁRIAS PASSIVOS (XXVI) " },
    { Juros, 60, 3, 0, 0, "SOMA", "2", u"RESULTADO NOMINAL - Acima da Linha (XXVII) = XXIV + (XXV - XXVI) " },
    { MetaN, 61, 1, 0, 0, "SQL", "1",
        u"Meta fixada no Anexo de Metas Fiscais da LDO para o exercício de referência " },
    { Calc, 62, 1, 0, 0, "SQL", "1", u"DÍVIDA CONSOLIDADA (XXVIII) " },
    { Calc, 63, 2, 0, 0, "SOMA", "1", u"DEDUÇÕES (XXIX) " },
    { Calc, 64, 2, 1, 0, "SOMA", "1", u"  Disponibilidade de Caixa " },
    { Calc, 65, 2, 1, 10, "SQL", "1", u"    Disponibilidade de Caixa Bruta  " },
    { Calc, 66, 2, 1, 20, "SQL", "1", u"    (-)Restos a Pagar Processados (XXX) " },
    { Calc, 83, 2, 1, 20, "SQL", "1", u"    (-) Depósitos Restituíveis e Valores Vinculados " },
    { Calc, 67, 2, 2, 0, "SQL", "1", u"  Demais Haveres Financeiros " },
    { Calc, 68, 3, 0, 0, "SOMA", "1", u"DÍVIDA CONSOLIDADA LÍQUIDA (XXXI) = (XXVIII - XXIX) " },
    { Calc, 69, 4, 0, 0, "SOMA", "2", u"RESULTADO NOMINAL - Abaixo da Linha (XXXII) = (XXXIa - XXXIb) " },
    { Ajuste, 70, 1, 0, 0, "SOMA", "1", u"VARIAÇÃO DO SALDO RPP = (XXXIII) = (XXXa - XXXb) " },
    { Ajuste, 71, 2, 0, 0, "SOMA", "1", u"RECEITA DE ALIENAÇÃO DE INVESTIMENTOS PERMANENTESS (IX) " },
    { Ajuste, 72, 3, 0, 0, "SQL", "1", u"PASSIVOS RECONHECIDOS NA DC (XXXIV) " },
    { Ajuste, 73, 4, 0, 0, "SQL", "1", u"VARIAÇÃO CAMBIAL  (XXXV) " },
    { Ajuste, 74, 5, 0, 0, "SOMA", "1", u"PAGAMENTO DE PRECATÓRIOS INTEGRANTES DA DC (XXXVI) " },
    { Ajuste, 75, 6, 0, 0, "SOMA", "1", u"AJUSTES RELATIVOS AO RPPS (XXXVII) " },
    { Ajuste, 76, 7, 0, 0, "SOMA", "1", u"OUTROS AJUSTES (XXXVIII)  " },
    { Ajuste, 77, 8, 0, 0, "SOMA", "2",
        u"RESULTADO NOMINAL AJUSTADO - Abaixo da Linha (XXXIX) = (XXXII - XXXIII - IX + XXXIV + XXXV - XXXVI + "
        u"XXXVII + XXXVIII) " },
    { Ajuste, 78, 9, 0, 0, "SOMA", "3", u"RESULTADO PRIMÁRIO - Abaixo da Linha (XL) = XXXIX - (XXV - XXVI) " },
    { Inf, 79, 1, 0, 0, "SOMA", "1", u"SALDO DE EXERCÍCIOS ANTERIORES " },
    { Inf, 80, 1, 1, 0, "SQL", "1", u"  Recursos Arrecadados em Exercícios Anteriores - RPPS " },
    { Inf, 81, 1, 2, 0, "SQL", "1",
        u"  Superávit Financeiro Utilizado para Abertura e Reabertura de Créditos Adicionais " },
    { Inf, 82, 2, 0, 0, "SQL", "1", u"RESERVA ORÇAMENTÁRIA DO RPPS " },
};

// 2019: in place of rows 75 to 82.
const Row kNational2019Tail[] = {
    { Ajuste, 75, 6, 0, 0, "SOMA", "1", u"OUTROS AJUSTES (XXXVII)  " },
    { Ajuste, 76, 7, 0, 0, "SOMA", "2",
        u"RESULTADO NOMINAL AJUSTADO - Abaixo da Linha (XXXVIII) = (XXXII - XXXIII - IX + XXXIV + XXXV - XXXVI - "
        u"XXXVII) " },
    { Ajuste, 77, 8, 0, 0, "SOMA", "3", u"RESULTADO PRIMÁRIO - Abaixo da Linha (XXXIX) = XXXVIII - (XXV - XXVI) " },
    { Inf, 78, 1, 0, 0, "SOMA", "1", u"SALDO DE EXERCÍCIOS ANTERIORES " },
    { Inf, 79, 1, 1, 0, "SQL", "1", u"  Recursos Arrecadados em Exercícios Anteriores - RPPS " },
    { Inf, 80, 1, 2, 0, "SQL", "1",
        u"  Superávit Financeiro Utilizado para Abertura e Reabertura de Créditos Adicionais " },
    { Inf, 81, 2, 0, 0, "SQL", "1", u"RESERVA ORÇAMENTÁRIA DO RPPS " },
};

// São Paulo's statement, 2020 version (2020 and 2021).
const Row kSaoPaulo[] = {
    { Rec, 1, 1, 0, 0, "SOMA", "1", u"RECEITAS FISCAIS CORRENTES (I) " },
    { Rec, 2, 1, 1, 0, "SQL", "1", u"  Receita Tributária" },
    { Rec, 3, 1, 2, 0, "SOMA", "1", u"  Receita de Contribuição" },
    { Rec, 4, 1, 2, 10, "SQL", "1", u"    Receita Previdenciária " },
    { Rec, 5, 1, 2, 20, "SQL", "1", u"    Outras Contribuições " },
    { Rec, 6, 1, 3, 0, "SOMA", "1", u"  Receita Patrimonial Líquida" },
    { Rec, 7, 1, 3, 10, "SQL", "1", u"    Receita Patrimonial " },
    { Rec, 8, 1, 4, 0, "SQL", "1", u"  (-) Aplicações Financeiras " },
    { Rec, 9, 1, 5, 0, "SQL", "1", u"  Transferências Correntes" },
    { Rec, 10, 1, 6, 0, "SOMA", "1", u"  Demais Receitas Correntes " },
    { Rec, 11, 1, 6, 10, "SQL", "1", u"    Diversas Receitas Correntes " },
    { Rec, 12, 2, 0, 0, "SOMA", "1", u"RECEITAS DE CAPITAL (II)" },
    { Rec, 13, 2, 1, 0, "SQL", "1", u"  Operações de Crédito (III) " },
    { Rec, 14, 2, 2, 0, "SQL", "1", u"  Amortização de Empréstimos (IV) " },
    { Rec, 15, 2, 3, 0, "SOMA", "1", u"  Alienação de Ativos " },
    { Rec, 16, 2, 3, 10, "SQL", "1", u"    Receitas de Alienação de Investimentos Temporários (V) " },
    { Rec, 17, 2, 3, 20, "SQL", "1", u"    Receitas de Alienação de Investimentos Permanentes (VI) " },
    { Rec, 18, 2, 3, 30, "SQL", "1", u"    Outras Alienações de Bens " },
    { Rec, 19, 2, 4, 0, "SOMA", "1", u"  Transferências de Capital " },
    { Rec, 20, 2, 4, 10, "SQL", "1", u"    Convênios " },
    { Rec, 21, 2, 4, 20, "SQL", "1", u"    Outras Transferências de Capital " },
    { Rec, 22, 2, 5, 0, "SQL", "1", u"  Outras Receitas de Capital " },
    { Rec, 23, 3, 0, 0, "SOMA", "1", u"RECEITAS FISCAIS DE CAPITAL (VII)=(II-III-IV-V-VI)" },
    { Rec, 24, 4, 0, 0, "SQL", "1", u"DEDUÇÕES DA RECEITA (VIII)" },
    { Rec, 25, 5, 0, 0, "SOMA", "1", u"RECEITAS FISCAIS LÍQUIDAS (IX)=(I+VII-VIII) " },
    { Desp, 26, 1, 0, 0, "SOMA", "1", u"DESPESAS CORRENTES (X) " },
    { Desp, 27, 1, 1, 0, "SQL", "1", u"  Pessoal e Encargos Sociais " },
    { Desp, 28, 1, 2, 0, "SQL", "1", u"  Juros e Encargos da Dívida (XI) " },
    { Desp, 29, 1, 3, 0, "SQL", "1", u"  Outras Despesas Correntes " },
    { Desp, 30, 2, 0, 0, "SOMA", "1", u"DESPESAS FISCAIS CORRENTES (XII) = ( X - XI) " },
    { Desp, 31, 3, 0, 0, "SOMA", "1", u"DESPESAS DE CAPITAL (XIII) " },
    { Desp, 32, 3, 1, 0, "SQL", "1", u"  Investimentos " },
    { Desp, 33, 3, 2, 0, "SOMA", "1", u"  Inversões Financeiras " },
    { Desp, 34, 3, 2, 10, "SQL", "1", u"    Concessão de Empréstimos (XIV) " },
    { Desp, 35, 3, 2, 20, "SQL", "1", u"    Aquisição de Título de Capital já Integralizado (XV)" },
    { Desp, 36, 3, 2, 30, "SQL", "1", u"    Demais Inversões Financeiras " },
    { Desp, 37, 3, 3, 0, "SQL", "1", u"  Amortização da Dívida (XVI)" },
    { Desp, 38, 4, 0, 0, "SOMA", "1", u"DESPESAS FISCAIS DE CAPITAL (XVII)=(XIII-XIV-XV-XVI)" },
    { Desp, 39, 5, 0, 0, "SQL", "1", u"RESERVA DE CONTINGÊNCIA (XVIII)" },
    { Desp, 40, 6, 0, 0, "SOMA", "2", u"DESPESAS FISCAIS LÍQUIDAS (XIX)=(XII+XVII+XVIII)" },
    { Desp, 41, 7, 0, 0, "SOMA", "3", u"RESULTADO PRIMÁRIO (IX-XIX)" },
    { MetaP, 42, 1, 0, 0, "SQL", "1",
        u"Meta de resultado primário fixada no Anexo de Metas Fiscais da LDO para o exercício de referência " },
    { Calc, 43, 1, 0, 0, "SQL", "1", u"DÍVIDA CONSOLIDADA (I)  " },
    { Calc, 44, 2, 0, 0, "SOMA", "1", u"DEDUÇÕES (II) " },
    { Calc, 45, 3, 0, 0, "SQL", "1", u"  Ativo Disponível " },
    { Calc, 46, 4, 0, 0, "SQL", "1", u"  Haveres Financeiros   " },
    { Calc, 47, 5, 0, 0, "SQL", "1", u"  (-) Restos a Pagar Processados  " },
    { Calc, 48, 6, 0, 0, "SOMA", "1", u"DÍVIDA CONSOLIDADA LÍQUIDA (III) = (I - II) " },
    { Calc, 49, 7, 0, 0, "SQL", "1", u"RECEITA DE PRIVATIZAÇÕES (IV) " },
    { Calc, 50, 8, 0, 0, "SQL", "1", u"PASSIVOS RECONHECIDOS (V) " },
    { Calc, 51, 9, 0, 0, "SOMA", "2", u"DÍVIDA FISCAL LÍQUIDA (III + IV - V) " },
    { Juros, 52, 3, 0, 0, "SOMA", "2", u"RESULTADO NOMINAL " },
    { MetaN, 53, 1, 0, 0, "SQL", "1",
        u"Meta de resultado nominal fixada no Anexo de Metas Fiscais da LDO para o exercício de referência " },
};

// 2022: after row 47.
const Row kSaoPaulo54
    = { Calc, 54, 5, 0, 0, "SQL", "1", u"  (-) Depósitos Restituíves e Valores Vinculados  " };

// 2019: rows 16 to 50 are the 2020 rows 19 to 53; these descriptions differ.
struct Text
{
    int code;
    const char16_t *text;
};
// Codes here are the 2019 codes, already three lower. For example, 2020 row 23 becomes code 20 and
// takes the "(VI)" text.
const Text kSaoPaulo2019Texts[] = {
    { 20, u"RECEITAS FISCAIS DE CAPITAL (VI)=(II-III-IV-V)" },
    { 21, u"DEDUÇÕES DA RECEITA (VII)" },
    { 22, u"RECEITAS FISCAIS LÍQUIDAS (VIII)=(I+VI-VII) " },
    { 23, u"DESPESAS CORRENTES (IX) " },
    { 25, u"  Juros e Encargos da Dívida (X) " },
    { 27, u"DESPESAS FISCAIS CORRENTES (XI) = ( IX - X) " },
    { 28, u"DESPESAS DE CAPITAL (XII) " },
    { 31, u"    Concessão de Empréstimos (XIII) " },
    { 32, u"    Aquisição de Título de Capital já Integralizado (XIV)" },
    { 34, u"  Amortização da Dívida (XV)" },
    { 35, u"DESPESAS FISCAIS DE CAPITAL (XVI)=(XII-XIII-XIV-XV)" },
    { 36, u"RESERVA DE CONTINGÊNCIA (XVII)" },
    { 37, u"DESPESAS FISCAIS LÍQUIDAS (XVIII)=(XI+XVI+XVII)" },
    { 38, u"RESULTADO PRIMÁRIO (VIII-XVIII)" },
};

AnnexRowEntry entryOf(const Row &row)
{
    // Passes every field through; the text stays UTF-16.
    return AnnexRowEntry::of(row.code, row.n1, row.n2, row.n3, row.kind, row.style, row.text);
}

// Appends a row to its section, opening the section when it changes.
void append(QList<Anexo6Catalogue::Section> &sections, int section, const AnnexRowEntry &row)
{
    // Consecutive rows of one section share a group. A section that comes back after another opens
    // a second group under the same name.
    const QString name = Anexo6Table::sections().at(section);
    if (sections.isEmpty() || sections.last().first != name)
        sections.append({ name, {} });
    sections.last().second << row;
}

bool knownYear(int year)
{
    // Only 2019 to 2022 have catalogues; other years give empty lists and no formulas.
    return year >= 2019 && year <= 2022;
}

QList<AnnexSumFormula> formulas(std::initializer_list<std::pair<int, const char *>> list)
{
    QList<AnnexSumFormula> result;
    for (const auto &[target, formula] : list)
        result << AnnexSumFormula { target, QString::fromLatin1(formula) };
    return result;
}

} // namespace

QList<Anexo6Catalogue::Section> Anexo6Catalogue::national(int year)
{
    // An unknown year gives an empty list.
    QList<Section> sections;
    if (!knownYear(year))
        return sections;
    for (const Row &row : kNational) {
        // The deposits row 83 is listed only from 2022.
        if (row.code == 83 && year < 2022)
            continue;
        // 2019 stops at code 75 and appends its own tail instead. There the same lines run from
        // codes 75 to 81, without the RPPS adjustment row.
        if (year == 2019 && row.code >= 75)
            break;
        AnnexRowEntry s = entryOf(row);
        // Years up to 2020 keep the older texts of rows 56, 58 and 59.
        if (year <= 2020) {
            if (row.code == 56)
                s.descricao = QStringLiteral("RESULTADO PRIMÁRIO - Acima da Linha (XXIV)=(XIIa - (XXIIIa + XXIIIb + XXIIIc))");
            else if (row.code == 58)
                s.descricao = QStringLiteral("JUROS E ENCARGOS ATIVOS (XXV) ");
            else if (row.code == 59)
                s.descricao = QStringLiteral("JUROS E ENCARGOS PASSIVOS (XXVI) ");
        }
        // 2019 puts IRRF at level 3 number 30 and the other taxes at 40, instead of 40 and 50.
        if (year == 2019 && row.code == 6)
            s.nivel3 = 30;
        if (year == 2019 && row.code == 7)
            s.nivel3 = 40;
        append(sections, row.section, s);
    }
    if (year == 2019) {
        for (const Row &row : kNational2019Tail)
            append(sections, row.section, entryOf(row));
    }
    return sections;
}

QList<Anexo6Catalogue::Section> Anexo6Catalogue::saoPaulo(int year)
{
    QList<Section> sections;
    if (!knownYear(year))
        return sections;
    // From 2020 the table is used as listed. In 2022 the deposits row 54 goes in right after 47
    // within the same section.
    if (year >= 2020) {
        for (const Row &row : kSaoPaulo) {
            append(sections, row.section, entryOf(row));
            if (year == 2022 && row.code == 47)
                append(sections, kSaoPaulo54.section, entryOf(kSaoPaulo54));
        }
        return sections;
    }
    for (const Row &row : kSaoPaulo) {
        // In 2019 rows 15 to 18 become a single value row 15 at level 2.3.0, carrying the "(V)"
        // mark, and the three children are dropped.
        if (row.code == 15 || row.code == 16 || row.code == 17 || row.code == 18) {
            if (row.code == 15)
                append(sections, Rec, entryOf({ Rec, 15, 2, 3, 0, "SQL", "1", u"  Alienação de Ativos (V) " }));
            continue;
        }
        AnnexRowEntry s = entryOf(row);
        // In 2019 the financial investments row sits at 1.3.20, under the net property revenue
        // group, and not at level 1.4.
        if (row.code == 8) {
            s.nivel3 = 20;
            s.nivel2 = 3;
            s.descricao = QStringLiteral("  (-) Aplicações Financeiras ");
        }
        if (row.code >= 19) {
            // Codes from 19 on drop by 3 (19 becomes 16, 53 becomes 50), filling the gap left by
            // rows 16 to 18. A listed code then takes its 2019 text.
            s.codigo = row.code - 3;
            for (const Text &t : kSaoPaulo2019Texts) {
                if (t.code == s.codigo)
                    s.descricao = QString::fromUtf16(t.text);
            }
        }
        append(sections, row.section, s);
    }
    return sections;
}

// Each target is listed after the targets it reads. For example, row 24 is "1+10-22-", which is +1
// -10 -22, that is I - II - III.
QList<AnnexSumFormula> Anexo6Catalogue::nationalFormulas(int section)
{
    switch (section) {
    case 1:
        // Row 38 "25+26-27-29-30-36-" is V - VI - VII - VIII - IX - X, and 39 is their sum with
        // row 24.
        return formulas({ { 2, "3+4+5+6+7+" }, { 9, "10+11+" }, { 12, "13+14+15+16+17+18+19+20+" },
            { 21, "22+23+" }, { 1, "2+8+9+12+21+" }, { 24, "1+10-22-" }, { 28, "29+30+31+" }, { 32, "33+34+" },
            { 35, "36+37+" }, { 25, "26+27+28+32+35+" }, { 38, "25+26-27-29-30-36-" }, { 39, "24+38+" } });
    case 2:
        // Row 44 "40+42-" adds 40 and subtracts 42 (XIII - XIV); row 53 subtracts 48, 49, 50 and
        // 52 from 45.
        return formulas({ { 40, "41+42+43+" }, { 44, "40+42-" }, { 47, "48+49+50+51+" }, { 45, "46+47+52+" },
            { 53, "45+48-49-50-52-" }, { 55, "44+53+54+" } });
    default:
        // Only the revenue and expense groups have formulas.
        return {};
    }
}

QList<AnnexSumFormula> Anexo6Catalogue::saoPauloFormulas(int year, int section)
{
    if (!knownYear(year))
        return {};
    if (year == 2019) {
        // Set A rewritten for the 2019 catalogue: its codes from 19 on are three lower, its
        // alienation row 15 is a value row, and its capital formula reads 20 = 12+13-14-15-.
        switch (section) {
        case 1:
            // For example, 20 "12+13-14-15-" is II - III - IV - V, matching the 2019 text of row
            // 20.
            return formulas({ { 3, "4+5+" }, { 6, "7+8-" }, { 10, "11+" }, { 1, "2+3+6+9+10+" }, { 16, "17+18+" },
                { 12, "13+14+15+16+19+" }, { 20, "12+13-14-15-" }, { 22, "1+20+21-" } });
        case 2:
            return formulas({ { 23, "24+25+26+" }, { 27, "23+25-" }, { 30, "31+32+33+" }, { 28, "29+30+34+" },
                { 35, "28+31-32-34-" }, { 37, "27+35+36+" }, { 38, "22+37-" } });
        case 3:
            // Row 41 is assets plus holdings minus processed payables (42 + 43 - 44), and 48 adds
            // 45 and 46 and subtracts 47.
            return formulas({ { 41, "42+43+44-" }, { 45, "40+41-" }, { 48, "45+46+47-" } });
        default:
            return {};
        }
    }
    switch (section) {
    case 1:
        // Row 23 "12+13-14-16-17-" gives II - III - IV - V - VI, subtracting both alienation rows.
        return formulas({ { 3, "4+5+" }, { 6, "7+8-" }, { 10, "11+" }, { 1, "2+3+6+9+10+" }, { 15, "16+17+18+" },
            { 19, "20+21+" }, { 12, "13+14+15+19+22+" }, { 23, "12+13-14-16-17-" }, { 25, "1+23+24-" } });
    case 2:
        // Row 41 "25+40-" is the primary result, IX - XIX.
        return formulas({ { 26, "27+28+29+" }, { 30, "26+28-" }, { 33, "34+35+36+" }, { 31, "32+33+37+" },
            { 38, "31+34-35-37-" }, { 40, "30+38+39+" }, { 41, "25+40-" } });
    case 3:
        // Set B (2022) subtracts the deposits row 54 from the deductions.
        return formulas({ { 44, year == 2022 ? "45+46+47-54-" : "45+46+47-" }, { 48, "43+44-" }, { 51, "48+49+50-" } });
    default:
        return {};
    }
}

} // namespace vqt

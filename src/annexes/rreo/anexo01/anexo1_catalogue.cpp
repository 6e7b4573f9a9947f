/*
 * Holds the national RREO annex 1 row catalogues for 2019 to 2022 and a separate São Paulo layout,
 * together with the ordered sum steps for each section. The 2022 tables are the base. The
 * 2020/2021 catalogue splices in its own transfer rows and moves expense codes down by two, and
 * 2019 takes the 2020 catalogue and rewrites six labels. sums() and sumsSaoPaulo() return, per
 * section, soma steps whose formulas name row codes of those catalogues, mixed with hook steps
 * that carry only a kind and a target. Each list places a total after the totals it reads.
 */
#include "annexes/rreo/anexo01/anexo1_catalogue.h"

namespace vqt {

namespace {

// One table line: code, four level numbers (n4 goes to the last argument of AnnexRowEntry::of),
// whether the row's value comes from SQL, and the count of leading blanks that entry() puts before
// the text.
struct Line
{
    int code, n1, n2, n3, n4;
    bool sql;
    int blanks;
    const char *text;
};

// The print kind is "1" for every national row. The description passed as u"" is replaced at once
// by the indented UTF-8 text.
AnnexRowEntry entry(const Line &l)
{
    AnnexRowEntry r = AnnexRowEntry::of(l.code, l.n1, l.n2, l.n3, l.sql ? "SQL" : "SOMA", "1", u"", l.n4);
    r.descricao = QString(l.blanks, u' ') + QString::fromUtf8(l.text);
    return r;
}

constexpr bool S = true;  // value row
constexpr bool M = false; // sum row

// The 2022 revenue section.
const Line kReceita2022[] = {
    { 1, 1, 0, 0, 0, M, 0, "RECEITAS (EXCETO INTRA-ORÇAMENTÁRIAS) (I)" },
    { 2, 1, 1, 0, 0, M, 2, "RECEITAS CORRENTES" },
    { 3, 1, 1, 1, 0, M, 4, "IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA" },
    { 4, 1, 1, 1, 10, S, 6, "Impostos" },
    { 5, 1, 1, 1, 20, S, 6, "Taxas" },
    { 6, 1, 1, 1, 30, S, 6, "Contribuição de Melhoria" },
    { 7, 1, 1, 2, 0, M, 4, "CONTRIBUIÇÕES" },
    { 8, 1, 1, 2, 10, S, 6, "Contribuições Sociais" },
    { 9, 1, 1, 2, 20, S, 6, "Contribuições Econômicas" },
    { 10, 1, 1, 2, 30, S, 6, "Contribuições para Entidades Privadas de Serviço Social e de Formação Profissional" },
    { 11, 1, 1, 2, 40, S, 6, "Contribuição para o Custeio do Serviço de Iluminação Pública" },
    { 12, 1, 1, 3, 0, M, 4, "RECEITA PATRIMONIAL" },
    { 13, 1, 1, 3, 10, S, 6, "Exploração do Patrimônio Imobiliário do Estado" },
    { 14, 1, 1, 3, 20, S, 6, "Valores Mobiliários" },
    { 15, 1, 1, 3, 30, S, 6, "Delegação de Serviços Públicos Mediante Concessão, Permissão, Autorização ou Licença" },
    { 16, 1, 1, 3, 40, S, 6, "Exploração de Recursos Naturais" },
    { 17, 1, 1, 3, 50, S, 6, "Exploração do Patrimônio Intangível" },
    { 18, 1, 1, 3, 60, S, 6, "Cessão de Direitos" },
    { 19, 1, 1, 3, 70, S, 6, "Demais Receitas Patrimoniais" },
    { 20, 1, 1, 4, 0, S, 4, "RECEITA AGROPECUÁRIA" },
    { 21, 1, 1, 5, 0, S, 4, "RECEITA INDUSTRIAL" },
    { 22, 1, 1, 6, 0, M, 4, "RECEITA DE SERVIÇOS" },
    { 23, 1, 1, 6, 10, S, 6, "Serviços Administrativos e Comerciais Gerais" },
    { 24, 1, 1, 6, 20, S, 6, "Serviços e Atividades Referentes à Navegação e ao Transporte" },
    { 25, 1, 1, 6, 30, S, 6, "Serviços e Atividades referentes à Saúde" },
    { 26, 1, 1, 6, 40, S, 6, "Serviços e Atividades Financeiras" },
    { 27, 1, 1, 6, 50, S, 6, "Outros Serviços" },
    { 28, 1, 1, 7, 0, M, 4, "TRANSFERÊNCIAS CORRENTES" },
    { 29, 1, 1, 7, 10, S, 6, "Transferências da União e de suas Entidades" },
    { 30, 1, 1, 7, 20, S, 6, "Transferências dos Estados e do Distrito Federal e de suas Entidades" },
    { 31, 1, 1, 7, 30, S, 6, "Transferências dos Municípios e de suas Entidades" },
    { 32, 1, 1, 7, 40, S, 6, "Transferências de Instituições Privadas" },
    { 33, 1, 1, 7, 50, S, 6, "Transferências de Outras Instituições Públicas" },
    { 34, 1, 1, 7, 60, S, 6, "Transferências do Exterior" },
    { 35, 1, 1, 7, 70, S, 6, "Demais Transferências Correntes" },
    { 36, 1, 1, 8, 0, M, 4, "OUTRAS RECEITAS CORRENTES" },
    { 37, 1, 1, 8, 10, S, 6, "Multas Administrativas, Contratuais e Judiciais" },
    { 38, 1, 1, 8, 20, S, 6, "Indenizações, Restituições e Ressarcimentos" },
    { 39, 1, 1, 8, 30, S, 6, "Bens, Direitos e Valores Incorporados ao Patrimônio Público" },
    { 40, 1, 1, 8, 40, S, 6, "Multas e Juros de Mora das Receitas de Capital" },
    { 41, 1, 1, 8, 50, S, 6, "Demais Receitas Correntes" },
    { 42, 1, 2, 0, 0, M, 2, "RECEITAS DE CAPITAL" },
    { 43, 1, 2, 1, 0, M, 4, "OPERAÇÕES DE CRÉDITO" },
    { 44, 1, 2, 1, 10, S, 6, "Operações de Crédito - Mercado Interno" },
    { 45, 1, 2, 1, 20, S, 6, "Operações de Crédito - Mercado Externo" },
    { 46, 1, 2, 2, 0, M, 4, "ALIENAÇÃO DE BENS" },
    { 47, 1, 2, 2, 10, S, 6, "Alienação de Bens Móveis" },
    { 48, 1, 2, 2, 20, S, 6, "Alienação de Bens Imóveis" },
    { 49, 1, 2, 2, 30, S, 6, "Alienação de Bens Intangíveis" },
    { 50, 1, 2, 3, 0, S, 4, "AMORTIZAÇÕES DE EMPRÉSTIMOS" },
    { 51, 1, 2, 4, 0, M, 4, "TRANSFERÊNCIAS DE CAPITAL" },
    { 52, 1, 2, 4, 10, S, 6, "Transferências da União e de suas Entidades" },
    { 53, 1, 2, 4, 20, S, 6, "Transferências dos Estados e do Distrito Federal e de suas Entidades" },
    { 54, 1, 2, 4, 30, S, 6, "Transferências dos Municípios e de suas Entidades" },
    { 55, 1, 2, 4, 40, S, 6, "Transferências de Instituições Privadas" },
    { 56, 1, 2, 4, 50, S, 6, "Transferências de Outras Instituições Públicas" },
    { 57, 1, 2, 4, 60, S, 6, "Transferências do Exterior" },
    { 58, 1, 2, 4, 70, S, 6, "Transferências de Pessoas Físicas" },
    { 59, 1, 2, 4, 80, S, 6, "Transferências Provenientes de Depósitos Não Identificados" },
    { 60, 1, 2, 5, 0, M, 4, "OUTRAS RECEITAS DE CAPITAL" },
    { 61, 1, 2, 5, 10, S, 6, "Integralização do Capital Social" },
    { 62, 1, 2, 5, 20, S, 6, "Remuneração das Disponibilidades do Tesouro" },
    { 63, 1, 2, 5, 30, S, 6, "Resgate de Títulos do Tesouro" },
    { 64, 1, 2, 5, 40, S, 6, "Demais Receitas de Capital" },
    { 65, 2, 0, 0, 0, S, 0, "RECEITAS (INTRA-ORÇAMENTÁRIAS) (II)" },
    { 66, 3, 0, 0, 0, M, 0, "SUBTOTAL DAS RECEITAS (III) = (I + II)" },
    { 67, 4, 0, 0, 0, M, 0, "OPERAÇÕES DE CRÉDITO / REFINANCIAMENTO (IV)" },
    { 68, 4, 1, 0, 0, M, 2, "Operações de Crédito - Mercado Interno" },
    { 69, 4, 1, 1, 0, S, 4, "Mobiliária" },
    { 70, 4, 1, 2, 0, S, 4, "Contratual" },
    { 71, 4, 2, 0, 0, M, 2, "Operações de Crédito - Mercado Externo" },
    { 72, 4, 2, 2, 0, S, 4, "Mobiliária" },
    { 73, 4, 2, 3, 0, S, 4, "Contratual" },
    { 74, 5, 0, 0, 0, M, 0, "TOTAL DAS RECEITAS (V) = (III + IV)" },
    { 75, 6, 0, 0, 0, M, 0, "DÉFICIT (VI)" },
    { 76, 7, 0, 0, 0, M, 0, "TOTAL COM DÉFICIT (VII) = (V + VI)" },
    { 77, 8, 0, 0, 0, M, 0, "SALDOS DE EXERCÍCIOS ANTERIORES" },
    { 78, 8, 1, 0, 0, S, 2, "Recursos Arrecadados em Exercícios Anteriores - RPPS" },
    { 79, 8, 2, 0, 0, M, 2, "Superávit Financeiro Utilizado para Créditos Adicionais" },
};

// The 2020 catalogue's own revenue rows 35 to 41.
const Line kReceita2020Transfers[] = {
    { 35, 1, 1, 7, 70, S, 6, "Transferências de Pessoas Físicas" },
    { 36, 1, 1, 7, 80, S, 6, "Transferências Provenientes de Depósitos Não Identificados" },
    { 37, 1, 1, 8, 0, M, 4, "OUTRAS RECEITAS CORRENTES" },
    { 38, 1, 1, 8, 10, S, 6, "Multas Administrativas, Contratuais e Judiciais" },
    { 39, 1, 1, 8, 20, S, 6, "Indenizações, Restituições e Ressarcimentos" },
    { 40, 1, 1, 8, 30, S, 6, "Bens, Direitos e Valores Incorporados ao Patrimônio Público" },
    { 41, 1, 1, 8, 40, S, 6, "Demais Receitas Correntes" },
};

// Expense section, codes 80 to 104, continuing after the revenue codes. Rows 85 and 86 exist only
// in 2022; catalogue2020() drops them.
const Line kDespesa2022[] = {
    { 80, 1, 0, 0, 0, M, 0, "DESPESAS (EXCETO INTRA-ORÇAMENTÁRIAS) (VIII)" },
    { 81, 1, 1, 0, 0, M, 2, "DESPESAS CORRENTES" },
    { 82, 1, 1, 1, 0, S, 4, "PESSOAL E ENCARGOS SOCIAIS" },
    { 83, 1, 1, 2, 0, S, 4, "JUROS E ENCARGOS DA DÍVIDA" },
    { 84, 1, 1, 3, 0, S, 4, "OUTRAS DESPESAS CORRENTES" },
    { 85, 1, 1, 4, 10, S, 6, "Transferências a Municípios" },
    { 86, 1, 1, 4, 20, S, 6, "Demais Despesas Correntes" },
    { 87, 1, 2, 0, 0, M, 2, "DESPESAS DE CAPITAL" },
    { 88, 1, 2, 1, 0, S, 4, "INVESTIMENTOS" },
    { 89, 1, 2, 2, 0, S, 4, "INVERSÕES FINANCEIRAS" },
    { 90, 1, 2, 3, 0, S, 4, "AMORTIZAÇÃO DA DÍVIDA" },
    { 91, 1, 3, 0, 0, S, 2, "RESERVA DE CONTINGÊNCIA" },
    { 92, 2, 0, 0, 0, S, 0, "DESPESAS (INTRA-ORÇAMENTÁRIAS) (IX)" },
    { 93, 3, 0, 0, 0, M, 0, "SUBTOTAL DAS DESPESAS (X) = (VIII + IX)" },
    { 94, 4, 0, 0, 0, M, 0, "AMORTIZAÇÃO DA DÍV. / REFINANCIAMENTO (XI)" },
    { 95, 4, 1, 0, 0, M, 2, "Amortização da Dívida Interna" },
    { 96, 4, 1, 1, 0, S, 4, "Dívida Mobiliária" },
    { 97, 4, 1, 2, 0, S, 4, "Dívida Contratual" },
    { 98, 4, 2, 0, 0, M, 2, "Amortização da Dívida Externa" },
    { 99, 4, 2, 1, 0, S, 4, "Dívida Mobiliária" },
    { 100, 4, 2, 2, 0, S, 4, "Dívida Contratual" },
    { 101, 5, 0, 0, 0, M, 0, "TOTAL DAS DESPESAS (XII) = (X + XI)" },
    { 102, 6, 0, 0, 0, M, 0, "SUPERÁVIT (XIII)" },
    { 103, 7, 0, 0, 0, M, 0, "TOTAL COM SUPERÁVIT (XIV) = (XII + XIII)" },
    { 104, 8, 0, 0, 0, S, 0, "RESERVA DO RPPS" },
};

// Intra-budget expense rows, codes 169 to 177. The 2020 catalogue shifts them by -2 to 167 to 175.
const Line kDespesaIntra2022[] = {
    { 169, 1, 0, 0, 0, M, 0, "DESPESAS (INTRA-ORÇAMENTÁRIAS) (IX)" },
    { 170, 1, 1, 0, 0, M, 2, "DESPESAS CORRENTES" },
    { 171, 1, 1, 1, 0, S, 4, "PESSOAL E ENCARGOS SOCIAIS" },
    { 172, 1, 1, 2, 0, S, 4, "JUROS E ENCARGOS DA DÍVIDA" },
    { 173, 1, 1, 3, 0, S, 4, "OUTRAS DESPESAS CORRENTES" },
    { 174, 1, 2, 0, 0, M, 2, "DESPESAS DE CAPITAL" },
    { 175, 1, 2, 1, 0, S, 4, "INVESTIMENTOS" },
    { 176, 1, 2, 2, 0, S, 4, "INVERSÕES FINANCEIRAS" },
    { 177, 1, 2, 3, 0, S, 4, "AMORTIZAÇÃO DA DÍVIDA" },
};

// Adds codeShift to each row's code; the static table keeps its own codes.
template <std::size_t N>
QList<AnnexRowEntry> entries(const Line (&lines)[N], int codeShift = 0)
{
    QList<AnnexRowEntry> rows;
    for (const Line &l : lines) {
        AnnexRowEntry r = entry(l);
        r.codigo += codeShift;
        rows << r;
    }
    return rows;
}

// The intra-budget revenue section: a heading row, then revenue rows 2 to 64 again.
QList<AnnexRowEntry> receitaIntra(const QList<AnnexRowEntry> &receita, int shift)
{
    // The heading is code 1+shift, and the copies keep levels, text and indent and move only their
    // codes. With shift 104, rows 2 to 64 become 106 to 168 and the heading is 105, as sums() case
    // 3 expects.
    QList<AnnexRowEntry> rows { entry({ 1 + shift, 1, 0, 0, 0, M, 0, "RECEITAS (INTRA-ORÇAMENTÁRIAS) (II)" }) };
    for (const AnnexRowEntry &r : receita) {
        // The section heading (code 1) and codes 65 and up are not repeated.
        if (r.codigo < 2 || r.codigo > 64)
            continue;
        AnnexRowEntry copy = r;
        copy.codigo += shift;
        rows << copy;
    }
    return rows;
}

QList<Anexo1Catalogue::Section> catalogue2022()
{
    const QList<AnnexRowEntry> receita = entries(kReceita2022);
    QList<AnnexRowEntry> intra = receitaIntra(receita, 104);
    for (AnnexRowEntry &r : intra) {
        // Code 139 is revenue row 35 moved by 104, and its label is replaced at indent 6. Codes
        // 144 and 145 are rows 40 and 41, whose NIVEL_4 values become 50 and 40.
        if (r.codigo == 139)
            r.descricao = QString(6, u' ') + QStringLiteral("Demais Tranferências Correntes");
        else if (r.codigo == 144)
            r.nivel4 = 50;
        else if (r.codigo == 145)
            r.nivel4 = 40;
    }
    return { { QStringLiteral("RECEITA"), receita }, { QStringLiteral("DESPESA"), entries(kDespesa2022) },
        { QStringLiteral("RECEITA_INTRA"), intra }, { QStringLiteral("DESPESA_INTRA"), entries(kDespesaIntra2022) } };
}

// The 2020 table replaces 2022 rows 35 to 41 at row 35's position, so codes still run 1 to 79.
// Rows 35 and 36 become new transfers, and OUTRAS RECEITAS CORRENTES becomes 37 with four items.
QList<Anexo1Catalogue::Section> catalogue2020()
{
    QList<AnnexRowEntry> receita;
    for (const AnnexRowEntry &r : entries(kReceita2022)) {
        // The insert test runs before the skip test, so the 2020 rows land where row 35 stood.
        if (r.codigo == 35)
            receita << entries(kReceita2020Transfers);
        if (r.codigo < 35 || r.codigo > 41)
            receita << r;
    }
    QList<AnnexRowEntry> despesa;
    for (const AnnexRowEntry &r : entries(kDespesa2022)) {
        // Rows 85 and 86 are dropped and every code from 87 moves down by two, so 87 to 104 become
        // 85 to 102. Anexo1Rows::of(false) relies on those lowered codes.
        if (r.codigo <= 84)
            despesa << r;
        else if (r.codigo >= 87) {
            AnnexRowEntry lowered = r;
            lowered.codigo -= 2;
            despesa << lowered;
        }
    }
    // The intra revenue shift is 102 rather than 104, so its heading (103) follows the last
    // expense code (102); intra expense moves by -2 to match.
    return { { QStringLiteral("RECEITA"), receita }, { QStringLiteral("DESPESA"), despesa },
        { QStringLiteral("RECEITA_INTRA"), receitaIntra(receita, 102) },
        { QStringLiteral("DESPESA_INTRA"), entries(kDespesaIntra2022, -2) } };
}

// 2019 is the 2020 catalogue with six labels rewritten. The codes use 2020 numbering and are
// matched in every section.
QList<Anexo1Catalogue::Section> catalogue2019()
{
    static const std::pair<int, const char *> texts[] = {
        { 74, "SUBTOTAL COM REFINANCIAMENTO (V) = (III + IV)" },
        { 76, "TOTAL (VII) = (V + VI)" },
        { 95, "Outras Dívidas" },
        { 98, "Outras Dívidas" },
        { 99, "SUBTOTAL C/ REFINANCIAMENTO (XII) = (X + XI)" },
        { 101, "TOTAL (XIV) = (XII + XIII)" },
    };
    QList<Anexo1Catalogue::Section> sections = catalogue2020();
    for (auto &section : sections)
        for (AnnexRowEntry &r : section.second)
            for (const auto &[code, text] : texts)
                if (r.codigo == code) {
                    // The indent is the length difference after trimmed(). Example: expense row 95
                    // ("Dívida Contratual", four blanks) becomes four blanks plus "Outras
                    // Dívidas".
                    const qsizetype blanks = r.descricao.size() - r.descricao.trimmed().size();
                    r.descricao = QString(blanks, u' ') + QString::fromUtf8(text);
                }
    return sections;
}

using Kind = Anexo1Catalogue::StepKind;

// A Soma step: the target code and a formula whose operands carry their own trailing sign.
Anexo1Catalogue::Step soma(int target, const char *formula)
{
    return { Kind::Soma, { target, QString::fromLatin1(formula) } };
}

// A step with no formula; the target defaults to 0 for kinds that need none.
Anexo1Catalogue::Step hook(Kind kind, int target = 0)
{
    return { kind, { target, QString() } };
}

// The SP statement: sections by code, NIVEL_4 0, print kinds 1 to 4.
struct SpLine
{
    int code, n1, n2, n3;
    bool sql;
    const char *tipo;
    const char16_t *text;
};

// Codes 1 to 22 are revenue and 23 to 37 are expense; saoPaulo() splits the table on code 22.
const SpLine kSaoPaulo[] = {
    { 1, 1, 1, 0, M, "1", u"RECEITAS CORRENTES" },
    { 2, 1, 1, 1, S, "1", u"    Impostos, Taxas e Contribuições de Melhoria" },
    { 3, 1, 1, 2, S, "1", u"    Contribuições" },
    { 4, 1, 1, 3, S, "1", u"    Receita Patrimonial" },
    { 5, 1, 1, 4, S, "1", u"    Receita Agropecuária" },
    { 6, 1, 1, 5, S, "1", u"    Receita Industrial" },
    { 7, 1, 1, 6, S, "1", u"    Receita de Serviços" },
    { 8, 1, 1, 7, S, "1", u"    Transferências correntes" },
    { 9, 1, 1, 8, S, "1", u"    Outras Receitas Correntes" },
    { 10, 1, 2, 0, M, "1", u"RECEITAS DE CAPITAL" },
    { 11, 1, 2, 1, S, "1", u"    Operações de Crédito" },
    { 12, 1, 2, 2, S, "1", u"    Alienação de Bens" },
    { 13, 1, 2, 3, S, "1", u"    Amortizações de Empréstimos" },
    { 14, 1, 2, 4, S, "1", u"    Transferências de Capital" },
    { 15, 1, 2, 5, S, "1", u"    Outras Receitas de Capital" },
    { 16, 2, 0, 0, S, "1", u"(-) DEDUÇÕES DA RECEITA" },
    { 17, 3, 0, 0, S, "1", u"RECEITAS INTRA-ORÇAMENTÁRIAS" },
    { 18, 4, 0, 0, M, "2", u"SUBTOTAL DAS RECEITAS (I) " },
    { 19, 5, 0, 0, S, "2", u"OPERAÇÕES DE CRÉDITO - REFINANCIAMENTO (II)" },
    { 20, 6, 0, 0, M, "3", u"SUBTOTAL COM REFINANCIAMENTO (III) = (I + II)" },
    { 21, 7, 0, 0, M, "3", u"DÉFICIT (IV)" },
    { 22, 8, 0, 0, M, "4", u"TOTAL (V) = (III + IV)" },
    { 23, 1, 1, 0, M, "1", u"DESPESAS CORRENTES" },
    { 24, 1, 1, 1, S, "1", u"    PESSOAL E ENCARGOS SOCIAIS" },
    { 25, 1, 1, 2, S, "1", u"    JUROS E ENCARGOS DA DÍVIDA" },
    { 26, 1, 1, 3, S, "1", u"    OUTRAS DESPESAS CORRENTES" },
    { 27, 1, 2, 0, M, "1", u"DESPESAS DE CAPITAL" },
    { 28, 1, 2, 1, S, "1", u"    INVESTIMENTOS" },
    { 29, 1, 2, 2, S, "1", u"    INVERSÕES FINANCEIRAS" },
    { 30, 1, 2, 3, S, "1", u"    AMORTIZAÇÃO DA DÍVIDA" },
    { 31, 2, 0, 0, S, "1", u"RESERVA DE CONTINGÊNCIA" },
    { 32, 3, 0, 0, S, "1", u"DESPESAS INTRAORÇAMENTARIAS" },
    { 33, 4, 0, 0, M, "2", u"SUBTOTAL DAS DESPESAS (VIII)" },
    { 34, 5, 0, 0, S, "2", u"AMORTIZAÇÃO DA DÍVIDA - REFINANC. (IX)" },
    { 35, 6, 0, 0, M, "3", u"SUBTOTAL COM REFINANC. (X) = (VIII + IX) " },
    { 36, 7, 0, 0, M, "3", u"SUPERÁVIT (XI)" },
    { 37, 8, 0, 0, M, "4", u"TOTAL (XII) = (X + XI)" },
};

} // namespace

Anexo1Rows Anexo1Rows::of(bool catalogue2022)
{
    // In catalogue terms, 74 and 75 are total revenue and the deficit, then total expense,
    // surplus, total with surplus and the RPPS reserve: 101 to 104 in 2022, and 99 to 102 in the
    // older numbering.
    if (catalogue2022)
        return { 74, 75, 101, 102, 103, 104 };
    return { 74, 75, 99, 100, 101, 102 };
}

QList<Anexo1Catalogue::Section> Anexo1Catalogue::national(int year)
{
    // Only 2019 to 2022 have a national catalogue. 2021 shares 2020's, and any other year gets an
    // empty list.
    switch (year) {
    case 2019:
        return catalogue2019();
    case 2020:
    case 2021:
        return catalogue2020();
    case 2022:
        return catalogue2022();
    default:
        return {};
    }
}

QList<Anexo1Catalogue::Step> Anexo1Catalogue::sums(bool y2022, int section)
{
    // Sections follow the catalogue order: 1 revenue, 2 expense, 3 intra revenue, 4 intra expense.
    // y2022 picks the 2022 numbering.
    switch (section) {
    case 1:
        // Row 2 sums 3, 7, 12, 20, 21, 22, 28 and 36 (37 before 2022), all totalled earlier in
        // this list, and row 1 = 2 + 42 follows both. The OutrosSql hook for 79 runs before row 77
        // reads 78 and 79.
        return { soma(3, "4+5+6+"), soma(7, "8+9+10+11+"), soma(12, "13+14+15+16+17+18+19+"),
            soma(22, "23+24+25+26+27+"),
            y2022 ? soma(28, "29+30+31+32+33+34+35+") : soma(28, "29+30+31+32+33+34+35+36+"),
            y2022 ? soma(36, "37+38+39+40+41+") : soma(37, "38+39+40+41+"), soma(43, "44+45+"),
            soma(46, "47+48+49+"), soma(51, "52+53+54+55+56+57+58+59+"), soma(60, "61+62+63+64+"),
            y2022 ? soma(2, "3+7+12+20+21+22+28+36+") : soma(2, "3+7+12+20+21+22+28+37+"),
            soma(42, "43+46+50+51+60+"), soma(1, "2+42+"), soma(66, "1+65+"), soma(68, "69+70+"),
            soma(71, "72+73+"), soma(67, "68+71+"), soma(74, "66+67+"), hook(Kind::OutrosSql, 79),
            soma(77, "78+79+") };
    case 2:
        // The SuperavitDeficit hook sits after total expense 101 and before the steps that read
        // rows 75 and 102: SomaReceita fills revenue row 76 from 74 and 75, and row 103 adds 101
        // and 102.
        if (y2022)
            return { soma(81, "82+83+84+"), soma(87, "88+89+90+"), soma(95, "96+97+"), soma(98, "99+100+"),
                soma(94, "95+98+"), soma(80, "81+87+91+"), soma(93, "80+92+"), soma(101, "93+94+"),
                hook(Kind::SuperavitDeficit), { Kind::SomaReceita, { 76, QStringLiteral("74+75+") } },
                soma(103, "101+102+"), hook(Kind::AjustaCampos) };
        // The same chain in pre-2022 codes, where every expense code from 85 is two lower.
        return { soma(81, "82+83+84+"), soma(85, "86+87+88+"), soma(93, "94+95+"), soma(96, "97+98+"),
            soma(92, "93+96+"), soma(80, "81+85+89+"), soma(91, "80+90+"), soma(99, "91+92+"),
            hook(Kind::SuperavitDeficit), { Kind::SomaReceita, { 76, QStringLiteral("74+75+") } },
            soma(101, "99+100+"), hook(Kind::AjustaCampos) };
    case 3:
        if (y2022)
            return { soma(107, "108+109+110+"), soma(111, "112+113+114+115+"),
                soma(116, "117+118+119+120+121+122+123+"), soma(126, "127+128+129+130+131+"),
                soma(132, "133+134+135+136+137+138+139+"), soma(140, "141+142+143+144+145+"), soma(147, "148+149+"),
                soma(150, "151+152+153+"), soma(155, "156+157+158+159+160+161+162+163+"),
                soma(164, "165+166+167+168+"), soma(106, "107+111+116+124+125+126+132+140+"),
                soma(146, "147+150+154+155+164+"), soma(105, "106+146+") };
        // Pre-2022 intra revenue uses shift 102. For example, 139 is OUTRAS RECEITAS CORRENTES
        // (2020 row 37) with its four items 140 to 143.
        return { soma(105, "106+107+108+"), soma(109, "110+111+112+113+"), soma(114, "115+116+117+118+119+120+121+"),
            soma(124, "125+126+127+128+129+"), soma(130, "131+132+133+134+135+136+137+138+"),
            soma(139, "140+141+142+143+"), soma(145, "146+147+"), soma(148, "149+150+151+"),
            soma(153, "154+155+156+157+158+159+160+161+"), soma(162, "163+164+165+166+"),
            soma(104, "105+109+114+122+123+124+130+139+"), soma(144, "145+148+152+153+162+"), soma(103, "104+144+") };
    case 4:
        if (y2022)
            return { soma(170, "171+172+173+"), soma(174, "175+176+177+"), soma(169, "170+174+") };
        // Pre-2022 intra expense codes, 167 to 175.
        return { soma(168, "169+170+171+"), soma(172, "173+174+175+"), soma(167, "168+172+") };
    default:
        return {};
    }
}

QList<Anexo1Catalogue::Section> Anexo1Catalogue::saoPaulo()
{
    // There are no intra sections here; rows go to revenue up to code 22 and to expense after it.
    Section receita { QStringLiteral("RECEITA"), {} };
    Section despesa { QStringLiteral("DESPESA"), {} };
    for (const SpLine &l : kSaoPaulo)
        (l.code <= 22 ? receita : despesa)
            .second.append(AnnexRowEntry::of(l.code, l.n1, l.n2, l.n3, l.sql ? "SQL" : "SOMA", l.tipo, l.text));
    return { receita, despesa };
}

QList<Anexo1Catalogue::Step> Anexo1Catalogue::sumsSaoPaulo(int section)
{
    switch (section) {
    case 1:
        // "01" is code 1; row 18 subtracts the deductions (16).
        return { soma(1, "2+3+4+5+6+7+8+9+"), soma(10, "11+12+13+14+15+"), soma(18, "01+10+16-17+"),
            soma(20, "18+19+") };
    case 2:
        // Expense follows the national order: totals, the Tessal hook, SomaReceita filling row 22
        // from 20 and 21, then total 37 and the field adjustment.
        return { soma(23, "24+25+26+"), soma(27, "28+29+30+"), soma(33, "23+27+31+32+"), soma(35, "33+34+"),
            hook(Kind::SuperavitDeficitTessal), { Kind::SomaReceita, { 22, QStringLiteral("20+21+") } },
            soma(37, "35+36+"), hook(Kind::AjustaCamposTessal) };
    default:
        return {};
    }
}

} // namespace vqt

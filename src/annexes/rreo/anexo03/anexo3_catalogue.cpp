// Rows and sum formulas of RREO annex 3 (net current revenue), national layout.
#include "annexes/rreo/anexo03/anexo3_catalogue.h"

namespace vqt {

namespace {

// One catalogue row as plain constants, turned into an AnnexRowEntry by makeEntry; the arrays
// below are read once for each call of national, so they are never modified.
struct Row
{
    // The identifier that the sum formulas refer to; for example, row 9 is the total "10+11+".
    int code;
    // Top level of the row: 1 groups the current revenues, 2 the deductions and 3 the net current
    // revenue. From 2020, the adjusted values use levels 4 to 7.
    int n1;
    int n2;
    // Third level: 0 on a group or total row, and a step of ten under it.
    int n3;
    // Becomes the entry's filter: "SOMA" rows are filled by nationalFormulas, "SQL" rows are value
    // rows (see valueRows), and "MES" marks the month header.
    const char *kind;
    // Print type of the row; national sets it to "2" on row 29 from 2020.
    const char *style;
    const char16_t *text;
};

// 2019: every row, the month header last. ITBI and IRRF share the third level 30.
const Row kRows2019[] = {
    { 1, 1, 0, 0, "SOMA", "1", u"RECEITAS CORRENTES (I) " },
    { 2, 1, 1, 0, "SOMA", "1", u"  Impostos, Taxas e Contribuições de Melhoria" },
    { 3, 1, 1, 10, "SQL", "1", u"    IPTU " },
    { 4, 1, 1, 20, "SQL", "1", u"    ISS " },
    { 5, 1, 1, 30, "SQL", "1", u"    ITBI " },
    { 6, 1, 1, 30, "SQL", "1", u"    IRRF " },
    { 7, 1, 1, 40, "SQL", "1", u"    Outros Impostos, Taxas e Contribuições de Melhoria " },
    { 8, 1, 2, 0, "SQL", "1", u"  Contribuições " },
    { 9, 1, 3, 0, "SOMA", "1", u"  Receita Patrimonial" },
    { 10, 1, 3, 10, "SQL", "1", u"    Rendimentos de Aplicação Financeira " },
    { 11, 1, 3, 20, "SQL", "1", u"    Outras Receitas Patrimoniais  " },
    { 12, 1, 4, 0, "SQL", "1", u"  Receita Agropecuária " },
    { 13, 1, 5, 0, "SQL", "1", u"  Receita Industrial " },
    { 14, 1, 6, 0, "SQL", "1", u"  Receita de Serviços " },
    { 15, 1, 7, 0, "SOMA", "1", u"  Transferências Correntes " },
    { 16, 1, 7, 10, "SQL", "1", u"    Cota Parte do FPM " },
    { 17, 1, 7, 20, "SQL", "1", u"    Cota Parte do ICMS " },
    { 18, 1, 7, 30, "SQL", "1", u"    Cota Parte do IPVA " },
    { 19, 1, 7, 40, "SQL", "1", u"    Cota Parte do ITR " },
    { 20, 1, 7, 50, "SQL", "1", u"    Transferências da LC 87/1996 " },
    { 21, 1, 7, 60, "SQL", "1", u"    Transferências da LC 61/1989 " },
    { 22, 1, 7, 70, "SQL", "1", u"    Transferencias do FUNDEB " },
    { 23, 1, 7, 80, "SQL", "1", u"    Outras Transferências Correntes " },
    { 24, 1, 8, 0, "SQL", "1", u"  Outras Receitas Correntes " },
    { 25, 2, 0, 0, "SOMA", "1", u"DEDUÇÕES (II) " },
    { 26, 2, 1, 0, "SQL", "1", u"  Contribuição do Servidor para o Plano de Previdência " },
    { 27, 2, 2, 0, "SQL", "1", u"  Compensação Financeira entre Regimes de Previdência " },
    { 28, 2, 3, 0, "SQL", "1", u"  Dedução de Receita para Formação do Fundeb " },
    { 29, 3, 0, 0, "SOMA", "1", u"RECEITA CORRENTE LÍQUIDA (I)-(II) " },
};

// From 2020: after row 29 (print style "2" there), before the month header.
const Row kRowsAdjusted[] = {
    { 30, 4, 0, 0, "SQL", "3",
        u"( - ) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da "
        u"CF) (IV) " },
    { 31, 5, 0, 0, "SOMA", "4",
        u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = (III - "
        u"IV) " },
    { 32, 6, 0, 0, "SQL", "5",
        u"( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF) "
        u"(VI) " },
    { 33, 7, 0, 0, "SOMA", "6",
        u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (V - "
        u"VI) " },
};

// 2022: a deduction row after row 27; row 28 moves to the fourth place of the deductions.
const Row kRow34 = { 34, 2, 3, 0, "SQL", "1", u"  Rendimentos de Aplicações de Recursos Previdenciários " };

// Code 0 and kind "MES"; national always appends it after every other row.
const Row kMonthHeader = { 0, 0, 0, 0, "MES", "1", u"MESES" };

// Argument order follows AnnexRowEntry::of, which takes kind and style before the text, unlike the
// field order of Row.
AnnexRowEntry makeEntry(const Row &row)
{
    return AnnexRowEntry::of(row.code, row.n1, row.n2, row.n3, row.kind, row.style, row.text);
}

} // namespace

// Builds each year from the 2019 list and patches it in place. For 2022, the order runs …27, 34,
// 28, 29, 30…33, 0: row 28 gets level two 4, so row 34 takes its level 3 slot.
QList<AnnexRowEntry> Anexo3Catalogue::national(int year)
{
    // Years outside 2019 to 2022 give an empty list, as in nationalFormulas.
    if (year < 2019 || year > 2022)
        return {};
    QList<AnnexRowEntry> rows;
    for (const Row &row : kRows2019) {
        AnnexRowEntry s = makeEntry(row);
        if (year >= 2020 && row.code == kRcl)
            s.tipoImpressao = QStringLiteral("2");
        if (year >= 2022 && row.code == kFundebDeduction)
            s.nivel2 = 4;
        rows << s;
        // Row 34 goes right after row 27, so by list order it sits ahead of row 28, matching its
        // lower second level.
        if (year >= 2022 && row.code == 27)
            rows << makeEntry(kRow34);
    }
    // The four adjusted rows follow the net current revenue and stay before the month header.
    if (year >= 2020) {
        for (const Row &row : kRowsAdjusted)
            rows << makeEntry(row);
    }
    rows << makeEntry(kMonthHeader);
    return rows;
}

// Each code carries the sign it is applied with, so "1+25-" is row 1 minus row 25. Group totals
// come first because row 1 adds the totals 2, 9 and 15, and row 29 needs rows 1 and 25.
QList<Anexo3Catalogue::Formula> Anexo3Catalogue::nationalFormulas(int year)
{
    if (year < 2019 || year > 2022)
        return {};
    QList<Formula> formulas = {
        { 2, QStringLiteral("3+4+5+6+7+") },
        { 9, QStringLiteral("10+11+") },
        { 15, QStringLiteral("16+17+18+19+20+21+22+23+") },
        { 1, QStringLiteral("2+8+9+12+13+14+15+24+") },
        { 25, year >= 2022 ? QStringLiteral("26+27+28+34+") : QStringLiteral("26+27+28+") },
        { 29, QStringLiteral("1+25-") },
    };
    // The adjusted totals: 31 = 29 − 30 and 33 = 31 − 32.
    if (year >= 2020)
        formulas << Formula { 31, QStringLiteral("29+30-") } << Formula { 33, QStringLiteral("31+32-") };
    return formulas;
}

// Derived from national, so the result follows the same year patches: for 2022 it includes 34, and
// for a year outside the range it is empty.
QList<int> Anexo3Catalogue::valueRows(int year)
{
    QList<int> codes;
    for (const AnnexRowEntry &row : national(year)) {
        if (row.filtro == QLatin1String("SQL"))
            codes << row.codigo;
    }
    return codes;
}

} // namespace vqt

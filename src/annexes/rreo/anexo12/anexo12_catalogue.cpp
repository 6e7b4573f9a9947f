// RREO annex 12's catalogues and formulas. Descriptions are stored exactly as the court's
// statement prints them, blanks included.
#include "annexes/rreo/anexo12/anexo12_catalogue.h"

#include "annexes/rreo/anexo12/anexo12_table.h"

namespace vqt {

namespace {

using T = Anexo12Table;

// One catalogue row as the tables below write it: the row code that formula strings address, three
// level numbers, the row kind ("SOMA" or "SQL"), the print code, and the description as a UTF-16
// literal so accented text is stored without conversion.
struct Row
{
    // Row code; formula strings name rows by it (e.g. "3+4+" reads rows 3 and 4), and every row of
    // secondList2019 leaves it 0.
    int code;
    // n1, n2 and n3 are the group, subgroup and item levels, 0 where a level is unused; several
    // tables number items in tens, e.g. row 3 of from2020 is {1, 1, 10} and row 4 is {1, 1, 20}.
    int n1;
    int n2;
    int n3;
    const char *kind;
    const char *print;
    // Descriptions keep the court's blanks, trailing ones included, e.g. row 1 of from2020 ends in
    // "(I) ".
    const char16_t *text;
};

// Turns a brace list of rows into AnnexRowEntry values, one per row and in the written order.
QList<AnnexRowEntry> entries(std::initializer_list<Row> rows)
{
    QList<AnnexRowEntry> list;
    for (const Row &r : rows)
        list << AnnexRowEntry::of(r.code, r.n1, r.n2, r.n3, r.kind, r.print, r.text);
    return list;
}

// For descriptions built at run time (with a year or a column letter), which a char16_t literal
// cannot carry: the entry is made with an empty literal and descricao is then overwritten; the
// third level is always 0.
AnnexRowEntry entry(int code, int n1, int n2, const char *kind, const char *print, const QString &text)
{
    AnnexRowEntry e = AnnexRowEntry::of(code, n1, n2, 0, kind, print, u"");
    e.descricao = text;
    return e;
}

// The seven subfunction groups of the ASPS expense and of the expense left out of the
// minimum: a head and its current and capital rows each, then the closing row.
QList<AnnexRowEntry> subfunctionGroups(int first, const QStringList &heads, const QString &closing)
{
    // Codes run on without gaps from `first`: each head takes three consecutive codes, then the
    // closing row takes the next one.
    QList<AnnexRowEntry> list;
    int code = first;
    for (int i = 0; i < heads.size(); ++i) {
        // The head row is a "SOMA" row at level n1 = i + 1; its two children share that n1 and use
        // n2 1 and 2.
        list << entry(code, i + 1, 0, "SOMA", "1", heads.at(i));
        list << entry(code + 1, i + 1, 1, "SQL", "1", QStringLiteral("  Despesas Correntes"));
        list << entry(code + 2, i + 1, 2, "SQL", "1", QStringLiteral("  Despesas de Capital"));
        code += 3;
    }
    // With first = 22 and seven heads the heads are 22, 25, ..., 40, their children 23/24 up to
    // 41/42, and the closing row is 43 with n1 8; with first = 77 the closing row is 98. Formula
    // groups 2 and 8 address exactly these codes, so the two must change together.
    list << entry(code, int(heads.size()) + 1, 0, "SOMA", "2", closing);
    return list;
}

} // namespace

// Builds the section list of the layout from 2020 in print order. `year` goes into the
// descriptions of the control rows, `saldoInicial` picks the wording of row 54, and
// `withExecucaoRestos` adds the five rows 58 to 62; without them row 57 is followed by row 63,
// since later codes never shift.
QList<Anexo12Catalogue::Section> Anexo12Catalogue::from2020(int year, bool saldoInicial, bool withExecucaoRestos)
{
    const QString y = QString::number(year);
    // The previous year as text, e.g. 2022 gives "2021", named by rows 55 and 67.
    const QString y1 = QString::number(year - 1);
    QList<Section> sections;
    // Tax and transfer revenue, rows 1 to 21; formula group 1 totals them, ending with row 21 = 1
    // + 12 (III = I + II).
    sections << Section { T::kReceitaImpostos,
        entries({
            { 1, 1, 0, 0, "SOMA", "1", u"RECEITA DE IMPOSTOS (I) " },
            { 2, 1, 1, 0, "SOMA", "1", u"  Receita Resultante do Imposto Predial e Territorial Urbano - IPTU" },
            { 3, 1, 1, 10, "SQL", "1", u"    IPTU" },
            { 4, 1, 1, 20, "SQL", "1", u"    Multas, Juros de Mora, Divida Ativa e Outros Encargos do IPTU" },
            { 5, 1, 2, 0, "SOMA", "1", u"  Receita Resultante do Imposto sobre Transmissão Inter Vivos - ITBI" },
            { 6, 1, 2, 10, "SQL", "1", u"    ITBI" },
            { 7, 1, 2, 20, "SQL", "1", u"    Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ITBI" },
            { 8, 1, 3, 0, "SOMA", "1", u"  Receita Resultante do Imposto sobre Serviços de Qualquer Natureza - ISS" },
            { 9, 1, 3, 10, "SQL", "1", u"    ISS" },
            { 10, 1, 3, 20, "SQL", "1", u"    Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ISS" },
            { 11, 1, 4, 0, "SQL", "1",
                u"  Receita Resultante do Imposto sobre a Renda e Proventos de Qualquer Natureza Retido na Fonte – IRRF" },
            { 12, 2, 0, 0, "SOMA", "1", u"RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (II)" },
            { 13, 2, 1, 0, "SQL", "1", u"  Cota-Parte FPM" },
            { 14, 2, 2, 0, "SQL", "1", u"  Cota-Parte ITR" },
            { 15, 2, 3, 0, "SQL", "1", u"  Cota-Parte IPVA" },
            { 16, 2, 4, 0, "SQL", "1", u"  Cota-Parte ICMS" },
            { 17, 2, 5, 0, "SQL", "1", u"  Cota-Parte IPI-Exportação" },
            { 18, 2, 6, 0, "SOMA", "1",
                u"  Compensações Financeiras Provenientes de Impostos e Transferências Constitucionais" },
            { 19, 2, 6, 10, "SQL", "1", u"    Desoneração ICMS - LC 87/1996" },
            { 20, 2, 6, 20, "SQL", "1", u"    Outras" },
            { 21, 3, 0, 0, "SOMA", "2",
                u"TOTAL DAS RECEITAS RESULTANTES DE IMPOSTOS E TRANFERÊNCIAS CONSTITUCIONAIS E LEGAIS - (III) = (I) + (II)" },
        }) };
    // The ASPS expense by subfunction, codes 22 to 43 as laid out by subfunctionGroups and
    // totalled by formula group 2.
    sections << Section { T::kDespesasAcoes,
        subfunctionGroups(22,
            { QStringLiteral("ATENÇÃO BÁSICA (IV)"), QStringLiteral("ASSISTÊNCIA HOSPITALAR E AMBULATORIAL (V)"),
                QStringLiteral("SUPORTE PROFILÁTICO E TERAPÊUTICO (VI)"), QStringLiteral("VIGILÂNCIA SANITÁRIA (VII)"),
                QStringLiteral("VIGILÂNCIA EPIDEMIOLÓGICA (VIII)"), QStringLiteral("ALIMENTAÇÃO E NUTRIÇÃO (IX)"),
                QStringLiteral("OUTRAS SUBFUNÇÕES (X)") },
            QStringLiteral("TOTAL (XI) = (IV + V + VI + VII + VIII + IX + X)")) };
    // The applied-amount rows 44 to 53; formula group 3 copies row 43 into row 44 and derives row
    // 48 from rows 44 to 47.
    sections << Section { T::kApuracao,
        entries({
            { 44, 1, 0, 0, "SOMA", "1", u"Total das Despesas com ASPS (XII) = (XI)" },
            { 45, 2, 0, 0, "SOMA", "1",
                u"(-) Restos a Pagar Não Processados Inscritos Indevidamente no Exercício sem Disponibilidade Financeira (XIII)" },
            { 46, 3, 0, 0, "SQL", "1",
                u"(-) Despesas Custeadas com Recursos Vinculados à Parcela do Percentual Mínimo que não foi Aplicada em ASPS em Exercícios Anteriores (XIV)" },
            { 47, 4, 0, 0, "SQL", "1",
                u"(-) Despesas Custeadas com Disponibilidade de Caixa Vinculada aos Restos a Pagar Cancelados (XV)" },
            { 48, 5, 0, 0, "SOMA", "2", u"(=) VALOR APLICADO EM ASPS (XVI) = (XII - XIII - XIV - XV)" },
            { 49, 6, 0, 0, "SOMA", "3", u"Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x 15% (LC 141/2012)" },
            { 50, 7, 0, 0, "SOMA", "4", u"Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x % (Lei Orgânica Municipal)" },
            { 51, 8, 0, 0, "SOMA", "5",
                u"Diferença entre o Valor Aplicado e a Despesa Mínima a ser Aplicada (XVIII) = (XVI (d ou e) - XVII)" },
            { 52, 9, 0, 0, "SOMA", "6", u"Limite não Cumprido (XIX) = (XVIII) (Quando valor for inferior a zero)" },
            { 53, 10, 0, 0, "SOMA", "7",
                u"PERCENTUAL DA RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS APLICADO EM ASPS (XVI / III)*100 (mínimo de 15% conforme LC n° 141/2012 ou % da Lei Orgânica Municipal)" },
        }) };
    // Built with entry because the text names years: for year 2022 and saldoInicial true, row 54
    // reads "Diferença de limite não cumprido em 2022 (saldo inicial = XIXd)" and row 55 names
    // 2021; row 57 is totalled by formula group 4.
    sections << Section { T::kControlePercentual,
        { entry(54, 1, 0, "SOMA", "1",
              QStringLiteral("Diferença de limite não cumprido em ") + y
                  + (saldoInicial ? QStringLiteral(" (saldo inicial = XIXd)") : QStringLiteral(" (saldo final = XIXd)"))),
            entry(55, 2, 0, "SQL", "1",
                QStringLiteral("Diferença de limite não cumprido em ") + y1
                    + QStringLiteral(" (saldo inicial igual ao saldo final do demonstrativo do exercício anterior)")),
            entry(56, 3, 0, "SQL", "1",
                QStringLiteral("Diferença de limite não cumprido em Exercícios Anteriores (saldo inicial igual ao "
                               "saldo final do demonstrativo do exercício anterior)")),
            entry(57, 4, 0, "SOMA", "2",
                QStringLiteral("TOTAL DA DIFERENÇA DE LIMITE NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES (XX)")) } };
    if (withExecucaoRestos) {
        QList<AnnexRowEntry> restos;
        // One row per commitment year going back from `year`: for 2022 the codes 58 to 61 read
        // "Empenhos de 2022 " down to "Empenhos de 2019 ", each with a trailing blank and all at
        // level n1 1.
        for (int i = 0; i < 4; ++i)
            restos << entry(58 + i, 1, 0, "SOMA", "1",
                QStringLiteral("Empenhos de ") + QString::number(year - i) + u' ');
        // The last row gathers the fourth year back and earlier, e.g. "Empenhos de 2018 e
        // anteriores " for 2022.
        restos << entry(62, 1, 0, "SOMA", "1",
            QStringLiteral("Empenhos de ") + QString::number(year - 4) + QStringLiteral(" e anteriores "));
        sections << Section { T::kExecucaoRestos, restos };
    }
    // Rows 63 to 65 keep these codes whether or not rows 58 to 62 were added.
    sections << Section { T::kTotalRestos,
        entries({
            { 63, 1, 0, 0, "SQL", "1",
                u"TOTAL DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS ATÉ O FINAL DO EXERCÍCIO ATUAL QUE AFETARAM O CUMPRIMENTO DO LIMITE (XXI) (soma dos saldos negativos da coluna \"v\")" },
            { 64, 2, 0, 0, "SOMA", "1",
                u"TOTAL DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS ATÉ O FINAL DO EXERCÍCIO ANTERIOR QUE AFETARAM O CUMPRIMENTO DO LIMITE (XXII) (valor informado no demonstrativo do exercício anterior)" },
            { 65, 3, 0, 0, "SOMA", "1",
                u"TOTAL DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS NO EXERCÍCIO ATUAL QUE AFETARAM O CUMPRIMENTO DO LIMITE (XXIII) = (XXI - XXII) (Artigo 24 § 1º e 2º da LC 141/2012)" },
        }) };
    // Rows 66 to 69 name the current and previous year the same way as rows 54 and 55; row 69 is
    // totalled by formula group 6.
    sections << Section { T::kControleRestos,
        { entry(66, 1, 0, "SOMA", "1",
              QStringLiteral("Restos a pagar cancelados ou prescritos em ") + y
                  + QStringLiteral(" a serem compensados (XXIV) (saldo inicial = XXIII)")),
            entry(67, 2, 0, "SQL", "1",
                QStringLiteral("Restos a pagar cancelados ou prescritos em ") + y1
                    + QStringLiteral(" a serem compensados (XXV) (saldo inicial igual ao saldo final do demonstrativo "
                                     "do exercício anterior)")),
            entry(68, 3, 0, "SQL", "2",
                QStringLiteral("Restos a pagar cancelados ou prescritos em exercícios anteriores a serem compensados "
                               "(XXVI) (saldo inicial igual ao saldo final do demonstrativo do exercício anterior)")),
            entry(69, 4, 0, "SOMA", "3",
                QStringLiteral("TOTAL DE RESTOS A PAGAR CANCELADOS OU PRESCRITOS A COMPENSAR (XXVII)")) } };
    // Additional health revenue, rows 70 to 76: formula group 7 first totals 71 to 73 into 70,
    // then 70, 74 and 75 into 76.
    sections << Section { T::kReceitaFinanciamento,
        entries({
            { 70, 1, 0, 0, "SOMA", "1", u"RECEITAS DE TRANSFERÊNCIAS PARA A SAÚDE (XXVIII) " },
            { 71, 1, 1, 0, "SQL", "1", u"  Proveniente da União" },
            { 72, 1, 2, 0, "SQL", "1", u"  Proveniente dos Estados" },
            { 73, 1, 3, 0, "SQL", "1", u"  Proveniente de outros Municípios" },
            { 74, 2, 0, 0, "SQL", "1",
                u"RECEITA DE OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS VINCULADAS A SAÚDE (XXIX)" },
            { 75, 3, 0, 0, "SQL", "1", u"OUTRAS RECEITAS (XXX)" },
            { 76, 4, 0, 0, "SOMA", "2",
                u"TOTAL DE RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE (XXXI) = (XXVIII + XXIX + XXX)" },
        }) };
    // The expense left out of the minimum, codes 77 to 98 from subfunctionGroups(77, ...),
    // totalled by formula group 8.
    sections << Section { T::kDespesasNaoComputadas,
        subfunctionGroups(77,
            { QStringLiteral("ATENÇÃO BÁSICA (XXXII)"), QStringLiteral("ASSISTÊNCIA HOSPITALAR E AMBULATORIAL (XXXIII)"),
                QStringLiteral("SUPORTE PROFILÁTICO E TERAPÊUTICO (XXXIV)"),
                QStringLiteral("VIGILÂNCIA SANITÁRIA (XXXV)"), QStringLiteral("VIGILÂNCIA EPIDEMIOLÓGICA (XXXVI)"),
                QStringLiteral("ALIMENTAÇÃO E NUTRIÇÃO (XXXVII)"), QStringLiteral("OUTRAS SUBFUNÇÕES (XXXVIII)") },
            QStringLiteral("TOTAL DAS DESPESAS NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO (XXXIX) = (XXXII + XXXIII + XXXIV "
                           "+ XXXV + XXXVI + XXXVII + XXXVIII) ")) };
    // Total health expense by subfunction, rows 99 to 108; formula group 9 fills each of them from
    // the two subfunction blocks.
    sections << Section { T::kDespesaTotais,
        entries({
            { 99, 1, 0, 0, "SQL", "1", u"ATENÇÃO BÁSICA (XL) = (IV + XXXII)" },
            { 100, 2, 0, 0, "SQL", "1", u"ASSISTÊNCIA HOSPITALAR E AMBULATORIAL (XLI) = (V + XXXIII)" },
            { 101, 3, 0, 0, "SQL", "1", u"SUPORTE PROFILÁTICO E TERAPÊUTICO (XLII) = (VI + XXXIV)" },
            { 102, 4, 0, 0, "SQL", "1", u"VIGILÂNCIA SANITÁRIA (XLIII) = (VII + XXXV)" },
            { 103, 5, 0, 0, "SQL", "1", u"VIGILÂNCIA EPIDEMIOLÓGICA (XLIV) = (VIII + XXXVI)" },
            { 104, 6, 0, 0, "SQL", "1", u"ALIMENTAÇÃO E NUTRIÇÃO (XLV) = (XIX + XXXVII)" },
            { 105, 7, 0, 0, "SQL", "1", u"OUTRAS SUBFUNÇÕES (XLVI) = (X + XXXVIII)" },
            { 106, 8, 0, 0, "SOMA", "2", u"TOTAL DAS DESPESAS COM SAÚDE (XLVII) = (XI + XXXIX)" },
            { 107, 9, 0, 0, "SQL", "3",
                u"(-) Despesas executadas com recursos provenientes das transferências de recursos de outros entes)" },
            { 108, 10, 0, 0, "SOMA", "4", u"TOTAL DAS DESPESAS EXECUTADAS COM RECURSOS PRÓPRIOS (XLVIII)" },
        }) };
    return sections;
}

// Each group pairs an evaluator kind with (target code, expression) pairs over the from2020 codes;
// an expression lists codes each followed by its sign, so "1+12+" is row 1 plus row 12.
Anexo12Catalogue::FormulaGroup Anexo12Catalogue::from2020Formulas(int group)
{
    // Groups 1 to 4 and 6 to 9 exist; 5 and any other number fall to the default and get an empty
    // group.
    switch (group) {
    case 1:
        // Each total comes after the totals it reads: rows 2, 5 and 8 before row 1, row 18 before
        // row 12, and row 21 = 1 + 12 last.
        return { Evaluator::Soma,
            { { 2, QStringLiteral("3+4+") }, { 5, QStringLiteral("6+7+") }, { 8, QStringLiteral("9+10+") },
                { 1, QStringLiteral("2+5+8+11+") }, { 18, QStringLiteral("19+20+") },
                { 12, QStringLiteral("13+14+15+16+17+18+") }, { 21, QStringLiteral("1+12+") } } };
    case 2:
        return { Evaluator::SomaDespesa,
            { { 22, QStringLiteral("23+24+") }, { 25, QStringLiteral("26+27+") }, { 28, QStringLiteral("29+30+") },
                { 31, QStringLiteral("32+33+") }, { 34, QStringLiteral("35+36+") }, { 37, QStringLiteral("38+39+") },
                { 40, QStringLiteral("41+42+") }, { 43, QStringLiteral("22+25+28+31+34+37+40+") } } };
    case 3:
        // Row 48 is XII - XIII - XIV - XV: each code is followed by its own sign.
        return { Evaluator::SomaDespesa, { { 44, QStringLiteral("43+") }, { 48, QStringLiteral("44+45-46-47-") } } };
    case 4:
        // The control sections use SomaControles; row 57 adds rows 54, 55 and 56.
        return { Evaluator::SomaControles, { { 57, QStringLiteral("54+55+56+") } } };
    case 6:
        return { Evaluator::SomaControles, { { 69, QStringLiteral("66+67+68+") } } };
    case 7:
        return { Evaluator::Soma, { { 70, QStringLiteral("71+72+73+") }, { 76, QStringLiteral("70+74+75+") } } };
    case 8:
        return { Evaluator::SomaDespesa,
            { { 77, QStringLiteral("78+79+") }, { 80, QStringLiteral("81+82+") }, { 83, QStringLiteral("84+85+") },
                { 86, QStringLiteral("87+88+") }, { 89, QStringLiteral("90+91+") }, { 92, QStringLiteral("93+94+") },
                { 95, QStringLiteral("96+97+") }, { 98, QStringLiteral("77+80+83+86+89+92+95+") } } };
    case 9:
        // Each head of the ASPS block is paired with the head 55 codes later (22 with 77, ..., 40
        // with 95), row 106 adds the closing rows 43 and 98, and row 108 is row 106 minus row 107,
        // since 107 carries a trailing minus.
        return { Evaluator::SomaDespesa,
            { { 99, QStringLiteral("22+77+") }, { 100, QStringLiteral("25+80+") }, { 101, QStringLiteral("28+83+") },
                { 102, QStringLiteral("31+86+") }, { 103, QStringLiteral("34+89+") }, { 104, QStringLiteral("37+92+") },
                { 105, QStringLiteral("40+95+") }, { 106, QStringLiteral("43+98+") },
                { 108, QStringLiteral("106+107-") } } };
    default:
        return {};
    }
}

// Builds the layout before 2020, codes 1 to 51. `yearEnd` picks the column letter quoted by rows
// 50 and 51 ("h", otherwise "i"), and `row46Queried` makes row 46 an "SQL" row instead of a "SOMA"
// row.
QList<Anexo12Catalogue::Section> Anexo12Catalogue::list2019(bool yearEnd, bool row46Queried)
{
    const QString column = yearEnd ? QStringLiteral("h") : QStringLiteral("i");
    QList<Section> sections;
    // Net tax revenue and transfers, rows 1 to 19, totalled by group 1 of formulas2019.
    sections << Section { T::kReceitaAplicacao,
        entries({
            { 1, 1, 0, 0, "SOMA", "1", u"RECEITA DE IMPOSTOS LÍQUIDA (I)" },
            { 2, 1, 1, 0, "SQL", "1", u"  Imposto Predial e Territorial Urbano - IPTU" },
            { 3, 1, 2, 0, "SQL", "1", u"  Imposto sobre Transmissão de Bens Intervivos - ITBI" },
            { 4, 1, 3, 0, "SQL", "1", u"  Imposto sobre Serviços de Qualquer Natureza - ISS" },
            { 5, 1, 4, 0, "SQL", "1", u"  Imposto de Renda Retido na Fonte - IRRF" },
            { 6, 1, 5, 0, "SOMA", "1", u"  Imposto Territorial Rural - ITR" },
            { 7, 1, 6, 0, "SQL", "1", u"  Multas, Juros de Mora e Outros Encargos dos Impostos" },
            { 8, 1, 7, 0, "SQL", "1", u"  Dívida Ativa dos Impostos" },
            { 9, 1, 8, 0, "SQL", "1", u"  Multas, Juros de Mora e Outros Encargos da Dívida Ativa" },
            { 10, 2, 0, 0, "SOMA", "1", u"RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (II)" },
            { 11, 2, 1, 0, "SQL", "1", u"  Cota-Parte FPM" },
            { 12, 2, 2, 0, "SQL", "1", u"  Cota-Parte ITR" },
            { 13, 2, 3, 0, "SQL", "1", u"  Cota-Parte IPVA" },
            { 14, 2, 4, 0, "SQL", "1", u"  Cota-Parte ICMS" },
            { 15, 2, 5, 0, "SQL", "1", u"  Cota-Parte IPI-Exportação" },
            { 16, 2, 6, 0, "SOMA", "1",
                u"  Compensações Financeiras Provenientes de Impostos e Transferências Constitucionais" },
            { 17, 2, 6, 10, "SQL", "1", u"    Desoneração ICMS (LC 87/96)" },
            { 18, 2, 6, 20, "SQL", "1", u"    Outras" },
            { 19, 3, 0, 0, "SOMA", "2",
                u"TOTAL DAS RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (III) = I + II" },
        }) };
    // Rows 20 to 28 number their subitems in tens at n2 (10 to 40); group 2 totals 21 to 24 into
    // 20, then 20, 25, 26 and 27 into 28.
    sections << Section { T::kReceitasAdicionais,
        entries({
            { 20, 1, 0, 0, "SOMA", "1", u"TRANSFERÊNCIA DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE-SUS" },
            { 21, 1, 10, 0, "SQL", "1", u"  Provenientes da União" },
            { 22, 1, 20, 0, "SQL", "1", u"  Provenientes dos Estados" },
            { 23, 1, 30, 0, "SQL", "1", u"  Provenientes de Outros Municípios" },
            { 24, 1, 40, 0, "SQL", "1", u"  Outras Receitas do SUS" },
            { 25, 2, 0, 0, "SQL", "1", u"TRANSFERÊNCIAS VOLUNTÁRIAS" },
            { 26, 3, 0, 0, "SQL", "1", u"RECEITAS DE OPERAÇÕES DE CRÉDITO VINCULADAS À SAÚDE" },
            { 27, 4, 0, 0, "SQL", "1", u"OUTRAS RECEITAS PARA FINANCIAMENTO DA SAÚDE" },
            { 28, 5, 0, 0, "SOMA", "2", u"TOTAL RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE" },
        }) };
    // Current and capital health expense, rows 29 to 37, totalled by group 3.
    sections << Section { T::kDespesaSaude,
        entries({
            { 29, 1, 0, 0, "SOMA", "1", u"DESPESAS CORRENTES" },
            { 30, 1, 10, 0, "SQL", "1", u"  Pessoal e Encargos Sociais" },
            { 31, 1, 20, 0, "SQL", "1", u"  Juros e Encargos da Dívida" },
            { 32, 1, 30, 0, "SQL", "1", u"  Outras Despesas Correntes" },
            { 33, 2, 0, 0, "SOMA", "1", u"DESPESAS DE CAPITAL" },
            { 34, 2, 10, 0, "SQL", "1", u"  Investimentos" },
            { 35, 2, 20, 0, "SQL", "1", u"  Inversões Financeiras" },
            { 36, 2, 30, 0, "SQL", "1", u"  Amortização da Dívida" },
            { 37, 3, 0, 0, "SOMA", "2", u"TOTAL DAS DESPESAS COM SAÚDE (IV)" },
        }) };
    // Group 4 totals rows 41 to 43 into row 40, adds 38, 39, 40 and 44 to 47 into row 48, and
    // makes row 49 = 37 minus 48 (IV - V).
    sections << Section { T::kDespesaNaoComputadas,
        entries({
            { 38, 1, 0, 0, "SQL", "1", u"DESPESAS COM INATIVOS E PENSIONISTAS" },
            { 39, 2, 0, 0, "SQL", "1", u"DESPESA COM ASSISTÊNCIA À SAÚDE QUE NÃO ATENDE AO PRINCÍPIO DE ACESSO UNIVERSAL" },
            { 40, 3, 0, 0, "SOMA", "1", u"DESPESAS CUSTEADAS COM OUTROS RECURSOS" },
            { 41, 3, 10, 0, "SQL", "1", u"  Recursos de Transferência do Sistema Único de Saúde - SUS" },
            { 42, 3, 20, 0, "SQL", "1", u"  Recursos de Operações de Crédito" },
            { 43, 3, 30, 0, "SQL", "1", u"  Outros Recursos" },
            { 44, 4, 0, 0, "SQL", "1", u"OUTRAS AÇÕES E SERVIÇOS NÃO COMPUTADOS" },
            { 45, 5, 0, 0, "SOMA", "1",
                u"RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS INDEVIDAMENTE NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA" },
            { 46, 6, 0, 0, row46Queried ? "SQL" : "SOMA", "1",
                u"DESPESAS CUSTEADAS COM DISPONIBILIDADE DE CAIXA VINCULADA AOS RESTOS A PAGAR CANCELADOS" },
            { 47, 7, 0, 0, "SQL", "1",
                u"DESPESAS CUSTEADAS COM RECURSOS VINCULADOS À PARCELA DO PERCENTUAL MÍNIMO QUE NÃO FOI APLICADA EM AÇÕES E SERVIÇOS DE SAÚDE EM EXERCÍCIOS ANTERIORES" },
            { 48, 8, 0, 0, "SOMA", "2", u"TOTAL DAS DESPESAS COM NÃO COMPUTADAS (V)" },
            { 49, 9, 0, 0, "SOMA", "3", u"TOTAL DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (VI) = (IV - V)" },
        }) };
    // The arg call puts the column letter in place of %1, e.g. yearEnd false gives "VI(i)".
    sections << Section { T::kPercentualAplicacao,
        { entry(50, 1, 0, "SOMA", "1",
            QStringLiteral("PERCENTUAL DE APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE SOBRE A RECEITA DE IMPOSTOS "
                           "LÍQUIDA E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (VII%) = (VI(%1) / IIIb x 100)6 - LIMITE "
                           "CONSTITUCIONAL")
                .arg(column)) } };
    sections << Section { T::kValorReferente,
        { entry(51, 1, 0, "SOMA", "1",
            QStringLiteral("VALOR REFERENTE À DIFERENÇA ENTRE O VALOR EXECUTADO E O LIMITE MÍNIMO CONSTITUCIONAL "
                           "[VI(%1) - (15 x IIIb)/100]")
                .arg(column)) } };
    return sections;
}

// Three sections whose rows all carry code 0, so they differ only by level n1 and no expression in
// formulas2019 can address them.
QList<Anexo12Catalogue::Section> Anexo12Catalogue::secondList2019()
{
    return {
        { T::kRpCancelados,
            entries({ { 0, 1, 0, 0, "SQL", "1", u"Restos a Pagar Cancelados ou Prescritos em.." },
                { 0, 2, 0, 0, "SOMA", "1", u"TOTAL(VIII)" } }) },
        { T::kControleDespesaRecursos,
            entries({ { 0, 1, 0, 0, "SQL", "1", u"Diferença de limite não cumprido em.." },
                { 0, 2, 0, 0, "SOMA", "1", u"TOTAL(IX)" } }) },
        { T::kDespesaSubfuncao,
            entries({
                { 0, 1, 0, 0, "SQL", "1", u"Atenção Básica" },
                { 0, 2, 0, 0, "SQL", "1", u"Assistência Hospitalar e Ambulatorial" },
                { 0, 3, 0, 0, "SQL", "1", u"Suporte Profilático e Terapêutico" },
                { 0, 4, 0, 0, "SQL", "1", u"Vigilância Sanitária" },
                { 0, 5, 0, 0, "SQL", "1", u"Vigilância Epidemiológica" },
                { 0, 6, 0, 0, "SQL", "1", u"Alimentação e Nutrição" },
                { 0, 7, 0, 0, "SQL", "1", u"Outras Subfunções" },
                { 0, 8, 0, 0, "SQL", "2", u"TOTAL" },
            }) },
    };
}

// Formula groups 1 to 4 over the codes of list2019, in the same format as from2020Formulas; any
// other number gets an empty group.
Anexo12Catalogue::FormulaGroup Anexo12Catalogue::formulas2019(int group)
{
    switch (group) {
    case 1:
        // Row 16 is totalled before row 10, which includes it, and rows 1 and 10 come before row
        // 19 = 1 + 10.
        return { Evaluator::Soma,
            { { 1, QStringLiteral("2+3+4+5+6+7+8+9+") }, { 16, QStringLiteral("17+18+") },
                { 10, QStringLiteral("11+12+13+14+15+16+") }, { 19, QStringLiteral("1+10+") } } };
    case 2:
        return { Evaluator::Soma, { { 20, QStringLiteral("21+22+23+24+") }, { 28, QStringLiteral("20+25+26+27+") } } };
    case 3:
        return { Evaluator::SomaDespesa,
            { { 29, QStringLiteral("30+31+32+") }, { 33, QStringLiteral("34+35+36+") }, { 37, QStringLiteral("29+33+") } } };
    case 4:
        return { Evaluator::SomaDespesa,
            { { 40, QStringLiteral("41+42+43+") }, { 48, QStringLiteral("38+39+40+44+45+46+47+") },
                { 49, QStringLiteral("37+48-") } } };
    default:
        return {};
    }
}

} // namespace vqt

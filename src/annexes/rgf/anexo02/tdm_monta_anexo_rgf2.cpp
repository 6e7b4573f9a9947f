/*
 * Builds RGF annex 2 (consolidated debt) for exercise years 2019 to 2022 in two layouts, the
 * national one and São Paulo's: its row catalogue, its summation formulas, the rows of the
 * insufficiency step and the ledger query of each value row. Two static row tables hold every row
 * once, with its code in each year's list, and SetLinhasRelatorio filters and renumbers them into
 * the debt section and the other-values section. Row queries are LedgerStatement objects with an
 * opening-balance column and three period columns. National rows draw their accounts either from
 * the STN_SQL account map through an annex item or from inline prefix lists, while São Paulo's
 * rows use per-year prefix lists. GetSTN_Codigo and GetSTN_Filtro supply the default account
 * condition of each annex item, which the caller writes into STN_SQL.
 */
#include "annexes/rgf/anexo02/tdm_monta_anexo_rgf2.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/engine/ledger_statement.h"
#include "annexes/rgf/anexo02/rgf2_table.h"

#include <QHash>
#include <QRegularExpression>

namespace vqt {

namespace {

// ---- Rows

// A national row with its code in each list (0: not in that list): 2020-2021, 2019, 2022.
struct NationalRow
{
    // Code of the row in the 2020-2021 list, which is also the key nationalStatement switches on
    // after nationalCode maps any year's code onto it.
    int c20;
    // Code of the row in the 2019 list; 0 drops the row from that year.
    int c19;
    // Code of the row in the 2022 list; 0 drops the row from that year, as for INSUFICIÊNCIA
    // FINANCEIRA and DEPÓSITOS E CONSIGNAÇÕES.
    int c22;
    // True puts the row in the debt section (Rgf2Table::kDebt), false in the other-values section.
    bool debt;
    // Nesting levels copied unchanged into AnnexRowEntry::nivel1..nivel4.
    int n1, n2, n3, n4;
    // Only the two limit rows set this field, to 7 and 8, because 2019 has no adjusted-RCL rows at
    // levels 5 to 8.
    int n1In2019; // 0: n1
    // "SQL" rows have a ledger query in nationalStatement. "SOMA" rows get their values from
    // SetSomaLinhas formulas, from the RCL percentage step or from the insufficiency step.
    const char *filtro;
    // Print type used in 2019; it is empty for rows absent from that year.
    const char *tipo2019;
    // Print type used in 2020 to 2022.
    const char *tipo;
    const char16_t *descricao;
};

// In catalogue order; 2022 inserts its row 42 after row 23, 2019 has its own percentage rows.
const NationalRow kNational[] = {
    { 1, 1, 1, true, 1, 0, 0, 0, 0, "SOMA", "1", "1", u"DÍVIDA CONSOLIDADA - DC (I)" },
    { 2, 2, 2, true, 1, 1, 0, 0, 0, "SQL", "1", "1", u"  Dívida Mobiliária" },
    { 3, 3, 3, true, 1, 2, 0, 0, 0, "SOMA", "1", "1", u"  Dívida Contratual" },
    { 4, 4, 4, true, 1, 2, 1, 0, 0, "SOMA", "1", "1", u"    Empréstimos" },
    { 5, 5, 5, true, 1, 2, 1, 10, 0, "SQL", "1", "1", u"      Internos" },
    { 6, 6, 6, true, 1, 2, 1, 20, 0, "SQL", "1", "1", u"      Externos" },
    { 7, 7, 7, true, 1, 2, 2, 0, 0, "SQL", "1", "1", u"    Reestruturação da Dívida de Estados e Municípios" },
    { 8, 8, 8, true, 1, 2, 3, 0, 0, "SOMA", "1", "1", u"    Financiamentos" },
    { 9, 9, 9, true, 1, 2, 3, 10, 0, "SQL", "1", "1", u"      Internos" },
    { 10, 10, 10, true, 1, 2, 3, 20, 0, "SQL", "1", "1", u"      Externos" },
    { 11, 11, 11, true, 1, 2, 4, 0, 0, "SOMA", "1", "1", u"    Parcelamento e Renegociação de dívidas" },
    { 12, 12, 12, true, 1, 2, 4, 10, 0, "SQL", "1", "1", u"      De Tributos" },
    { 13, 13, 13, true, 1, 2, 4, 20, 0, "SQL", "1", "1", u"      De Contribuições Previdenciárias" },
    { 14, 14, 14, true, 1, 2, 4, 30, 0, "SQL", "1", "1", u"      De Demais Contribuições Sociais" },
    { 15, 15, 15, true, 1, 2, 4, 40, 0, "SQL", "1", "1", u"      Do FGTS" },
    { 16, 16, 16, true, 1, 2, 4, 50, 0, "SQL", "1", "1", u"      Com Instituição Não financeira" },
    { 17, 17, 17, true, 1, 2, 5, 0, 0, "SQL", "1", "1", u"    Demais Dívidas Contratuais" },
    { 18, 18, 18, true, 1, 3, 0, 0, 0, "SQL", "1", "1",
        u"  Precatórios Posteriores a 05/05/2000 (inclusive) - Vencidos e não pagos" },
    { 19, 19, 19, true, 1, 4, 0, 0, 0, "SQL", "1", "1", u"  Outras Dívidas" },
    { 20, 20, 20, true, 2, 0, 0, 0, 0, "SOMA", "1", "1", u"DEDUÇÕES (II)" },
    { 21, 21, 21, true, 2, 1, 0, 0, 0, "SOMA", "1", "1", u"  Disponibilidade de Caixa" },
    { 22, 22, 22, true, 2, 1, 1, 0, 0, "SQL", "1", "1", u"    Disponibilidade de Caixa Bruta" },
    { 23, 23, 23, true, 2, 1, 2, 0, 0, "SQL", "1", "1", u"    (-) Restos a Pagar Processados" },
    { 0, 0, 42, true, 2, 1, 3, 0, 0, "SQL", "1", "1", u"    (-) Depósitos Restituíves e Valores Vinculados" },
    { 24, 24, 24, true, 2, 2, 0, 0, 0, "SQL", "1", "1", u"  Demais Haveres Financeiros" },
    { 25, 25, 25, true, 3, 0, 0, 0, 0, "SOMA", "2", "2", u"DÍVIDA CONSOLIDADA LÍQUIDA² (DCL) (III) = (I - II)" },
    { 26, 26, 26, true, 4, 0, 0, 0, 0, "SOMA", "3", "3", u"RECEITA CORRENTE LÍQUIDA - RCL" },
    { 27, 0, 27, true, 5, 0, 0, 0, 0, "SOMA", "", "4",
        u"(-) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF)" },
    { 28, 0, 28, true, 6, 0, 0, 0, 0, "SOMA", "", "5",
        u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (VI) = (IV - V)" },
    { 0, 27, 0, true, 5, 0, 0, 0, 0, "SOMA", "4", "", u"% da DC sobre a RCL (I/RCL)" },
    { 0, 28, 0, true, 6, 0, 0, 0, 0, "SOMA", "5", "", u"% da DCL sobre a RCL (III/RCL)" },
    { 29, 0, 29, true, 7, 0, 0, 0, 0, "SOMA", "", "6", u"% da DC sobre a RCL (I/VI)" },
    { 30, 0, 30, true, 8, 0, 0, 0, 0, "SOMA", "", "7", u"% da DCL sobre a RCL (III/VI)" },
    { 31, 29, 31, true, 9, 0, 0, 0, 7, "SOMA", "6", "8", u"LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL - <120%>" },
    { 32, 30, 32, true, 10, 0, 0, 0, 8, "SOMA", "7", "9",
        u"LIMITE DE ALERTA (inciso III do § 1º do art. 59 da LRF) - <108%>" },
    { 33, 31, 33, false, 1, 0, 0, 0, 0, "SQL", "1", "1", u"PRECATÓRIOS ANTERIORES A 05/05/2000" },
    { 34, 32, 34, false, 2, 0, 0, 0, 0, "SQL", "1", "1", u"PRECATÓRIOS POSTERIORES A 05/05/2000 (Não incluídos na DCL)" },
    { 35, 33, 35, false, 3, 0, 0, 0, 0, "SQL", "1", "1", u"PASSIVO ATUARIAL" },
    { 36, 34, 0, false, 4, 0, 0, 0, 0, "SOMA", "1", "1", u"INSUFICIÊNCIA FINANCEIRA" },
    { 37, 35, 0, false, 5, 0, 0, 0, 0, "SQL", "1", "1", u"DEPÓSITOS E CONSIGNAÇÕES SEM CONTRAPARTIDA" },
    { 38, 36, 38, false, 6, 0, 0, 0, 0, "SQL", "1", "1", u"RP NÃO-PROCESSADOS" },
    { 39, 37, 39, false, 7, 0, 0, 0, 0, "SQL", "1", "1", u"ANTECIPAÇÕES DE RECEITA ORÇAMENTÁRIA – ARO" },
    { 40, 38, 40, false, 8, 0, 0, 0, 0, "SQL", "1", "1", u"DÍVIDA CONTRATUAL DE PPP" },
    { 41, 39, 41, false, 9, 0, 0, 0, 0, "SQL", "1", "1", u"APROPRIAÇÃO DE DEPÓSITOS JUDICIAIS - LC 151/2015" },
};

// A São Paulo row keeps one code in every year; only its presence changes (29 from 2022 on, 25
// before 2022).
struct SaoPauloRow
{
    // Also the key that saoPauloAccounts, SetSomaLinhas and calculaPercentuais use for the row.
    int code;
    bool debt;
    int n1, n2, n3, n4;
    const char *filtro;
    const char *tipo;
    const char16_t *descricao;
};

// 2022 inserts row 29 after row 9 and has no row 25.
const SaoPauloRow kSaoPaulo[] = {
    { 1, true, 1, 0, 0, 0, "SOMA", "1", u"DÍVIDA CONSOLIDADA - DC (I)" },
    { 2, true, 1, 1, 0, 0, "SQL", "1", u" Dívida Mobiliária" },
    { 3, true, 1, 2, 0, 0, "SQL", "1", u" Dívida Contratual" },
    { 4, true, 1, 3, 0, 0, "SQL", "1", u" Precatórios Posteriores a 05/05/2000 (inclusive) - Vencidos e não pagos" },
    { 5, true, 1, 4, 0, 0, "SQL", "1", u" Outras Dívidas" },
    { 6, true, 2, 0, 0, 0, "SOMA", "1", u"DEDUÇÕES (II)" },
    { 7, true, 2, 1, 0, 0, "SQL", "1", u" Ativo Disponível" },
    { 8, true, 2, 2, 0, 0, "SQL", "1", u" Haveres Financeiros" },
    { 9, true, 2, 3, 0, 0, "SQL", "1", u" (-) Restos a Pagar Processados" },
    { 29, true, 2, 4, 0, 0, "SQL", "1", u" (-) Depósitos Restituíves e Valores Vinculados" },
    { 10, true, 3, 0, 0, 0, "SOMA", "1", u"DÍVIDA CONSOLIDADA LÍQUIDA (DCL) = (I - II)" },
    { 11, true, 4, 0, 0, 0, "SOMA", "1", u"RECEITA CORRENTE LÍQUIDA - RCL" },
    { 12, true, 5, 0, 0, 0, "SOMA", "1", u"% da DC sobre a RCL" },
    { 13, true, 6, 0, 0, 0, "SOMA", "1", u"% da DCL sobre a RCL " },
    { 14, true, 7, 0, 0, 0, "SOMA", "1", u"LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL - <120%>" },
    { 15, true, 8, 0, 0, 0, "SOMA", "2", u"Detalhamento da Dívida Contratual" },
    { 16, true, 8, 1, 0, 0, "SOMA", "1", u" Parcelamentos de Dívidas" },
    { 17, true, 8, 1, 1, 0, "SQL", "1", u"   De Tributos" },
    { 18, true, 8, 1, 2, 0, "SOMA", "1", u"   De Contribuições Sociais" },
    { 19, true, 8, 1, 2, 10, "SQL", "1", u"     Previdenciárias" },
    { 20, true, 8, 1, 2, 20, "SQL", "1", u"     Demais Contribuições Sociais" },
    { 21, true, 8, 1, 3, 40, "SQL", "1", u"   Do FGTS" },
    { 22, true, 8, 2, 0, 0, "SQL", "1", u" Demais Dívidas Contratuais" },
    { 23, false, 1, 0, 0, 0, "SOMA", "1", u"OUTROS VALORES NÃO INTEGRANTES DA DC" },
    { 24, false, 1, 1, 0, 0, "SQL", "1", u" Precatórios anteriores/posteriores a 5.5.2000" },
    { 25, false, 1, 2, 0, 0, "SOMA", "1", u" Insuficiência Financeira" },
    { 26, false, 1, 3, 0, 0, "SQL", "1", u" Depósitos" },
    { 27, false, 1, 4, 0, 0, "SQL", "1", u" Restos a Pagar não Processados de Exercícios Anteriores" },
    { 28, false, 1, 5, 0, 0, "SQL", "1", u" Antecipação de Receita Orçamentária  - ARO" },
};

// filtro and tipo are read as Latin-1 and the label as UTF-16, so the accented descriptions
// survive.
AnnexRowEntry entry(int code, int n1, int n2, int n3, int n4, const char *filtro, const char *tipo, const char16_t *text)
{
    AnnexRowEntry e;
    e.codigo = code;
    e.nivel1 = n1;
    e.nivel2 = n2;
    e.nivel3 = n3;
    e.nivel4 = n4;
    e.filtro = QString::fromLatin1(filtro);
    e.tipoImpressao = QString::fromLatin1(tipo);
    e.descricao = QString::fromUtf16(text);
    return e;
}

// The 2020-2021 code of a national row of the year (the item and query tables use them).
int nationalCode(int year, int code)
{
    // Only 2019 renumbers. Its codes 31 and up are the non-debt rows, two places lower than in
    // 2020-2021, so 2019 code 31 (PRECATÓRIOS ANTERIORES) maps to 33. 2019 codes 27 to 30 are kept
    // as they are and fall into nationalStatement's default case, which gives no query.
    return year == 2019 && code >= 31 ? code + 2 : code;
}

// ---- Accounts

QStringList withEndings(const QStringList &bases, const QStringList &endings)
{
    // Cross product in base-major order; for example, base 2111104 with endings 01 and 03 gives
    // 211110401, then 211110403.
    QStringList out;
    for (const QString &b : bases)
        for (const QString &e : endings)
            out << b + e;
    return out;
}

QStringList split(const char *list)
{
    // Splits on commas, drops empty items and removes every space, so "2121101, 212" gives 2121101
    // and 212, and "" gives an empty list.
    return QString::fromLatin1(list).split(u',', Qt::SkipEmptyParts).replaceInStrings(QStringLiteral(" "), QString());
}

// São Paulo's account prefixes of a value row (included, excluded) by year.
CodeFilter saoPauloAccounts(int year, int code)
{
    // Account prefixes that select entries for the row.
    QStringList in;
    // Account prefixes removed from what `in` selects.
    QStringList out;
    // Exclusions shared by rows 3 and 22, both of which include the broad prefix 212.
    const QStringList tenExcluded = split("2121101, 212110205, 21212, 2121301, 212130205, 2121401, 212140205, 2121501, "
                                          "212150205, 2122101");
    switch (code) {
    case 2:
        in = split("2121101, 2121301, 2121401, 2121501, 2122101, 2221101, 2221301, 2221401, 2221501, 2222101");
        break;
    case 3:
        in = split("212, 2213101, 2213104, 2213114, 22141, 22143, 2214499, 2214599, 2221102, 2221103, 2221302, 2221305, "
                   "2221399, 2221402, 2221403, 2221502, 2221503, 2222102, 2222103, 2223, 2224, 2225, 2226, 2228, 2229, "
                   "22411, 22413, 22414, 22415, 22421, 22424, 22431, 22435");
        out = tenExcluded;
        // The exclusion list grows by year: 2020 adds two more prefixes, and 2022 adds two more
        // plus the inclusion 22142.
        if (year >= 2020)
            out << split("212140212, 212150212");
        if (year >= 2022) {
            in << QStringLiteral("22142");
            out << split("212110212, 212130212");
        }
        break;
    case 4:
        in = split("211110402, 211110412, 211110502, 211110512, 211210402, 211210412, 211210502, 211210512, 211310302, "
                   "211310312, 211310402, 211310412, 213110502, 213110512, 213110602, 213110612, 213110702, 213110712, "
                   "213110802, 213110812, 221110302, 221110312, 221110402, 221110412, 221210202, 221210212, 221210302, "
                   "221210312, 221310202, 221310212, 221310302, 221310312, 223110402, 223110412, 223110502, 223110512, "
                   "223110602, 223110612, 223110702, 223110712");
        if (year >= 2022)
            in << split("2111107, 2111117, 2112107, 2112117, 2131111, 2131121, 2211107, 2211117, 223111101, 223111111");
        break;
    case 5:
        in = split("2211101, 2211105, 2211115, 2231101, 2231108, 2231109, 223111, 2231118, 2231119, 2232, 2281, 2282, "
                   "2283, 2284, 22861, 2288101, 2289101, 2289102, 22893, 22894, 22895");
        if (year >= 2021) {
            // The ^…$ anchors make each replacement hit only an item equal to the old code. Longer
            // codes that start with it are left untouched.
            in.replaceInStrings(QRegularExpression(QStringLiteral("^223111$")), QStringLiteral("2231110"));
            in.replaceInStrings(QRegularExpression(QStringLiteral("^2289101$")), QStringLiteral("2289201"));
            in.replaceInStrings(QRegularExpression(QStringLiteral("^2289102$")), QStringLiteral("2289202"));
            in << QStringLiteral("228919811");
        }
        // This runs after the 2021 replacements, so a 2022 list is the 2021 list without 2288101.
        if (year >= 2022)
            in.removeAll(QStringLiteral("2288101"));
        break;
    case 7:
        in = split("111");
        out = split("11112");
        break;
    case 8:
        in = split("11221, 11223, 11224, 11225, 11231, 11233, 11234, 11241, 11243, 11244, 11245, 1129102, 1129103, "
                   "1129303, 1129402, 1129403, 1129502, 1129503, 11321, 11323, 11324, 11325, 11331, 11341, 11381, "
                   "11383, 11384, 11385, 11391, 11393, 11394, 11395, 114");
        // This applies to 2021 alone; 2022 does not carry 11235.
        if (year == 2021)
            in << QStringLiteral("11235");
        if (year >= 2022)
            in << QStringLiteral("1129302");
        break;
    case 9:
        in = split("8962101, 8962202");
        break;
    case 17:
        in = split("22411, 22413, 22414, 22415, 22421, 22424, 22431, 22435");
        break;
    case 19:
        in = split("2214101, 221430101");
        if (year >= 2022)
            in << QStringLiteral("2214202");
        break;
    case 20:
        in = split("2214102, 2214302, 221431202");
        break;
    case 21:
        in = split("2214103");
        break;
    case 22:
        in = split("212, 2213101, 2213104, 2213114, 2214399, 2214499, 2214599, 2221102, 2221103, 2221302, 2221305, "
                   "2221399, 2221402, 2221403, 2221502, 2221503, 2222102, 2222103, 2223, 2224, 2225, 2226, 2228, 2229");
        out = tenExcluded;
        if (year >= 2022) {
            in << split("2214199, 2214201, 2214299");
            out << split("212110212, 212130212, 212140212, 212150212");
        }
        break;
    // Row 24 is the 19 bases, each followed by 01, 03, 11 and 13, which gives 76 prefixes before
    // the yearly additions.
    case 24: {
        QStringList bases = split("2111104, 2111105, 2112104, 2112105, 2113103, 2113104, 2131105, 2131106, 2131107, "
                                  "2131108, 2211103, 2211104, 2212102, 2212103, 2213103, 2231104, 2231105, 2231106, "
                                  "2231107");
        in = withEndings(bases, { QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("11"), QStringLiteral("13") });
        if (year >= 2020)
            in << split("2112107, 2112117, 2131111, 2131121, 2211107, 2211117, 221219801, 221219811, 223111101, "
                        "223111111");
        if (year >= 2022)
            in << split("221310201, 221310203, 221310211, 221310213");
        break;
    }
    case 26:
        in = split("2188102, 2188103, 2188104, 2288102, 2288103, 2288104");
        break;
    case 27:
        in = split("5312");
        break;
    case 28:
        in = split("212110205, 212130205, 212140205, 212150205");
        if (year >= 2022)
            in << split("212110212, 212130212, 212140212, 212150212");
        break;
    case 29:
        in = split("21881, 21883, 21884, 21885, 22881, 22883, 22884, 22885");
        break;
    default:
        break;
    }
    // Codes with no case (the SOMA rows 1, 6, 10 and others) and codes left with no inclusions
    // return an empty CodeFilter, which saoPauloQuery treats as having no query.
    return in.isEmpty() ? CodeFilter() : CodeFilter(in, out);
}

// ---- Annex items of STN_SQL

struct ItemAccounts
{
    // Comma list of account prefixes, parsed with split.
    const char *include;
    // An empty string gives no exclusions, because split skips empty parts.
    const char *exclude;
};

// The table is built once, on the first call, and is keyed by annex item number, the ITEM value
// GERA_STN_SQL writes.
const QHash<int, ItemAccounts> &items2021()
{
    // This table also serves 2019 and 2020, because GetSTN_Filtro picks items2022 only for 2022.
    static const QHash<int, ItemAccounts> table {
        { 2, { "2121101, 2121301, 2121401, 2121501, 2122101, 21841, 21843, 21844, 21845, 2221101, 2221301, 2221401, "
               "2221501, 2222101, 22831, 22833, 22834, 22835",
                 "" } },
        { 5, { "212110201, 212110298, 2121103, 212130201, 212130298, 2121399, 212140201, 212140298, 2121403, 212150201, "
               "212150298, 2121503, 2125101, 2125102, 2125301, 2125302, 2125401, 2125402, 21255, 2221102, 2221103, "
               "2221302, 2221399, 2221402, 2221403, 2221502, 2221503, 2225101, 2225102, 22253, 22254, 22255",
                 "2128101, 2128301, 2128401, 2228101" } },
        { 6, { "2122102, 2122103, 2126101, 2126102, 2222102, 2222103, 2226101, 2226102", "2129101, 2229101" } },
        { 7, { "2121304, 2121305, 2221304, 2221305", "" } },
        { 9, { "2123101, 2123102, 2123301, 2123302, 2123401, 2123402, 21235, 2125103, 2125104, 2125303, 2125304, "
               "2125403, 2125404, 2125503, 2125504, 213110102, 213110302, 213210102, 213210202, 22231, 22233, 22234, "
               "22235, 2225103, 2225104, 223110102, 223210102",
                 "2228102, 2128302, 2128402, 22283, 22284, 22285" } },
        { 10, { "21241, 2126103, 2126104, 22241, 2226103, 2226104", "2129102, 2229102" } },
        { 12, { "2141112, 2141312, 2142103, 2142403, 2143103, 2143503, 2241102, 2241302, 2242101, 2242401, 2243101, "
                "2243501",
                  "" } },
        { 13, { "211410102, 2114106, 2114202, 211430102, 2114306, 2114406, 2114506, 2214101, 2214202, 221430101", "" } },
        { 14, { "2114107, 2114307, 2214102, 2214302", "" } },
        { 15, { "2214103", "" } },
        { 16, { "213110103, 213110303, 213210103, 213210203, 223110103, 223210103, 223111003, 223210203", "" } },
        { 17, { "21811, 21813, 21814, 21815, 22811, 22813, 22814, 22815", "" } },
        { 18, { "211110402, 211110502, 2111107, 211210402, 211210502, 2112107, 211310302, 211310402, 213110502, "
                "213110602, 213110702, 213110802, 2131111, 221110302, 221110402, 2211107, 221210202, 221210302, "
                "221310202, 221310302, 223110402, 223110502, 223110602, 223110702, 2231111",
                  "" } },
        { 19, { "8537, 894", "" } },
        { 22, { "1111101, 1111102, 1111119, 111113, 111115, 1112101, 1112102, 1112103", "" } },
        { 24, { "1124101, 1124102, 1124103, 1124199, 1124301, 1124302, 1124303, 1124399, 1124401, 1124402, 1124403, "
                "1124499, 1124501, 1124502, 1124503, 1124599, 1141101, 1141102, 1141103, 1141115, 1141199, 1142, 1143, "
                "121110301, 121110302, 121110399, 1211197, 121119999, 1211303, 1211397, 121140301, 121140302, "
                "121140303, 121140304, 121140399, 1211497, 121150301, 121150302, 121150303, 121150304, 121150399, "
                "1211597, 1213101, 1213102, 1213103, 1213104, 1213198",
                  "1129103, 1129303, 1129403, 1129503, 11491, 121119903, 1211399, 1211499, 1211599, 1213199" } },
        { 120, { "211110401, 211110501, 211210401, 211210501, 211310301, 211310401, 213110501, 213110601, 213110701, "
                 "213110801, 221110301, 221110401, 221210201, 221210301, 221310201, 221310301, 223110401, 223110501, "
                 "223110601, 223110701",
                   "" } },
        { 125, { "212110205, 212130205, 212140205, 212150205", "" } },
        { 170, { "2186101, 2286101, 2286199", "" } },
        { 180, { "212110205, 212130205", "" } },
    };
    return table;
}

// Copy of the 2021 table with items 15, 19, 22, 24 and 180 replaced. In 2022, item 24 moves the
// former exclusions into its inclusions and has no exclusions.
const QHash<int, ItemAccounts> &items2022()
{
    // The lambda runs once, so the copy and the overrides are built a single time.
    static const QHash<int, ItemAccounts> table = [] {
        QHash<int, ItemAccounts> t = items2021();
        t[15] = { "2114109, 2214103", "" };
        t[19] = { "8537, 86321, 86322", "" };
        t[22] = { "1111101, 1111102, 1111119, 111113, 111115, 1112101, 1112102, 1112103, 11131, 11133, 11134, 11135",
            "" };
        t[24] = { "1124101, 1124102, 1124103, 1124199, 1124301, 1124302, 1124303, 1124399, 1124401, 1124402, 1124403, "
                  "1124499, 1124501, 1124502, 1124503, 1124599, 1129103, 1129303, 1129403, 1129503, 1141101, 1141102, "
                  "1141103, 1141199, 1142, 1143, 1149101, 1149102, 1149103, 1149104, 1149199, 121110301, 121110302, "
                  "121110399, 1211197, 121119903, 121119999, 1211303, 1211397, 121139903, 121139999, 121140301, "
                  "121140302, 121140303, 121140304, 121140399, 1211497, 121149903, 121149999, 121150301, 121150302, "
                  "121150303, 121150304, 121150399, 1211597, 121159903, 121159999, 1213101, 1213102, 1213103, 1213104, "
                  "1213198, 1213199, 1135108",
            "" };
        t[180] = { "218910105, 218930105, 218940105, 218950105, 218910106, 218930106, 218940106, 218950106", "" };
        return t;
    }();
    return table;
}

// ---- Row queries

// K1 (national classification, else the entity's) and K2 (the national one alone): current
// and capital expenditure natures, intra-budget ones (third and fourth digits 91) left out.
QString categoryCondition(bool nationalOnly)
{
    // The K2 form reads only the national nature code. The K1 form falls back to the entity's own
    // code when the national one is null. Both strip the dots before the prefixes are matched.
    const QString nature = nationalOnly ? QStringLiteral("REPLACE(P.CDCATEC_STN, '.', '')")
                                        : QStringLiteral("COALESCE(REPLACE(P.CDCATEC_STN, '.', ''), REPLACE(P.CDCATEC, '.', ''))");
    return CodeFilter({ QStringLiteral("31"), QStringLiteral("33"), QStringLiteral("44"), QStringLiteral("45") },
        { QStringLiteral("__91") })
        .on(nature);
}

QString monthCondition(const QString &month)
{
    // The month is parsed to an integer, so "04" becomes 4. The condition is cumulative, so a
    // column holds every entry up to the end of that month.
    return QStringLiteral("EXTRACT(MONTH FROM P.DATAE) <= %1").arg(month.toInt());
}

// The end month of period column k (1..3) of the run; empty beyond the run's period.
QString columnMonth(const Rgf2Context &ctx, int k)
{
    // In semester mode q only reaches 2, because prepare treats period 2 as the last one.
    const int q = ctx.quadrimester();
    // Example: in period 1, k = 2 and k = 3 return empty.
    if (k > q)
        return {};
    // In period 3 the columns end in months 4, 8 and 12, whatever filtroMes holds.
    if (q == 3)
        return QString::number(4 * k);
    // Example: semesters in period 2 give "06" for k = 1 and "12" for k = 2.
    return k == 1 ? ctx.filtroMes1 : ctx.filtroMes2;
}

// Index 0 is the opening balance and indexes 1 to 3 are the period columns; computeRows maps these
// names onto the work table's columns.
const QStringList kColumns { QStringLiteral("SALDO_ANT"), QStringLiteral("SALDO_QUADRIMESTRE_1"),
    QStringLiteral("SALDO_QUADRIMESTRE_2"), QStringLiteral("SALDO_QUADRIMESTRE_3") };

// The year's code is first mapped to 2020-2021 numbering. Rows in itemOf take their accounts from
// the RGF02 account map by item; the rows in the switch carry their own prefixes on P.BALCO. Any
// other code returns nullopt, meaning no query.
std::optional<LedgerStatement> nationalStatement(const Rgf2Context &ctx, int code)
{
    const int year = ctx.year;
    const int c = nationalCode(year, code);
    LedgerStatement s;
    bool restos = false; // rows 23 and 38: the category condition on the columns
    bool nationalCategory = false;
    bool pensionEntities = false; // row 35 keeps the entries of every entity
    // Maps the 2020-2021 code of a row to its annex item. Most codes map to themselves; the
    // non-debt rows 33, 34, 39, 40 and 41 map to items 120, 121, 125, 170 and 180, which
    // GetSTN_Codigo also lists.
    static const QHash<int, int> itemOf { { 2, 2 }, { 5, 5 }, { 6, 6 }, { 7, 7 }, { 9, 9 }, { 10, 10 }, { 12, 12 },
        { 13, 13 }, { 14, 14 }, { 15, 15 }, { 16, 16 }, { 17, 17 }, { 18, 18 }, { 19, 19 }, { 22, 22 }, { 24, 24 },
        { 33, 120 }, { 34, 121 }, { 39, 125 }, { 40, 170 }, { 41, 180 } };
    if (itemOf.contains(c)) {
        s.mapping = LedgerStatement::Mapping { QStringLiteral("RGF02"), itemOf.value(c), {} };
        // Rows 22 (gross cash) and 24 (other financial assets) are asset rows, so they read debit
        // minus credit; the other rows keep LedgerStatement's default balance.
        if (c == 22 || c == 24)
            s.balance = LedgerStatement::Balance::DebitMinusCredit;
        // Only entries flagged F or P count. The entry's own flag takes precedence over the
        // chart's flag through COALESCE.
        if (c == 24)
            s.rowCondition = QStringLiteral("(COALESCE(P.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'F' OR "
                                            "COALESCE(P.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'P')");
    } else {
        QStringList accounts;
        QString extra;
        switch (c) {
        case 23:
            accounts = split("6321, 6313, 6327");
            if (year >= 2021)
                accounts << QStringLiteral("622130700");
            restos = true;
            break;
        case 35:
            accounts = split("2272");
            pensionEntities = true;
            break;
        // Row 37 has no 2022 code, so it gets no query from 2022 on.
        case 37:
            if (year >= 2022)
                return std::nullopt;
            accounts = split("2188101, 218810401, 218810402, 228810401, 1135101, 1135104");
            if (year >= 2020)
                accounts << QStringLiteral("228810402");
            // Row 37 also keeps only entries flagged F.
            extra = QStringLiteral("COALESCE(P.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'F'");
            break;
        case 38:
            accounts = split("6311, 6312, 6315, 6317");
            restos = true;
            nationalCategory = true;
            break;
        // Row 42 exists only in the 2022 list.
        case 42:
            if (year < 2022)
                return std::nullopt;
            accounts = split("21881, 21883, 21884, 21885, 22881, 22883, 22884, 22885");
            break;
        default:
            return std::nullopt;
        }
        // The row's condition is its account prefixes on P.BALCO, plus, for row 37, the F flag.
        s.rowCondition = AnnexSql::conjunction({ CodeFilter(accounts).on(QStringLiteral("P.BALCO")), extra });
    }

    const int q = ctx.quadrimester();
    // Only the unpaid-commitment rows 23 and 38 filter by expenditure nature. Row 38 uses the
    // national classification alone, while row 23 falls back to the entity's classification.
    const QString category = restos ? categoryCondition(nationalCategory) : QString();
    // From 2020 on, pension entities are left out of every row except 35.
    const QString withoutPension = (year >= 2020 && !pensionEntities) ? LedgerStatement::notPensionEntity() : QString();
    // The opening column drops pension entities only from 2021, but applies the nature filter from
    // 2020. So in 2020 the opening balance still includes pension entities, while the period
    // columns exclude them.
    s.columns << LedgerStatement::Column { kColumns.at(0),
        AnnexSql::conjunction({ LedgerStatement::openingBalance(), year >= 2021 ? withoutPension : QString(),
            year >= 2020 ? category : QString() }),
        {}, {} };
    for (int k = 1; k <= 3; ++k) {
        const QString month = columnMonth(ctx, k);
        if (month.isEmpty()) {
            // A column past the run's period carries the text 0 instead of a month condition.
            s.columns << LedgerStatement::Column { kColumns.at(k), {}, {}, QStringLiteral("0") };
            continue;
        }
        // Closing entries (33, 34) out of the first period always, of the second in period 3
        // and, for the unpaid-commitment rows, of a second period ending before December.
        const bool closing = year >= 2020
            && (k == 1 || (k == 2 && q == 3) || (restos && k == 2 && q == 2 && ctx.filtroMes2 != QLatin1String("12")));
        s.columns << LedgerStatement::Column { kColumns.at(k),
            AnnexSql::conjunction({ monthCondition(month), withoutPension,
                closing ? LedgerStatement::ieNotClosing() : QString(), category }),
            {}, {} };
    }
    return s;
}

// Returns empty when the code has no statement.
QString nationalQuery(const Rgf2Context &ctx, int code)
{
    const std::optional<LedgerStatement> s = nationalStatement(ctx, code);
    return s ? s->sql() : QString();
}

// São Paulo's query has no chart join. It applies the pension-entity exclusion in every year and
// on the row condition, and its period columns carry only the month condition, with no exclusion
// of closing entries.
QString saoPauloQuery(const Rgf2Context &ctx, int code)
{
    const CodeFilter accounts = saoPauloAccounts(ctx.year, code);
    if (accounts.isEmpty())
        return {};
    LedgerStatement s;
    s.chartJoin = false;
    // Rows 7 (cash), 8 (financial assets) and 27 (account 5312) read debit minus credit.
    if (code == 7 || code == 8 || code == 27)
        s.balance = LedgerStatement::Balance::DebitMinusCredit;
    s.rowCondition = AnnexSql::conjunction({ accounts.on(QStringLiteral("P.BALCO")),
        code == 27 && ctx.year >= 2020 ? QStringLiteral("P.IE NOT IN (34)") : QString(),
        LedgerStatement::notPensionEntity() });
    s.columns << LedgerStatement::Column { kColumns.at(0), LedgerStatement::openingBalance(), {}, {} };
    for (int k = 1; k <= 3; ++k) {
        const QString month = columnMonth(ctx, k);
        if (month.isEmpty())
            s.columns << LedgerStatement::Column { kColumns.at(k), {}, {}, QStringLiteral("0") };
        else
            s.columns << LedgerStatement::Column { kColumns.at(k), monthCondition(month), {}, {} };
    }
    return s.sql();
}

} // namespace

// Returns no sections for years outside 2019 to 2022. Within each section the rows keep catalogue
// order, so in 2022 the national row 42 follows row 23, and in 2019 the rows coded 27 and 28 are
// the percentage rows.
QList<TDmMontaAnexoRgf2::Section> TDmMontaAnexoRgf2::SetLinhasRelatorio(const Rgf2Context &ctx)
{
    QList<AnnexRowEntry> debt;
    QList<AnnexRowEntry> other;
    if (!temVariante(ctx))
        return {};
    const int year = ctx.year;
    if (ctx.saoPaulo()) {
        for (const SaoPauloRow &r : kSaoPaulo) {
            // São Paulo row 29 appears only from 2022 on, and row 25 only before 2022.
            if ((r.code == 29 && year < 2022) || (r.code == 25 && year >= 2022))
                continue;
            (r.debt ? debt : other) << entry(r.code, r.n1, r.n2, r.n3, r.n4, r.filtro, r.tipo, r.descricao);
        }
    } else {
        for (const NationalRow &r : kNational) {
            // A code of 0 for the year leaves the row out.
            const int code = year == 2019 ? r.c19 : (year == 2022 ? r.c22 : r.c20);
            if (code == 0)
                continue;
            const int n1 = year == 2019 && r.n1In2019 ? r.n1In2019 : r.n1;
            (r.debt ? debt : other) << entry(
                code, n1, r.n2, r.n3, r.n4, r.filtro, year == 2019 ? r.tipo2019 : r.tipo, r.descricao);
        }
    }
    // The debt section comes first, matching the order in which computeRows fills the sections.
    return { { Rgf2Table::kDebt, debt }, { Rgf2Table::kOther, other } };
}

// Each formula lists operands, each followed by its sign, so "1+6-" is row 1 minus row 6. The list
// is applied in order, so a subtotal comes before any total that uses it (4, 8 and 11 before 3,
// and 3 before 1). For the national layout, section 2 has no formulas.
QList<AnnexSumFormula> TDmMontaAnexoRgf2::SetSomaLinhas(const Rgf2Context &ctx, int fazSoma)
{
    if (!temVariante(ctx))
        return {};
    const bool y2022 = ctx.year >= 2022;
    if (ctx.saoPaulo()) {
        if (fazSoma == 1)
            return { { 1, QStringLiteral("2+3+4+5+") },
                { 6, y2022 ? QStringLiteral("7+8+9-29-") : QStringLiteral("7+8+9-") }, { 10, QStringLiteral("1+6-") },
                { 18, QStringLiteral("19+20+") }, { 16, QStringLiteral("17+18+21+") }, { 15, QStringLiteral("16+22+") } };
        if (fazSoma == 2)
            return { { kInsufficiency, {} }, { 23, QStringLiteral("24+25+26+27+28+") } };
        return {};
    }
    if (fazSoma != 1)
        return {};
    // The insufficiency entry comes after row 21 and before row 20. A negative row 21 is therefore
    // zeroed, and moved to the insufficiency row, before it feeds the deductions and the net debt
    // in row 25.
    return { { 4, QStringLiteral("5+6+") }, { 8, QStringLiteral("9+10+") }, { 11, QStringLiteral("12+13+14+15+16+") },
        { 3, QStringLiteral("4+7+8+11+17+") }, { 1, QStringLiteral("2+3+18+19+") },
        { 21, y2022 ? QStringLiteral("22+23-42-") : QStringLiteral("22+23-") }, { kInsufficiency, {} },
        { 20, QStringLiteral("21+24+") }, { 25, QStringLiteral("1+20-") } };
}

// National: the source is cash availability (21), and the target is INSUFICIÊNCIA FINANCEIRA,
// coded 34 in 2019 and 36 in 2020-2021. São Paulo: the source is DEDUÇÕES (6) and the target is
// 25. Neither layout has a target in 2022, so the negative balance is only zeroed.
TDmMontaAnexoRgf2::Insufficiency TDmMontaAnexoRgf2::insufficiency(const Rgf2Context &ctx)
{
    if (ctx.saoPaulo())
        return { 6, ctx.year >= 2022 ? 0 : 25 };
    return { 21, ctx.year == 2019 ? 34 : (ctx.year >= 2022 ? 0 : 36) };
}

QString TDmMontaAnexoRgf2::GetFiltro(const Rgf2Context &ctx, int codigoLinha)
{
    if (!temVariante(ctx))
        return {};
    return ctx.saoPaulo() ? saoPauloQuery(ctx, codigoLinha) : nationalQuery(ctx, codigoLinha);
}

// Unlike GetFiltro, this returns nullopt for every São Paulo row, because those rows are read from
// GetFiltro's text.
std::optional<LedgerStatement> TDmMontaAnexoRgf2::statement(const Rgf2Context &ctx, int codigoLinha)
{
    if (!temVariante(ctx) || ctx.saoPaulo())
        return std::nullopt;
    return nationalStatement(ctx, codigoLinha);
}

// The year is not used. The result is items 0001 to 0022 and then 0024, 0025, 0120, 0121, 0125,
// 0170 and 0180, 29 codes in all, zero-padded to four digits. Items with no table entry, such as
// 0001, get an empty condition and are skipped by GERA_STN_SQL.
QStringList TDmMontaAnexoRgf2::GetSTN_Codigo(int)
{
    QStringList codes;
    for (int item = 1; item <= 22; ++item)
        codes << QStringLiteral("%1").arg(item, 4, 10, QLatin1Char('0'));
    codes << QStringLiteral("0024") << QStringLiteral("0025") << QStringLiteral("0120") << QStringLiteral("0121")
          << QStringLiteral("0125") << QStringLiteral("0170") << QStringLiteral("0180");
    return codes;
}

QString TDmMontaAnexoRgf2::GetSTN_Filtro(int year, const QString &codigo)
{
    bool ok = false;
    // Leading zeros and spaces are tolerated, so " 0120" becomes 120. Unparsable text becomes item
    // 0, which no table holds, so it gets an empty condition.
    int item = codigo.trimmed().toInt(&ok);
    if (!ok)
        item = 0;
    const QHash<int, ItemAccounts> &table = year == 2022 ? items2022() : items2021();
    // Item 121 has no table entry and is derived each time; for example, 211110401 becomes
    // 211110403.
    if (item == 121) {
        // Item 0120's accounts with 03 in place of their last two digits.
        QStringList accounts = split(table.value(120).include);
        for (QString &a : accounts)
            a = a.chopped(2) + QStringLiteral("03");
        // The column is unqualified because GERA_STN_SQL runs this condition against CONPLA_VQT
        // alone.
        return CodeFilter(accounts).on(QStringLiteral("BALCO"));
    }
    if (!table.contains(item))
        return {};
    const ItemAccounts &a = table.value(item);
    return CodeFilter(split(a.include), split(a.exclude)).on(QStringLiteral("BALCO"));
}

} // namespace vqt

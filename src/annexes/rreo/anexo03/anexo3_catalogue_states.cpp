// Rows and sum formulas of the state courts' RREO annex 3 layouts.
#include "annexes/rreo/anexo03/anexo3_catalogue.h"

namespace vqt {

namespace {

// Kind comes before style here so that most callers can leave the style at "1".
AnnexRowEntry row(
    int code, int n1, int n2, int n3, const char16_t *text, const char *kind, const char *style = "1")
{
    return AnnexRowEntry::of(code, n1, n2, n3, kind, style, text);
}

// The same header row that national appends at its end.
AnnexRowEntry monthHeader()
{
    return row(0, 0, 0, 0, u"MESES", "MES");
}

// The national rows `first` to `last` of a year, in catalogue order.
QList<AnnexRowEntry> nationalRows(int year, int first, int last)
{
    // Selects by code, not by position. Row 34 of 2022 is therefore never within 1 to 28, and row
    // 0 (the header) is left out whenever first is above 0.
    QList<AnnexRowEntry> rows;
    for (const AnnexRowEntry &r : Anexo3Catalogue::national(year)) {
        if (r.codigo >= first && r.codigo <= last)
            rows << r;
    }
    return rows;
}

// The adjusted values of the national layout (codes 30 to 33) under other codes; the first
// keeps the courts' own spelling.
QList<AnnexRowEntry> adjustedRows(int firstCode)
{
    // Uses the 2020 rows, the first year that has codes 30 to 33, and shifts them by code. With
    // firstCode 32, rows 30, 31, 32 and 33 become 32, 33, 34 and 35, keeping their levels, kinds
    // and styles.
    QList<AnnexRowEntry> rows = nationalRows(2020, 30, 33);
    for (AnnexRowEntry &r : rows)
        r.codigo = firstCode + (r.codigo - 30);
    // Only the first row's text is replaced; the other three keep the national wording.
    rows[0].descricao
        = QStringLiteral("( - ) Transferências obrigatórias da União relativas às emendasindividuais "
                         "(art. 166-A, § 1º, da CF) (IV) ");
    return rows;
}

// Shared by the RO and PI layouts.
const char16_t *const kRcl = u"RECEITA CORRENTE LÍQUIDA (I)-(II) ";

// For 2019, fifteen flat rows each on their own top level. For 2020 and 2022 (any piece other than
// 2019), a grouped list of nineteen rows, plus row 20 in 2022.
QList<AnnexRowEntry> sp(int piece)
{
    QList<AnnexRowEntry> rows;
    if (piece == 2019) {
        const char16_t *const texts[] = { u"RECEITA TRIBUTÁRIA", u"RECEITA DE CONTRIBUIÇÕES",
            u"RECEITA PATRIMONIAL", u"RECEITA AGROPECUÁRIA", u"RECEITA INDUSTRIAL", u"RECEITA DE SERVIÇOS",
            u"TRANSFERÊNCIAS CORRENTES", u"OUTRAS RECEITAS CORRENTES", u"TOTAL RECEITAS CORRENTES",
            u" Contribuição do Servidor a R.P.P.S", u" Receitas de Compensação Previdenciária  ",
            u" Ganhos com Aplicação Financeira do RPPS", u" Dedução da Receita para Formação do FUNDEB",
            u"TOTAL DEDUÇÕES", u"RECEITA CORRENTE LÍQUIDA" };
        for (int code = 1; code <= 15; ++code)
            rows << row(code, code, 0, 0, texts[code - 1], code == 9 || code >= 14 ? "SOMA" : "SQL");
        return rows << monthHeader();
    }
    const char16_t *const texts[] = {
        u"RECEITAS CORRENTES (I)", u" Receita Tributária ", u" Receita de Contribuições",
        u" Receita Patrimonial", u" Receita Agropecuária", u" Receita Industrial", u" Receita de Serviços",
        u" Transferências Correntes", u" Outras Transferências Correntes", u"DEDUÇÕES (II)",
        u" Contribuição do Servidor a R.P.P.S", u" Receitas de Compensação Previdenciária  ",
        u" Ganhos com Aplicação Financeira do RPPS", u" Dedução da Receita para Formação do FUNDEB",
        u"RECEITA CORRENTE LÍQUIDA (III) = (I - II)",
        u"( - ) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da "
        u"CF) (IV)",
        u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = (III - IV)",
        u"( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF) "
        u"(VI)",
        u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (V - VI)"
    };
    // From 2022 a deduction row after row 14, and the result rows one level lower.
    const int shift = piece == 2022 ? 1 : 0;
    for (int code = 1; code <= 19; ++code) {
        const bool sum = code == 1 || code == 10 || code == 15 || code == 17 || code == 19;
        // Top level equals the code up to 14. In 2022, codes from 15 onward move up by one (15
        // gets level 16), so row 20, placed at level 15, fits between the deductions and the net
        // current revenue.
        rows << row(code, code > 14 ? code + shift : code, 0, 0, texts[code - 1], sum ? "SOMA" : "SQL");
        if (code == 14 && piece == 2022)
            rows << row(20, 15, 5, 0,
                u" Vencimento dos agentes comunitários de saúde e dos agentes de combate às endemias (EC "
                u"120/2022)",
                "SQL");
    }
    return rows << monthHeader();
}

// The national rows 1 to 28 and the court's own deductions before the net current revenue.
QList<AnnexRowEntry> roOrPi(bool ro, int piece)
{
    // Any piece other than 2019 takes the 2020 national rows. Row 29 is left out because each
    // court puts its own net current revenue after its extra deductions.
    const int year = piece == 2019 ? 2019 : 2020;
    QList<AnnexRowEntry> rows = nationalRows(year, 1, 28);
    int rcl = 30;
    // RO adds two deductions (29 and 30) and moves the net current revenue to 31, while PI adds
    // one (29) and places it at 30. stateFormulas uses those same codes.
    if (ro) {
        rows << row(29, 2, 4, 0, u"  Rec. do IRRF Pessoal ativo (Parecer Prévio nº056/2002/VQT-RO) ", "SQL")
             << row(30, 2, 5, 0, u"  Rec. do PACS/PSF (Parecer Prévio nº177/2003/VQT-RO) ", "SQL");
        rcl = 31;
    } else {
        rows << row(29, 2, 4, 0, u"  Programas com Saúde(Acordão 1.153/2014 VQT-PI) ", "SQL");
    }
    // The print type "2" applies only to PI from 2020; RO and 2019 keep "1".
    rows << row(rcl, 3, 0, 0, kRcl, "SOMA", piece == 2019 || ro ? "1" : "2");
    // RO gets adjusted rows 32 to 35 and PI 31 to 34; adjustedSums(rcl) totals the second and
    // fourth of them.
    if (piece != 2019)
        rows << adjustedRows(rcl + 1);
    return rows << monthHeader();
}

QList<AnnexRowEntry> go(int piece)
{
    // Keeps national rows 1 to 8, then replaces the Receita Patrimonial total (9 with 10 and 11)
    // by a single value row 9.
    QList<AnnexRowEntry> rows = nationalRows(2019, 1, 8);
    rows << row(9, 1, 3, 0, u"  Receita Patrimonial", "SQL");
    for (AnnexRowEntry r : nationalRows(2019, 12, 29)) {
        // National rows 12 to 29 become 10 to 27: the transfers group 15 becomes 13, the FUNDEB
        // deduction 28 becomes 26, and the net current revenue 29 becomes 27, as used by the GO
        // formulas.
        r.codigo -= 2;
        if (r.codigo == 27 && piece != 2019)
            r.tipoImpressao = QStringLiteral("2");
        // In 2022, row 32 is placed just before the renumbered FUNDEB deduction (26), and formula
        // 23 adds it.
        if (piece == 2022 && r.codigo == 26)
            rows << row(32, 2, 2, 0, u"  Rendimentos de Aplicações de Recursos Previdenciários ", "SQL");
        rows << r;
    }
    // The adjusted rows exist only in 2022, coded 28 to 31 and written out here; piece 2020 has
    // none.
    if (piece == 2022) {
        rows << row(28, 4, 0, 0,
            u"( - ) Transferências obrigatórias da União relativas às emendasindividuais (art. 166-A, § 1º, "
            u"da CF) (IV) ",
            "SQL", "3")
             << row(29, 5, 0, 0,
                    u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = "
                    u"(III - IV) ",
                    "SOMA", "4")
             << row(30, 6, 0, 0,
                    u"( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, "
                    u"§ 16, da CF) "
                    u"(VI) ",
                    "SQL", "5")
             << row(31, 7, 0, 0,
                    u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL "
                    u"(VII) = (V - VI) ",
                    "SOMA", "6");
    }
    return rows << monthHeader();
}

// Codes leave gaps, and rows 1 and 2 are value rows. Between 2019 and later pieces, only the text
// of row 52 and the kind of row 54 (a total in 2019, a value row afterwards) differ.
QList<AnnexRowEntry> rs(int piece)
{
    const bool from2020 = piece != 2019;
    QList<AnnexRowEntry> rows;
    rows << row(1, 1, 0, 0, u"RECEITAS CORRENTES (I) ", "SQL")
         << row(2, 2, 0, 0, u"(R) Deduções das Receitas Correntes ", "SQL")
         << row(3, 2, 0, 0, u"DEDUÇÕES (II) ", "SOMA")
         << row(5, 2, 1, 0, u"Ativos/Inativos Poder Executivo/Indiretas ", "SQL")
         << row(6, 2, 1, 0, u"Ativos/Inativos Poder Legislativo ", "SQL")
         << row(10, 2, 1, 0, u"Contribuições Sociais Específicas de Estados, DF e Municípios ", "SQL")
         << row(15, 2, 1, 0,
                u"Compensações Financeiras entre o Regime Geral e os Regimes Próprios de Previdência dos "
                u"Servidores ",
                "SQL")
         << row(20, 2, 1, 0, u"Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS ",
                "SQL")
         << row(21, 2, 1, 0, u"Outras Receitas Diretamente Arrecadadas pelo RPPS ", "SQL")
         << row(25, 2, 1, 0,
                u"Remuneração de Depósitos Bancários de Recursos Vinculados - Fundo de Assistência Social do "
                u"Servidor ",
                "SQL")
         << row(26, 2, 1, 0,
                u"Receitas Diretamente Arrecadadas pelo Fundo de Assistência Social dos Servidores ", "SQL")
         << row(30, 2, 1, 0,
                u"Remuneração de Depósitos Bancários de Recursos Vinculados - Fundo de Assistência à Saúde "
                u"do Servidor ",
                "SQL")
         << row(31, 2, 1, 0,
                u"Receitas Diretamente Arrecadadas pelo Fundo de Assistência à Saúde dos Servidores ", "SQL")
         << row(35, 2, 1, 0, u"Outras Contribuições Sociais", "SQL")
         << row(36, 2, 1, 0, u"(-) Compensação Previdenciária à Prefeitura Municipal", "SQL")
         << row(37, 2, 1, 0, u"(-) Contribuição de Inativos e Pensionistas à Prefeitura Municipal ", "SQL")
         << row(50, 3, 0, 0, u"III - SUBTOTAL (III = I - II) ", "SOMA", "2")
         << row(51, 3, 0, 0, u"IV - ( + ) PERDA PARA O FUNDEB ", "SQL", "2")
         << row(52, 3, 0, 0,
                from2020 ? u"RECEITA CORRENTE LÍQUIDA (V = III + IV) "
                         : u"V - RECEITA CORRENTE LÍQUIDA (V = III + IV) ",
                "SQL", "2")
         << row(53, 3, 0, 0,
                u"VI - Transferências Advindas de Emendas Parlamentares Individuais (§ 13 do Artigo 166 da "
                u"CF) ",
                "SQL")
         << row(54, 3, 0, 0, u"VII - RECEITA CORRENTE LÍQUIDA AJUSTADA - EC 86/2015 (VII = V - VI) ",
                from2020 ? "SQL" : "SOMA", "2");
    return rows << monthHeader();
}

using Formula = Anexo3Catalogue::Formula;

// The national formulas, with the court's own deduction list for row 25 and its own net current
// revenue code.
QList<Formula> nationalSums(const QString &deductions, int rcl)
{
    return { { 2, QStringLiteral("3+4+5+6+7+") }, { 9, QStringLiteral("10+11+") },
        { 15, QStringLiteral("16+17+18+19+20+21+22+23+") }, { 1, QStringLiteral("2+8+9+12+13+14+15+24+") },
        { 25, deductions }, { rcl, QStringLiteral("1+25-") } };
}

// The adjusted values after the net current revenue `rcl`.
QList<Formula> adjustedSums(int rcl)
{
    // For rcl 31, this gives 33 = 31 − 32 and 35 = 33 − 34.
    return { { rcl + 2, QStringLiteral("%1+%2-").arg(rcl).arg(rcl + 1) },
        { rcl + 4, QStringLiteral("%1+%2-").arg(rcl + 2).arg(rcl + 3) } };
}

} // namespace

// Any other state, or a piece not listed for that state, yields an empty list.
QList<AnnexRowEntry> Anexo3Catalogue::state(const QString &state, int piece)
{
    if (state == QLatin1String("SP") && (piece == 2019 || piece == 2020 || piece == 2022))
        return sp(piece);
    if ((state == QLatin1String("RO") || state == QLatin1String("PI")) && (piece == 2019 || piece == 2020))
        return roOrPi(state == QLatin1String("RO"), piece);
    if (state == QLatin1String("GO") && (piece == 2019 || piece == 2020 || piece == 2022))
        return go(piece);
    if (state == QLatin1String("RS") && (piece == 2019 || piece == 2020))
        return rs(piece);
    return {};
}

QList<Anexo3Catalogue::Formula> Anexo3Catalogue::stateFormulas(const QString &state, int piece)
{
    if (state == QLatin1String("SP")) {
        if (piece == 2019)
            return { { 9, QStringLiteral("1+2+3+4+5+6+7+8+") }, { 14, QStringLiteral("10+11+12+13+") },
                { 15, QStringLiteral("9+14-") } };
        // In 2022, deductions total 10 also adds row 20, which sp inserts after row 14.
        if (piece == 2020 || piece == 2022)
            return { { 1, QStringLiteral("2+3+4+5+6+7+8+9+") },
                { 10, piece == 2022 ? QStringLiteral("11+12+13+14+20+") : QStringLiteral("11+12+13+14+") },
                { 15, QStringLiteral("1+10-") }, { 17, QStringLiteral("15+16-") },
                { 19, QStringLiteral("17+18-") } };
        return {};
    }
    if (state == QLatin1String("RO") && (piece == 2019 || piece == 2020)) {
        QList<Formula> sums = nationalSums(QStringLiteral("26+27+28+29+30+"), 31);
        return piece == 2020 ? sums << adjustedSums(31) : sums;
    }
    if (state == QLatin1String("PI") && (piece == 2019 || piece == 2020)) {
        QList<Formula> sums = nationalSums(QStringLiteral("26+27+28+29+"), 30);
        return piece == 2020 ? sums << adjustedSums(30) : sums;
    }
    // GO has formulas only for 2019 and 2022; piece 2020 falls through to the empty list, even
    // though state returns its rows.
    if (state == QLatin1String("GO") && (piece == 2019 || piece == 2022)) {
        QList<Formula> sums
            = { { 2, QStringLiteral("3+4+5+6+7+") }, { 13, QStringLiteral("14+15+16+17+18+19+20+21+") },
                  { 1, QStringLiteral("2+8+9+10+11+12+13+22+") },
                  { 23, piece == 2022 ? QStringLiteral("24+25+26+32+") : QStringLiteral("24+25+26+") },
                  { 27, QStringLiteral("1+23-") } };
        if (piece == 2022)
            sums << Formula { 29, QStringLiteral("27+28-") } << Formula { 31, QStringLiteral("29+30-") };
        return sums;
    }
    // RS does not check the piece, so every piece gets this set. Row 50 is 1 + 2 − 3, then 52 = 50
    // + 51 and 54 = 52 − 53.
    if (state == QLatin1String("RS"))
        return { { 3, QStringLiteral("5+6+10+15+20+21+25+26+30+31+35+36+37+") },
            { 50, QStringLiteral("01+02+03-") }, { 52, QStringLiteral("50+51-") },
            { 54, QStringLiteral("52+53-") } };
    return {};
}

} // namespace vqt

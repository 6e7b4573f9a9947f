/*
 * Supplies RGF annex 4's assembler with its rows, subtotal formulas, limit-check row codes and the
 * ledger query behind each value row, all chosen by the run's year, state and period.
 * SetLinhasRelatorio gives the three sections in order: fixed operations rows, verification rows
 * that differ between 2019 and later years, and other-operations rows whose codes shift by year.
 * SetSomaLinhas gives the sums for each report type, and verification names the rows the limit
 * check uses. condicao finds a row's entry in the condition table and builds a filter on P.BALCO,
 * plus one on the revenue code for revenue rows; statement wraps that filter in a LedgerStatement
 * whose two columns read the context's months, so setMonths must have filled them first.
 */
#include "annexes/rgf/anexo04/tdm_monta_anexo_rgf4.h"

#include "annexes/engine/code_filter.h"
#include "annexes/engine/ledger_statement.h"
#include "annexes/rgf/anexo04/rgf4_table.h"

namespace vqt {

namespace {

using T = Rgf4Table;

// ---- Rows

const AnnexRowEntry kOperations[] = {
    AnnexRowEntry::of(1, 1, 0, 0, "SOMA", "1", u"Mobiliária"),
    AnnexRowEntry::of(2, 1, 1, 0, "SQL", "1", u"  Interna"),
    AnnexRowEntry::of(3, 1, 2, 0, "SQL", "1", u"  Externa"),
    AnnexRowEntry::of(4, 2, 0, 0, "SOMA", "1", u"Contratual"),
    AnnexRowEntry::of(5, 2, 1, 0, "SOMA", "1", u"  Interna"),
    AnnexRowEntry::of(6, 2, 1, 10, "SQL", "1", u"    Empréstimos"),
    AnnexRowEntry::of(7, 2, 1, 20, "SQL", "1", u"    Aquisição Financiada de Bens e Arrendamento Mercantil Financeiro"),
    AnnexRowEntry::of(8, 2, 1, 30, "SQL", "1", u"    Antecipação de Receita pela Venda a Termo de Bens e Serviços"),
    AnnexRowEntry::of(9, 2, 1, 40, "SQL", "1", u"    Assunção, Reconhecimento e Confissão de Dívidas (LRF, art. 29, § 1º)"),
    AnnexRowEntry::of(10, 2, 1, 50, "SQL", "1",
        u"    Operações de crédito não sujeitas ao limite para fins de contratação 1 (I)"),
    AnnexRowEntry::of(11, 2, 2, 0, "SOMA", "1", u"  Externa"),
    AnnexRowEntry::of(12, 2, 2, 10, "SQL", "1", u"    Empréstimos"),
    AnnexRowEntry::of(13, 2, 2, 20, "SQL", "1", u"    Aquisição Financiada de Bens e Arrendamento Mercantil Financeiro"),
    AnnexRowEntry::of(14, 2, 2, 30, "SQL", "1", u"    Antecipações de Receitas pela Venda a Termo de Bens e Serviços"),
    AnnexRowEntry::of(15, 2, 2, 40, "SQL", "1", u"    Assunção, Reconhecimento e Confissão de Dívidas (LRF, art. 29, § 1º)"),
    AnnexRowEntry::of(16, 2, 2, 50, "SQL", "1",
        u"    Operações de crédito não sujeitas ao limite para fins de contratação 1 (II)"),
    AnnexRowEntry::of(17, 3, 0, 0, "SOMA", "1", u"TOTAL (III)"),
};

const char16_t kGeneralLimit[]
    = u"LIMITE GERAL DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS";
const char16_t kAlertLimit[] = u"LIMITE DE ALERTA (inciso III do §1º do art. 59 da LRF) - <14.4%>";
const char16_t kAnticipation[] = u"OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA";
const char16_t kAnticipationLimit[] = u"LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO "
                                      u"POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA";

// Rows 18–26 from 2020 on. Only 21 (forbidden operations) and 25 (anticipation) are read from the
// ledger; the rest are SOMA. The adjusted-RCL rows 19 and 20 push every later code two above its
// 2019 code.
const AnnexRowEntry kVerification2020[] = {
    AnnexRowEntry::of(18, 1, 0, 0, "SOMA", "1", u"RECEITA CORRENTE LÍQUIDA – RCL (IV)"),
    AnnexRowEntry::of(19, 1, 0, 0, "SOMA", "2",
        u"(-) Transferências obrigatórias da União relativas às emendas individuais  (§ 1º, art. 166-A da CF)  (V)"),
    AnnexRowEntry::of(20, 1, 0, 0, "SOMA", "3",
        u"RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (VI) = (IV - V)"),
    AnnexRowEntry::of(21, 2, 0, 0, "SQL", "4", u"OPERAÇÕES VEDADAS (VII)"),
    AnnexRowEntry::of(22, 3, 0, 0, "SOMA", "5",
        u"TOTAL CONSIDERADO PARA FINS DA APURAÇÃO DO CUMPRIMENTO DO LIMITE (VIII) = (IIIa + VII - Ia - IIa)"),
    AnnexRowEntry::of(23, 4, 0, 0, "SOMA", "6", kGeneralLimit),
    AnnexRowEntry::of(24, 5, 0, 0, "SOMA", "7", kAlertLimit),
    AnnexRowEntry::of(25, 6, 0, 0, "SQL", "8", kAnticipation),
    AnnexRowEntry::of(26, 7, 0, 0, "SOMA", "9", kAnticipationLimit),
};

// Without the transfers and adjusted-RCL rows, the 2019 codes run from 18 to 24, and its ledger
// rows are 19 and 23.
const AnnexRowEntry kVerification2019[] = {
    AnnexRowEntry::of(18, 1, 0, 0, "SOMA", "1", u"RECEITA CORRENTE LÍQUIDA – RCL (IV)"),
    AnnexRowEntry::of(19, 2, 0, 0, "SQL", "2", u"OPERAÇÕES VEDADAS (V)"),
    AnnexRowEntry::of(20, 3, 0, 0, "SOMA", "3",
        u"TOTAL CONSIDERADO PARA FINS DA APURAÇÃO DO CUMPRIMENTO DO LIMITE (VI)= (IIIa + V - Ia - IIa)"),
    AnnexRowEntry::of(21, 4, 0, 0, "SOMA", "4", kGeneralLimit),
    AnnexRowEntry::of(22, 5, 0, 0, "SOMA", "5", kAlertLimit),
    AnnexRowEntry::of(23, 6, 0, 0, "SQL", "6", kAnticipation),
    AnnexRowEntry::of(24, 7, 0, 0, "SOMA", "7", kAnticipationLimit),
};

// The other operations from `first` (27 from 2020, 25 in 2019); 2022 adds row 32.
QList<AnnexRowEntry> otherOperations(int year)
{
    // From 2020 c = 27 gives the codes 27..31, and in 2019 c = 25 gives 25..29. In 2022 row 32 is
    // placed after FGTS and before the restructuring row (31), so the codes are out of order but
    // the printed order is kept.
    const int c = year == 2019 ? 25 : 27;
    QList<AnnexRowEntry> rows { AnnexRowEntry::of(c, 1, 0, 0, "SOMA", "1", u"Parcelamentos de Dívidas"),
        AnnexRowEntry::of(c + 1, 1, 1, 0, "SQL", "1", u"  Tributos"),
        AnnexRowEntry::of(c + 2, 1, 2, 0, "SQL", "1", u"  Contribuições Previdenciárias"),
        AnnexRowEntry::of(c + 3, 1, 3, 0, "SQL", "1", u"  FGTS") };
    if (year == 2022)
        rows << AnnexRowEntry::of(32, 1, 4, 0, "SQL", "1", u"  Demais Contribuições Sociais");
    rows << AnnexRowEntry::of(c + 4, 2, 0, 0, "SQL", "1",
        u"Operações de reestruturação e recomposição do principal de dívidas");
    return rows;
}

// ---- Row conditions

// A value row's condition in each list: its code in 2019 and from 2020 (0: not a row of
// that list), whether it reads revenue codes (on the accounts 6212 and 6213) or accounts,
// and its prefixes in 2019-2021, in 2022 and in 2022 for a client of RS.
struct RowCondition
{
    // Row code matched in 2019; 0 matches no listed row, so that entry is ignored that year.
    int c19;
    // Row code matched from 2020 on.
    int c20;
    // When true, the prefixes are tested against the revenue code with its points removed, ANDed
    // with a filter for accounts 6212 and 6213.
    bool revenue;
    QStringList upTo2021;
    QStringList in2022;
    QStringList rs2022;
};

// Used both by the anticipation row (23 in 2019, 25 later) and by internal loans at the third
// period.
const QStringList kAnticipationAccounts { QStringLiteral("212110205"), QStringLiteral("212130205"),
    QStringLiteral("212140205"), QStringLiteral("212150205") };

const QList<RowCondition> &rowConditions()
{
    // Codes from the verification rows on are two higher from 2020, following the row shift. Row
    // 32 exists only from 2020, and 2019 never asks for it. Some RS 2022 lists keep the older
    // prefixes, for example 2118015 for rows 10 and 16.
    static const QList<RowCondition> rows {
        { 2, 2, true, { "21110010" }, { "211101" }, { "211100" } },
        { 3, 3, true, { "21210010" }, { "212101" }, { "212100" } },
        { 6, 6, true, { "2118011", "2118012", "2118013", "2118014", "2118017", "2112001", "2119001" },
            { "211201", "211250", "211251", "211252", "211253", "211256", "211999" },
            { "211200", "2118011", "2118012", "2118013", "2118014", "2118017", "211900" } },
        { 7, 7, false, { "89311" }, { "8631101" }, { "8631101" } },
        { 8, 8, false, { "89312" }, { "8631102" }, { "8631102" } },
        { 9, 9, false, { "89313", "8536" }, { "8631103", "8536" }, { "8631103", "8536" } },
        { 10, 10, true, { "2118015" }, { "211254" }, { "2118015" } },
        { 12, 12, true, { "2128011", "2128012", "2128013", "2128014", "2122001", "2129001" },
            { "212201", "212250", "212251", "212252", "212253", "212999" },
            { "212201", "2128011", "2128012", "2128013", "2128014", "212900" } },
        { 13, 13, false, { "89321" }, { "8631201" }, { "8631201" } },
        { 14, 14, false, { "89322" }, { "8631202" }, { "8631202" } },
        { 15, 15, false, { "89323" }, { "8631203" }, { "8631203" } },
        { 16, 16, true, { "2128015" }, { "212254" }, { "2128015" } },
        { 19, 21, false, { "8934" }, { "86314" }, { "86314" } },
        { 23, 25, false, kAnticipationAccounts, kAnticipationAccounts, kAnticipationAccounts },
        { 26, 28, false, { "8933101" }, { "863150101" }, { "863150101" } },
        { 27, 29, false, { "8933102" }, { "863150102" }, { "863150102" } },
        { 28, 30, false, { "8933103" }, { "863150103" }, { "863150103" } },
        { 0, 32, false, {}, { "863150199" }, { "863150199" } },
        { 29, 31, true, { "2111002", "2118016", "2121002", "2128016" }, { "211102", "211255", "212102", "212255" },
            { "211100", "2118016", "212100", "2128016" } },
    };
    return rows;
}

// Internal loans (row 6) also take the revenue-anticipation accounts at the third period.
constexpr int kInternalLoans = 6;

} // namespace

QList<TDmMontaAnexoRgf4::Section> TDmMontaAnexoRgf4::SetLinhasRelatorio(const Rgf4Context &ctx)
{
    // When temVariante refuses the context, the assembler gets no rows; the sums and the
    // conditions below are empty in the same case.
    if (!temVariante(ctx))
        return {};
    QList<AnnexRowEntry> verification;
    if (ctx.year == 2019)
        verification = QList<AnnexRowEntry>(std::begin(kVerification2019), std::end(kVerification2019));
    else
        verification = QList<AnnexRowEntry>(std::begin(kVerification2020), std::end(kVerification2020));
    // The sections are given in print order: operations, verification, other operations.
    return { { T::kOperations, QList<AnnexRowEntry>(std::begin(kOperations), std::end(kOperations)) },
        { T::kVerification, verification }, { T::kOther, otherOperations(ctx.year) } };
}

QList<AnnexSumFormula> TDmMontaAnexoRgf4::SetSomaLinhas(const Rgf4Context &ctx, int tipoRelatorio)
{
    if (!temVariante(ctx))
        return {};
    if (tipoRelatorio == 1)
        // The subtotals before the contractual total, and that before the grand total.
        return { { 1, QStringLiteral("2+3+") }, { 5, QStringLiteral("6+7+8+9+10+") },
            { 11, QStringLiteral("12+13+14+15+16+") }, { 4, QStringLiteral("5+11+") }, { 17, QStringLiteral("1+4+") } };
    // Type 2 is the other-operations section. Only Parcelamentos (25 in 2019, 27 later) is a sum,
    // and in 2022 it also takes the extra row 32. Verification rows get no formulas here.
    if (tipoRelatorio == 2) {
        if (ctx.year == 2019)
            return { { 25, QStringLiteral("26+27+28+") } };
        if (ctx.year == 2022)
            return { { 27, QStringLiteral("28+29+30+32+") } };
        return { { 27, QStringLiteral("28+29+30+") } };
    }
    // Any report type other than 1 or 2 gets no formulas.
    return {};
}

TDmMontaAnexoRgf4::Verification TDmMontaAnexoRgf4::verification(const Rgf4Context &ctx)
{
    // The same limit-check slots as from 2020. The two zeroes fill the slots for the transfers and
    // adjusted-RCL rows, which 2019 lacks.
    if (ctx.year == 2019)
        return { 18, 0, 0, 19, 20, 21, 22, 23, 24 };
    return { 18, 19, 20, 21, 22, 23, 24, 25, 26 };
}

QString TDmMontaAnexoRgf4::condicao(const Rgf4Context &ctx, int codigoLinha)
{
    if (!temVariante(ctx))
        return {};
    // A linear scan that stops at the first entry whose code for the year equals codigoLinha. SOMA
    // rows and codes missing from the table fall through to an empty condition.
    for (const RowCondition &r : rowConditions()) {
        if ((ctx.year == 2019 ? r.c19 : r.c20) != codigoLinha)
            continue;
        // Before 2022 there is one prefix list. From 2022 on, RS gets its own list; for example,
        // row 2 reads 211100 for RS and 211101 for any other state.
        const QStringList &prefixes = ctx.year < 2022 ? r.upTo2021
            : ctx.state == QLatin1String("RS")        ? r.rs2022
                                                      : r.in2022;
        QString condition;
        if (r.revenue)
            // The ledger keeps a revenue code with its points or without them.
            condition = QStringLiteral("(%1 AND %2)")
                            .arg(CodeFilter({ QStringLiteral("6212"), QStringLiteral("6213") }).on(QStringLiteral("P.BALCO")),
                                CodeFilter(prefixes).on(QStringLiteral("REPLACE(P.CODRE, '.', '')")));
        else
            condition = CodeFilter(prefixes).on(QStringLiteral("P.BALCO"));
        // The OR wraps the whole revenue condition. At period 3, row 6 therefore also counts the
        // anticipation accounts with no revenue-code test.
        if (codigoLinha == kInternalLoans && ctx.period == QLatin1String("3"))
            condition = QStringLiteral("(%1 OR %2)").arg(condition, CodeFilter(kAnticipationAccounts).on(QStringLiteral("P.BALCO")));
        return condition;
    }
    return {};
}

QString TDmMontaAnexoRgf4::GetFiltro(const Rgf4Context &ctx, int codigoLinha)
{
    // Returns an empty string for a row that has no condition, the same result condicao gives.
    const std::optional<LedgerStatement> s = statement(ctx, codigoLinha);
    return s ? s->sql() : QString();
}

std::optional<LedgerStatement> TDmMontaAnexoRgf4::statement(const Rgf4Context &ctx, int codigoLinha)
{
    const QString condition = condicao(ctx, codigoLinha);
    // A row with no condition (a sum, an unknown code or a context with no variant) yields no
    // statement, rather than one that reads the whole ledger.
    if (condition.isEmpty())
        return std::nullopt;
    LedgerStatement s;
    // Neither join is requested; the condition and the columns built here name only P's columns.
    s.chartJoin = false;
    s.entityJoin = false;
    s.rowCondition = condition;
    // The in-period column reads months mesIni..mesFim and leaves out IE 0, 1, 2 and 34. The
    // up-to-period column reads months 1..mesFim and leaves out only 34. In the second
    // quadrimester, for example, these are months 5–8 and months 1–8.
    s.columns = { { QStringLiteral("SALDO_NO_QUADRIMESTRE"),
                      QStringLiteral("P.IE NOT IN (0,1,2,34) AND ") + LedgerStatement::monthsBetween(ctx.mesIni, ctx.mesFim),
                      {}, {} },
        { QStringLiteral("SALDO_ATE_QUADRIMESTRE"),
            QStringLiteral("P.IE <> 34 AND ") + LedgerStatement::monthsBetween(1, ctx.mesFim), {}, {} } };
    return s;
}

} // namespace vqt

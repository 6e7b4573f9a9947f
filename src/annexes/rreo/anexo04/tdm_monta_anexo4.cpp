/*
 * Turns an annex-4 run context into report rows, sum formulas and SQL text. SetLinhasRelatorio
 * appends the catalogue rows through InsereLinha, which stamps each one with section, bimester,
 * plan, layout and, when set, ANO. GetFiltro picks each value row's query by section number, year
 * and state, and the anonymous helpers build its pieces from Anexo4Conditions and hand them to
 * Anexo4Queries. SetSomaLinhas applies a section group's sums and then the revenue-minus-expense
 * result row. expenseStatement, revenueStatement and assetCondition use the same gates and helpers
 * as GetFiltro and return the parts rather than the finished text.
 */
#include "annexes/rreo/anexo04/tdm_monta_anexo4.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "annexes/rreo/anexo04/anexo4_conditions.h"
#include "annexes/rreo/anexo04/anexo4_context.h"
#include "annexes/rreo/anexo04/anexo4_queries.h"

namespace vqt {

namespace {

using Catalogue = Anexo4Catalogue;
using Conditions = Anexo4Conditions;
using Queries = Anexo4Queries;

// Takes the text by value, so the replacement works on a copy. QString::replace changes every
// occurrence, so each alias in the condition, such as "D.", is retargeted at once.
QString replaced(QString text, const QString &from, const QString &to)
{
    return text.replace(from, to);
}

// 2022's plan condition on the budget line's source: "_.800" capitalised, "_.801" pay-as-you-go.
QString fundByPlan(const Anexo4Context &c)
{
    return c.planP() ? QStringLiteral(" AND (D.FONTE_STN LIKE '_.800%') ")
                     : QStringLiteral(" AND (D.FONTE_STN LIKE '_.801%') ");
}

// The plan condition the 2019 to 2021 queries read from the run, 2022's by the plan.
QString fund(const Anexo4Context &c)
{
    // From 2022 the condition comes from the plan. Earlier years use the run's filtroPrevidencia
    // text, which callers then re-alias from D. to the table they query.
    return c.year >= 2022 ? fundByPlan(c) : c.filtroPrevidencia;
}

// "RECEITA": the revenue query with the conditions of `conditionYear` (2022 in RS takes 2021's).
std::optional<Queries::Revenue> revenueParts(
    const Anexo4Context &c, int conditionYear, int code, bool ant, const QString &end)
{
    // No codes for this year, row and exercise means the row has no revenue query, and GetFiltro
    // returns empty text.
    const std::optional<Conditions::Codes> codes = Conditions::revenue(conditionYear, code, ant);
    if (!codes)
        return std::nullopt;
    Queries::Revenue p;
    p.rowCondition = Conditions::revenueRow(*codes);
    // The previous exercise of 2019 named the employer's military contributions apart.
    const Conditions::Codes deducted = conditionYear == 2019 && ant && code == 17
        ? Conditions::Codes { { QStringLiteral("1218.02.1.1%"), QStringLiteral("7218.02.1.1%") }, {} }
        : *codes;
    p.deductionCondition = Conditions::revenueDeduction(deducted);
    const QString f = fund(c);
    // 2019's fund condition filters the entity, so the outer query and member 1 keep it as it is
    // and member 2 uses the TB. alias. Later years filter the line's source, re-aliased to Y. for
    // the outer query and to A. for both members.
    if (conditionYear == 2019) { // on the entity
        p.fundOverY = f;
        p.fundMember1 = f;
        p.fundMember2 = replaced(f, QStringLiteral("TABEMPRESA."), QStringLiteral("TB."));
    } else { // on the line's source
        p.fundOverY = replaced(f, QStringLiteral("D."), QStringLiteral("Y."));
        p.fundMember1 = replaced(f, QStringLiteral("D."), QStringLiteral("A."));
        p.fundMember2 = p.fundMember1;
    }
    p.endDate = end;
    return p;
}

// "REC_ADM": every current revenue of the administration's source, whatever the row.
Queries::Revenue administrationRevenue(const Anexo4Context &c, const QString &end)
{
    // Example: year 2022 gives the '_.802%' source pattern and 2021 gives '_.430%'. The same
    // source condition is appended to both the row condition and the deduction condition.
    const QString source = QStringLiteral(" AND (Y.FONTE_STN LIKE '%1') ")
                               .arg(c.year >= 2022 ? QStringLiteral("_.802%") : QStringLiteral("_.430%"));
    Queries::Revenue p;
    // Rows take revenue codes starting with 1 or 7; the deduction needs a Y code starting with 9
    // and an X code starting with 1 or 7.
    p.rowCondition = QStringLiteral(" AND ((Y.CODRE like '1%') OR (Y.CODRE like '7%'))") + source;
    p.deductionCondition
        = QStringLiteral(" AND (Y.CODRE LIKE '9%') AND ((X.CODRE like '1%') OR (X.CODRE like '7%'))") + source;
    p.endDate = end;
    p.coalesceTotals = c.year >= 2022;
    return p;
}

// "REC_PREV_TES": revenue of the benefits the treasury pays, outside the RPPS sources.
std::optional<Queries::Revenue> treasuryRevenue(int code, const QString &end)
{
    // The result is a pair: first is the row condition and second is the deduction. None means the
    // row has no query.
    const auto conditions = Conditions::treasuryRevenue(code);
    if (!conditions)
        return std::nullopt;
    Queries::Revenue p;
    p.rowCondition = conditions->first;
    p.deductionCondition = conditions->second;
    p.endDate = end;
    // Unlike the RECEITA parts, no fund fields are set, and these three flags are on.
    p.coalesceTotals = true;
    p.member2PlainEntity = true;
    p.repeatDeductionCode = true;
    return p;
}

// The revenue parts of sections 1, 6 and 9 (RECEITA, REC_ADM, REC_PREV_TES).
std::optional<Queries::Revenue> revenueSectionParts(
    const Anexo4Context &c, int code, int section, bool ant, const QString &end)
{
    // Any section other than 1, 6 and 9 gives none. GetFiltro only reaches here for those three,
    // but revenueStatement may pass any section up to lastSection.
    switch (section) {
    case 1:
        // RS kept the 2021 revenue conditions in 2022.
        return revenueParts(c, c.year == 2022 && c.state == QLatin1String("RS") ? 2021 : c.year, code, ant, end);
    case 6:
        return administrationRevenue(c, end);
    case 9:
        return treasuryRevenue(code, end);
    default:
        return std::nullopt;
    }
}

// Budget-expense parts for section 2. No ExpenseRow for the year, code and exercise means no
// query. Paid amounts are requested from 2021 on, and the auxiliary split uses the run's plan and
// its auxiliary alteration filter.
std::optional<Queries::Expense> expenseParts(const Anexo4Context &c, int code, bool ant, const QString &end)
{
    const auto row = Conditions::expense(c.year, code, ant);
    if (!row)
        return std::nullopt;
    Queries::Expense p;
    p.commitment = row->commitment;
    p.dotation = row->dotation;
    p.fund = fund(c);
    p.endDate = end;
    p.auxiliary = true;
    p.plan = c.plano;
    p.auxiliaryAlterations = c.filtroDotacaoAltAuxiliar;
    p.paid = c.year >= 2021;
    p.extraColumns = c.sqlRpNaoProcessado;
    return p;
}

QString expense(const Anexo4Context &c, int code, bool ant, const QString &end)
{
    // 2019's previous exercise has its own condition set and statement shape and never goes
    // through expenseParts, which is why expenseStatement returns none for it. An empty condition
    // means no query.
    if (c.year == 2019 && ant) {
        const QString condition = Conditions::expense2019Previous(code);
        return condition.isEmpty() ? QString()
                                   : Queries::expense2019Previous(condition, c.filtroPrevidencia, end, c.sqlRpNaoProcessado);
    }
    const auto parts = expenseParts(c, code, ant, end);
    return parts ? Queries::expense(*parts) : QString();
}

// "DESP_ADM" and "DESP_PREV_TES": fixed source conditions, no auxiliary split.
std::optional<Queries::Expense> fixedSourceExpense(const Anexo4Context &c,
    const std::optional<Conditions::ExpenseRow> &row, const QString &source, bool paid, const QString &end)
{
    // The caller passes the Conditions lookup, and none means no query. Unlike expenseParts,
    // auxiliary stays unset and no plan is passed.
    if (!row)
        return std::nullopt;
    Queries::Expense p;
    p.commitment = row->commitment;
    p.dotation = row->dotation;
    p.fund = source;
    p.endDate = end;
    p.paid = paid;
    p.extraColumns = c.sqlRpNaoProcessado;
    return p;
}

std::optional<Queries::Expense> administrationExpense(const Anexo4Context &c, int code, const QString &end)
{
    // Administration expense takes source '_.802%' from 2022 and '_.430%' before, the same
    // patterns as REC_ADM. Paid amounts are requested from 2021.
    return fixedSourceExpense(c, Conditions::administration(c.year, code),
        c.year >= 2022 ? QStringLiteral(" AND (D.FONTE_STN LIKE '_.802%') ")
                       : QStringLiteral(" AND (D.FONTE_STN LIKE '_.430%') "),
        c.year >= 2021, end);
}

std::optional<Queries::Expense> treasuryExpense(const Anexo4Context &c, int code, const QString &end)
{
    // Treasury-paid benefits keep every source outside the four excluded patterns, limited to
    // SUBFUNCAO 274, and always request paid amounts. Their Conditions lookup takes no year.
    return fixedSourceExpense(c, Conditions::treasury(code),
        QStringLiteral(" AND ((D.FONTE_STN NOT LIKE '_.800%') AND (D.FONTE_STN NOT LIKE '_.801%') AND "
                       "(D.FONTE_STN NOT LIKE '_.802%') AND (D.FONTE_STN NOT LIKE '_.803%')) "
                       " AND (D.SUBFUNCAO = '274') "),
        true, end);
}

QString expenseText(const std::optional<Queries::Expense> &parts)
{
    return parts ? Queries::expense(*parts) : QString();
}

// Conditions::contribution sets `receipts` through the pointer. When it is set, the receipts
// statement is used and the accounts text is ignored. From 2020 on, the fund is re-aliased to Y.
// for receipts and to CONDIA_VQT. for account sums, while 2019 keeps it unchanged.
QString contribution(const Anexo4Context &c, int code, const QString &end)
{
    bool receipts = false;
    const QString accounts = Conditions::contribution(c.year, c.plano, code, &receipts);
    const QString f = fund(c);
    if (receipts)
        return Queries::contributionReceipts(
            c.year == 2019 ? f : replaced(f, QStringLiteral("D."), QStringLiteral("Y.")), end);
    if (accounts.isEmpty())
        return {};
    return Queries::contribution(
        accounts, c.year == 2019 ? f : replaced(f, QStringLiteral("D."), QStringLiteral("CONDIA_VQT.")), end);
}

QString reserve(const Anexo4Context &c, int code)
{
    // Each section keeps its text; the codes swapped places in 2021.
    const bool to2020 = c.year <= 2020;
    // Example: 2020 with code 1 gives the dotation statement, 2021 with code 1 gives the forecast,
    // and code 3 gives empty text in any year. The flag passed on is whether the year is 2019.
    const int dotationCode = to2020 ? 1 : 2;
    const int forecastCode = to2020 ? 2 : 1;
    if (code == dotationCode)
        return Queries::reserveDotation(c.year == 2019);
    if (code == forecastCode)
        return Queries::reserveForecast(c.year == 2019);
    return {};
}

// The asset sum's prefix, accounts and fund (all empty: the row has none).
struct AssetParts
{
    QString prefix;
    QString accounts;
    QString fund;
};

AssetParts assetParts(const Anexo4Context &c, int code, bool administration)
{
    // Empty accounts give an all-empty result, which callers treat as no query. 2019 adds a fixed
    // entity prefix, 2020 adds the run's fund re-aliased to CONDIA_VQT., and later years pass only
    // the accounts.
    const QString accounts = Conditions::assets(c.year, c.plano, code, administration);
    if (accounts.isEmpty())
        return {};
    if (c.year == 2019)
        return { QStringLiteral("(TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = 'P')  AND  "), accounts, {} };
    if (c.year == 2020)
        return { {}, accounts, replaced(c.filtroPrevidencia, QStringLiteral("D."), QStringLiteral("CONDIA_VQT.")) };
    return { {}, accounts, {} };
}

QString assets(const Anexo4Context &c, int code, bool administration, const QString &date)
{
    const AssetParts p = assetParts(c, code, administration);
    return p.accounts.isEmpty() ? QString() : Queries::assets(p.prefix, p.accounts, p.fund, date);
}

QString spLayout(const Anexo4Context &c, int code, int section, const QString &end)
{
    // SP court layout. In section 1, codes 26 to 28 go to spRevenue by number with no condition.
    // Other revenue codes become a condition on CODRE with the dots removed and pass code 0. In
    // section 2 the condition is on CDCATEC, and spExpense is told whether this is the sixth
    // bimester.
    if (section == 1) {
        if (code >= 26 && code <= 28)
            return Queries::spRevenue(code, {}, end);
        const auto codes = Conditions::spRevenue(code);
        if (!codes)
            return {};
        return Queries::spRevenue(
            0, Conditions::codesCondition(QStringLiteral("REPLACE(CONDIA_VQT.CODRE, '.', '')"), *codes), end);
    }
    if (section == 2) {
        const auto codes = Conditions::spExpense(code);
        if (!codes)
            return {};
        return Queries::spExpense(
            Conditions::codesCondition(QStringLiteral("CONDIA_VQT.CDCATEC"), *codes), end, c.sixthBimester());
    }
    return {};
}

// The largest section a year's national queries serve.
int lastSection(int year)
{
    // Example: a 2021 run asking for section 8 gets empty text because 8 is greater than 7. Any
    // other year gives 0, so every section is rejected.
    switch (year) {
    case 2019:
        return 5;
    case 2020:
    case 2021:
        return 7;
    case 2022:
        return 10;
    default:
        return 0;
    }
}

} // namespace

bool TDmMontaAnexo4::temVariante(const Anexo4Context &c)
{
    switch (c.year) {
    case 2019:
    case 2020:
        return true;
    case 2021:
        return c.national();
    case 2022:
        return c.national() || c.state == QLatin1String("SP");
    default:
        // Years outside 2019 to 2022 compute nothing.
        return false;
    }
}

int TDmMontaAnexo4::InsereLinha(
    const Anexo4Context &c, AnnexWorkTable &table, const QString &section, const AnnexRowEntry &entry)
{
    AnnexStamps stamps { { QStringLiteral("TIPO_RELATORIO"), section }, { QStringLiteral("BIMESTRE"), c.period },
        { QStringLiteral("TIPO_PLANO"), c.plano }, { QStringLiteral("LAYOUT_STN"), c.layout } };
    // ANO is stamped only when anoLinha is not empty, so rows of the current exercise leave it
    // unset.
    if (!c.anoLinha.isEmpty())
        stamps << std::pair { QStringLiteral("ANO"), QVariant(c.anoLinha) };
    return table.insertRow(entry, stamps);
}

void TDmMontaAnexo4::SetLinhasRelatorio(const Anexo4Context &c, AnnexWorkTable &table)
{
    // Rows are inserted in catalogue order, and each one carries its own section.
    for (const Anexo4Catalogue::Row &row : Anexo4Catalogue::rows(c))
        InsereLinha(c, table, row.section, row.entry);
}

const FormulaOperation &TDmMontaAnexo4::somaReceita()
{
    // Built once. The signed sum covers the revenue columns, including DOT_PREV, and
    // sameSectionOnly limits the formula to rows of the target's section.
    static const FormulaOperation op = [] {
        FormulaOperation o = FormulaOperation::signedSum(QStringLiteral("FazSoma"),
            { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_ATUAL"), QStringLiteral("ACUMULADA"),
                QStringLiteral("ACUMULADA_ANT"), QStringLiteral("DOT_PREV") });
        o.sameSectionOnly = true;
        return o;
    }();
    return op;
}

const FormulaOperation &TDmMontaAnexo4::somaDespesa()
{
    // The expense columns, including DPAG_ACUMULADA and both unprocessed-commitment columns. Built
    // once, like somaReceita.
    static const FormulaOperation op = [] {
        FormulaOperation o = FormulaOperation::signedSum(QStringLiteral("FazSoma"),
            { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_ATUAL"), QStringLiteral("DEMP_ACUMULADA"),
                QStringLiteral("DEMP_ACUMULADA_ANT"), QStringLiteral("DLIQ_ACUMULADA"),
                QStringLiteral("DLIQ_ACUMULADA_ANT"), QStringLiteral("RP_NAO_PROCESSADO"),
                QStringLiteral("RP_NAO_PROCESSADO_ANT"), QStringLiteral("DPAG_ACUMULADA") });
        o.sameSectionOnly = true;
        return o;
    }();
    return op;
}

bool TDmMontaAnexo4::FazSoma(AnnexWorkTable &table, int targetCode, const QString &formula, const QString &section)
{
    // The section's kind picks the evaluator; Kind::Other returns false and writes nothing.
    switch (Anexo4Catalogue::kindOf(section)) {
    case Anexo4Catalogue::Kind::Revenue:
        return AnnexFormula::apply(table, somaReceita(), targetCode, formula, section);
    case Anexo4Catalogue::Kind::Expense:
        return AnnexFormula::apply(table, somaDespesa(), targetCode, formula, section);
    case Anexo4Catalogue::Kind::Other:
        break;
    }
    return false;
}

bool TDmMontaAnexo4::FazResultado(const Anexo4Context &c, AnnexWorkTable &table, int pair)
{
    // Maps year and pair to the codes and sections of the revenue total, the expense total and the
    // result row. A pair the year lacks gives false.
    const std::optional<Anexo4Catalogue::ResultPair> p = Anexo4Catalogue::resultPair(c.year, pair);
    if (!p)
        return false;
    const int revenue = table.find(p->revenueTotal, p->revenueSection);
    const int expense = table.find(p->expenseTotal, p->expenseSection);
    const int result = table.find(p->resultRow, p->expenseSection);
    // A negative index means the row is absent. Any missing row stops the method before it writes
    // anything.
    if (revenue < 0 || expense < 0 || result < 0)
        return false;
    // Exact revenue minus exact expense, passed through divided with divisor 1. Example: revenue
    // ACUMULADA 1000.00 and expense DLIQ_ACUMULADA 750.00 give 250.00 in the result's
    // DLIQ_ACUMULADA.
    const auto difference = [&](const char *revenueColumn, const char *expenseColumn) {
        return AnnexAmount::divided(AnnexAmount::exact(table.value(revenue, QLatin1String(revenueColumn)))
                - AnnexAmount::exact(table.value(expense, QLatin1String(expenseColumn))),
            1);
    };
    table.setValue(result, QStringLiteral("DOT_INICIAL"), difference("DOT_INICIAL", "DOT_INICIAL"));
    table.setValue(result, QStringLiteral("DOT_ATUAL"), difference("DOT_ATUAL", "DOT_ATUAL"));
    // Revenue has a single realised column, so ACUMULADA is set against committed, liquidated and
    // paid expense in turn, and ACUMULADA_ANT against the previous exercise's columns.
    table.setValue(result, QStringLiteral("DEMP_ACUMULADA"), difference("ACUMULADA", "DEMP_ACUMULADA"));
    table.setValue(result, QStringLiteral("DEMP_ACUMULADA_ANT"), difference("ACUMULADA_ANT", "DEMP_ACUMULADA_ANT"));
    table.setValue(result, QStringLiteral("DLIQ_ACUMULADA"), difference("ACUMULADA", "DLIQ_ACUMULADA"));
    table.setValue(result, QStringLiteral("DLIQ_ACUMULADA_ANT"), difference("ACUMULADA_ANT", "DLIQ_ACUMULADA_ANT"));
    table.setValue(result, QStringLiteral("DPAG_ACUMULADA"), difference("ACUMULADA", "DPAG_ACUMULADA"));
    // Unprocessed commitments have no revenue counterpart, so the result row shows zero there.
    table.setValue(result, QStringLiteral("RP_NAO_PROCESSADO"), 0.0);
    table.setValue(result, QStringLiteral("RP_NAO_PROCESSADO_ANT"), 0.0);
    table.setValue(result, QStringLiteral("TIPO_PLANO"), c.plano);
    return true;
}

void TDmMontaAnexo4::SetSomaLinhas(const Anexo4Context &c, AnnexWorkTable &table, int tipoRelatorio)
{
    const std::optional<Anexo4Catalogue::SumGroup> group = Anexo4Catalogue::sumGroup(c, tipoRelatorio);
    // sumGroup returns none for a group the context lacks.
    if (!group)
        return;
    // Formulas run in the group's order, each one writing its target before the next one runs.
    for (const AnnexSumFormula &f : group->formulas)
        FazSoma(table, f.target, f.formula, group->section);
    // The result row is skipped while ANO is being written, which is when the rows carry the
    // previous exercise's year.
    if (group->resultPair > 0 && c.anoLinha.isEmpty())
        FazResultado(c, table, group->resultPair);
}

QString TDmMontaAnexo4::GetFiltro(const Anexo4Context &c, int codigoLinha, int codigoTipoRelatorio, bool ant,
    const QString &data, const QString &dataFim)
{
    const int code = codigoLinha;
    // 2022 outside the national layout: only SP has queries, through spLayout, and every other
    // state gets empty text.
    if (c.year == 2022 && !c.national())
        return c.state == QLatin1String("SP") ? spLayout(c, code, codigoTipoRelatorio, dataFim) : QString();
    // Example: 2019 serves sections 1 to 5, so a request for its section 8 gets empty text.
    if (codigoTipoRelatorio < 1 || codigoTipoRelatorio > lastSection(c.year))
        return {};
    switch (codigoTipoRelatorio) {
    case 1:
    case 6:
    case 9: {
        const auto parts = revenueSectionParts(c, code, codigoTipoRelatorio, ant, dataFim);
        return parts ? Queries::revenue(*parts) : QString();
    }
    case 2:
        return expense(c, code, ant, dataFim);
    case 3:
        return contribution(c, code, dataFim);
    case 4:
        return reserve(c, code);
    case 5:
        // The asset sections (5 for the plan, 8 for administration) read balances up to `data`
        // rather than `dataFim`.
        return assets(c, code, false, data);
    case 7:
        return expenseText(administrationExpense(c, code, dataFim));
    case 8:
        return assets(c, code, true, data);
    case 10:
        return expenseText(treasuryExpense(c, code, dataFim));
    default:
        return {};
    }
}

std::optional<Anexo4Queries::Expense> TDmMontaAnexo4::expenseStatement(
    const Anexo4Context &c, int codigoLinha, int codigoTipoRelatorio, bool ant, const QString &dataFim)
{
    // The same gates as GetFiltro, so a result here matches the statement GetFiltro builds for the
    // same arguments.
    if ((c.year == 2022 && !c.national()) || codigoTipoRelatorio > lastSection(c.year))
        return std::nullopt;
    switch (codigoTipoRelatorio) {
    case 2:
        if (c.year == 2019 && ant)
            return std::nullopt;
        return expenseParts(c, codigoLinha, ant, dataFim);
    case 7:
        return administrationExpense(c, codigoLinha, dataFim);
    case 10:
        return treasuryExpense(c, codigoLinha, dataFim);
    default:
        return std::nullopt;
    }
}

std::optional<RevenueStatement> TDmMontaAnexo4::revenueStatement(
    const Anexo4Context &c, int codigoLinha, int codigoTipoRelatorio, bool ant, const QString &dataFim)
{
    if ((c.year == 2022 && !c.national()) || codigoTipoRelatorio > lastSection(c.year))
        return std::nullopt;
    // Sections other than 1, 6 and 9 fall to revenueSectionParts' default and give none.
    const auto parts = revenueSectionParts(c, codigoLinha, codigoTipoRelatorio, ant, dataFim);
    return parts ? Queries::revenueStatement(*parts) : std::nullopt;
}

QString TDmMontaAnexo4::assetCondition(const Anexo4Context &c, int codigoLinha, int codigoTipoRelatorio)
{
    if ((c.year == 2022 && !c.national()) || codigoTipoRelatorio > lastSection(c.year)
        || (codigoTipoRelatorio != 5 && codigoTipoRelatorio != 8))
        return {};
    // Section 8 selects the administration accounts and section 5 those of the plan.
    const AssetParts p = assetParts(c, codigoLinha, codigoTipoRelatorio == 8);
    return p.accounts.isEmpty() ? QString() : Queries::assetsCondition(p.prefix, p.accounts, p.fund);
}

} // namespace vqt

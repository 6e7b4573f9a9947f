/*
 * Chooses, from the run context, which catalogue and which query set serve annex 8. Up to 2020, GO
 * uses its own catalogue and queries and every other layout of those years uses the shared ones;
 * the Fundeb2021 layout uses the 2021 catalogue and queries. Every method tests the context in the
 * same order, up to 2020 first. A context that is neither up to 2020 nor Fundeb2021 therefore gets
 * no rows, no formulas, empty SQL text and no revenue statement, exactly when temVariante is
 * false. Row types are the numbers 1 to 6, and their meaning changes between the two query sets.
 */
#include "annexes/rreo/anexo08/tdm_monta_anexo8.h"

#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/anexo8_queries_2020.h"
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"

namespace vqt {

// True for exactly the contexts the other methods serve.
bool TDmMontaAnexo8::temVariante(const Anexo8Context &context)
{
    return context.statement() == Anexo8Context::Layout::Fundeb2021 || context.upTo2020();
}

QList<Anexo8Catalogue::Section> TDmMontaAnexo8::SetLinhasRelatorio(const Anexo8Context &context)
{
    // Up to 2020 GO has its own rows, and every other layout of those years shares fundeb2020's.
    if (context.upTo2020())
        return context.goias() ? Anexo8Catalogue::goias(context.year) : Anexo8Catalogue::fundeb2020(context.year);
    if (context.statement() == Anexo8Context::Layout::Fundeb2021)
        return Anexo8Catalogue::fundeb2021();
    return {};
}

Anexo8Catalogue::FormulaGroup TDmMontaAnexo8::SetSomaLinhas(const Anexo8Context &context, int tipoRelatorio)
{
    if (context.upTo2020())
        return context.goias() ? Anexo8Catalogue::goiasFormulas(tipoRelatorio)
                               : Anexo8Catalogue::fundeb2020Formulas(tipoRelatorio);
    if (context.statement() == Anexo8Context::Layout::Fundeb2021)
        return Anexo8Catalogue::fundeb2021Formulas(tipoRelatorio);
    return {};
}

QString TDmMontaAnexo8::GetFiltro(const Anexo8Context &context, int codigoLinha, int codigoTipoRelatorio)
{
    if (context.upTo2020() && context.goias()) {
        using Q = Anexo8Queries2020;
        // GO differs only in types 2 to 6; type 1 revenue is the same query for every layout up to
        // 2020.
        switch (codigoTipoRelatorio) {
        case 1: return Q::revenue(context, codigoLinha);
        case 2: return Q::expenseGO(context, codigoLinha);
        case 3: return Q::fundebDeductionGO(context, codigoLinha);
        case 4: return Q::unusedResourcesGO(context, codigoLinha);
        case 5: return Q::restosGO(context, codigoLinha);
        case 6: return Q::availabilityGO(context, codigoLinha);
        default: return {};
        }
    }
    if (context.upTo2020()) {
        using Q = Anexo8Queries2020;
        switch (codigoTipoRelatorio) {
        case 1: return Q::revenue(context, codigoLinha);
        case 2: return Q::expense(context, codigoLinha);
        case 3: return Q::fundebDeduction(context, codigoLinha);
        case 4: return Q::unusedResources(context, codigoLinha);
        case 5: return Q::restos(context, codigoLinha);
        case 6: return Q::availability(context, codigoLinha);
        default: return {};
        }
    }
    if (context.statement() != Anexo8Context::Layout::Fundeb2021)
        return {};
    using Q = Anexo8Queries2021;
    // From 2021, types 3 to 6 mean commitments, cash, surplus and surplus applied. A type outside
    // 1 to 6 gives empty text in every branch.
    switch (codigoTipoRelatorio) {
    case 1: return Q::revenue(context, codigoLinha);
    case 2: return Q::expense(context, codigoLinha);
    case 3: return Q::restos(context, codigoLinha);
    case 4: return Q::cash(context, codigoLinha);
    case 5: return Q::surplus(context, codigoLinha);
    case 6: return Q::surplusApplied(context, codigoLinha);
    default: return {};
    }
}

std::optional<RevenueStatement> TDmMontaAnexo8::revenueStatement(const Anexo8Context &context, int codigoLinha)
{
    // Up to 2020, GO and the other layouts share one revenue statement.
    if (context.upTo2020())
        return Anexo8Queries2020::revenueStatement(context, codigoLinha);
    if (context.statement() != Anexo8Context::Layout::Fundeb2021)
        return std::nullopt;
    return Anexo8Queries2021::revenueStatement(context, codigoLinha);
}

} // namespace vqt

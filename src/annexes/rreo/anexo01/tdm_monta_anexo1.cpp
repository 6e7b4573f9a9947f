/*
 * Picks the annex 1 variant from the run context and routes each catalogue, sum-sequence and query
 * request to its builder. layout() is recomputed on every call from the year, the national flag
 * and the state, so all functions agree on the variant. Years outside 2019–2022 and unknown states
 * give Layout::None and empty results. SetLinhasRelatorio filters on the context's intra-budget
 * flags, so those must be set before it is called.
 */
#include "annexes/rreo/anexo01/tdm_monta_anexo1.h"

#include "annexes/rreo/anexo01/anexo1_context.h"
#include "annexes/rreo/anexo01/anexo1_queries.h"

namespace vqt {

TDmMontaAnexo1::Layout TDmMontaAnexo1::layout(const Anexo1Context &context)
{
    if (context.year < 2019 || context.year > 2022)
        return Layout::None;
    // The national check comes before the state, so a national layout wins whatever the state is.
    if (context.national())
        return Layout::National;
    if (context.state == QLatin1String("RO"))
        return Layout::Ro;
    if (context.state == QLatin1String("SP"))
        return Layout::SaoPaulo;
    return Layout::None;
}

bool TDmMontaAnexo1::temVariante(const Anexo1Context &context)
{
    return layout(context) != Layout::None;
}

QList<Anexo1Catalogue::Section> TDmMontaAnexo1::SetLinhasRelatorio(const Anexo1Context &context)
{
    QList<Anexo1Catalogue::Section> catalogue;
    switch (layout(context)) {
    case Layout::None:
        return {};
    // São Paulo's catalogue is returned unfiltered; it has no intra-budget sections to drop.
    case Layout::SaoPaulo:
        return Anexo1Catalogue::saoPaulo();
    case Layout::National:
        catalogue = Anexo1Catalogue::national(context.year);
        break;
    case Layout::Ro:
        // RO keeps the 2020 rows from 2020 on.
        catalogue = Anexo1Catalogue::national(context.year == 2019 ? 2019 : 2020);
        break;
    }
    QList<Anexo1Catalogue::Section> sections;
    for (const Anexo1Catalogue::Section &s : catalogue) {
        // Both flags come from prepare(), which queries for any intra-budget revenue and expense.
        // A section without data is left out entirely.
        if (s.first == QLatin1String("RECEITA_INTRA") && !context.temReceitaIntra)
            continue;
        if (s.first == QLatin1String("DESPESA_INTRA") && !context.temDespesaIntra)
            continue;
        sections << s;
    }
    return sections;
}

QList<Anexo1Catalogue::Step> TDmMontaAnexo1::SetSomaLinhas(const Anexo1Context &context, int tipoRelatorio)
{
    switch (layout(context)) {
    case Layout::None:
        return {};
    case Layout::SaoPaulo:
        return Anexo1Catalogue::sumsSaoPaulo(tipoRelatorio);
    case Layout::National:
        // The national layout switches to the 2022 sum sequence in 2022; RO always uses the other
        // one.
        return Anexo1Catalogue::sums(context.year == 2022, tipoRelatorio);
    case Layout::Ro:
        return Anexo1Catalogue::sums(false, tipoRelatorio);
    }
    return {};
}

QString TDmMontaAnexo1::GetFiltro(const Anexo1Context &context, int codigoLinha, int codigoTipoRelatorio)
{
    const bool revenue = codigoTipoRelatorio == 1;
    // Only kinds 1 and 2 have statements; any other kind returns an empty string.
    if (!revenue && codigoTipoRelatorio != 2)
        return {};
    switch (layout(context)) {
    case Layout::None:
        return {};
    case Layout::SaoPaulo:
        return revenue ? Anexo1Queries::revenueSaoPaulo(context, codigoLinha)
                       : Anexo1Queries::expenseSaoPaulo(context, codigoLinha);
    case Layout::National:
        return revenue ? Anexo1Queries::revenue(context, codigoLinha) : Anexo1Queries::expense(context, codigoLinha);
    case Layout::Ro:
        return revenue ? Anexo1Queries::revenueRo(context, codigoLinha) : Anexo1Queries::expenseRo(context, codigoLinha);
    }
    return {};
}

Anexo1Rows TDmMontaAnexo1::rows(const Anexo1Context &context)
{
    // Only the national layout in 2022 gets the 2022 row numbers; RO and São Paulo use the others.
    return Anexo1Rows::of(layout(context) == Layout::National && context.year == 2022);
}

} // namespace vqt

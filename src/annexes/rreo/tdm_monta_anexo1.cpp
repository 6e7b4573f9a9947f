/*
 * Answers annex 1's questions for a context. Rows, sum steps and per-row SQL text exist only for
 * the national layout from 2019 to 2022; any other context gets empty results. SetLinhasRelatorio,
 * SetSomaLinhas and GetFiltro each check temVariante first. rows asks its own question: is this
 * the 2022 national set?
 */
#include "annexes/rreo/tdm_monta_anexo1.h"

#include "annexes/rreo/anexo1_context.h"
#include "annexes/rreo/anexo1_queries.h"

namespace vqt {

bool TDmMontaAnexo1::temVariante(const Anexo1Context &context)
{
    return context.national() && context.year >= 2019 && context.year <= 2022;
}

QList<Anexo1Catalogue::Section> TDmMontaAnexo1::SetLinhasRelatorio(const Anexo1Context &context)
{
    if (!temVariante(context))
        return {};
    QList<Anexo1Catalogue::Section> sections;
    for (const Anexo1Catalogue::Section &s : Anexo1Catalogue::national(context.year)) {
        // The intra-budget sections are dropped when the context has no such revenue or expense,
        // so their rows never reach the report.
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
    if (!temVariante(context))
        return {};
    // The catalogue only learns whether the year is 2022, so 2019 to 2021 share one set of sum
    // steps.
    return Anexo1Catalogue::sums(context.year == 2022, tipoRelatorio);
}

QString TDmMontaAnexo1::GetFiltro(const Anexo1Context &context, int codigoLinha, int codigoTipoRelatorio)
{
    if (!temVariante(context))
        return {};
    if (codigoTipoRelatorio == 1)
        return Anexo1Queries::revenue(context, codigoLinha);
    if (codigoTipoRelatorio == 2)
        return Anexo1Queries::expense(context, codigoLinha);
    // Report types other than 1 and 2 give an empty filter.
    return {};
}

Anexo1Rows TDmMontaAnexo1::rows(const Anexo1Context &context)
{
    return Anexo1Rows::of(context.national() && context.year == 2022);
}

} // namespace vqt

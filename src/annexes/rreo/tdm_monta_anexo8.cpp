/*
 * Serves annex 8 only when the context's statement uses the Fundeb2021 layout. Rows and formula
 * groups then come from the catalogue's fundeb2021 sets, and GetFiltro dispatches on the row type
 * to one of the 2021 query builders. Any other layout gets empty lists, an empty group and empty
 * text.
 */
#include "annexes/rreo/tdm_monta_anexo8.h"

#include "annexes/rreo/anexo8_context.h"
#include "annexes/rreo/anexo8_queries_2021.h"

namespace vqt {

bool TDmMontaAnexo8::temVariante(const Anexo8Context &context)
{
    return context.statement() == Anexo8Context::Layout::Fundeb2021;
}

QList<Anexo8Catalogue::Section> TDmMontaAnexo8::SetLinhasRelatorio(const Anexo8Context &context)
{
    return temVariante(context) ? Anexo8Catalogue::fundeb2021() : QList<Anexo8Catalogue::Section> {};
}

Anexo8Catalogue::FormulaGroup TDmMontaAnexo8::SetSomaLinhas(const Anexo8Context &context, int tipoRelatorio)
{
    // tipoRelatorio picks the catalogue's formula group. Outside the variant, a
    // default-constructed group is returned.
    return temVariante(context) ? Anexo8Catalogue::fundeb2021Formulas(tipoRelatorio) : Anexo8Catalogue::FormulaGroup {};
}

QString TDmMontaAnexo8::GetFiltro(const Anexo8Context &context, int codigoLinha, int codigoTipoRelatorio)
{
    if (!temVariante(context))
        return {};
    using Q = Anexo8Queries2021;
    switch (codigoTipoRelatorio) {
    case 1: return Q::revenue(context, codigoLinha);
    case 2: return Q::expense(context, codigoLinha);
    case 3: return Q::restos(context, codigoLinha);
    case 4: return Q::cash(context, codigoLinha);
    case 5: return Q::surplus(context, codigoLinha);
    case 6: return Q::surplusApplied(context, codigoLinha);
    // Row types outside 1 to 6 get an empty filter.
    default: return {};
    }
}

} // namespace vqt

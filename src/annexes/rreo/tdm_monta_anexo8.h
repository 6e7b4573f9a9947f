#pragma once

#include "annexes/rreo/anexo8_catalogue.h"

#include <QString>

namespace vqt {

struct Anexo8Context;

// What RREO annex 8 knows for a year, layout and state: the rows (SetLinhasRelatorio), the
// formula groups (SetSomaLinhas) and the SQL text of every value row (GetFiltro). The
// national layout ("S", any state) of 2021 and 2022 is served (2022 in RS with its own
// revenue rows); anything else has no variant: no rows, no formulas, empty texts.
class TDmMontaAnexo8
{
public:
    static bool temVariante(const Anexo8Context &context);
    static QList<Anexo8Catalogue::Section> SetLinhasRelatorio(const Anexo8Context &context);
    static Anexo8Catalogue::FormulaGroup SetSomaLinhas(const Anexo8Context &context, int tipoRelatorio);
    // Row types 1 revenue, 2 expense, 3 earlier years' commitments, 4 cash, 5 surplus of
    // previous years, 6 fund surplus applied.
    static QString GetFiltro(const Anexo8Context &context, int codigoLinha, int codigoTipoRelatorio);
};

} // namespace vqt

#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QStringList>

namespace vqt {

// ANEXO_RREO_07 as RREO annex 7 writes it: no CODIGO (rows are told apart by their levels),
// a run is its BIMESTRE alone; FILTRO, LAYOUT_STN and TIPO_IMPRESSAO are left unwritten.
class Anexo7Table
{
public:
    static const AnnexTableDef &definition();
    // The twelve value columns, in the statement's order (a) to (j), e, k, L.
    static const QStringList &valueColumns();
};

} // namespace vqt

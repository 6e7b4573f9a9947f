#pragma once

#include "annexes/engine/annex_table_def.h"

namespace vqt {

// ANEXO_RREO_04 as annex 4 writes it. A run is BIMESTRE and COALESCE(LAYOUT_STN, 'S') with a
// null ANO (rows typed for the previous exercise carry its year); every row has its section
// (TIPO_RELATORIO) and plan (TIPO_PLANO "P" or "F"). DOT_PREV and DPAG_ACUMULADA start
// empty: only a query or a formula writes them.
class Anexo4Table
{
public:
    static const AnnexTableDef &definition();
};

} // namespace vqt

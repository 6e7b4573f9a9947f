#pragma once

#include "annexes/engine/annex_table_def.h"

namespace vqt {

// ANEXO_RREO_01, RREO annex 1's result table: one bimester and layout per run.
struct Anexo1Table
{
    static const AnnexTableDef &definition();
};

} // namespace vqt

#pragma once

#include "annexes/engine/annex_table_def.h"

namespace vqt {

// ANEXO_RREO_03 as RREO annex 3 writes it.
class Anexo3Table
{
public:
    static const AnnexTableDef &definition();
    // "RECEITA": the one section of the annex.
    static QString section() { return QStringLiteral("RECEITA"); }
    // Sections of rows the user types and no run deletes or reads as previous-year rows.
    static QStringList keptSections()
    {
        return { QStringLiteral("TRANSF"), QStringLiteral("TRANSF_BANCADA") };
    }
    // " AND (...) ": the computed rows only, not those of the kept sections. A row without a
    // section (stored by an older program) is a computed row.
    static QString computedRowsOnly()
    {
        return QStringLiteral(" AND (COALESCE(TIPO_RELATORIO, '') NOT IN ('TRANSF', 'TRANSF_BANCADA')) ");
    }
};

} // namespace vqt

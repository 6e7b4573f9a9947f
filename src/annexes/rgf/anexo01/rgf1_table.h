#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QString>

namespace vqt {

// ANEXO_RGF_01 as RGF annex 1 writes it: one row per annex row of a run (MES, ANO,
// LAYOUT_STN and the entity kind, or the entity for a management unit).
class Rgf1Table
{
public:
    static const AnnexTableDef &definition();
    static QString expenseSection() { return QStringLiteral("DESPESA"); }
    static QString rclSection() { return QStringLiteral("RCL"); }
};

} // namespace vqt

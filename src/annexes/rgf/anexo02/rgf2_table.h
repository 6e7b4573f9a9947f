#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QString>

namespace vqt {

// ANEXO_RGF_02 as RGF annex 2 writes it: one row per annex row of a run (QUADRIMESTRE,
// LAYOUT_STN, SEMESTRAL), four balances each (SALDO_ANTERIOR, QUAD_1..QUAD_3).
class Rgf2Table
{
public:
    static const AnnexTableDef &definition();
    static inline const QString kDebt = QStringLiteral("DIVIDA_CONSOLIDADA");
    static inline const QString kOther = QStringLiteral("OUTROS_VALORES");
    // The four balance columns, in order.
    static const QStringList &balances();
};

} // namespace vqt

#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QString>

namespace vqt {

// ANEXO_RGF_04 as RGF annex 4 (credit operations) writes it: one row per annex row of a run
// (QUADRIMESTRE, LAYOUT_STN, SEMESTRAL); NO_QUAD and ATE_QUAD for the operations, VALOR and
// PERC_RCL for the limit verification.
class Rgf4Table
{
public:
    static const AnnexTableDef &definition();
    static inline const QString kOperations = QStringLiteral("OPERACOES_CREDITO");
    static inline const QString kVerification = QStringLiteral("APURACAO");
    static inline const QString kOther = QStringLiteral("OUTRAS_OPERACOES");
};

} // namespace vqt

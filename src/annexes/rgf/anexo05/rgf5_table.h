#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QString>
#include <QStringList>

namespace vqt {

// ANEXO_RGF_05 as RGF annex 5 (cash availability and unpaid commitments) writes it: one row
// per annex row of a run (LAYOUT_STN, TIPO_ENTIDADE; no period, the database holds one
// exercise), section "RESTOS", ten amounts (a) to (i) and the cancelled commitments.
class Rgf5Table
{
public:
    static const AnnexTableDef &definition();
    static inline const QString kSection = QStringLiteral("RESTOS");
    // The ten amounts, in the table's order.
    static const QStringList &amounts();
    // The nine a formula or a level sum adds up (RESTOS_INSU is never summed).
    static const QStringList &summed();
};

} // namespace vqt

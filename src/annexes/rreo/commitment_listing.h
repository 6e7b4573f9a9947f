#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// The commitment listings of the education (RREO 8) and health (RREO 12) lines: every
// column of the commitment Y on its budget line D, with their descriptions (requisition,
// bidding modality, supplier, entity, nature, action, sources, linkage, debt).
class CommitmentListing
{
public:
    // `from` brings in Y and D ("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
    // `source` is the national source whose name is shown (COALESCE with Y.FONTE_STN);
    // `where` the listing's conditions.
    static QString select(const QString &from, const QString &source, const QStringList &where);
};

} // namespace vqt

#include "xml/export/plan_year.h"

namespace vqt::xml {

QString planYearTarget(const QString &prefix)
{
    QString sql = QStringLiteral("CASE ");
    for (int year = 0; year < 4; ++year)
        sql += QStringLiteral("WHEN CAST((SELECT MEXER FROM CADCLI) AS INTEGER) - CAST(B.ANOINI AS INTEGER) = %1 "
                              "THEN %2%3 ")
                   .arg(year)
                   .arg(prefix)
                   .arg(year + 1);
    return sql + QStringLiteral("END");
}

} // namespace vqt::xml

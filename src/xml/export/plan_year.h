#pragma once

#include <QString>

namespace vqt::xml {

// SQL: the target of the exercise's year of the plan among four yearly columns, for a
// query joining the plan law `ppa_cadastro` as B: `prefix`1 for the plan's first year
// (B.ANOINI) to `prefix`4 for its fourth, NULL for any other year. "A.META" gives
// "CASE WHEN CAST((SELECT MEXER FROM CADCLI) AS INTEGER) - CAST(B.ANOINI AS INTEGER) = 0
// THEN A.META1 ... END". The PPA and LDO documents pick their indicator and action
// targets with it.
QString planYearTarget(const QString &prefix);

} // namespace vqt::xml

#pragma once

#include "platform/db/sql_rows.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vqt::xml {

// SQL: the target of the exercise's year of the plan among four yearly columns, for a
// query joining the plan law `ppa_cadastro` as B: `prefix`1 for the plan's first year
// (B.ANOINI) to `prefix`4 for its fourth, NULL for any other year. "A.META" gives
// "CASE WHEN CAST((SELECT MEXER FROM CADCLI) AS INTEGER) - CAST(B.ANOINI AS INTEGER) = 0
// THEN A.META1 ... END". The PPA and LDO documents pick their indicator and action
// targets with it.
QString planYearTarget(const QString &prefix);

// The rows of one statement read for every program at once, taken per program: the same
// rows, in the statement's order, as asking "WHERE <column> = :PROGRAMA" once per program
// (trailing blanks do not count, as the database compares codes; a null code has none).
class RowsByProgram
{
public:
    RowsByProgram(SqlRows rows, const QString &programColumn);
    const SqlRows &rows() const { return m_rows; }
    QList<qsizetype> of(const QString &programCode) const;

private:
    SqlRows m_rows;
    QHash<QString, QList<qsizetype>> m_byProgram;
};

} // namespace vqt::xml

/*
 * Provides two helpers that the plan documents use: an SQL CASE that picks a plan-year column, and
 * an index that serves one statement's rows program by program. RowsByProgram keeps the rows and
 * maps each trimmed program code to its row positions in the statement's order, so a caller runs
 * one query and then asks of() once for each program.
 */
#include "xml/export/plan_year.h"
#include "platform/text/engine_text.h"

namespace vqt::xml {

QString planYearTarget(const QString &prefix)
{
    QString sql = QStringLiteral("CASE ");
    // The CASE gets four WHEN branches, for offsets 0 to 3, choosing prefix1 to prefix4. For
    // example, with MEXER at 2026 and ANOINI at 2024 the offset is 2, which picks A.META3. Any
    // other offset matches no branch, and the CASE gives NULL.
    for (int year = 0; year < 4; ++year)
        sql += QStringLiteral("WHEN CAST((SELECT MEXER FROM CADCLI) AS INTEGER) - CAST(B.ANOINI AS INTEGER) = %1 "
                              "THEN %2%3 ")
                   .arg(year)
                   .arg(prefix)
                   .arg(year + 1);
    return sql + QStringLiteral("END");
}

RowsByProgram::RowsByProgram(SqlRows rows, const QString &programColumn)
    : m_rows(std::move(rows))
{
    // Only row positions are stored, not copies of the rows. A null code is skipped, so no program
    // ever gets that row back, and codes are trimmed of trailing blanks before they become keys.
    const int column = m_rows.columnIndex(programColumn);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QVariant &code = m_rows.value(i, column);
        if (!code.isNull())
            m_byProgram[withoutTrailingBlanks(code.toString())].append(i);
    }
}

QList<qsizetype> RowsByProgram::of(const QString &programCode) const
{
    // A null code gets nothing, as an equality with NULL would in SQL. An unknown code also gets
    // an empty list, because QHash::value returns a default value for a missing key.
    if (programCode.isNull())
        return {};
    return m_byProgram.value(withoutTrailingBlanks(programCode));
}

} // namespace vqt::xml

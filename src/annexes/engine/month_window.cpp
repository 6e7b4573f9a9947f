/*
 * Maps a reference month onto the twelve window columns MES1..MES12 and writes a row's header and
 * amounts into an AnnexWorkTable. A MonthWindow turns calendar months into window positions.
 * fillCurrent and fillPrevious share one private fill that reads query rows keyed by month, while
 * fillPreviousFromStored reads a row already laid out by calendar month. Each fill returns the sum
 * of what it wrote, for the row's total.
 */
#include "annexes/engine/month_window.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_work_table.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"

#include <QHash>

namespace vqt {

MonthWindow::MonthWindow(int referenceMonth)
    : m_reference(referenceMonth)
{
    // Rejected here so every position formula below can rely on 1 <= m <= 12.
    if (referenceMonth < 1 || referenceMonth > 12)
        throw AppError(QStringLiteral("Mês de referência inválido: %1.").arg(referenceMonth));
}

QString MonthWindow::column(int position)
{
    return QStringLiteral("MES") + QString::number(position);
}

QList<AnnexColumn> MonthWindow::tableColumns()
{
    QList<AnnexColumn> columns { AnnexColumn::integer(QStringLiteral("NIVEL_1")),
        AnnexColumn::integer(QStringLiteral("NIVEL_2")), AnnexColumn::integer(QStringLiteral("NIVEL_3")),
        AnnexColumn::integer(QStringLiteral("CODIGO")), AnnexColumn::text(QStringLiteral("MES"), 2),
        AnnexColumn::text(QStringLiteral("DESCRICAO"), 500) };
    for (int position = 1; position <= 12; ++position)
        columns << AnnexColumn::number(column(position));
    return columns;
}

AnnexTableDef MonthWindow::tableDefinition(const QString &tableName, const QList<AnnexColumn> &ownColumns)
{
    AnnexTableDef d;
    d.tableName = tableName;
    d.columns = tableColumns() + ownColumns;
    return d;
}

int MonthWindow::headerValue(int position, int year) const
{
    // Position 12 is the reference month itself, and each step left goes one month back, wrapping
    // into the previous year. Reference 1 of 2022, position 11: month 0 becomes 12 of 2021, value
    // 122021.
    int month = m_reference - (12 - position);
    int y = year;
    if (month <= 0) {
        month += 12;
        --y;
    }
    return month * 10000 + y;
}

void MonthWindow::writeHeader(AnnexWorkTable &table, int row, int year) const
{
    for (int position = 1; position <= 12; ++position)
        table.setValue(row, column(position), double(headerValue(position, year)));
}

double MonthWindow::fill(AnnexWorkTable &table, int row, const SqlRows &result, const QString &monthColumn,
    const QString &valueColumn, int firstMonth, int lastMonth, bool previous, int divisor, int sign) const
{
    // An empty result writes nothing, so every window column of the row keeps its value.
    if (result.isEmpty())
        return 0.0;
    const int monthIndex = result.columnIndex(monthColumn);
    const int valueIndex = result.columnIndex(valueColumn);
    // A non-empty result missing either column is reported with the row's code.
    if (monthIndex < 0 || valueIndex < 0)
        throw AppError(QStringLiteral("A consulta da linha %1 não devolveu as colunas %2 e %3.")
                           .arg(table.code(row))
                           .arg(monthColumn, valueColumn));
    // Only the first query row for each trimmed month text is kept, and later duplicates are
    // ignored.
    QHash<QString, qsizetype> byMonth;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QString month = result.value(i, monthIndex).toString().trimmed();
        if (!byMonth.contains(month))
            byMonth.insert(month, i);
    }
    double total = 0.0;
    for (int month = lastMonth; month >= firstMonth; --month) {
        // Keys are two-digit, zero-padded texts, so month 3 looks up "03".
        const auto found = byMonth.constFind(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
        if (found == byMonth.cend())
            continue;
        const double value = sign * AnnexAmount::divided(result.value(*found, valueIndex), divisor);
        // Reference 4: current month 4 lands in MES12 and month 1 in MES9, while previous month 5
        // lands in MES1 and month 12 in MES8.
        table.setValue(row, column(previous ? previousPosition(month) : currentPosition(month)), value);
        total += value;
    }
    return total;
}

double MonthWindow::fillCurrent(AnnexWorkTable &table, int row, const SqlRows &result,
    const QString &monthColumn, const QString &valueColumn, int divisor, int sign) const
{
    return fill(table, row, result, monthColumn, valueColumn, 1, m_reference, false, divisor, sign);
}

double MonthWindow::fillPrevious(AnnexWorkTable &table, int row, const SqlRows &result,
    const QString &monthColumn, const QString &valueColumn, int divisor, int sign) const
{
    // With reference 12 the range starts at 13, so nothing is written and 0 is returned.
    return fill(table, row, result, monthColumn, valueColumn, m_reference + 1, 12, true, divisor, sign);
}

double MonthWindow::fillPreviousFromStored(
    AnnexWorkTable &table, int row, const SqlRows &typed, int divisor) const
{
    double total = 0.0;
    // Unlike fill, every previous month is written, as 0 when `typed` is empty. Row 0's MESk holds
    // calendar month k and moves to its window position.
    for (int month = 12; month > m_reference; --month) {
        const double value
            = typed.isEmpty() ? 0.0 : AnnexAmount::divided(typed.value(0, column(month)), divisor);
        table.setValue(row, column(previousPosition(month)), value);
        total += value;
    }
    return total;
}

} // namespace vqt

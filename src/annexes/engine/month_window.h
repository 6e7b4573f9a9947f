#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QString>

namespace vqt {

class AnnexWorkTable;
class SqlRows;

// The twelve-month window of the annexes that report months (RREO annex 3, RGF annex 1):
// columns MES1..MES12 end at the reference month m (MES12); the current exercise supplies
// months m down to 1 (columns MES12 down to MES(13-m)), the previous exercise months 12
// down to m+1 (columns MES(12-m) down to MES1).
class MonthWindow
{
public:
    explicit MonthWindow(int referenceMonth);

    int referenceMonth() const { return m_reference; }
    // "MES" + n for the window position n (1..12).
    static QString column(int position);
    // The leading columns of a table that stores the window (ANEXO_RREO_03, ANEXO_RGF_01):
    // NIVEL_1..3, CODIGO, MES, DESCRICAO and MES1..MES12.
    static QList<AnnexColumn> tableColumns();
    // The definition of such a table: the leading columns, then the annex's own in order.
    static AnnexTableDef tableDefinition(const QString &tableName, const QList<AnnexColumn> &ownColumns);
    // Window position of a month of the current exercise (1..m) and of the previous (m+1..12).
    int currentPosition(int month) const { return 12 - (m_reference - month); }
    int previousPosition(int month) const { return month - m_reference; }
    // First month of the previous exercise inside the window (m+1; 13 for December).
    int firstPreviousMonth() const { return m_reference + 1; }

    // The month-header value of a position: month·10000 + year, counting back from the
    // reference month of `year` (reference 4 of 2022: MES12 = 42022, MES1 = 52021).
    int headerValue(int position, int year) const;
    // Writes the header values into MES1..MES12 of a row.
    void writeHeader(AnnexWorkTable &table, int row, int year) const;

    // Month rows of a row query (a two-digit month text in `monthColumn`, the amount in
    // `valueColumn`) into the row's window columns: the current exercise's months m..1, or
    // the previous exercise's months 12..m+1. Each amount is divided by `divisor`, rounded
    // to 2 decimals and multiplied by `sign`; a month without a query row keeps its column.
    // Returns the sum of the values written, for the row's TOTAL.
    double fillCurrent(AnnexWorkTable &table, int row, const SqlRows &result, const QString &monthColumn,
        const QString &valueColumn, int divisor, int sign) const;
    double fillPrevious(AnnexWorkTable &table, int row, const SqlRows &result, const QString &monthColumn,
        const QString &valueColumn, int divisor, int sign) const;
    // A stored or typed row of the previous exercise, whose MESk holds calendar month k (as a
    // December run stores them), into the previous exercise's window columns; divided and
    // rounded, no sign. `typed` may be empty (zeros).
    double fillPreviousFromStored(AnnexWorkTable &table, int row, const SqlRows &typed, int divisor) const;

private:
    double fill(AnnexWorkTable &table, int row, const SqlRows &result, const QString &monthColumn,
        const QString &valueColumn, int firstMonth, int lastMonth, bool previous, int divisor,
        int sign) const;

    int m_reference;
};

} // namespace vqt

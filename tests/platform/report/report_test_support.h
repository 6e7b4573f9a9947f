#pragma once

#include "platform/report/memory_data_source.h"
#include "platform/report/report.h"
#include "support/pdf_text.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace vqt::test {

inline const QString kMoney = QStringLiteral("#,0.00;-#,0.00");

// Unpaid commitments by year and body: two groups with sums, a page header with the
// entity name from a variable and "Página X de Y", a title and a summary with the total.
std::shared_ptr<MemoryDataSource> commitmentRows();
Report twoGroupReport(std::shared_ptr<const ReportDataSource> data);

// A long list: `rows` detail lines numbered "Linha 1", "Linha 2"...
Report longListReport(int rows);

// Cells of the first sheet of an xlsx file, read back through `unzip`.
struct SheetCell
{
    QString text; // the string, or the number as written in the file
    bool number = false;
    int style = 0;
};
struct Sheet
{
    bool toolFound = false;
    std::map<std::pair<int, int>, SheetCell> cells; // (row, column) from 0
    QString styles; // xl/styles.xml
    QString core; // docProps/core.xml
    // Cells of one row, left to right, as texts.
    QStringList row(int row) const;
    // First row holding a cell with this text; -1 when none.
    int findRow(const QString &text) const;
    int count(const QString &text) const;
};
Sheet readSheet(const QString &path);

} // namespace vqt::test

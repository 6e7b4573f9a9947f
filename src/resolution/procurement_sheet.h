#pragma once

#include <QList>
#include <QString>

namespace vqt {

class MemTable;
class SheetWriter;

// The workbook the procurement statements (Quadros 11, 12 and 13) write: one sheet with the
// title in A1, the column headers in row 3 (rows 1 and 3 bold), then one row per record of
// the statement's table from row 4, every cell text ("@") so numbers keep their zeros.
struct ProcurementSheetColumn
{
    enum Form
    {
        Text, // the field's text
        Money, // "#,###,##0.00" with the Brazilian separators; empty gives "0,00"
        Date, // the field's date text ("31/01/2021")
        Blank, // a column the statement leaves empty
    };
    QString header;
    QString field;
    Form form = Text;
};

struct ProcurementSheetLayout
{
    QString sheetName;
    QString title;
    QString fileName;
    QList<ProcurementSheetColumn> columns;
};

namespace ProcurementSheet {

// The width at which headers are wrapped.
inline constexpr int kHeaderWidth = 21;

// A header broken into lines of at most `width` characters, each break after a blank, a
// hyphen or a tab (which stays at the end of its line), the lines joined by CR LF; a word
// longer than the width is not cut ("Nº DO PROCESSO ADMINISTRATIVO" gives "Nº DO PROCESSO "
// and "ADMINISTRATIVO").
QString wrapHeader(const QString &text, int width = kHeaderWidth);

// The sheet of `table`'s records (walked from its first, in its order).
SheetWriter build(const ProcurementSheetLayout &layout, MemTable &table);

// Builds the sheet and saves it as `folder` + the layout's file name, replacing a file of
// that name, then says "Arquivo Excel exportado com sucesso!". A failure to write raises
// AppError with the reason (an earlier file is kept).
void write(const ProcurementSheetLayout &layout, MemTable &table, const QString &folder);

} // namespace ProcurementSheet

} // namespace vqt

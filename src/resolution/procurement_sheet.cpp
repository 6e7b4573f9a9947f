/*
 * Exports a procurement statement's table as a spreadsheet. build writes the title and the bold,
 * wrapped headers on a SheetWriter, then walks the MemTable from its first record, one sheet row
 * per record, with cellText turning each column into text by its form. write builds the sheet,
 * saves it to the folder plus the file name and reports success, throwing AppError when the save
 * fails. wrapHeader breaks each header at blanks, hyphens and tabs.
 */
#include "resolution/procurement_sheet.h"

#include "core/app_error.h"
#include "core/prompter.h"
#include "platform/memtable/mem_table.h"
#include "platform/sheet/sheet_writer.h"
#include "platform/text/number_format.h"

namespace vqt::ProcurementSheet {

namespace {

bool isBreak(QChar c)
{
    return c == u' ' || c == u'-' || c == u'\t';
}

const QString kMoneyPattern = QStringLiteral("#,###,##0.00");

// A Blank column returns empty text without reading the table. A Money column reads the field
// scaled to Money::kDecimals, or a default Money when the field is null. Text and Date columns
// fall through to the field's string, which is empty when the field is null.
QString cellText(const ProcurementSheetColumn &column, MemTable &table)
{
    switch (column.form) {
    case ProcurementSheetColumn::Blank:
        return {};
    case ProcurementSheetColumn::Money: {
        const FieldRef field = table.fieldByName(column.field);
        return formatFloat(kMoneyPattern,
            field.isNull() ? vqt::Money() : vqt::Money::fromUnits(field.asScaled(vqt::Money::kDecimals)));
    }
    case ProcurementSheetColumn::Text:
    case ProcurementSheetColumn::Date:
        break;
    }
    const FieldRef field = table.fieldByName(column.field);
    return field.isNull() ? QString() : field.asString();
}

} // namespace

// `column` starts at 1 and counts the characters of the current line plus one. A break found at
// the very start of a line cannot end that line.
QString wrapHeader(const QString &text, int width)
{
    // Lines grow a character at a time; once one passes the width, it ends after its last
    // break character (a word longer than the width is kept whole, ending at the break after it).
    const QString lineBreak = QStringLiteral("\r\n");
    QString result;
    const qsizetype length = text.size();
    qsizetype position = 0;
    qsizetype lineStart = 0;
    qsizetype breakAt = -1;
    qsizetype column = 1;
    while (position < length) {
        if (isBreak(text.at(position)))
            breakAt = position;
        ++position;
        ++column;
        // This condition holds once the line has taken `width` characters. For "Nº DO PROCESSO
        // ADMINISTRATIVO" with width 21, it first holds after position 20; the last break is at
        // 14, so "Nº DO PROCESSO " is cut off and `column` becomes 21 - 14 = 7 for the six letters
        // already read.
        if (column > width && breakAt > lineStart) {
            column = position - breakAt;
            result += text.mid(lineStart, breakAt - lineStart + 1);
            while (position < length && isBreak(text.at(position)))
                ++position;
            // The CR LF goes in only while text remains, so a header never ends with an empty
            // line.
            if (position < length)
                result += lineBreak;
            lineStart = breakAt + 1;
        }
    }
    return result + text.mid(lineStart);
}

// Row 2 stays empty. If the table is inactive, the sheet holds only the title and the headers.
// fitColumns runs after every row is written, so the widths take the data into account.
SheetWriter build(const ProcurementSheetLayout &layout, MemTable &table)
{
    SheetWriter sheet(layout.sheetName);
    const int columns = int(layout.columns.size());
    for (int k = 1; k <= columns; ++k) {
        sheet.setBold(1, k);
        sheet.setBold(3, k);
    }
    sheet.setText(1, 1, layout.title);
    for (int k = 1; k <= columns; ++k)
        sheet.setText(3, k, wrapHeader(layout.columns[k - 1].header));
    int row = 4;
    if (table.isActive()) {
        for (table.first(); !table.eof(); table.next(), ++row) {
            for (int k = 1; k <= columns; ++k)
                sheet.setText(row, k, cellText(layout.columns[k - 1], table), SheetWriter::AsText);
        }
    }
    sheet.fitColumns();
    return sheet;
}

void write(const ProcurementSheetLayout &layout, MemTable &table, const QString &folder)
{
    const SheetWriter sheet = build(layout, table);
    QString error;
    if (!sheet.save(folder + layout.fileName, &error))
        throw AppError(error);
    currentPrompter().showBox(
        QStringLiteral("Arquivo Excel exportado com sucesso!"), QStringLiteral("Aviso"), MessageKind::Information);
}

} // namespace vqt::ProcurementSheet

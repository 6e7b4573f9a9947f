#pragma once

#include <QString>
#include <map>
#include <utility>

namespace vqt {

// A one-sheet workbook (.xlsx) built cell by cell in memory and saved at once, for the
// workbooks the program writes itself (the procurement statements, the participants of a
// procurement). Rows and columns count from 1, as a spreadsheet user counts them.
//
//   SheetWriter sheet(QStringLiteral("CONTRATOS"));
//   sheet.setText(1, 1, title);
//   sheet.setBold(1, 1);
//   sheet.setText(4, 2, QStringLiteral("0012"), SheetWriter::AsText);   // kept as typed
//   sheet.setNumber(4, 3, 1234.5);
//   sheet.fitColumns();
//   if (!sheet.save(path, &error)) ...
class SheetWriter
{
public:
    enum TextForm
    {
        General, // the cell's format is left alone
        AsText, // the cell's number format is "@": what is written stays text
    };

    // `sheetName` empty: the name a new workbook's first sheet has ("Planilha1").
    explicit SheetWriter(const QString &sheetName = {});

    const QString &sheetName() const { return m_sheetName; }

    // A text; one holding line breaks (CR LF or LF) shows its lines, wrapped in the cell.
    void setText(int row, int column, const QString &text, TextForm form = General);
    void setNumber(int row, int column, double value);
    void setBold(int row, int column, bool bold = true);
    void setColumnWidth(int column, double characters);
    // Every column as wide as its longest line (a spreadsheet's "AutoFit").
    void fitColumns();

    // What the sheet holds, for callers and tests that look before saving.
    QString text(int row, int column) const;
    bool isBold(int row, int column) const;
    bool isText(int row, int column) const; // written with the "@" format
    double columnWidth(int column) const; // 0: the default width

    // Writes the workbook under a temporary name beside `path` and renames it over `path`,
    // replacing a file of that name; an earlier file is left untouched when writing fails.
    // False with the reason in `error` (a message for the user).
    bool save(const QString &path, QString *error = nullptr) const;

private:
    struct Cell
    {
        enum Kind
        {
            Empty,
            Text,
            Number
        };
        Kind kind = Empty;
        QString text;
        double number = 0;
        bool bold = false;
        bool asText = false;
    };

    Cell &cell(int row, int column);
    const Cell *find(int row, int column) const;

    QString m_sheetName;
    std::map<std::pair<int, int>, Cell> m_cells;
    std::map<int, double> m_widths;
};

} // namespace vqt

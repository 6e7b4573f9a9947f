#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace vqt {

// A spreadsheet that cannot be read: the message says which file and why (in the
// program's language), ready to show.
class SheetError : public std::runtime_error
{
public:
    explicit SheetError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The cells of one worksheet, as the texts a user sees: text cells as they are, numbers as
// plain decimal text ("12", "0.5", never "1.2E+3"), empty cells empty.
class Worksheet
{
public:
    QString name;

    // A cell by its address ("J5"); empty when absent. An address that is no address is
    // refused (std::invalid_argument).
    QString text(const QString &address) const;
    // A cell by 1-based row and column.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    int cellCount() const { return int(m_cells.size()); }

private:
    QHash<quint64, QString> m_cells;
};

// Reads a worksheet by name from an .xlsx or .xls file (the kind told by the file's
// content, not its name). Every failure raises SheetError: a file that cannot be opened,
// one that is no workbook, a damaged one, or a sheet of that name missing (named in the
// message, with the sheets that exist).
class SheetReader
{
public:
    // The names of the workbook's sheets, in order.
    static QStringList sheetNames(const QString &path);
    static Worksheet readSheet(const QString &path, const QString &sheetName);
    // The same from the file's bytes (the fuzz targets); `kindHint` names it in messages.
    static Worksheet readSheetFromBytes(const QByteArray &bytes, const QString &sheetName, const QString &kindHint = {});
};

// "A1" -> row 1, column 1; false when the text is no cell address.
bool parseCellAddress(const QString &address, int &row, int &column);

} // namespace vqt

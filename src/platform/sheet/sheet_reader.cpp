/*
 * Reads one sheet of an Excel workbook into a Worksheet, a map from row and column to cell text
 * whatever the cell's type. The first bytes choose the reader. A zip signature goes to the xlsx
 * path, which finds the sheet's part through workbook.xml and its relationships and resolves
 * shared strings. The compound-document signature goes to FreeXL through a temporary copy. Numbers
 * become plain decimal text and booleans become Portuguese words. Every failure throws SheetError
 * naming the file, and sizes are capped at each step.
 */
#include "platform/sheet/sheet_reader.h"

#include "platform/sheet/xls_guard.h"
#include "platform/text/file_error_reason.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <freexl.h>
#include <zip.h>

#include <memory>

namespace vqt {

namespace {

// Far above any classification spreadsheet; a part that claims more is refused rather
// than inflated into memory.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
// The part cap applies to the uncompressed size the archive reports. The row and column caps are
// the grid limits of Excel, enforced when parsing addresses and when reading xls rows.
constexpr zip_uint64_t kMaxPartBytes = 512ULL * 1024 * 1024;
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// The row goes in the high 32 bits and the column in the low, so each pair has its own key: row 2,
// column 3 gives 0x0000000200000003.
quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

QString unreadable(const QString &file, const QString &why)
{
    return QStringLiteral("Não foi possível ler a planilha ") + file + QStringLiteral(": ") + why;
}

// A number cell as plain decimal text.
QString plainNumber(const QString &raw)
{
    // Text without an exponent passes through, only trimmed. "1.5E-3" becomes "0.0015", and text
    // that does not parse is kept as it is. The C locale keeps '.' as the decimal point whatever
    // the host locale.
    const QString t = raw.trimmed();
    if (!t.contains(u'e', Qt::CaseInsensitive))
        return t;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return t;
    return QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
}

QString plainNumber(double d)
{
    return QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
}

// ---------------------------------------------------------------- .xlsx

struct ZipCloser
{
    void operator()(zip_t *z) const { zip_discard(z); }
};

class XlsxPackage
{
public:
    XlsxPackage(const QByteArray &bytes, const QString &file)
        : m_bytes(bytes)
        , m_file(file)
    {
        zip_error_t error;
        zip_error_init(&error);
        // The source reads straight from m_bytes without copying or freeing it (freep 0), so
        // m_bytes must outlive the archive.
        zip_source_t *source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
        if (!source)
            throw SheetError(unreadable(m_file, QStringLiteral("memória insuficiente.")));
        zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        zip_error_fini(&error);
        if (!archive) {
            // If the open fails, the source still belongs to the caller and is freed here. On
            // success the archive takes it over.
            zip_source_free(source);
            throw SheetError(unreadable(m_file, QStringLiteral("o arquivo não é uma planilha do Excel (xlsx) ou está danificado.")));
        }
        m_zip.reset(archive);
    }

    bool has(const QString &name) const
    {
        return zip_name_locate(m_zip.get(), name.toUtf8().constData(), 0) >= 0;
    }

    QByteArray part(const QString &name) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(m_zip.get(), name.toUtf8().constData(), 0, &st) != 0)
            throw SheetError(unreadable(m_file, QStringLiteral("falta a parte ") + name + QStringLiteral(" da pasta de trabalho.")));
        // The size is checked before anything is allocated, so a part claiming more than the cap
        // is refused. A read shorter than the reported size below counts as damage.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartBytes)
            throw SheetError(unreadable(m_file, QStringLiteral("a parte ") + name + QStringLiteral(" é grande demais.")));
        zip_file_t *f = zip_fopen(m_zip.get(), name.toUtf8().constData(), 0);
        if (!f)
            throw SheetError(unreadable(m_file, QStringLiteral("a parte ") + name + QStringLiteral(" está danificada.")));
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = st.size ? zip_fread(f, data.data(), st.size) : 0;
        zip_fclose(f);
        if (got < 0 || zip_uint64_t(got) != st.size)
            throw SheetError(unreadable(m_file, QStringLiteral("a parte ") + name + QStringLiteral(" está danificada.")));
        return data;
    }

private:
    // m_bytes is declared before m_zip, so it is destroyed after the archive that reads from it.
    QByteArray m_bytes;
    QString m_file;
    std::unique_ptr<zip_t, ZipCloser> m_zip;
};

void checkXml(const QXmlStreamReader &xml, const QString &file, const QString &part)
{
    if (xml.hasError())
        throw SheetError(unreadable(file, QStringLiteral("a parte ") + part + QStringLiteral(" está danificada (")
            + xml.errorString() + QStringLiteral(").")));
}

struct XlsxSheetRef
{
    QString name;
    QString relId;
};

// Collects each <sheet> element's name and relationship id in the workbook's order. The id
// attribute is matched by local name, whatever its namespace prefix.
QList<XlsxSheetRef> xlsxSheets(const XlsxPackage &pkg, const QString &file)
{
    const QString part = QStringLiteral("xl/workbook.xml");
    if (!pkg.has(part))
        throw SheetError(unreadable(file, QStringLiteral("o arquivo não contém uma pasta de trabalho do Excel.")));
    QXmlStreamReader xml(pkg.part(part));
    QList<XlsxSheetRef> sheets;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"sheet")
            continue;
        XlsxSheetRef ref;
        ref.name = xml.attributes().value(QStringLiteral("name")).toString();
        for (const QXmlStreamAttribute &a : xml.attributes())
            if (a.name() == u"id")
                ref.relId = a.value().toString();
        sheets << ref;
    }
    checkXml(xml, file, part);
    return sheets;
}

QString xlsxSheetPart(const XlsxPackage &pkg, const QString &file, const QString &relId)
{
    const QString part = QStringLiteral("xl/_rels/workbook.xml.rels");
    QXmlStreamReader xml(pkg.part(part));
    QString target;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship"
            && xml.attributes().value(QStringLiteral("Id")) == relId)
            target = xml.attributes().value(QStringLiteral("Target")).toString();
    }
    checkXml(xml, file, part);
    if (target.isEmpty())
        throw SheetError(unreadable(file, QStringLiteral("a planilha não tem a parte de dados indicada.")));
    // A target starting with '/' is absolute within the package. Any other target is relative to
    // xl/, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". If several relationships
    // match, the last one wins.
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// A workbook's text as written: characters XML cannot carry (a carriage return, other
// control characters) are escaped as "_xHHHH_", and an underscore that would start such an
// escape as "_x005F_".
QString unescapeXstring(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "_x000D_" becomes a carriage return and "_x005F_" becomes '_'. An "_x" not followed by
        // four hex digits and '_' is copied as it is.
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' && text.at(i + 6) == u'_') {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// A workbook without this part has no shared texts, so the list stays empty. Rich-text runs of one
// string are joined, and phonetic runs (rPh) are skipped, so only the shown text is kept. A
// string's position in the list is the index used by cells of type "s".
QStringList xlsxSharedStrings(const XlsxPackage &pkg, const QString &file)
{
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    QStringList strings;
    if (!pkg.has(part))
        return strings;
    QXmlStreamReader xml(pkg.part(part));
    QString current;
    bool inString = false;
    bool inPhonetic = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"si") {
                inString = true;
                current.clear();
            } else if (xml.name() == u"rPh") {
                inPhonetic = true;
            } else if (xml.name() == u"t" && inString && !inPhonetic) {
                current += xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"si") {
                strings << unescapeXstring(current);
                inString = false;
            } else if (xml.name() == u"rPh") {
                inPhonetic = false;
            }
        }
    }
    checkXml(xml, file, part);
    return strings;
}

// The inline string of a cell (<is><t>..</t><r><t>..</t></r></is>), reader on <is>.
QString inlineString(QXmlStreamReader &xml)
{
    QString text;
    // readElementText consumes each <t> with its end tag, so only other elements such as <r>
    // change the depth. The loop ends at </is>.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"t")
                text += xml.readElementText();
            else
                ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

Worksheet readXlsxSheet(const QByteArray &bytes, const QString &file, const QString &sheetName)
{
    XlsxPackage pkg(bytes, file);
    const QList<XlsxSheetRef> sheets = xlsxSheets(pkg, file);
    const XlsxSheetRef *ref = nullptr;
    QStringList names;
    for (const XlsxSheetRef &s : sheets) {
        names << s.name;
        if (s.name == sheetName)
            ref = &s;
    }
    if (!ref)
        throw SheetError(QStringLiteral("A planilha \"") + sheetName + QStringLiteral("\" não existe em ") + file
            + QStringLiteral(". Planilhas do arquivo: ") + names.join(QStringLiteral(", ")) + u'.');
    const QString part = xlsxSheetPart(pkg, file, ref->relId);
    const QStringList shared = xlsxSharedStrings(pkg, file);

    Worksheet sheet;
    sheet.name = sheetName;
    QXmlStreamReader xml(pkg.part(part));
    // A cell without an "r" address takes its row from the last <row r>. It has no column, though,
    // so it is refused below.
    int nextRow = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const int r = xml.attributes().value(QStringLiteral("r")).toInt(&ok);
            nextRow = ok ? r : nextRow;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        const QString address = xml.attributes().value(QStringLiteral("r")).toString();
        const QString type = xml.attributes().value(QStringLiteral("t")).toString();
        int row = nextRow;
        int column = 0;
        if (!address.isEmpty() && !parseCellAddress(address, row, column))
            throw SheetError(unreadable(file, QStringLiteral("endereço de célula inválido: ") + address));
        if (column == 0)
            throw SheetError(unreadable(file, QStringLiteral("uma célula sem endereço.")));
        QString value;
        bool inlineText = false;
        // Reads to the cell's end tag, taking the <v> text or the inline string, and skips nested
        // elements such as a formula.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == u"v") {
                    value = xml.readElementText();
                } else if (xml.name() == u"is") {
                    value = inlineString(xml);
                    inlineText = true;
                } else {
                    ++depth;
                }
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
        checkXml(xml, file, part);
        QString text;
        // Inline and formula-string texts are unescaped. Type "s" indexes the shared strings, and
        // an index outside the list throws. "1" for a boolean reads VERDADEIRO, and anything else
        // reads FALSO. Error codes are kept as written. Every other cell, numbers and dates stored
        // as serials included, goes through plainNumber.
        if (inlineText || type == u"str" || type == u"inlineStr") {
            text = unescapeXstring(value);
        } else if (type == u"s") {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= shared.size())
                throw SheetError(unreadable(file, QStringLiteral("a célula ") + address
                    + QStringLiteral(" aponta para um texto que não existe.")));
            text = shared.at(index);
        } else if (type == u"b") {
            text = value.trimmed() == u"1" ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
        } else if (type == u"e") {
            text = value;
        } else {
            text = plainNumber(value);
        }
        // Empty text is not stored, so an empty cell and an absent one read the same.
        if (!text.isEmpty())
            sheet.setText(row, column, text);
    }
    checkXml(xml, file, part);
    return sheet;
}

// ---------------------------------------------------------------- .xls

struct FreexlCloser
{
    void operator()(const void *h) const
    {
        if (h)
            freexl_close(h);
    }
};

using XlsHandle = std::unique_ptr<const void, FreexlCloser>;

// An .xls workbook opened by FreeXL, which reads from a file: it gets a private copy of the
// bytes checked first, so a file changed on disk meanwhile cannot reach it unchecked.
struct XlsWorkbook
{
    // Members are destroyed in reverse order, so FreeXL's handle closes before the temporary copy
    // is removed.
    QTemporaryFile copy;
    XlsHandle handle;
    QStringList names;
};

void openXls(XlsWorkbook &book, const QByteArray &bytes, const QString &file)
{
    // FreeXL mis-handles some damaged files (xls_guard.h): those are refused before it reads them.
    const QString fault = xlsFaultForFreexl(bytes);
    if (!fault.isEmpty())
        throw SheetError(unreadable(file, fault));
    // The flush makes every byte visible to FreeXL, which opens the copy by its name.
    if (!book.copy.open() || book.copy.write(bytes) != bytes.size() || !book.copy.flush())
        throw SheetError(unreadable(file, QStringLiteral("não foi possível gravar um arquivo temporário.")));
    const void *raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(book.copy.fileName()).constData(), &raw);
    // The handle is taken before the result is checked, so anything FreeXL opened is closed on
    // every path.
    book.handle.reset(raw);
    // FreeXL reports success with no workbook when its second pass over the records fails.
    if (opened != FREEXL_OK || !raw)
        throw SheetError(unreadable(file, QStringLiteral("o arquivo não é uma planilha do Excel (xls) ou está danificado.")));
    unsigned int count = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        throw SheetError(unreadable(file, QStringLiteral("a pasta de trabalho está danificada.")));
    // The sheet index handed to FreeXL is an unsigned short, hence the cap at 65536 names.
    for (unsigned int i = 0; i < count && i < 65536; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(raw, (unsigned short)i, &name) != FREEXL_OK || !name)
            throw SheetError(unreadable(file, QStringLiteral("a pasta de trabalho está danificada.")));
        book.names << QString::fromUtf8(name);
    }
}

Worksheet readXlsSheet(const QByteArray &bytes, const QString &file, const QString &sheetName)
{
    XlsWorkbook book;
    openXls(book, bytes, file);
    const QStringList &names = book.names;
    const void *raw = book.handle.get();
    const int index = int(names.indexOf(sheetName));
    if (index < 0)
        throw SheetError(QStringLiteral("A planilha \"") + sheetName + QStringLiteral("\" não existe em ") + file
            + QStringLiteral(". Planilhas do arquivo: ") + names.join(QStringLiteral(", ")) + u'.');
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(raw, (unsigned short)index) != FREEXL_OK
        || freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK)
        throw SheetError(unreadable(file, QStringLiteral("a planilha está danificada.")));
    Worksheet sheet;
    sheet.name = sheetName;
    // FreeXL counts rows and columns from 0 while Worksheet counts from 1, so both are shifted by
    // one. Rows stop at the grid limit.
    for (unsigned int r = 0; r < rows && r < unsigned(kMaxRows); ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(raw, r, c, &cell) != FREEXL_OK)
                throw SheetError(unreadable(file, QStringLiteral("a planilha está danificada.")));
            QString text;
            switch (cell.type) {
            case FREEXL_CELL_INT:
                text = QString::number(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = plainNumber(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                // Dates and times arrive from FreeXL as text and are kept as written. A null text
                // leaves the cell empty.
                text = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
                break;
            default:
                break;
            }
            if (!text.isEmpty())
                sheet.setText(int(r) + 1, int(c) + 1, text);
        }
    }
    return sheet;
}

bool isZip(const QByteArray &head)
{
    // A zip starts with a local file header or, when the archive is empty, with the
    // end-of-directory record.
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}

bool isOle2(const QByteArray &head)
{
    return head.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SheetError(unreadable(path, fileErrorReason(f.errorString())));
    // The size is checked before reading, so a file over the cap is refused without being loaded.
    if (f.size() > kMaxFileBytes)
        throw SheetError(unreadable(path, QStringLiteral("o arquivo é grande demais.")));
    return f.readAll();
}

} // namespace

// Letters form a base-26 column with no zero digit: "A" is 1, "Z" is 26, "AA" is 27, and "XFD" is
// 16384, the largest accepted. Digits give the row, from 1 to 1048576. Input is trimmed and
// uppercased. An address without letters or digits, or with row 0, fails, and `row` and `column`
// are then left as they were.
bool parseCellAddress(const QString &address, int &row, int &column)
{
    int i = 0;
    int c = 0;
    const QString a = address.trimmed().toUpper();
    while (i < a.size() && a.at(i) >= u'A' && a.at(i) <= u'Z') {
        c = c * 26 + (a.at(i).unicode() - 'A' + 1);
        // The cap is checked after each letter, so a long run of letters cannot overflow.
        if (c > kMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == a.size())
        return false;
    qint64 r = 0;
    for (; i < a.size(); ++i) {
        if (!a.at(i).isDigit())
            return false;
        r = r * 10 + a.at(i).digitValue();
        if (r > kMaxRows)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r);
    column = c;
    return true;
}

QString Worksheet::text(const QString &address) const
{
    int row = 0;
    int column = 0;
    if (!parseCellAddress(address, row, column))
        throw std::invalid_argument("not a cell address: " + address.toStdString());
    return text(row, column);
}

QString Worksheet::text(int row, int column) const
{
    // A cell never set reads as an empty string.
    return m_cells.value(cellKey(row, column));
}

void Worksheet::setText(int row, int column, const QString &text)
{
    m_cells.insert(cellKey(row, column), text);
}

QStringList SheetReader::sheetNames(const QString &path)
{
    const QByteArray bytes = readFile(path);
    // Only the workbook's sheet list is read, through the same signature test as readSheet.
    if (isZip(bytes.left(8))) {
        XlsxPackage pkg(bytes, path);
        QStringList names;
        for (const XlsxSheetRef &s : xlsxSheets(pkg, path))
            names << s.name;
        return names;
    }
    if (!isOle2(bytes.left(8)))
        throw SheetError(unreadable(path, QStringLiteral("o arquivo não é uma planilha do Excel.")));
    XlsWorkbook book;
    openXls(book, bytes, path);
    return book.names;
}

Worksheet SheetReader::readSheet(const QString &path, const QString &sheetName)
{
    const QByteArray bytes = readFile(path);
    const QByteArray head = bytes.left(8);
    if (isZip(head))
        return readXlsxSheet(bytes, path, sheetName);
    if (isOle2(head))
        return readXlsSheet(bytes, path, sheetName);
    throw SheetError(unreadable(path, QStringLiteral("o arquivo não é uma planilha do Excel.")));
}

Worksheet SheetReader::readSheetFromBytes(const QByteArray &bytes, const QString &sheetName, const QString &kindHint)
{
    // This label stands for the file in error messages when the bytes have no path.
    const QString file = kindHint.isEmpty() ? QStringLiteral("(memória)") : kindHint;
    const QByteArray head = bytes.left(8);
    if (isZip(head))
        return readXlsxSheet(bytes, file, sheetName);
    if (isOle2(head))
        return readXlsSheet(bytes, file, sheetName);
    throw SheetError(unreadable(file, QStringLiteral("o arquivo não é uma planilha do Excel.")));
}

} // namespace vqt

#include "platform/sheet/sheet_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

namespace vqt {
namespace {

// A workbook like the court's: a cover sheet, then the accented data sheet. With
// `inlineStrings` libxlsxwriter writes every text inline instead of in the shared table.
QString writeWorkbook(const QString &path, bool inlineStrings)
{
    lxw_workbook_options options {};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *book = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet *cover = workbook_add_worksheet(book, "Capa");
    worksheet_write_string(cover, 0, 0, "Ementário", nullptr);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "NOVO EMENTÁRIO 2021");
    worksheet_write_string(sheet, 0, 0, "CLASSIFICAÇÃO", nullptr);
    worksheet_write_number(sheet, 2, 3, 1234.5, nullptr);
    worksheet_write_number(sheet, 2, 4, 0.000015, nullptr);
    worksheet_write_string(sheet, 4, 8, "X", nullptr);
    worksheet_write_string(sheet, 4, 9, " 1.1.1.2.50.0.1.00.99 ", nullptr);
    worksheet_write_string(sheet, 4, 10, "IPTU - Principal", nullptr);
    worksheet_write_number(sheet, 5, 8, 1, nullptr);
    worksheet_write_number(sheet, 5, 9, 1113, nullptr);
    worksheet_write_string(sheet, 5, 10, "ISS", nullptr);
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return path;
}

class SheetReaderTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }
};

TEST_F(SheetReaderTest, ReadsCellsOfANamedSheetFromSharedAndInlineStrings)
{
    for (const bool inlineStrings : { false, true }) {
        const QString path = writeWorkbook(file(inlineStrings ? "inline.xlsx" : "shared.xlsx"), inlineStrings);
        EXPECT_EQ(SheetReader::sheetNames(path), QStringList({ QStringLiteral("Capa"), QStringLiteral("NOVO EMENTÁRIO 2021") }));
        const Worksheet s = SheetReader::readSheet(path, QStringLiteral("NOVO EMENTÁRIO 2021"));
        EXPECT_EQ(s.text(QStringLiteral("A1")), QStringLiteral("CLASSIFICAÇÃO")) << inlineStrings;
        EXPECT_EQ(s.text(QStringLiteral("J5")), QStringLiteral(" 1.1.1.2.50.0.1.00.99 "));
        EXPECT_EQ(s.text(QStringLiteral("K5")), QStringLiteral("IPTU - Principal"));
        EXPECT_EQ(s.text(QStringLiteral("J6")), QStringLiteral("1113"));
        EXPECT_EQ(s.text(QStringLiteral("D3")), QStringLiteral("1234.5"));
        EXPECT_EQ(s.text(QStringLiteral("E3")), QStringLiteral("0.000015")); // never "1.5E-05"
        EXPECT_EQ(s.text(QStringLiteral("I7")), QString());
        EXPECT_EQ(s.text(6, 9), QStringLiteral("1"));
    }
}

TEST_F(SheetReaderTest, ReadsAnXlsWorkbook)
{
    // The workbook python3-xlwt wrote (tests/data/sheet/make_xls.py), from the test's resources.
    const QString path = file("classificacao_receita.xls");
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sheet/classificacao_receita.xls"), path));
    const Worksheet s = SheetReader::readSheet(path, QStringLiteral("NOVO EMENTÁRIO 2021"));
    EXPECT_EQ(s.text(QStringLiteral("I5")), QStringLiteral("X"));
    EXPECT_EQ(s.text(QStringLiteral("J6")), QStringLiteral("1.1.1.3.05.0.1.00.99.01"));
    EXPECT_EQ(s.text(QStringLiteral("K5")), QStringLiteral("IPTU - Principal"));
    EXPECT_EQ(s.text(QStringLiteral("J7")), QStringLiteral("1113"));
    EXPECT_EQ(s.text(QStringLiteral("D3")), QStringLiteral("0.5"));
    EXPECT_EQ(s.text(QStringLiteral("I8")), QString());
    EXPECT_EQ(SheetReader::sheetNames(path).size(), 2);
}

TEST_F(SheetReaderTest, BadFilesGiveAClearError)
{
    const QString good = writeWorkbook(file("good.xlsx"), false);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();

    struct Case
    {
        const char *name;
        QByteArray content;
        const char *sheet;
        const char *expected; // part of the message
    };
    QByteArray damaged = bytes;
    damaged.truncate(bytes.size() / 2);
    const Case cases[] = {
        { "not a zip", QByteArray("just some text, no spreadsheet"), "NOVO EMENTÁRIO 2021", "não é uma planilha do Excel" },
        { "truncated zip", damaged, "NOVO EMENTÁRIO 2021", "Não foi possível ler a planilha" },
        { "missing sheet", bytes, "NOVO EMENTÁRIO 2022", "A planilha \"NOVO EMENTÁRIO 2022\" não existe" },
        { "empty file", QByteArray(), "NOVO EMENTÁRIO 2021", "não é uma planilha do Excel" },
    };
    for (const Case &c : cases) {
        const QString path = file(QString::fromLatin1(c.name) + QStringLiteral(".xlsx"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        try {
            SheetReader::readSheet(path, QString::fromUtf8(c.sheet));
            ADD_FAILURE() << c.name << ": read";
        } catch (const SheetError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << c.name << ": " << e.message().toStdString();
        }
    }
}

// Copies `from` to `to`, replacing (or adding) one part with `content`; a null content
// deletes the part.
void rewritePart(const QString &from, const QString &to, const char *part, const QByteArray &content)
{
    ASSERT_TRUE(QFile::copy(from, to));
    int error = 0;
    zip_t *z = zip_open(to.toUtf8().constData(), 0, &error);
    ASSERT_NE(z, nullptr);
    const zip_int64_t index = zip_name_locate(z, part, 0);
    if (content.isNull()) {
        ASSERT_GE(index, 0);
        zip_delete(z, zip_uint64_t(index));
    } else {
        // libzip keeps the buffer until zip_close.
        static QList<QByteArray> keep;
        keep << content;
        zip_source_t *src = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        ASSERT_GE(zip_file_add(z, part, src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST_F(SheetReaderTest, DamagedPartsOfAWorkbookAreRefused)
{
    const QString good = writeWorkbook(file("good.xlsx"), false);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Read the data sheet's part as written, then cut it in the middle of a cell.
    QByteArray sheetXml;
    {
        int error = 0;
        zip_t *z = zip_open(good.toUtf8().constData(), ZIP_RDONLY, &error);
        ASSERT_NE(z, nullptr);
        zip_stat_t st;
        ASSERT_EQ(zip_stat(z, "xl/worksheets/sheet2.xml", 0, &st), 0);
        sheetXml.resize(qsizetype(st.size));
        zip_file_t *f = zip_fopen(z, "xl/worksheets/sheet2.xml", 0);
        zip_fread(f, sheetXml.data(), st.size);
        zip_fclose(f);
        zip_discard(z);
    }
    rewritePart(good, file("truncated.xlsx"), "xl/worksheets/sheet2.xml", sheetXml.left(sheetXml.indexOf("<c r=\"K5\"") + 8));
    rewritePart(good, file("nobook.xlsx"), "xl/workbook.xml", QByteArray());
    rewritePart(good, file("badindex.xlsx"), "xl/sharedStrings.xml",
        QByteArray("<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>a</t></si></sst>"));
    struct Case
    {
        const char *file;
        const char *expected;
    };
    const Case cases[] = {
        { "truncated.xlsx", "xl/worksheets/sheet2.xml está danificada" },
        { "nobook.xlsx", "não contém uma pasta de trabalho" },
        { "badindex.xlsx", "aponta para um texto que não existe" },
    };
    for (const Case &c : cases) {
        try {
            SheetReader::readSheet(file(QString::fromLatin1(c.file)), QStringLiteral("NOVO EMENTÁRIO 2021"));
            ADD_FAILURE() << c.file << ": read";
        } catch (const SheetError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << c.file << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.file))) << c.file;
        }
    }
    // The same through the bytes entry point (the fuzz target's).
    EXPECT_NO_THROW(SheetReader::readSheetFromBytes(bytes, QStringLiteral("NOVO EMENTÁRIO 2021")));
    const QByteArray ole = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0');
    EXPECT_THROW(SheetReader::readSheetFromBytes(ole, QStringLiteral("a")), SheetError);
}

// The .xls's directory entry of its workbook stream says how many bytes its name takes; the
// name field holds 64. A larger size, as a damaged file has, is refused with the entry's
// position before the .xls library reads it (that library reads as many bytes as the size
// says, past its own buffer); 64 itself still reads.
TEST_F(SheetReaderTest, XlsDirectoryEntryWithANameBeyondItsFieldIsRefused)
{
    QFile resource(QStringLiteral(":/sheet/classificacao_receita.xls"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray good = resource.readAll();
    const QByteArray workbookName = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0\0\0", 18);
    const qsizetype entry = good.indexOf(workbookName);
    ASSERT_GT(entry, 0);
    ASSERT_EQ(quint8(good.at(entry + 64)), 18); // the size as written
    const auto withNameSize = [&](quint16 size) {
        QByteArray bytes = good;
        bytes[entry + 64] = char(size & 0xFF);
        bytes[entry + 65] = char(size >> 8);
        return bytes;
    };

    const QString sheet = QStringLiteral("NOVO EMENTÁRIO 2021");
    EXPECT_EQ(SheetReader::readSheetFromBytes(withNameSize(64), sheet).text(QStringLiteral("K5")),
        QStringLiteral("IPTU - Principal"));
    const QString expected = QStringLiteral("Não foi possível ler a planilha %1: o diretório do arquivo está danificado: "
        "a entrada 1 (posição %2) declara um nome de %3 bytes, mais que os 64 do campo.");
    for (const quint16 size : { quint16(66), quint16(65535) }) {
        const QString path = file(QStringLiteral("danificada_%1.xls").arg(size));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(withNameSize(size));
        out.close();
        const QString message = expected.arg(path).arg(entry).arg(size);
        for (const bool namesOnly : { false, true }) {
            try {
                if (namesOnly)
                    SheetReader::sheetNames(path);
                else
                    SheetReader::readSheet(path, sheet);
                ADD_FAILURE() << size << ": read";
            } catch (const SheetError &e) {
                EXPECT_EQ(e.message(), message) << namesOnly;
            }
        }
    }
}

// The file offsets of the workbook stream's records of one type in the checked-in .xls,
// whose stream lies in consecutive sectors from the first (offset 512).
QList<qsizetype> xlsRecords(const QByteArray &bytes, quint16 type)
{
    QList<qsizetype> found;
    for (qsizetype at = 512; at + 4 <= 512 + 4096;) {
        const quint16 t = quint8(bytes.at(at)) | quint16(quint8(bytes.at(at + 1))) << 8;
        const quint16 size = quint8(bytes.at(at + 2)) | quint16(quint8(bytes.at(at + 3))) << 8;
        if (t == 0 && size == 0)
            break;
        if (t == type)
            found << at;
        at += 4 + size;
    }
    return found;
}

// Records the .xls library would mis-handle are refused naming the sheets or the record's
// position. It keeps one cell array per sheet, made when it meets the sheet's DIMENSION
// record; for a sheet without one it makes the array afterwards, but for the sheet read
// last, whose cells it drops (a second DIMENSION drops the first array the same way). And it
// takes a text's length from the record without regard to the record's size, and loses the
// text a cell held when a second record gives that cell a value (or that a LABEL outside
// its sheet made). A last sheet without DIMENSION is read as before.
TEST_F(SheetReaderTest, XlsRecordsTheLibraryWouldMishandleAreRefused)
{
    QFile resource(QStringLiteral(":/sheet/classificacao_receita.xls"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray good = resource.readAll();
    const QList<qsizetype> dimensions = xlsRecords(good, 0x0200); // "Capa", then the data sheet
    ASSERT_EQ(dimensions.size(), 2);
    const QList<qsizetype> formats = xlsRecords(good, 0x041E);
    ASSERT_EQ(formats.size(), 1);
    QByteArray longFormat = good; // its text "General" said to be 65528 characters long
    longFormat[formats.at(0) + 6] = char(0xF8);
    longFormat[formats.at(0) + 7] = char(0xFF);
    const auto put16 = [](QByteArray &bytes, qsizetype at, quint16 value) {
        bytes[at] = char(value & 0xFF);
        bytes[at + 1] = char(value >> 8);
    };
    // The data sheet's J7 is a number in cell format 17; with that format showing dates the
    // library holds the cell as a text of its own, and a second record for J7 (K7's text
    // record made a number for J7) loses it.
    const QList<qsizetype> xfs = xlsRecords(good, 0x00E0);
    const QList<qsizetype> sharedTexts = xlsRecords(good, 0x00FD); // Capa's A1, then the data sheet's
    ASSERT_GT(xfs.size(), 17);
    ASSERT_GT(sharedTexts.size(), 9);
    const qsizetype k7 = sharedTexts.at(9);
    ASSERT_EQ(good.mid(k7 + 4, 4), QByteArray::fromHex("06000a00")); // row 7, column K
    QByteArray twiceJ7 = good;
    put16(twiceJ7, xfs.at(17) + 4 + 2, 14); // a built-in date format
    put16(twiceJ7, k7, 0x027E);             // an RK number record
    put16(twiceJ7, k7 + 4 + 2, 9);          // for column J
    put16(twiceJ7, k7 + 4 + 4, 17);
    // Capa's A1 made a text of its own said to be 65535 two-byte characters long.
    QByteArray longLabel = good;
    put16(longLabel, sharedTexts.at(0), 0x0204);
    put16(longLabel, sharedTexts.at(0) + 4 + 6, 0xFFFF);
    longLabel[sharedTexts.at(0) + 4 + 8] = char(0x01);
    // The same record made the one-character text "X" for A6, outside Capa's one cell: the
    // library makes the text, then refuses the cell and loses it.
    QByteArray labelOutside = good;
    put16(labelOutside, sharedTexts.at(0), 0x0204);
    put16(labelOutside, sharedTexts.at(0) + 4, 5);
    put16(labelOutside, sharedTexts.at(0) + 4 + 6, 1);
    labelOutside[sharedTexts.at(0) + 4 + 8] = char(0x00);
    labelOutside[sharedTexts.at(0) + 4 + 9] = 'X';
    const auto withType = [&](qsizetype at, quint16 type) {
        QByteArray bytes = good;
        bytes[at] = char(type & 0xFF);
        bytes[at + 1] = char(type >> 8);
        return bytes;
    };
    const quint16 ignored = 0x0800; // a record type the library skips
    const qsizetype afterData = dimensions.at(1) + 4 + 14; // the record after the data sheet's DIMENSION

    const QString sheet = QStringLiteral("NOVO EMENTÁRIO 2021");
    const Worksheet last = SheetReader::readSheetFromBytes(withType(dimensions.at(1), ignored), sheet);
    EXPECT_EQ(last.text(QStringLiteral("K5")), QStringLiteral("IPTU - Principal"));
    EXPECT_EQ(last.text(QStringLiteral("J7")), QStringLiteral("1113"));

    struct Case
    {
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        { withType(dimensions.at(0), ignored),
            QStringLiteral("a planilha \"Capa\" não declara suas dimensões (registro DIMENSION), e as células da "
                "planilha \"NOVO EMENTÁRIO 2021\" se perderiam.") },
        { withType(afterData, 0x0200),
            QStringLiteral("a planilha \"NOVO EMENTÁRIO 2021\" declara suas dimensões mais de uma vez (registro "
                "DIMENSION na posição %1).").arg(afterData - 512) },
        { longFormat,
            QStringLiteral("o texto do formato (FORMAT) do registro na posição %1 passa do fim do registro (12 bytes).")
                .arg(formats.at(0) - 512) },
        { longLabel,
            QStringLiteral("o texto da célula (LABEL) do registro na posição %1 passa do fim do registro (10 bytes).")
                .arg(sharedTexts.at(0) - 512) },
        { labelOutside,
            QStringLiteral("o texto da célula A6 (LABEL) do registro na posição %1 fica fora das dimensões da planilha "
                "\"Capa\".").arg(sharedTexts.at(0) - 512) },
        { twiceJ7,
            QStringLiteral("a célula J7 da planilha \"NOVO EMENTÁRIO 2021\" aparece mais de uma vez (registro na "
                "posição %1).").arg(k7 - 512) },
    };
    for (const Case &c : cases) {
        try {
            SheetReader::readSheetFromBytes(c.bytes, sheet, QStringLiteral("danificada.xls"));
            ADD_FAILURE() << c.expected.toStdString() << ": read";
        } catch (const SheetError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível ler a planilha danificada.xls: ") + c.expected);
        }
    }
}

TEST(CellAddress, ParsesAddressesAndRefusesOthers)
{
    int row = 0;
    int column = 0;
    EXPECT_TRUE(parseCellAddress(QStringLiteral("J5"), row, column));
    EXPECT_EQ(row, 5);
    EXPECT_EQ(column, 10);
    EXPECT_TRUE(parseCellAddress(QStringLiteral("AA10"), row, column));
    EXPECT_EQ(column, 27);
    for (const char *bad : { "", "5", "J", "J0", "J-1", "ZZZZ1", "J99999999" })
        EXPECT_FALSE(parseCellAddress(QString::fromLatin1(bad), row, column)) << bad;
}

} // namespace
} // namespace vqt

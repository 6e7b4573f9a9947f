#include "platform/sheet/sheet_reader.h"
#include "platform/sheet/sheet_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// What the writer saves reads back through the reader: texts with line breaks and leading
// zeros, numbers, the sheet's name; an earlier file is replaced and no temporary is left.
TEST(SheetWriter, SavedWorkbookReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Planilha.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    SheetWriter sheet(QStringLiteral("LICITAÇÕES: 2021/22"));
    sheet.setText(1, 1, QStringLiteral("Nº DO PROCESSO \r\nADMINISTRATIVO"));
    sheet.setBold(1, 1);
    sheet.setText(2, 1, QStringLiteral("00099"), SheetWriter::AsText);
    sheet.setNumber(2, 2, 1234.5);
    sheet.setText(3, 3, QStringLiteral("tab\there, bell\x07 gone?"));
    sheet.fitColumns();
    QString error;
    ASSERT_TRUE(sheet.save(path, &error)) << error.toStdString();

    // A name a workbook refuses loses its forbidden characters.
    const QStringList names = SheetReader::sheetNames(path);
    ASSERT_EQ(names.size(), 1);
    EXPECT_FALSE(names.first().contains(u'/'));
    EXPECT_FALSE(names.first().contains(u':'));
    const Worksheet read = SheetReader::readSheet(path, names.first());
    EXPECT_EQ(read.text(1, 1), "Nº DO PROCESSO \r\nADMINISTRATIVO");
    EXPECT_EQ(read.text(2, 1), "00099");
    EXPECT_EQ(read.text(2, 2), "1234.5");
    EXPECT_EQ(read.text(3, 3), sheet.text(3, 3));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "Planilha.xlsx" }));
}

TEST(SheetWriter, FailedSaveKeepsWhatWasThere)
{
    QTemporaryDir dir;
    SheetWriter sheet;
    sheet.setText(1, 1, QStringLiteral("x"));
    QString error;
    EXPECT_FALSE(sheet.save(dir.filePath("missing/Planilha.xlsx"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("a pasta não existe."))) << error.toStdString();

    // The name is taken by a folder: the rename fails, the folder stays, no temporary is left.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Planilha.xlsx/kept"));
    EXPECT_FALSE(sheet.save(dir.filePath("Planilha.xlsx"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Não foi possível gravar a planilha"))) << error.toStdString();
    EXPECT_TRUE(QDir(dir.filePath("Planilha.xlsx/kept")).exists());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A workbook is not left private: a new one gets the mode any other new output gets (a
// plain file made beside it), one that replaces a file keeps that file's mode.
TEST(SheetWriter, WorkbookGetsTheUsualPermissions)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Owner, group and others; the "user" bits depend on who runs the test.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    const QFile::Permissions usual = QFileInfo(plain.fileName()).permissions() & modeBits;
    const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;

    const struct
    {
        const char *name;
        bool replaces;
        QFile::Permissions expected;
    } cases[] = { { "Nova.xlsx", false, usual }, { "Antiga.xlsx", true, kept } };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const QString path = dir.filePath(QString::fromLatin1(k.name));
        if (k.replaces) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        SheetWriter sheet;
        sheet.setText(1, 1, QStringLiteral("x"));
        QString error;
        ASSERT_TRUE(sheet.save(path, &error)) << error.toStdString();
        EXPECT_EQ(QFileInfo(path).permissions() & modeBits, k.expected);
        EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFile::ReadGroup));
    }
}

} // namespace
} // namespace vqt

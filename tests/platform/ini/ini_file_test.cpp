/*
 * Tests IniFile against files written into a temporary folder that belongs to the fixture. Reads
 * ignore case in section and key names, trim blanks around names and values, and strip one pair of
 * surrounding quotes. They also keep the first of duplicate keys and treat a semicolon inside a
 * value as part of the value. Writes edit the file in place: lines that are not changed stay byte
 * for byte, changed lines end in CRLF, and each accented character takes one byte. Writes that
 * would break the line structure are refused, and changes made through one object are seen by
 * another on the same path.
 */
#include "platform/ini/ini_file.h"
#include "platform/ini/ini_file_error.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vqt::IniFile;

class IniFileTest : public testing::Test
{
protected:
    // Every path points inside dir, which is removed along with the fixture, so tests never share
    // files.
    QString pathOf(const QString &name) const { return dir.filePath(name); }

    // Writes the raw bytes with no line-ending conversion, so the test controls the exact content;
    // every call here uses the default name.
    QString writeFile(const QByteArray &bytes, const QString &name = QStringLiteral("ZOLT.INI")) const
    {
        QFile f(pathOf(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Returns the full path; the QFile flushes and closes when f leaves scope.
        return f.fileName();
    }

    QByteArray bytesOf(const QString &path) const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
};

// A file as the family's Windows programs leave it: LF and CRLF mixed in, a comment,
// blanks around names and values, a quoted value, a duplicate key.
const QByteArray kShared = "; configura\xE7\xE3o da fam\xEDlia\r\n"
                           "[ZOLT]\r\n"
                           "Ano=2019\r\n"
                           "  Caminho_Base_Dados =  C:\\ZOLT_8\\DADOS\\  \n"
                           "Servidor=\r\n"
                           "Titulo=\"  entre aspas  \"\r\n"
                           "ano=1999\r\n"
                           "\r\n"
                           "[Outro M\xD3"
                           "DULO]\r\n"
                           "Chave=valor ; n\xE3o \xE9 coment\xE1rio\r\n"
                           "linha sem igual\r\n";

TEST_F(IniFileTest, ReadsLikeTheWindowsProfileFunctions)
{
    const IniFile ini(writeFile(kShared));
    // The key matches regardless of case, and of Ano=2019 and ano=1999 the first one wins.
    EXPECT_EQ(ini.readString("zolt", "ANO"), "2019"); // first of duplicates
    // Blanks around both the name and the value are trimmed, while the backslashes inside stay as
    // written.
    EXPECT_EQ(ini.readString("ZOLT", "caminho_base_dados"), "C:\\ZOLT_8\\DADOS\\");
    // An empty value that is present in the file reads as empty, not as the default.
    EXPECT_EQ(ini.readString("ZOLT", "Servidor", "padrão"), "");
    // The quotes are removed and the blanks inside them are kept.
    EXPECT_EQ(ini.readString("ZOLT", "Titulo"), "  entre aspas  ");
    EXPECT_EQ(ini.readString("ZOLT", "DLL", "padrão"), "padrão");
    // The semicolon after the value is part of it, not a comment; the accented bytes come back as
    // the accented text.
    EXPECT_EQ(ini.readString("outro módulo", "chave"), QString::fromUtf8("valor ; não é comentário"));
    EXPECT_EQ(ini.readInteger("ZOLT", "Ano", 0), 2019);
    // A value that is not a number gives the default.
    EXPECT_EQ(ini.readInteger("ZOLT", "Caminho_Base_Dados", -1), -1);
    EXPECT_TRUE(ini.sectionExists("Zolt"));
    EXPECT_FALSE(ini.sectionExists("PRAX2019"));
    EXPECT_TRUE(ini.valueExists("ZOLT", "SERVIDOR"));
    // A line without an equals sign is not a key.
    EXPECT_FALSE(ini.valueExists("ZOLT", "linha sem igual"));
    EXPECT_FALSE(ini.valueExists("Outro MÓDULO", "linha sem igual"));
    EXPECT_EQ(ini.sections(), QStringList({ "ZOLT", QString::fromUtf8("Outro MÓDULO") }));
    // Keys keep their spelling from the file, and the duplicate ano is listed only once as Ano.
    EXPECT_EQ(ini.keys("zolt"), QStringList({ "Ano", "Caminho_Base_Dados", "Servidor", "Titulo" }));
}

TEST_F(IniFileTest, PathsAndAccentsSurviveARoundTripByteExact)
{
    // The file does not exist yet, so the first write creates it.
    IniFile ini(pathOf("novo.ini"));
    EXPECT_FALSE(ini.sectionExists("ZOLT"));
    ini.writeString("ZOLT", "Caminho_Base_Dados", "C:\\ZOLT_8\\DADOS\\");
    ini.writeString("ZOLT", "Cidade", QString::fromUtf8("São Paulo"));
    ini.writeString("PRAX2019 12345678000199", "Caminho", "\\\\srv\\prax dir\\Prax.mdb");
    // Each line ends in CRLF, and the accented character is written as a single byte.
    EXPECT_EQ(bytesOf(ini.path()),
        QByteArray("[ZOLT]\r\n"
                   "Caminho_Base_Dados=C:\\ZOLT_8\\DADOS\\\r\n"
                   "Cidade=S\xE3o Paulo\r\n"
                   "[PRAX2019 12345678000199]\r\n"
                   "Caminho=\\\\srv\\prax dir\\Prax.mdb\r\n"));
    const IniFile again(ini.path());
    EXPECT_EQ(again.readString("zolt", "CAMINHO_BASE_DADOS"), "C:\\ZOLT_8\\DADOS\\");
    EXPECT_EQ(again.readString("ZOLT", "Cidade"), QString::fromUtf8("São Paulo"));
    EXPECT_EQ(again.readString("prax2019 12345678000199", "caminho"), "\\\\srv\\prax dir\\Prax.mdb");
}

TEST_F(IniFileTest, RewritingKeepsEveryLineItDoesNotChange)
{
    IniFile ini(writeFile(kShared));
    ini.writeString("zolt", "ANO", "2020"); // keeps the key's spelling, replaces the value
    ini.writeString("ZOLT", "DLL", "fbclient.dll"); // after the last line of the section
    // A new section is appended at the end of the file.
    ini.writeInteger("Novo", "N", 7);
    ini.deleteKey("ZOLT", "Titulo");
    // The LF-only line comes back with CRLF. The comment, the blanks, the empty line and the
    // keyless line stay, and the second ano line is kept although only the first was replaced.
    EXPECT_EQ(bytesOf(ini.path()),
        QByteArray("; configura\xE7\xE3o da fam\xEDlia\r\n"
                   "[ZOLT]\r\n"
                   "Ano=2020\r\n"
                   "  Caminho_Base_Dados =  C:\\ZOLT_8\\DADOS\\  \r\n"
                   "Servidor=\r\n"
                   "ano=1999\r\n"
                   "DLL=fbclient.dll\r\n"
                   "\r\n"
                   "[Outro M\xD3"
                   "DULO]\r\n"
                   "Chave=valor ; n\xE3o \xE9 coment\xE1rio\r\n"
                   "linha sem igual\r\n"
                   "[Novo]\r\n"
                   "N=7\r\n"));
    // Section names match regardless of case, including the accented letter, and erasing a section
    // that does not exist is not an error.
    ini.eraseSection("outro módulo");
    ini.eraseSection("não existe");
    EXPECT_EQ(ini.sections(), QStringList({ "ZOLT", "Novo" }));
    EXPECT_EQ(ini.readInteger("novo", "n", 0), 7);
}

TEST_F(IniFileTest, SeesChangesMadeThroughAnotherObject)
{
    const IniFile reader(pathOf("a.ini"));
    IniFile writer(pathOf("a.ini"));
    EXPECT_FALSE(reader.valueExists("S", "K"));
    // writeBool stores 1, as the string read below confirms.
    writer.writeBool("S", "K", true);
    EXPECT_TRUE(reader.readBool("S", "K", false));
    EXPECT_EQ(reader.readString("S", "K"), "1");
}

TEST_F(IniFileTest, IntegersReadLikeTIniFile)
{
    // A has blanks that are trimmed, giving 42. B uses a leading dollar sign for hex, giving 31,
    // and C uses 0x for hex, giving 16. E holds a comma, so it is not a number and gives the
    // default 9.
    const IniFile ini(writeFile("[S]\r\nA= 42 \r\nB=$1F\r\nC=0x10\r\nD=-3\r\nE=4,5\r\nF=0\r\n"));
    EXPECT_EQ(ini.readInteger("S", "A", 0), 42);
    EXPECT_EQ(ini.readInteger("S", "B", 0), 31);
    EXPECT_EQ(ini.readInteger("S", "C", 0), 16);
    EXPECT_EQ(ini.readInteger("S", "D", 0), -3);
    EXPECT_EQ(ini.readInteger("S", "E", 9), 9);
    // 0 reads as false, and a missing key returns the default.
    EXPECT_FALSE(ini.readBool("S", "F", true));
    EXPECT_TRUE(ini.readBool("S", "X", true));
}

TEST_F(IniFileTest, RefusesWritesThatWouldBreakTheFileAndLeavesItUntouched)
{
    const QString path = writeFile(kShared);
    IniFile ini(path);
    // A line break in the value would let it start a new section.
    EXPECT_THROW(ini.writeString("ZOLT", "Ano", "2019\r\n[Injetada]"), vqt::IniFileError);
    // An equals sign in the key, a bracket in the section name and a key made only of blanks are
    // also refused.
    EXPECT_THROW(ini.writeString("ZOLT", "a=b", "x"), vqt::IniFileError);
    EXPECT_THROW(ini.writeString("ZO]LT", "a", "x"), vqt::IniFileError);
    EXPECT_THROW(ini.writeString("ZOLT", " ", "x"), vqt::IniFileError);
    // Each refusal throws before the file is touched, so its bytes still equal kShared.
    EXPECT_EQ(bytesOf(path), kShared);

    // The folder does not exist and is not created, so the write fails with the path in the
    // message.
    IniFile nowhere(pathOf("sem/pasta/x.ini"));
    try {
        nowhere.writeString("S", "K", "V");
        ADD_FAILURE() << "a write into a missing folder must fail";
    } catch (const vqt::IniFileError &e) {
        EXPECT_TRUE(e.message().contains("sem/pasta/x.ini")) << e.what();
    }
}

} // namespace

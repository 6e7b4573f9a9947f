/*
 * Tests the XML lists that the RGF annex 1 state layouts keep in the database. The default PI list
 * is created, loaded into a MemTable, edited and saved back, and a second creation must keep the
 * saved bindings. A file found at a filesystem path is imported once and renamed aside. A load
 * without a previous connection fails, and an over-long name is refused. Each test ends by
 * checking that no transaction is left open.
 */
#include "rgf1_fixture.h"

#include "annexes/rgf/anexo01/rgf1_stored_lists.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Rgf1Fixture;

// SEQ, DESCRICAO and CONTAS of every row of a list.
QStringList storedListRows(MemTable &t)
{
    QStringList out;
    // The loop leaves the cursor at eof, so a caller that edits the table afterwards must call
    // first() again, as the first test does before edit().
    for (t.first(); !t.eof(); t.next())
        out << QStringList { t.fieldByName("SEQ").asString(), t.fieldByName("DESCRICAO").asString(),
                   t.fieldByName("CONTAS").asString() }
                   .join(u'|');
    return out;
}

TEST(Rgf1StoredLists, TheDefaultPiListIsCreatedOnceSavedAndLoadedBack)
{
    Rgf1Fixture f(2022, false);
    auto annex = f.annex();
    Rgf1StoredLists &lists = annex->storedLists();
    EXPECT_FALSE(annex->EXISTE_XML_DB("DESPSA_PESSOAL_PI.XML"));

    ASSERT_TRUE(annex->CRIA_XML_PI());
    // The lookups before and after creation use different letter case, so the name lookup is
    // expected to ignore case.
    EXPECT_TRUE(annex->EXISTE_XML_DB("despsa_pessoal_pi.xml"));
    EXPECT_EQ(storedListRows(lists.cdsArquivo), QStringList { "1|Receitas PSF e PACS|" });
    // Widths 80 and 255 match the layout that the exported table in the second test declares.
    EXPECT_EQ(lists.cdsArquivo.fieldDefs().at(1).size, 80);
    EXPECT_EQ(lists.cdsArquivo.fieldDefs().at(2).size, 255);

    // The user's bindings are saved; a second creation keeps them.
    MemTable loaded("cdsArquivo");
    ASSERT_TRUE(lists.CARREGA_XML_DB(loaded, "DESPSA_PESSOAL_PI.XML", false));
    EXPECT_EQ(storedListRows(loaded), QStringList { "1|Receitas PSF e PACS|" });
    loaded.first();
    loaded.edit();
    loaded.fieldByName("CONTAS").setAsString("800001;800002");
    loaded.post();
    // The directory part of the path is expected to be dropped, so the list is stored under its
    // file name; the count of 1 below checks that no second row appears.
    ASSERT_TRUE(annex->GRAVA_XML_DB(loaded, "C:\\ZOLT_8\\DADOS\\DESPSA_PESSOAL_PI.XML"));
    EXPECT_TRUE(annex->CRIA_XML_PI());
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM XMLFORFILES").value(0, 0).toInt(), 1);
    MemTable again("cdsArquivo");
    ASSERT_TRUE(lists.CARREGA_XML_DB(again, "DESPSA_PESSOAL_PI.XML", false));
    EXPECT_EQ(storedListRows(again), QStringList { "1|Receitas PSF e PACS|800001;800002" });
    EXPECT_FALSE(TransactionGuard::isActive(f.db.database()));
}

TEST(Rgf1StoredLists, AFileDroppedUnderThePathIsTakenOverAndAFailedStoreSaysSo)
{
    Rgf1Fixture f(2022, false);
    auto annex = f.annex();
    Rgf1StoredLists &lists = annex->storedLists();

    // A list another installation exported, lying in a folder: imported once, moved aside.
    QTemporaryDir folder;
    MemTable exported("cdsArquivo");
    exported.addField("SEQ", FieldType::Integer);
    exported.addField("DESCRICAO", FieldType::String, 80);
    exported.addField("CONTAS", FieldType::String, 255);
    exported.createDataSet();
    exported.appendRecord({ 1, "PACS", "0010001;0010002" });
    const QString path = folder.filePath("Despsa_Pessoal_RO.xml");
    exported.saveToFile(path);
    EXPECT_TRUE(annex->EXISTE_XML_DB(path));
    // Given a path, the existence check imports the file and renames it with the _IMPORTADO_
    // prefix.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(folder.filePath("_IMPORTADO_Despsa_Pessoal_RO.xml")));
    MemTable loaded("cdsArquivo");
    ASSERT_TRUE(lists.CARREGA_XML_DB(loaded, Rgf1StoredLists::RoList, false));
    EXPECT_EQ(storedListRows(loaded), QStringList { "1|PACS|0010001;0010002" });

    // Without a previous exercise's connection nothing is loaded and the table stays.
    EXPECT_FALSE(Rgf1StoredLists(f.db.connection(), nullptr).CARREGA_XML_DB(loaded, Rgf1StoredLists::RoList, true));
    EXPECT_EQ(loaded.recordCount(), 1);

    // A name the store cannot key is a failure, not a success, and stores nothing.
    EXPECT_FALSE(annex->GRAVA_XML_DB(exported, QString(101, u'A') + ".XML"));
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM XMLFORFILES").value(0, 0).toInt(), 1);
    EXPECT_FALSE(TransactionGuard::isActive(f.db.database()));
}

} // namespace
} // namespace vqt

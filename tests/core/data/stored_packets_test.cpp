// The stored-packet store (XMLFORFILES) of DM on a real exercise database.
#include "core/app_error.h"
#include "core/data/stored_packets.h"
#include "core/data/tdm.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/text/cp1252.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Each test gets its own database, with a FixtureDm built on it.
class StoredPacketsTest : public ::testing::Test
{
protected:
    void SetUp() override { dm = std::make_unique<FixtureDm>(db); }

    // A table of two accounts; the amount is exact cents.
    static void fill(MemTable &t, const QString &firstName = QString::fromUtf8("Conceição – €"))
    {
        t.addField(QStringLiteral("CODIGO"), FieldType::Integer);
        t.addField({ QStringLiteral("NOME"), FieldType::String, 40 });
        // The value is BCD with two decimals, so 0.29 is read back exactly as 29 cents through
        // asScaled(2).
        t.addField({ QStringLiteral("VALOR"), FieldType::Bcd, 15, 2 });
        t.createDataSet();
        // The default first name mixes accented letters with "–" and "€" so that the tests
        // exercise text encoding.
        t.appendRecord({ 1, firstName, 1234567.89 });
        t.appendRecord({ 2, QStringLiteral("Receita"), 0.29 });
    }

    QStringList storedNames()
    {
        QStringList names;
        // Returns the stored packet names from every XMLFORFILES row, sorted.
        for (const QVariantList &row :
            db.query(QStringLiteral("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY 1")).data())
            names << row.at(0).toString();
        return names;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // An ASSERT inside a void helper returns only from the helper, so a failed open skips the
        // write.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString dataDir() { return db.exerciseDir(db.year()); }

    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
};

TEST_F(StoredPacketsTest, KeyIsTheUpperCaseFileNameWhateverTheFolder)
{
    MemTable stored;
    fill(stored);
    stored.first();
    stored.edit();
    stored.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("alterado"));
    stored.post();
    // The folder is dropped and the name is upper-cased: "/pasta/qualquer/Bg_Anexo_12.xml" is
    // stored as "BG_ANEXO_12.XML".
    DM->SAVE_XML_DB(stored, QStringLiteral("/pasta/qualquer/Bg_Anexo_12.xml"));
    EXPECT_EQ(stored.changeCount(), 0); // the change log is merged into what was stored
    EXPECT_EQ(storedNames(), QStringList { QStringLiteral("BG_ANEXO_12.XML") });

    // A backslash path with a different case and folder finds the same packet.
    EXPECT_TRUE(DM->XML_DB_EXISTE(QStringLiteral("C:\\OUTRA\\PASTA\\bg_anexo_12.XML")));
    EXPECT_TRUE(DM->XML_DB_EXISTE(QStringLiteral("BG_ANEXO_12.XML")));
    MemTable loaded;
    DM->LOAD_XML_DB(loaded, QStringLiteral("C:\\OUTRA\\PASTA\\bg_anexo_12.XML"));
    ASSERT_EQ(loaded.recordCount(), 2);
    loaded.first();
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("alterado"));
    loaded.last();
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("VALOR")).asScaled(2), 29);
    // Only the ASCII letters are upper-cased: "ação.xml" becomes "AçãO.XML", with ç and ã left as
    // they are.
    EXPECT_EQ(StoredPackets::packetName(QString::fromUtf8("/x/ação.xml")), QString::fromUtf8("AçãO.XML"));
}

TEST_F(StoredPacketsTest, EmptyTablesStoreNothingUnlessAskedTo)
{
    MemTable full;
    fill(full);
    DM->SAVE_XML_DB(full, QStringLiteral("NOTAS.XML"));
    MemTable empty;
    empty.addField(QStringLiteral("CODIGO"), FieldType::Integer);
    empty.createDataSet();
    // Saving an empty table through SAVE_XML_DB leaves the earlier two-row packet in place.
    DM->SAVE_XML_DB(empty, QStringLiteral("NOTAS.XML"));
    MemTable loaded;
    DM->LOAD_XML_DB(loaded, QStringLiteral("NOTAS.XML"));
    EXPECT_EQ(loaded.recordCount(), 2); // the old packet stays

    // SAVE_XML_DB_VAZIO does store the empty table. Loading it replaces the two loaded rows with
    // no rows but keeps the one field.
    DM->SAVE_XML_DB_VAZIO(empty, QStringLiteral("NOTAS.XML"));
    DM->LOAD_XML_DB(loaded, QStringLiteral("NOTAS.XML"));
    EXPECT_TRUE(loaded.isActive());
    EXPECT_EQ(loaded.recordCount(), 0);
    EXPECT_EQ(loaded.fieldCount(), 1);
}

TEST_F(StoredPacketsTest, MissingPacketLeavesTheTableAsItWas)
{
    MemTable open;
    fill(open);
    // An open table keeps its two rows, and a closed one stays closed.
    DM->LOAD_XML_DB(open, QStringLiteral("NAO_EXISTE.XML"));
    EXPECT_EQ(open.recordCount(), 2);
    MemTable closed;
    DM->LOAD_XML_DB(closed, QStringLiteral("NAO_EXISTE.XML"));
    EXPECT_FALSE(closed.isActive());
    EXPECT_FALSE(DM->XML_DB_EXISTE(QStringLiteral("NAO_EXISTE.XML")));
    // An empty name also reports false.
    EXPECT_FALSE(DM->XML_DB_EXISTE(QString()));
}

TEST_F(StoredPacketsTest, DroppedFileIsImportedOnceAndMovedAside)
{
    MemTable fromDisk;
    fill(fromDisk, QStringLiteral("DO DISCO"));
    const QString path = dataDir() + QStringLiteral("Balanco.xml");
    fromDisk.saveToFile(path);

    // Asking whether the packet exists imports the file lying in the exercise folder and renames
    // it with the _IMPORTADO_ prefix.
    EXPECT_TRUE(DM->XML_DB_EXISTE(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(dataDir() + QStringLiteral("_IMPORTADO_Balanco.xml")));

    // Stored again later: a second file of the same name must not be moved over the first.
    MemTable changed;
    fill(changed, QStringLiteral("GRAVADO"));
    DM->SAVE_XML_DB(changed, path);
    // A new file with the same name wins over the stored GRAVADO packet. It is renamed with
    // _IMPORTADO_2_ because _IMPORTADO_Balanco.xml already exists.
    fromDisk.saveToFile(path);
    MemTable loaded;
    DM->LOAD_XML_DB(loaded, path);
    loaded.first();
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("DO DISCO"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(dataDir() + QStringLiteral("_IMPORTADO_2_Balanco.xml")));

    // Nothing left to import: what is stored now stays.
    DM->SAVE_XML_DB(changed, QStringLiteral("BALANCO.XML"));
    DM->LOAD_XML_DB(loaded, path);
    loaded.first();
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("GRAVADO"));
}

TEST_F(StoredPacketsTest, TableDefinitionFilesAreReadButNeverMoved)
{
    MemTable codes;
    fill(codes, QStringLiteral("RECEITA"));
    const QString path = db.tabdefDir() + QStringLiteral("VQTZQ_RECEITAS_2019.XML");
    codes.saveToFile(path);
    MemTable loaded;
    // A file in the table-definition folder is loaded and stored under its name, but it stays
    // where it is.
    DM->LOAD_XML_DB(loaded, path);
    EXPECT_EQ(loaded.recordCount(), 2);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(storedNames(), QStringList { QStringLiteral("VQTZQ_RECEITAS_2019.XML") });
}

TEST_F(StoredPacketsTest, PacketsOfOtherProgramsInWindows1252Load)
{
    // The declared ISO-8859-1 has no "–" or "€", but Windows-1252 has both. Reading those
    // characters back shows that the bytes are decoded as Windows-1252.
    const QByteArray packet = cp1252::encode(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
        "<METADATA><FIELDS><FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"40\"/></FIELDS>"
        "<PARAMS/></METADATA><ROWDATA><ROW NOME=\"Conceição – €\"/></ROWDATA></DATAPACKET>"));
    writeFile(dataDir() + QStringLiteral("OUTRO.XML"), packet);
    MemTable loaded;
    DM->LOAD_XML_DB(loaded, dataDir() + QStringLiteral("OUTRO.XML"));
    ASSERT_EQ(loaded.recordCount(), 1);
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("NOME")).asString(), QString::fromUtf8("Conceição – €"));
}

TEST_F(StoredPacketsTest, FailingApplyRollsBackAndIsReported)
{
    // The trigger raises E_RECUSADO for any insert or update of RECUSADO.XML, so the store's apply
    // fails for that name only.
    db.execScript(
        QStringLiteral("CREATE EXCEPTION E_RECUSADO 'pacote recusado';\n"
                       "SET TERM ^ ;\n"
                       "CREATE TRIGGER XMLFORFILES_RECUSA FOR XMLFORFILES BEFORE INSERT OR UPDATE AS BEGIN\n"
                       "  IF (NEW.NOMEARQUIVO = 'RECUSADO.XML') THEN EXCEPTION E_RECUSADO;\n"
                       "END^\n"
                       "SET TERM ; ^\n"));
    MemTable t;
    fill(t);
    // A caller's transaction is ended by the store, as the modules expect of it: here rolled back.
    TransDesc.start();
    DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'DO CHAMADOR')"));
    EXPECT_THROW(DM->SAVE_XML_DB(t, QStringLiteral("RECUSADO.XML")), MemTableError);
    EXPECT_FALSE(TransDesc.inTransaction());
    // Neither the packet nor the caller's TABEMPRESA row remains.
    EXPECT_TRUE(storedNames().isEmpty());
    EXPECT_TRUE(db.query(QStringLiteral("SELECT * FROM TABEMPRESA")).isEmpty());

    // ... and committed with the packet when it succeeds.
    TransDesc.start();
    DM->Conexao.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'DO CHAMADOR')"));
    DM->SAVE_XML_DB(t, QStringLiteral("ACEITO.XML"));
    EXPECT_FALSE(TransDesc.inTransaction());
    // The caller's row was committed together with the packet.
    EXPECT_EQ(db.query(QStringLiteral("SELECT * FROM TABEMPRESA")).size(), 1);

    // A name of 101 characters is refused with AppError.
    const QString tooLong = QString(101, u'A');
    EXPECT_THROW(DM->SAVE_XML_DB(t, tooLong), AppError);
}

TEST_F(StoredPacketsTest, DeleteRemovesThePacketAndReportsOnlyFailures)
{
    MemTable t;
    fill(t);
    DM->SAVE_XML_DB(t, QStringLiteral("LISTA.XML"));
    // The folder is dropped and the case ignored, as when saving, so this deletes LISTA.XML.
    EXPECT_TRUE(DM->XML_DB_DELETE(QStringLiteral("c:\\x\\lista.xml")));
    EXPECT_FALSE(DM->XML_DB_EXISTE(QStringLiteral("LISTA.XML")));
    EXPECT_TRUE(DM->XML_DB_DELETE(QStringLiteral("LISTA.XML"))); // no row is no failure
    DM->Conexao.close();
    // With the connection closed, the delete fails and reports false.
    EXPECT_FALSE(DM->XML_DB_DELETE(QStringLiteral("LISTA.XML")));
}

TEST_F(StoredPacketsTest, ChangingTheConnectionReadsThePreviousExercise)
{
    MemTable previous;
    fill(previous, QStringLiteral("ANO ANTERIOR"));
    // The packet exists only in the previous exercise's database, not in the current one.
    db.createPreviousExercise().exec(
        QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
        { QStringLiteral("BALANCO.XML"), previous.saveToXml() });
    DM->connectConexaoAnt();
    MemTable loaded;
    // With false, the current exercise is read. It has no such packet, so the table stays closed.
    DM->LOAD_XML_DB(loaded, QStringLiteral("BALANCO.XML"), false);
    EXPECT_FALSE(loaded.isActive());
    DM->LOAD_XML_DB(loaded, QStringLiteral("BALANCO.XML"), true);
    ASSERT_TRUE(loaded.isActive());
    loaded.first();
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ANO ANTERIOR"));
}

TEST(SalvaArquivo, WritesWindows1252LinesWithTheDeclaredEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LOA.XML"));
    // The declaration gains encoding="ISO-8859-1", xmlns="" is dropped, lines end in CRLF, and
    // "12,50" becomes "12.50" while the comma in "Ação, sim" stays.
    TDM::SALVA_ARQUIVO(
        {
            QStringLiteral(R"(<?xml version="1.0"?>)"),
            QStringLiteral(R"(<remessa xmlns="" ano="2019">)"),
            QString::fromUtf8("<valor>12,50</valor><texto>Ação, sim</texto>"),
            QStringLiteral("</remessa>"),
        },
        path, QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        cp1252::encode(QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                         "<remessa ano=\"2019\">\r\n"
                                         "<valor>12.50</valor><texto>Ação, sim</texto>\r\n"
                                         "</remessa>\r\n")));

    // A declaration that names its encoding is kept.
    TDM::SALVA_ARQUIVO({ QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)") }, path);
    // The file is closed and reopened so that the read sees the second write.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                   "\r\n"));

    // A missing folder is not created, so the write fails with AppError.
    EXPECT_THROW(
        TDM::SALVA_ARQUIVO({ QStringLiteral("x") }, dir.filePath(QStringLiteral("nao/existe/X.XML"))),
        AppError);
}

} // namespace
} // namespace vqt

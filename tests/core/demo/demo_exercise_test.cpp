#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/demo/demo_exercise.h"
#include "core/path_codes.h"
#include "platform/db/connection.h"
#include "platform/ini/ini_file.h"
#include "platform/memtable/mem_table.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

const QString kDbDir = QStringLiteral(VQT_SOURCE_DIR "/db");

std::unique_ptr<Connection> open(const QString &file)
{
    ConnectionSettings settings;
    settings.database = file;
    settings.user = DemoExercise::kLogin;
    auto connection = std::make_unique<Connection>(settings, "demo-test");
    connection->open();
    return connection;
}

// The demo as scripts/run makes it: every path the program derives from its ZOLT.INI
// holds what the start-up needs.
TEST(DemoExercise, MakesBothExercisesTheCodeTablesAndTheConfiguration)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("demo");
    const DemoExercise::Result made = DemoExercise::create(root, kDbDir);
    ASSERT_TRUE(made.created);
    setProgramFolder(made.programDir);

    const QString current = RetornaCaminho("B") + "ZOLT2021.FDB";
    const QString previous = RetornaCaminho("BA") + "ZOLT2020.FDB";
    ASSERT_TRUE(QFile::exists(current)) << current.toStdString();
    ASSERT_TRUE(QFile::exists(previous)) << previous.toStdString();
    const auto db = open(current);
    const SqlRows client = db->select("SELECT MEXER, EST, CLNT1 FROM CADCLI");
    ASSERT_EQ(client.size(), 1);
    EXPECT_EQ(client.text(0, "MEXER"), "2021");
    EXPECT_EQ(client.text(0, "EST"), "SP");
    EXPECT_EQ(db->select("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2").text(0, "NOME"),
        "CÂMARA MUNICIPAL DE SANTA AURORA");
    EXPECT_GE(db->select("SELECT * FROM NOTA WHERE substring(chave_nota from 2 for 1) <> ''").size(), 2);
    EXPECT_EQ(open(previous)->select("SELECT MEXER FROM CADCLI").text(0, "MEXER"), "2020");
    // Built with forced writes off for speed, kept with them on.
    EXPECT_EQ(db->select("SELECT MON$FORCED_WRITES AS FW FROM MON$DATABASE").value(0, "FW").toInt(), 1);

    MemTable revenue;
    revenue.loadFromFile(RetornaCaminho("TD") + "VQTZQ_RECEITAS_2019.XML");
    EXPECT_TRUE(revenue.hasField("Codigo"));
    EXPECT_TRUE(revenue.hasField("Descricao"));
    EXPECT_GE(revenue.recordCount(), 5);
    for (const char *table : { "VQTZQ_DESPESAS_2018.XML", "VQTZQ_FUNCAO_2016.XML", "VQTZQ_SUBFUNCAO_2016.XML",
             "VQTZQ_RETENCAO_2016.XML" })
        EXPECT_TRUE(QFile::exists(RetornaCaminho("TD") + table)) << table;

    const IniFile param(RetornaCaminho("D") + "VQTZQPARAM.INI");
    EXPECT_EQ(param.readString("VQTZQ", "CAMINHOTXT"), QDir(root).absolutePath() + "/ZOLT_8/SAIDA/");
    EXPECT_TRUE(QFileInfo(param.readString("VQTZQ", "CAMINHOTXT")).isDir());

    // A second run finds it complete and changes nothing.
    EXPECT_FALSE(DemoExercise::create(root, kDbDir).created);
    setProgramFolder({});
}

TEST(DemoExercise, NeverTouchesAFolderThatIsNotADemo)
{
    QTemporaryDir dir;
    QFile keep(dir.filePath("importante.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    EXPECT_THROW(DemoExercise::create(dir.path(), kDbDir), AppError);
    EXPECT_TRUE(QFile::exists(dir.filePath("importante.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + ".building"));
}

} // namespace
} // namespace vqt

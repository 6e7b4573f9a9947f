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
#include <QRegularExpression>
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

// The 2020 exercise is made from the same rows as 2021's: every code a row is numbered with
// in its year (a contract "021/2021", an amendment, a procurement "20210000000034", a
// process or a report "12/2021") is numbered in the exercise's own year, so no text of
// the previous exercise carries a code of the next.
TEST(DemoExercise, ThePreviousExerciseNumbersItsCodesInItsOwnYear)
{
    QTemporaryDir dir;
    const DemoExercise::Result made = DemoExercise::create(dir.filePath("demo"), kDbDir);
    ASSERT_TRUE(made.created);
    const QString data = dir.filePath("demo/ZOLT_8/DADOS/");
    const auto current = open(data + "ARQ2021/ZOLT2021.FDB");
    const auto previous = open(data + "ARQ2020/ZOLT2020.FDB");

    // Every text column of the exercise's tables (CHAR, VARCHAR, text blobs).
    const SqlRows columns = previous->select(
        "SELECT TRIM(RF.RDB$RELATION_NAME) AS TABELA, TRIM(RF.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS RF "
        "INNER JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "INNER JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND F.RDB$COMPUTED_BLR IS NULL "
        "AND (F.RDB$FIELD_TYPE IN (14, 37) OR (F.RDB$FIELD_TYPE = 261 AND F.RDB$FIELD_SUB_TYPE = 1)) "
        "ORDER BY 1, 2");
    ASSERT_GT(columns.size(), 100);
    // A number of the year after a slash, or a procurement code of the year and ten digits.
    const auto codesOf = [](int year) {
        return QRegularExpression(QStringLiteral("(\\d/%1(?!\\d)|^%1\\d{10}$)").arg(year));
    };
    const auto rowsWith = [&columns](const Connection &db, const QRegularExpression &code, const QString &year) {
        QStringList found;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString table = columns.text(c, "TABELA");
            const QString column = columns.text(c, "CAMPO");
            // The year is the test's own: written into the text, as a parameter would take
            // the length of a short column.
            const SqlRows rows = db.select(QStringLiteral("SELECT \"%2\" FROM \"%1\" WHERE \"%2\" LIKE '%/%3%' OR "
                                                          "\"%2\" STARTING WITH '%3'")
                                               .arg(table, column, year));
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const QString text = rows.value(r, 0).toString().trimmed();
                if (code.match(text).hasMatch())
                    found << table + u'.' + column + QStringLiteral(": ") + text;
            }
        }
        return found;
    };
    const QStringList leaked = rowsWith(*previous, codesOf(2021), QStringLiteral("2021"));
    EXPECT_TRUE(leaked.isEmpty()) << leaked.join(u'\n').toStdString();
    // The scan finds such codes where they belong: the 2021 exercise's works contract.
    EXPECT_TRUE(rowsWith(*current, codesOf(2021), QStringLiteral("2021"))
                    .contains(QStringLiteral("VQTZQ_CONTOBRA.NUMEROCONTRATO: 021/2021")));
    EXPECT_TRUE(rowsWith(*previous, codesOf(2020), QStringLiteral("2020"))
                    .contains(QStringLiteral("VQTZQ_CONTOBRA.NUMEROCONTRATO: 021/2020")));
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

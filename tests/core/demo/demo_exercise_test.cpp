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

// The demo's dates tell one story in both exercises: each entity numbers its commitments of
// the year in the order it made them, the rows naming a commitment carry its number, and
// nothing comes before what it follows from: a commitment before the contract or agreement
// it is made under or the procurement it comes from, a liquidation before its commitment, a
// payment before what it pays was liquidated, a supplier blocked while a price registration
// it won is in force. Each case selects the rows that break it.
TEST(DemoExercise, EveryRowComesAfterWhatItFollowsFrom)
{
    QTemporaryDir dir;
    const DemoExercise::Result made = DemoExercise::create(dir.filePath("demo"), kDbDir);
    ASSERT_TRUE(made.created);
    // The year's own commitments (not an annulment, not an earlier year's), with their entity.
    const QString year = QStringLiteral(
        "WITH Y AS (SELECT E.PKEMP, E.NEMPG, E.DATAE, B.EMPRESA FROM DESPES E INNER JOIN DESDIS B ON B.FICHA = E.FICHA "
        "CROSS JOIN CADCLI C WHERE E.PKEMPA IS NULL AND B.EXTRA = 'N' "
        "AND EXTRACT(YEAR FROM E.DATAE) = CAST(C.MEXER AS INTEGER)) ");
    const struct
    {
        const char *what;
        QString offenders;
    } cases[] = {
        { "a commitment numbered after another of its entity's is dated before it",
            year + "SELECT A.EMPRESA, A.NEMPG, A.DATAE, B.NEMPG, B.DATAE FROM Y A INNER JOIN Y B "
                   "ON B.EMPRESA = A.EMPRESA AND B.NEMPG > A.NEMPG AND B.DATAE < A.DATAE" },
        { "an entity's numbers of the year do not run from 1 one by one",
            year + "SELECT EMPRESA, MIN(NEMPG), MAX(NEMPG), COUNT(DISTINCT NEMPG), COUNT(*) FROM Y GROUP BY EMPRESA "
                   "HAVING MIN(NEMPG) <> 1 OR MAX(NEMPG) <> COUNT(*) OR COUNT(DISTINCT NEMPG) <> COUNT(*)" },
        { "an annulment does not carry the number of the commitment it annuls",
            "SELECT A.PKEMP, A.NEMPG, E.NEMPG FROM DESPES A INNER JOIN DESPES E ON E.PKEMP = A.PKEMPA "
            "WHERE A.NEMPG IS DISTINCT FROM E.NEMPG" },
        { "a payment does not carry the number of the commitment it pays",
            "SELECT P.ID, P.PKEMP, P.NEMPG, E.NEMPG FROM RATEIO_PAGAMENTO P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP "
            "WHERE P.NEMPG IS DISTINCT FROM E.NEMPG" },
        { "a commitment is made before its contract is signed",
            "SELECT E.PKEMP, E.DATAE, C.CODIGO, C.DTASSI FROM DESPES E INNER JOIN CONTRATOS C ON C.CODIGO = E.CONTRATO "
            "WHERE E.PKEMPA IS NULL AND E.DATAE < C.DTASSI" },
        { "a commitment is made before its agreement is signed",
            "SELECT E.PKEMP, E.DATAE, A.PROCESSO, A.DATA FROM DESPES E INNER JOIN CADCONV A ON A.CONVENIO = E.CONVENIO "
            "WHERE E.PKEMPA IS NULL AND E.DATAE < A.DATA" },
        { "a commitment is made before its procurement is ratified",
            "SELECT E.PKEMP, E.DATAE, L.PROCLIC, L.DTHOM FROM DESPES E INNER JOIN CADLICITACAO N ON N.NLICITACAO = "
            "E.NUMLIC INNER JOIN CADLIC L ON L.NUMLIC = N.NUMLIC WHERE E.PKEMPA IS NULL AND E.DATAE < L.DTHOM" },
        { "a liquidation or an annulment is dated before its commitment",
            "SELECT E.PKEMP, E.DATAE, L.NUMSUB, L.DATAE FROM DESPES E INNER JOIN DESSUB L ON L.PKEMP = E.PKEMP "
            "WHERE L.DATAE < E.DATAE UNION ALL SELECT E.PKEMP, E.DATAE, A.PKEMP, A.DATAE FROM DESPES E "
            "INNER JOIN DESPES A ON A.PKEMPA = E.PKEMP WHERE A.DATAE < E.DATAE" },
        { "a payment is dated before the liquidation it pays",
            "SELECT L.PKEMP, L.NUMSUB, L.DATAE, P.DTLAN FROM DESSUB L INNER JOIN RATEIO_PAGAMENTO P "
            "ON P.PKEMP = L.PKEMP AND P.NUMSUB = L.NUMSUB WHERE P.DTLAN < L.DATAE" },
        { "a supplier is blocked while a price registration it won is in force",
            "SELECT F.NOMEFOR, F.DATA_BLOQ, R.DTPRAZO FROM REGPRECO R INNER JOIN CADLIC_CARONA_ENTIDADE W "
            "ON W.NUMLIC = R.NUMLIC INNER JOIN DESFOR F ON F.CODIF = W.CODIF "
            "WHERE F.BLOQ_OPCAO = 'B' AND (F.DATA_BLOQ IS NULL OR F.DATA_BLOQ <= R.DTPRAZO)" },
    };
    const QString data = dir.filePath("demo/ZOLT_8/DADOS/");
    for (const char *exercise : { "ARQ2021/ZOLT2021.FDB", "ARQ2020/ZOLT2020.FDB" }) {
        SCOPED_TRACE(exercise);
        const auto db = open(data + exercise);
        for (const auto &c : cases) {
            const SqlRows rows = db->select(c.offenders);
            QStringList found;
            for (qsizetype r = 0; r < rows.size() && r < 10; ++r) {
                QStringList values;
                for (const QVariant &value : rows.data().at(r))
                    values << value.toString();
                found << values.join(u' ');
            }
            EXPECT_EQ(rows.size(), 0) << c.what << ":\n" << found.join(u'\n').toStdString();
        }
        // The cases have rows to hold for: every entity's commitments, the contracts' and the
        // agreement's, payments, and a blocked supplier whose price registration ended.
        EXPECT_EQ(db->select(year + "SELECT DISTINCT EMPRESA FROM Y").size(), 4);
        EXPECT_GE(db->select("SELECT 1 FROM DESPES E INNER JOIN CONTRATOS C ON C.CODIGO = E.CONTRATO").size(), 2);
        EXPECT_GE(db->select("SELECT 1 FROM DESPES E INNER JOIN CADCONV A ON A.CONVENIO = E.CONVENIO").size(), 1);
        EXPECT_GE(db->select("SELECT 1 FROM DESPES A WHERE A.PKEMPA IS NOT NULL").size(), 3);
        EXPECT_GE(db->select("SELECT 1 FROM RATEIO_PAGAMENTO").size(), 300);
        EXPECT_EQ(db->select("SELECT 1 FROM REGPRECO R INNER JOIN CADLIC_CARONA_ENTIDADE W ON W.NUMLIC = R.NUMLIC "
                             "INNER JOIN DESFOR F ON F.CODIF = W.CODIF WHERE F.BLOQ_OPCAO = 'B'")
                      .size(),
            1);
    }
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

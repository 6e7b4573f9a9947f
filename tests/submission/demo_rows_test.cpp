#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "platform/courtdb/court_db.h"
#include "platform/db/sql_rows.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/generated_files_list.h"
#include "submission/ldo_annex_layout.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vqt;

// The demo installation as scripts/run makes it: the run over DM writes PES, OBRAS and
// every LDO annex file with rows, each record of its length.
TEST(DemoExercise, GeneratorWritesEveryFileWithRows)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        dm.loadProgramValues();
        ASSERT_EQ(vExercicio, 2021);
        TDmGerarArquivos run(TDmGerarArquivos::Services::fromDM());
        GeneratedFilesList list;
        const QString out = dir.filePath("saida") + u'/';
        QDir().mkpath(out);
        const auto lines = [&](const QString &name) {
            QFile file(out + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            QByteArrayList result = file.readAll().split('\n');
            result.removeLast();
            for (QByteArray &line : result)
                line.chop(1);
            return result;
        };
        const auto expectLengths = [&](const QString &name, const std::map<QByteArray, int> &byType) {
            for (const QByteArray &line : lines(name)) {
                int expected = -1;
                qsizetype matched = 0;
                for (const auto &[type, length] : byType) {
                    if (line.startsWith(type) && type.size() > matched) {
                        expected = length;
                        matched = type.size();
                    }
                }
                EXPECT_EQ(line.size(), expected) << name.toStdString() << ": " << line.left(12).constData();
            }
        };

        SubmissionChoices c;
        c.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
        c.vLocal = out;
        c.CkPessoas = c.CkAnexo23 = true;
        run.CarregaVariaveis(c);
        run.GerarArquivo(list, 1);
        EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
        // Every entity's treasurer and every supplier (the demo areas each add theirs).
        const int entities
            = run.select(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).value(0, 0).toInt();
        const int suppliers = run.select(QStringLiteral("SELECT COUNT(*) FROM DESFOR")).value(0, 0).toInt();
        EXPECT_GE(suppliers, 5);
        EXPECT_EQ(lines(QStringLiteral("PES_202102.TXT")).size(), 2 + entities + suppliers);
        expectLengths(QStringLiteral("PES_202102.TXT"), { { "0", 418 }, { "1", 418 }, { "9", 418 } });
        EXPECT_EQ(lines(QStringLiteral("OBRAS.TXT")).size(), 2 + 4);
        expectLengths(QStringLiteral("OBRAS.TXT"),
            { { "0", 160 }, { "1", 694 }, { "2", 795 }, { "3", 530 }, { "4", 562 }, { "9", 160 } });

        c.CkAnexo29 = c.CkAnexo30 = c.CkAnexo31 = c.CkAnexo32 = c.CkAnexo33 = c.CkAnexo35 = c.CkAnexo36
            = true;
        run.CarregaVariaveis(c);
        run.GerarArquivo(list, 5);
        EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
        EXPECT_EQ(list.count(), 9);
        for (int number : LdoAnnexLayout::runOrder()) {
            const LdoAnnexLayout &layout = LdoAnnexLayout::forAnnex(number);
            const QString name = layout.baseName() + QStringLiteral(".TXT");
            EXPECT_GT(lines(name).size(), 2) << name.toStdString();
            expectLengths(name,
                { { "0", 150 + layout.headerFiller }, { "1 ", layout.detailLength },
                    { "9", 11 + layout.trailerFiller } });
        }

        // The bimonthly execution files of March and April, each with rows and its lengths.
        SubmissionChoices bim;
        bim.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
        bim.vLocal = out;
        bim.CkAnexo01Despesa = bim.CkAnexo01Receita = bim.CkAnexo13 = bim.CkAnexo14 = bim.CkAnexo21 = bim.CkAnexo25
            = true;
        run.CarregaVariaveis(bim);
        run.GerarArquivo(list, 1);
        EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivos Gerados com Erro!"));
        const std::pair<const char *, std::map<QByteArray, int>> files[] = {
            { "A1D_202102.TXT", { { "0", 419 }, { "10", 419 }, { "20", 419 }, { "3", 419 }, { "4 ", 419 }, { "9", 419 } } },
            { "A1R_202102.TXT", { { "0", 419 }, { "1", 419 }, { "2", 318 }, { "9", 419 } } },
            { "A13_202102.TXT", { { "0", 279 }, { "3", 291 }, { "4", 311 }, { "9", 291 } } },
            { "A14_202102.TXT",
                { { "00", 418 }, { "10", 460 }, { "20", 460 }, { "21", 460 }, { "30", 459 }, { "40", 460 },
                    { "50", 460 }, { "60", 460 }, { "90", 460 } } },
            { "A21_202102.TXT", { { "0", 250 }, { "1", 435 }, { "2", 175 }, { "3", 265 }, { "9", 250 } } },
            { "A25_202102.TXT", { { "0", 240 }, { "1", 301 }, { "2", 240 }, { "9", 240 } } },
        };
        for (const auto &[name, layout] : files) {
            EXPECT_GT(lines(QString::fromLatin1(name)).size(), 2) << name;
            expectLengths(QString::fromLatin1(name), layout);
        }
        EXPECT_TRUE(QFile::exists(out + QStringLiteral("log_erro_A14_202102.dat")));

        // Every court-database export of the second bimester writes rows into the demo's
        // court database, computing the annexes the exercise does not store yet.
        dm.connectConexaoAnt();
        SubmissionChoices prax;
        prax.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
        prax.vLocal = out;
        prax.CkAnexo03 = prax.CkAnexo04 = prax.CkAnexo06 = prax.CkAnexo07 = prax.CkAnexo11 = prax.CkAnexo12
            = prax.CkAnexo15
            = prax.CkAnexo16 = prax.CkAnexo18 = prax.CkAnexo19 = prax.CkAnexo39 = prax.CkFonteRecurso = true;
        run.CarregaVariaveis(prax);
        prompter.clear();
        run.GerarArquivo(list, 1);
        QFile praxLog(out + QStringLiteral("log_erro_PRAX_202102.dat"));
        EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivos Gerados com Sucesso!"))
            << (praxLog.open(QIODevice::ReadOnly) ? praxLog.readAll().toStdString() : std::string());
        CourtDb court;
        court.open(run.Caminho);
        for (const char *table : { "tabanexo03Movimento", "TABANEXO04MOVIMENTO", "TABANEXO06RECEITASPRIMARIAS",
                 "TABANEXO07MOVIMENTO", "TABANEXO11MOVIMENTO", "TABANEXO15MOVIMENTO", "TABANEXO16MOVIMENTO",
                 "TABANEXO12MOVIMENTO", "TABANEXO18MOVIMENTO", "TABANEXO19MOVIMENTO" }) {
            EXPECT_GT(court.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE bimreferencia = '202102'")
                                       .arg(QString::fromLatin1(table)))
                          .value(0, 0)
                          .toInt(),
                0)
                << table;
        }
        EXPECT_GT(court.select(QStringLiteral("SELECT COUNT(*) FROM TABANEXO39MOVIMENTODESPESAS WHERE "
                                              "bimReferencia = '4'"))
                      .value(0, 0)
                      .toInt(),
            0);
        EXPECT_GT(court.select(QStringLiteral("SELECT COUNT(*) FROM FONTES WHERE BimReferencia = '202103'"))
                      .value(0, 0)
                      .toInt(),
            0);

        // RGF annex 1 of April (consolidated), computed for court annex 15, on the demo's
        // payrolls: gross, not computed and net personnel expenditure over the twelve months,
        // the unprocessed payables, and a DTP percentage of the adjusted RCL under the limit.
        const auto rgf1 = [&](int code, const QString &column) {
            const SqlRows r = run.select(QStringLiteral("SELECT %1 FROM ANEXO_RGF_01 WHERE CODIGO = ? AND MES = '04' "
                                                        "AND ANO = '2021' AND TIPO_ENTIDADE = 'C' AND LAYOUT_STN = 'S'")
                                             .arg(column),
                { code });
            EXPECT_EQ(r.size(), 1) << code;
            return r.isEmpty() ? 0.0 : r.value(0, 0).toDouble();
        };
        const double gross = rgf1(1, QStringLiteral("TOTAL"));
        const double excluded = rgf1(11, QStringLiteral("TOTAL"));
        const double net = rgf1(16, QStringLiteral("TOTAL"));
        EXPECT_GT(gross, 20000000.0);
        EXPECT_GT(excluded, 0.0);
        EXPECT_NEAR(net, gross - excluded, 0.005);
        // Earlier years' payrolls: only the one accrued before the window is not computed.
        EXPECT_DOUBLE_EQ(rgf1(14, QStringLiteral("TOTAL")), 73400.0);
        EXPECT_DOUBLE_EQ(rgf1(16, QStringLiteral("RNPROC")), 384600.0); // December's contributions
        EXPECT_NEAR(rgf1(21, QStringLiteral("VALOR")), net + 384600.0, 0.005);
        const double dtpPercent = rgf1(21, QStringLiteral("PERC1"));
        EXPECT_GT(dtpPercent, 40.0);
        EXPECT_LT(dtpPercent, rgf1(24, QStringLiteral("PERC1"))); // under the alert limit
        EXPECT_DOUBLE_EQ(rgf1(22, QStringLiteral("PERC1")), 60.0);
    }
    setProgramFolder({});
    vExercicio = 0;
}

} // namespace

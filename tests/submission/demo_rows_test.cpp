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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vqt;

// The demo installation as scripts/run makes it: the run over DM with every file and every
// court annex ticked ends "Arquivos Gerados com Sucesso!" in every bimester without an error
// log, each record of its length, and writes rows into every file and court table.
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
        dm.connectConexaoAnt();
        TDmGerarArquivos run(TDmGerarArquivos::Services::fromDM());
        GeneratedFilesList list;
        const auto folder
            = [&](int bimester) -> QString { return dir.filePath(QStringLiteral("saida%1").arg(bimester)) + u'/'; };
        const auto lines = [&](int bimester, const QString &name) {
            QFile file(folder(bimester) + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            QByteArrayList result = file.readAll().split('\n');
            result.removeLast();
            for (QByteArray &line : result)
                line.chop(1);
            return result;
        };
        const auto expectLengths = [&](int bimester, const QString &name,
                                       const std::map<QByteArray, int> &byType) {
            for (const QByteArray &line : lines(bimester, name)) {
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

        SubmissionChoices all;
        all.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
        all.CkAnexo01Despesa = all.CkAnexo01Receita = all.CkAnexo13 = all.CkAnexo14 = all.CkAnexo21
            = all.CkAnexo25 = all.CkAnexo23 = all.CkPessoas = true;
        all.CkAnexo29 = all.CkAnexo30 = all.CkAnexo31 = all.CkAnexo32 = all.CkAnexo33 = all.CkAnexo35
            = all.CkAnexo36 = true;
        all.CkAnexo03 = all.CkAnexo04 = all.CkAnexo06 = all.CkAnexo07 = all.CkAnexo11 = all.CkAnexo12
            = all.CkAnexo15 = all.CkAnexo16 = all.CkAnexo18 = all.CkAnexo19 = all.CkAnexo39
            = all.CkFonteRecurso = true;
        // Every revenue of the demo has the court's code of ten digits: its lines are 319
        // characters long.
        const std::pair<const char *, std::map<QByteArray, int>> bimonthly[] = {
            { "A1D_",
                { { "0", 419 }, { "10", 419 }, { "20", 419 }, { "3", 419 }, { "4 ", 419 }, { "9", 419 } } },
            { "A1R_", { { "0", 419 }, { "1", 419 }, { "2", 319 }, { "9", 419 } } },
            { "A13_", { { "0", 279 }, { "3", 291 }, { "4", 311 }, { "9", 291 } } },
            { "A14_",
                { { "00", 418 }, { "10", 460 }, { "20", 460 }, { "21", 460 }, { "30", 459 }, { "40", 460 },
                    { "50", 460 }, { "60", 460 }, { "90", 460 } } },
            { "A21_", { { "0", 250 }, { "1", 435 }, { "2", 175 }, { "3", 265 }, { "9", 250 } } },
            { "A25_", { { "0", 240 }, { "1", 301 }, { "2", 240 }, { "9", 240 } } },
            { "PES_", { { "0", 418 }, { "1", 418 }, { "9", 418 } } },
        };
        for (int bimester = 0; bimester < 6; ++bimester) {
            SCOPED_TRACE(bimester + 1);
            QDir().mkpath(folder(bimester));
            SubmissionChoices c = all;
            c.vLocal = folder(bimester);
            run.CarregaVariaveis(c);
            prompter.clear();
            run.GerarArquivo(list, bimester);
            QString logs;
            for (const QString &log :
                QDir(folder(bimester)).entryList({ QStringLiteral("log_erro_*") }, QDir::Files)) {
                QFile file(folder(bimester) + log);
                logs += log + u'\n'
                    + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString());
            }
            EXPECT_EQ(prompter.texts(), QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") })
                << logs.toStdString();
            EXPECT_TRUE(logs.isEmpty()) << logs.toStdString();

            const QString period = QStringLiteral("2021%1").arg(bimester + 1, 2, 10, QLatin1Char('0'));
            for (const auto &[prefix, layout] : bimonthly)
                expectLengths(
                    bimester, QString::fromLatin1(prefix) + period + QStringLiteral(".TXT"), layout);
            // Every commitment of the bimester carries its nature: record 10 gives the
            // court's element of a current or capital expense (positions 134-141; a
            // contingency reserve is not committed), its function and subfunction (119-123)
            // and its source (144-151).
            int commitments = 0;
            for (const QByteArray &line :
                lines(bimester, QStringLiteral("A14_") + period + QStringLiteral(".TXT"))) {
                if (!line.startsWith("10"))
                    continue;
                ++commitments;
                const QByteArray number = line.mid(52, 15).trimmed();
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^[3-4]\\d{7}$"))
                                .match(QString::fromLatin1(line.mid(133, 8)))
                                .hasMatch())
                    << "commitment " << number.constData() << ": '" << line.mid(133, 8).constData() << "'";
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{5}$"))
                                .match(QString::fromLatin1(line.mid(118, 5)))
                                .hasMatch())
                    << "commitment " << number.constData() << ": '" << line.mid(118, 5).constData() << "'";
                EXPECT_NE(line.mid(143, 8), QByteArray("00000000")) << "commitment " << number.constData();
            }
            EXPECT_GT(commitments, 0);
            expectLengths(bimester, QStringLiteral("OBRAS.TXT"),
                { { "0", 160 }, { "1", 694 }, { "2", 795 }, { "3", 530 }, { "4", 562 }, { "9", 160 } });
            for (int number : LdoAnnexLayout::runOrder()) {
                const LdoAnnexLayout &layout = LdoAnnexLayout::forAnnex(number);
                const QString name = layout.baseName() + QStringLiteral(".TXT");
                EXPECT_GT(lines(bimester, name).size(), 2) << name.toStdString();
                expectLengths(bimester, name,
                    { { "0", 150 + layout.headerFiller }, { "1 ", layout.detailLength },
                        { "9", 11 + layout.trailerFiller } });
            }
        }

        // The second bimester's files have rows: every entity's treasurer and every supplier
        // in PES (the demo areas each add theirs), the works, March's and April's execution.
        const int entities
            = run.select(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).value(0, 0).toInt();
        const int suppliers = run.select(QStringLiteral("SELECT COUNT(*) FROM DESFOR")).value(0, 0).toInt();
        EXPECT_GE(suppliers, 5);
        EXPECT_EQ(lines(1, QStringLiteral("PES_202102.TXT")).size(), 2 + entities + suppliers);
        // The payment authorisers are flagged in their supplier records too, though the
        // suppliers' register keeps their CPFs formatted and the authorisers' one bare (the
        // treasurer's record is the other line of the same CPF).
        int authorisers = 0;
        for (const QByteArray &line : lines(1, QStringLiteral("PES_202102.TXT"))) {
            const QByteArray document = line.mid(2, 14).trimmed();
            if (line.startsWith('1') && (document == "27415839005" || document == "14592680324")) {
                ++authorisers;
                EXPECT_EQ(line.at(116), '1') << line.left(60).constData();
            }
        }
        EXPECT_EQ(authorisers, 3);
        EXPECT_EQ(lines(1, QStringLiteral("OBRAS.TXT")).size(), 2 + 4);
        for (const char *name : { "A1D_202102.TXT", "A1R_202102.TXT", "A13_202102.TXT", "A14_202102.TXT",
                 "A21_202102.TXT", "A25_202102.TXT" })
            EXPECT_GT(lines(1, QString::fromLatin1(name)).size(), 2) << name;

        // Every court-database export writes rows into the demo's court database, computing
        // the annexes the exercise does not store yet.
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

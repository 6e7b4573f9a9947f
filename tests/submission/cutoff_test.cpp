// Runs cut off by a power failure or a killed process, and a database that goes away in the
// middle of a run. The cut-off runs go in a child process (tests/cutoff_child) killed at a
// named point (platform/os/kill_point.h).

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "submission_fixture.h"
#include "support/child_run.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace vqt;
using vqt::test::ChildOutcome;
using vqt::test::SubmissionFixture;
using Files = std::map<QString, QByteArray>;

const QString kPes = QStringLiteral("PES_201902.TXT");
const QString kPesLog = QStringLiteral("log_erro_PES_201902.dat");
const QString kObras = QStringLiteral("OBRAS.TXT");

// Suppliers for the persons file (one with a wrong CPF, which is logged) and works of
// bimester 2 for the public-works file, all of entity 1.
void insertData(SubmissionFixture &f)
{
    const char *suppliers[] = {
        "1, 'CONSTRUTORA ALFA LTDA', '11222333000181', '01'",
        "2, 'JOÃO D''ÁVILA', '529.982.247-25', '02'",
        "3, 'COOPERATIVA DO VALE', '12345678000195', '01'",
        "4, 'PESSOA DE CPF ERRADO', '12345678900', '02'",
        "5, 'MERCADO CENTRAL', '33444555000181', '01'",
    };
    for (const char *values : suppliers) {
        f.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (")
            + QString::fromUtf8(values) + u')');
    }
    for (int work = 1; work <= 3; ++work) {
        f.db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, "
                                 "EMPRESA, MES, ANO) VALUES (?, ?, 'LAZER', 'CENTRO', '355030', 1, '04', '2019')"),
            { work, QStringLiteral("PRAÇA %1").arg(work) });
    }
}

// The earlier run's data changed: the CPF mended (the log goes), a supplier and a work more.
void changeData(SubmissionFixture &f)
{
    f.db.exec(QStringLiteral("UPDATE DESFOR SET INSMF = '52998224725' WHERE CODIF = 4"));
    f.db.exec(QStringLiteral(
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (6, 'PADARIA NOVA', '11444777000161', '01')"));
    f.db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, "
                             "EMPRESA, MES, ANO) VALUES (4, 'PONTE', 'TRÂNSITO', 'RURAL', '355030', 1, '03', '2019')"));
}

// Every file of the folder under a final name; a cut-off run may leave its temporary file
// ("PES_201902.TXT.a1B2c3") beside them, which no one takes for a submission file.
Files finalFiles(const QString &folder)
{
    Files files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files)) {
        const QString name = info.fileName();
        if (!name.endsWith(QStringLiteral(".TXT")) && !name.endsWith(QStringLiteral(".dat")))
            continue;
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

QStringList names(const Files &files)
{
    QStringList list;
    for (const auto &[name, bytes] : files)
        list << name;
    return list;
}

void expectSameFiles(const Files &actual, const Files &expected)
{
    EXPECT_EQ(names(actual), names(expected));
    for (const auto &[name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it != actual.end()) {
            EXPECT_TRUE(it->second == bytes) << name.toStdString() << " is not the file expected whole";
        }
    }
}

struct CutOffCase
{
    const char *name;
    const char *killPoint; // "submission.record:" + a pass in the works file when empty
    bool pesReplaced; // the new persons file (without log) is in place
};

void PrintTo(const CutOffCase &c, std::ostream *os)
{
    *os << c.name;
}

class SubmissionCutOff : public testing::TestWithParam<CutOffCase>
{
protected:
    SubmissionCutOff() { insertData(f); }

    // The embedded engine serves a database to one process at a time.
    ChildOutcome runInChild(const QString &killPoint = {})
    {
        DM->Conexao.close();
        f.db.connection().close();
        const ChildOutcome outcome = test::runChild(
            { QStringLiteral("submission"), f.db.programDir(), f.outDir(), QStringLiteral("2") }, killPoint);
        f.db.connection().open();
        DM->Conexao.open();
        return outcome;
    }

    SubmissionFixture f;
};

TEST_P(SubmissionCutOff, LeavesEveryFileWholeAndTheNextRunSucceeds)
{
    const CutOffCase &c = GetParam();
    const ChildOutcome first = runInChild();
    ASSERT_TRUE(first.succeeded()) << first.errors.toStdString() << first.shown.join(u'\n').toStdString();
    ASSERT_TRUE(first.showed(QStringLiteral("Arquivos Gerados com Erro!"))) << first.shown.join(u'\n').toStdString();
    const Files earlier = finalFiles(f.outDir());
    ASSERT_EQ(names(earlier), QStringList({ kObras, kPes, kPesLog }));
    EXPECT_EQ(earlier.at(kPesLog).count("\r\n"), 1) << earlier.at(kPesLog).toStdString();

    changeData(f);
    // The persons file gets one line more; the works file's second record comes after them.
    const int pesRecords = int(earlier.at(kPes).count("\r\n")) + 1;
    const QString killPoint = c.killPoint[0] ? QString::fromLatin1(c.killPoint)
                                             : QStringLiteral("submission.record:%1").arg(pesRecords + 2);
    const ChildOutcome cut = runInChild(killPoint);
    ASSERT_TRUE(cut.killed) << cut.errors.toStdString() << cut.shown.join(u'\n').toStdString();
    const Files afterCut = finalFiles(f.outDir());

    const ChildOutcome next = runInChild();
    ASSERT_TRUE(next.succeeded()) << next.errors.toStdString() << next.shown.join(u'\n').toStdString();
    EXPECT_EQ(next.shown, QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") });
    const Files complete = finalFiles(f.outDir());
    ASSERT_EQ(names(complete), QStringList({ kObras, kPes }))
        << (complete.count(kPesLog) ? complete.at(kPesLog).toStdString() : std::string());
    EXPECT_EQ(complete.at(kPes).count("\r\n"), pesRecords);
    EXPECT_NE(complete.at(kObras), earlier.at(kObras));

    // Each file is whole: the earlier one (with its log) until its replacement was complete.
    Files expected = earlier;
    if (c.pesReplaced) {
        expected[kPes] = complete.at(kPes);
        expected.erase(kPesLog);
    }
    expectSameFiles(afterCut, expected);
}

INSTANTIATE_TEST_SUITE_P(Points, SubmissionCutOff,
    testing::Values(CutOffCase { "WhileThePersonsFileIsWritten", "submission.record:3", false },
        CutOffCase { "BeforeThePersonsFileIsRenamed", "submission.before-rename:1", false },
        CutOffCase { "BetweenTheFiles", "submission.file-closed:1", true },
        CutOffCase { "WhileTheWorksFileIsWritten", "", true },
        CutOffCase { "BeforeTheWorksFileIsRenamed", "submission.before-rename:2", true }),
    [](const testing::TestParamInfo<CutOffCase> &point) { return std::string(point.param.name); });

// The database goes away after the persons file: the run stops with the program's
// explanation of the failure, never a success message, and leaves no half works file.
struct LostCase
{
    const char *name;
    bool removeFile; // the file is gone as well as the connection
};

class DatabaseLost : public testing::TestWithParam<LostCase>
{
};

TEST_P(DatabaseLost, MidRunGivesTheErrorAndNoSuccess)
{
    SubmissionFixture f;
    insertData(f);
    bool lost = false;
    f.module->FProgressoBar2 = [&](bool, bool inc, int) {
        if (!inc || lost)
            return;
        lost = true;
        if (GetParam().removeFile) {
            EXPECT_TRUE(QFile::remove(f.db.databasePath()));
        }
        DM->Conexao.close();
    };
    SubmissionChoices c = f.choices();
    c.CkPessoas = true;
    c.CkAnexo23 = true;
    try {
        f.run(c, 2);
        ADD_FAILURE() << "the run went on without its database";
    } catch (...) {
        reportException(std::current_exception());
    }
    ASSERT_TRUE(lost);
    const QString shown = f.shown().join(u'\n');
    EXPECT_FALSE(shown.contains(QStringLiteral("Sucesso"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("O seguinte erro ocorreu...")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Sem conexão com o banco de dados."))) << shown.toStdString();
    EXPECT_TRUE(f.exists(kPes));
    EXPECT_FALSE(f.exists(kObras));
    ASSERT_EQ(f.list.count(), 2);
    // The file that was not written shows as failed, not as still being filled.
    EXPECT_EQ(f.list.entry(1).state, GeneratedFilesList::State::RetrievalProblems);
}

INSTANTIATE_TEST_SUITE_P(Ways, DatabaseLost,
    testing::Values(LostCase { "ConnectionDropped", false }, LostCase { "FileRemoved", true }),
    [](const testing::TestParamInfo<LostCase> &way) { return std::string(way.param.name); });

} // namespace

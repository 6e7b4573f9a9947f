/*
 * Tests a submission run on the fixture database: the bimester period and month helpers, the
 * entity and fund filters with their bound values, the checks that stop a run before any file is
 * written, the court database path check, progress reporting, the order and replacement of files
 * across runs, and failures partway through a file. Each test builds its own SubmissionFixture,
 * changes the database or the choices, calls run() and checks the texts shown through the
 * prompter, the output folder and the generated files list.
 */
#include "core/app_error.h"
#include "platform/db/db_error.h"
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

TEST(SubmissionRun, BimesterMonthsPeriodsAndFilters)
{
    // Periods come as dd.mm.yyyy: bimester 3 of 2019 runs from 01.05.2019 to 30.06.2019, and
    // bimester 1 of 2020 ends on 29.02.2020 because 2020 is a leap year.
    EXPECT_EQ(TDmGerarArquivos::PeriodoBimestre(QStringLiteral("03"), QStringLiteral("2019")).DtInicial,
        QStringLiteral("01.05.2019"));
    EXPECT_EQ(TDmGerarArquivos::PeriodoBimestre(QStringLiteral("03"), QStringLiteral("2019")).DtFinal,
        QStringLiteral("30.06.2019"));
    EXPECT_EQ(TDmGerarArquivos::PeriodoBimestre(QStringLiteral("01"), QStringLiteral("2020")).DtFinal,
        QStringLiteral("29.02.2020"));
    EXPECT_EQ(TDmGerarArquivos::PeriodoBimestre(QStringLiteral("06"), QStringLiteral("2019")).DtInicial,
        QStringLiteral("01.11.2019"));

    SubmissionFixture f;
    TDmGerarArquivos &m = *f.module;
    // Bimester 6 gives months "11" and "12"; the test expects 7 to give the same months.
    m.DefinirMesesBimestre(6);
    EXPECT_EQ(m.M1 + m.M2, QStringLiteral("1112"));
    m.DefinirMesesBimestre(7);
    EXPECT_EQ(m.M1 + m.M2, QStringLiteral("1112"));

    const QString fund = QStringLiteral(" and B.FUNDO = :FUNDO ");
    const QString entity = QStringLiteral(" AND B.EMPRESA = :EMPRESA ");
    SubmissionChoices c = f.choices();
    // CarregaVariaveis runs first so the filter works on loaded choices; vEmpresa is then set
    // directly: "1" picks the entity clause and "0" (consolidated) picks none.
    m.CarregaVariaveis(c);
    m.vEmpresa = QStringLiteral("1");
    m.DefinirFiltro(fund, entity);
    EXPECT_EQ(m.vFiltro, entity);
    m.vEmpresa = QStringLiteral("0");
    m.DefinirFiltro(fund, entity);
    EXPECT_EQ(m.vFiltro, QString());
    // Switching to fund mode makes DefinirFiltro pick the fund clause, even though vFundo holds
    // quoted text.
    c.vTipoEntidade = false;
    c.vTipoFundo = true;
    c.vFundo = QStringLiteral("5' OR '1'='1");
    m.CarregaVariaveis(c);
    m.DefinirFiltro(fund, entity);
    EXPECT_EQ(m.vFiltro, fund);
    // The typed fund travels as a bound value: it can only fail to match.
    EXPECT_TRUE(
        m.select(QStringLiteral("SELECT B.FUNDO FROM CADFUNDO B WHERE 1 = 1") + m.vFiltro, m.vFiltroBinds)
            .isEmpty());

    // Only the fixture's fund 5 passes; an unknown code and the quoted text are both rejected.
    EXPECT_TRUE(m.ValidaFundo(QStringLiteral("5")));
    EXPECT_FALSE(m.ValidaFundo(QStringLiteral("6")));
    EXPECT_FALSE(m.ValidaFundo(QStringLiteral("5' OR '1'='1")));
    // The consolidated "0000" entry comes first, then each TABEMPRESA row with its code padded to
    // four digits.
    EXPECT_EQ(m.LoadEntidade(),
        (QStringList { QStringLiteral("0000 - CONSOLIDADO"),
            QStringLiteral("0001 - PREFEITURA MUNICIPAL DE TESTE"),
            QStringLiteral("0002 - CÂMARA MUNICIPAL DE TESTE") }));
}

// name becomes the test suffix, setup is a SQL script run on the fixture database first, and
// message is the one text the run may show.
struct Refusal
{
    const char *name;
    const char *setup;
    const char *message;
};

class RunRefusal : public testing::TestWithParam<Refusal>
{
};

TEST_P(RunRefusal, StopsBeforeAnyFile)
{
    SubmissionFixture f;
    f.db.execScript(QString::fromUtf8(GetParam().setup));
    // An entry is already in the list, yet the output folder must still end up empty.
    f.list.addEntry(QStringLiteral("EARLIER.TXT"), {});
    SubmissionChoices c = f.choices();
    c.CkPessoas = true;
    f.run(c, 2);

    // Exactly one text is shown: the refusal, with no summary after it.
    EXPECT_EQ(f.shown(), QStringList { QString::fromUtf8(GetParam().message) });
    EXPECT_FALSE(f.exists(QStringLiteral("PES_201902.TXT")));
    EXPECT_EQ(QDir(f.outDir()).entryList(QDir::Files), QStringList());
}

// In the payments case the run checks bimester 2, which ends 30.04.2019: OP 25 is dated after
// that, OP 26 has COMP 'N' and OP 27 has an apportionment row, so only OP 23 and OP 24 are named.
// Lines in the messages are separated by '\r'. In the last case an organ code of two spaces counts
// as undefined.
INSTANTIATE_TEST_SUITE_P(Cases, RunRefusal,
    testing::Values(Refusal { "commitmentWithoutFunctional",
                        "INSERT INTO DESDIS (FICHA, BALCO, EXTRA) VALUES (1, '321110000', 'S');"
                        "INSERT INTO DESPES (PKEMP, FICHA, CATEC_ANT) VALUES (1, 1, '3.3.90.30');",
                        "Existem empenhos de Restos à Pagar sem a Funcional!!!" },
        Refusal { "commitmentWithoutCategory",
            "INSERT INTO DESDIS (FICHA, BALCO, EXTRA) VALUES (1, '321110000', 'S');"
            "INSERT INTO DESPES (PKEMP, FICHA, CFPRO_ANT) VALUES (1, 1, '04.122.0001.2001');",
            "Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!" },
        Refusal { "paymentsWithoutApportionment",
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (1, 23, 1, 'S', '2019-04-30');"
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (2, 24, 2, 'S', '2019-01-02');"
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (3, 25, 1, 'S', '2019-05-01');"
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (4, 26, 1, 'N', '2019-02-01');"
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (5, 27, 1, 'S', '2019-02-01');"
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP) VALUES (1, 5, 1);",
            "Geração Interrompida!!!\rForam encontrados alguns pagamentos sem especificação do empenho!\r"
            "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
            "\"8-Efetuar Rateio dos cheques p/ empenhos\"\r"
            "Pode haver problema com as seguintes Ordens de Pagamento: \r'EMPRESA: 1 OP:23';'EMPRESA: 2 "
            "OP:24';\r"
            "Portanto, verifique se não há algo de errado com os movimentos dessas Ordens de Pagamento." },
        Refusal { "entityWithoutOrgan", "UPDATE TABEMPRESA SET COD_VQT = '  ' WHERE EMPRESA = 1;",
            "Código do Orgão VQT/ZQ não definido para a entidade PREFEITURA MUNICIPAL DE TESTE!" }),
    [](const auto &p) { return std::string(p.param.name); });

TEST(SubmissionRun, FundWithoutOrganAsksForIt)
{
    SubmissionFixture f;
    // With no organ code on the fund, the fund-mode run below stops with a message that names the
    // fund.
    f.db.exec(QStringLiteral("UPDATE CADFUNDO SET COD_VQT = NULL"));
    SubmissionChoices c = f.choices();
    c.vTipoEntidade = false;
    c.vTipoFundo = true;
    c.vFundo = QStringLiteral("5");
    f.run(c, 1);
    EXPECT_EQ(f.shown(),
        QStringList { QStringLiteral("Código do Orgão VQT/ZQ não definido para o Fundo FUNDO MUNICIPAL DE "
                                     "SAÚDE!\rClique no botão Fundos e defina!!!") });
}

TEST(SubmissionRun, CourtDatabasePathIsCheckedOnlyForExports)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    // Only a works file is ticked, so the run succeeds without any court database path configured.
    c.CkAnexo23 = true;
    f.run(c, 1); // no path configured, no export ticked
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));

    // Ticking this export brings in the path check, which stops the run.
    c.CkAnexo03 = true;
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(),
        QStringLiteral(
            "Caminho do banco do Prax não informado!!!\rClique no botão \"Import.Prax\" e informe!!!"));

    const QString section = QStringLiteral("PRAX2019 12.345.678/0001-95");
    // The configured path names a file that does not exist yet, which gives the invalid-path text;
    // note that this text has no '\r' between its sentences.
    f.db.setIniValue(section, QStringLiteral("Caminho"), f.db.rootDir() + QStringLiteral("Prax.mdb"));
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(),
        QStringLiteral("Caminho do banco do Prax Inválido!!!Clique no botão \"Import.Prax\" e informe!!!"));

    // A valid path passes; an Access file that does not open (no Access driver here, and
    // the file is empty) ends the run with the database's error and no summary.
    QFile mdb(f.db.rootDir() + QStringLiteral("Prax.mdb"));
    ASSERT_TRUE(mdb.open(QIODevice::WriteOnly));
    mdb.close();
    // The count taken before the throwing run proves it added no text.
    const int shown = int(f.shown().size());
    EXPECT_THROW(f.run(c, 1), DbError);
    EXPECT_EQ(f.shown().size(), shown);
}

TEST(SubmissionRun, EmptySelectionSucceeds)
{
    SubmissionFixture f;
    f.list.addEntry(QStringLiteral("EARLIER.TXT"), {});
    SubmissionChoices c = f.choices();
    // With the consolidated entity, vEmpresa becomes "0" while the organ code and name still come
    // from entity 1.
    c.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
    int total = -1;
    // A call with addTotal and inc both false reports the total number of files; nothing is ticked
    // here, so it is 0.
    f.module->FProgressoBar2 = [&](bool addTotal, bool inc, int t) {
        if (!addTotal && !inc)
            total = t;
    };
    f.run(c, 3);
    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") });
    // The entry added before the run is gone, so the run empties the list before it starts.
    EXPECT_EQ(f.list.count(), 0);
    EXPECT_EQ(f.module->vEmpresa, QStringLiteral("0"));
    EXPECT_EQ(f.module->vCodOrgao, QStringLiteral("0101"));
    EXPECT_EQ(f.module->vNomeOrgao, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    // The values joined are bimester "03", months "05" and "06" and type "O".
    EXPECT_EQ(f.module->vBim + f.module->M1 + f.module->M2 + f.module->vTipo, QStringLiteral("030506O"));
    EXPECT_EQ(total, 0);
}

TEST(SubmissionRun, SecondRunStartsAfresh)
{
    SubmissionFixture f;
    // The update clears the CPF of both entities, so the first run ends with an error and writes
    // its log file.
    f.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CPF_TESOU = NULL")); // logs a problem
    SubmissionChoices c = f.choices();
    c.CkPessoas = true;
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Erro!"));
    EXPECT_TRUE(f.exists(QStringLiteral("log_erro_PES_201901.dat")));

    f.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CPF_TESOU = '11144477735'"));
    c.CkAnexo23 = true;
    int steps = 0;
    int total = -1;
    f.module->FProgressoBar2 = [&](bool addTotal, bool inc, int t) {
        if (inc)
            ++steps;
        else if (!addTotal)
            total = t;
    };
    // The second run generates both files cleanly and the list holds only their two entries, so
    // nothing carries over from the first run; total and steps both count one per file.
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // The earlier log goes with the earlier file.
    EXPECT_FALSE(f.exists(QStringLiteral("log_erro_PES_201901.dat")));
    ASSERT_EQ(f.list.count(), 2);
    EXPECT_EQ(f.list.entry(0).caption, QStringLiteral("PES_201901.TXT"));
    EXPECT_EQ(f.list.entry(1).caption, QStringLiteral("OBRAS.TXT"));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(steps, 2);
}

TEST(SubmissionRun, BimonthlyFilesInTheCourtsOrder)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    c.CkPessoas = true;
    c.CkAnexo01Despesa = true;
    c.CkAnexo01Receita = true;
    c.CkAnexo13 = true;
    c.CkAnexo14 = true;
    c.CkAnexo21 = true;
    c.CkAnexo25 = true;
    c.CkAnexo23 = true;
    int steps = 0;
    int total = -1;
    // Increments count the steps, and a call that neither adds nor increments reports the total.
    f.module->FProgressoBar2 = [&](bool addTotal, bool inc, int t) {
        if (inc)
            ++steps;
        else if (!addTotal)
            total = t;
    };
    f.run(c, 3);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    QStringList captions;
    for (int i = 0; i < f.list.count(); ++i)
        captions << f.list.entry(i).caption;
    // The order is not the order of ticking: A21 comes right after PES, ahead of A1D and A1R, and
    // OBRAS is last; eight files give a total of 8 and eight steps.
    EXPECT_EQ(captions,
        (QStringList { QStringLiteral("PES_201903.TXT"), QStringLiteral("A21_201903.TXT"),
            QStringLiteral("A1D_201903.TXT"), QStringLiteral("A1R_201903.TXT"), QStringLiteral("A13_201903.TXT"),
            QStringLiteral("A14_201903.TXT"), QStringLiteral("A25_201903.TXT"), QStringLiteral("OBRAS.TXT") }));
    EXPECT_EQ(total, 8);
    EXPECT_EQ(steps, 8);
}

TEST(SubmissionRun, FailureMidFileLeavesTheEarlierFileWhole)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    c.CkAnexo36 = true;
    c.CkAnexo35 = true;
    // The first run writes both files, with ANEXO36 generated before ANEXO35, so the second run
    // below has an earlier ANEXO35 to keep.
    f.run(c, 6);
    ASSERT_TRUE(f.exists(QStringLiteral("ANEXO36.TXT")));
    const QByteArray earlier35 = f.read(QStringLiteral("ANEXO35.TXT"));
    ASSERT_FALSE(earlier35.isEmpty());

    // With the table dropped, ANEXO35 fails while it is written and the AppError leaves run()
    // through the catch below.
    f.db.exec(QStringLiteral("DROP TABLE LDO_RENUNCIA"));
    try {
        f.run(c, 6);
        ADD_FAILURE() << "the run did not fail";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível ler a tabela LDO_RENUNCIA")))
            << e.what();
    }
    // ANEXO36 was written again; ANEXO35 failed after its header: the earlier file stands
    // as it was, no temporary file is left behind, its entry shows the failure and why.
    EXPECT_EQ(QDir(f.outDir()).entryList(QDir::Files),
        QStringList({ QStringLiteral("ANEXO35.TXT"), QStringLiteral("ANEXO36.TXT") }));
    EXPECT_EQ(f.read(QStringLiteral("ANEXO35.TXT")), earlier35);
    ASSERT_EQ(f.list.count(), 2);
    // Entry 0 is ANEXO36 and entry 1 is ANEXO35; the failed entry's tooltip carries the error
    // text.
    EXPECT_EQ(f.list.entry(0).state, GeneratedFilesList::State::Generated);
    EXPECT_EQ(f.list.entry(1).state, GeneratedFilesList::State::RetrievalProblems);
    EXPECT_TRUE(f.list.data(f.list.index(1, 0), Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Não foi possível ler a tabela LDO_RENUNCIA")));
}

TEST(SubmissionRun, MissingCourtRevenueTableEndsTheRun)
{
    SubmissionFixture f;
    // Without the revenue XML the run throws an AppError whose message holds the file's full path,
    // and the prompter shows nothing.
    QFile::remove(f.db.tabdefDir() + QStringLiteral("VQTZQ_RECEITAS_2019.XML"));
    try {
        f.run(f.choices(), 1);
        ADD_FAILURE() << "the run did not fail";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Arquivo ") + f.db.tabdefDir()
                + QStringLiteral("VQTZQ_RECEITAS_2019.XML não Encontrado!!!"));
    }
    EXPECT_TRUE(f.shown().isEmpty());
}

TEST(SubmissionRun, CourtRevenueTableHasItsFilterCode)
{
    SubmissionFixture f;
    f.run(f.choices(), 1);
    // The single record comes from the fixture's XML, and its filter code is derived from the
    // dotted code "1.1.1.2.51.0.0".
    ASSERT_EQ(f.module->CdsRecVQT.recordCount(), 1);
    f.module->CdsRecVQT.first();
    EXPECT_EQ(f.module->CdsRecVQT.fieldByName(QStringLiteral("CODIGO_FILTRO")).asString(),
        QStringLiteral("11125100"));
}

} // namespace

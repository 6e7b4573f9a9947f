/*
 * Runs the PPA document and the three credit-decree documents against a seeded database and
 * compares what they write with stored golden files. Most tests load kPlanAndDecrees and run the
 * whole export through TDMGeraXML with runExport for one month index. They then check each
 * document, its error log and the single prompted summary. Other tests build TdmXML_PPA or a
 * credit generator directly. They set _Exercicio, _Local and, for credits, _Mes by hand before
 * calling its GERA_ method, and hook OnBar1, OnErro or OnAtualiza to record what it reports. The
 * last test checks isCourtCode against the function and subfunction lists case by case.
 */
#include "core/conversion_error.h"
#include "platform/text/cp1252.h"
#include "support/qt_printers.h"
#include "xml/export/tdm_gera_xml.h"
#include "xml/export/tdm_xml_credito.h"
#include "xml/export/tdm_xml_ppa.h"
#include "xml_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

using vqt::test::ScriptedPrompter;
using vqt::xml::test::XmlFixture;

// The plan of 2018-2021 (the exercise, 2019, is its second year) and a month of decrees,
// with the rows that show each rule:
//   0001 two indicators, an action inside the court's lists and one whose function "4" and
//        subfunction "12" are not whole entries of them; a text with "&", "<", a comma
//        before a digit, a dash outside ISO-8859-1 and a line break
//   0002 no indicator; actions with subfunction "999" and with no function
//   0003 no action; an indicator without a target for the exercise's year
//   0004 not in the plan (PPA 'N')
// Decrees of March: 7 (annulment 1000 and excess 500 on one line, surplus 250 entered in
// April, a negative and a zero entry), 123 (credit operation on a supplementary line,
// excess on a special line, its law without a date), 124 (extraordinary), 9 (only a zero
// and a negative entry); decree 8 is of April.
const char *const kPlanAndDecrees = R"SQL(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM, DTAPROV) VALUES (1, 'PPA', 'NV', 2018, 2021, '2017-12-15');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM, DTAPROV) VALUES (2, 'LDO', 'NV', 2019, 2019, '2018-06-30');
INSERT INTO PPA_CADUNIMEDIDA (CODIGO, DESCRICAO) VALUES (1, 'UNIDADE');
INSERT INTO PPA_CADUNIMEDIDA (CODIGO, DESCRICAO) VALUES (2, 'PERCENTUAL');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, PUBLICO, OBJETIVO, CLASSIF) VALUES ('0001', 'GESTÃO ADMINISTRATIVA', 'SERVIDORES', 'Manter a administração' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'com 1,5% & <qualidade> – sempre', '2');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, PUBLICO, OBJETIVO, CLASSIF) VALUES ('0002', 'EDUCAÇÃO BÁSICA', 'ALUNOS', 'Ensinar', '1');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, PUBLICO, OBJETIVO, CLASSIF) VALUES ('0003', 'ENCARGOS ESPECIAIS', NULL, NULL, '9');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, PUBLICO, OBJETIVO, CLASSIF) VALUES ('0004', 'FORA DO PLANO', 'TODOS', 'Nada', '3');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, PPA) VALUES (1, '0001', 'Justifica "a" gestão', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, PPA) VALUES (2, '0002', 'Educação', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, PPA) VALUES (3, '0003', NULL, 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, PPA) VALUES (4, '0004', 'Fora', 'N');
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (1, 1, 2, 'Processos digitais', 10, 12.5, 15, 20);
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (1, 1, 1, 'Atendimentos', 1000, 3000000000, 1, 1);
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (1, 3, 1, 'Parcelas pagas', 4, NULL, 4, 4);
INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '002', 'SECRETARIA DE ADMINISTRAÇÃO');
INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '003', 'SECRETARIA DE EDUCAÇÃO');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '002', '0001', '010020001', 'GABINETE');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '003', '0001', '010030001', 'ENSINO FUNDAMENTAL');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR, CODCADUNIMEDIDA) VALUES ('2001', 'MANUTENÇÃO DA SECRETARIA', '2', 'Secretaria' || ASCII_CHAR(10) || 'mantida', 1);
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR, CODCADUNIMEDIDA) VALUES ('1001', 'REFORMA DO PAÇO', '1', 'Paço reformado', 2);
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR, CODCADUNIMEDIDA) VALUES ('2002', 'TRANSPORTE ESCOLAR', '3', 'Alunos transportados', NULL);
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR, CODCADUNIMEDIDA) VALUES ('2003', 'MERENDA', NULL, 'Refeições', 1);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, META1, META2, META3, META4) VALUES (1, 1, '2001', 1, '01', '002', '0001', '04', '122', 1, 1, 1, 1);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, META1, META2, META3, META4) VALUES (1, 1, '1001', 1, '01', '002', '0001', '4', '12', 0, 0.5, 0.5, 0);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, META1, META2, META3, META4) VALUES (1, 2, '2002', 1, '01', '003', '0001', '12', '999', 900, 950, 1000, 1050);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, META1, META2, META3, META4) VALUES (1, 2, '2003', 1, '01', '003', '0001', NULL, '361', 200, NULL, 200, 200);
INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (1, 1, 10000, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (2, 1, 0, 'SU');
INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (3, 1, 0, 'ES');
INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (4, 1, 0, 'EX');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (7, '2019-03-10', 15, '2019-02-01');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (123, '2019-03-20', 16, NULL);
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (124, '2019-03-25', 17, '2019-03-01');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (9, '2019-03-28', 15, '2019-02-01');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (8, '2019-04-02', 15, '2019-02-01');
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 7, '2019-03-10', 1000, 1);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 7, '2019-03-10', 500, 2);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 7, '2019-04-15', 250, 3);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 7, '2019-03-10', -300, 1);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 7, '2019-03-10', 0, 4);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (2, 123, '2019-03-20', 1234.56, 4);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (3, 123, '2019-03-20', 2000, 2);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (4, 124, '2019-03-25', 777.77, 3);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 9, '2019-03-28', 0, 1);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 9, '2019-03-28', -50, 2);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 8, '2019-04-02', 999, 1);
)SQL";

// Expected content of TDMGeraXML::ListaArquivos after runExport, in run order; runExport prefixes
// each name with the output folder, so the comparison also checks that full paths, not bare names,
// are listed.
const QStringList kDocuments { QStringLiteral("PPA.XML"), QStringLiteral("creditos_suplementar.XML"),
    QStringLiteral("creditos_especiais.XML"), QStringLiteral("creditos_extraordinarios.XML") };

// Each test gets a fresh XmlFixture, whose database, output folder, file reads and golden-file
// comparisons are shared through fx.
class DocumentsTest : public ::testing::Test
{
protected:
    // "Gerador XML" with PPA and the three credit documents ticked, for a month.
    void runExport(int monthIndex, const QString &expectedSummary)
    {
        // The real catalogue of generators is used, not stubs, so the four ticked documents come
        // from the production code reading fx's database.
        TDMGeraXML run(fx.runServices(XmlGeneratorFactory::catalogue()));
        XmlExportChoices c;
        c.CkPPA = c.CkCreditoSuplementar = c.CkCreditoEspecial = c.CkCreditoExtra = true;
        // bim_ref is a month index: the driver tests show index 2 becoming month "03", so 2
        // selects March, the decrees' month, and 1 selects February, which has none.
        c.bim_ref = monthIndex;
        c.edtLocal = fx.outDir();
        // The prompter must exist before Gerar so it captures every message the run shows; exactly
        // one, the summary, is expected.
        ScriptedPrompter prompter;
        // Gerar returns true even when errors were logged; only refusals return false, as the
        // driver tests show.
        ASSERT_TRUE(run.Gerar(c));
        EXPECT_EQ(prompter.texts(), QStringList { expectedSummary });
        QStringList written;
        for (const QString &name : kDocuments)
            written << fx.outDir() + name;
        // Only documents that returned a file name are listed, in the order they ran, each with
        // the folder prefixed.
        EXPECT_EQ(run.ListaArquivos, written);
    }

    XmlFixture fx;
};

TEST_F(DocumentsTest, PlanAndAMonthOfDecrees)
{
    // The script is a UTF-8 literal, so decoding it with fromUtf8 keeps the accented names and the
    // dash intact on their way into the database.
    fx.db.execScript(QString::fromUtf8(kPlanAndDecrees));
    // Logs of an earlier run are replaced, not appended to.
    for (const QString &log :
        { QStringLiteral("log_erro_PPA.dat"), QStringLiteral("log_erro_CRÉDITOS SUPLEMENTARES.dat") }) {
        // Stale logs for PPA and for the supplementary credits are planted first. The PPA golden
        // log below shows the old line replaced, and the supplementary log must disappear.
        QFile old(fx.outDir() + log);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("antiga\r\n");
    }
    // The summary with errors is expected because the plan's rows report into log_erro_PPA.dat,
    // whose content is compared with its golden file below.
    runExport(2, test::kComErros);
    fx.expectGolden(QStringLiteral("PPA.XML"), QStringLiteral("plano_PPA.XML"));
    fx.expectGolden(QStringLiteral("log_erro_PPA.dat"), QStringLiteral("plano_log_erro_PPA.dat"));
    fx.expectGolden(
        QStringLiteral("creditos_suplementar.XML"), QStringLiteral("marco_creditos_suplementar.XML"));
    fx.expectGolden(QStringLiteral("creditos_especiais.XML"), QStringLiteral("marco_creditos_especiais.XML"));
    fx.expectGolden(
        QStringLiteral("creditos_extraordinarios.XML"), QStringLiteral("marco_creditos_extraordinarios.XML"));
    // The supplementary document had March data and wrote no log, so the stale log planted above
    // must be removed, not left behind.
    EXPECT_FALSE(fx.exists(QStringLiteral("log_erro_CRÉDITOS SUPLEMENTARES.dat")));
}

TEST_F(DocumentsTest, AMonthWithoutDecreesReportsEachKind)
{
    fx.db.execScript(QString::fromUtf8(kPlanAndDecrees));
    // Index 1 is February, in which no decree falls. Each of the three credit kinds then writes a
    // log naming its empty kind, while the special-credit document is still written and compared.
    runExport(1, test::kComErros);
    fx.expectGolden(
        QStringLiteral("creditos_especiais.XML"), QStringLiteral("fevereiro_creditos_especiais.XML"));
    // Each log holds one CP1252 line, hence the decode before comparing; the CRLF ending and the
    // doubled spaces around the fields are part of the expected form.
    const struct
    {
        const char *log;
        const char *line;
    } logs[] = {
        { "log_erro_CRÉDITOS SUPLEMENTARES.dat",
            "Registro:  Descrição do Erro: Campo Vazio  (Campo: NÃO EXISTEM DADOS DE CRÉDITO SUPLEMENTAR "
            "PARA SEREM "
            "GERADOS.)  \r\n" },
        { "log_erro_CRÉDITOS ESPECIAIS.dat",
            "Registro:  Descrição do Erro: Campo Vazio  (Campo: NÃO EXISTEM DADOS DE CRÉDITO ESPECIAL PARA "
            "SEREM "
            "GERADOS.)  \r\n" },
        { "log_erro_CRÉDITOS EXTRAORDINARIOS.dat",
            "Registro:  Descrição do Erro: Campo Vazio  (Campo: NÃO EXISTEM DADOS DE CRÉDITO EXTRAORDINARIO "
            "PARA "
            "SEREM GERADOS.)  \r\n" },
    };
    // Streaming the log name into the failure tells which of the three logs differed.
    for (const auto &l : logs)
        EXPECT_EQ(cp1252::decode(fx.read(QString::fromUtf8(l.log))), QString::fromUtf8(l.line)) << l.log;
}

TEST_F(DocumentsTest, OnlyTheClientAndTheEntityGiveHeadersOnly)
{
    // Without kPlanAndDecrees only the fixture's own client and entity rows exist, so the
    // documents hold headers alone. The summary still reports errors, yet PPA writes no log.
    runExport(2, test::kComErros);
    fx.expectGolden(QStringLiteral("PPA.XML"), QStringLiteral("vazio_PPA.XML"));
    fx.expectGolden(
        QStringLiteral("creditos_suplementar.XML"), QStringLiteral("vazio_creditos_suplementar.XML"));
    EXPECT_FALSE(fx.exists(QStringLiteral("log_erro_PPA.dat")));
}

TEST_F(DocumentsTest, WithoutAnEntityRowOldFilesGoAndNamesAreReturned)
{
    // With the entity row deleted the generators have no header data. Each still returns its file
    // name, but the document and log files planted below from an earlier run must be deleted.
    fx.db.exec(QStringLiteral("DELETE FROM TABEMPRESA"));
    for (const QString &name : { QStringLiteral("PPA.XML"), QStringLiteral("log_erro_PPA.dat"),
             QStringLiteral("creditos_especiais.XML"), QStringLiteral("log_erro_CRÉDITOS ESPECIAIS.dat") }) {
        QFile old(fx.outDir() + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // Built directly rather than through TDMGeraXML, so _Exercicio and _Local must be set by hand
    // before GERA_PPA_XML.
    TdmXML_PPA ppa(fx.generatorServices());
    ppa._Exercicio = QStringLiteral("2019");
    ppa._Local = fx.outDir();
    QStringList events;
    // OnErro takes seven arguments; recording only "erro" is enough, since the check below expects
    // none to arrive.
    ppa.OnErro = [&events](const QString &, const QString &, const QString &, const QString &,
                     const QString &, int, int) { events << QStringLiteral("erro"); };
    ppa.OnBar1
        = [&events](bool inc, int total) { events << QStringLiteral("bar %1 %2").arg(inc).arg(total); };
    ppa.OnAtualiza = [&events](bool) { events << QStringLiteral("atualiza"); };
    EXPECT_EQ(ppa.GERA_PPA_XML(), QStringLiteral("PPA.XML"));
    // Expected sequence: one refresh, then the bar set to a total of 0 without stepping, and no
    // error report.
    EXPECT_EQ(events, (QStringList { QStringLiteral("atualiza"), QStringLiteral("bar 0 0") }));

    TdmXML_Credito_Especial especial(fx.generatorServices());
    especial._Exercicio = QStringLiteral("2019");
    especial._Local = fx.outDir();
    // Credit documents also need _Mes as a two-digit month; March here, yet with no entity row
    // nothing is written.
    especial._Mes = QStringLiteral("03");
    EXPECT_EQ(especial.GERA_CREDITO_ESPECIAL_XML(), QStringLiteral("creditos_especiais.XML"));

    // Each name is checked on its own so a failure tells which file survived.
    for (const QString &name : { QStringLiteral("PPA.XML"), QStringLiteral("log_erro_PPA.dat"),
             QStringLiteral("creditos_especiais.XML"), QStringLiteral("log_erro_CRÉDITOS ESPECIAIS.dat") })
        EXPECT_FALSE(fx.exists(name)) << name.toStdString();
}

TEST_F(DocumentsTest, ProgressAndTheDatesOfThePlanLaw)
{
    fx.db.execScript(QString::fromUtf8(kPlanAndDecrees));
    TdmXML_PPA ppa(fx.generatorServices());
    ppa._Exercicio = QStringLiteral("2019");
    ppa._Local = fx.outDir();
    QStringList bars;
    ppa.OnBar1
        = [&bars](bool inc, int total) { bars << (inc ? QStringLiteral("+") : QString::number(total)); };
    ppa.GERA_PPA_XML();
    // A reset to 0, a total of 3 matching the three plan programs marked 'S', then one step per
    // program.
    EXPECT_EQ(bars,
        (QStringList { QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("+"), QStringLiteral("+"),
            QStringLiteral("+") }));
    // The programs' start date comes from the approval date of the plan law with CODLEI 1, not
    // from the LDO row.
    EXPECT_TRUE(fx.read(QStringLiteral("PPA.XML")).contains("<dataInicio>2017-12-15</dataInicio>"));

    // A plan law without its approval date: the programs' start is empty, not 1899-12-30.
    fx.db.exec(QStringLiteral("UPDATE PPA_CADASTRO SET DTAPROV = NULL"));
    // The same generator object is run again on the same folder, and the document read below must
    // reflect the changed law.
    ppa.GERA_PPA_XML();
    const QByteArray doc = fx.read(QStringLiteral("PPA.XML"));
    EXPECT_TRUE(doc.contains("<dataInicio/>"));
    EXPECT_FALSE(doc.contains("1899"));
}

TEST_F(DocumentsTest, BadHeaderValuesAndMonthsRaise)
{
    // Header values are converted strictly: month "13" and a non-numeric exercise each raise
    // ConversionError, and neither leaves a document file behind.
    TdmXML_Credito_Suplementar credito(fx.generatorServices());
    credito._Local = fx.outDir();
    credito._Exercicio = QStringLiteral("2019");
    credito._Mes = QStringLiteral("13");
    EXPECT_THROW(credito.GERA_CREDITO_SUPLEM_XML(), ConversionError);
    // The month is set back to a valid value so that the second throw can only come from the
    // exercise.
    credito._Mes = QStringLiteral("03");
    credito._Exercicio = QStringLiteral("20x9");
    EXPECT_THROW(credito.GERA_CREDITO_SUPLEM_XML(), ConversionError);
    EXPECT_FALSE(fx.exists(QStringLiteral("creditos_suplementar.XML")));
}

TEST(CourtCodes, WholeEntriesOfTheLists)
{
    // Each case gives the answer for both lists. "4" shows no zero padding is added, and "12" that
    // a prefix of the subfunction "122" is no match. " 361 " shows surrounding spaces are ignored,
    // and "" and "999" that empty and unlisted codes fail.
    const struct
    {
        const char *code;
        bool funcao;
        bool subfuncao;
    } cases[] = { { "04", true, false }, { "4", false, false }, { "122", false, true }, { "12", true, false },
        { "242", false, true }, { "847", false, true }, { " 361 ", false, true }, { "", false, false },
        { "999", false, false }, { "28", true, false }, { "29", false, false } };
    for (const auto &c : cases) {
        // Tags any failure with the code under test, since all cases share one test.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(TdmXML_PPA::isCourtCode(QString::fromUtf8(c.code), TdmXML_PPA::kFuncoes), c.funcao);
        EXPECT_EQ(TdmXML_PPA::isCourtCode(QString::fromUtf8(c.code), TdmXML_PPA::kSubfuncoes), c.subfuncao);
    }
}

} // namespace
} // namespace vqt::xml

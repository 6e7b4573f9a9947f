/*
 * Tests the annual-accounts generator as a whole: which sections it writes and in what order, the
 * progress-bar events, the reports, the refusal of a malformed year, the replacement of earlier
 * output, and the header and framing bytes of the file. Each test seeds the database through
 * fx.db.exec, calls run(), then inspects document() and the bars, reports, refreshes and erroFlag
 * that ContasAnuaisFixture records.
 */
#include "contas_anuais_fixture.h"
#include "core/app_error.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml::test {
namespace {

// The six header elements followed by the 25 sections the empty exercise writes, in the order
// remessa lists them. quadro12 is absent because a plan without programmes leaves it out.
const QStringList kSectionOrder { QStringLiteral("codigoOrgao"), QStringLiteral("cpfGestor"),
    QStringLiteral("tipoRemessa"), QStringLiteral("ano"), QStringLiteral("dataCriacao"),
    QStringLiteral("sistemaGerador"), QStringLiteral("anexo01"), QStringLiteral("anexo02"),
    QStringLiteral("anexo06"), QStringLiteral("anexo07"), QStringLiteral("anexo08"), QStringLiteral("anexo09"),
    QStringLiteral("anexo10"), QStringLiteral("anexo11"), QStringLiteral("anexo12"), QStringLiteral("anexo13"),
    QStringLiteral("anexo14"), QStringLiteral("anexo15"), QStringLiteral("anexo16"), QStringLiteral("anexo17"),
    QStringLiteral("anexo18"), QStringLiteral("anexo19"), QStringLiteral("quadro01"), QStringLiteral("quadro02"),
    QStringLiteral("quadro03"), QStringLiteral("quadro04"), QStringLiteral("quadro05"), QStringLiteral("quadro08"),
    QStringLiteral("quadro09"), QStringLiteral("quadro10"), QStringLiteral("quadro11") };

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open does not stop the
// calling test; the later expectations still run.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Joins gtest's Test to the fixture so that TEST_F bodies reach run(), fx, bars and reports
// directly.
class ContasAnuaisFrame : public ::testing::Test, public ContasAnuaisFixture
{
};

// Client row and entity only: every section in its empty form, the bar reset to 28 and
// advanced once per section; the plan without programmes leaves quadro12 out, with its one
// report (the bar then reset to 0 and advanced once).
TEST_F(ContasAnuaisFrame, AnEmptyExerciseGivesEverySectionInItsEmptyForm)
{
    EXPECT_EQ(run(), QString());
    expectGolden(QStringLiteral("empty_Contas_Anuais.XML"));
    EXPECT_EQ(sections(document()), kSectionOrder);
    // One reset, one step for each of the 25 sections in kSectionOrder, then quadro12's own reset
    // and step: 1 + 25 + 2 = 28 events.
    ASSERT_EQ(bars.size(), size_t(1 + 25 + 2));
    EXPECT_EQ(bars.front(), std::make_pair(false, 28));
    for (size_t i = 1; i < bars.size(); ++i)
        EXPECT_EQ(bars[i], i == 26 ? std::make_pair(false, 0) : std::make_pair(true, 0)) << i;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().reg, QStringLiteral("Módulo PPA/LDO >> PPA >> 03 - PROGRAMAS"));
    EXPECT_EQ(reports.front().campo, QStringLiteral(" Obrigatório a criação de programa(s) para importação."));
    EXPECT_EQ(reports.front().tabela, QString());
    EXPECT_EQ(reports.front().erro, 1);
    // The plan report is the only report here, and it alone is enough to set the flag.
    EXPECT_TRUE(erroFlag);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ContasAnuaisFrame, WithoutTheEntityRowNothingIsWrittenAndTheGapIsReported)
{
    // Leftover output and log files from an earlier run, so the test can see that the run deletes
    // both even though it writes nothing.
    writeFile(fx.outDir() + QStringLiteral("Contas_Anuais.XML"), "old");
    writeFile(fx.outDir() + QStringLiteral("log_erro_CONTAS_ANUAIS.dat"), "old log");
    fx.db.exec(QStringLiteral("DELETE FROM TABEMPRESA"));
    EXPECT_EQ(run(), QString());
    EXPECT_FALSE(fx.exists(QStringLiteral("Contas_Anuais.XML")));
    EXPECT_FALSE(fx.exists(QStringLiteral("log_erro_CONTAS_ANUAIS.dat")));
    ASSERT_EQ(reports.size(), size_t(1));
    EXPECT_EQ(reports[0].reg, QStringLiteral("TABEMPRESA"));
    // The missing entity row is reported with erro 3. The plan report's erro is 1.
    EXPECT_EQ(reports[0].erro, 3);
    // The bar is reset once and never stepped, because the run stops before the first section.
    EXPECT_EQ(bars, (std::vector<std::pair<bool, int>> { { false, 28 } }));
}

TEST_F(ContasAnuaisFrame, ASecondRunReplacesTheFirst)
{
    run();
    const QByteArray first = document();
    // Changing the court code changes codigoOrgao, so the second document must differ from the
    // first and carry 202.
    fx.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CODTESSAL = 202"));
    run();
    EXPECT_NE(document(), first);
    EXPECT_TRUE(leaves(document()).contains(QStringLiteral("codigoOrgao=202")));
}

TEST_F(ContasAnuaisFrame, AYearThatIsNotFourDigitsIsRefusedBeforeAnythingIsDeleted)
{
    writeFile(fx.outDir() + QStringLiteral("Contas_Anuais.XML"), "old");
    // Each of a two-digit year, a year with a trailing quote and an empty year must throw before
    // the old file is touched.
    for (const QString &year : { QStringLiteral("19"), QStringLiteral("2019'"), QString() }) {
        EXPECT_THROW(run(year), AppError) << year.toStdString();
        EXPECT_EQ(document(), QByteArray("old"));
    }
    // No bar event at all: the year is checked before the bar is first reset.
    EXPECT_TRUE(bars.empty());
}

// The header: the CPF's punctuation removed, a null court code written as begin and end
// tags, text escaped so that a parser gives it back.
TEST_F(ContasAnuaisFrame, TheHeaderCarriesTheEntitysCodesAndEscapedText)
{
    // With dots and a slash in the CPF, only the digits are expected in cpfGestor: 12345678901.
    fx.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CODTESSAL = NULL, CPF_ADMIN1 = '123.456.789/01'"));
    // An organ whose name holds &, < and >. It is inserted with a unit and a budget row of that
    // organ, and anexo09 is then expected to list the name.
    fx.db.exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '02', 'A & B <C>')"));
    fx.db.exec(QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('1', '02', '001', 'U')"));
    fx.db.exec(QStringLiteral("INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                              "CATEC, GRUPO, DOTAC) VALUES ('1', '02', '001', '12', '361', '0001', '1001', "
                              "'3.1.90.11.00', '1', 10)"));
    run();
    const QByteArray doc = document();
    // A null court code is written as an empty begin and end tag pair, on a tab-indented line
    // ending in CRLF.
    EXPECT_TRUE(doc.contains("\r\n\t<codigoOrgao></codigoOrgao>\r\n")) << doc.left(400).toStdString();
    const QStringList got = leaves(doc);
    EXPECT_EQ(got.mid(0, 6),
        (QStringList { QStringLiteral("codigoOrgao="), QStringLiteral("cpfGestor=12345678901"),
            QStringLiteral("tipoRemessa=7"), QStringLiteral("ano=2019"), QStringLiteral("dataCriacao=2019-03-05"),
            QStringLiteral("sistemaGerador=zOLT - Plavenor") }));
    EXPECT_TRUE(got.contains(QStringLiteral("anexo09/anexoDados09/orgaosA09/orgaoA09/nomeOrgao=A & B <C>")))
        << got.filter(QStringLiteral("nomeOrgao")).join(u'\n').toStdString();
    EXPECT_TRUE(doc.contains("A &amp; B &lt;C&gt;"));
}

TEST_F(ContasAnuaisFrame, TheFileBeginsWithTheMarkAndEndsWithTheRoot)
{
    run();
    const QByteArray doc = document();
    EXPECT_TRUE(doc.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<remessa>\r\n\t<codigoOrgao>101"));
    EXPECT_TRUE(doc.endsWith("\r\n</remessa>"));
}

} // namespace
} // namespace vqt::xml::test
